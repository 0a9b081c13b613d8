/*
 * Checks the table arithmetic of the chan game by calling its free functions on plain values, with
 * no stage, server or frames behind them. The cases go from the button masks and the money asked
 * of a player to the geometry of the hand and piles, then to seating and the card hint. Many tests
 * keep a list of inputs beside expected results and loop over it, streaming the inputs or the
 * row's index so that a failure names its row. The tests share no mutable state, so they can run
 * in any order.
 */
#include "games/chan/rules/ChanTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace chan;

// The mask depends on the state alone. States 0, 4, 5 and 8 and the negative -5 give an empty mask
// instead of failing.
TEST(ChanTable, ButtonsPerPlayerState) {
    struct Case {
        int state;
        unsigned buttons;
    };
    const Case cases[] = {
        {1, kBtnDraw | kBtnEat}, {2, kBtnEat | kBtnPass},      {3, kBtnThrow}, {4, 0},  {5, 0},
        {6, kBtnChiu | kBtnSkipChiu}, {7, kBtnU | kBtnSkipU}, {8, 0},         {0, 0},  {-5, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StateButtons(c.state), c.buttons) << c.state;
    }
}

// Here the mask also depends on whose turn it is and on the stock. In state 2 a stock of 2 gives
// eat and pass, while a stock of 1 gives nothing; state 6 likewise loses its first mask at a stock
// of 1. State 3 keeps its throw button even with an empty stock. The last field is true just in
// the rows of states 1, 2 and 6 whose first mask is not empty.
TEST(ChanTable, ButtonsWhenTheTurnMoves) {
    struct Case {
        bool local;
        int state;
        int stock;
        ButtonChange change;
    };
    // The second mask expected whenever the turn is another player's, whatever the state. It
    // leaves out kBtnStock, kBtnU and kBtnSkipU, so a turn passing to someone else does not report
    // those three.
    const unsigned allTurn = kBtnThrow | kBtnEat | kBtnDraw | kBtnPass | kBtnChiu | kBtnSkipChiu;
    const Case cases[] = {
        {true, 1, 10, {kBtnEat | kBtnDraw, kBtnStock | kBtnThrow | kBtnPass, true}},
        {true, 2, 2, {kBtnEat | kBtnPass, 0, true}},
        {true, 2, 1, {0, 0, false}},  // the last card of the stock cannot be passed on
        {true, 3, 0, {kBtnThrow, 0, false}},
        {true, 6, 5, {kBtnChiu | kBtnSkipChiu, kBtnThrow | kBtnDraw | kBtnEat | kBtnPass, true}},
        {true, 6, 1, {0, kBtnThrow | kBtnDraw | kBtnEat | kBtnPass, false}},
        {true, 7, 5, {0, 0, false}},
        {false, 1, 10, {0, allTurn, false}},
        {false, 3, 10, {0, allTurn, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TurnButtonChange(c.local, c.state, c.stock), c.change) << c.local << " " << c.state << " " << c.stock;
    }
    // For states 1 and 2 the result equals the first mask of TurnButtonChange, including the empty
    // mask for state 2 at a stock of 1. State 1 offers the draw button even at a stock of 0, and
    // state 3 gives nothing here, though its turn gives the throw button.
    EXPECT_EQ(RefusedEatButtons(1, 0), kBtnEat | kBtnDraw);
    EXPECT_EQ(RefusedEatButtons(2, 2), kBtnEat | kBtnPass);
    EXPECT_EQ(RefusedEatButtons(2, 1), 0u);
    EXPECT_EQ(RefusedEatButtons(3, 9), 0u);
}

// The amount is the stake plus an equal share of the pot: 500 + 3000 / 3 = 1500. With 0 shares
// there is no division and the stake alone remains. A negative pot is not clamped: 100 - 400 / 2 =
// -100.
TEST(ChanTable, ContributionAskedBeforeReady) {
    struct Case {
        double pot, stake;
        int shares;
        double amount;
    };
    const Case cases[] = {
        {3000, 500, 3, 1500}, {3000, 500, 0, 500}, {0, 500, 2, 500}, {1000, 0, 4, 250}, {-400, 100, 2, -100},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(Contribution(c.pot, c.stake, c.shares), c.amount) << c.pot << " " << c.shares;
    }
}

// Card i of n stands at (i - (n - 1) / 2) * 13 degrees, so card 0 of 19 is at -9 * 13 = -117. An
// even count has no middle card, which puts two cards half a step either side of zero.
TEST(ChanTable, FanAnglesAreSymmetricAnd13DegreesApart) {
    EXPECT_FLOAT_EQ(FanAngle(19, 0), -117);
    EXPECT_FLOAT_EQ(FanAngle(19, 18), 117);
    EXPECT_FLOAT_EQ(FanAngle(19, 9), 0);
    EXPECT_FLOAT_EQ(FanAngle(1, 0), 0);
    EXPECT_FLOAT_EQ(FanAngle(2, 0), -6.5f);
    EXPECT_FLOAT_EQ(FanAngle(2, 1), 6.5f);
    // The middle card stands 240 s above the fan's centre; the ends mirror each other.
    const Place mid = FanPlace(19, 9, 1920, 1080, 1);
    EXPECT_FLOAT_EQ(mid.x, 960);
    // Y grows downwards: the fan's centre lies 290 above the bottom edge at scale 1, and the card
    // 240 above that, at 550.
    EXPECT_FLOAT_EQ(mid.y, 1080 - 290 - 240);
    const Place first = FanPlace(19, 0, 1920, 1080, 0.5f);
    const Place last = FanPlace(19, 18, 1920, 1080, 0.5f);
    // Mirrored cards lie equally far from the middle at 960, so their x values add up to the full
    // width. The tolerance absorbs the rounding of the float trigonometry.
    EXPECT_NEAR(first.x + last.x, 1920, 1e-3);
    EXPECT_NEAR(first.y, last.y, 1e-3);
    EXPECT_FLOAT_EQ(first.rotation, -117);
    // A selected card moves 40 s out along its rotation.
    const Place up = SelectionOffset(0, 1);
    // Rotation 0 points up, which is negative y, and 90 points right. An absolute tolerance is
    // needed because a computed zero may come out as a tiny nonzero float, which a relative
    // comparison would reject.
    EXPECT_NEAR(up.x, 0, 1e-4);
    EXPECT_NEAR(up.y, -40, 1e-4);
    const Place right = SelectionOffset(90, 0.5f);
    EXPECT_NEAR(right.x, 20, 1e-4);
    EXPECT_NEAR(right.y, 0, 1e-4);
}

// Seat 0 centres its piles on half the width, 500, and ignores sx. Its eaten pile rises from 60 to
// 120 above sy with 13 cards, or with 4 cards when the chiu flag is set. Its drawn pile rises one
// step for each row of six after the first: 7 cards give 10, 13 give 20. Seat 1 with 20 cards in
// both piles keeps the same heights as seat 3 with none.
TEST(ChanTable, PileAnchorsPerSeat) {
    const float s = 0.5f;
    struct Case {
        int seat;
        size_t eaten;
        bool chiu;
        size_t drawn;
        SeatPiles piles;
    };
    const float sx = 100, sy = 200, w = 1000, step = 10;
    const Case cases[] = {
        {0, 4, false, 3, {{500 - 225, 200 - 60, 1}, {500 + 225, 200 - 60, 1}}},
        {0, 13, false, 7, {{500 - 225, 200 - 120, 1}, {500 + 225, 200 - 60 - 10, 1}}},
        {0, 4, true, 13, {{500 - 225, 200 - 120, 1}, {500 + 225, 200 - 60 - 20, 1}}},
        {1, 20, true, 20, {{100, 200 - 135, -1}, {100 - 125, 200, -1}}},
        {2, 0, false, 0, {{100 + 170, 200, 1}, {100 - 95, 200, -1}}},
        {3, 0, false, 0, {{100 - 70, 200 - 135, 1}, {100 + 60, 200, 1}}},
    };
    for (const Case& c : cases) {
        const SeatPiles p = PileAnchors(c.seat, sx, sy, w, s, c.eaten, c.chiu, c.drawn, step);
        SCOPED_TRACE(c.seat);
        EXPECT_FLOAT_EQ(p.eaten.x, c.piles.eaten.x);
        EXPECT_FLOAT_EQ(p.eaten.y, c.piles.eaten.y);
        EXPECT_EQ(p.eaten.direction, c.piles.eaten.direction);
        EXPECT_FLOAT_EQ(p.drawn.x, c.piles.drawn.x);
        EXPECT_FLOAT_EQ(p.drawn.y, c.piles.drawn.y);
        EXPECT_EQ(p.drawn.direction, c.piles.drawn.direction);
    }
}

// Keeps only the coordinates, so that a list of places compares with literal pairs in one check.
// Exact float equality holds because the expected values are small whole numbers.
std::vector<std::pair<float, float>> Xy(const std::vector<Place>& places) {
    std::vector<std::pair<float, float>> xy;
    for (const Place& p : places) {
        xy.emplace_back(p.x, p.y);
    }
    return xy;
}

TEST(ChanTable, EatenCardsInPairsAndGroupsOfFour) {
    using XY = std::vector<std::pair<float, float>>;
    const PileArea left{0, 0, -1};
    // Pairs: the second card one step lower, groups a step x apart in the area's direction.
    EXPECT_EQ(Xy(EatenPlaces({0, 1, 8, 9, 12}, false, left, 10, 3)),
              (XY{{0, 0}, {0, 3}, {-10, 0}, {-10, 3}, {-20, 0}}));
    // Four of one kind stack when the seat took a card by chíu, and block their column in later rows.
    const PileArea right{0, 0, 1};
    std::vector<int> eaten = {4, 5, 6, 7};
    // Adds seven pairs, each of a different kind, so pair i sits at indexes 4 + 2i and 5 + 2i of
    // the result.
    for (int i = 0; i < 7; ++i) {
        eaten.push_back(20 + 4 * i);
        eaten.push_back(21 + 4 * i);
    }
    const XY placed = Xy(EatenPlaces(eaten, true, right, 10, 3));
    // An assertion, since the iterators and subscripts below would run past the end of a shorter
    // list.
    ASSERT_EQ(placed.size(), eaten.size());
    EXPECT_EQ((XY(placed.begin(), placed.begin() + 4)), (XY{{0, 0}, {0, 3}, {0, 6}, {0, 9}}));
    EXPECT_EQ(placed[4], (std::pair<float, float>{10, 0}));
    // Six groups fill the first row; the seventh pair goes to the second row past the blocked column.
    EXPECT_EQ(placed[14], (std::pair<float, float>{10, 6}));
    EXPECT_EQ(placed[16], (std::pair<float, float>{20, 6}));
    // Without a chíu card the same four are two pairs.
    EXPECT_EQ(Xy(EatenPlaces({4, 5, 6, 7}, false, right, 10, 3)), (XY{{0, 0}, {0, 3}, {10, 0}, {10, 3}}));
}

// Card i stands at x = 100 - 10 * (i % 6) and y = 50 + 4 * (i / 6), so card 7 is at (90, 54). Zero
// cards give an empty list.
TEST(ChanTable, DrawnCardsSixARow) {
    using XY = std::vector<std::pair<float, float>>;
    const XY placed = Xy(DrawnPlaces(8, {100, 50, -1}, 10, 4));
    EXPECT_EQ(placed, (XY{{100, 50}, {90, 50}, {80, 50}, {70, 50}, {60, 50}, {50, 50}, {100, 54}, {90, 54}}));
    EXPECT_TRUE(DrawnPlaces(0, {}, 1, 1).empty());
}

// Each seat holds its active flag, ready flag, server index and name. No seat number equals its
// server index, so a lookup that mixes up the two fails.
Seats FourSeats() {
    Seats seats;
    seats[0] = {true, true, 2, "toi"};
    seats[1] = {true, true, 3, "an"};
    seats[2] = {true, false, 0, "binh"};
    seats[3] = {false, false, -1, ""};
    return seats;
}

TEST(ChanTable, SeatLookupByIndexAndName) {
    const Seats seats = FourSeats();
    struct Case {
        int index;
        bool readyOnly, playing, fallback;
        Found found;
    };
    const Case cases[] = {
        {3, false, false, false, {1, false}},
        {0, false, false, false, {2, false}},
        {0, true, false, false, {kNoSeat, false}},  // binh is not ready
        {0, true, true, false, {2, true}},          // while playing the lookup marks binh ready
        {7, false, false, false, {kNoSeat, false}},
        {7, false, false, true, {2, false}},  // the lowest server index among the active seats
        {7, true, false, true, {0, false}},   // among the ready ones
        {-1, false, false, false, {kNoSeat, false}},
        {-1, true, true, false, {3, true}},  // the first seat of that key, active or not
    };
    for (const Case& c : cases) {
        const Found f = FindByIndex(seats, c.index, c.readyOnly, c.playing, c.fallback);
        EXPECT_EQ(f.seat, c.found.seat) << c.index << c.readyOnly << c.playing << c.fallback;
        EXPECT_EQ(f.markReady, c.found.markReady) << c.index << c.readyOnly << c.playing << c.fallback;
    }
    // Lookup by name follows the same rules. The empty name does not match the inactive seat 3,
    // whose name is empty too.
    EXPECT_EQ(FindByName(seats, "an", false, false, false).seat, 1);
    EXPECT_EQ(FindByName(seats, "nobody", false, false, false).seat, kNoSeat);
    EXPECT_EQ(FindByName(seats, "", false, false, false).seat, kNoSeat);
    EXPECT_EQ(FindByName(seats, "nobody", false, false, true).seat, 2);
    // No active seat at all: the fallback is seat 0.
    EXPECT_EQ(FindByIndex(Seats{}, 4, false, false, true).seat, 0);
}

// A SeatMove is {to, from}. The first newcomer sits opposite, at seat 2. With two placed, the one
// opposite moves to a side and the newcomer takes the other side, chosen by the local index. With
// three, the newcomer takes seat 1, 2 or 3, and a copy into seat 2 frees the target when needed.
// Counts of 0 and 4 give no seat.
TEST(ChanTable, PlacementOfNewcomers) {
    struct Case {
        int placed, local;
        std::vector<SeatMove> copies;
        std::vector<int> emptied;
        int target;
    };
    const Case cases[] = {
        {1, 0, {}, {1, 3}, 2},          {1, 2, {}, {1, 3}, 2},      {2, 1, {{3, 2}}, {2}, 1},
        {2, 0, {{1, 2}}, {2}, 3},       {2, 3, {{1, 2}}, {2}, 3},   {3, 0, {{2, 3}}, {}, 3},
        {3, 3, {{2, 3}}, {}, 3},        {3, 1, {}, {}, 2},          {3, 2, {{2, 1}}, {}, 1},
        {0, 0, {}, {}, kNoSeat},        {4, 1, {}, {}, kNoSeat},
    };
    for (const Case& c : cases) {
        const Placement p = PlaceNewcomer(c.placed, c.local);
        EXPECT_EQ(p.copies, c.copies) << c.placed << " " << c.local;
        EXPECT_EQ(p.emptied, c.emptied) << c.placed << " " << c.local;
        EXPECT_EQ(p.target, c.target) << c.placed << " " << c.local;
    }
}

// The count includes the local player at seat 0, who never moves. Two players end up at seats 0
// and 2, three at 0, 1 and 3, and a full table stays as it is.
TEST(ChanTable, CompactionAfterADeparture) {
    // A negative index makes the seat empty: inactive and without a name.
    const auto seats = [](int i1, int i2, int i3) {
        Seats s;
        s[0] = {true, true, 0, "toi"};
        s[1] = {i1 >= 0, false, i1, i1 >= 0 ? "a" : ""};
        s[2] = {i2 >= 0, false, i2, i2 >= 0 ? "b" : ""};
        s[3] = {i3 >= 0, false, i3, i3 >= 0 ? "c" : ""};
        return s;
    };
    struct Case {
        Seats seats;
        int placed;
        std::vector<SeatMove> copies;
        std::vector<int> emptied;
    };
    const Case cases[] = {
        {seats(-1, -1, 2), 2, {{2, 3}}, {3}},  // the one opponent moves opposite
        {seats(1, -1, -1), 2, {{2, 1}}, {1}},
        {seats(-1, 1, -1), 2, {}, {}},  // already opposite: nothing is copied over the player
        {seats(-1, 1, 2), 3, {{1, 2}}, {2}},
        {seats(1, 2, -1), 3, {{3, 2}}, {2}},
        {seats(1, -1, 2), 3, {}, {}},
        {seats(1, 2, 3), 4, {}, {}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Placement p = CompactSeats(cases[i].seats, cases[i].placed);
        EXPECT_EQ(p.copies, cases[i].copies) << i;
        EXPECT_EQ(p.emptied, cases[i].emptied) << i;
    }
}

// A card's kind is its id divided by 4, so a turn card of 6 matches 4 and 5, and the later one is
// selected. A match clears the earlier selection. In the rows without a match, 28 and 32 share a
// number and count as a pair, while 16 is single.
TEST(ChanTable, HintSelection) {
    using B = std::vector<bool>;
    struct Case {
        std::vector<int> hand;
        int turn;
        B before;
        B after;
    };
    // Ids: 4, 5 are nhi vawn (number 2); 8 nhi vajn (2); 16 tam vawn (3); 28 tu vajn (4); 32 tu sach (4).
    const Case cases[] = {
        {{4, 16, 5}, 6, {false, true, false}, {false, false, true}},  // the last card of the same kind
        {{16, 8, 28}, 4, {true, false, false}, {false, true, false}},  // a single of the same number
        // No match: singles unselected, the pair keeps its selection.
        {{28, 32, 16}, 60, {true, false, true}, {true, false, false}},
        {{28, 32, 16}, -1, {false, true, true}, {false, true, false}},
        {{}, 4, {}, {}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(HintSelection(cases[i].hand, cases[i].turn, cases[i].before), cases[i].after) << i;
    }
}

}  // namespace
