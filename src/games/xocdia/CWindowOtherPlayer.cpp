/*
 * Shows a list of players through a fixed set of row widgets in a scroll view. Create builds the
 * rows up front; ShowPlayers then fills them and attaches or detaches them as the list grows and
 * shrinks. The window keeps its own copy of the list, so that a new currency code can redraw the
 * rows and a newly set count button gets its number at once.
 */
#include "games/xocdia/CWindowOtherPlayer.h"

#include <algorithm>

#include "util/CAssets.h"
#include "util/Layout.h"

void CWindowOtherPlayer::Create() {
    const int w = c::Scaled(950);
    const int h = c::Scaled(850);
    CWindow::Create(w, h, nullptr, c::GUI_SCALE, true, true, true, false, false, false);
    scroll_.Create(w - c::Scaled(30), h - c::Scaled(120), false);
    scroll_.Move(c::Scaled(15), c::Scaled(110));
    AddChild(&scroll_);
    for (int k = 0; k < ROWS; ++k) {
        rows_[k].Create(scroll_.GetWidth(), c::Scaled(ROW_HEIGHT), assets::AvatarPicture(1), k % 2 == 1);
        rows_[k].HandleEventCallback(this);
        rowShown_[k] = false;
    }
    rowCount_ = 0;
    players_.clear();
}

void CWindowOtherPlayer::InitLang() {
    SetTitle("NGƯỜI CHƠI");
}

void CWindowOtherPlayer::SetCountButton(CButton* button) {
    countButton_ = button;
    ShowCount();
}

void CWindowOtherPlayer::SetCurrencyCode(const std::string& code) {
    currencyCode_ = code;
    ShowPlayers(players_);
}

void CWindowOtherPlayer::ShowPlayers(const std::vector<CSeatlessPlayer>& players, size_t first) {
    players_ = players;
    // Clamped before the cast, so a large `first` touches no row. With 3 players and `first` 2,
    // row 2 is filled and any shown row from 3 on is detached.
    for (int k = static_cast<int>(std::min(first, static_cast<size_t>(ROWS))); k < ROWS; ++k) {
        if (!rows_[k].IsCreated()) {
            break;
        }
        if (static_cast<size_t>(k) < players_.size()) {
            rows_[k].Show(players_[static_cast<size_t>(k)], currencyCode_);
            // A row already in the view is only refilled, never added a second time.
            if (!rowShown_[k]) {
                rows_[k].Move(0, k * c::Scaled(ROW_HEIGHT));
                scroll_.AddChild(&rows_[k]);
                rowShown_[k] = true;
            }
        } else if (rowShown_[k]) {
            scroll_.RemoveChild(&rows_[k], 0);
            rowShown_[k] = false;
        }
    }
    rowCount_ = static_cast<int>(std::min(players_.size(), static_cast<size_t>(ROWS)));
    ShowCount();
}

// Counts the whole list, not the rows: 30 players read "30" over 25 rows.
void CWindowOtherPlayer::ShowCount() {
    if (countButton_ != nullptr && countButton_->IsCreated()) {
        countButton_->SetText(std::to_string(players_.size()));
    }
}
