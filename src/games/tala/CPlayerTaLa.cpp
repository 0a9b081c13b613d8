#include "games/tala/CPlayerTaLa.h"

void CPlayerTaLa::SetPlayerExtraInfo(int number) {
    seatNumber_ = number;
    ClearGameInfo();
}

void CPlayerTaLa::ClearGameInfo() {
    cards_ = ConstantTaLa::SeatCards();
    arrangements_.clear();
    SetTurnPercent(0);
}

void CPlayerTaLa::Leave() {
    seatNumber_ = -1;
    ClearGameInfo();
    CBasePlayer::Leave();
}
