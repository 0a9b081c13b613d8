#include "games/betting/rules/BaCayRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(BaCayBetList, OffersStakeMultiplesUpToTheOwnMoney) {
    struct Case {
        double stake, cash;
        std::vector<double> list;
    };
    const Case cases[] = {
        {100, 250, {100, 200}},
        {100, 10000, {100, 200, 300, 400, 500}},
        {100, 300, {100, 200, 300}},  // an amount equal to the money is offered
        {100, 10, {}},
        {0, 0, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BaCayRules::GetBetList(c.stake, c.cash), c.list)
            << "stake " << c.stake << " cash " << c.cash;
    }
}

TEST(BaCayBetList, PickedEntrySendsItsPositionPlusOne) {
    const std::vector<double> list = BaCayRules::GetBetList(100, 250);
    EXPECT_EQ(BaCayRules::GetBetRate(list, 0), 1);
    EXPECT_EQ(BaCayRules::GetBetRate(list, 1), 2);
    // Nothing to send for an index outside the list, an empty picker included.
    EXPECT_EQ(BaCayRules::GetBetRate(list, 2), 0);
    EXPECT_EQ(BaCayRules::GetBetRate(list, -1), 0);
    EXPECT_EQ(BaCayRules::GetBetRate({}, 0), 0);
}

TEST(BaCaySettlement, BetChangesFlyTheDifferenceInOrOut) {
    struct Case {
        double total, current, amount;
        bool into;
    };
    const Case cases[] = {
        {500, 200, 300, true},
        {200, 500, 300, false},
        {200, 200, 0, false},
        {100, 0, 100, true},
    };
    for (const Case& c : cases) {
        const BaCayRules::BetFlight flight = BaCayRules::GetBetFlight(c.total, c.current);
        EXPECT_EQ(flight.amount, c.amount) << c.total << " from " << c.current;
        EXPECT_EQ(flight.intoBetBox, c.into) << c.total << " from " << c.current;
    }
}

TEST(BaCaySettlement, SideBetPotAndFinishArithmetic) {
    EXPECT_EQ(BaCayRules::GetSideBetAmount(100, 3), 300);
    EXPECT_EQ(BaCayRules::GetPotEntryAmount(100), 300);
    // The own player was asked: the requester's row; otherwise the requested player's row.
    EXPECT_EQ(BaCayRules::GetSideBetPanelSeat(2, 3, 3), 2);
    EXPECT_EQ(BaCayRules::GetSideBetPanelSeat(2, 3, 1), 3);
    EXPECT_EQ(BaCayRules::GetSideBetPanelSeat(2, 3, 2), 3);
    EXPECT_TRUE(BaCayRules::KeepsTotalBetAtFinish(4, 4));
    EXPECT_FALSE(BaCayRules::KeepsTotalBetAtFinish(3, 4));
}

TEST(BaCayHand, NamesPointsAndTopCard) {
    struct Case {
        std::vector<long> codes;
        const char* text;
    };
    const Case cases[] = {
        {{4, 8, 12}, "6 Át cụ"},  // ace, two and three of "rô"
        {{1, 5, 9}, "6 nút Át bích"},
        {{9, 5, 1}, "6 nút Át bích"},   // the ace counts 10 for the top card
        {{36, 35, 34}, "7 nút 9 rô"},   // 27 points
        {{5, 33, 34}, "10 nút 9 tép"},  // 20 points; "tép" beats "bích" on equal nines
        {{10, 20, 30}, "6 nút 5 rô"},   // suit before value
        {{30, 20, 10}, "6 nút 5 rô"},
        {{2, 3, 31}, "10 nút Át cơ"},  // the ace of "cơ" (as 10) above its eight
        {{25, 13, 26}, "8 nút 7 tép"},
        {{12, 16, 24}, "3 nút 6 rô"},  // all "rô": the highest value on top
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BaCayRules::GetScoreText(c.codes), c.text) << ::testing::PrintToString(c.codes);
    }
}

TEST(BaCayHand, UnknownCodesHaveNoValuesOrName) {
    EXPECT_EQ(BaCayRules::GetListValue({4, 8, 36, 1}), (std::vector<long>{1, 2, 9, 1}));
    for (const std::vector<long>& codes :
         {std::vector<long>{}, {0, 5, 9}, {37, 5, 9}, {-4, 5, 9}, {5, 5, 9}}) {
        EXPECT_TRUE(BaCayRules::GetScoreText(codes).empty()) << ::testing::PrintToString(codes);
        EXPECT_TRUE(BaCayRules::GetListValue(codes).empty()) << ::testing::PrintToString(codes);
    }
}

}  // namespace
