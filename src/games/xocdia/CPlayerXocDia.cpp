/*
 * Keeps a seat's banker flag and its badge picture in step: the flag records the role, and the
 * badge follows it once it is created.
 */
#include "games/xocdia/CPlayerXocDia.h"

#include "games/xocdia/XocDiaAssets.h"

void CPlayerXocDia::CreatePlayer(float scale) {
    CBasePlayer::Create(scale);
    CButtonAvatar& avatar = GetAvatarButton();
    badge_.Load(asset::XD_BANKER_BADGE);
    badge_.SetScale(scale);
    badge_.SetAnchorPointCenter();
    badge_.Move(avatar.GetX(), avatar.GetY() - avatar.GetHeight() / 2);
    badge_.SetVisible(false);
    AddChild(&badge_);
    banker_ = false;
}

void CPlayerXocDia::SetLamCai(bool show) {
    banker_ = show;
    if (badge_.IsCreated()) {
        badge_.SetVisible(show);
    }
}

void CPlayerXocDia::Leave() {
    // Goes through SetLamCai so that the flag and the badge are cleared together.
    SetLamCai(false);
    CBasePlayer::Leave();
}
