// How the discard rows move on after an eat.

#include <gtest/gtest.h>

#include "games/tala/rules/DiscardRows.h"

namespace {

// RebalanceDiscards rewrites the rows in place and returns its moves as pairs of giving and
// receiving seat, counted from 1. In the first case seat 1 gives its last card 9 to seat 2, then
// seat 4 gives 12 to seat 1, which had become shorter; seat 3 gives nothing.
TEST(TaLaDiscardRows, TheRowsBeforeTheLoserMoveOnAfterAnEat) {
    using Rows = std::vector<std::vector<long>>;
    struct Case {
        const char* name;
        Rows rows;
        int loser, players;
        Rows after;
        std::vector<TaLaRules::DiscardMove> moves;
    };
    const Case cases[] = {
        // Seats 1 to 4 held 3, 2, 1, 3; seat 3 ate seat 2's last discard, which keeps 1.
        {"the walk of four seats",
         {{1, 5, 9}, {2}, {3}, {4, 8, 12}},
         2,
         4,
         {{1, 5, 12}, {2, 9}, {3}, {4, 8}},
         {{1, 2}, {4, 1}}},
        {"level rows move nothing", {{1}, {2}, {3}, {4}}, 2, 4, {{1}, {2}, {3}, {4}}, {}},
        {"seat 1 lost: from the last seat, at most players - 1 moves",
         {{}, {2}, {3, 7}},
         1,
         3,
         {{7}, {}, {3, 2}},
         {{3, 1}, {2, 3}}},
        {"two players: at most one move", {{}, {2, 6}}, 1, 2, {{6}, {2}}, {{2, 1}}},
        {"a loser outside the rows", {{1}, {2}}, 5, 2, {{1}, {2}}, {}},
    };
    for (const Case& c : cases) {
        // The case is const and the call changes the rows it gets, so it works on a copy.
        Rows rows = c.rows;
        EXPECT_EQ(TaLaRules::RebalanceDiscards(rows, c.loser, c.players), c.moves) << c.name;
        EXPECT_EQ(rows, c.after) << c.name;
    }
}

}  // namespace
