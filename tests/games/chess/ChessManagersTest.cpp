// The chess tables' decisions as tables of cases: the clocks' texts and colours, the seat of a side,
// the taken icons' pictures and the draw gate.

#include <gtest/gtest.h>

#include "games/chess/CChessManager.h"
#include "games/chess/CPlayerCoTuong.h"

namespace {

// The text is rounded to the nearest second, but a negative time gives "--" before any rounding,
// as -0.5 shows. With a length of 90 the colour is red at 22, yellow at 22.6 and 44, and green
// from 45, which is exactly half. A length of 0 gives green.
TEST(ChessClocks, TurnCountdownTextAndColour) {
    struct Case {
        float t, length;
        const char* text;
        int color;
    };
    const Case cases[] = {
        {-1, 90, "--", CPlayerCoTuong::GREEN},     {-0.5f, 90, "--", CPlayerCoTuong::GREEN},
        {0, 90, "0", CPlayerCoTuong::RED},         {22, 90, "22", CPlayerCoTuong::RED},
        {22.6f, 90, "23", CPlayerCoTuong::YELLOW}, {44, 90, "44", CPlayerCoTuong::YELLOW},
        {45, 90, "45", CPlayerCoTuong::GREEN},     {90, 90, "90", CPlayerCoTuong::GREEN},
        {5, 0, "5", CPlayerCoTuong::GREEN},
    };
    for (const Case& c : cases) {
        const CPlayerCoTuong::Clock clock = CPlayerCoTuong::TurnClock(c.t, c.length);
        EXPECT_EQ(clock.text, c.text) << c.t;
        EXPECT_EQ(clock.color, c.color) << c.t;
    }
}

// Seconds are cut off, not rounded as in the turn countdown: 59.9 stays "0:59". Negative times
// count as zero, and minutes do not roll over into hours.
TEST(ChessClocks, GameClockWithoutLeadingZeros) {
    const std::pair<float, const char*> cases[] = {
        {125.7f, "2:5"}, {600, "10:0"}, {59.9f, "0:59"}, {0, "0:0"}, {-3, "0:0"}, {3600, "60:0"}};
    for (const auto& [t, text] : cases) {
        EXPECT_EQ(CPlayerCoTuong::PlayClock(t), text) << t;
    }
}

// A side outside 1 and 2 gives -1, whoever is looking.
TEST(ChessSeats, SideToSeat) {
    struct Case {
        int side, mySide, seat;
    };
    const Case cases[] = {
        {1, 1, 0}, {2, 1, 1}, {2, 2, 0}, {1, 2, 1},  // players: the own side on the left
        {1, 0, 0}, {2, 0, 1},                        // a spectator: red on the left
        {0, 1, -1}, {3, 2, -1}, {-1, 0, -1},         // no side
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CChessManager::SeatOfSide(c.side, c.mySide), c.seat) << c.side << " " << c.mySide;
    }
}

// The row beside a seat shows what that side captured, so side 1 gets the "den" pictures. Kinds
// run from 0 to 7; another kind, or side 0, gives an empty name.
TEST(ChessSeats, TakenIconsHaveTheOtherColour) {
    struct Case {
        int seatSide, kind;
        const char* picture;
    };
    const Case cases[] = {
        {1, 2, "image_ma_den.png"},  {2, 3, "image_phao_do.png"},  {1, 0, "image_quanco_den.png"},
        {2, 0, "image_quanco_do.png"}, {2, 7, "image_tuong_do.png"}, {0, 2, ""}, {1, 8, ""}, {1, -1, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CPlayerCoTuong::TakenPicture(c.seatSide, c.kind), c.picture) << c.seatSide << " " << c.kind;
    }
}

// Time played is what both clocks have used together: 2 * 600 - 500 - 401 = 299 is too early,
// while exactly 300 passes. After that, a cooldown above 0 still refuses.
TEST(ChessDraw, TheGate) {
    struct Case {
        int mySide;
        float initial, clock0, clock1;
        int cooldown;
        const char* refusal;
    };
    const Case cases[] = {
        {0, 600, 100, 100, 0, CChessManager::TEXT_SPECTATOR},
        {1, 600, 500, 401, 0, CChessManager::TEXT_DRAW_TOO_EARLY},  // 299 s played
        {1, 600, 500, 400, 0, nullptr},                             // 300 s
        {2, 600, 450, 450, 1, CChessManager::TEXT_DRAW_JUST_ASKED},
        {2, 600, 450, 450, 5, CChessManager::TEXT_DRAW_JUST_ASKED},
        {2, 600, 450, 450, 0, nullptr},
    };
    for (const Case& c : cases) {
        const char* refusal = CChessManager::DrawRefusal(c.mySide, c.initial, c.clock0, c.clock1, c.cooldown);
        // EXPECT_STREQ accepts null on both sides, and null here means that the offer is allowed.
        EXPECT_STREQ(refusal, c.refusal) << c.mySide << " " << c.clock1 << " " << c.cooldown;
    }
}

}  // namespace
