#pragma once
// How the discard rows of a Ta La table move on after a player eats: the rows stay level in turn
// order. The table's client and the development server apply the same walk.

#include <vector>

namespace TaLaRules {

// One discard moved from the end of one seat's row to the end of another's (server seat numbers).
struct DiscardMove {
    int from = 0;
    int to = 0;
    bool operator==(const DiscardMove& o) const { return from == o.from && to == o.to; }
};

// After the seat `loser` lost its last discard to an eater: walking back in turn order from it, at
// most players - 1 times, a seat holding more discards than the loser now holds gives its last
// discard to the seat after it, and the walk goes on from there; the walk stops at the first seat
// that holds no more. `discards[i]` is the row of server seat i + 1 and is changed in place; the moves
// made are returned in order. A loser outside the rows moves nothing.
std::vector<DiscardMove> RebalanceDiscards(std::vector<std::vector<long>>& discards, int loser, int players);

}  // namespace TaLaRules
