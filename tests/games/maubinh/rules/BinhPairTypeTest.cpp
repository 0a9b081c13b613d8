/*
 * Checks how a row of cards is sorted into a poker category. GetPairType has to agree with
 * GetPairType5 on rows of five and with GetPairType3 on rows of three, and other input has to come
 * back as a high card. Worked rows place the equal cards at different positions, and a count over
 * all five-card rows then confirms the categories as a whole. GetListValue, which turns codes into
 * sorted values, is checked on its own.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "games/maubinh/rules/BinhRules.h"

namespace {

using namespace ConstantBinh;
using BinhRules::GetPairType;

// The code of the card of value 2 to 14 in suit position k (0 to 3; classes 1, 2, 3, 0).
long Card(long value, int k) {
    // Four codes share a value: Card(2, 0) is 5 and Card(2, 3) is 8, up to Card(14, 3), which is
    // 56. Codes of one class are therefore 4 apart from value to value.
    return 4 * value - 3 + k;
}

struct TypeCase {
    std::vector<long> codes;
    PairType type;
};

TEST(BinhPairType, FiveCardRows) {
    // The equal cards stand at the low end, in the middle or at the high end of the row, since a
    // check of neighbouring values has to find them at each place. The second row is out of order,
    // so callers need not sort.
    const TypeCase cases[] = {
        // 2, 3, 4, 5 and the ace of class 1: the wheel counts, in one class as a straight flush.
        {{5, 9, 13, 17, 53}, kStraightFlush},
        {{53, 17, 5, 13, 9}, kStraightFlush},
        {{8, 12, 16, 20, 56}, kStraightFlush},
        {{5, 10, 13, 17, 53}, kStraight},
        {{9, 13, 17, 21, 25}, kStraightFlush},
        {{Card(10, 0), Card(11, 1), Card(12, 2), Card(13, 3), Card(14, 0)}, kStraight},
        {{Card(10, 3), Card(11, 3), Card(12, 3), Card(13, 3), Card(14, 3)}, kStraightFlush},
        // K-A-2-3-4 wraps round and is nothing.
        {{Card(13, 0), Card(14, 1), Card(2, 2), Card(3, 3), Card(4, 0)}, kHighCard},
        {{Card(8, 0), Card(8, 1), Card(8, 2), Card(8, 3), Card(2, 0)}, kFourOfAKind},
        {{Card(2, 0), Card(8, 0), Card(8, 1), Card(8, 2), Card(8, 3)}, kFourOfAKind},
        {{Card(3, 0), Card(3, 1), Card(3, 2), Card(9, 0), Card(9, 1)}, kFullHouse},
        {{Card(3, 0), Card(3, 1), Card(9, 2), Card(9, 0), Card(9, 1)}, kFullHouse},
        {{Card(2, 1), Card(5, 1), Card(9, 1), Card(11, 1), Card(13, 1)}, kFlush},
        {{Card(4, 0), Card(4, 1), Card(4, 2), Card(9, 0), Card(11, 1)}, kThreeOfAKind},
        {{Card(2, 0), Card(4, 1), Card(4, 2), Card(4, 0), Card(11, 1)}, kThreeOfAKind},
        {{Card(2, 0), Card(3, 1), Card(4, 2), Card(4, 0), Card(4, 1)}, kThreeOfAKind},
        {{Card(2, 0), Card(2, 1), Card(4, 2), Card(4, 0), Card(11, 1)}, kTwoPairs},
        {{Card(2, 0), Card(2, 1), Card(4, 2), Card(11, 0), Card(11, 1)}, kTwoPairs},
        {{Card(2, 0), Card(4, 1), Card(4, 2), Card(11, 0), Card(11, 1)}, kTwoPairs},
        {{Card(2, 0), Card(4, 1), Card(7, 2), Card(11, 0), Card(11, 1)}, kPair},
        {{Card(2, 0), Card(2, 1), Card(7, 2), Card(11, 0), Card(13, 1)}, kPair},
        {{Card(2, 0), Card(4, 1), Card(7, 2), Card(11, 0), Card(13, 1)}, kHighCard},
    };
    for (const TypeCase& c : cases) {
        EXPECT_EQ(BinhRules::GetPairType5(c.codes), c.type) << ::testing::PrintToString(c.codes);
        EXPECT_EQ(GetPairType(c.codes), c.type) << ::testing::PrintToString(c.codes);
    }
}

// In a row of three, 2 3 4 of one class (5, 9, 13) is still just a high card; pairs and threes are
// the only groups that count.
TEST(BinhPairType, ThreeCardRowsAreNeverStraightsOrFlushes) {
    const TypeCase cases[] = {
        {{Card(12, 0), Card(12, 1), Card(12, 2)}, kThreeOfAKind},
        {{Card(12, 0), Card(12, 1), Card(4, 2)}, kPair},
        {{Card(4, 0), Card(12, 1), Card(12, 2)}, kPair},
        {{Card(2, 0), Card(3, 0), Card(4, 0)}, kHighCard},
        {{Card(14, 1), Card(2, 1), Card(3, 1)}, kHighCard},
    };
    for (const TypeCase& c : cases) {
        EXPECT_EQ(BinhRules::GetPairType3(c.codes), c.type) << ::testing::PrintToString(c.codes);
        EXPECT_EQ(GetPairType(c.codes), c.type) << ::testing::PrintToString(c.codes);
    }
}

TEST(BinhPairType, AnythingButARowOfThreeOrFiveCardsIsHighCard) {
    // Several entries would score well if the codes went unchecked: 4 8 12 16 20 and 57 53 49 45
    // 41 step by 4 like a straight flush, and one code given three times looks like three of a
    // kind.
    const std::vector<long> bad[] = {
        {},
        {Card(9, 0), Card(9, 1)},
        {Card(9, 0), Card(9, 1), Card(9, 2), Card(9, 3)},
        {Card(2, 0), Card(2, 1), Card(2, 2), Card(2, 3), Card(9, 0), Card(9, 1)},
        {0, 0, 0},
        {-1, -1, -1, -1, -1},
        {4, 8, 12, 16, 20},
        {57, 53, 49, 45, 41},
        {Card(9, 0), Card(9, 0), Card(9, 0)},
        {Card(9, 0), Card(9, 0), Card(9, 1), Card(9, 1), Card(2, 1)},
    };
    // Every entry goes through all three functions, so the two direct ones have to check length,
    // range and repeats themselves and not rely on GetPairType.
    for (const std::vector<long>& codes : bad) {
        EXPECT_EQ(GetPairType(codes), kHighCard) << ::testing::PrintToString(codes);
        EXPECT_EQ(BinhRules::GetPairType3(codes), kHighCard) << ::testing::PrintToString(codes);
        EXPECT_EQ(BinhRules::GetPairType5(codes), kHighCard) << ::testing::PrintToString(codes);
    }
}

TEST(BinhPairType, ListValuesAreSortedAscending) {
    // Codes 5 and 8 both give the value 2 and both are kept, while 56 gives 14 and 41 gives 11.
    EXPECT_EQ(BinhRules::GetListValue({56, 5, 41, 8}), (std::vector<long>{2, 2, 11, 14}));
    // One unknown or repeated code empties the whole list; the good codes beside it are not
    // returned.
    EXPECT_TRUE(BinhRules::GetListValue({56, 0}).empty());
    EXPECT_TRUE(BinhRules::GetListValue({56, 56}).empty());
}

// Every five-card hand falls into poker's category counts. The wheel 5 4 3 2 A counts as a straight
// (and in one class as a straight flush) in these rows, as in poker, so the counts are poker's own.
TEST(BinhPairType, CountsOfAllFiveCardHandsArePokers) {
    // The category's number is the index, so this also pins the numbering: kHighCard is 0 and the
    // order rises to the straight flush.
    std::array<long, PAIR_TYPE_COUNT> counts{};
    std::vector<long> row(5);
    for (long a = 5; a <= 56; ++a) {
        row[0] = a;
        // Each loop starts one above the loop around it, so every set of five different codes is
        // visited once, 2598960 rows in all.
        for (long b = a + 1; b <= 56; ++b) {
            row[1] = b;
            for (long c = b + 1; c <= 56; ++c) {
                row[2] = c;
                for (long d = c + 1; d <= 56; ++d) {
                    row[3] = d;
                    for (long e = d + 1; e <= 56; ++e) {
                        row[4] = e;
                        ++counts[static_cast<size_t>(BinhRules::GetPairType5(row))];
                    }
                }
            }
        }
    }
    // The wheel shows in the last figure: ten runs in four classes make 40 straight flushes.
    // Without the wheel there would be 36, and 9180 straights in place of 10200.
    const std::array<long, PAIR_TYPE_COUNT> poker = {1302540, 1098240, 123552, 54912, 10200,
                                                     5108,    3744,    624,    40};
    EXPECT_EQ(counts, poker);
}

}  // namespace
