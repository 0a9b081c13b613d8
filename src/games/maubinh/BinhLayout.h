#pragma once
// Where the Mau Binh table puts things, and what a drop on the own hand does to it: plain arithmetic
// over sizes and positions in the view's top-left coordinates (y down), for the manager to move the
// widgets with. Sizes w and h are those of the card or picture being placed, as it is scaled there.
//
// Index: screen · seats · own hand and the drop · face-down hands · row reveals · whole hands.

#include <functional>
#include <string>
#include <vector>

namespace binh {

// The window and the layout scale the positions are computed for.
struct CScreen {
    int width = 0;
    int height = 0;
    float scale = 1.0f;  // window width / 1920
};

struct CPoint {
    int x = 0;
    int y = 0;
    bool operator==(const CPoint& o) const { return x == o.x && y == o.y; }
};

inline constexpr int SEAT_COUNT = 4;
inline constexpr int CARD_COUNT = 52;
// Face-down pictures per opponent seat (seats 1 to 3).
inline constexpr int BACKS_PER_SEAT = 13;

// ---- seats
struct CSeatPlace {
    CPoint at;
    int style = -1;      // the seat's layout style; -1 keeps the seat's default
    int badgeShift = 0;  // how far the card-back image moves right of where the seat put it
};
// Where view seat `index` (0 the own player, to 3) sits; {} for another index.
CSeatPlace SeatPlace(const CScreen& screen, int index);
// The left end of the row-name texts: Chi 1, Chi 2, Chi 3 and the "Binh lủng" text (index 0 to 3).
CPoint RowNameAnchor(const CScreen& screen, int index);

// ---- the own hand: three rows at the bottom, Chi 1 on top.
inline constexpr float HAND_CARD_SCALE = 1.6f;
// The place of the card at hand position `index` (0 to 12).
CPoint HandSlot(const CScreen& screen, int index, int w, int h);
// True when `p` lies on a card centred at `centre` of size w by h, widened by `margin` on every side.
bool Covers(CPoint centre, int w, int h, int margin, CPoint p);
// The hand after the card of `code` was dropped: every other position, in order, whose card `covers`
// the drop point exchanges its code with the dropped card's position (a drop over two cards moves three
// codes in a cycle). The hand unchanged when `code` is not in it or nothing is covered.
std::vector<long> DropOnHand(const std::vector<long>& hand, long code,
                             const std::function<bool(int position)>& covers);

// ---- an opponent's face-down arranged hand (seats 1 to 3), pictures at the layout scale.
// Picture `k` (0 to 12) of seat `seat` at `seatAt`; {} for the own seat.
CPoint ConfirmSlot(const CScreen& screen, int seat, CPoint seatAt, int k, int w, int h);

// ---- a compared row, cards at 1.4 of the layout scale.
inline constexpr float COMPARE_CARD_SCALE = 1.4f;
inline constexpr float COMPARE_CARD_SECONDS = 5.0f;
inline constexpr float COMPARE_NAME_SECONDS = 5.0f;
// The amount label waits, fades in, rises and goes: 3 seconds in all.
inline constexpr float AMOUNT_DELAY_SECONDS = 1.5f;
inline constexpr float AMOUNT_FADE_SECONDS = 0.5f;
inline constexpr float AMOUNT_RISE_SECONDS = 1.0f;
// Card `i` of a row of `n` cards at seat `seat`.
CPoint CompareSlot(const CScreen& screen, int seat, CPoint seatAt, int i, int n, int w);
// Where the row's name labels stand; the amount label starts 50 design units above it.
CPoint CompareLabelPoint(const CScreen& screen, int seat, CPoint seatAt, int n, int w);

inline constexpr const char* TEXT_BINH_LUNG = "Binh lủng";
inline constexpr int COLOR_ORANGE = 0xFFA300;
inline constexpr int COLOR_RED = 0xFF0000;
inline constexpr int COLOR_DEFAULT = 0xFFFFFF;
// The three labels of a row reveal: the row name (orange), the "Binh lủng" label (red) and the amount.
struct CRowLabels {
    std::string name;
    std::string lung;
    std::string amount;
    int amountColor = COLOR_DEFAULT;
};
// A row named exactly "Binh lủng" goes to the red label, any other to the orange one; an amount above
// 1 reads "+" and the friendly number in orange, any other amount but 0 the friendly number in the
// default colour, 0 nothing.
CRowLabels RowLabels(const std::string& rowName, double amount);

// ---- a whole hand ("Binh lủng" or a special hand), cards at 1.3 of the layout scale.
inline constexpr float WHOLE_CARD_SCALE = 1.3f;
// The card whose place the hand's label takes: the middle of the second row.
inline constexpr int WHOLE_LABEL_CARD = 5;
// Card `k` (0 to 12) of the hand at seat `seat`.
CPoint WholeHandSlot(const CScreen& screen, int seat, CPoint seatAt, int k, int w, int h);

}  // namespace binh
