/*
 * Walks backwards round the table from the seat that lost a discard, passing last discards forward
 * until a row is no longer than the loser's.
 */
#include "games/tala/rules/DiscardRows.h"

#include <cstddef>

#include "games/tala/rules/TaLaActions.h"

namespace TaLaRules {

std::vector<DiscardMove> RebalanceDiscards(std::vector<std::vector<long>>& discards, int loser, int players) {
    std::vector<DiscardMove> moves;
    const int rows = static_cast<int>(discards.size());
    if (players > rows || loser < 1 || loser > players) {
        return moves;
    }
    // Read before the first push lengthens the loser's row. Rows of 2, 2 and 1 with loser 3 move 2
    // to 3, then 1 to 2.
    const std::size_t level = discards[static_cast<std::size_t>(loser - 1)].size();
    int current = loser;
    for (int step = 0; step < players - 1; ++step) {
        const int before = PreviousSeat(current, players);
        if (before < 1) {
            break;
        }
        std::vector<long>& giver = discards[static_cast<std::size_t>(before - 1)];
        if (giver.size() <= level) {
            break;
        }
        discards[static_cast<std::size_t>(current - 1)].push_back(giver.back());
        giver.pop_back();
        moves.push_back({before, current});
        current = before;
    }
    return moves;
}

}  // namespace TaLaRules
