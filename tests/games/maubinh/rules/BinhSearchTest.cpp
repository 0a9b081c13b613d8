/*
 * Checks the searches that pick a row out of a larger set of cards. The first group takes a list
 * of ascending values and returns positions in that list, so the caller can map them back to
 * cards; TimThungPhaSanh takes codes and returns codes. FindChi5 and FindChi3 sit above these and
 * return a category with the cards that make it. Found cards come highest first within their
 * group, and an empty list means that nothing was found.
 */
#include <gtest/gtest.h>

#include <vector>

#include "games/maubinh/rules/BinhRules.h"

namespace {

using namespace ConstantBinh;
using Positions = std::vector<int>;
using Values = std::vector<long>;

TEST(BinhSearch, FullHouseTakesTheHighestThreeAndTheLowestPair) {
    // The 3s lie at positions 2 to 4 and give 4 3 2. Of the pairs 2, 5 and 8 the lowest is taken,
    // 1 0, which leaves the higher pairs for the other rows.
    EXPECT_EQ(BinhRules::TimCuLuIndex({2, 2, 3, 3, 3, 5, 5, 8, 8}), (Positions{4, 3, 2, 1, 0}));
    // The pair may be broken out of another three: the 2s at positions 0 to 2 give up 1 and 0.
    EXPECT_EQ(BinhRules::TimCuLuIndex({2, 2, 2, 5, 7, 7, 7}), (Positions{6, 5, 4, 1, 0}));
    EXPECT_EQ(BinhRules::TimCuLuIndex({3, 3, 3, 9, 9}), (Positions{2, 1, 0, 4, 3}));
    // The highest three without a pair beside it: nothing.
    EXPECT_TRUE(BinhRules::TimCuLuIndex({3, 5, 8, 8, 8}).empty());
    // A fourth card of the three's value is no pair: the pair is found elsewhere, every position once.
    EXPECT_EQ(BinhRules::TimCuLuIndex({5, 5, 5, 5, 9, 9}), (Positions{3, 2, 1, 5, 4}));
    EXPECT_TRUE(BinhRules::TimCuLuIndex({5, 5, 5, 5, 9}).empty());
    EXPECT_TRUE(BinhRules::TimCuLuIndex({3, 3, 3, 9}).empty());
}

TEST(BinhSearch, StraightIsTheHighestRunOrTheWheel) {
    struct Case {
        Values values;
        Positions found;
    };
    const Case cases[] = {
        {{5, 6, 7, 8, 9, 11, 12, 13, 14}, {4, 3, 2, 1, 0}},
        {{2, 3, 4, 5, 6, 14}, {4, 3, 2, 1, 0}},  // 6 high beats the wheel
        // A doubled value keeps its higher position in the run.
        {{5, 5, 6, 7, 8, 9}, {5, 4, 3, 2, 1}},
        {{3, 4, 4, 5, 6, 7}, {5, 4, 3, 2, 0}},
        {{9, 10, 11, 12, 13, 14}, {5, 4, 3, 2, 1}},
        // The wheel takes the lowest position of each value: 5 4 3 2 A.
        {{2, 2, 3, 4, 5, 9, 14}, {4, 3, 2, 0, 6}},
        {{2, 3, 4, 5, 14, 14}, {3, 2, 1, 0, 4}},
        {{2, 3, 4, 6, 7, 8, 14}, {}},
        {{2, 3, 4, 5}, {}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BinhRules::TimSanhIndex(c.values), c.found) << ::testing::PrintToString(c.values);
    }
}

TEST(BinhSearch, ThreesPairsAndTwoPairsFromTheTop) {
    EXPECT_EQ(BinhRules::TimSamCoIndex({2, 2, 2, 5, 5, 5}), (Positions{5, 4, 3}));
    EXPECT_TRUE(BinhRules::TimSamCoIndex({2, 2, 5, 5}).empty());
    EXPECT_EQ(BinhRules::TimThuIndex({2, 2, 3, 3, 5, 5}), (Positions{5, 4, 3, 2}));
    EXPECT_EQ(BinhRules::TimThuIndex({2, 2, 4, 9, 9, 13}), (Positions{4, 3, 1, 0}));
    EXPECT_TRUE(BinhRules::TimThuIndex({2, 3, 4, 9, 9, 13}).empty());
    // A third equal card does not make a second pair.
    EXPECT_TRUE(BinhRules::TimThuIndex({9, 9, 9}).empty());
    EXPECT_EQ(BinhRules::TimDoiIndex({2, 2, 5, 5, 7}), (Positions{3, 2}));
    EXPECT_TRUE(BinhRules::TimDoiIndex({2, 3, 5}).empty());
    // The list deduces one function pointer type, so all five searches have to keep the same
    // signature for this loop to compile.
    for (auto search : {BinhRules::TimCuLuIndex, BinhRules::TimSanhIndex, BinhRules::TimSamCoIndex,
                        BinhRules::TimThuIndex, BinhRules::TimDoiIndex}) {
        EXPECT_TRUE(search({}).empty());
        EXPECT_TRUE(search({7}).empty());
    }
}

// Within one class neighbouring values are 4 apart, so 5 9 13 17 21 25 is the run 2 to 7, and its
// upper five cards are returned. The input has to be ascending codes from 5 to 56; otherwise the
// result is empty.
TEST(BinhSearch, StraightFlushWithinOneClass) {
    struct Case {
        std::vector<long> codes;
        std::vector<long> found;
    };
    const Case cases[] = {
        {{5, 9, 13, 17, 53}, {17, 13, 9, 5, 53}},
        {{5, 9, 13, 17, 21, 25}, {25, 21, 17, 13, 9}},
        {{33, 37, 41, 45, 49, 53}, {53, 49, 45, 41, 37}},
        {{8, 12, 16, 20, 40, 56}, {20, 16, 12, 8, 56}},
        {{5, 9, 13, 21, 25}, {}},
        {{5, 9, 13, 17}, {}},
        {{5, 10, 13, 17, 21}, {}},  // not one class
        {{21, 17, 13, 9, 5}, {}},   // not ascending
        {{1, 5, 9, 13, 17}, {}},    // not a card
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BinhRules::TimThungPhaSanh(c.codes), c.found) << ::testing::PrintToString(c.codes);
    }
}

struct FindCase {
    std::vector<long> codes;
    PairType category;
    std::vector<long> cards;
};

// The category decides before the height of the cards, and for straight flushes and flushes the
// class order decides before the height: 24 20 16 12 8 is taken although class 1 reaches the king.
TEST(BinhFindChi5, FindsTheBestRowInCategoryOrder) {
    const FindCase cases[] = {
        // Straight flushes in class 1 (9 to K) and class 0 (2 to 6): class 0 is examined first.
        {{8, 12, 16, 20, 24, 33, 37, 41, 45, 49, 6, 7, 10}, kStraightFlush, {24, 20, 16, 12, 8}},
        {{5, 6, 7, 8, 18, 21, 26, 31, 36, 41, 45, 50, 55}, kFourOfAKind, {8, 7, 6, 5}},
        {{7, 8, 9, 10, 12, 19, 20, 31, 32, 40, 41, 54, 55}, kFullHouse, {12, 10, 9, 8, 7}},
        // Flushes in class 1 (six cards, up to the king) and class 3: class 3 comes first.
        {{5, 13, 21, 29, 41, 49, 7, 15, 23, 35, 43}, kFlush, {43, 35, 23, 15, 7}},
        {{5, 13, 21, 29, 41, 49, 8, 15, 23, 35}, kFlush, {49, 41, 29, 21, 13}},
        {{18, 21, 26, 31, 36, 41, 45, 50, 55}, kStraight, {36, 31, 26, 21, 18}},
        {{5, 10, 13, 17, 30, 53}, kStraight, {17, 13, 10, 5, 53}},
        {{5, 6, 7, 17, 30, 45}, kThreeOfAKind, {7, 6, 5}},
        {{19, 20, 31, 32, 40, 41, 54, 55}, kTwoPairs, {55, 54, 32, 31}},
        {{19, 20, 31, 40, 41, 54}, kPair, {20, 19}},
        {{5, 10, 19, 31, 40, 46, 54}, kHighCard, {54, 46, 40, 31, 19}},
        // Fewer than five codes, unknown or repeated codes: an empty row.
        {{5, 6, 7, 8}, kHighCard, {}},
        {{5, 6, 7, 8, 0}, kHighCard, {}},
        {{5, 6, 7, 8, 8}, kHighCard, {}},
    };
    for (const FindCase& c : cases) {
        const ConstantBinh::Chi row = BinhRules::FindChi5(c.codes);
        EXPECT_EQ(row.category, c.category) << ::testing::PrintToString(c.codes);
        EXPECT_EQ(row.cards, c.cards) << ::testing::PrintToString(c.codes);
    }
}

// Two codes are too few even when they form a pair, and one unknown code empties the row in spite
// of the pair beside it.
TEST(BinhFindChi3, ThreeOfAKindPairOrTheThreeHighest) {
    const FindCase cases[] = {
        {{5, 6, 7, 17, 30}, kThreeOfAKind, {7, 6, 5}},
        {{19, 20, 40, 41}, kPair, {20, 19}},
        {{5, 9, 13}, kHighCard, {13, 9, 5}},
        {{41, 45, 50, 55}, kHighCard, {55, 50, 45}},
        {{19, 20}, kHighCard, {}},
        {{19, 20, 57}, kHighCard, {}},
    };
    for (const FindCase& c : cases) {
        const ConstantBinh::Chi row = BinhRules::FindChi3(c.codes);
        EXPECT_EQ(row.category, c.category) << ::testing::PrintToString(c.codes);
        EXPECT_EQ(row.cards, c.cards) << ::testing::PrintToString(c.codes);
    }
}

}  // namespace
