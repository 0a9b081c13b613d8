/*
 * Checks how one row is put into comparison order and how two rows are then ranked. SapXep orders
 * the cards by the category given to the Chi, with the group that defines it in front. CompareTo
 * looks at the category first and then at the values position by position in that order. The
 * ordering cases pass the category in by hand, which allows mismatches, while the comparison cases
 * let GetPairType work it out through Row.
 */
#include "games/maubinh/rules/Chi.h"

#include <gtest/gtest.h>

#include <vector>

#include "games/maubinh/rules/BinhRules.h"

namespace {

using namespace ConstantBinh;

long Card(long value, int k) {
    return 4 * value - 3 + k;
}

// The category comes from the cards, so a list that is no valid row of three or five is compared
// as a high card.
Chi Row(const std::vector<long>& cards) {
    return Chi(BinhRules::GetPairType(cards), cards);
}

// Within one value the higher code comes first, as in 32 31 30 29, which gives each set of cards a
// single order. Cards outside the group follow by falling value, even when they are higher than
// it: 9 9 with A, 5 and 3 stays 9 9 A 5 3.
TEST(BinhChiOrder, DefiningGroupFirstThenTheRestDescending) {
    struct Case {
        PairType category;
        std::vector<long> cards;
        std::vector<long> order;
    };
    // Their codes are 53, 50, 47 and 44, one from each suit position, so rows built from them are
    // not flushes.
    const long A = Card(14, 0), K = Card(13, 1), Q = Card(12, 2), J = Card(11, 3);
    const Case cases[] = {
        // The wheel ends with its ace: 5 4 3 2 A.
        {kStraightFlush, {5, 9, 13, 17, 53}, {17, 13, 9, 5, 53}},
        {kStraight, {53, 5, 10, 13, 17}, {17, 13, 10, 5, 53}},
        {kStraight, {9, 13, 17, 21, 25}, {25, 21, 17, 13, 9}},
        {kStraight, {Card(10, 0), J, Q, K, A}, {A, K, Q, J, Card(10, 0)}},
        {kFourOfAKind, {29, 30, 31, 32, 5}, {32, 31, 30, 29, 5}},
        {kFourOfAKind, {5, 6, 7, 8, 50}, {8, 7, 6, 5, 50}},
        {kFullHouse, {9, 10, 11, 5, 6}, {11, 10, 9, 6, 5}},
        {kFullHouse, {5, 6, 7, 9, 10}, {7, 6, 5, 10, 9}},
        {kThreeOfAKind,
         {Card(9, 0), Card(9, 1), Card(9, 2), Card(5, 0), Card(2, 0)},
         {Card(9, 2), Card(9, 1), Card(9, 0), Card(5, 0), Card(2, 0)}},
        {kThreeOfAKind,
         {K, Card(9, 0), Card(9, 1), Card(9, 2), Card(2, 0)},
         {Card(9, 2), Card(9, 1), Card(9, 0), K, Card(2, 0)}},
        {kThreeOfAKind,
         {K, Q, Card(2, 0), Card(2, 1), Card(2, 2)},
         {Card(2, 2), Card(2, 1), Card(2, 0), K, Q}},
        {kThreeOfAKind, {Card(2, 0), Card(2, 1), Card(2, 2)}, {Card(2, 2), Card(2, 1), Card(2, 0)}},
        // A A 8 8 J keeps the jack last.
        {kTwoPairs, {55, 54, 32, 31, 41}, {55, 54, 32, 31, 41}},
        {kTwoPairs,
         {Card(13, 0), Card(13, 1), Card(8, 0), Card(8, 1), Card(3, 0)},
         {Card(13, 1), Card(13, 0), Card(8, 1), Card(8, 0), Card(3, 0)}},
        {kTwoPairs,
         {K, Card(8, 0), Card(8, 1), Card(3, 0), Card(3, 1)},
         {Card(8, 1), Card(8, 0), Card(3, 1), Card(3, 0), K}},
        {kPair, {Card(12, 0), Card(12, 1), Card(4, 0)}, {Card(12, 1), Card(12, 0), Card(4, 0)}},
        {kPair, {40, 20, 19}, {20, 19, 40}},
        {kPair,
         {A, Card(14, 1), Card(9, 0), Card(5, 0), Card(3, 0)},
         {Card(14, 1), A, Card(9, 0), Card(5, 0), Card(3, 0)}},
        {kPair,
         {A, Card(9, 0), Card(9, 1), Card(5, 0), Card(3, 0)},
         {Card(9, 1), Card(9, 0), A, Card(5, 0), Card(3, 0)}},
        {kPair, {A, K, Card(9, 0), Card(9, 1), Card(3, 0)}, {Card(9, 1), Card(9, 0), A, K, Card(3, 0)}},
        {kPair, {A, K, Q, Card(3, 0), Card(3, 1)}, {Card(3, 1), Card(3, 0), A, K, Q}},
        {kFlush,
         {Card(2, 1), Card(9, 1), Card(5, 1), Card(13, 1), Card(11, 1)},
         {Card(13, 1), Card(11, 1), Card(9, 1), Card(5, 1), Card(2, 1)}},
        {kHighCard, {Card(2, 0), A, Card(7, 2)}, {A, Card(7, 2), Card(2, 0)}},
        // A count that does not fit the category's pattern, or no category at all: plain descending.
        {kFourOfAKind, {5, 6, 7, 8}, {8, 7, 6, 5}},
        {kFullHouse, {5, 6, 9}, {9, 6, 5}},
        {static_cast<PairType>(42), {5, 9, 13, 17, 53}, {53, 17, 13, 9, 5}},
        {kPair, {}, {}},
    };
    // The category is handed to the Chi as given and not checked against the cards. With the
    // number 42 the wheel's cards come out ace first, since the ace goes last only for the
    // straight categories.
    for (const Case& c : cases) {
        EXPECT_EQ(Chi(c.category, c.cards).SapXep(), c.order) << ::testing::PrintToString(c.cards);
    }
}

// The cards are given in no set order and the test does not call SapXep, so the comparison itself
// has to rank by group. For 3 3 3 2 2 against 2 2 2 A A the threes decide, 3 over 2, although the
// other row holds the aces.
TEST(BinhChiCompare, CategoryThenValuesInComparisonOrder) {
    struct Case {
        std::vector<long> mine, theirs;
        int result;
    };
    const Case cases[] = {
        // The wheel is the lowest straight: 5 against 7 decides.
        {{5, 10, 13, 17, 53}, {9, 13, 17, 21, 25}, -1},
        {{Card(10, 0), Card(11, 1), Card(12, 2), Card(13, 3), Card(14, 0)}, {5, 10, 13, 17, 53}, 1},
        {{5, 9, 13, 17, 53}, {9, 13, 17, 21, 25}, -1},
        // Suits never decide.
        {{Card(9, 0), Card(9, 1), Card(5, 0), Card(3, 0), Card(2, 0)},
         {Card(9, 2), Card(9, 3), Card(5, 1), Card(3, 1), Card(2, 1)},
         0},
        // A three-card row against a five-card row compares three positions.
        {{Card(12, 0), Card(12, 1), Card(4, 0)},
         {Card(12, 2), Card(12, 3), Card(4, 1), Card(3, 0), Card(2, 0)},
         0},
        {{Card(12, 0), Card(12, 1), Card(4, 0)},
         {Card(12, 2), Card(12, 3), Card(9, 1), Card(7, 0), Card(4, 1)},
         -1},
        {{Card(2, 0), Card(2, 1), Card(3, 0)},
         {Card(14, 0), Card(13, 1), Card(12, 0), Card(11, 0), Card(9, 0)},
         1},
        // The three of a full house decides before the pair.
        {{9, 10, 11, 5, 6}, {5, 6, 7, 53, 54}, 1},
        // Equal pairs: the kickers decide.
        {{Card(13, 0), Card(13, 1), Card(3, 0), Card(3, 1), Card(14, 0)},
         {Card(13, 2), Card(13, 3), Card(3, 2), Card(3, 3), Card(12, 0)},
         1},
        {{Card(8, 0), Card(8, 1), Card(8, 2), Card(8, 3), Card(2, 0)},
         {Card(7, 0), Card(7, 1), Card(7, 2), Card(7, 3), Card(14, 0)},
         1},
    };
    for (const Case& c : cases) {
        const Chi mine = Row(c.mine);
        const Chi theirs = Row(c.theirs);
        // The result is exactly -1, 0 or 1, so callers may use it as a number and not just by its
        // sign.
        EXPECT_EQ(mine.CompareTo(theirs), c.result)
            << ::testing::PrintToString(c.mine) << " vs " << ::testing::PrintToString(c.theirs);
        // Swapping the two rows has to flip the sign; an order that failed this could call both
        // rows the better one.
        EXPECT_EQ(theirs.CompareTo(mine), -c.result)
            << ::testing::PrintToString(c.theirs) << " vs " << ::testing::PrintToString(c.mine);
    }
}

TEST(BinhChiCompare, RowsOfAnyContentCompareWithoutFault) {
    const Chi empty;
    // The category -7 ranks below the high card of an empty Chi, so the result is -1 before the
    // code 1000 is looked at.
    const Chi odd(static_cast<PairType>(-7), {-100, 1000, 0});
    EXPECT_EQ(empty.CompareTo(Chi()), 0);
    // An empty Chi counts as a high card, and the positions compared are those both rows have,
    // here none.
    EXPECT_EQ(empty.CompareTo(Row({5, 9, 14})), 0);  // nothing to compare after equal categories
    EXPECT_EQ(odd.CompareTo(empty), -1);
    // Codes outside the deck still compare by size, so 1000 ranks above everything in the other
    // row.
    EXPECT_EQ(Chi(kPair, {1000, 0}).CompareTo(Chi(kPair, {-1000, 0})), 1);
}

}  // namespace
