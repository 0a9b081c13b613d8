/*
 * Draws one lobby table and keeps its seat marks in step with a player count. Create loads the
 * pictures and texts and sets the starting state, and the marks take their places from a fixed
 * layout per seat count. PlayerJoin and PlayerLeft move the count by a difference, and ShowSeat
 * turns that into textures, with taken_ remembering what each mark shows. Create has to run first,
 * as it sets the seat count the others work with.
 */
#include "screens/CButtonTable.h"

#include <algorithm>

#include "screens/LobbyAssets.h"
#include "screens/ScreenAssets.h"
#include "ui/UiAssets.h"
#include "util/Helpers.h"
#include "util/Layout.h"

// Entry i belongs to seat mark i, and marks fill from the front, so this order also decides which
// places look taken first: with two seats, the upper one at y -81 goes before the lower one at 64.
std::vector<std::pair<int, int>> CButtonTable::SeatPositions(int seats) {
    switch (seats) {
        case 2:
            return {{0, -81}, {0, 64}};
        case 3:
            return {{-75, -81}, {67, -81}, {-4, 64}};
        case 4:
            return {{-73, -81}, {66, -81}, {-70, 64}, {65, 64}};
        case 5:
            return {{-125, -75}, {0, -80}, {125, -75}, {-80, 64}, {75, 64}};
        case 6:
            return {{-125, -75}, {0, -80}, {125, -75}, {-125, 64}, {0, 64}, {120, 64}};
        case 7:
            return {{-135, -70}, {-50, -81}, {46, -81}, {135, -70}, {-125, 64}, {0, 64}, {120, 64}};
        case 8:
            return {{-140, -70}, {-55, -81}, {42, -81}, {130, -70},
                    {-140, 52},  {-55, 64},  {42, 64},  {130, 52}};
        case 9:
            return {{-140, -70}, {-52, -81}, {42, -81}, {130, -70}, {-155, 45},
                    {-95, 67},   {0, 67},    {90, 67},  {150, 45}};
        default:
            return {};
    }
}

void CButtonTable::Create(int textSize, float scale, int seats, int roomId) {
    const float g = c::GUI_SCALE;
    Load(asset::IMG_TABLE, textSize, scale);
    cancelOnMove = true;
    seatCount_ = std::clamp(seats, 0, MAX_SEATS);
    takenCount_ = 0;
    roomId_ = roomId;
    scale_ = scale;
    // Matches the free picture the marks get below. ShowSeat skips a mark whose flag already
    // agrees, so a flag left at true would keep the wrong picture.
    taken_.fill(false);

    moneyText_.Create(static_cast<int>(50 * g), 0, 0, 0, 2, 0xffffff);
    moneyText_.Move(0, static_cast<int>(-15 * g));
    GetContent().AddChild(&moneyText_);

    for (int i = 0; i < seatCount_; ++i) {
        CImage& seat = seats_[static_cast<size_t>(i)];
        seat.Load(asset::IMG_SEAT_FREE);
        seat.SetAnchorPointCenter();
        seat.CNode::SetScale(scale, scale);
        GetContent().AddChild(&seat);
    }

    lock_.Load(asset::IMG_TABLE_LOCK);
    lock_.SetAnchorPointCenter();
    lock_.CNode::SetScale(scale / 2, scale / 2);
    lock_.Move(GetWidth() / 2 - static_cast<int>(90 * g), -GetHeight() / 2 + static_cast<int>(20 * g));
    lock_.SetVisible(false);
    CNode::AddChild(&lock_);

    numberText_.Create(static_cast<int>(40 * scale), 0, 0, 0, 2, 0xffffff);
    numberText_.SetText(std::to_string(roomId));
    numberText_.Move(0, static_cast<int>(-125 * g));
    GetContent().AddChild(&numberText_);

    InitPosition();
}

void CButtonTable::InitPosition() {
    const std::vector<std::pair<int, int>> positions = SeatPositions(seatCount_);
    for (size_t i = 0; i < positions.size(); ++i) {
        seats_[i].Move(static_cast<int>(positions[i].first * scale_),
                       static_cast<int>(positions[i].second * scale_));
    }
}

void CButtonTable::SetMoney(double amount) {
    moneyText_.SetText(e::GetFrendlyNumber(amount));
}

void CButtonTable::ShowSeat(int index, bool taken) {
    const size_t i = static_cast<size_t>(index);
    if (taken_[i] == taken) {
        return;
    }
    taken_[i] = taken;
    seats_[i].SetTexture(taken ? asset::IMG_SEAT_TAKEN : asset::IMG_SEAT_FREE);
}

// The count is not capped at the seats: with 4 seats and 6 players it stays 6, and a later
// PlayerLeft(1) makes it 5 and frees no mark.
void CButtonTable::PlayerJoin(int n) {
    takenCount_ += n;
    for (int i = 0; i < std::min(takenCount_, seatCount_); ++i) {
        ShowSeat(i, true);
    }
}

// With 4 seats and 3 taken, PlayerLeft(2) leaves a count of 1 and frees marks 1 to 3.
void CButtonTable::PlayerLeft(int n) {
    takenCount_ -= n;
    for (int i = std::max(takenCount_, 0); i < seatCount_; ++i) {
        ShowSeat(i, false);
    }
}

void CButtonTable::OnTouchEnd(int id, float x, float y, bool repeat) {
    CButton::OnTouchEnd(id, x, y, repeat);
}
