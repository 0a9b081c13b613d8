#pragma once
// Where the Ta La table puts things: the seats, the own hand, the other seats' revealed hands, every
// seat's discards, eaten cards and laid melds, and the new order of a hand after a drag. Plain
// arithmetic over the window, the layout scale and the cards' current sizes, in top-left coordinates
// with y down; the board reads the widgets, calls these and moves the widgets.
//
// Index: screen · seats · own hand · revealed hands · discards · eaten cards · laid melds · drag.

#include <vector>

namespace tala {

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

// A card's resting place and its z-order in its row.
struct CSlot {
    CPoint at;
    int z = 0;
    bool operator==(const CSlot& o) const { return at == o.at && z == o.z; }
};

inline constexpr int kSeatCount = 4;
// Card scales, times the layout scale.
inline constexpr float kCardScale = 0.8f;   // a card waiting at the centre
inline constexpr float kHandScale = 1.6f;   // the own hand
inline constexpr float kTableScale = 1.2f;  // revealed hands, discards and laid melds
inline constexpr float kEatenScale = 1.0f;  // the other seats' eaten cards
inline constexpr float kSeatScale = 0.7f;

// ---- seats
struct CSeatPlace {
    CPoint at;
    int style = -1;      // the seat's layout style; -1 keeps the seat's default
    int badgeShift = 0;  // how far right of its default place the seat's card place lies
};
// Seat 0 is the own seat; an index outside the four seats gives {}.
CSeatPlace SeatPlace(const CScreen& screen, int index);

// ---- the own hand: overlapping by a quarter of a card along the bottom, the selected ones raised.
// w: a card's width at the hand's scale.
CSlot HandSlot(const CScreen& screen, int index, int count, int w, bool selected);
// The resting height of a hand card; a selected card rests 30 higher.
int HandRow(const CScreen& screen, bool selected);

// ---- another seat's hand at the end of a game (seat 1 to 3), at the seat's card place `place` and
// the seat's position `seat`; w and h at the table's scale. Seat 0 or another index gives {}.
CSlot RevealSlot(const CScreen& screen, int seatIndex, CPoint seat, CPoint place, int index, int count, int w,
                 int h);

// ---- the discards of seat 0 to 3 in a row; w at the table's scale.
CSlot DiscardSlot(const CScreen& screen, int seatIndex, CPoint seat, int index, int count, int w);

// ---- the eaten cards of seat 1 to 3, in a column from the card place; h at the eaten scale.
CSlot EatenSlot(CPoint place, int index, int h);

// ---- card `index` of the `meld`-th meld laid at a seat (`count` cards in it); w, h at the table's scale.
CSlot MeldSlot(const CScreen& screen, int seatIndex, CPoint seat, int meld, int index, int count, int w,
               int h);

// ---- drag: the hand after the card at `from` was dropped on the card at `to` (the cards between
// shift one place toward where it came from). Positions outside the hand leave it unchanged.
std::vector<long> ReorderHand(std::vector<long> hand, int from, int to);

}  // namespace tala
