// The application in this process against the development server over TCP: a registered player
// takes a Mau Binh table with the server's computer players, arranges the dealt hand with the table's
// buttons, sends it and follows the comparison to the result, and the account store's money moves
// with the seat's.

#include "devserver/TablesEndToEnd.h"
#include "games/maubinh/CGameStageBinh.h"

namespace {

using e2e::TapOn;

class MauBinhEndToEnd : public e2e::TablesEndToEnd {};

TEST_F(MauBinhEndToEnd, AHandAgainstTheComputerPlayersFromTheDealToTheResult) {
    Register();
    const double start = StoredCash();
    ASSERT_GT(start, 0);
    EnterATable(ZONE_MAU_BINH);
    ASSERT_TRUE(RunUntil([] { return CGlobal::Client.IsStageMauBinh(); })) << CGlobal::Gui.GetLastMessage();
    CGameStageBinh& table = CGlobal::GameStageBinh;
    CGameMannagerBinh& manager = table.manager;
    ASSERT_TRUE(RunUntil([&] { return manager.IsGateOpen() && table.btnReady.GetVisible(); }))
        << "state " << manager.GetState() << ": " << CGlobal::Gui.GetLastMessage();
    EXPECT_EQ(table.btnReady.GetText(), "SẴN SÀNG");

    // The deal: thirteen cards, the rows named, the computer players at the table with their backs.
    ReadyForTheDeal(table);
    ASSERT_TRUE(RunUntil([&] {
        return manager.GetState() == CGameMannagerBinh::STATE_ARRANGING && manager.GetHand().size() == 13;
    })) << "state " << manager.GetState();
    int opponents = 0;
    for (int seat = 1; seat < CGameStageBinh::SEAT_COUNT; ++seat) {
        opponents += table.seats[seat].IsActive() ? 1 : 0;
    }
    EXPECT_GE(opponents, 1);
    EXPECT_TRUE(table.btnSoBai.GetVisible());

    // "Xếp Bài" arranges the hand with the rule core; "So Bài" sends it.
    test_support::RunFor(0.5f);
    TapOn(table.btnXepBai);
    EXPECT_EQ(manager.GetHand(), manager.GetSuggestedHand());
    TapOn(table.btnSoBai);
    ASSERT_TRUE(RunUntil([&] { return table.seats[0].GetConfirm(); })) << CGlobal::Gui.GetLastMessage();
    EXPECT_TRUE(table.btnXepLai.GetVisible() || manager.GetState() != CGameMannagerBinh::STATE_ARRANGING);

    // The comparison: the rows (or whole hands) at the seats, then the result and its window.
    bool sawReveals = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            sawReveals = sawReveals || manager.GetCompareLabelCount() > 0 || !manager.GetSpecialReveals().empty() ||
                         !manager.GetLungReveals().empty();
            return manager.GetState() == CGameMannagerBinh::STATE_FINISHED;
        },
        30))
        << "state " << manager.GetState();
    EXPECT_TRUE(sawReveals);
    CWindowGameResult& result = CGlobal::Gui.windowGameResult;
    EXPECT_TRUE(result.GetVisible());
    EXPECT_EQ(result.GetRowCount(), opponents + 1);
    ASSERT_TRUE(RunUntil([&] { return table.seats[0].GetUserCash() == StoredCash(); }))
        << table.seats[0].GetUserCash() << " on the seat, " << StoredCash() << " stored";
    ASSERT_TRUE(RunUntil([&] { return !result.GetVisible(); }));
    LeaveToTheMainMenu(table);
}

}  // namespace
