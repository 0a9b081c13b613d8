/*
 * Keeps a chess seat's game values and shows them on widgets added to the base seat. CreatePlayer
 * builds the widgets, SetStyle places them and ClearGameInfo gives them their idle values. The
 * clock setters store the value first and touch a text only if it exists, so the getters work
 * without widgets too. SetPlayerExtraInfo must come before AddQuanAn, since the side decides the
 * colour of the taken pieces and setting it empties the row.
 */
#include "games/chess/CPlayerCoTuong.h"

#include <cmath>

#include "games/chess/ChessAssets.h"
#include "games/chess/rules/ConStantCoTuong.h"
#include "platform/engine/SpriteFrameCache.h"
#include "table/TableAssets.h"
#include "util/CSpriteNames.h"
#include "util/Layout.h"

namespace {

engine::SpriteFrame* Frame(const std::string& name) {
    return engine::SpriteFrameCache::Instance().GetSpriteFrameByName(name);
}

// Drops the fraction: 35 * 0.7 = 24.5 becomes 24.
int Px(float v) {
    return static_cast<int>(v);
}

}  // namespace

CPlayerCoTuong::Clock CPlayerCoTuong::TurnClock(float t, float length) {
    // Written as a negation so that NaN also counts as off turn.
    if (!(t >= 0)) {
        return {"--", GREEN};
    }
    Clock clock;
    clock.text = std::to_string(std::lround(t));
    // With a length of 90 the limits are 22.5 and 45: 22.4 shows "22" in red, 22.5 rounds up to
    // "23" in yellow, and 45 is green. A length of 0 makes both limits 0, so the countdown stays
    // green.
    clock.color = t < length / 4 ? RED : t < length / 2 ? YELLOW : GREEN;
    return clock;
}

std::string CPlayerCoTuong::PlayClock(float t) {
    // Truncates rather than rounds: 65.9 becomes 65 and shows as "1:5".
    const long seconds = t > 0 ? static_cast<long>(t) : 0;
    return std::to_string(seconds / 60) + ":" + std::to_string(seconds % 60);
}

std::string CPlayerCoTuong::TakenPicture(int side, int kind) {
    return sprite::ChessPieceFrame(kind, ConStantCoTuong::Opponent(side));
}

void CPlayerCoTuong::CreatePlayer(float scale) {
    scale_ = scale;
    takenCount_ = 0;
    CBasePlayer::Create(scale);
    const float g = c::GUI_SCALE;
    playText_.Create(Px(50 * g), 0, 0, 0, 2, 0xFFFFFF);
    // Like the "90" below, a sample text that ClearGameInfo replaces at the end of this method.
    playText_.SetText("00:35");
    playText_.SetAnchorPointScale(0.0f, 0.5f);
    AddChild(&playText_);
    timer_.Load(asset::IMG_TIMER);
    timer_.SetScale(g);
    timer_.SetAnchorPointCenter();
    AddChild(&timer_);
    turnText_.Create(Px(35 * g), 0, 0, 0, 2, 0xFFFFFF);
    turnText_.SetText("90");
    AddChild(&turnText_);
    turnMarker_.LoadWithSpriteFrame(Frame(sprite::CHESS_TURN));
    turnMarker_.SetScale(scale);
    turnMarker_.SetVisible(false);
    AddChild(&turnMarker_);
    const int boxWidth = GetNameBox().GetWidth() + Px(180 * scale);
    takenBox_.Create(boxWidth, Px(325 * scale), asset::BOX_USER, 120, 40,
                     static_cast<float>(c::WINDOW_WIDTH / c::DESIGN_WIDTH));
    AddChild(&takenBox_);
    // Any picture of the sheet sizes the icons; the real one is set when a piece is taken.
    const std::string sizing = sprite::ChessPieceFrame(ConStantCoTuong::QUAN_MA, ConStantCoTuong::PHE_DEN);
    for (int k = 0; k < TAKEN_MAX; ++k) {
        CImage& icon = taken_[k];
        icon.LoadWithSpriteFrame(Frame(sizing));
        icon.SetScale(scale);
        const int w = icon.GetWidth();
        const int h = icon.GetHeight();
        // Fills row by row: k = 7 lands in column 2 of row 1, and the 15 icons make three rows of
        // five.
        const int column = k % TAKEN_COLUMNS;
        const int row = k / TAKEN_COLUMNS;
        icon.Move(w / 2 + Px(20 * scale) + column * (Px(15 * scale) + w),
                  h / 2 + Px(20 * scale) + row * (Px(15 * scale) + h));
        icon.SetVisible(false);
        takenBox_.AddChild(&icon);
        takenPictures_[k].clear();
    }
    // Needs every widget created and scaled, because the layout reads their sizes.
    SetStyle(GetStyle());
    ClearGameInfo();
}

void CPlayerCoTuong::SetStyle(int style) {
    CBasePlayer::SetStyle(style);
    // Before CreatePlayer only the base takes the style; the chess widgets are placed when they
    // are built.
    if (!timer_.IsCreated()) {
        return;
    }
    CBox& info = GetNameBox();
    CButton& avatar = GetAvatarButton();
    // The game clock starts right of the timer; the turn countdown stands above the timer.
    timer_.Move(info.GetX() + Px(40 * scale_), info.GetY() + info.GetHeight() + Px(100 * scale_));
    playText_.Move(timer_.GetX() + timer_.GetWidth() / 2 + Px(20 * scale_), timer_.GetY() - Px(3 * scale_));
    turnText_.Move(timer_.GetX(), timer_.GetY() - timer_.GetHeight() / 2 - Px(25 * scale_));
    takenBox_.Move(info.GetX() + info.GetWidth() / 2 - takenBox_.GetWidth() / 2, timer_.GetY() + Px(100 * scale_));
    // Distance between the two centres: half of each width plus a gap. An avatar 100 wide and a
    // marker 40 wide at scale 0.7 give 50 + 20 + 7 = 77.
    const int half = avatar.GetWidth() / 2 + turnMarker_.GetWidth() / 2 + Px(10 * scale_);
    turnMarker_.Move(style == 3 ? avatar.GetX() - half : avatar.GetX() + half, avatar.GetY());
}

void CPlayerCoTuong::SetPlayerExtraInfo(int side, float turnLength) {
    side_ = side;
    turnLength_ = turnLength;
    ClearGameInfo();
}

void CPlayerCoTuong::ClearGameInfo() {
    for (int k = 0; k < TAKEN_MAX; ++k) {
        taken_[k].SetVisible(false);
        takenPictures_[k].clear();
    }
    takenCount_ = 0;
    SetTimePlay(0);
    SetTimeTurn(-1);
    ShowTurnMarker(false);
}

void CPlayerCoTuong::Leave() {
    ClearGameInfo();
    // With no side, TakenPicture gives an empty name, so AddQuanAn adds nothing until a side is
    // set again.
    side_ = 0;
    CBasePlayer::Leave();
}

void CPlayerCoTuong::SetTimeTurn(float t) {
    timeTurn_ = t;
    if (turnText_.IsCreated()) {
        const Clock clock = TurnClock(t, turnLength_);
        turnText_.SetText(clock.text);
        turnText_.SetColor(clock.color);
    }
}

void CPlayerCoTuong::SetTimePlay(float t) {
    timePlay_ = t;
    if (playText_.IsCreated()) {
        playText_.SetText(PlayClock(t));
    }
}

void CPlayerCoTuong::ShowTurnMarker(bool shown) {
    if (turnMarker_.IsCreated()) {
        turnMarker_.SetVisible(shown);
    }
}

void CPlayerCoTuong::AddQuanAn(int kind) {
    const std::string picture = TakenPicture(side_, kind);
    // The count is also the index of the next free slot, so at 15 it must stop here or it would
    // run past both arrays.
    if (takenCount_ >= TAKEN_MAX || picture.empty()) {
        return;
    }
    CImage& icon = taken_[takenCount_];
    takenPictures_[takenCount_] = picture;
    if (icon.IsCreated()) {
        icon.SetDisplayFrame(Frame(picture));
        icon.SetVisible(true);
    }
    // Advances even when the icon has no widget, keeping the count in step with the recorded
    // pictures.
    ++takenCount_;
}
