/*
 * Empties a seat's card lists and turn ring both when it gets a number and when it's left.
 */
#include "games/tala/CPlayerTaLa.h"

void CPlayerTaLa::SetPlayerExtraInfo(int number) {
    SetSeatNumber(number);
    ClearGameInfo();
}

void CPlayerTaLa::ClearGameInfo() {
    cards_ = ConstantTaLa::SeatCards();
    arrangements_.clear();
    SetTurnPercent(0);
}

void CPlayerTaLa::Leave() {
    ClearGameInfo();
    CBasePlayer::Leave();
}
