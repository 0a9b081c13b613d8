// Names, slot addressing and the half turn of the black player's view.

#include <gtest/gtest.h>

#include <climits>

#include "games/chess/rules/ConStantCoTuong.h"

using namespace ConStantCoTuong;

namespace {

// Checks the lookup helpers and view conversions through tables of cases, one loop per table. Each
// table mixes ordinary values with ones just outside the range and at the limits of int, which
// must give an empty name, slot -1 or the point (-1, -1). Where an inverse exists, the loop also
// goes back the other way.
TEST(ConStantCoTuong, GetNameGivesPictureNamesAndEmptyForUnknownKinds) {
    const struct {
        int kind;
        const char* name;
    } cases[] = {{0, "quanco"}, {1, "tot"},   {2, "ma"}, {3, "phao"}, {4, "xe"},     {5, "tinh"},
                 {6, "sy"},     {7, "tuong"}, {-1, ""},  {8, ""},     {INT_MIN, ""}, {INT_MAX, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(GetName(c.kind), c.name) << c.kind;
    }
}

TEST(ConStantCoTuong, SlotOfFollowsTheSideOrderAndRefusesIndexesBeyondTheKind) {
    const struct {
        int kind;
        int index;
        int slot;
    } cases[] = {
        {QUAN_TUONG, 0, 0},     {QUAN_SY, 0, 1},     {QUAN_SY, 1, 2},     {QUAN_TINH, 1, 4},
        {QUAN_XE, 0, 5},        {QUAN_PHAO, 1, 8},   {QUAN_MA, 0, 9},     {QUAN_TOT, 0, 11},
        {QUAN_TOT, 4, 15},      {QUAN_TUONG, 1, -1}, {QUAN_MA, 2, -1},    {QUAN_TOT, 5, -1},
        {QUAN_TOT, -1, -1},     {QUAN_CO, 0, -1},    {QUAN_COUNT, 0, -1}, {INT_MAX, 0, -1},
        {QUAN_XE, INT_MAX, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SlotOf(c.kind, c.index), c.slot) << c.kind << "/" << c.index;
        // Only a valid slot can be mapped back to its kind; the refused cases stop at -1.
        if (c.slot >= 0) {
            EXPECT_EQ(KindOfSlot(c.slot), c.kind);
        }
    }
}

// For black a point (c, r) becomes (8 - c, 9 - r), so (3, 4) turns into (5, 5). The turn is its
// own inverse, which is why both functions share one expected value.
TEST(ConStantCoTuong, BlackSeesTheBoardTurnedByAHalfTurnBothWays) {
    const struct {
        int mySide;
        SPoint in;
        SPoint out;
    } cases[] = {
        {PHE_DEN, {0, 0}, {8, 9}},   {PHE_DEN, {8, 9}, {0, 0}},    {PHE_DEN, {3, 4}, {5, 5}},
        {PHE_DEN, {4, 0}, {4, 9}},   {PHE_DO, {0, 0}, {0, 0}},     {PHE_NONE, {2, 7}, {2, 7}},
        {PHE_DEN, {9, 0}, {-1, -1}}, {PHE_DEN, {0, -1}, {-1, -1}}, {PHE_DEN, {INT_MIN, INT_MAX}, {-1, -1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ServerToLocal(c.mySide, c.in), c.out) << c.in.column << "," << c.in.row;
        EXPECT_EQ(LocalToServer(c.mySide, c.in), c.out);
        // Off-board points all collapse to (-1, -1), so only points on the board can survive the
        // round trip.
        if (InBoard(c.in.column, c.in.row)) {
            EXPECT_EQ(LocalToServer(c.mySide, ServerToLocal(c.mySide, c.in)), c.in);
        }
    }
}

}  // namespace
