#pragma once
// The Mau Binh seat: CBasePlayer with the confirm flag (the player has sent the arranged hand) and the
// leave mark (the player left the room during the hand; the seat empties when the hand is over). The
// card-back image beside the avatar shows while an opponent holds an unrevealed, unconfirmed hand.

#include "table/CBasePlayer.h"

class CPlayerBinh : public CBasePlayer {
public:
    // The seat's widgets; the card-back image hidden.
    void CreatePlayer(float scale);

    bool GetConfirm() const { return confirm_; }
    void SetConfirm(bool confirm) { confirm_ = confirm; }
    bool GetLeaveMark() const { return leaveMark_; }
    void SetLeaveMark(bool leaving) { leaveMark_ = leaving; }

    // Leave mark off; the confirm flag as given for a ready seat, else off.
    void SetPlayerExtraInfo(bool confirm);
    // Card-back image hidden, confirm flag and ready flag off.
    void ClearGameInfo();
    // ClearGameInfo, the leave mark off, then the seat emptied.
    void Leave() override;

private:
    bool confirm_ = false;
    bool leaveMark_ = false;
};
