/*
 * Computes resting places from the window, the scale and the card sizes passed in, and keeps no
 * state. Fixed offsets are multiplied by the scale, while steps within a row or column come from
 * the card size, so callers must pass sizes already scaled. Sums are made in double and cut to
 * whole pixels at the end, so rounding does not add up along a row.
 */
#include "games/tala/TaLaLayout.h"

#include <cstddef>

namespace tala {
namespace {

int Trunc(double v) {
    return static_cast<int>(v);
}

}  // namespace

CSeatPlace SeatPlace(const CScreen& screen, int index) {
    const double g = screen.scale;
    const int w = screen.width;
    const int h = screen.height;
    switch (index) {
        case 0:
            // At 1920 by 1080 and scale 1 the own seat lies at (210, 930).
            return {{Trunc(210 * g), Trunc(h - 150 * g)}, 2, Trunc(650 * g)};
        case 1:
            return {{Trunc(1850 * g), h / 2}, 3, 0};
        case 2:
            return {{w / 2, Trunc(h / 2 - 350 * g)}, -1, 0};
        case 3:
            return {{Trunc(210 * g), h / 2}, 2, Trunc(250 * g)};
        default:
            return {};
    }
}

int HandRow(const CScreen& screen, bool selected) {
    return Trunc(screen.height - (selected ? 150 : 120) * static_cast<double>(screen.scale));
}

CSlot HandSlot(const CScreen& screen, int index, int count, int w, bool selected) {
    const double g = screen.scale;
    const double step = 0.75 * w;
    CSlot slot;
    // With width 1920, scale 1, 13 cards and w 100 the step is 75: the first card lies at 542, the
    // last at 1442.
    slot.at.x = Trunc(screen.width / 2.0 + 70 * g - count * step / 2 + index * step);
    slot.at.y = HandRow(screen, selected);
    slot.z = index;
    return slot;
}

CSlot RevealSlot(const CScreen& screen, int seatIndex, CPoint seat, CPoint place, int index, int count, int w,
                 int h) {
    CSlot slot;
    slot.z = index;
    if (seatIndex == 2) {
        slot.at.x = Trunc(seat.x - count * w / 4.0 + index * w / 2.0);
        slot.at.y = Trunc(seat.y + 60.0 * screen.scale);
    } else if (seatIndex == 1 || seatIndex == 3) {
        slot.at.x = place.x;
        slot.at.y = Trunc(place.y - count * h / 4.0 + index * h / 2.0);
    } else {
        return {};
    }
    return slot;
}

CSlot DiscardSlot(const CScreen& screen, int seatIndex, CPoint seat, int index, int count, int w) {
    const double g = screen.scale;
    const double half = w / 2.0;
    CSlot slot;
    slot.z = index;
    // Seat 0's row grows to the right from a fixed first card. In the others the last card is
    // fixed and the earlier ones move left: for seat 2 at width 1920, scale 1 and w 100, three
    // cards lie at 410, 460 and 510, four at 360 to 510.
    switch (seatIndex) {
        case 0:
            slot.at = {Trunc(screen.width / 2.0 + 370 * g + index * half), Trunc(screen.height - 350 * g)};
            break;
        case 1:
            slot.at = {Trunc(seat.x - 320 * g - count * half + index * half), Trunc(seat.y - 250 * g)};
            break;
        case 2:
            slot.at = {Trunc(screen.width / 2.0 - 450 * g - (count - 1) * half + index * half),
                       Trunc(seat.y + 100 * g)};
            break;
        case 3:
            slot.at = {Trunc(screen.width / 2.0 - 370 * g - count * half + index * half),
                       Trunc(screen.height - 350 * g)};
            break;
        default:
            return {};
    }
    return slot;
}

CSlot EatenSlot(CPoint place, int index, int h) {
    return {{place.x, Trunc(place.y + index * h / 2.0)}, index};
}

CSlot MeldSlot(const CScreen& screen, int seatIndex, CPoint seat, int meld, int index, int count, int w,
               int h) {
    const double g = screen.scale;
    const double step = 0.75 * w;
    CSlot slot;
    switch (seatIndex) {
        case 0:
            slot.at = {Trunc(screen.width / 2.0 - count * step / 2 + index * step),
                       Trunc(screen.height - 350 * g - static_cast<double>(meld) * w)};
            // Later melds lie higher up and behind: meld 0 starts at z 30, meld 1 at 20. Steps of
            // ten keep melds of up to ten cards apart.
            slot.z = index - 10 * meld + 30;
            break;
        case 1:
            slot.at = {Trunc(seat.x - 310 * g - index * step), Trunc(seat.y - 120 * g + meld * h / 2.0)};
            // This row runs leftward, so z falls with the index: three cards of meld 0 get 13, 12
            // and 11.
            slot.z = 10 * meld + count - index + 10;
            break;
        case 2:
            slot.at = {Trunc(screen.width / 2.0 - count * w / 4.0 + index * step),
                       Trunc(seat.y + 160 * g + meld * h / 2.0)};
            slot.z = 10 * meld + index + 10;
            break;
        case 3:
            slot.at = {Trunc(seat.x + 190 * g + index * step), Trunc(seat.y - 120 * g + meld * h / 2.0)};
            slot.z = 10 * meld + index + 10;
            break;
        default:
            return {};
    }
    return slot;
}

std::vector<long> ReorderHand(std::vector<long> hand, int from, int to) {
    const int n = static_cast<int>(hand.size());
    if (from < 0 || to < 0 || from >= n || to >= n || from == to) {
        return hand;
    }
    const long moved = hand[static_cast<std::size_t>(from)];
    hand.erase(hand.begin() + from);
    // The moved card ends at index `to` in both directions: in {5, 9, 20, 31}, 0 to 2 gives {9,
    // 20, 5, 31} and 3 to 1 gives {5, 31, 9, 20}.
    hand.insert(hand.begin() + to, moved);
    return hand;
}

}  // namespace tala
