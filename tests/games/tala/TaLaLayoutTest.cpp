// The Ta La table's decisions without widgets: where its cards lie, how a drag reorders the hand, which
// turn buttons each phase offers, the seat before each player, and the card pictures.

#include <gtest/gtest.h>

#include "games/tala/CCardTala.h"
#include "games/tala/TaLaLayout.h"
#include "games/tala/TaLaTurns.h"
#include "games/tala/rules/TaLaActions.h"

namespace {

using tala::CPoint;
using tala::CScreen;
using tala::CSlot;

// The third field is the scale against a 1920 by 1080 layout. Both windows are 16:9, so one factor
// serves both axes.
const CScreen kDesign{1920, 1080, 1.0f};
// The float literal keeps 1280 / 1920 from being an integer division that gives 0. The nearest
// float lies a little above two thirds, so 120 scaled is slightly more than 80, and 720 minus that
// truncates to 639, the small window's hand height below.
const CScreen kSmall{1280, 720, 1280.0f / 1920};

TEST(TaLaLayout, DraggingACardOntoAnotherMovesItThere) {
    // Each card's value equals its starting index, so an expected hand shows directly where each
    // card came from.
    const std::vector<long> nine = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    struct Case {
        const char* name;
        int from, to;
        std::vector<long> hand;
    };
    // The target is an index in the finished hand. Taking 2 out leaves 0 1 3 4 5 6 7 8, and
    // putting it back at index 5 lands it behind card 5, while dragging 5 onto 2 lands it in front
    // of card 2. Source 9 is one past the last index and target -1 means none; both leave the hand
    // as it was.
    const Case cases[] = {
        {"2 onto 5: the cards between move toward the front", 2, 5, {0, 1, 3, 4, 5, 2, 6, 7, 8}},
        {"5 onto 2: the cards between move toward the back", 5, 2, {0, 1, 5, 2, 3, 4, 6, 7, 8}},
        {"onto its neighbour", 0, 1, {1, 0, 2, 3, 4, 5, 6, 7, 8}},
        {"the last onto the first", 8, 0, {8, 0, 1, 2, 3, 4, 5, 6, 7}},
        {"onto itself", 4, 4, nine},
        {"no target", 4, -1, nine},
        {"from outside the hand", 9, 2, nine},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tala::ReorderHand(nine, c.from, c.to), c.hand) << c.name;
    }
}

// The position depends on the number of cards as well as the index, because the row is laid out
// around a point right of the window's middle.
TEST(TaLaLayout, TheOwnHandOverlapsByAQuarterAndRaisesTheSelected) {
    struct Case {
        const char* name;
        CScreen screen;
        int index, count, w;
        bool selected;
        CSlot slot;
    };
    // Traced for nine cards of width 176: the step is 132, the row starts at 960 + 70 - 9 * 132 /
    // 2 = 436, and the last card lies at 436 + 8 * 132 = 1492. Selection changes only the height;
    // z stays the index, so a raised card keeps its place in the overlap.
    const Case cases[] = {
        // x = W/2 + 70 - n * 0.75w / 2 + i * 0.75w; y = H - 120, selected H - 150.
        {"first of 9", kDesign, 0, 9, 176, false, {{436, 960}, 0}},
        {"last of 9", kDesign, 8, 9, 176, false, {{1492, 960}, 8}},
        {"selected", kDesign, 8, 9, 176, true, {{1492, 930}, 8}},
        {"one card", kDesign, 0, 1, 176, false, {{964, 960}, 0}},
        {"small window (positions truncated)", kSmall, 0, 1, 117, false, {{642, 639}, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tala::HandSlot(c.screen, c.index, c.count, c.w, c.selected), c.slot) << c.name;
    }
    // Comparing two neighbours checks the step itself, apart from where the row starts.
    const CSlot a = tala::HandSlot(kDesign, 3, 9, 176, false);
    const CSlot b = tala::HandSlot(kDesign, 4, 9, 176, false);
    EXPECT_EQ(b.at.x - a.at.x, 132) << "three quarters of a card apart";
}

TEST(TaLaLayout, DiscardRowsEatenColumnsAndMeldsOfEverySeat) {
    // These are the design-size places of the side and top seats, written out so that a change in
    // SeatPlace does not move the expected slots here.
    const CPoint seat1{1850, 540};
    const CPoint seat2{960, 190};
    const CPoint seat3{210, 540};
    // Half of this width, 66, is the step between neighbouring discards in the cases below.
    const int w = 132;  // a card at the table's scale
    const int h = 180;
    struct Case {
        const char* name;
        CSlot got, want;
    };
    // Own discards: 1330 + 2 * 66 = 1462. Seat 2 with two cards starts at 510 - 66 = 444, so its
    // second card is back at 510. The own second meld lies at 730 - 132 = 598, and its z of 22
    // stays below the first meld's 30. Four revealed cards under seat 2 start at 960 - 4 * 66 / 2
    // = 828, so index 1 gives 894. A seat without such a place yields an empty slot.
    const Case cases[] = {
        // Discards: the own row grows right from a fixed point; seat 2 shifts back n - 1 half widths.
        {"own first discard", tala::DiscardSlot(kDesign, 0, {210, 930}, 0, 1, w), {{1330, 730}, 0}},
        {"own third discard", tala::DiscardSlot(kDesign, 0, {210, 930}, 2, 3, w), {{1462, 730}, 2}},
        {"seat 1, one discard", tala::DiscardSlot(kDesign, 1, seat1, 0, 1, w), {{1464, 290}, 0}},
        {"seat 2, one discard at W/2 - 450", tala::DiscardSlot(kDesign, 2, seat2, 0, 1, w), {{510, 290}, 0}},
        {"seat 2, second of two", tala::DiscardSlot(kDesign, 2, seat2, 1, 2, w), {{510, 290}, 1}},
        {"seat 3, one discard at W/2 - 370 - w/2",
         tala::DiscardSlot(kDesign, 3, seat3, 0, 1, w),
         {{524, 730}, 0}},
        {"no such seat", tala::DiscardSlot(kDesign, 4, seat3, 0, 1, w), {}},
        // Eaten cards: a column from the card place, half a card apart.
        {"second eaten card", tala::EatenSlot({1900, 500}, 1, 150), {{1900, 575}, 1}},
        // Laid melds: the own first meld at the discards' height, each further one a card width higher.
        {"own first meld, first card",
         tala::MeldSlot(kDesign, 0, {210, 930}, 0, 0, 3, w, h),
         {{811, 730}, 30}},
        {"own second meld, last card",
         tala::MeldSlot(kDesign, 0, {210, 930}, 1, 2, 3, w, h),
         {{1009, 598}, 22}},
        {"seat 1 runs leftward", tala::MeldSlot(kDesign, 1, seat1, 0, 2, 3, w, h), {{1342, 420}, 11}},
        {"seat 2, second meld", tala::MeldSlot(kDesign, 2, seat2, 1, 0, 4, w, h), {{828, 440}, 20}},
        {"seat 3, second card", tala::MeldSlot(kDesign, 3, seat3, 0, 1, 3, w, h), {{499, 420}, 11}},
        // Revealed hands: across under seat 2, down the card place at the side seats.
        {"seat 2 revealed", tala::RevealSlot(kDesign, 2, seat2, {}, 1, 4, w, h), {{894, 250}, 1}},
        {"seat 1 revealed", tala::RevealSlot(kDesign, 1, seat1, {1900, 500}, 0, 2, w, h), {{1900, 410}, 0}},
        {"own hand is no revealed hand", tala::RevealSlot(kDesign, 0, seat1, {}, 0, 2, w, h), {}},
    };
    // The message prints the computed slot, so a failing case shows how far it is off.
    for (const Case& c : cases) {
        EXPECT_EQ(c.got, c.want) << c.name << ": (" << c.got.at.x << ", " << c.got.at.y << ") z " << c.got.z;
    }
}

// Seat 0 is the local player at the bottom; 1, 2 and 3 are the right, top and left places.
TEST(TaLaLayout, SeatPlaces) {
    // The parentheses around the braced point are needed: without them the preprocessor would
    // split the macro's arguments at the comma.
    EXPECT_EQ(tala::SeatPlace(kDesign, 0).at, (CPoint{210, 930}));
    EXPECT_EQ(tala::SeatPlace(kDesign, 0).badgeShift, 650);
    EXPECT_EQ(tala::SeatPlace(kDesign, 1).at, (CPoint{1850, 540}));
    EXPECT_EQ(tala::SeatPlace(kDesign, 1).style, 3);
    EXPECT_EQ(tala::SeatPlace(kDesign, 2).at, (CPoint{960, 190}));
    EXPECT_EQ(tala::SeatPlace(kDesign, 2).style, -1);
    // The small window scales both coordinates by two thirds: 210 becomes 140 and 540 becomes 360.
    EXPECT_EQ(tala::SeatPlace(kSmall, 3).at, (CPoint{140, 360}));
    EXPECT_EQ(tala::SeatPlace(kSmall, 3).badgeShift, 166);
    // An index past the last seat gives the default point, not a neighbour's place.
    EXPECT_EQ(tala::SeatPlace(kDesign, 4).at, (CPoint{}));
}

TEST(TaLaTurns, TheButtonsEachPhaseOffers) {
    using B = tala::CTurnButtons;
    // The expected flags stand in the order eat, draw, discard, then the two that join on the
    // fourth turn.
    struct Case {
        const char* name;
        bool ownTurn;
        int playerState;
        bool canEat;
        int discards;
        B shown;
    };
    // The turn is decided first, so an eatable card and three discards offer nothing to a player
    // who is not on turn. State 0 is the draw phase and 1 the discard phase, where canEat no
    // longer counts. Three cards already discarded make this the fourth turn.
    const Case cases[] = {
        {"another player's turn", false, 0, true, 3, B{}},
        {"draw phase", true, 0, false, 1, B{false, true, false, false, false}},
        {"draw phase with an eatable card", true, 0, true, 1, B{true, true, false, false, false}},
        {"discard phase", true, 1, true, 2, B{false, false, true, false, false}},
        {"fourth turn's discard phase", true, 1, false, 3, B{false, false, true, true, true}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tala::TurnButtons(c.ownTurn, c.playerState, c.canEat, c.discards), c.shown) << c.name;
    }
    // Laying down leaves the same buttons as the fourth turn's discard phase, so the player can
    // still discard.
    EXPECT_EQ(tala::ButtonsAfterLayDown(), (B{false, false, true, true, true}));
}

TEST(TaLaTurns, TheSeatBeforeEachPlayerInTurnOrder) {
    struct Case {
        int seat, players, before;
    };
    // Seats count from 1, so seat 1 wraps round to the last: 1 of 4 gives 4, while 4 of 4 gives 3.
    // Seat 0 or a table of no players gives -1.
    const Case cases[] = {{1, 2, 2}, {2, 2, 1}, {1, 3, 3},  {3, 3, 2},
                          {1, 4, 4}, {4, 4, 3}, {0, 4, -1}, {2, 0, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(TaLaRules::PreviousSeat(c.seat, c.players), c.before) << c.seat << " of " << c.players;
    }
}

TEST(TaLaCard, PicturesOfTheCardIds) {
    struct Case {
        int id;
        const char* rank;
        const char* small;
        const char* centre;
        int centreX, centreY;
    };
    // The file number is the value less one: id 41 has value ceil(41 / 4) = 11 and uses card_10,
    // in red because 41 mod 4 is 1. Up to value 10 the centre shows the large suit; the court
    // cards tested here, 41 and 52, have their own picture by rank and colour, at another offset.
    const Case cases[] = {
        // Suit class id mod 4: 0 black "1", 1 red "0", 2 red "3", 3 black "2"; value ceil(id / 4).
        {1, "card_0_red.png", "card_type_0_small.png", "card_type_0_big.png", 55, -45},
        {2, "card_0_red.png", "card_type_3_small.png", "card_type_3_big.png", 55, -45},
        {3, "card_0_black.png", "card_type_2_small.png", "card_type_2_big.png", 55, -45},
        {4, "card_0_black.png", "card_type_1_small.png", "card_type_1_big.png", 55, -45},
        {40, "card_9_black.png", "card_type_1_small.png", "card_type_1_big.png", 55, -45},
        {41, "card_10_red.png", "card_type_0_small.png", "card_type_10_red.png", 49, -65},
        {52, "card_12_black.png", "card_type_1_small.png", "card_type_12_black.png", 49, -65},
        // An id that is no card shows the first card's pictures.
        {0, "card_0_red.png", "card_type_0_small.png", "card_type_0_big.png", 55, -45},
        {99, "card_0_red.png", "card_type_0_small.png", "card_type_0_big.png", 55, -45},
    };
    for (const Case& c : cases) {
        const CCardTala::Pictures p = CCardTala::PicturesOf(c.id);
        EXPECT_EQ(p.rank, c.rank) << c.id;
        EXPECT_EQ(p.smallSuit, c.small) << c.id;
        EXPECT_EQ(p.centre, c.centre) << c.id;
        EXPECT_EQ(p.centreX, c.centreX) << c.id;
        EXPECT_EQ(p.centreY, c.centreY) << c.id;
        // The rank and small suit sit at the same offsets for every id in the table, so the values
        // are not part of a case.
        EXPECT_EQ(p.rankX, 20);
        EXPECT_EQ(p.rankY, -115);
        EXPECT_EQ(p.smallX, 20);
        EXPECT_EQ(p.smallY, -80);
    }
}

}  // namespace
