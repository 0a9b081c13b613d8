// Whatever the server sends, the shedding cores answer without reading outside a list: random lists of
// arbitrary codes, counts and bounds, checked under the sanitizers. Every answer refers to real cards.
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <vector>

#include "games/shedding/rules/SamRules.h"
#include "games/shedding/rules/TienLenRules.h"

namespace {

using shedding::CardList;

// Random input source for the rule functions. The engine is its only state and each draw advances
// it, so one seed replays the same lists, while an extra draw anywhere changes what follows.
class Garbage {
public:
    explicit Garbage(unsigned seed) : rng_(seed) {}

    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

    // Mostly card codes, some near misses and some extremes.
    long Code() {
        // Seven draws in ten give 9..60, the deck's own codes. The rest fall just below it, just
        // above it, or at the ends of long, where careless arithmetic on a code would overflow.
        switch (Int(0, 9)) {
            case 0:
                return Int(-3, 8);
            case 1:
                return Int(61, 70);
            case 2:
                return Int(0, 1) ? LONG_MIN : LONG_MAX;
            default:
                return Int(9, 60);
        }
    }

    CardList List(int maxSize) {
        // Size 0 is a possible draw, and codes are not made unique, so a list may be empty or hold
        // the same card twice.
        CardList cards(static_cast<size_t>(Int(0, maxSize)));
        for (long& code : cards) {
            code = Code();
        }
        return cards;
    }

private:
    std::mt19937 rng_;
};

bool PicksAreCards(const CardList& hand, const std::vector<int>& picks) {
    for (int pick : picks) {
        // The negative test must come before the cast, and the size test before the indexing. An
        // empty pick list passes, because finding no answer is a valid answer.
        if (pick < 0 || static_cast<size_t>(pick) >= hand.size() ||
            !shedding::IsCardCode(hand[static_cast<size_t>(pick)])) {
            return false;
        }
    }
    return true;
}

TEST(ShedGarbageInput, EveryCoreAnswersSafely) {
    Garbage g(99);
    for (int round = 0; round < 20000; ++round) {
        const CardList hand = g.List(16);
        const CardList selection = g.List(10);
        std::vector<CardList> trick;
        for (int k = g.Int(0, 2); k > 0; --k) {
            trick.push_back(g.List(9));
        }
        const int size = g.Int(-2, 10);
        const long bound = g.Code();

        EXPECT_TRUE(PicksAreCards(hand, tienlen::ListIndexOfNgang(hand, size, bound)));
        EXPECT_TRUE(PicksAreCards(hand, tienlen::ListIndexOfDoc(hand, size, bound)));
        EXPECT_TRUE(PicksAreCards(hand, tienlen::ListIndexOfDoiThong(hand, size, bound)));
        const int four = tienlen::IndexOfTuQuy(hand);
        EXPECT_TRUE(four == -1 || (four >= 0 && static_cast<size_t>(four) + 4 <= hand.size()));

        const bool anyStray = !shedding::AllCardCodes(selection);
        if (anyStray || selection.empty()) {
            EXPECT_FALSE(tienlen::CanThrow(selection, trick));
            EXPECT_FALSE(sam::CanThrow(selection, trick, hand));
        } else {
            // Either verdict is acceptable for a selection of real codes, so the results are
            // dropped and only a clean return matters.
            tienlen::CanThrow(selection, trick);
            sam::CanThrow(selection, trick, hand);
        }
        for (const shedding::CPlaySuggestion& s :
             {tienlen::GuideCardToThrow(hand, trick), sam::GuideCardToThrow(hand, trick)}) {
            EXPECT_EQ(s.sortedHand.size(), hand.size());
            // Picks are positions in sortedHand, not in the hand as it was passed.
            EXPECT_TRUE(PicksAreCards(s.sortedHand, s.picks));
        }
        const int seat = sam::SetPlayerIndex(g.Int(INT_MIN, INT_MAX), g.Int(INT_MIN, INT_MAX), size);
        EXPECT_TRUE(size <= 0 ? seat == -1 : (seat >= 0 && seat < size));
    }
}

}  // namespace
