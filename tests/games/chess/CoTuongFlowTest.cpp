// A Co Tuong game from the table snapshot to the result, against the scripted server: as red, as black
// (the half-turn view) and as a spectator.

#include <gtest/gtest.h>

#include "games/chess/CGameStageCoTuong.h"
#include "games/chess/ChessFlowTest.h"
#include "net/CGameUserData.h"
#include "screens/CGui.h"

namespace {

using ConStantCoTuong::SPoint;

class CoTuongFlowTest : public ChessFlowTest {
protected:
    CGameStageCoTuong& table = CGlobal::GameStageCoTuong;
    CChessManager& manager() { return table.manager; }
    CBanCoView& board() { return CGlobal::BanCoCoTuong; }
    CQuanCoCoTuong& Piece(int side, int kind, int index) {
        return *board().Piece(side, ConStantCoTuong::SlotOf(kind, index));
    }
    // The cell of a server point as the local player sees it.
    COCoCoTuong& CellOf(int column, int row) {
        const SPoint local = ConStantCoTuong::ServerToLocal(manager().MySide(), SPoint{column, row});
        return *board().Cell(local.column, local.row);
    }
    bool StandsOn(CQuanCoCoTuong& piece, int column, int row) {
        COCoCoTuong& cell = CellOf(column, row);
        return piece.GetVisible() && piece.GetX() == cell.GetX() && piece.GetY() == cell.GetY();
    }

    void SetUp() override {
        server.SetReconnectionSeconds(3);
        ChessFlowTest::SetUp();
        server.SetRoomVariables(kRoom, {sfstest::StringVar(Vars::CURRENCY_CODE, CURRENCY_QXV)});
        server.OnExtension(PLAYER_ENTER_ROOM, [this](const sfstest::ExtensionCall& call) {
            call.Reply(GAME_STATE, snapshot);
        });
        // The server takes a resignation in (its result comes as "GAME_FINISH" when the test says).
        server.OnExtension(PLAYER_XIN_THUA, [](const sfstest::ExtensionCall& call) { call.Reply(Params()); });
        snapshot = Params();
        snapshot->PutInt(Params::GAME_STATE, CChessManager::STATE_READY_PHASE);
        snapshot->PutFloat(Params::TIME_WAITING, 90);
        snapshot->PutDouble(Params::GAME_CASH, 1000000);
        snapshot->PutInt(Params::PHE, RED);
        snapshot->PutSFSArray(Params::PLAYER_IN_GAME, Players(RED, false));
    }

    void Sit() {
        CGlobal::Client.SetStage(StageType::CoTuong);
        ASSERT_TRUE(Until([this] { return manager().IsGateOpen(); }));
    }
    // Pushes a command and runs frames until `done`.
    void PushUntil(const std::string& command, const ObjectPtr& params, const std::function<bool()>& done) {
        Push(command, params);
        ASSERT_TRUE(Until(done)) << command;
    }
    void PushMove(const ObjectPtr& move) {
        const int next = ConStantCoTuong::Opponent(e::GetValueOfSmartPointer(move->GetInt(Params::PHE)));
        PushUntil(PLAYER_MOVE, move, [this, next] { return manager().SideToMove() == next; });
    }
    // Red's chariot 1 and black's chariot 1 step out and back: `count` announced moves from red's turn.
    void ShuffleChariots(int count, float clock) {
        for (int i = 0; i < count; ++i) {
            const int side = i % 2 == 0 ? RED : BLACK;
            const int row = side == RED ? ((i / 2) % 2 == 0 ? 1 : 0) : ((i / 2) % 2 == 0 ? 8 : 9);
            PushMove(MoveOf(side, 4, 1, 8, row, clock, clock));
        }
    }
    void TapConfirm(bool ok) {
        CWindowConfirm& confirm = CGlobal::Gui.windowConfirm;
        LetAnimationsEnd();
        confirm.OnClickButton(ok ? &confirm.GetOkButton() : &confirm.GetCancelButton());
        ASSERT_TRUE(Until([&confirm] { return !confirm.GetVisible(); }));
    }

    ObjectPtr snapshot;
};

TEST_F(CoTuongFlowTest, AWholeGameAsRed) {
    Sit();
    EXPECT_EQ(table.textTitle.GetText(), "CỜ TƯỚNG - B5 - CHẬM - CƯỢC 1000000");
    ASSERT_TRUE(table.btnReady.GetVisible());
    EXPECT_EQ(table.btnReady.GetText(), "SẴN SÀNG");
    const size_t readies = Sent(PLAYER_READY);
    TapOn(table.btnReady);
    ASSERT_TRUE(WaitSent(PLAYER_READY, readies));
    EXPECT_TRUE(e::GetValueOfSmartPointer(LastSent(PLAYER_READY)->GetBool(Params::IS_READY)));
    ObjectPtr ready = Params();
    ready->PutUtfString(Params::USER_NAME, kMe);
    ready->PutBool(Params::IS_READY, true);
    PushUntil(PLAYER_READY, ready, [this] { return table.seats[0].IsReady(); });
    EXPECT_EQ(table.btnReady.GetText(), "HỦY SẴN SÀNG");

    // The start: every piece on its point, red to move, the clocks running for red only.
    PushUntil(GAME_START, Start(RED, RED, Board(StartPosition())),
              [this] { return manager().GetState() == CChessManager::STATE_PLAYING; });
    for (const Entry& e : StartPosition()) {
        EXPECT_TRUE(StandsOn(Piece(e.side, e.kind, e.index), e.column, e.row)) << e.side << " " << e.kind;
    }
    EXPECT_FALSE(table.btnReady.GetVisible());
    EXPECT_TRUE(table.btnXinHoa.GetVisible() && table.btnXinThua.GetVisible());
    EXPECT_EQ(table.seats[1].GetPlayText().GetText(), "10:0") << "black's clock waits";
    EXPECT_GT(table.seats[0].GetTimeTurn(), 85);
    EXPECT_EQ(table.seats[1].GetTurnText().GetText(), "--");
    EXPECT_TRUE(table.seats[0].GetTurnMarker().GetVisible());
    EXPECT_FALSE(table.seats[1].GetTurnMarker().GetVisible());

    // A tap on the cannon marks its targets, the capture over the screen included; a tap on the marker
    // over the enemy horse sends the capture, which happens when the server announces it.
    CQuanCoCoTuong& cannon = Piece(RED, 3, 0);
    TapOnBoard(table, cannon);
    ASSERT_TRUE(cannon.IsSelected());
    EXPECT_TRUE(cannon.GetRing().GetVisible());
    for (int row : {3, 4, 5, 6, 9}) {
        EXPECT_TRUE(CellOf(1, row).IsShown()) << row;
    }
    EXPECT_FALSE(CellOf(1, 8).IsShown()) << "a screen is needed to take, not to pass";
    EXPECT_FALSE(CellOf(1, 7).IsShown());
    TapOnBoard(table, CellOf(1, 9));
    ASSERT_TRUE(WaitSent(PLAYER_MOVE, 0));
    const ObjectPtr sent = LastSent(PLAYER_MOVE);
    EXPECT_EQ(e::GetValueOfSmartPointer(sent->GetInt(Params::QUAN_CO)), 3);
    EXPECT_EQ(e::GetValueOfSmartPointer(sent->GetInt(Params::COT)), 1);
    EXPECT_EQ(e::GetValueOfSmartPointer(sent->GetInt(Params::HANG)), 2);
    EXPECT_EQ(e::GetValueOfSmartPointer(sent->GetInt(Params::TO_COT)), 1);
    EXPECT_EQ(e::GetValueOfSmartPointer(sent->GetInt(Params::TO_HANG)), 9);
    EXPECT_TRUE(StandsOn(cannon, 1, 2)) << "nothing moves before the server says so";
    PushMove(MoveOf(RED, 3, 0, 1, 9));
    LetAnimationsEnd();
    EXPECT_TRUE(StandsOn(cannon, 1, 9));
    EXPECT_FALSE(Piece(BLACK, 2, 0).GetVisible());
    EXPECT_FALSE(cannon.IsSelected());
    EXPECT_FALSE(CellOf(1, 5).IsShown());
    EXPECT_TRUE(board().LastFrom().GetVisible() && board().LastTo().GetVisible());
    EXPECT_EQ(board().LastFrom().GetX(), CellOf(1, 2).GetX());
    EXPECT_EQ(board().LastTo().GetY(), CellOf(1, 9).GetY());
    ASSERT_EQ(table.seats[0].GetTakenCount(), 1);
    EXPECT_EQ(table.seats[0].GetTakenPicture(0), "image_ma_den.png");
    EXPECT_TRUE(table.seats[0].GetTakenIcon(0).GetVisible());
    EXPECT_EQ(table.seats[0].GetTurnText().GetText(), "--");
    EXPECT_GT(table.seats[1].GetTimeTurn(), 85);
    EXPECT_EQ(table.seats[0].GetPlayText().GetText(), "8:20");

    // Black's chariot takes the cannon back: the opponent's row shows a red piece.
    PushMove(MoveOf(BLACK, 4, 0, 1, 9));
    ASSERT_EQ(table.seats[1].GetTakenCount(), 1);
    EXPECT_EQ(table.seats[1].GetTakenPicture(0), "image_phao_do.png");
    EXPECT_FALSE(cannon.GetVisible());

    // A refused move: the overlay goes, the piece stays selected with its markers, and the player may
    // try again. While the own move awaits its answer even a very long frame resigns nothing; after
    // the refusal the countdown, already run out, resigns once.
    CQuanCoCoTuong& chariot = Piece(RED, 4, 1);
    TapOnBoard(table, chariot);
    ASSERT_TRUE(CellOf(8, 1).IsShown());
    TapOnBoard(table, CellOf(8, 1));
    ASSERT_TRUE(WaitSent(PLAYER_MOVE, 1));
    EXPECT_TRUE(manager().IsMoveAwaited());
    EXPECT_TRUE(CGlobal::Gui.IsLoading());
    PushUntil(PLAYER_MOVE, Params(false), [this] { return !manager().IsMoveAwaited(); });
    EXPECT_FALSE(CGlobal::Gui.IsLoading());
    EXPECT_TRUE(chariot.IsSelected() && CellOf(8, 1).IsShown());
    TapOnBoard(table, CellOf(8, 1));
    ASSERT_TRUE(WaitSent(PLAYER_MOVE, 2));
    const size_t resigns = Sent(PLAYER_XIN_THUA);
    test_support::RunFrames(1, 200.0f);
    test_support::RunFrames(3);
    EXPECT_EQ(Sent(PLAYER_XIN_THUA), resigns);
    PushUntil(PLAYER_MOVE, Params(false), [this] { return !manager().IsMoveAwaited(); });
    ASSERT_TRUE(WaitSent(PLAYER_XIN_THUA, resigns));
    test_support::RunFrames(1, 200.0f);
    test_support::RunFrames(3);
    EXPECT_EQ(Sent(PLAYER_XIN_THUA), resigns + 1) << "once";
    EXPECT_EQ(table.seats[0].GetTurnText().GetText(), "--");

    // The server goes on (it decides): a check, even announced as false, blinks the general and shows
    // the text; the next move without the key stops it.
    PushMove(MoveOf(RED, 4, 1, 8, 1));
    ObjectPtr check = MoveOf(BLACK, 4, 0, 1, 0);
    check->PutBool(Params::CHIEU_TUONG, false);
    PushMove(check);
    EXPECT_TRUE(Piece(RED, 7, 0).IsEatThreaten());
    EXPECT_EQ(table.textEffect.GetText(), "CHIẾU TƯỚNG");
    EXPECT_EQ(table.seats[1].GetTakenPicture(1), "image_ma_do.png");
    PushMove(MoveOf(RED, 4, 1, 8, 0));
    EXPECT_FALSE(Piece(RED, 7, 0).IsEatThreaten());

    // Draw offers: refused before five minutes of play in all, then sent, then refused again for five
    // announced moves.
    PushMove(MoveOf(BLACK, 4, 1, 8, 8));
    TapOn(table.btnXinHoa);
    EXPECT_EQ(CGlobal::Gui.GetLastMessage(), "Phải đủ 5 phút mới có thể xin hòa");
    CGlobal::Gui.HideAllPopup();
    ShuffleChariots(2, 440);
    TapOn(table.btnXinHoa);
    ASSERT_TRUE(WaitSent(PLAYER_XIN_HOA, 0));
    EXPECT_EQ(table.textNotice.GetText(), "Đã gửi yêu cầu xin hòa.");
    ShuffleChariots(4, 430);
    TapOn(table.btnXinHoa);
    EXPECT_EQ(CGlobal::Gui.GetLastMessage(), "Bạn vừa xin hòa xong");
    CGlobal::Gui.HideAllPopup();
    ShuffleChariots(1, 420);
    TapOn(table.btnXinHoa);
    ASSERT_TRUE(WaitSent(PLAYER_XIN_HOA, 1));

    // The opponent's offers: declined, then accepted; the opponent declines the player's.
    PushUntil(PLAYER_XIN_HOA, Params(), [] { return CGlobal::Gui.windowConfirm.GetVisible(); });
    EXPECT_EQ(CGlobal::Gui.windowConfirm.GetText().GetText(), "Đối thủ xin hòa!");
    TapConfirm(false);
    ASSERT_TRUE(WaitSent(PLAYER_TU_CHOI_HOA, 0));
    EXPECT_FALSE(CGlobal::Gui.IsLoading()) << "no answer comes to a declined offer";
    PushUntil(PLAYER_XIN_HOA, Params(), [] { return CGlobal::Gui.windowConfirm.GetVisible(); });
    TapConfirm(true);
    ASSERT_TRUE(WaitSent(PLAYER_DONG_Y_HOA, 0));
    PushUntil(PLAYER_TU_CHOI_HOA, Params(),
              [] { return CGlobal::Gui.GetLastMessage() == "Đối thủ từ chối hòa!"; });
    CGlobal::Gui.HideAllPopup();

    // The keep-alive goes every 60 seconds of a game, on the opponent's long turn.
    PushMove(MoveOf(BLACK, 4, 1, 8, 9, 420, 420, 90));
    PushMove(MoveOf(RED, 4, 1, 8, 1, 420, 420, 1000));
    const size_t alive = Sent(KeepConnection);
    test_support::RunFrames(61, 1.0f);
    ASSERT_TRUE(WaitSent(KeepConnection, alive));
    test_support::RunFrames(3);
    EXPECT_EQ(Sent(KeepConnection), alive + 1);

    // The own countdown runs out in one very long frame: the player resigns once.
    PushMove(MoveOf(BLACK, 4, 1, 8, 8, 420, 420, 5));
    const size_t timedOut = Sent(PLAYER_XIN_THUA);
    test_support::RunFrames(1, 200.0f);
    ASSERT_TRUE(WaitSent(PLAYER_XIN_THUA, timedOut));
    test_support::RunFrames(3, 10.0f);
    EXPECT_EQ(Sent(PLAYER_XIN_THUA), timedOut + 1);
    EXPECT_EQ(table.seats[0].GetTurnText().GetText(), "--");
    EXPECT_EQ(table.seats[0].GetPlayText().GetText(), "6:55") << "the game clock ran only the turn's 5 s";

    // The resign button sends at once; the result: the winner's text, the money, the game counted.
    const size_t resigned = Sent(PLAYER_XIN_THUA);
    TapOn(table.btnXinThua);
    ASSERT_TRUE(WaitSent(PLAYER_XIN_THUA, resigned));
    const int played = CGlobal::GameUserData.GetInt(ZONE_CO_TUONG);
    ObjectPtr finish = Finish(RED);
    auto affects = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
    auto affect = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
    affect->PutInt(Params::PHE, RED);
    affect->PutDouble(Params::USER_CASH, 12000);
    affect->PutDouble(Params::USER_CASH_AFFECT, 2000);
    affects->AddSFSObject(affect);
    finish->PutSFSArray(Params::USER_AFFECT, affects);
    PushUntil(GAME_FINISH, finish, [this] { return manager().GetState() == CChessManager::STATE_FINISHED; });
    EXPECT_EQ(table.textEffect.GetText(), "THẮNG");
    EXPECT_EQ(CGlobal::GameUserData.GetInt(ZONE_CO_TUONG), played + 1);
    EXPECT_DOUBLE_EQ(table.seats[0].GetUserCash(), 12000);
    EXPECT_EQ(table.seats[0].GetCashEffectText().GetText(), "+" + e::GetFrendlyNumber(2000));
    EXPECT_FALSE(table.btnXinHoa.GetVisible() || table.btnXinThua.GetVisible());
}

TEST_F(CoTuongFlowTest, AsBlackTheBoardIsTurnedAndASnapshotReplacesThePosition) {
    // A running game joined as black: the snapshot's position turned by a half turn, the red clock on
    // the opponent's seat, a piece taken earlier in the red player's row.
    snapshot->PutInt(Params::GAME_STATE, CChessManager::STATE_PLAYING);
    snapshot->PutInt(Params::PHE, BLACK);
    snapshot->PutInt(Params::CURRENT_PHE, RED);
    snapshot->PutSFSArray(Params::PLAYER_IN_GAME, Players(BLACK, true));
    snapshot->PutSFSArray(Params::BAN_CO, Board(StartPosition()));
    Clocks(snapshot, 300, 200, 60);
    auto taken = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
    auto horse = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
    horse->PutInt(Params::PHE, BLACK);
    horse->PutInt(Params::QUAN_CO, 2);
    taken->AddSFSObject(horse);
    snapshot->PutSFSArray(Params::QUAN_BI_AN_LIST, taken);
    Sit();
    ASSERT_EQ(manager().MySide(), BLACK);
    EXPECT_EQ(table.seats[0]._GetUserName(), kMe);
    EXPECT_EQ(table.seats[1]._GetUserName(), kOpponent);
    CQuanCoCoTuong& redGeneral = Piece(RED, 7, 0);
    EXPECT_EQ(redGeneral.GetX(), board().Cell(4, 9)->GetX());
    EXPECT_EQ(redGeneral.GetY(), board().Cell(4, 9)->GetY());
    EXPECT_EQ(Piece(RED, 4, 0).GetX(), board().Cell(8, 9)->GetX()) << "red's (0, 0) is the black view's (8, 9)";
    EXPECT_EQ(table.seats[1].GetPlayText().GetText(), "5:0");
    EXPECT_EQ(table.seats[0].GetPlayText().GetText(), "3:20");
    EXPECT_EQ(table.seats[1].GetTurnText().GetText(), "60");
    ASSERT_EQ(table.seats[1].GetTakenCount(), 1);
    EXPECT_EQ(table.seats[1].GetTakenPicture(0), "image_ma_den.png");
    EXPECT_TRUE(table.btnXinHoa.GetVisible());

    // Out of turn nothing is selected; after red's move the player's soldier offers its step, sent
    // back in the server's coordinates.
    CQuanCoCoTuong& soldier = Piece(BLACK, 1, 0);
    TapOnBoard(table, soldier);
    EXPECT_FALSE(soldier.IsSelected());
    PushMove(MoveOf(RED, 4, 0, 0, 1));
    EXPECT_EQ(Piece(RED, 4, 0).GetY(), board().Cell(8, 8)->GetY());
    TapOnBoard(table, soldier);
    ASSERT_TRUE(soldier.IsSelected());
    EXPECT_TRUE(board().Cell(8, 4)->IsShown());
    TapOnBoard(table, *board().Cell(8, 4));
    ASSERT_TRUE(WaitSent(PLAYER_MOVE, 0));
    EXPECT_EQ(e::GetValueOfSmartPointer(LastSent(PLAYER_MOVE)->GetInt(Params::HANG)), 6);
    EXPECT_EQ(e::GetValueOfSmartPointer(LastSent(PLAYER_MOVE)->GetInt(Params::TO_HANG)), 5);
    EXPECT_EQ(e::GetValueOfSmartPointer(LastSent(PLAYER_MOVE)->GetInt(Params::TO_COT)), 0);
    PushMove(MoveOf(BLACK, 1, 0, 0, 5));

    // A watcher who enters takes no seat; the opponent who leaves during the game keeps theirs.
    server.UserEnter(kRoom, sfstest::UserSpec(901, "binh"));
    server.UserEnter(kRoom, sfstest::UserSpec(902, kOpponent));
    server.UserExit(kRoom, 902);
    PushMove(MoveOf(RED, 4, 0, 0, 2));
    EXPECT_EQ(table.seats[1]._GetUserName(), kOpponent);
    EXPECT_NE(table.seats[0]._GetUserName(), "binh");

    // A leave registered during the game.
    TapOn(table.btnBack);
    test_support::RunFrames(2);
    ASSERT_TRUE(CGlobal::Gui.windowConfirm.GetVisible());
    TapConfirm(true);
    ASSERT_TRUE(manager().IsLeaveRegistered());

    // The connection drops and comes back: the new snapshot replaces the whole position.
    snapshot = Params();
    snapshot->PutInt(Params::GAME_STATE, CChessManager::STATE_PLAYING);
    snapshot->PutInt(Params::PHE, BLACK);
    snapshot->PutInt(Params::CURRENT_PHE, BLACK);
    snapshot->PutSFSArray(Params::PLAYER_IN_GAME, Players(BLACK, true));
    snapshot->PutSFSArray(Params::BAN_CO,
                          Board({{RED, 7, 0, 4, 0}, {BLACK, 7, 0, 3, 9}, {RED, 4, 0, 0, 5}}));
    Clocks(snapshot, 250, 150, 40);
    server.OnExtension(GAME_STATE, [this](const sfstest::ExtensionCall& call) { call.Reply(snapshot); });
    const size_t asked = Sent(GAME_STATE);
    server.DropConnection(myId);
    ASSERT_TRUE(WaitSent(GAME_STATE, asked));
    ASSERT_TRUE(Until([&soldier] { return !soldier.GetVisible() && !CGlobal::Gui.IsLoading(); }));
    EXPECT_EQ(CGlobal::Client.GetStage(), StageType::CoTuong);
    EXPECT_TRUE(StandsOn(Piece(RED, 4, 0), 0, 5)) << "the red chariot stands on the black soldier's point";
    EXPECT_TRUE(StandsOn(Piece(BLACK, 7, 0), 3, 9));
    int shown = 0;
    for (int side : {RED, BLACK}) {
        for (int slot = 0; slot < 16; ++slot) {
            shown += board().Piece(side, slot)->GetVisible() ? 1 : 0;
        }
    }
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(table.seats[1].GetTakenCount(), 0);
    EXPECT_EQ(table.seats[0].GetTurnText().GetText(), "40");
    // The soldier that was taken off attacks nothing: the general may step beside the chariot's file.
    TapOnBoard(table, Piece(BLACK, 7, 0));
    ASSERT_TRUE(Piece(BLACK, 7, 0).IsSelected());
    EXPECT_TRUE(CellOf(4, 9).IsShown() == false) << "the red general faces that file";
    EXPECT_TRUE(CellOf(3, 8).IsShown());

    // The end, then the next ready phase: the registered leave is carried out.
    PushUntil(GAME_FINISH, Finish(BLACK), [this] { return manager().GetState() == CChessManager::STATE_FINISHED; });
    EXPECT_EQ(table.textEffect.GetText(), "THẮNG");
    ObjectPtr waiting = Params();
    waiting->PutInt(Params::PHE, BLACK);
    waiting->PutSFSArray(Params::PLAYER_LIST, Players(BLACK, false));
    Push(GAME_WAITING, waiting);
    ASSERT_TRUE(Until([] { return CGlobal::Client.GetStage() == StageType::Lobby; }));
    for (CPlayerCoTuong& seat : table.seats) {
        EXPECT_EQ(seat.GetTakenCount(), 0);
    }
}

TEST_F(CoTuongFlowTest, ASpectatorWatchesAndCannotPlay) {
    snapshot->PutInt(Params::GAME_STATE, CChessManager::STATE_PLAYING);
    snapshot->PutInt(Params::PHE, 0);
    snapshot->PutInt(Params::CURRENT_PHE, RED);
    snapshot->PutSFSArray(Params::PLAYER_IN_GAME, Players(0, true));
    snapshot->PutSFSArray(Params::BAN_CO, Board(StartPosition()));
    Clocks(snapshot, 600, 600, 90);
    Sit();
    EXPECT_EQ(table.seats[0]._GetUserName(), kOpponent) << "red's seat on the left";
    EXPECT_EQ(table.seats[1]._GetUserName(), "binh");
    EXPECT_FALSE(table.btnXinHoa.GetVisible() || table.btnXinThua.GetVisible());
    TapOnBoard(table, Piece(RED, 4, 0));
    EXPECT_FALSE(Piece(RED, 4, 0).IsSelected());
    for (CButton* button : {&table.btnXinHoa, &table.btnXinThua}) {
        manager().OnClickButton(button);
        EXPECT_EQ(CGlobal::Gui.GetLastMessage(), "Bạn là người xem");
        CGlobal::Gui.HideAllPopup();
    }
    test_support::RunFrames(1, 200.0f);
    test_support::RunFrames(3);
    EXPECT_EQ(Sent(PLAYER_XIN_HOA) + Sent(PLAYER_XIN_THUA), 0u);
    // A move naming no piece, or no point, changes nothing.
    Push(PLAYER_MOVE, MoveOf(RED, 9, 0, 0, 1));
    Push(PLAYER_MOVE, MoveOf(RED, 4, 0, 0, 12));
    PushMove(MoveOf(RED, 2, 0, 2, 2));
    EXPECT_TRUE(StandsOn(Piece(RED, 4, 0), 0, 0));
    LetAnimationsEnd();
    EXPECT_TRUE(StandsOn(Piece(RED, 2, 0), 2, 2));
    PushUntil(GAME_FINISH, Finish(BLACK), [this] { return manager().GetState() == CChessManager::STATE_FINISHED; });
    EXPECT_EQ(table.textEffect.GetText(), "ĐEN THẮNG");
}

}  // namespace
