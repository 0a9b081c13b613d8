#pragma once
// Where the shedding tables put things: the local hand's fan, another seat's revealed cards, a play
// laid on the table, the seats round each table, the waiting dots and what a money change shows.
// Plain arithmetic over sizes and positions in the view's top-left coordinates (y down); the managers
// read the card and seat widgets' sizes and positions, call these and move the widgets.
//
// Index: screen · the two tables · hand · revealed cards · plays · seats · texts and effects.

#include <string>
#include <vector>

#include "table/TableEffects.h"

namespace shedding {

// The window and the layout scale the positions are computed for.
struct CScreen {
    int width = 0;
    int height = 0;
    float scale = 1.0f;  // window width / 1920
};

// The two tables differ only in their numbers.
enum class Table { TienLen, Sam };

struct CPoint {
    int x = 0;
    int y = 0;
    bool operator==(const CPoint& o) const { return x == o.x && y == o.y; }
};

// ---- the local hand: a fan of overlapping cards along the bottom edge, the selected ones raised.
// Card scale in the hand, times the layout scale.
inline constexpr float kHandCardScale = 1.6f;
// Where the card at hand position `index` of `count` rests; w and h are the card's size at the hand's
// scale.
CPoint HandSlot(Table table, const CScreen& screen, int index, int count, int w, int h, bool selected);
// The resting height of a hand card, raised or not (a tap moves a card there at once).
int HandRow(const CScreen& screen, int h, bool selected);

// ---- another seat's remaining cards at the end of a game, face up at the seat.
struct CRevealSlot {
    CPoint at;
    int z = 0;
};
// The cards of seat `seatIndex` (1 and up) at seat position `seat`; w and h at the layout scale.
// Empty for seat index 0 or one the table does not have.
std::vector<CRevealSlot> RevealSlots(Table table, const CScreen& screen, int seatIndex, CPoint seat,
                                     int count, int w, int h);

// ---- a play laid in the middle of the table.
inline constexpr float kTableCardScale = 1.3f;
// The range of the random offset of a play's centre, from the first card's size before it is scaled:
// |dx| up to 0.75 of its width, |dy| up to a quarter of its height.
struct COffsetRange {
    int maxDx = 0;
    int maxDy = 0;
};
COffsetRange ThrowOffsetRange(int w, int h);
// Card `index` of a play of `count` cards centred at `centre` (the window centre plus the offset); w
// is the card's width at the table's scale.
CPoint ThrowSlot(const CPoint& centre, int index, int count, int w);
// The order in which a Sam play is shown: a straight listed with an ace or a two last is shown with
// its low cards first (3, A, 2 is shown A, 2, 3); any other play as listed.
std::vector<long> SamShownOrder(std::vector<long> cards);

// ---- seats
struct CSeatPlace {
    CPoint at;
    int style = -1;      // the seat's layout style; -1 keeps the seat's default
    int badgeShift = 0;  // how far the card-back badge moves right of where the seat put it
};
// Seat count of each table: 4 at Tien Len, 5 at Sam.
int SeatCount(Table table);
// Where seat `index` sits; seat 0 is the local player. An index the table does not have gives {}.
CSeatPlace SeatPlace(Table table, const CScreen& screen, int index);

// ---- texts and effects
// The waiting dots and a money change's effect are the table core's (table/TableEffects.h).
using table::CashEffectOf;
using table::CCashEffect;
using table::CDots;
using table::WaitingDots;

// The scale that makes a text of width `textWidth` span three quarters of the window; 0 for a text of
// no width (it is then left as it is).
float TextEffectScale(const CScreen& screen, int textWidth);

}  // namespace shedding
