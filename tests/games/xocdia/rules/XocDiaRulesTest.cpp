/*
 * Checks the table's decisions as plain functions: numbers, names and vectors go in, and the
 * results are compared with worked cases, without creating a window or widget. Several tests loop
 * over an array of cases and print the case's own text or data on failure, so another case is one
 * more row. They share no state, but they do share a numbering: doors 0 and 1 are the parity doors
 * and 2 to 5 the pattern doors, while states 0 to 4 are waiting, shaking, betting, the banker's
 * choice and round end. Some rows break two rules at once to fix which one answers first.
 */
#include "games/xocdia/rules/XocDiaRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace XocDiaRules;

// Both doors follow from how many of the first four faces equal 1. An odd count lights door 1 and
// an even one door 0; counts 0, 1, 3 and 4 light pattern doors 2, 3, 4 and 5. For example, {-7, 9,
// 0, 1} has a single 1 and gives doors 1 and 3.
TEST(XocDiaResult, FourCoinsLightOneParityDoorAndAtMostOnePatternDoor) {
    struct Case {
        std::vector<int> faces;
        bool valid;
        // -1 means no door. A valid result can have it for the pattern door, an invalid one has it
        // for both.
        int parityDoor, patternDoor;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, true, 0, 2},
        {{1, 0, 0, 0}, true, 1, 3},
        {{1, 1, 0, 0}, true, 0, -1},  // two ngửa faces: no pattern door
        {{0, 1, 0, 1}, true, 0, -1},
        {{1, 1, 1, 0}, true, 1, 4},
        {{1, 1, 1, 1}, true, 0, 5},
        // Any face other than 1 is xấp, for the parity as for the pattern.
        {{2, 1, 1, 1}, true, 1, 4},
        {{-7, 9, 0, 1}, true, 1, 3},
        // Only the first four faces count; fewer decide nothing.
        {{1, 1, 1, 1, 0, 0}, true, 0, 5},
        {{1, 1, 1}, false, -1, -1},
        {{}, false, -1, -1},
    };
    for (const Case& c : cases) {
        const RoundResult r = ReadResult(c.faces);
        EXPECT_EQ(r.valid, c.valid) << testing::PrintToString(c.faces);
        EXPECT_EQ(r.parityDoor, c.parityDoor) << testing::PrintToString(c.faces);
        EXPECT_EQ(r.patternDoor, c.patternDoor) << testing::PrintToString(c.faces);
        if (r.valid) {
            EXPECT_EQ(r.parity, r.parityDoor) << "the history keeps the parity door's number";
        }
    }
}

TEST(XocDiaHistory, KeepsTheNewestThirtyTwoRounds) {
    // One entry short of the limit, so the first append fills the history and the second has to
    // drop one.
    std::vector<int> history(31, 0);
    AppendHistory(history, 1);
    ASSERT_EQ(history.size(), 32u);
    EXPECT_EQ(history.back(), 1);
    AppendHistory(history, 1);
    EXPECT_EQ(history.size(), 32u) << "the oldest entry is dropped";
    // The second append shifts everything down by one: the first 1 moves from index 31 to 30, and
    // a 0 still stands at 29.
    EXPECT_EQ(history[30], 1);
    EXPECT_EQ(history[29], 0);

    // A longer history from the server keeps its newest entries, so the next round shows.
    std::vector<int> sent(40, 0);
    sent[8] = 1;  // the oldest kept entry
    sent.back() = 1;
    // Of 40 entries the first eight go, so index 8 becomes the front. Cutting one too few or too
    // many would put a 0 there.
    const std::vector<int> kept = KeepNewestHistory(sent);
    ASSERT_EQ(kept.size(), 32u);
    EXPECT_EQ(kept.front(), 1);
    EXPECT_EQ(kept.back(), 1);
    EXPECT_EQ(KeepNewestHistory({1, 0}), (std::vector<int>{1, 0}));

    struct Cell_ {
        int index, x, y;
    };
    // The cells fill downwards in columns of four, 25 apart in x and 27 in y. Index 31 is column
    // 7, row 3: 51 + 7 * 25 = 226 and -112 + 3 * 27 = -31. The 32 kept rounds therefore fill eight
    // columns exactly.
    for (const Cell_ c : {Cell_{0, 51, -112}, Cell_{3, 51, -31}, Cell_{4, 76, -112}, Cell_{31, 226, -31}}) {
        EXPECT_EQ(HistoryCell(c.index).x, c.x) << c.index;
        EXPECT_EQ(HistoryCell(c.index).y, c.y) << c.index;
    }
}

TEST(XocDiaChips, ChipsBeyondTheListAreWorthNothing) {
    const std::vector<int> chips = {1, 2, 5, 10, 50};
    EXPECT_EQ(ChipMultiplier(chips, 0), 1);
    EXPECT_EQ(ChipMultiplier(chips, 4), 50);
    // A multiplier of 0 is also what CheckBet turns down as NotEnough, so an index outside the
    // list cannot become a bet.
    EXPECT_EQ(ChipMultiplier(chips, 5), 0);
    EXPECT_EQ(ChipMultiplier(chips, -1), 0);
    EXPECT_EQ(ChipMultiplier({}, 0), 0);
    EXPECT_EQ(ChipIndexOf(chips, 5), 2);
    // The list's size is itself an index that ChipMultiplier answers with 0, so the two lookups
    // agree on an unknown chip.
    EXPECT_EQ(ChipIndexOf(chips, 7), 5) << "an unknown bet shows the list's size";
}

// A wrong state, a missing door or no cash is ignored without an answer. After that the limit of
// ten bets comes before the cash check, and the cash check before the rule that a system banker
// takes no pattern bets; the rows that break two rules hold this order.
TEST(XocDiaBet, PreconditionsInTheirOrder) {
    struct Case {
        const char* what;
        // Filled by position: state, door, cash, bets already made, the chip's amount, and whether
        // a player is the banker.
        BetInput in;
        BetCheck expected;
    };
    const Case cases[] = {
        {"betting open", {2, 0, 1000, 0, 100, false}, BetCheck::Send},
        {"pattern door with a player banker", {2, 5, 1000, 9, 100, true}, BetCheck::Send},
        {"all the cash", {2, 1, 100, 0, 100, false}, BetCheck::Send},
        {"shaking", {1, 0, 1000, 0, 100, false}, BetCheck::Ignore},
        {"choice phase", {3, 0, 1000, 0, 100, true}, BetCheck::Ignore},
        {"no cash", {2, 0, 0, 0, 100, false}, BetCheck::Ignore},
        {"negative cash", {2, 0, -5, 0, 100, false}, BetCheck::Ignore},
        {"no such door", {2, 6, 1000, 0, 100, true}, BetCheck::Ignore},
        {"eleventh bet", {2, 0, 1000, 10, 100, false}, BetCheck::TooMany},
        {"eleventh bet, too poor too", {2, 0, 10, 10, 100, false}, BetCheck::TooMany},
        {"chip above the cash", {2, 0, 99, 0, 100, false}, BetCheck::NotEnough},
        {"chip without a multiplier", {2, 0, 1000, 0, 0, false}, BetCheck::NotEnough},
        {"not a number", {2, 0, 1000, 0, std::nan(""), false}, BetCheck::NotEnough},
        {"system banker, pattern door", {2, 2, 1000, 0, 100, false}, BetCheck::SystemBanker},
        {"too poor before the system banker", {2, 3, 10, 0, 100, false}, BetCheck::NotEnough},
    };
    for (const Case& c : cases) {
        // A chip equal to the cash is sent, and one of 100 against 99 is refused. Comparisons with
        // NaN are false, so a bare "amount > cash" test would let the NaN row through.
        EXPECT_EQ(CheckBet(c.in), c.expected) << c.what;
    }
}

// Each quarter of the maximum is rounded down to whole stakes, then zeros and repeats drop out.
// With 1000 and a stake of 100, the quarters 250, 500, 750 and 1000 become 200, 500, 700 and 1000;
// with 200, the quarters 50, 100, 150 and 200 leave only 100 and 200.
TEST(XocDiaPicker, OffersQuartersOfTheMaximumInWholeStakes) {
    const double stake = 100;
    struct Case {
        const char* what;
        Pick pick;
        // Cash caps the two buying picks, MuaCua and ThemCua: 750 in cash against an offer of 1000
        // gives quarters of 750. BanCua and ThuaCua still get a list with a cash of 0.
        double maximum, cash;
        std::vector<double> list;
    };
    const Case cases[] = {
        {"ten stakes", Pick::BanCua, 1000, 0, {200, 500, 700, 1000}},
        {"one stake", Pick::ThuaCua, 100, 0, {100}},
        {"two stakes", Pick::MuaCua, 200, 5000, {100, 200}},
        {"four stakes", Pick::ThemCua, 400, 5000, {100, 200, 300, 400}},
        {"a buyer with 7.5 stakes", Pick::MuaCua, 1000, 750, {100, 300, 500, 700}},
        {"the banker's own sale ignores the cash", Pick::BanCua, 1000, 0, {200, 500, 700, 1000}},
        {"a buyer below one stake", Pick::ThemCua, 1000, 50, {}},
        {"a surplus of 1.5 stakes", Pick::ThuaCua, 150, 0, {}},
        {"nothing on offer", Pick::MuaCua, 0, 5000, {}},
        {"a negative offer", Pick::BanCua, -300, 0, {}},
        {"an endless offer", Pick::BanCua, std::numeric_limits<double>::infinity(), 0, {}},
    };
    for (const Case& c : cases) {
        // A surplus of 150 is not a whole number of stakes and offers nothing, whereas a buyer's
        // 750 is merely rounded down.
        EXPECT_EQ(AmountList(c.pick, c.maximum, c.cash, stake), c.list) << c.what;
    }
    EXPECT_TRUE(AmountList(Pick::BanCua, 1000, 0, 0).empty()) << "no stake";

    // Selling and buying both read onOffer for the door, and ThuaCua reads surplus. ThemCua gives
    // 0 on door 1 although 300 is on offer there, so it does not read onOffer.
    ChoiceAmounts amounts;
    amounts.onOffer[1] = 300;
    amounts.surplus[0] = 200;
    EXPECT_EQ(PickerMaximum(Pick::BanCua, 1, amounts), 300);
    EXPECT_EQ(PickerMaximum(Pick::MuaCua, 1, amounts), 300);
    EXPECT_EQ(PickerMaximum(Pick::ThuaCua, 0, amounts), 200);
    EXPECT_EQ(PickerMaximum(Pick::ThemCua, 1, amounts), 0);
    EXPECT_EQ(PickerMaximum(Pick::MuaCua, 2, amounts), 0) << "a pattern door sells nothing";
    // Doors without an amount, below as well as above the parity doors, must give 0 before the
    // door is used as an index.
    EXPECT_EQ(PickerMaximum(Pick::MuaCua, -1, amounts), 0);
    EXPECT_STREQ(PickCommand(Pick::ThemCua), "PLAYER_THEM_CUA");
    EXPECT_STREQ(PickCommand(Pick::BanCua), "CAI_BAN_CUA");
}

TEST(XocDiaButtons, WhatEachStateShows) {
    struct Case {
        const char* what;
        // Filled by position in the order of the column key below: own counts the bets of this
        // round and prev those of the last one.
        ButtonInput in;
        ButtonState out;
    };
    //                      state  local  player chosen balance own prev count
    //                      doors repeat lamCai lamCaiTouch huy huyTouch moBat canCua
    const Case cases[] = {
        {"waiting, two players",
         {0, false, false, false, false, 0, 0, 2},
         {false, false, true, true, false, false, false, false}},
        {"waiting alone",
         {0, false, false, false, false, 0, 0, 1},
         {false, false, true, false, false, false, false, false}},
        {"waiting under a player banker",
         {0, false, true, false, false, 0, 0, 5},
         {false, false, true, false, false, false, false, false}},
        {"betting after a round with bets",
         {2, false, false, false, false, 0, 3, 3},
         {true, true, true, false, false, false, false, false}},
        {"betting after the first bet",
         {2, false, false, false, false, 1, 3, 3},
         {true, false, true, false, false, false, false, false}},
        {"betting without a last round",
         {2, false, false, false, false, 0, 0, 3},
         {true, false, true, false, false, false, false, false}},
        {"shaking",
         {1, false, false, false, false, 0, 3, 3},
         {false, false, true, false, false, false, false, false}},
        {"banker waiting",
         {0, true, true, false, false, 0, 0, 3},
         {false, false, false, false, true, true, false, false}},
        {"banker while betting",
         {2, true, true, false, false, 0, 3, 3},
         {false, false, false, false, true, false, false, false}},
        {"banker chooses, balance allowed",
         {3, true, true, false, true, 0, 0, 3},
         {false, false, false, false, true, false, true, true}},
        {"banker chooses, no balance",
         {3, true, true, false, false, 0, 0, 3},
         {false, false, false, false, true, false, true, false}},
        {"banker has chosen",
         {3, true, true, true, true, 0, 0, 3},
         {false, false, false, false, true, false, false, false}},
        {"round end",
         {4, false, true, false, false, 2, 0, 3},
         {false, false, true, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        const ButtonState s = GetButtonState(c.in);
        EXPECT_EQ(s.doorsTouch, c.out.doorsTouch) << c.what;
        // Repeating needs the betting state, bets in the last round and none yet in this one, so
        // the button goes away after the first bet.
        EXPECT_EQ(s.repeatShown, c.out.repeatShown) << c.what;
        EXPECT_EQ(s.lamCaiShown, c.out.lamCaiShown) << c.what;
        // The button stays visible for everyone but the banker, yet reacts only while waiting,
        // with no player as banker and at least two players at the table.
        EXPECT_EQ(s.lamCaiTouch, c.out.lamCaiTouch) << c.what;
        EXPECT_EQ(s.huyLamCaiShown, c.out.huyLamCaiShown) << c.what;
        // The banker can step down only while waiting; in the later states the button is shown but
        // does not react.
        EXPECT_EQ(s.huyLamCaiTouch, c.out.huyLamCaiTouch) << c.what;
        EXPECT_EQ(s.moBatShown, c.out.moBatShown) << c.what;
        // Both choice buttons vanish once the banker has chosen. Until then moBat is always
        // offered in state 3, and canCua only if balancing is allowed.
        EXPECT_EQ(s.canCuaShown, c.out.canCuaShown) << c.what;
    }
}

TEST(XocDiaDoorLabels, PatternDoorsShowTheirRates) {
    EXPECT_EQ(RateLabel(12), "1:12");
    EXPECT_EQ(RateLabel(1.5), "1:1.5");
    // 0.95 has no exact binary form and is stored slightly below that value, so even rounding to
    // nearest gives 0.9 and not 1.0.
    EXPECT_EQ(RateLabel(0.95), "1:0.9") << "one decimal";
    // A rate's index is its door number. Entries 0 and 1 are skipped and the 99 at index 6 has no
    // door, so labels[i] belongs to door i + 2.
    const std::vector<DoorLabel> labels = DoorLabels({1, 1, 12, 2.5f, 2.5f, 12, 99});
    ASSERT_EQ(labels.size(), 4u) << "doors 0 and 1 and rates beyond door 5 label nothing";
    EXPECT_EQ(labels[0].door, 2);
    EXPECT_EQ(labels[0].label, "1:12");
    EXPECT_EQ(labels[1].label, "1:2.5");
    EXPECT_EQ(labels[3].door, 5);
    EXPECT_EQ(DoorLabels({1, 1, 3}).size(), 1u);
    EXPECT_TRUE(DoorLabels({1}).empty());
}

TEST(XocDiaFailures, EachCommandsRefusalGoesToItsChannel) {
    const std::pair<const char*, Failure> cases[] = {
        {"PLAYER_DAT_CUOC", Failure::Silent}, {"PLAYER_THEM_CUA", Failure::MessageBox},
        {"PLAYER_LAM_CAI", Failure::Toast},   {"PLAYER_MUA_CUA", Failure::Toast},
        {"CAI_BAN_CUA", Failure::Toast},      {"PLAYER_DAT_GAP_DOI", Failure::Toast},
        {"GAME_STATE", Failure::Lobby},       {"", Failure::Toast},
    };
    for (const auto& c : cases) {
        // The whole command name decides, not its prefix: PLAYER_DAT_CUOC stays silent while
        // PLAYER_DAT_GAP_DOI shows a toast.
        EXPECT_EQ(FailureChannel(c.first), c.second) << c.first;
    }
}

TEST(XocDiaRoundStart, KeepsSeatsSeatsNewcomersAndListsTheRest) {
    const std::vector<std::string> seats = {"me", "an", "", "binh", "", "", "chi"};
    // The draw always takes the last free seat.
    const auto last = [](int n) { return n - 1; };
    struct Case {
        const char* what;
        std::vector<std::string> entries;
        // Lists every seat that is empty once the missing players are gone, including those that
        // were empty before. Seat 0 stays out of it even when the local player is not among the
        // entries.
        std::vector<int> cleared;
        // Pairs of seat and index into entries. In the fourth case seats 2, 4 and 5 are free, so
        // d1, d2 and d3 get 5, 4 and 2, and d4 at index 7 goes to seatless.
        std::vector<std::pair<int, size_t>> newcomers;
        std::vector<size_t> seatless;
        // False in the one row where nobody leaves and nobody new arrives.
        bool finished;
    };
    const Case cases[] = {
        {"everybody stays, the local player unlisted", {"an", "binh", "chi"}, {2, 4, 5}, {}, {}, false},
        {"a missing player's seat is cleared", {"an", "me"}, {2, 3, 4, 5, 6}, {}, {}, true},
        {"newcomers take free seats",
         {"me", "an", "dung", "em"},
         {2, 3, 4, 5, 6},
         {{6, 2}, {5, 3}},
         {},
         true},
        {"beyond the seats into the list",
         {"an", "binh", "chi", "d1", "d2", "d3", "me", "d4"},
         {2, 4, 5},
         {{5, 3}, {4, 4}, {2, 5}},
         {7},
         true},
        {"names listed twice and empty names are placed once",
         {"an", "an", "", "d1", "d1"},
         {2, 3, 4, 5, 6},
         {{6, 3}},
         {},
         true},
    };
    for (const Case& c : cases) {
        const SeatingPlan plan = PlanRoundStart(seats, c.entries, "me", last);
        EXPECT_EQ(plan.cleared, c.cleared) << c.what;
        EXPECT_EQ(plan.newcomers, c.newcomers) << c.what;
        EXPECT_EQ(plan.seatless, c.seatless) << c.what;
        EXPECT_EQ(plan.finished, c.finished) << c.what;
    }
    // A draw outside its range is clamped; no seats at all seat nobody.
    const SeatingPlan wild = PlanRoundStart(seats, {"d1"}, "me", [](int) { return 99; });
    ASSERT_EQ(wild.newcomers.size(), 1u);
    EXPECT_EQ(wild.newcomers[0].first, 6);
    const SeatingPlan none = PlanRoundStart({}, {"d1", "me"}, "me", last);
    EXPECT_TRUE(none.newcomers.empty());
    // Only d1, entry 0, is listed. The local player is never put among the seatless, even with no
    // seats at all.
    EXPECT_EQ(none.seatless, (std::vector<size_t>{0}));
}

TEST(XocDiaBanker, ASeatlessBankerTakesThePoorestSeat) {
    // Seat 0 holds the lowest cash here and is still passed over. The result is the seat's own
    // index, not its position among the others.
    EXPECT_EQ(PoorestSeat({0, 500, 300, 300, 900}), 2) << "the first of equals";
    EXPECT_EQ(PoorestSeat({1e9, 500, 600, 700, 800, 900, 100}), 6) << "seat 0 never counts";
    // With no seat besides seat 0 there is no candidate, and -1 says so; a caller must check for
    // it before using the result as a seat.
    EXPECT_EQ(PoorestSeat({100}), -1);
    EXPECT_EQ(PoorestSeat({}), -1);
}

}  // namespace
