// The development server's rankings of the betting tables' hands, as tables of cases.

#include <gtest/gtest.h>

#include <vector>

#include "devserver/BaCayGame.h"
#include "devserver/LiengGame.h"
#include "devserver/XiToGame.h"

namespace {

using Hand = std::vector<long>;

TEST(BettingRankings, XiToRanksByKindThenByTheHighestValues) {
    struct Case {
        Hand a, b;
        bool aWins;
    };
    const Case cases[] = {
        {{9, 10, 20}, {53, 49, 45}, true},          // a pair of threes beats ace, king, queen
        {{53, 49, 45}, {54, 50, 46}, false},        // the same values: no winner either way
        {{53, 49, 46}, {52, 48, 40}, true},         // ace, king, queen beats ace, king, ten
        {{9, 14, 17, 22, 25}, {53, 54, 55, 49, 50}, false},  // a straight loses to a full house
        {{9, 13, 17, 21, 25}, {53, 54, 55, 49, 50}, true},   // a straight flush beats it
        {{5, 9}, {6, 10}, false},                   // equal values tie
    };
    for (const Case& c : cases) {
        EXPECT_EQ(devserver::XiToGame::Beats(c.a, c.b), c.aWins);
    }
}

TEST(BettingRankings, LiengRanksByKindThenPointsThenValues) {
    struct Case {
        Hand a, b;
        bool aWins;
    };
    const Case cases[] = {
        {{49, 50, 51}, {41, 45, 49}, true},   // three kings beat a run in one suit
        {{41, 45, 49}, {42, 45, 49}, true},   // a run in one suit beats a run
        {{33, 34, 17}, {37, 33, 13}, false},  // 3 points lose to 2 + 9 + 3 = 14, 4 points
        {{33, 34, 17}, {34, 33, 18}, false},  // the same values tie
    };
    for (const Case& c : cases) {
        EXPECT_EQ(devserver::LiengGame::Beats(c.a, c.b), c.aWins);
    }
}

TEST(BettingRankings, BaCayRanksByPointsThenTheTopCard) {
    struct Case {
        Hand a, b;
        bool aWins;
    };
    const Case cases[] = {
        {{36, 35, 34}, {10, 20, 30}, true},  // 7 points beat 6
        {{5, 33, 34}, {6, 33, 35}, false},   // 10 points each: the nine of "tép" loses to the nine of "cơ"
        {{4, 8, 12}, {1, 5, 9}, true},       // 6 points each: the ace of "rô" beats the ace of "bích"
        {{19, 20, 30}, {17, 21, 30}, false},  // 8 points lose to 9 whatever the top card
    };
    for (const Case& c : cases) {
        EXPECT_EQ(devserver::BaCayGame::Rank(c.a) > devserver::BaCayGame::Rank(c.b), c.aWins);
    }
    EXPECT_EQ(devserver::BaCayGame::Rank({1, 2}), -1) << "not a hand of three";
    EXPECT_EQ(devserver::BaCayGame::Rank({1, 1, 2}), -1) << "a repeated card";
}

}  // namespace
