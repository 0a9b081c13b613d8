// A Co Up game against the scripted server: the face-down start, a piece revealed as another kind on
// its first move, and the taken face-down pieces as the player, the opponent and a spectator see them.

#include <gtest/gtest.h>

#include "games/chess/CGameStageCoUp.h"
#include "games/chess/ChessFlowTest.h"
#include "screens/CGui.h"

namespace {

class CoUpFlowTest : public ChessFlowTest {
protected:
    CGameStageCoUp& table = CGlobal::GameStageCoUp;
    CChessManager& manager() { return table.manager; }
    CBanCoView& board() { return CGlobal::BanCoCoUp; }
    // The piece that starts on the point of (kind, index) of Co Tuong.
    CQuanCoCoTuong& StartPiece(int side, int kind, int index) {
        return *board().Piece(side, kind == 7 ? 0 : CoUpIndex(kind, index) + 1);
    }

    void SetUp() override {
        ChessFlowTest::SetUp();
        server.OnExtension(PLAYER_ENTER_ROOM, [this](const sfstest::ExtensionCall& call) {
            call.Reply(GAME_STATE, snapshot);
        });
        snapshot = Params();
        snapshot->PutInt(Params::GAME_STATE, CChessManager::STATE_READY_PHASE);
        snapshot->PutFloat(Params::TIME_WAITING, 90);
        snapshot->PutDouble(Params::GAME_CASH, 500);
        snapshot->PutInt(Params::PHE, RED);
        snapshot->PutSFSArray(Params::PLAYER_IN_GAME, Players(RED, true));
    }
    void Sit() {
        CGlobal::Client.SetStage(StageType::CoUp);
        ASSERT_TRUE(Until([this] { return manager().IsGateOpen(); }));
    }
    void PushMove(const ObjectPtr& move) {
        const int next = ConStantCoTuong::Opponent(e::GetValueOfSmartPointer(move->GetInt(Params::PHE)));
        Push(PLAYER_MOVE, move);
        ASSERT_TRUE(Until([this, next] { return manager().SideToMove() == next; }));
    }
    static ObjectPtr Taking(ObjectPtr move, int kind, bool faceDown) {
        move->PutInt(Params::QUAN_CO_BI_AN, kind);
        move->PutBool(Params::IS_UP, faceDown);
        return move;
    }

    ObjectPtr snapshot;
};

TEST_F(CoUpFlowTest, FaceDownStartRevealAndTakenPiecesAsEachViewerSeesThem) {
    Sit();
    EXPECT_EQ(table.textTitle.GetText(), "CỜ ÚP - B5 - CHẬM - CƯỢC 500");
    Push(GAME_START, Start(RED, RED, Board(StartPosition(), true)));
    ASSERT_TRUE(Until([this] { return manager().GetState() == CChessManager::STATE_PLAYING; }));
    // Every piece but the generals lies face down in its colour.
    for (const Entry& e : StartPosition()) {
        CQuanCoCoTuong& piece = StartPiece(e.side, e.kind, e.index);
        EXPECT_TRUE(piece.GetVisible());
        const std::string colour = e.side == RED ? "_do.png" : "_den.png";
        EXPECT_EQ(piece.GetFrameName(), (e.kind == 7 ? "image_tuong" : "image_quanco") + colour) << e.kind;
    }

    // The piece on a chariot's point moves like a chariot; its first move reveals a cannon, in the
    // picture and in the cell.
    CQuanCoCoTuong& piece = StartPiece(RED, 4, 0);
    TapOnBoard(table, piece);
    ASSERT_TRUE(piece.IsSelected());
    EXPECT_TRUE(board().Cell(0, 1)->IsShown() && board().Cell(0, 2)->IsShown());
    EXPECT_FALSE(board().Cell(0, 3)->IsShown());
    TapOnBoard(table, *board().Cell(0, 2));
    ASSERT_TRUE(WaitSent(PLAYER_MOVE, 0));
    EXPECT_EQ(e::GetValueOfSmartPointer(LastSent(PLAYER_MOVE)->GetInt(Params::QUAN_CO)), 4);
    PushMove(MoveOf(RED, 3, CoUpIndex(4, 0), 0, 2));
    EXPECT_EQ(piece.GetFrameName(), "image_phao_do.png");
    EXPECT_FALSE(piece.IsFaceDown());
    EXPECT_EQ(board().Model().GetOCo(0, 2).kind, 3);

    // Black's face-down horse moves as a horse and shows one.
    PushMove(MoveOf(BLACK, 2, CoUpIndex(2, 0), 2, 7));
    EXPECT_EQ(StartPiece(BLACK, 2, 0).GetFrameName(), "image_ma_den.png");

    // The player's cannon takes a face-down piece: the own row shows its kind.
    PushMove(Taking(MoveOf(RED, 3, CoUpIndex(4, 0), 0, 6), 1, true));
    ASSERT_EQ(table.seats[0].GetTakenCount(), 1);
    EXPECT_EQ(table.seats[0].GetTakenPicture(0), "image_tot_den.png");

    // The opponent takes one of the player's face-down pieces: its row shows the face-down icon.
    PushMove(Taking(MoveOf(BLACK, 5, CoUpIndex(3, 0), 1, 0), 2, true));
    ASSERT_EQ(table.seats[1].GetTakenCount(), 1);
    EXPECT_EQ(table.seats[1].GetTakenPicture(0), "image_quanco_do.png");
    EXPECT_EQ(StartPiece(BLACK, 3, 0).GetFrameName(), "image_tinh_den.png");
    EXPECT_FALSE(StartPiece(RED, 2, 0).GetVisible());
}

TEST_F(CoUpFlowTest, ASpectatorSeesFaceDownCapturesFaceDown) {
    snapshot->PutInt(Params::GAME_STATE, CChessManager::STATE_PLAYING);
    snapshot->PutInt(Params::PHE, 0);
    snapshot->PutInt(Params::CURRENT_PHE, RED);
    snapshot->PutSFSArray(Params::PLAYER_IN_GAME, Players(0, true));
    snapshot->PutSFSArray(Params::BAN_CO, Board(StartPosition(), true));
    Clocks(snapshot, 600, 600, 90);
    Sit();
    EXPECT_EQ(StartPiece(BLACK, 1, 0).GetFrameName(), "image_quanco_den.png");
    EXPECT_EQ(StartPiece(RED, 7, 0).GetFrameName(), "image_tuong_do.png");
    PushMove(Taking(MoveOf(RED, 3, CoUpIndex(3, 0), 1, 9), 2, true));
    ASSERT_EQ(table.seats[0].GetTakenCount(), 1);
    EXPECT_EQ(table.seats[0].GetTakenPicture(0), "image_quanco_den.png");
    PushMove(Taking(MoveOf(BLACK, 3, CoUpIndex(3, 1), 7, 0), 4, false));
    ASSERT_EQ(table.seats[1].GetTakenCount(), 1);
    EXPECT_EQ(table.seats[1].GetTakenPicture(0), "image_xe_do.png") << "a face-up piece shows its kind";
}

}  // namespace
