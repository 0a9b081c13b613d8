// The betting tables' view decisions as tables of cases: the card pictures under each table's suits,
// the seats' places, the buttons a turn leaves, the Ba Cay seat bets, the result effects and the
// written amounts.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "games/betting/BettingTables.h"
#include "games/betting/CBettingCard.h"
#include "games/betting/CBettingSeat.h"
#include "net/ConstantCommon.h"

namespace {

using betting::Table;

// Runs the free functions of the betting namespace on plain numbers and compares what they return
// with tables of expected cases; no stage, window or server takes part. The tests share no state,
// so they can run in any order, and the loops use EXPECT checks so that one failing row does not
// hide the rows after it. Rows for Xi To, Lieng and Ba Cay stand together because the same input
// often has a different answer at each: card code 5 has suit picture 0 at Xi To but 1 at Lieng.
TEST(BettingCardFace, EachTableMapsTheSuitClassToItsOwnPictures) {
    struct Case {
        Table table;
        long code;
        int value;
        int suit;
        const char* colour;
    };
    // The remainder of a code by 4 is its suit class, and four codes in a row share a value. At Xi
    // To 5 leaves 1 and is a 2 with picture "0", and 53 also leaves 1 but is the ace. Codes out of
    // range take the face at the nearer end: at Xi To 0 looks like 5 and 999 like 56, at Ba Cay -7
    // looks like 1 and 52 like 36.
    const Case cases[] = {
        // Xi To: 0 -> "1" black, 1 -> "0" red, 2 -> "3" red, 3 -> "2" black; the ace is value 1.
        {Table::XiTo, 5, 2, 0, "red"},     {Table::XiTo, 8, 2, 1, "black"},   {Table::XiTo, 6, 2, 3, "red"},
        {Table::XiTo, 7, 2, 2, "black"},   {Table::XiTo, 53, 1, 0, "red"},    {Table::XiTo, 52, 13, 1, "black"},
        {Table::XiTo, 49, 13, 0, "red"},
        // Lieng (and Ba Cay): 0 -> "3" red, 1 -> "1" black, 2 -> "2" black, 3 -> "0" red.
        {Table::Lieng, 5, 2, 1, "black"},  {Table::Lieng, 8, 2, 3, "red"},    {Table::Lieng, 7, 2, 0, "red"},
        {Table::Lieng, 56, 1, 3, "red"},
        // Ba Cay: codes 1 to 36, the ace 1.
        {Table::BaCay, 4, 1, 3, "red"},    {Table::BaCay, 1, 1, 1, "black"},  {Table::BaCay, 36, 9, 3, "red"},
        {Table::BaCay, 34, 9, 2, "black"},
        // Codes outside a table's deck name the nearest card, never a missing picture.
        {Table::XiTo, 0, 2, 0, "red"},     {Table::XiTo, 999, 1, 1, "black"}, {Table::BaCay, -7, 1, 1, "black"},
        {Table::BaCay, 52, 9, 3, "red"},
    };
    for (const Case& c : cases) {
        const betting::CardFace face = betting::FaceOf(c.table, c.code);
        EXPECT_EQ(face.value, c.value) << c.code;
        EXPECT_EQ(face.suitPicture, c.suit) << c.code;
        // The colours are C strings, so their characters are compared and not their addresses.
        EXPECT_STREQ(face.colour, c.colour) << c.code;
    }
}

TEST(BettingSeats, EveryTableHasItsSeatsInsideTheWindowWithTheirStyles) {
    struct Case {
        Table table;
        int index;
        int style;
    };
    // Index 0, the own seat, has style 0 at each table, but other indexes do not carry over: index
    // 3 is style 3 at Xi To, 1 at Lieng and 2 at Ba Cay.
    const Case cases[] = {
        {Table::XiTo, 0, 0},  {Table::XiTo, 1, 2},  {Table::XiTo, 2, 2},  {Table::XiTo, 3, 3},  {Table::XiTo, 4, 3},
        {Table::Lieng, 0, 0}, {Table::Lieng, 1, 3}, {Table::Lieng, 3, 1}, {Table::Lieng, 5, 2}, {Table::BaCay, 0, 0},
        {Table::BaCay, 2, 3}, {Table::BaCay, 3, 2}, {Table::BaCay, 4, 2},
    };
    const int w = 1280;
    const int h = 720;
    // The scale is the window's width against 1920, here about 0.667, and has to follow `w` if
    // that changes.
    const float s = w / 1920.0f;
    for (const Case& c : cases) {
        const betting::SeatPlace place = betting::SeatPlaceOf(c.table, c.index, w, h, s);
        EXPECT_EQ(place.style, c.style) << c.index;
        EXPECT_GT(place.x, 0) << c.index;
        EXPECT_LT(place.x, w) << c.index;
        EXPECT_GT(place.y, 0) << c.index;
        // A seat may lie exactly on the bottom edge, while the other three sides are strict.
        EXPECT_LE(place.y, h) << c.index;
    }
    EXPECT_EQ(betting::SeatCount(Table::XiTo), 5);
    EXPECT_EQ(betting::SeatCount(Table::BaCay), 6);
    // No two seats of a table share a place.
    for (Table table : {Table::XiTo, Table::Lieng, Table::BaCay}) {
        for (int a = 0; a < betting::SeatCount(table); ++a) {
            // Starting at a + 1 compares each pair once and never a seat with itself, which makes
            // 10 pairs for five seats and 15 for six. Two seats may share one coordinate, just not
            // both.
            for (int b = a + 1; b < betting::SeatCount(table); ++b) {
                const auto pa = betting::SeatPlaceOf(table, a, w, h, s);
                const auto pb = betting::SeatPlaceOf(table, b, w, h, s);
                EXPECT_FALSE(pa.x == pb.x && pa.y == pb.y) << a << " " << b;
            }
        }
    }
}

TEST(BettingButtons, EachCommandLeavesTheButtonsItsTurnAllows) {
    using betting::BetButtons;
    using betting::XiToTurn;
    struct Case {
        const char* what;
        BetButtons got;
        BetButtons want;  // check, call, raise, fold
    };
    // At Xi To the amount to follow decides: with 0 the player may check or raise, with more than
    // 0 only call, and fold stays in both cases. At Lieng the argument is the player's own last
    // action, and after a call (2) or a raise (3) the raise button is gone.
    const Case cases[] = {
        {"Xi To new card", betting::XiToButtons(XiToTurn::NewRound, 0), {true, false, true, true}},
        {"Xi To after a check", betting::XiToButtons(XiToTurn::Checked, 0), {true, false, true, true}},
        {"Xi To after a raise", betting::XiToButtons(XiToTurn::RaisedOrCalled, 500), {false, true, false, true}},
        {"Xi To after a fold, nothing to follow", betting::XiToButtons(XiToTurn::Folded, 0), {true, false, true, true}},
        {"Xi To after a fold, to follow", betting::XiToButtons(XiToTurn::Folded, 500), {false, true, false, true}},
        {"Xi To snapshot, nothing to follow", betting::XiToSnapshotButtons(0), {true, false, true, true}},
        {"Xi To snapshot, to follow", betting::XiToSnapshotButtons(200), {false, true, false, true}},
        {"Lieng before the own action", betting::LiengButtons(0), {false, true, true, true}},
        {"Lieng after the own raise", betting::LiengButtons(3), {false, true, false, true}},
        {"Lieng after the own call", betting::LiengButtons(2), {false, true, false, true}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.got == c.want) << c.what;
    }
}

TEST(BaCaySeatBets, OnlyOtherPlayersOfTheHandWhileBettingAndNotForTheDealer) {
    struct Case {
        int seat, own, dealer, state, players;
        bool offered;
    };
    // Each refused row differs from the offered first row in a single number, so a failure points
    // at the one condition that broke. In the fifth row, for example, own seat 5 is above the 4
    // players of the hand.
    const Case cases[] = {
        {3, 1, 2, 2, 4, true},   // another player of the hand
        {1, 1, 2, 2, 4, false},  // the own seat
        {2, 1, 2, 2, 4, false},  // the dealer's seat
        {3, 2, 2, 2, 4, false},  // the own player is the dealer
        {3, 5, 2, 2, 4, false},  // the own player waits outside the hand
        {3, 1, 2, 3, 4, false},  // the dealer draw
        {3, 1, 2, 1, 4, false},  // the ready phase
        {-1, 1, 2, 2, 4, false}, // no seat number
    };
    for (const Case& c : cases) {
        EXPECT_EQ(betting::OffersSeatBets(c.seat, c.own, c.dealer, c.state, c.players), c.offered)
            << c.seat << " own " << c.own << " dealer " << c.dealer << " state " << c.state;
    }
}

TEST(BettingCashEffect, TheEffectAndSoundOfAMoneyChangeByTable) {
    struct Case {
        Table table;
        double amount;
        bool message, own, finished;
        int effect;
        const char* sound;
    };
    // An effect of -1 means none and goes with a missing message, whatever the amount. The sound
    // does not depend on the message: Ba Cay with 0 and no message has no effect but still plays
    // SOUND_LOSE for the own seat. Rows for another player's seat expect no sound.
    const Case cases[] = {
        {Table::XiTo, 500, true, true, true, 1, SOUND_HA_BAI},
        {Table::XiTo, 500, true, false, false, 3, ""},
        {Table::XiTo, 1, true, true, true, 2, SOUND_LOSE},  // exactly 1 loses at Xi To
        {Table::XiTo, -5, false, false, true, -1, ""},
        {Table::Lieng, 500, true, true, true, 1, SOUND_WINER},
        {Table::Lieng, -500, true, false, true, 2, ""},  // Lieng: kind 2 at the finish on any seat
        {Table::Lieng, -500, true, true, false, 0, SOUND_LOSE},
        {Table::BaCay, 1, true, true, true, 1, SOUND_WINER},  // Ba Cay wins above 0
        {Table::BaCay, 0, false, true, true, -1, SOUND_LOSE},
        {Table::BaCay, -100, true, false, true, 0, ""},
    };
    for (const Case& c : cases) {
        const betting::CashEffect e = betting::CashEffectOf(c.table, c.amount, c.message, c.own, c.finished);
        EXPECT_EQ(e.effect, c.effect) << c.amount;
        EXPECT_EQ(e.sound, c.sound) << c.amount;
    }
}

TEST(BettingAmounts, BetBoxesAndCountdownsWriteWholeNumbersInFull) {
    EXPECT_EQ(betting::WholeAmount(0), "0");
    // Amounts are cut, not rounded, so a box never shows more than was bet.
    EXPECT_EQ(betting::WholeAmount(199.9), "199");
    EXPECT_EQ(betting::WholeAmount(5000000000.0), "5000000000") << "past 32 bits";
    // Cutting -0.4 gives zero, which must be written without a minus sign.
    EXPECT_EQ(betting::WholeAmount(-0.4), "0");
    EXPECT_EQ(betting::WholeAmount(std::numeric_limits<double>::quiet_NaN()), "0");
    EXPECT_EQ(betting::WholeAmount(std::numeric_limits<double>::infinity()), "0");
    // Countdowns round to the nearest second, unlike the amounts above: 7.6 shows 8 and 0.2 shows
    // 0.
    EXPECT_EQ(betting::CountdownSeconds(7.6f), 8);
    EXPECT_EQ(betting::CountdownSeconds(0.2f), 0);
    EXPECT_EQ(betting::CountdownSeconds(-99.0f), 0) << "never below 0";
    // NaN compares false with every number, so a lower limit written as a plain comparison may let
    // it through; it has to end as 0 too.
    EXPECT_EQ(betting::CountdownSeconds(std::nanf("")), 0);
}

TEST(BettingActions, TextsAndColoursOfTheActionTypes) {
    // The same number means different things by table: 3 is "Nhường tố" in pale grey at Xi To but
    // "Tố" in orange at Lieng. Numbers outside a table's list give an empty text.
    EXPECT_EQ(betting::ActionText(Table::XiTo, 3), "Nhường tố");
    EXPECT_EQ(betting::ActionText(Table::XiTo, 9), "Chơi tới bến");
    EXPECT_EQ(betting::ActionText(Table::XiTo, 10), "");
    EXPECT_EQ(betting::ActionText(Table::Lieng, 3), "Tố");
    EXPECT_EQ(betting::ActionText(Table::Lieng, -1), "");
    EXPECT_EQ(betting::ActionColor(Table::XiTo, 2), 0xB86AF0);
    EXPECT_EQ(betting::ActionColor(Table::XiTo, 3), 0xF5F5F5);
    EXPECT_EQ(betting::ActionColor(Table::XiTo, 7), 0xFFA300);
    EXPECT_EQ(betting::ActionColor(Table::Lieng, 3), 0xFFA300);
    EXPECT_EQ(betting::ActionColor(Table::Lieng, 1), 0xF5F5F5);
}

}  // namespace
