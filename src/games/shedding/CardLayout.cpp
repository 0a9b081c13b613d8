/*
 * Computes positions for hands, revealed cards, plays and seats from sizes passed in, keeping no
 * state and touching no widget. RevealSlots picks a helper by table and seat, and each helper
 * places one card at a time from its index and the total count. Fractional results are cut to
 * whole pixels only when a coordinate is stored. Offsets written as a number times the scale grow
 * with the window, while card sizes arrive already scaled.
 */
#include "games/shedding/CardLayout.h"

#include <algorithm>

#include "games/shedding/rules/SamRules.h"
#include "net/ConstantCommon.h"

namespace shedding {
namespace {

constexpr int kRevealColumns = 5;

// Rounds up, so a part-filled row counts: 13 cards give 17 / 5 = 3 rows and 10 give 14 / 5 = 2.
int Rows(int count) {
    return (count + kRevealColumns - 1) / kRevealColumns;
}

// Tien Len's revealed hands at the side seats: five columns, rows stacked round the seat's height.
CRevealSlot TienLenSide(const CScreen& s, int seatIndex, CPoint seat, int i, int count, int w, int h) {
    const float g = s.scale;
    const int col = i % kRevealColumns;
    // At seat 1 later rows go up and columns run left; at the other side seat rows go down and
    // columns run right. With h = 100, scale 1 and 13 cards, row 0 lies 75 + 30 = 105 above the
    // seat's y, and each row is 50 from the next.
    const int row = seatIndex == 1 ? -(i / kRevealColumns) : i / kRevealColumns;
    const double top = static_cast<double>(seat.y) - static_cast<double>(Rows(count) * h) * 0.5 * 0.5 +
                       static_cast<double>(row * h / 2) - 30 * g;
    CRevealSlot slot;
    slot.at.y = static_cast<int>(top);
    if (seatIndex == 1) {
        slot.at.x =
            static_cast<int>(static_cast<double>(seat.x - 240 * g) - static_cast<double>(col * w) * 0.5);
        // Reversed z keeps earlier cards on top, here from 13 down to 1 for 13 cards.
        slot.z = count - i;
    } else {
        slot.at.x =
            static_cast<int>(static_cast<double>(seat.x + 120 * g) + static_cast<double>(col * w) * 0.5);
        slot.z = i;
    }
    return slot;
}

// A single row in half-card steps, starting a quarter of the total card width left of the seat: 13
// cards of width 100 start 325 to the left.
CRevealSlot TienLenTop(const CScreen& s, CPoint seat, int i, int count, int w) {
    CRevealSlot slot;
    slot.at.x = static_cast<int>(seat.x - static_cast<double>(count * w) * 0.5 * 0.5 +
                                 static_cast<double>(i * w) * 0.5);
    slot.at.y = static_cast<int>(static_cast<float>(seat.y) + 60 * s.scale);
    slot.z = i;
    return slot;
}

CRevealSlot SamSlot(const CScreen& s, int seatIndex, CPoint seat, int k, int count, int w, int h) {
    const float g = s.scale;
    const int rows = Rows(count);
    const int col = k % kRevealColumns;
    CRevealSlot slot;
    slot.z = k;
    if (seatIndex == 1) {
        // Ten cards of height 100 at scale 1 make two rows, 55 and 105 above the seat's y.
        const int row = -(k / kRevealColumns);
        slot.z = count - k;
        slot.at.x = static_cast<int>(seat.x - 240 * g - col * w / 2.0f);
        slot.at.y = static_cast<int>(seat.y - (rows - 1) * h / 4.0f + (row * h) / 2 - 30 * g);
    } else if (seatIndex == 4) {
        slot.at.x = static_cast<int>(seat.x + 120 * g + k * w / 2.0f);
        slot.at.y = static_cast<int>(seat.y - rows * h / 4.0f - 30 * g);
    } else {
        const int row = k / kRevealColumns;
        // The start is fixed for five columns, so a shorter row keeps the same left edge instead
        // of being centred.
        slot.at.x = static_cast<int>(seat.x + col * w / 2.0f - 5 * w / 4.0f);
        slot.at.y = static_cast<int>(seat.y + 60 * g + (row * h) / 2);
    }
    return slot;
}

}  // namespace

// ---- hand

int HandRow(const CScreen& screen, int h, bool selected) {
    // With height 1080, h = 200 and scale 1, a resting card is at 960 and a selected one at 930.
    const float lift = selected ? 50.0f : 20.0f;
    return static_cast<int>(static_cast<float>(screen.height - h / 2) - lift * screen.scale);
}

CPoint HandSlot(Table table, const CScreen& screen, int index, int count, int w, int h, bool selected) {
    // Tien Len's fan is 0.7 of a card apart and centred 160 right of the middle; Sam's 0.75 and 70.
    const bool tienLen = table == Table::TienLen;
    const double step = tienLen ? 0.7 : 0.75;
    const float centre = static_cast<float>(screen.width / 2) + (tienLen ? 160.0f : 70.0f) * screen.scale;
    CPoint p;
    // Ten Sam cards of width 100 in a 1920 window at scale 1 have their centre at 1030, so they
    // run from 1030 - 375 = 655 to 1330 in steps of 75. Selection changes only y.
    p.x = static_cast<int>(static_cast<double>(centre) - static_cast<double>(w * count) * step * 0.5 +
                           static_cast<double>(index * w) * step);
    p.y = HandRow(screen, h, selected);
    return p;
}

// ---- revealed cards

std::vector<CRevealSlot> RevealSlots(Table table, const CScreen& screen, int seatIndex, CPoint seat,
                                     int count, int w, int h) {
    std::vector<CRevealSlot> slots;
    // Rejecting a count of zero or less here also keeps a negative one from turning into a huge
    // size in reserve.
    if (seatIndex < 1 || seatIndex >= SeatCount(table) || count <= 0) {
        return slots;
    }
    slots.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (table == Table::Sam) {
            slots.push_back(SamSlot(screen, seatIndex, seat, i, count, w, h));
        } else if (seatIndex == 2) {
            slots.push_back(TienLenTop(screen, seat, i, count, w));
        } else {
            slots.push_back(TienLenSide(screen, seatIndex, seat, i, count, w, h));
        }
    }
    return slots;
}

// ---- plays

COffsetRange ThrowOffsetRange(int w, int h) {
    return {static_cast<int>(w * 0.75), h / 4};
}

CPoint ThrowSlot(const CPoint& centre, int index, int count, int w) {
    // Three cards of width 100 centred at 960 start at 847.5, cut to 847, and follow at 922 and
    // 997.
    return {static_cast<int>(centre.x + index * w * 0.75 - w * count * 0.75 * 0.5), centre.y};
}

std::vector<long> SamShownOrder(std::vector<long> cards) {
    // The empty test must come first because back() needs an element. A straight ending in an ace,
    // such as Q, K, A, stays as listed since its last code is not above 56.
    if (cards.empty() || sam::GetPairType(cards) != sam::kKindStraight || cards.back() <= 56) {
        return cards;
    }
    // Aces and twos go to the front while one is last; a straight has at most one of each.
    for (size_t moved = 0; moved < cards.size() && cards.back() > 52; ++moved) {
        // Rotating through reverse iterators moves the last card to the front. Codes 9, 53, 57
        // become 57, 9, 53 and then 53, 57, 9, where the loop stops.
        std::rotate(cards.rbegin(), cards.rbegin() + 1, cards.rend());
    }
    return cards;
}

// ---- seats

int SeatCount(Table table) {
    return table == Table::Sam ? 5 : 4;
}

// Seats are numbered from the local player at the bottom left, then right, along the top from
// right to left, and down to the left side.
CSeatPlace SeatPlace(Table table, const CScreen& screen, int index) {
    const float g = screen.scale;
    const int w = screen.width;
    const int h = screen.height;
    auto at = [](double x, double y) { return CPoint{static_cast<int>(x), static_cast<int>(y)}; };
    if (index < 0 || index >= SeatCount(table)) {
        return {};
    }
    if (index == 0) {
        return {at(210 * g, h - 170 * g), 2, static_cast<int>(650 * g)};
    }
    // The scale is width / 1920, so 1850 * g stays 70 * g from the right edge.
    if (index == 1) {
        return {at(1850 * g, h / 2), 3, 0};
    }
    if (table == Table::TienLen) {
        if (index == 2) {
            return {at(w / 2, h / 2 - 300 * g), -1, 0};
        }
        return {at(210 * g, h / 2), 2, static_cast<int>(250 * g)};
    }
    // Sam has two seats along the top where Tien Len has one, so its left seat is index 4 rather
    // than 3.
    if (index == 2) {
        return {at(1300 * g, h / 2 - 300 * g), -1, 0};
    }
    if (index == 3) {
        return {at(500 * g, h / 2 - 300 * g), -1, 0};
    }
    return {at(210 * g, h / 2), 2, static_cast<int>(220 * g)};
}

// ---- texts and effects

float TextEffectScale(const CScreen& screen, int textWidth) {
    // Only the window's width is passed on; its height and layout scale play no part.
    return table::TextEffectScale(screen.width, textWidth);
}

}  // namespace shedding
