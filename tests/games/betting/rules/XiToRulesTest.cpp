#include "games/betting/rules/XiToRules.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "games/betting/rules/ConstantXiTo.h"

namespace {

using XiToRules::GetPairType;

// The code of the card of value 2 to 14 in suit position k (0 to 3; classes 1, 2, 3, 0).
long Card(long value, int k) {
    return 4 * value - 3 + k;
}

struct RaiseCase {
    double stake, total, follow;
    std::vector<double> list;
};

TEST(XiToRaiseList, OffersStakeAndPotFractionsWithoutRepeats) {
    const RaiseCase cases[] = {
        // The quarter raise (10) equals the stake item and is not offered twice.
        {10, 40, 0, {10, 20, 40, 80}},
        // Nothing to follow is 0 only when the follow amount is 0: no stake item.
        {10, 30, 10, {20, 30, 50, 90}},
        // Pot plus follow of three stakes: neither a quarter nor a half raise.
        {10, 20, 10, {40, 70}},
        // Two stakes: the half raise (10) equals the stake item.
        {10, 20, 0, {10, 20, 40}},
        // A stake of 0 never offers the quarter or half raise.
        {0, 40, 0, {0, 40, 80}},
    };
    for (const RaiseCase& c : cases) {
        EXPECT_EQ(XiToRules::GetRaiseList(c.stake, c.total, c.follow), c.list)
            << "stake " << c.stake << " total " << c.total << " follow " << c.follow;
    }
}

TEST(XiToRaiseList, ChosenAmountMapsToFirstMatchingActionType) {
    struct Case {
        double chosen, total, follow;
        int action;
    };
    const Case cases[] = {
        {10, 40, 0, XiToRules::kRaiseQuarter},  // the stake item, equal to the quarter raise
        {20, 40, 0, XiToRules::kRaiseHalf},
        {40, 40, 0, XiToRules::kRaiseAll},
        {80, 40, 0, XiToRules::kRaiseDouble},
        {15, 40, 0, XiToRules::kRaiseOther},
        {20, 30, 10, XiToRules::kRaiseQuarter},
        {30, 30, 10, XiToRules::kRaiseHalf},
        {50, 30, 10, XiToRules::kRaiseAll},
        {90, 30, 10, XiToRules::kRaiseDouble},
        // A pot of 0: every pot raise is 0, so 0 is the quarter raise.
        {0, 0, 0, XiToRules::kRaiseQuarter},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(XiToRules::GetRaiseActionType(c.chosen, c.total, c.follow), c.action)
            << "chosen " << c.chosen << " total " << c.total << " follow " << c.follow;
    }
}

TEST(XiToHandKind, NamesTheHandsOfTwoToFiveCards) {
    struct Case {
        std::vector<long> codes;
        int kind;
    };
    const Case cases[] = {
        {{Card(9, 0), Card(12, 1)}, XiToRules::kHighCard},
        {{Card(9, 0), Card(9, 3)}, XiToRules::kPair},
        {{Card(13, 0), Card(13, 1), Card(13, 2)}, XiToRules::kThreeOfAKind},
        {{Card(13, 0), Card(4, 1), Card(13, 2)}, XiToRules::kPair},
        {{Card(5, 0), Card(4, 1), Card(4, 2)}, XiToRules::kPair},
        {{Card(5, 0), Card(4, 0), Card(3, 0)}, XiToRules::kHighCard},  // no straight of three
        {{Card(7, 0), Card(7, 1), Card(9, 2), Card(9, 3)}, XiToRules::kTwoPairs},
        {{Card(7, 0), Card(7, 1), Card(7, 2), Card(7, 3)}, XiToRules::kFourOfAKind},
        {{Card(7, 0), Card(7, 1), Card(7, 2), Card(9, 3)}, XiToRules::kThreeOfAKind},
        {{Card(7, 0), Card(9, 1), Card(9, 2), Card(9, 3)}, XiToRules::kThreeOfAKind},
        {{Card(7, 0), Card(7, 1), Card(8, 2), Card(9, 3)}, XiToRules::kPair},
        {{Card(7, 0), Card(8, 1), Card(8, 2), Card(9, 3)}, XiToRules::kPair},
        {{Card(7, 0), Card(8, 1), Card(9, 2), Card(9, 3)}, XiToRules::kPair},
        {{Card(7, 0), Card(8, 1), Card(9, 2), Card(10, 3)}, XiToRules::kHighCard},
        // The ace is high only: A-2-3-4-5 is no straight, and no straight flush in one suit.
        {{Card(2, 0), Card(3, 1), Card(4, 2), Card(5, 3), Card(14, 0)}, XiToRules::kHighCard},
        {{Card(2, 1), Card(3, 1), Card(4, 1), Card(5, 1), Card(14, 1)}, XiToRules::kFlush},
        {{Card(2, 0), Card(3, 1), Card(4, 2), Card(5, 3), Card(6, 0)}, XiToRules::kStraight},
        {{Card(10, 0), Card(11, 1), Card(12, 2), Card(13, 3), Card(14, 0)}, XiToRules::kStraight},
        {{Card(6, 2), Card(2, 2), Card(5, 2), Card(3, 2), Card(4, 2)}, XiToRules::kStraightFlush},
        {{Card(10, 3), Card(11, 3), Card(12, 3), Card(13, 3), Card(14, 3)}, XiToRules::kStraightFlush},
        {{Card(8, 0), Card(8, 1), Card(8, 2), Card(8, 3), Card(2, 0)}, XiToRules::kFourOfAKind},
        {{Card(2, 1), Card(8, 0), Card(8, 1), Card(8, 2), Card(8, 3)}, XiToRules::kFourOfAKind},
        {{Card(3, 0), Card(3, 1), Card(3, 2), Card(9, 0), Card(9, 1)}, XiToRules::kFullHouse},
        {{Card(3, 0), Card(3, 1), Card(9, 2), Card(9, 0), Card(9, 1)}, XiToRules::kFullHouse},
        {{Card(2, 1), Card(5, 1), Card(9, 1), Card(11, 1), Card(13, 1)}, XiToRules::kFlush},
        {{Card(4, 0), Card(4, 1), Card(4, 2), Card(9, 0), Card(11, 1)}, XiToRules::kThreeOfAKind},
        {{Card(2, 0), Card(4, 1), Card(4, 2), Card(4, 0), Card(11, 1)}, XiToRules::kThreeOfAKind},
        {{Card(2, 0), Card(3, 1), Card(4, 2), Card(4, 0), Card(4, 1)}, XiToRules::kThreeOfAKind},
        {{Card(2, 0), Card(2, 1), Card(4, 2), Card(4, 0), Card(11, 1)}, XiToRules::kTwoPairs},
        {{Card(2, 0), Card(2, 1), Card(4, 2), Card(11, 0), Card(11, 1)}, XiToRules::kTwoPairs},
        {{Card(2, 0), Card(4, 1), Card(4, 2), Card(11, 0), Card(11, 1)}, XiToRules::kTwoPairs},
        {{Card(2, 0), Card(4, 1), Card(7, 2), Card(11, 0), Card(11, 1)}, XiToRules::kPair},
        {{Card(2, 0), Card(4, 1), Card(7, 2), Card(11, 0), Card(13, 1)}, XiToRules::kHighCard},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetPairType(c.codes), c.kind) << ::testing::PrintToString(c.codes);
    }
}

TEST(XiToHandKind, RefusesWhatIsNotAHandOfTwoToFiveCards) {
    const std::vector<long> bad[] = {
        {},
        {Card(9, 0)},
        {Card(2, 0), Card(2, 1), Card(2, 2), Card(2, 3), Card(9, 0), Card(9, 1)},  // six cards
        {0, 0},                                                                    // face-down cards
        {-1, -1, -1},                                                              // no cards
        {Card(9, 0), 57},
        {Card(9, 0), Card(9, 0)},  // the same card twice
    };
    for (const std::vector<long>& codes : bad) {
        EXPECT_EQ(GetPairType(codes), XiToRules::kHighCard) << ::testing::PrintToString(codes);
    }
}

TEST(XiToHandKind, EveryKindHasAName) {
    EXPECT_STREQ(ConstantXiTo::ConstantXiTo::TEN_PAIR[XiToRules::kHighCard], "Mậu");
    EXPECT_STREQ(ConstantXiTo::ConstantXiTo::TEN_PAIR[XiToRules::kTwoPairs], "Thú");
    EXPECT_STREQ(ConstantXiTo::ConstantXiTo::TEN_PAIR[XiToRules::kStraightFlush], "Thùng phá sảnh");
}

TEST(XiToValues, AreTheCodesQuarteredUpInOrder) {
    EXPECT_EQ(XiToRules::GetVetorValue({56, 5, 20, 21}), (std::vector<long>{14, 2, 5, 6}));
    EXPECT_TRUE(XiToRules::GetVetorValue({}).empty());
    EXPECT_TRUE(XiToRules::GetVetorValue({5, 0}).empty());
}

// Counts every hand of two to five cards by kind. Because the ace is high only, the four A-2-3-4-5
// straight flushes count as flushes and the 1,020 other wheels as high cards, so the five-card counts
// differ from poker's table: 36 straight flushes (not 40), 5,112 flushes (not 5,108), 9,180 straights
// (not 10,200) and 1,303,560 high cards (not 1,302,540).
TEST(XiToHandKind, CountsOfAllHandsMatchTheCombinatorics) {
    using Counts = std::array<long, 9>;
    const Counts expected[] = {
        {1248, 78, 0, 0, 0, 0, 0, 0, 0},
        {18304, 3744, 0, 52, 0, 0, 0, 0, 0},
        {183040, 82368, 2808, 2496, 0, 0, 0, 13, 0},
        {1303560, 1098240, 123552, 54912, 9180, 5112, 3744, 624, 36},
    };
    for (size_t size = 2; size <= 5; ++size) {
        Counts counts{};
        std::vector<size_t> index(size);
        for (size_t i = 0; i < size; ++i) {
            index[i] = i;
        }
        std::vector<long> hand(size);
        while (true) {
            for (size_t i = 0; i < size; ++i) {
                hand[i] = static_cast<long>(index[i]) + 5;
            }
            ++counts[static_cast<size_t>(GetPairType(hand))];
            // The next combination of `size` of the 52 positions.
            size_t i = size;
            while (i > 0 && index[i - 1] == 52 - size + i - 1) {
                --i;
            }
            if (i == 0) {
                break;
            }
            ++index[i - 1];
            for (size_t j = i; j < size; ++j) {
                index[j] = index[j - 1] + 1;
            }
        }
        EXPECT_EQ(counts, expected[size - 2]) << size << " cards";
    }
}

}  // namespace
