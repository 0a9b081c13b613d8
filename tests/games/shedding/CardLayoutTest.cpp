#include "games/shedding/CardLayout.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using shedding::CPoint;
using shedding::CScreen;
using shedding::Table;

// The design screen and a 1280 x 720 window.
const CScreen kDesign{1920, 1080, 1.0f};
const CScreen kSmall{1280, 720, 1280.0f / 1920};

TEST(CardLayout, TheHandFanAndItsRaisedCards) {
    struct Case {
        const char* name;
        Table table;
        CScreen screen;
        int index, count, w, h;
        bool selected;
        CPoint at;
    };
    const Case cases[] = {
        // Tien Len: 0.7 of a card apart, centred 160 right of the middle; raised by 30.
        {"tien len, first of 13", Table::TienLen, kDesign, 0, 13, 176, 240, false, {319, 940}},
        {"tien len, last of 13", Table::TienLen, kDesign, 12, 13, 176, 240, false, {1797, 940}},
        {"tien len, selected", Table::TienLen, kDesign, 12, 13, 176, 240, true, {1797, 910}},
        {"tien len, small window", Table::TienLen, kSmall, 0, 1, 117, 160, false, {705, 626}},
        // Sam: 0.75 apart, centred 70 right of the middle. A hand of one card sits 0.375 of a card left
        // of that centre, 20 above the bottom (50 when selected).
        {"sam, one card", Table::Sam, kDesign, 0, 1, 176, 240, false, {964, 940}},
        {"sam, one card selected", Table::Sam, kDesign, 0, 1, 176, 240, true, {964, 910}},
        {"sam, last of 10", Table::Sam, kDesign, 9, 10, 176, 240, false, {1558, 940}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shedding::HandSlot(c.table, c.screen, c.index, c.count, c.w, c.h, c.selected), c.at)
            << c.name;
    }
    EXPECT_EQ(shedding::HandRow(kDesign, 240, false) - shedding::HandRow(kDesign, 240, true), 30);
}

TEST(CardLayout, RevealedHandsAtTheOtherSeats) {
    struct Case {
        const char* name;
        Table table;
        int seat;
        int count;
        std::vector<int> rowOf;  // distinct y values in card order, as row numbers 0, 1, 2...
        int firstZ, lastZ;
        int columnStep;  // x(1) - x(0)
    };
    const CPoint seat{1000, 500};
    const Case cases[] = {
        {"tien len right: rows upward, columns leftward",
         Table::TienLen,
         1,
         13,
         {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2},
         13,
         1,
         -50},
        {"tien len top: one row", Table::TienLen, 2, 7, {0, 0, 0, 0, 0, 0, 0}, 0, 6, 50},
        {"tien len left: thirteen in rows of 5, 5 and 3",
         Table::TienLen,
         3,
         13,
         {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2},
         0,
         12,
         50},
        {"sam right", Table::Sam, 1, 7, {0, 0, 0, 0, 0, 1, 1}, 7, 1, -50},
        {"sam top: seven as five and two", Table::Sam, 2, 7, {0, 0, 0, 0, 0, 1, 1}, 0, 6, 50},
        {"sam top left: the same", Table::Sam, 3, 7, {0, 0, 0, 0, 0, 1, 1}, 0, 6, 50},
        {"sam left: one row of seven", Table::Sam, 4, 7, {0, 0, 0, 0, 0, 0, 0}, 0, 6, 50},
    };
    for (const Case& c : cases) {
        const auto slots = shedding::RevealSlots(c.table, kDesign, c.seat, seat, c.count, 100, 140);
        ASSERT_EQ(slots.size(), static_cast<size_t>(c.count)) << c.name;
        std::vector<int> ys;
        for (const auto& s : slots) {
            if (std::find(ys.begin(), ys.end(), s.at.y) == ys.end()) {
                ys.push_back(s.at.y);
            }
        }
        std::vector<int> rows;
        for (const auto& s : slots) {
            rows.push_back(static_cast<int>(std::find(ys.begin(), ys.end(), s.at.y) - ys.begin()));
        }
        EXPECT_EQ(rows, c.rowOf) << c.name;
        EXPECT_EQ(slots.front().z, c.firstZ) << c.name;
        EXPECT_EQ(slots.back().z, c.lastZ) << c.name;
        EXPECT_EQ(slots[1].at.x - slots[0].at.x, c.columnStep) << c.name;
        if (ys.size() > 1) {
            // The right seat stacks its rows upward, every other seat downward.
            const bool upward = c.seat == 1;
            EXPECT_EQ(ys[1] < ys[0], upward) << c.name;
        }
    }
    // The grid of three rows is centred on the seat: rows at -35 - 30 + 0, 70 and 140 (h / 2 apart).
    const auto left = shedding::RevealSlots(Table::TienLen, kDesign, 3, seat, 13, 100, 140);
    EXPECT_EQ(left.front().at, (CPoint{1120, 365}));
    EXPECT_EQ(left.back().at.y, 365 + 140);
    // No seat, no cards: the local hand has its own layout and a seat the table lacks lays out nothing.
    for (int bad : {0, -1, 4, 99}) {
        EXPECT_TRUE(shedding::RevealSlots(Table::TienLen, kDesign, bad, seat, 5, 100, 140).empty()) << bad;
    }
    EXPECT_TRUE(shedding::RevealSlots(Table::Sam, kDesign, 5, seat, 5, 100, 140).empty());
    EXPECT_TRUE(shedding::RevealSlots(Table::Sam, kDesign, 2, seat, 0, 100, 140).empty());
}

TEST(CardLayout, PlaysOnTheTable) {
    const shedding::COffsetRange range = shedding::ThrowOffsetRange(110, 150);
    EXPECT_EQ(range.maxDx, 82);
    EXPECT_EQ(range.maxDy, 37);
    // Three cards 0.75 of a card apart, centred on the play's centre.
    const CPoint centre{960, 540};
    EXPECT_EQ(shedding::ThrowSlot(centre, 0, 3, 100), (CPoint{847, 540}));
    EXPECT_EQ(shedding::ThrowSlot(centre, 1, 3, 100), (CPoint{922, 540}));
    EXPECT_EQ(shedding::ThrowSlot(centre, 2, 3, 100), (CPoint{997, 540}));
    EXPECT_EQ(shedding::ThrowSlot(centre, 0, 1, 100), (CPoint{922, 540}));
}

TEST(CardLayout, SamStraightsShowTheirLowCardsFirst) {
    struct Case {
        std::vector<long> listed;
        std::vector<long> shown;
    };
    // Codes: 3 = 9..12, 4 = 13..16, J = 41..44, Q = 45..48, K = 49..52, A = 53..56, 2 = 57..60.
    const Case cases[] = {
        {{9, 53, 57}, {53, 57, 9}},    // 3, A, 2 is shown A, 2, 3
        {{9, 13, 57}, {57, 9, 13}},    // 3, 4, 2 is shown 2, 3, 4
        {{41, 45, 53}, {41, 45, 53}},  // J, Q, A is no straight: as listed
        {{45, 49, 53}, {45, 49, 53}},  // Q, K, A as listed
        {{57, 58}, {57, 58}},          // a pair of twos is no straight
        {{60}, {60}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shedding::SamShownOrder(c.listed), c.shown);
    }
}

TEST(CardLayout, SeatsRoundEachTable) {
    struct Case {
        Table table;
        int index;
        CPoint at;
        int style;
        int badgeShift;
    };
    const Case cases[] = {
        {Table::TienLen, 0, {210, 910}, 2, 650}, {Table::TienLen, 1, {1850, 540}, 3, 0},
        {Table::TienLen, 2, {960, 240}, -1, 0},  {Table::TienLen, 3, {210, 540}, 2, 250},
        {Table::Sam, 0, {210, 910}, 2, 650},     {Table::Sam, 1, {1850, 540}, 3, 0},
        {Table::Sam, 2, {1300, 240}, -1, 0},     {Table::Sam, 3, {500, 240}, -1, 0},
        {Table::Sam, 4, {210, 540}, 2, 220},     {Table::TienLen, 4, {0, 0}, -1, 0},
        {Table::Sam, 5, {0, 0}, -1, 0},          {Table::Sam, -1, {0, 0}, -1, 0},
    };
    for (const Case& c : cases) {
        const shedding::CSeatPlace place = shedding::SeatPlace(c.table, kDesign, c.index);
        EXPECT_EQ(place.at, c.at) << c.index;
        EXPECT_EQ(place.style, c.style) << c.index;
        EXPECT_EQ(place.badgeShift, c.badgeShift) << c.index;
    }
    EXPECT_EQ(shedding::SeatPlace(Table::TienLen, kSmall, 2).at, (CPoint{640, 160}));
}

TEST(CardLayout, WaitingDots) {
    struct Case {
        float t;
        const char* tail;
        bool restart;
    };
    const Case cases[] = {{0.0f, "   ", false}, {0.3f, "   ", false}, {0.5f, "   ", false},
                          {0.7f, ".  ", false}, {1.0f, "   ", false}, {1.2f, ".. ", false},
                          {1.5f, "   ", false}, {1.9f, "...", false}, {2.0f, "   ", false},
                          {2.1f, "   ", true},  {50.0f, "   ", true}};
    for (const Case& c : cases) {
        const shedding::CDots dots = shedding::WaitingDots(c.t);
        EXPECT_STREQ(dots.tail, c.tail) << c.t;
        EXPECT_EQ(dots.restart, c.restart) << c.t;
    }
}

TEST(CardLayout, WhatAMoneyChangeShows) {
    struct Case {
        double amount;
        const char* text;
        int seat;
        bool finished;
        int effect;
        const char* sound;
    };
    const Case cases[] = {
        // A win with a text: the sun once the game is over, the "during play" kind before.
        {500, "Nhất", 0, true, 1, "winer"},
        {500, "Chặt heo", 0, false, 3, "winer"},
        {500, "Nhất", 2, true, 1, ""},
        {500, "", 0, true, -1, "winer"},
        {500, "", 3, false, -1, ""},
        // A loss, or nothing: rain with a white caption at the local seat, rain at the others.
        {-500, "Bét", 0, true, 2, "lose"},
        {-500, "Bét", 1, true, 0, ""},
        {-500, "", 0, true, -1, "lose"},
        {-500, "", 1, false, -1, ""},
        {0, "Hòa", 0, true, 2, "lose"},
        {0, "", 2, true, -1, ""},
    };
    for (const Case& c : cases) {
        const shedding::CCashEffect out = shedding::CashEffectOf(c.amount, c.text, c.seat, c.finished);
        EXPECT_EQ(out.effect, c.effect) << c.amount << " " << c.text << " seat " << c.seat;
        EXPECT_EQ(out.sound, c.sound) << c.amount << " " << c.text << " seat " << c.seat;
    }
}

TEST(CardLayout, TextEffectSpansThreeQuartersOfTheWindow) {
    EXPECT_FLOAT_EQ(shedding::TextEffectScale(kDesign, 720), 2.0f);
    EXPECT_FLOAT_EQ(shedding::TextEffectScale(kSmall, 480), 2.0f);
    // An empty text has no width: no scale rather than an infinite one.
    EXPECT_EQ(shedding::TextEffectScale(kDesign, 0), 0.0f);
}

}  // namespace
