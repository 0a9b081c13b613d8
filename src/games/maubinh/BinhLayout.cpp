/*
 * Turns a window size, a scale and a seat or card index into the pixel position of a widget. The
 * hand placements share RowOf and ColumnOf, which split thirteen positions into three rows, and
 * the seat functions return a default value for a seat they do not serve. Nothing here keeps state
 * between calls. DropOnHand works on a copy of the hand and asks its callback which positions were
 * hit.
 */
#include "games/maubinh/BinhLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "util/Helpers.h"

namespace binh {
namespace {

int Round(float v) {
    return static_cast<int>(std::lround(v));
}

// Rows of 3, 5 and 5: the row of position k and its place in that row.
int RowOf(int k) {
    // Position 7 ends the second row and 8 opens the third. There is no upper check, so 13 would
    // also count as row 2, with column 5.
    return k < 3 ? 0 : (k < 8 ? 1 : 2);
}
int ColumnOf(int k) {
    return k < 3 ? k : (k < 8 ? k - 3 : k - 8);
}

}  // namespace

// ---- seats

CSeatPlace SeatPlace(const CScreen& screen, int index) {
    const float s = screen.scale;
    const int w = screen.width;
    const int h = screen.height;
    switch (index) {
        case 0:
            return {{Round(150 * s), Round(h - 30 * s)}, -1, Round(650 * s)};
        case 1:
            return {{w / 2, Round(h / 2.0f - 350 * s)}, -1, 0};
        case 2:
            return {{Round(210 * s), h / 2}, 2, Round(250 * s)};
        case 3:
            return {{Round(1850 * s), h / 2}, 3, 0};
        default:
            return {};
    }
}

CPoint RowNameAnchor(const CScreen& screen, int index) {
    static constexpr int kFromBottom[] = {370, 310, 250, 310};
    if (index < 0 || index > 3) {
        return {};
    }
    // At scale 1 and height 1080 the rows stand at y 710, 770 and 830. Index 3 has the same offset
    // as index 1, so the fourth text shares the middle row's line.
    return {Round(40 * screen.scale), Round(screen.height - kFromBottom[index] * screen.scale)};
}

// ---- own hand

CPoint HandSlot(const CScreen& screen, int index, int w, int h) {
    const int row = RowOf(index);
    const int column = ColumnOf(index);
    // The short row starts one card left of the middle and the others two, which puts the centre
    // card of all three rows at width / 2. With width 1920 and w 100, row 0 stands at 860, 960 and
    // 1060 and the others run from 760 to 1160.
    const int left = screen.width / 2 - (row == 0 ? w : 2 * w);
    return {left + column * w, screen.height - (3 - row) * h + h / 4};
}

// With w 5 and no margin, a distance of 2 gives 4 <= 5 and is inside, while 3 gives 6 and is
// outside. Points exactly on the edge count as inside.
bool Covers(CPoint centre, int w, int h, int margin, CPoint p) {
    // Twice the distances, so that odd sizes need no rounding.
    return std::abs(2 * (p.x - centre.x)) <= w + 2 * margin && std::abs(2 * (p.y - centre.y)) <= h + 2 * margin;
}

std::vector<long> DropOnHand(const std::vector<long>& hand, long code,
                             const std::function<bool(int position)>& covers) {
    std::vector<long> after = hand;
    const auto found = std::find(hand.begin(), hand.end(), code);
    if (found == hand.end()) {
        return after;
    }
    const size_t from = static_cast<size_t>(found - hand.begin());
    for (size_t j = 0; j < hand.size(); ++j) {
        if (j != from && covers(static_cast<int>(j))) {
            // Each hit swaps through the dropped card's position, which is why the order matters.
            // Dropping A of A B C over both others gives B A C and then C A B.
            std::swap(after[from], after[j]);
        }
    }
    return after;
}

// ---- face-down hands

CPoint ConfirmSlot(const CScreen& screen, int seat, CPoint seatAt, int k, int w, int h) {
    const float s = screen.scale;
    CPoint start;
    int direction = -1;
    switch (seat) {
        case 1:
            start = {Round(seatAt.x - 240 * s), Round(seatAt.y - 100 * s)};
            break;
        case 2:
            start = {Round(seatAt.x + 80 * s), Round(seatAt.y - 1.5f * w)};
            direction = 1;
            break;
        case 3:
            start = {Round(seatAt.x - 200 * s), Round(seatAt.y - 1.5f * w)};
            break;
        default:
            return {};
    }
    const int row = RowOf(k);
    // The three-card row stands one step into the row's direction, over the middle of the others.
    const int steps = ColumnOf(k) + (row == 0 ? 1 : 0);
    // Neighbours overlap by half a card. With w 60 at seat 2, the short row is offset by 30, 60
    // and 90 and the long rows by 0 to 120; seats 1 and 3 run to the left instead.
    return {start.x + direction * Round(steps * w / 2.0f), start.y + Round(row * h / 2.0f)};
}

// ---- row reveals

CPoint CompareSlot(const CScreen& screen, int seat, CPoint seatAt, int i, int n, int w) {
    const float s = screen.scale;
    // The row is centred on the window by its card centres: width 1920, three cards and w 100 give
    // 860, 960 and 1060.
    const int centred = Round(screen.width / 2.0f - (n - 1) * w / 2.0f) + i * w;
    switch (seat) {
        case 0:
            return {centred, Round(screen.height - 280 * s)};
        case 1:
            return {centred, Round(seatAt.y + 90 * s)};
        case 2:
            return {Round(seatAt.x + 120 * s) + i * w, seatAt.y};
        case 3:
            return {Round(seatAt.x - 240 * s) - i * w, seatAt.y};
        default:
            return {};
    }
}

CPoint CompareLabelPoint(const CScreen& screen, int seat, CPoint seatAt, int n, int w) {
    const float s = screen.scale;
    // Integer halving picks card 2 of five and card 1 of three; an empty row uses the place of
    // card 0.
    const int middle = std::max(0, n - 1) / 2;
    switch (seat) {
        case 0:
            return {screen.width / 2, Round(screen.height - 280 * s)};
        case 1:
            return {screen.width / 2, Round(seatAt.y + 90 * s)};
        case 2:
            return {Round(seatAt.x + 120 * s) + middle * w, seatAt.y};
        case 3:
            return {Round(seatAt.x - 240 * s) - middle * w, seatAt.y};
        default:
            return {};
    }
}

CRowLabels RowLabels(const std::string& rowName, double amount) {
    CRowLabels labels;
    (rowName == TEXT_BINH_LUNG ? labels.lung : labels.name) = rowName;
    if (amount > 1) {
        labels.amount = "+" + e::GetFrendlyNumber(amount);
        labels.amountColor = COLOR_ORANGE;
    } else if (amount != 0) {
        labels.amount = e::GetFrendlyNumber(amount);
    }
    return labels;
}

// ---- whole hands

CPoint WholeHandSlot(const CScreen& screen, int seat, CPoint seatAt, int k, int w, int h) {
    const float s = screen.scale;
    float x0 = 0;
    float y0 = 0;
    switch (seat) {
        case 0:
            // Cards are 0.6 w apart, so 1.2 w is two steps and the middle card of each row lands
            // on the window's centre line.
            x0 = screen.width / 2.0f - 1.2f * w;
            y0 = static_cast<float>(screen.height - 2 * h);
            break;
        case 1:
            x0 = screen.width / 2.0f - 1.2f * w;
            y0 = seatAt.y + 70 * s;
            break;
        case 2:
            x0 = seatAt.x + 120 * s;
            y0 = seatAt.y - 0.3f * h;
            break;
        case 3:
            // The hand still runs to the right, so it starts four widths further out. Its last
            // column is 2.4 w from x0, which leaves it 1.6 w short of the point 240 units left of
            // the seat.
            x0 = seatAt.x - 240 * s - 4.0f * w;
            y0 = seatAt.y - 0.3f * h;
            break;
        default:
            return {};
    }
    const int row = RowOf(k);
    const int steps = ColumnOf(k) + (row == 0 ? 1 : 0);
    return {Round(x0 + steps * 0.6f * w), Round(y0 + row * 0.6f * h)};
}

}  // namespace binh
