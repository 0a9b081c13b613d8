// The application against the development server's Xoc Dia tables over TCP: a registered player bets
// on a round of the computer players' table, then takes the bank, makes the banker's choice and
// quits the bank; every action is a tap on the table's widgets, and the seat's cash follows the
// account store's after each payout.

#include <gtest/gtest.h>

#include "devserver/TablesEndToEnd.h"
#include "games/xocdia/CGameStageXocDia.h"
#include "util/Layout.h"

namespace {

using namespace e2e;
using Manager = CGameManagerXocDia;

class XocDiaEndToEnd : public TablesEndToEnd {
protected:
    // Short rounds: four seconds of bets, three of the banker's choice.
    devserver::DevServerOptions Options() const override {
        devserver::DevServerOptions options = FastTables(folder.Path());
        options.timing.turnSeconds = 4;
        options.timing.declareSeconds = 3;
        return options;
    }
    CGameStageXocDia& table = CGlobal::GameStageXocDia;
    Manager& manager() { return table.manager; }
    bool WaitState(int state, int seconds = 30) {
        return RunUntil([this, state] { return manager().GetState() == state; }, seconds);
    }
    // The player swipes the main menu's row of games until the tile of `zone` is on the screen.
    static void SwipeToTheTile(const std::string& zone) {
        for (const auto& tile : CGlobal::Gui.frameMainMenu.GetTiles()) {
            if (tile->zone != zone) {
                continue;
            }
            for (int swipe = 0; swipe < 10; ++swipe) {
                const CVec2 at = tile->ConvertToWorldPos(0, 0);
                if (at.x > 100 && at.x < c::WINDOW_WIDTH - 100) {
                    return;
                }
                const engine::Vec2 from = test_support::FromTopLeft(c::WINDOW_WIDTH * 0.8f, at.y);
                const engine::Vec2 to = test_support::FromTopLeft(c::WINDOW_WIDTH * 0.3f, at.y);
                test_support::Drag(from.x, from.y, to.x, to.y, 10);
                test_support::RunFor(1.0f);
            }
        }
    }
    // After a payout the seat shows the cash the account store holds.
    void ExpectTheStoredCash() {
        const double stored = StoredCash();
        EXPECT_TRUE(RunUntil([this, stored] { return table.seats[0].GetUserCash() == stored; }))
            << table.seats[0].GetUserCash() << " on the seat, " << stored << " stored";
    }
};

TEST_F(XocDiaEndToEnd, APlayerBetsOnARoundThenBanksOneAndQuitsTheBank) {
    Register();
    const double start = StoredCash();
    SwipeToTheTile(ZONE_XOC_DIA_NEW);
    EnterATable(ZONE_XOC_DIA_NEW);
    ASSERT_TRUE(RunUntil([] { return CGlobal::Client.IsStageXocDia(); })) << CGlobal::Gui.GetLastMessage();
    ASSERT_TRUE(RunUntil([this] { return manager().GetStake() > 0; })) << "the snapshot";
    EXPECT_EQ(table.seats[0]._GetUserName(), kName);
    EXPECT_GE(manager().GetPlayerCount(), 3) << "the computer players are at the table";

    // A round: the player's bet on the even door lands, the round is paid.
    ASSERT_TRUE(WaitState(Manager::STATE_BETTING));
    TapOn(table.chips[0]);
    TapOn(table.doors[0]);
    ASSERT_TRUE(RunUntil([this] { return manager().GetOwnBets().size() == 1; }))
        << CGlobal::Gui.GetLastMessage();
    EXPECT_GT(manager().GetDoorTotals()[0], 0);
    ASSERT_TRUE(WaitState(Manager::STATE_FINISHED));
    EXPECT_EQ(manager().GetResult().size(), 4u);
    EXPECT_FALSE(manager().GetHistory().empty());
    ExpectTheStoredCash();
    EXPECT_NE(StoredCash(), start) << "the bet won or lost";

    // The bank: taken at the first waiting time it is free (a computer banker hands it back).
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (!manager().IsLocalBanker()) {
        ASSERT_LT(std::chrono::steady_clock::now(), limit) << "the bank never came free";
        if (manager().GetState() == Manager::STATE_WAITING && manager().GetBankerName().empty() &&
            table.btnLamCai.touchEnabled) {
            TapOn(table.btnLamCai);
        }
        test_support::RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(table.seats[0].IsLamCai());
    EXPECT_TRUE(table.btnHuyLamCai.GetVisible());

    // The banker's round: the computer players bet, the banker balances when the doors differ, else
    // opens the bowl; the round is paid between the players.
    ASSERT_TRUE(WaitState(Manager::STATE_CHOOSING, 40));
    ASSERT_TRUE(RunUntil([this] { return table.btnMoBat.GetVisible(); }));
    if (table.btnCanCua.GetVisible()) {
        TapOn(table.btnCanCua);
        ASSERT_TRUE(RunUntil([this] { return manager().HasBankerChosen(); }))
            << CGlobal::Gui.GetLastMessage();
    } else {
        TapOn(table.btnMoBat);
    }
    ASSERT_TRUE(WaitState(Manager::STATE_FINISHED));
    ExpectTheStoredCash();

    // Quitting the bank while the next round waits, then leaving the table.
    ASSERT_TRUE(WaitState(Manager::STATE_WAITING));
    ASSERT_TRUE(RunUntil([this] { return table.btnHuyLamCai.touchEnabled; }));
    TapOn(table.btnHuyLamCai);
    ASSERT_TRUE(RunUntil([this] { return manager().GetBankerName().empty(); }))
        << CGlobal::Gui.GetLastMessage();
    EXPECT_FALSE(table.seats[0].IsLamCai());
    if (manager().GetState() != Manager::STATE_WAITING) {
        ASSERT_TRUE(WaitState(Manager::STATE_WAITING));
    }
    LeaveToTheMainMenu(table);
}

}  // namespace
