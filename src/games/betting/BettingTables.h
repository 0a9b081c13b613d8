#pragma once
// The pure decisions of the betting tables' views: seat places, the colour and text of a seat's action,
// the result effect of a money change, which betting buttons a command leaves and which seats offer
// the Ba Cay side and joined bets. The managers and seats call them; the tests check them as tables.

#include <string>

#include "games/betting/CBettingCard.h"

namespace betting {

// Where view seat `index` of a table stands (top-left pixels) and the seat's style; `badgeShift` moves
// its card-back badge to the right.
struct SeatPlace {
    int x = 0;
    int y = 0;
    int style = 0;
    int badgeShift = 0;
};
int SeatCount(Table table);
SeatPlace SeatPlaceOf(Table table, int index, int width, int height, float scale);

// The text and colour (0xRRGGBB) of a seat's action type; an empty text for none or an unknown type.
std::string ActionText(Table table, int action);
int ActionColor(Table table, int action);

// The result effect of a money change at a seat: the effect kind (-1 none) and the sound ("" none).
struct CashEffect {
    int effect = -1;
    std::string sound;
};
// `win` is the table's test of the amount (Xi To and Lieng: above 1, Ba Cay: above 0); `finished` the
// table's finished state; the effect shows only with a message, the sound only on the own seat.
CashEffect CashEffectOf(Table table, double amount, bool hasMessage, bool ownSeat, bool finished);

// The betting buttons shown to the player whose turn it is.
struct BetButtons {
    bool check = false;  // Xi To "NHƯỜNG TỐ"
    bool call = false;   // "THEO"
    bool raise = false;  // "TỐ"
    bool fold = false;   // "ÚP BỎ"
    bool operator==(const BetButtons& o) const {
        return check == o.check && call == o.call && raise == o.raise && fold == o.fold;
    }
};
// Xi To: a new round or a check leaves check, raise and fold; a raise or a call leaves call and fold;
// after a fold, check and raise while nothing is to follow, else call; fold always.
enum class XiToTurn { NewRound, Checked, RaisedOrCalled, Folded };
BetButtons XiToButtons(XiToTurn turn, double follow);
// Xi To at a snapshot: check, raise and fold while nothing is to follow, else call and fold.
BetButtons XiToSnapshotButtons(double follow);
// Lieng: call and fold, and raise while the own seat has not acted in the hand (action type 0).
BetButtons LiengButtons(int ownAction);

// Ba Cay: a seat other than the own and the dealer's offers "Ké cửa" (and "Cược biên") while the
// table takes bets (state 2) and the own player is in the hand and not the dealer.
bool OffersSeatBets(int seatNumber, int ownSeat, int dealerSeat, int state, int players);

// A countdown's whole seconds as the Ba Cay ring's text: rounded, never below 0.
int CountdownSeconds(float remaining);

}  // namespace betting
