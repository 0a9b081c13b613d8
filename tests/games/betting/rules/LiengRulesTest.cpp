/*
 * Checks the Lieng rules from plain numbers and card codes, with no table or server running. The
 * raise tests follow one path: a list of amounts is built from stake, follow amount and money,
 * then a picked position in that list becomes a request. The hand tests build codes with Card()
 * and compare kind, points, text and colour, first on chosen hands and then by counting every
 * three-card hand. Most tests are tables of cases whose failure message prints the inputs, so a
 * broken row can be found without a debugger.
 */
#include "games/betting/rules/LiengRules.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "games/betting/rules/ConstantLieng.h"

namespace {

using LiengRules::RaiseRequest;

// The code of the card of value 2 to 14 in suit position k (0 to 3).
long Card(long value, int k) {
    // Codes run from 5 (value 2, k 0) to 56 (value 14, k 3), four in a row for each value; the
    // king of k 2 is 4 * 13 - 3 + 2 = 51. The ace is 14 here, never 1.
    return 4 * value - 3 + k;
}

TEST(LiengRaiseList, OffersMultiplesBelowTheMoneyThenAllIn) {
    struct Case {
        double stake, follow, money;
        std::vector<double> list;
    };
    // A multiple is listed only while follow plus multiple stays strictly below the money; the
    // last entry is money minus follow. With stake 100, follow 0 and money 100, the first multiple
    // already fails and only the all-in of 100 remains.
    const Case cases[] = {
        // 200 + 1,000 is not below 1,000: the multiples stop at 5 and the all-in is 800.
        {100, 200, 1000, {100, 200, 300, 400, 500, 800}},
        {100, 0, 100, {100}},
        {100, 0, 100000, {100, 200, 300, 400, 500, 1000, 1500, 2000, 100000}},
        // Money at or below the follow amount still offers the (non-positive) all-in.
        {100, 500, 500, {0}},
        {100, 500, 300, {-200}},
        {0, 0, 50, {0, 0, 0, 0, 0, 0, 0, 0, 50}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LiengRules::GetRaiseList(c.stake, c.follow, c.money), c.list)
            << "stake " << c.stake << " follow " << c.follow << " money " << c.money;
    }
}

TEST(LiengRaiseList, LastEntryGoesAllInOthersSendTheirRateIndex) {
    const std::vector<double> list = LiengRules::GetRaiseList(100, 200, 1000);
    // Multiples are listed in rate order with none skipped, so a position in the list is also the
    // index into BET_BUTTON_RATE.
    const RaiseRequest raise = LiengRules::GetRaiseRequest(list, 2);  // 300
    EXPECT_EQ(raise.kind, RaiseRequest::kRaise);
    EXPECT_EQ(raise.betRateIndex, 2);
    EXPECT_EQ(ConstantLieng::Constants::BET_BUTTON_RATE[raise.betRateIndex] * 100, 300);
    // Position 5 is also a valid rate index (10 times the stake), so the last entry has to be
    // recognised before the position is read as a rate.
    EXPECT_EQ(LiengRules::GetRaiseRequest(list, 5).kind, RaiseRequest::kAllIn);  // 800
    EXPECT_EQ(LiengRules::GetRaiseRequest({100}, 0).kind, RaiseRequest::kAllIn);
    for (int outside : {-1, 6, 1000}) {
        EXPECT_EQ(LiengRules::GetRaiseRequest(list, outside).kind, RaiseRequest::kNone) << outside;
    }
    EXPECT_EQ(LiengRules::GetRaiseRequest({}, 0).kind, RaiseRequest::kNone);
}

TEST(LiengHand, KindsAndPointsOfThreeCards) {
    struct Case {
        std::vector<long> codes;
        int kind;
        long score;
    };
    // Points are the last digit of the sum, with the ace as 1 and ten to king as 0: 9 + 9 + 5 = 23
    // gives 3. They are counted for runs too, so A-2-3 scores 6.
    const Case cases[] = {
        {{Card(13, 0), Card(13, 1), Card(13, 2)}, LiengRules::kThreeOfAKind, 0},  // not "Ảnh"
        {{Card(11, 0), Card(12, 1), Card(13, 2)}, LiengRules::kRun, 0},
        {{Card(13, 3), Card(11, 3), Card(12, 3)}, LiengRules::kRunOneSuit, 0},
        {{Card(2, 1), Card(3, 1), Card(14, 1)}, LiengRules::kRunOneSuit, 6},
        {{Card(14, 0), Card(3, 2), Card(2, 1)}, LiengRules::kRun, 6},
        {{Card(12, 0), Card(13, 0), Card(14, 0)}, LiengRules::kRunOneSuit, 1},
        {{Card(12, 0), Card(13, 2), Card(14, 1)}, LiengRules::kRun, 1},
        {{Card(13, 0), Card(14, 0), Card(2, 0)}, LiengRules::kPoints, 3},  // K-A-2 is no run
        {{Card(11, 0), Card(11, 1), Card(12, 0)}, LiengRules::kFaces, 0},
        {{Card(9, 0), Card(9, 1), Card(5, 2)}, LiengRules::kPoints, 3},
        {{Card(10, 0), Card(11, 1), Card(13, 2)}, LiengRules::kPoints, 0},
        {{Card(14, 0), Card(2, 1), Card(7, 2)}, LiengRules::kPoints, 0},
        {{Card(4, 0), Card(5, 1), Card(7, 2)}, LiengRules::kPoints, 6},
        // One or two cards have points but no kind.
        {{Card(9, 0), Card(9, 1)}, LiengRules::kPoints, 8},
        {{Card(14, 2)}, LiengRules::kPoints, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LiengRules::GetPairType(c.codes), c.kind) << ::testing::PrintToString(c.codes);
        EXPECT_EQ(LiengRules::GetScore(c.codes), c.score) << ::testing::PrintToString(c.codes);
    }
}

TEST(LiengHand, ScoreTextShowsPointsOrTheKindInItsColour) {
    struct Case {
        std::vector<long> codes;
        const char* text;
        int color;
    };
    const Case cases[] = {
        {{Card(9, 0), Card(9, 1), Card(5, 2)}, "3 điểm", 0x8DD3F0},
        {{Card(10, 0), Card(11, 1), Card(13, 2)}, "0 điểm", 0x8DD3F0},
        {{Card(11, 0), Card(11, 1), Card(12, 0)}, "Ảnh", 0x23F025},
        {{Card(11, 0), Card(12, 1), Card(13, 2)}, "Liêng", 0xDCF95E},
        {{Card(2, 1), Card(3, 1), Card(14, 1)}, "Liêng đồng chất", 0xFFEE00},
        {{Card(13, 0), Card(13, 1), Card(13, 2)}, "Sáp", 0xFF0D0D},
        // Nothing to show: no cards, face-down or unknown codes, the same card twice.
        {{}, "", 0},
        {{0, 0, 0}, "", 0},
        {{Card(9, 0), 57, Card(5, 2)}, "", 0},
        {{Card(9, 0), Card(9, 0), Card(5, 2)}, "", 0},
    };
    // An empty text comes with colour 0, so both fields are compared in the rows that show
    // nothing.
    for (const Case& c : cases) {
        const LiengRules::ScoreText score = LiengRules::GetScoreText(c.codes);
        EXPECT_EQ(score.text, c.text) << ::testing::PrintToString(c.codes);
        EXPECT_EQ(score.color, c.color) << ::testing::PrintToString(c.codes);
    }
}

TEST(LiengHand, UnknownCodesHaveNoValuesKindOrPoints) {
    EXPECT_EQ(LiengRules::GetListValue({56, 5, 41}), (std::vector<long>{14, 2, 11}));
    // One bad code voids the whole hand: 4 and 57 lie just outside the valid range, though their
    // neighbours in the row are real cards.
    for (const std::vector<long>& codes :
         {std::vector<long>{0, 5, 9}, {-1, -1, -1}, {4, 8, 12}, {57, 53, 49}}) {
        EXPECT_TRUE(LiengRules::GetListValue(codes).empty()) << ::testing::PrintToString(codes);
        // No points is also the result of a real hand such as 10-J-K, so only the empty value list
        // tells the two apart.
        EXPECT_EQ(LiengRules::GetPairType(codes), LiengRules::kPoints) << ::testing::PrintToString(codes);
        EXPECT_EQ(LiengRules::GetScore(codes), 0) << ::testing::PrintToString(codes);
    }
}

// All 22,100 three-card hands: 52 "Sáp"; 12 runs (A-2-3 to Q-K-A) in 4 suits = 48 "Liêng đồng chất";
// 12 x 64 - 48 = 720 "Liêng"; 220 hands of the 12 face cards minus 12 of three of a kind and 64 J-Q-K
// runs = 144 "Ảnh"; the other 21,136 count points.
TEST(LiengHand, CountsOfAllThreeCardHandsMatchTheCombinatorics) {
    // Indexed by the kind's number, from kPoints at 0 to kThreeOfAKind at 4; renumbering the kinds
    // moves the expected counts.
    std::array<long, 5> counts{};
    std::vector<long> hand(3);
    for (long a = 5; a <= 56; ++a) {
        // Keeping a < b < c visits each hand once, whatever the order of its cards.
        for (long b = a + 1; b <= 56; ++b) {
            for (long c = b + 1; c <= 56; ++c) {
                hand = {a, b, c};
                ++counts[static_cast<size_t>(LiengRules::GetPairType(hand))];
            }
        }
    }
    EXPECT_EQ(counts, (std::array<long, 5>{21136, 144, 720, 48, 52}));
}

}  // namespace
