/*
 * Resets and refills a Chan seat while its widgets stay in place. ClearGameInfo is the shared
 * reset: CopyPlayerInfo runs it before taking another seat's player, and Leave runs it after the
 * base seat has been emptied. CreatePlayer comes first, since no message can show until the label
 * exists.
 */
#include "games/chan/CPlayerChan.h"

#include "util/Layout.h"

namespace {

// Bitmap font kind of the effect font.
constexpr int kEffectFont = 3;

}  // namespace

void CPlayerChan::CreatePlayer(float scale) {
    CBasePlayer::Create(scale);
    CButtonAvatar& avatar = GetAvatarButton();
    message_.CreateWithBMFont(static_cast<int>(50 * scale), 0, kEffectFont);
    message_.SetWidth(static_cast<int>(1.3f * static_cast<float>(avatar.GetWidth())), true);
    message_.Move(avatar.GetX(), avatar.GetY());
    message_.SetVisible(false);
    AddChild(&message_);
}

void CPlayerChan::SetPlayerExtraInfo(int serverIndex, double potShare) {
    serverIndex_ = serverIndex;
    potShare_ = potShare;
}

// leftDuringGame_ survives this reset, so CopyPlayerInfo and Leave clear it themselves.
void CPlayerChan::ClearGameInfo() {
    SetReady(false);
    hand_.clear();
    eaten_.clear();
    chiu_.clear();
    drawn_.clear();
    history_.clear();
    error_ = false;
    SetMessage(std::string());
}

void CPlayerChan::CopyPlayerInfo(const CPlayerChan& other) {
    ClearGameInfo();
    SetPlayerInfo(other);
    serverIndex_ = other.serverIndex_;
    potShare_ = other.potShare_;
    SetReady(other.IsReady());
    leftDuringGame_ = false;
}

void CPlayerChan::Leave() {
    CBasePlayer::Leave();
    serverIndex_ = -1;
    SetTurnPercent(0);
    potShare_ = 0;
    ClearGameInfo();
    leftDuringGame_ = false;
}

void CPlayerChan::SetMessage(const std::string& text) {
    // A reset may come before CreatePlayer has built the label; the text is then dropped.
    if (!message_.IsCreated()) {
        return;
    }
    message_.SetText(text);
    message_.SetVisible(!text.empty());
}
