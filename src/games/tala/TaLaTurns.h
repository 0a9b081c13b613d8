#pragma once
// The Ta La table's decisions that need no widget: which turn buttons a phase offers, and how the
// discards of the seats move on after a player eats (the rows stay level in turn order).

#include <vector>

namespace tala {

// The turn buttons shown; every other one is hidden.
struct CTurnButtons {
    bool eat = false;      // "Ăn Bài"
    bool draw = false;     // "Bốc Bài"
    bool discard = false;  // "Đánh Bài"
    bool send = false;     // "Gửi Bài"
    bool layDown = false;  // "Hạ Phỏm"
    bool operator==(const CTurnButtons& o) const {
        return eat == o.eat && draw == o.draw && discard == o.discard && send == o.send && layDown == o.layDown;
    }
};

// What a turn offers the own player: nothing in another player's turn; in the draw phase (player
// state 0) "Bốc Bài" and, when the card may be eaten, "Ăn Bài"; in the discard phase "Đánh Bài", and in
// the fourth turn (three own discards) also "Gửi Bài" and "Hạ Phỏm".
CTurnButtons TurnButtons(bool ownTurn, int playerState, bool canEat, int ownDiscards);
// After the own lay-down or send: "Hạ Phỏm", "Gửi Bài" and "Đánh Bài".
CTurnButtons ButtonsAfterLayDown();

// One discard moved from the end of one seat's row to the end of another's (server seat numbers).
struct CDiscardMove {
    int from = 0;
    int to = 0;
    bool operator==(const CDiscardMove& o) const { return from == o.from && to == o.to; }
};

// After the seat `loser` lost its last discard to an eater: walking back in turn order from it, at
// most players - 1 times, a seat holding more discards than the loser now holds gives its last
// discard to the seat after it, and the walk goes on from there; the walk stops at the first seat
// that holds no more. `discards[i]` is the row of server seat i + 1 and is changed in place; the moves
// made are returned in order. A loser outside the rows moves nothing.
std::vector<CDiscardMove> RebalanceDiscards(std::vector<std::vector<long>>& discards, int loser, int players);

}  // namespace tala
