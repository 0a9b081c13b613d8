// The lobby's table button: seat marks placed for 2 to 9 seats, taken seats counted up and down, the
// stake's short form, the lock that stays still while the table shrinks, and a click on release.

#include "screens/CButtonTable.h"

#include <gtest/gtest.h>

#include "screens/LobbyAssets.h"
#include "ui/WidgetTest.h"

namespace {

// Exercises a single table button on a bare root frame, with no lobby and no server. Pictures of
// known size stand in for the art, so seat positions and touch points can be given as exact
// numbers. Build creates the button, attaches it and routes its events to the root, whose list of
// clicks shows what a touch led to; tests then read the button's state directly.
class LobbyTableButtonTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        pictures.Add(asset::IMG_TABLE, 400, 300);
        pictures.Add(asset::IMG_SEAT_FREE, 50, 50);
        pictures.Add(asset::IMG_SEAT_TAKEN, 50, 50);
        pictures.Add(asset::IMG_TABLE_LOCK, 80, 100);
    }
    // A table at scale 1, centred at (400, 300) of the root frame.
    void Build(CButtonTable& table, int seats, int roomId = 7) {
        // Create comes first, as it makes the parts. The root is both parent and event receiver,
        // so clicks land in root.clicks and the position is relative to the root.
        table.Create(35, 1.0f, seats, roomId);
        root.AddChild(&table);
        table.HandleEventCallback(&root);
        table.Move(400, 300);
    }
    // Gives one character per shown seat, so a failure prints the whole row: three taken of four
    // reads "xxx.".
    static std::string Taken(CButtonTable& table) {
        std::string marks;
        for (int i = 0; i < table.GetSeatCount(); ++i) {
            marks.push_back(table.IsSeatTaken(i) ? 'x' : '.');
        }
        return marks;
    }
};

TEST_F(LobbyTableButtonTest, SeatMarksStandWhereTheSeatCountPutsThem) {
    // `seats` is what is asked for and `shown` what the button makes of it; they differ only for
    // 12. `first` and `last` each hold a single position.
    const struct {
        int seats;
        int shown;
        std::vector<std::pair<int, int>> first, last;
    } cases[] = {
        {2, 2, {{0, -81}}, {{0, 64}}},       {3, 3, {{-75, -81}}, {{-4, 64}}},
        {4, 4, {{-73, -81}}, {{65, 64}}},    {5, 5, {{-125, -75}}, {{75, 64}}},
        {6, 6, {{-125, -75}}, {{120, 64}}},  {7, 7, {{-135, -70}}, {{120, 64}}},
        {8, 8, {{-140, -70}}, {{130, 52}}},  {9, 9, {{-140, -70}}, {{150, 45}}},
        {12, 9, {{-140, -70}}, {{150, 45}}},  // more seats than the picture has: nine
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seats);
        CButtonTable table;
        Build(table, c.seats);
        ASSERT_EQ(table.GetSeatCount(), c.shown);
        // The lock is not in this sum because it hangs on the button itself. Four seats give 4 + 4
        // = 8 children.
        EXPECT_EQ(table.GetContent().GetChildCount(), 4 + c.shown)  // face, label, stake, seats, number
            << "the marks hang on the content node";
        CImage& first = table.GetSeat(0);
        CImage& last = table.GetSeat(c.shown - 1);
        EXPECT_EQ(std::make_pair(first.GetX(), first.GetY()), c.first[0]);
        EXPECT_EQ(std::make_pair(last.GetX(), last.GetY()), c.last[0]);
    }
    // Outside 2 to 9 the marks are left at the table's centre.
    CButtonTable one;
    Build(one, 1);
    // The single mark exists but has no position of its own, so it keeps (0, 0).
    EXPECT_EQ(std::make_pair(one.GetSeat(0).GetX(), one.GetSeat(0).GetY()), std::make_pair(0, 0));
    CButtonTable none;
    Build(none, 0);
    // With zero seats there is no mark to ask for, so only the count is read.
    EXPECT_EQ(none.GetSeatCount(), 0);
}

// Create alone sets the positions, so the button needs no parent here. At half scale, -75 gives
// -37.5 and -81 gives -40.5; truncation makes them -37 and -40, where rounding down would give -38
// and -41.
TEST_F(LobbyTableButtonTest, SeatPositionsFollowTheButtonsScaleTruncated) {
    CButtonTable table;
    table.Create(35, 0.5f, 3, 1);
    EXPECT_EQ(table.GetSeat(0).GetX(), -37);  // -75 * 0.5 toward zero
    EXPECT_EQ(table.GetSeat(0).GetY(), -40);
    EXPECT_EQ(table.GetSeat(2).GetX(), -2);
}

// The count is not limited to the seats, but the marks are. With four seats, six joins and three
// leaves make 6 - 3 = 3, so the fourth mark is freed; a count capped at 4 would end at 1 and free
// too many. Likewise 2 - 5 = -3 is kept as it is while the marks simply read empty.
TEST_F(LobbyTableButtonTest, TakenSeatsCountUpAndDown) {
    const struct {
        const char* name;
        int seats;
        std::vector<int> changes;  // positive joins, negative leaves
        int taken;
        const char* marks;
    } cases[] = {
        {"three of four", 4, {3}, 3, "xxx."},
        {"more players than seats", 4, {6}, 6, "xxxx"},
        {"six, then three leave: seat four frees", 4, {6, -3}, 3, "xxx."},
        {"three to two", 4, {3, -1}, 2, "xx.."},
        {"all leave and more", 2, {2, -5}, -3, ".."},
        {"nine seats full", 9, {9}, 9, "xxxxxxxxx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CButtonTable table;
        Build(table, c.seats);
        // Changes are applied in the order listed, each going to the method that takes a positive
        // number of players.
        for (int change : c.changes) {
            if (change > 0) {
                table.PlayerJoin(change);
            } else {
                table.PlayerLeft(-change);
            }
        }
        EXPECT_EQ(table.GetTakenCount(), c.taken);
        EXPECT_EQ(Taken(table), c.marks);
    }
}

TEST_F(LobbyTableButtonTest, ShowsNumberAndStakeInShortForm) {
    const struct {
        double stake;
        // Below a thousand the number stays as it is. A whole multiple has no decimals, as in 15K
        // and 5B, while 2500000 is shown with two, as 2.50M.
        const char* shown;
    } cases[] = {{15000, "15K"}, {500, "500"}, {2500000, "2.50M"}, {5e9, "5B"}};
    for (const auto& c : cases) {
        CButtonTable table;
        Build(table, 4, 123);
        table.SetMoney(c.stake);
        EXPECT_EQ(table.GetMoneyText().GetText(), c.shown);
        EXPECT_EQ(table.GetNumberText().GetText(), "123");
    }
}

TEST_F(LobbyTableButtonTest, TheLockStaysStillWhileTheTableShrinksAndAReleaseClicks) {
    CButtonTable table;
    Build(table, 4);
    EXPECT_FALSE(table.GetLock().GetVisible());
    table.SetLocked(true);
    EXPECT_TRUE(table.GetLock().GetVisible());
    EXPECT_EQ(table.GetLock().GetParent(), &table) << "on the button, not on its content";

    // Read before the press, so it can be compared with the scale during the press.
    const float lockScale = table.GetLock().GetEngineNode()->GetScaleX();
    // (400, 300) is the table's centre as placed by Build. The content must shrink within this
    // call, since no frame is run before the next check.
    EXPECT_TRUE(table.OnTouchBegin(0, 400, 300, false));
    EXPECT_LT(table.GetContent().GetEngineNode()->GetScaleX(), 1.0f) << "the content shrinks while pressed";
    EXPECT_FLOAT_EQ(table.GetLock().GetEngineNode()->GetScaleX(), lockScale);
    table.OnTouchEnd(0, 400, 300, false);
    ASSERT_EQ(root.clicks.size(), 1u);
    EXPECT_EQ(root.clicks[0], &table);

    // A drag that starts on the table, a scroll of the grid, does not click it.
    EXPECT_TRUE(table.OnTouchBegin(0, 400, 300, false));
    // The finger moves 60 to the right and is released at 460, still over the picture, which is
    // 400 wide around 400. It is the movement that cancels the click, not leaving the button.
    table.OnTouchMove(0, 460, 300);
    table.OnTouchEnd(0, 460, 300, false);
    EXPECT_EQ(root.clicks.size(), 1u);
}

}  // namespace
