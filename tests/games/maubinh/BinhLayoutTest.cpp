// The Mau Binh table's placement arithmetic and its decisions: a drop on the own hand, the row
// reveal's labels and the card pictures of the table's codes.

#include "games/maubinh/BinhLayout.h"

#include <gtest/gtest.h>

#include "games/maubinh/CCardBinh.h"
#include "util/Helpers.h"

namespace {

using binh::CPoint;
using binh::CScreen;

const CScreen kDesign{1920, 1080, 1.0f};
constexpr int kW = 100;
constexpr int kH = 140;

// 5 6 7 (the 2s), then 9 .. 13 and 17 .. 21: every card of the hand named by its position.
const std::vector<long> kHand = {5, 6, 7, 9, 10, 11, 12, 13, 17, 18, 19, 20, 21};

TEST(BinhLayout, TheOwnHandLiesInThreeRowsAtTheBottom) {
    struct Case {
        int index;
        CPoint at;
    };
    // Chi 1 centred over three cards, Chi 2 and Chi 3 over five; h/4 above each row's bottom line.
    const Case cases[] = {
        {0, {860, 695}}, {2, {1060, 695}}, {3, {760, 835}}, {7, {1160, 835}}, {8, {760, 975}}, {12, {1160, 975}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(binh::HandSlot(kDesign, c.index, kW, kH), c.at) << c.index;
    }
}

TEST(BinhLayout, ADropExchangesWithEveryCardItCovers) {
    struct Case {
        const char* name;
        long dropped;
        CPoint at;
        int margin;
        std::vector<long> after;
    };
    const CPoint chi2Second = binh::HandSlot(kDesign, 4, kW, kH);
    const CPoint chi3First = binh::HandSlot(kDesign, 8, kW, kH);
    const Case cases[] = {
        {"on a card of another row: the two exchange", 5, chi3First, 0,
         {17, 6, 7, 9, 10, 11, 12, 13, 5, 18, 19, 20, 21}},
        {"on empty table: nothing changes", 5, {100, 100}, 0, kHand},
        {"on its own place: nothing changes", 9, binh::HandSlot(kDesign, 3, kW, kH), 0, kHand},
        {"between two neighbours, inside the margin: three codes in a cycle", 21,
         {chi2Second.x + kW / 2, chi2Second.y}, 5, {5, 6, 7, 9, 21, 10, 12, 13, 17, 18, 19, 20, 11}},
        {"between two neighbours without a margin: only where the edge is shared", 21,
         {chi2Second.x + kW / 2 + 1, chi2Second.y}, 0, {5, 6, 7, 9, 10, 21, 12, 13, 17, 18, 19, 20, 11}},
        {"a code that is not in the hand: nothing changes", 40, chi3First, 0, kHand},
    };
    for (const Case& c : cases) {
        const auto covers = [&](int position) {
            return binh::Covers(binh::HandSlot(kDesign, position, kW, kH), kW, kH, c.margin, c.at);
        };
        EXPECT_EQ(binh::DropOnHand(kHand, c.dropped, covers), c.after) << c.name;
    }
}

TEST(BinhLayout, TheRowRevealsLabels) {
    struct Case {
        std::string rowName;
        double amount;
        std::string name, lung, amountText;
        int color;
    };
    const Case cases[] = {
        {"Binh lủng", -2000, "", "Binh lủng", e::GetFrendlyNumber(-2000), binh::COLOR_DEFAULT},
        {"Thùng", 3000, "Thùng", "", "+" + e::GetFrendlyNumber(3000), binh::COLOR_ORANGE},
        {"Đôi", 1, "Đôi", "", e::GetFrendlyNumber(1), binh::COLOR_DEFAULT},
        {"Mậu thầu", 0, "Mậu thầu", "", "", binh::COLOR_DEFAULT},
        {"binh lủng", 0.5, "binh lủng", "", e::GetFrendlyNumber(0.5), binh::COLOR_DEFAULT},
    };
    for (const Case& c : cases) {
        const binh::CRowLabels labels = binh::RowLabels(c.rowName, c.amount);
        EXPECT_EQ(labels.name, c.name) << c.rowName;
        EXPECT_EQ(labels.lung, c.lung) << c.rowName;
        EXPECT_EQ(labels.amount, c.amountText) << c.rowName;
        EXPECT_EQ(labels.amountColor, c.color) << c.rowName;
    }
}

TEST(BinhLayout, TheCardPicturesOfTheTablesCodes) {
    struct Case {
        int code;
        const char* rank;
        const char* smallSuit;
        const char* centre;
        int centreX, centreY;
    };
    const Case cases[] = {
        {5, "card_1_black.png", "card_type_1_small.png", "card_type_1_big.png", 55, -45},    // the 2, class 1
        {8, "card_1_red.png", "card_type_0_small.png", "card_type_0_big.png", 55, -45},      // the 2, class 0
        {41, "card_10_black.png", "card_type_1_small.png", "card_type_10_black.png", 49, -65},  // a jack
        {55, "card_0_red.png", "card_type_3_small.png", "card_type_3_big.png", 55, -45},     // an ace, class 3
        {56, "card_0_red.png", "card_type_0_small.png", "card_type_0_big.png", 55, -45},     // the last code
        {0, "card_1_black.png", "card_type_1_small.png", "card_type_1_big.png", 55, -45},    // no card: the first
        {99, "card_0_red.png", "card_type_0_small.png", "card_type_0_big.png", 55, -45},     // no card: the last
    };
    for (const Case& c : cases) {
        const CCardTLMN::Pictures p = CCardBinh::PicturesOf(c.code);
        EXPECT_EQ(p.rank, c.rank) << c.code;
        EXPECT_EQ(p.smallSuit, c.smallSuit) << c.code;
        EXPECT_EQ(p.centre, c.centre) << c.code;
        EXPECT_EQ(p.centreX, c.centreX) << c.code;
        EXPECT_EQ(p.centreY, c.centreY) << c.code;
    }
}

TEST(BinhLayout, RevealsAtTheSeats) {
    const CPoint seat{300, 540};
    // An opponent's face-down hand: Chi 1 one step into the row's direction, rows half a picture apart.
    EXPECT_EQ(binh::ConfirmSlot(kDesign, 2, seat, 0, kW, kH), (CPoint{430, 390}));
    EXPECT_EQ(binh::ConfirmSlot(kDesign, 2, seat, 3, kW, kH), (CPoint{380, 460}));
    EXPECT_EQ(binh::ConfirmSlot(kDesign, 2, seat, 12, kW, kH), (CPoint{580, 530}));
    EXPECT_EQ(binh::ConfirmSlot(kDesign, 1, seat, 0, kW, kH), (CPoint{10, 440}));
    EXPECT_EQ(binh::ConfirmSlot(kDesign, 0, seat, 0, kW, kH), (CPoint{}));
    // A compared row: centred at the own seat and the top seat, from the seat at the sides.
    EXPECT_EQ(binh::CompareSlot(kDesign, 0, seat, 0, 3, kW), (CPoint{860, 800}));
    EXPECT_EQ(binh::CompareSlot(kDesign, 3, seat, 1, 5, kW), (CPoint{-40, 540}));
    EXPECT_EQ(binh::CompareLabelPoint(kDesign, 2, seat, 5, kW), (CPoint{620, 540}));
    // A whole hand: three rows 0.6 of a card apart, Chi 1 one step to the right.
    EXPECT_EQ(binh::WholeHandSlot(kDesign, 0, seat, 0, kW, kH), (CPoint{900, 800}));
    EXPECT_EQ(binh::WholeHandSlot(kDesign, 0, seat, 3, kW, kH), (CPoint{840, 884}));
    EXPECT_EQ(binh::WholeHandSlot(kDesign, 0, seat, 12, kW, kH), (CPoint{1080, 968}));
}

}  // namespace
