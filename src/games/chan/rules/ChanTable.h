#pragma once
// The Chan table's decisions as plain functions over plain data: which action buttons a player state
// offers, the pot contribution asked before ready, the hand fan, the piles in front of the seats, the
// seat lookup, placement and compaction of the four screen seats, and the hint's selection. The
// manager CGameManagerChan and the stage CGameStageChan apply them to their widgets; the table's
// screen seats are 0 (the local player, bottom), 1 (right), 2 (top) and 3 (left).
//
// Nothing here trusts its input: unknown card ids match nothing, a seat number outside 0..3 names no
// seat, and a lookup that finds nothing says so (kNoSeat) instead of naming another player's seat.

#include <array>
#include <string>
#include <vector>

namespace chan {

inline constexpr int kSeatCount = 4;
inline constexpr int kNoSeat = -1;

// ---- action buttons

// The table's action buttons as bits.
enum ActionButton : unsigned {
    kBtnDraw = 1u << 0,      // "BỐC BÀI"
    kBtnEat = 1u << 1,       // "ĂN"
    kBtnChiu = 1u << 2,      // "CHÍU"
    kBtnU = 1u << 3,         // "Ù"
    kBtnThrow = 1u << 4,     // "ĐÁNH BÀI"
    kBtnPass = 1u << 5,      // "DƯỚI"
    kBtnSkipChiu = 1u << 6,  // "BỎ CHÍU"
    kBtnSkipU = 1u << 7,     // "BỎ Ù"
    kBtnStock = 1u << 8,     // "XEM NỌC"
};
inline constexpr unsigned kTurnButtons = kBtnDraw | kBtnEat | kBtnChiu | kBtnU | kBtnThrow | kBtnPass |
                                         kBtnSkipChiu | kBtnSkipU;

// The local player's action states ("playerState").
enum PlayerState : int {
    kStateDrawOrEat = 1,
    kStateEatOrPass = 2,
    kStateMustThrow = 3,
    kStateChiuOffered = 6,
    kStateWinOffered = 7,
    kStateDeclaring = 8,
};

// What a change of buttons does: the buttons it shows and the ones it hides (shown wins).
struct ButtonChange {
    unsigned shown = 0;
    unsigned hidden = 0;
    bool vibrates = false;
    bool operator==(const ButtonChange& o) const {
        return shown == o.shown && hidden == o.hidden && vibrates == o.vibrates;
    }
};

// The buttons a player state shows when the local player is to act (the snapshot's table).
unsigned StateButtons(int playerState);

// The turn reaching the local player (the current player moved): by player state and the stock count.
// `localTurn` is false when the turn is another seat's or the local seat carries an error mark; then
// every turn button is hidden.
ButtonChange TurnButtonChange(bool localTurn, int playerState, int cardsRemain);

// The buttons a refused eat or throw gives back, while it is still the local player's turn.
unsigned RefusedEatButtons(int playerState, int cardsRemain);

// ---- pot

// The contribution a player joining a pot table pays: pot / k + stake when k seats hold a share and the
// pot is not 0, otherwise the stake.
double Contribution(double pot, double stake, int seatsWithShare);

// ---- the hand fan

struct Place {
    float x = 0;
    float y = 0;
    float rotation = 0;  // degrees, clockwise
};

// The place of card i of n in the fan: 13 degrees apart, centred, on a circle of 240 s around
// (W / 2, H - 290 s).
Place FanPlace(int n, int i, float width, float height, float scale);
// The angle alone: 6.5 - 6.5 n + 13 i.
float FanAngle(int n, int i);
// The offset of a selected card: 40 s along its rotation.
Place SelectionOffset(float rotation, float scale);

// ---- piles in front of the seats

struct PileArea {
    float x = 0;
    float y = 0;
    int direction = 1;  // +1 to the right, -1 to the left
};
struct SeatPiles {
    PileArea eaten;
    PileArea drawn;
};
// The areas of screen seat `seat` whose centre is (sx, sy): the eaten cards and the drawn-and-thrown
// cards. For seat 0 the eaten area moves 120 s up with more than 12 eaten cards or a chíu group, and the
// drawn area a step up per further row of six from the seventh card on.
SeatPiles PileAnchors(int seat, float sx, float sy, float width, float scale, size_t eatenCount,
                      bool chiuGroup, size_t drawnCount, float stepY);
// The places of the eaten cards: pairs (the second a step lower), groups of four of one kind stacked a
// step apart when the seat took cards by chíu; six groups a row, rows two steps apart, a column that
// held a group of four in an earlier row skipped.
std::vector<Place> EatenPlaces(const std::vector<int>& eaten, bool tookChiu, PileArea area, float stepX,
                               float stepY);
// The places of the drawn-and-thrown cards: six a row, rows a step apart.
std::vector<Place> DrawnPlaces(size_t count, PileArea area, float stepX, float stepY);

// ---- seats

// What the lookup and the placement need of a screen seat.
struct SeatInfo {
    bool active = false;
    bool ready = false;
    int serverIndex = -1;
    std::string name;
};
using Seats = std::array<SeatInfo, kSeatCount>;

// The result of a lookup: the seat, and whether the lookup marks it ready (a ready-only lookup while
// playing that found the player on a seat not yet ready).
struct Found {
    int seat = kNoSeat;
    bool markReady = false;
};
// The seat of server index `index` (or of user name `name`): an active seat of that key, with
// `readyOnly` an active and ready one; while playing a ready-only miss takes the first seat of that key.
// Strict lookups stop there (kNoSeat); the turn pointer's lookup falls back to the seat with the lowest
// server index seen, and seat 0 when there is none.
Found FindByIndex(const Seats& seats, int index, bool readyOnly, bool playing, bool fallback);
Found FindByName(const Seats& seats, const std::string& name, bool readyOnly, bool playing, bool fallback);

// A rearrangement of the screen seats: the copies in order (`to` takes over `from`'s player), the seats
// emptied afterwards, and the seat a newcomer sits on (kNoSeat when none).
struct SeatMove {
    int to;
    int from;
    bool operator==(const SeatMove& o) const { return to == o.to && from == o.from; }
};
struct Placement {
    std::vector<SeatMove> copies;
    std::vector<int> emptied;
    int target = kNoSeat;
};
// Where the `placedBefore`-th player (the local player counts as the first) sits, with the local
// player at server index `localIndex`: one opponent opposite, two on both sides, three all around in
// server order.
Placement PlaceNewcomer(int placedBefore, int localIndex);
// After a departure with `placed` players on screen: the ones left moved so that one opponent sits
// opposite and two sit on both sides. A move never copies an empty seat over a player.
Placement CompactSeats(const Seats& seats, int placed);

// ---- the hint

// The selection of the local hand after the hint for `turnCard`: the hinted card alone, or, when the
// hint finds nothing, every single card unselected and a pair's selection as it was (`selected`).
std::vector<bool> HintSelection(const std::vector<int>& hand, int turnCard, const std::vector<bool>& selected);

}  // namespace chan
