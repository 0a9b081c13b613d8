/*
 * Checks the arranging of a whole thirteen-card hand, held as one list of codes in which positions
 * 0 to 2 are Chi 1, 3 to 7 Chi 2 and 8 to 12 Chi 3. The worked hands go through AutoSort, and an
 * arranged one then serves as input for naming the rows, swapping two of them, applying the
 * suggestion and confirming. Random deals add two rules for every arrangement: it holds the same
 * cards, and its rows are never reported as Binh lủng. Input that is no hand gives empty results
 * or false and stays unchanged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "games/maubinh/rules/BinhRules.h"

namespace {

using Hand = std::vector<long>;

// Values 2 2 3 3 3 5 5 8 8 10 11 14 14.
const Hand kFullHouseHand = {7, 8, 9, 10, 12, 19, 20, 31, 32, 40, 41, 54, 55};
// Chi 3 is the full house, Chi 2 the pairs of 14 and 8, Chi 1 the pair of 5. Cards 40 and 41 are
// left over: the lower one completes Chi 1 and the higher one Chi 2.
const Hand kFullHouseArranged = {20, 19, 40, 55, 54, 32, 31, 41, 12, 10, 9, 8, 7};

// Four 2s, 5 to 9, J, Q, K, A.
const Hand kFourHand = {5, 6, 7, 8, 18, 21, 26, 31, 36, 41, 45, 50, 55};
// The four 2s need a fifth card. The straight 36 31 26 21 18 and the three highest of the rest, 55
// 50 45, leave 41 to complete Chi 3.
const Hand kFourArranged = {55, 50, 45, 36, 31, 26, 21, 18, 8, 7, 6, 5, 41};

// Two straights 5 to 9 of equal values, and 2, 3, K; no class holds five cards.
const Hand kTwinStraightHand = {5, 10, 17, 18, 23, 24, 25, 26, 31, 32, 33, 34, 51};
// Chi 3 holds the higher code of each doubled value, such as 34 and 32, and Chi 2 the lower ones,
// 33 and 31.
const Hand kTwinStraightArranged = {51, 10, 5, 33, 31, 25, 23, 17, 34, 32, 26, 24, 18};

// A hand is thirteen different codes from 5 to 56. Each entry breaks that rule by its length, by a
// repeat or by a code outside the range.
const Hand kNotHands[] = {
    {},
    {7, 8, 9, 10, 12, 19, 20, 31, 32, 40, 41, 54},          // twelve
    {7, 8, 9, 10, 12, 19, 20, 31, 32, 40, 41, 54, 55, 56},  // fourteen
    {7, 8, 9, 10, 12, 19, 20, 31, 32, 40, 41, 54, 54},      // a repeated code
    {0, 8, 9, 10, 12, 19, 20, 31, 32, 40, 41, 54, 55},      // a face-down card
    {-1, 8, 9, 10, 12, 19, 20, 31, 32, 40, 41, 54, 57},
};

TEST(BinhAutoSort, ArrangesTheWorkedHands) {
    struct Case {
        Hand hand, arranged;
    };
    const Case cases[] = {
        {kFullHouseHand, kFullHouseArranged},
        {kFourHand, kFourArranged},
        // Equal five-card rows: the second found stands in Chi 2, the first in Chi 3.
        {kTwinStraightHand, kTwinStraightArranged},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BinhRules::AutoSort(c.hand), c.arranged) << ::testing::PrintToString(c.hand);
        // The reversed list shows that the suggestion depends on the cards held and not on the
        // order they came in.
        Hand shuffled = c.hand;
        std::reverse(shuffled.begin(), shuffled.end());
        EXPECT_EQ(BinhRules::AutoSort(shuffled), c.arranged) << "dealt in another order";
    }
}

TEST(BinhAutoSort, IsAnOrderedArrangementOfTheSameCards) {
    // The fixed seed gives the same deals on each run with one standard library; how std::shuffle
    // uses the generator may differ between libraries.
    std::mt19937 random(20240601);
    std::vector<long> deck(52);
    std::iota(deck.begin(), deck.end(), 5L);
    for (int round = 0; round < 20000; ++round) {
        std::shuffle(deck.begin(), deck.end(), random);
        const Hand hand(deck.begin(), deck.begin() + 13);
        const Hand arranged = BinhRules::AutoSort(hand);
        // This check has to come first: HienTen3Chi also returns an empty binhLung for a list that
        // is no hand, so an empty arrangement would pass the next line.
        ASSERT_TRUE(std::is_permutation(arranged.begin(), arranged.end(), hand.begin(), hand.end()))
            << ::testing::PrintToString(hand);
        ASSERT_TRUE(BinhRules::HienTen3Chi(arranged).binhLung.empty()) << ::testing::PrintToString(hand);
    }
}

TEST(BinhRowNames, NamesOrderedRowsOrShowsBinhLung) {
    BinhRules::RowTexts texts = BinhRules::HienTen3Chi(kFullHouseArranged);
    EXPECT_EQ(texts.chi[0], "Chi 1: Đôi");
    EXPECT_EQ(texts.chi[1], "Chi 2: Thú");
    EXPECT_EQ(texts.chi[2], "Chi 3: Cù lũ");
    EXPECT_EQ(texts.binhLung, "");

    // DoiChi trades the five cards of Chi 2 with those of Chi 3. The full house then stands in Chi
    // 2 over two pairs in Chi 3, so the row names go blank and just the Binh lủng text remains.
    Hand hand = kFullHouseArranged;
    ASSERT_TRUE(BinhRules::DoiChi(hand));
    EXPECT_EQ(hand, (Hand{20, 19, 40, 12, 10, 9, 8, 7, 55, 54, 32, 31, 41}));
    texts = BinhRules::HienTen3Chi(hand);
    EXPECT_EQ(texts.chi[0], "");
    EXPECT_EQ(texts.chi[1], "");
    EXPECT_EQ(texts.chi[2], "");
    EXPECT_EQ(texts.binhLung, "Binh lủng");
}

TEST(BinhRowNames, EqualRowsOnThePositionsComparedAreInOrder) {
    // Chi 1 Q Q 4 against Chi 2 Q Q 4 3 2: equal over three positions.
    const Hand equal = {45, 46, 13, 47, 48, 14, 9, 5, 53, 54, 55, 56, 6};
    BinhRules::RowTexts texts = BinhRules::HienTen3Chi(equal);
    EXPECT_EQ(texts.chi[0], "Chi 1: Đôi");
    EXPECT_EQ(texts.chi[1], "Chi 2: Đôi");
    EXPECT_EQ(texts.chi[2], "Chi 3: Tứ quý");
    // Chi 1 Q Q 9 above Chi 2 Q Q 4 3 2.
    const Hand fouled = {45, 46, 33, 47, 48, 14, 9, 5, 53, 54, 55, 56, 6};
    // The first two positions are equal and the third decides, 9 against 4. Chi 1 may equal Chi 2
    // but not beat it.
    EXPECT_EQ(BinhRules::HienTen3Chi(fouled).binhLung, "Binh lủng");
}

TEST(BinhXepBai, AppliesTheSuggestionComputingItOnce) {
    Hand hand = kFullHouseHand;
    // The caller keeps this list between presses. Passed in empty, it is filled with the
    // arrangement; passed in filled, it has to be a hand itself before it is applied.
    Hand suggested;
    ASSERT_TRUE(BinhRules::XepBai(hand, suggested));
    EXPECT_EQ(hand, kFullHouseArranged);
    EXPECT_EQ(suggested, kFullHouseArranged);
    // Pressed again after the player moved cards: the same arrangement.
    ASSERT_TRUE(BinhRules::DoiChi(hand));
    ASSERT_TRUE(BinhRules::XepBai(hand, suggested));
    EXPECT_EQ(hand, kFullHouseArranged);
}

TEST(BinhXepBaiConfirm, PutsEachRowIntoComparisonOrder) {
    Hand hand = kFullHouseArranged;
    ASSERT_TRUE(BinhRules::XepBaiConfirm(hand));
    EXPECT_EQ(hand, kFullHouseArranged);
    // A full house row 2 2 3 3 3 becomes 3 3 3 2 2 and a pair row 10 5 5 becomes 5 5 10; no check of the
    // rows' order is made.
    hand = {40, 19, 20, 7, 8, 9, 10, 12, 55, 54, 32, 31, 41};
    ASSERT_TRUE(BinhRules::XepBaiConfirm(hand));
    EXPECT_EQ(hand, (Hand{20, 19, 40, 12, 10, 9, 8, 7, 55, 54, 32, 31, 41}));
}

TEST(BinhHand, WhatIsNotAHandIsLeftAlone) {
    for (const Hand& bad : kNotHands) {
        EXPECT_FALSE(BinhRules::IsHand(bad)) << ::testing::PrintToString(bad);
        EXPECT_TRUE(BinhRules::AutoSort(bad).empty()) << ::testing::PrintToString(bad);
        const BinhRules::RowTexts texts = BinhRules::HienTen3Chi(bad);
        EXPECT_TRUE(texts.chi[0].empty() && texts.chi[1].empty() && texts.chi[2].empty() &&
                    texts.binhLung.empty());
        Hand hand = bad;
        EXPECT_FALSE(BinhRules::DoiChi(hand));
        EXPECT_FALSE(BinhRules::XepBaiConfirm(hand));
        Hand suggested;
        EXPECT_FALSE(BinhRules::XepBai(hand, suggested));
        EXPECT_EQ(hand, bad);
    }
    // A suggestion that is not a hand is not applied either.
    Hand hand = kFullHouseHand;
    Hand suggested = {5, 6, 7, 8, 9, 10};
    EXPECT_FALSE(BinhRules::XepBai(hand, suggested));
    EXPECT_EQ(hand, kFullHouseHand);
}

}  // namespace
