// The application in this process against the development server over TCP: a Co Tuong game and a Co
// Up game, each from the lobby's table through the ready button, a move of the player's own by taps
// on a piece and on its marker, the computer player's answer, to the player's resignation, with the
// account store's money after each game.

#include <gtest/gtest.h>

#include "devserver/TablesEndToEnd.h"
#include "games/chess/CGameStageCoTuong.h"
#include "games/chess/CGameStageCoUp.h"

namespace {

using ConStantCoTuong::PHE_DEN;
using ConStantCoTuong::PHE_DO;
using e2e::kName;
using e2e::TapOn;

class ChessEndToEnd : public e2e::TablesEndToEnd {
protected:
    // From the table's snapshot through one move of each side to the player's resignation; the
    // store's cash before and after.
    template <class Stage>
    void PlayAGame(Stage& table, CBanCoView& board) {
        CChessManager& manager = table.manager;
        ASSERT_TRUE(RunUntil([&] { return manager.IsGateOpen() && table.btnReady.GetVisible(); }))
            << "state " << manager.GetState() << ": " << CGlobal::Gui.GetLastMessage();
        EXPECT_EQ(table.seats[0]._GetUserName(), kName);
        EXPECT_TRUE(table.seats[1].IsActive()) << "the computer player sits opposite";
        const double before = StoredCash();
        TapOn(table.btnReady);
        ASSERT_TRUE(RunUntil([&] { return manager.GetState() == CChessManager::STATE_PLAYING; }))
            << "state " << manager.GetState();
        ASSERT_EQ(manager.MySide(), PHE_DO) << "the first at the table plays red";
        ASSERT_TRUE(RunUntil([&] { return manager.SideToMove() == PHE_DO && !CGlobal::Gui.IsLoading(); }));

        // The player's move: a tap on the first piece that has a marked point, then on that point.
        const int soldier = 11;
        TapOn(*board.Piece(PHE_DO, soldier));
        ASSERT_TRUE(board.Piece(PHE_DO, soldier)->IsSelected());
        const auto targets = board.Model().GetCanMoveTargets(PHE_DO, soldier);
        ASSERT_FALSE(targets.empty());
        COCoCoTuong& cell = *board.Cell(targets[0].column, targets[0].row);
        ASSERT_TRUE(cell.IsShown());
        TapOn(cell);
        ASSERT_TRUE(RunUntil([&] { return manager.SideToMove() == PHE_DEN; })) << CGlobal::Gui.GetLastMessage();
        const SQuanCo moved = board.Model().GetQuan(PHE_DO, soldier);
        EXPECT_EQ(moved.column, targets[0].column);
        EXPECT_EQ(moved.row, targets[0].row);
        EXPECT_FALSE(moved.up) << "a Co Up piece shows its kind after its first move";
        EXPECT_TRUE(board.LastTo().GetVisible());
        // The computer player answers.
        ASSERT_TRUE(RunUntil([&] { return manager.SideToMove() == PHE_DO; }));

        // The player resigns: the game ends, lost, and the stake leaves the account.
        ASSERT_TRUE(RunUntil([] { return !CGlobal::Gui.IsLoading(); }));
        TapOn(table.btnXinThua);
        ASSERT_TRUE(RunUntil([&] { return manager.GetState() == CChessManager::STATE_FINISHED; }))
            << CGlobal::Gui.GetLastMessage();
        EXPECT_EQ(table.textEffect.GetText(), "THUA");
        const double after = StoredCash();
        EXPECT_LT(after, before);
        EXPECT_TRUE(RunUntil([&] { return table.seats[0].GetUserCash() == after; }))
            << table.seats[0].GetUserCash() << " on the seat, " << after << " stored";
    }
};

TEST_F(ChessEndToEnd, ACoTuongGameAndACoUpGameEachToTheirResult) {
    Register();
    EnterATable(ZONE_CO_TUONG);
    ASSERT_TRUE(RunUntil([] { return CGlobal::Client.IsStageCoTuong(); })) << CGlobal::Gui.GetLastMessage();
    PlayAGame(CGlobal::GameStageCoTuong, CGlobal::BanCoCoTuong);
    LeaveToTheMainMenu(CGlobal::GameStageCoTuong);

    EnterATable(ZONE_CO_UP);
    ASSERT_TRUE(RunUntil([] { return CGlobal::Client.GetStage() == StageType::CoUp; }))
        << CGlobal::Gui.GetLastMessage();
    PlayAGame(CGlobal::GameStageCoUp, CGlobal::BanCoCoUp);
    LeaveToTheMainMenu(CGlobal::GameStageCoUp);
}

}  // namespace
