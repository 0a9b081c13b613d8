/*
 * Checks the hint for a turned card and the test for four of a kind, first on hand-made lists and
 * then on random ones. The tables fix which answer is right; the random rounds only require that
 * it stays within bounds.
 */
#include "games/chan/rules/ChanRules.h"

#include "games/chan/rules/ChanCard.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>
#include <vector>

namespace {

// Ids used below: 20..23 are kind 6 ("tam_vajn", number 3); 16 is kind 5 and 24 kind 7, also threes;
// 40 is kind 11 (a five); 28 kind 8 (a four); 5 kind 2 (a two); 0 and 3 the chi chi.
struct HintCase {
    // `selected` is a position in `hand`, not a card id; -1 means no hint.
    std::vector<int> hand;
    int turnCard;
    int selected;
};

TEST(ChanRules, HintPicksAPairThenALoneNearPair) {
    // A card of the same kind wins, the last one if several: 21 and 22 match 20, giving 2. Failing
    // that, a card of the same number will do unless its neighbour already pairs with it: 16, 24
    // are taken together, but in 16, 24, 17 the 17 is left over.
    const HintCase cases[] = {
        {{21, 5, 22}, 20, 2},
        {{16, 40, 28}, 20, 0},
        {{16, 24, 40}, 20, -1},
        {{16, 40, 24}, 20, 2},
        {{40, 16, 24, 28}, 20, -1},
        {{16, 24, 17}, 20, 2},
        {{3}, 0, 0},
        {{}, 20, -1},
        {{16, 21}, -1, -1},
        {{16, 21}, 100, -1},
        {{-1, 150, -7}, 20, -1},
    };
    for (const HintCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.hand) + " for " + std::to_string(c.turnCard));
        EXPECT_EQ(chan::GoiY(c.hand, c.turnCard), c.selected);
    }
}

struct ChiuCase {
    std::vector<int> eaten;
    std::vector<int> chiu;
    bool held;
};

TEST(ChanRules, FourOfOneKindTakenByChiu) {
    // The four must lie side by side, at any of the tried offsets, and `chiu` must name one of
    // them, first or last alike. Four times -1 is not a set.
    const ChiuCase cases[] = {
        {{20, 21, 22, 23}, {23}, true},  {{4, 5, 20, 21, 22, 23}, {20}, true},
        {{20, 21, 22, 23}, {}, false},   {{20, 21, 22, 23}, {40}, false},
        {{20, 21, 22, 24}, {24}, false}, {{20, 21, 4, 22, 23}, {22}, false},
        {{20, 21, 22}, {20}, false},     {{}, {20}, false},
        {{-1, -1, -1, -1}, {-1}, false},
    };
    for (const ChiuCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.eaten) + " chiu " + ::testing::PrintToString(c.chiu));
        EXPECT_EQ(chan::CoChiu(c.eaten, c.chiu), c.held);
    }
}

// Lists from the server may hold any integer: answers stay inside the hand and name real cards.
TEST(ChanRules, AnyIdsAreAnsweredSafely) {
    std::mt19937 rng(3);
    auto any = [&rng](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    // One id in five spans the whole int range; the rest crowd the edges of 0..99.
    auto id = [&] { return any(0, 4) == 0 ? any(INT_MIN, INT_MAX) : any(-2, 101); };
    for (int round = 0; round < 20000; ++round) {
        std::vector<int> hand(static_cast<size_t>(any(0, 20)));
        std::vector<int> eaten(static_cast<size_t>(any(0, 20)));
        std::vector<int> chiu(static_cast<size_t>(any(0, 4)));
        for (auto* list : {&hand, &eaten, &chiu}) {
            for (int& card : *list) {
                card = id();
            }
        }
        const int picked = chan::GoiY(hand, id());
        // at() throws on a position outside the hand, which fails the test.
        EXPECT_TRUE(picked == -1 || chan::IsCardId(hand.at(static_cast<size_t>(picked))));
        // The answer is ignored; the call only has to return.
        chan::CoChiu(eaten, chiu);
        EXPECT_LE(chan::PlaySoundCandidates(id(), any(0, 8), any(INT_MIN, INT_MAX)).size(), 3u);
    }
}

}  // namespace
