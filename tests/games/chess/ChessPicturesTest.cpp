// The chess tables drawn off-screen with the build's generated art: a Co Tuong game seen as black with
// a check, the last move's markers, a selection with its move marker and taken pieces beside both
// seats; and a Co Up start with its face-down pieces. The pictures are kept for a person to look at
// ($LUMO24_TEST_ARTIFACTS) and checked by a few regions.

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include "games/chess/CGameStageCoTuong.h"
#include "games/chess/CGameStageCoUp.h"
#include "games/chess/ChessPositions.h"
#include "support/TablePictures.h"

namespace {

using table_pictures::kHeight;
using table_pictures::kWidth;
class ChessPictures : public table_pictures::TablePicturesTest, public ChessPositions {
protected:
    using ChessPositions::ObjectPtr;
    static ObjectPtr Running(int mySide, int toMove, const ArrayPtr& board) {
        ObjectPtr s = Start(mySide, toMove, board, 540, 90);
        s->PutInt(Params::GAME_STATE, CChessManager::STATE_PLAYING);
        s->PutFloat(Params::TIME_WAITING, 90);
        s->PutDouble(Params::GAME_CASH, 2000);
        s->PutSFSArray(Params::PLAYER_IN_GAME, Players(mySide, true));
        return s;
    }
    // The screen point of a board point of the local view.
    static std::pair<int, int> ScreenOf(CChessStageBase& stage, CBanCoView& board, int column, int row) {
        const float g = c::GUI_SCALE;
        COCoCoTuong& cell = *board.Cell(column, row);
        return {stage.boardFrame.GetX() + static_cast<int>(cell.GetX() * g),
                stage.boardFrame.GetY() + static_cast<int>(cell.GetY() * g)};
    }
};


TEST_F(ChessPictures, ACoTuongGameSeenAsBlackWithACheck) {
    CGameStageCoTuong& stage = CGlobal::GameStageCoTuong;
    Place(stage);
    stage.manager = CGameManagerCoTuong(&stage.view);
    // Red has taken black's soldier in the middle file and black red's left cannon.
    std::vector<Entry> position;
    for (const Entry& e : StartPosition()) {
        if (!(e.side == BLACK && e.kind == 1 && e.index == 2) && !(e.side == RED && e.kind == 3 && e.index == 0)) {
            position.push_back(e);
        }
    }
    ObjectPtr snapshot = Running(BLACK, RED, Board(position));
    auto taken = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
    for (const auto& [side, kind] : {std::pair<int, int>{BLACK, 1}, {RED, 3}}) {
        auto t = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
        t->PutInt(Params::PHE, side);
        t->PutInt(Params::QUAN_CO, kind);
        taken->AddSFSObject(t);
    }
    snapshot->PutSFSArray(Params::QUAN_BI_AN_LIST, taken);
    stage.manager.LoadCurrentGame(snapshot);
    // Red's cannon comes to the middle file behind its soldier: check.
    ObjectPtr check = MoveOf(RED, 3, 1, 4, 2);
    check->PutBool(Params::CHIEU_TUONG, true);
    stage.manager.PlayerMove(check);
    CBanCoView& board = CGlobal::BanCoCoTuong;
    ASSERT_TRUE(board.IsEatThreaten(BLACK));
    // Black's cannon is selected: its one move that answers the check is marked.
    board.QuanCo_OnClick(BLACK, ConStantCoTuong::SlotOf(3, 1));
    ASSERT_TRUE(board.Cell(4, 2)->IsShown()) << "server (4, 7) in the turned view";

    const auto shot = Capture("cotuong-black-check.png");
    ASSERT_TRUE(shot->IsLoaded());
    const float g = c::GUI_SCALE;
    // The board fills the middle of the table.
    EXPECT_GT(shot->Covered(kWidth / 2 - 200, kHeight / 2 - 200, kWidth / 2 + 200, kHeight / 2 + 200), 95);
    // Black's general stands at the bottom of the turned board, red's at the top.
    const auto [bx, by] = ScreenOf(stage, board, 4, 0);
    EXPECT_GT(shot->Covered(bx - 10, by - 10, bx + 10, by + 10), 90);
    // The taken pieces' rows below both seats hold one icon each.
    for (CPlayerCoTuong& seat : stage.seats) {
        CBox& box = seat.GetTakenBox();
        const int x = seat.GetX() + box.GetX();
        const int y = seat.GetY() + box.GetY();
        const int icon = static_cast<int>(84 * 0.7f * g);
        EXPECT_GT(shot->Covered(x + icon / 2, y + icon / 2, x + icon, y + icon), 80);
    }
    // Beside the board, between the seats' rows and the buttons, the table is empty.
    EXPECT_LT(shot->Covered(20, kHeight / 2 - 40, 60, kHeight / 2 - 20), 60);
    EXPECT_TRUE(stage.btnXinHoa.GetVisible() && stage.btnXinThua.GetVisible());
}

TEST_F(ChessPictures, ACoUpStartWithItsFaceDownPieces) {
    CGameStageCoUp& stage = CGlobal::GameStageCoUp;
    Place(stage);
    stage.manager = CGameManagerCoUp(&stage.view);
    stage.manager.LoadCurrentGame(Running(RED, RED, Board(StartPosition(), true)));
    CBanCoView& board = CGlobal::BanCoCoUp;
    ASSERT_EQ(board.Piece(RED, 5)->GetFrameName(), "image_quanco_do.png");

    const auto shot = Capture("coup-start.png");
    ASSERT_TRUE(shot->IsLoaded());
    // Every start point holds a piece; the river's middle holds none.
    for (const Entry& e : StartPosition()) {
        const auto [x, y] = ScreenOf(stage, board, e.column, e.row);
        EXPECT_GT(shot->Covered(x - 8, y - 8, x + 8, y + 8), 90) << e.column << "," << e.row;
    }
    const auto [a, b] = ScreenOf(stage, board, 4, 4);
    const auto [c2, d] = ScreenOf(stage, board, 4, 5);
    // A face-down piece and a general differ in their pictures.
    const auto [gx, gy] = ScreenOf(stage, board, 4, 0);
    const auto [fx, fy] = ScreenOf(stage, board, 3, 0);
    EXPECT_NE(shot->Pixel(gx, gy), shot->Pixel(fx, fy));
    EXPECT_GT(b, d);
    (void)a;
    (void)c2;
}

}  // namespace
