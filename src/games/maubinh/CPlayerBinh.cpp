/*
 * Resets a seat's hand state in two depths: ClearGameInfo keeps leaveMark_, so a pending departure
 * survives it, while Leave drops that mark too.
 */
#include "games/maubinh/CPlayerBinh.h"

void CPlayerBinh::CreatePlayer(float scale) {
    CBasePlayer::Create(scale);
    GetCardBadge().SetVisible(false);
}

void CPlayerBinh::SetPlayerExtraInfo(bool confirm) {
    leaveMark_ = false;
    confirm_ = IsReady() && confirm;
}

void CPlayerBinh::ClearGameInfo() {
    GetCardBadge().SetVisible(false);
    confirm_ = false;
    SetReady(false);
}

void CPlayerBinh::Leave() {
    ClearGameInfo();
    leaveMark_ = false;
    CBasePlayer::Leave();
}
