/*
 * Runs a two-sided chess table between the server and the stage's widgets. Server commands enter
 * through DoTableCommand, whose handlers update the board, the seats and the clocks; taps enter
 * through OnTableButton and leave as requests. A tapped move is only sent: the piece moves when
 * the server announces it and PlayerMove applies it. state_ decides whether the clocks run on
 * screen, and LoadTableSnapshot rebuilds the whole table from one message. The local side is
 * stored in the model before seats are filled or points are turned into the local view, because
 * both depend on it.
 */
#include "games/chess/CChessManager.h"

#include <boost/make_shared.hpp>

#include <cmath>
#include <cstdio>

#include "net/CGameUserData.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "platform/sfs2x/Entities/Variables/Variable.h"
#include "platform/sfs2x/Requests/ExtensionRequest.h"
#include "screens/CGui.h"
#include "table/CTableScreens.h"
#include "table/TableValues.h"

using namespace ConStantCoTuong;
using e::GetValueOfSmartPointer;

namespace {

// Returned by View() when view_ is null, so callers test the single widgets and never the view
// itself.
const CChessView kNoView;
// The room variable that tells a quick game from a slow one.
constexpr const char* kQuickVar = "Nhanh";

// Reads through the smart pointer that GetInt returns. params itself is not checked, so it must
// not be null.
int IntOf(const CTableCore::ObjectPtr& params, const char* key) {
    return GetValueOfSmartPointer(params->GetInt(key));
}

}  // namespace

namespace {

// Both constructors take their traits from here, so that the tables differ by zone alone.
CTableTraits ChessTraits(const char* zone) {
    CTableTraits traits;
    traits.zone = zone;
    // Seat 0 is the local side (red's for a spectator); whoever else enters watches.
    traits.seatPolicy = SeatPolicy::BySide;
    traits.busyUntilFirstAnswer = true;
    return traits;
}

}  // namespace

CChessManager::CChessManager() : CTableManager(ChessTraits(ZONE_CO_TUONG)) {}

CChessManager::CChessManager(const CChessView* view, const char* zone)
    : CTableManager(ChessTraits(zone)), view_(view) {
    // The table core sees the stage's widgets from the start, before Start runs.
    BeginStart(&View().table);
}

const CChessView& CChessManager::View() const {
    return view_ != nullptr ? *view_ : kNoView;
}

// ---------------------------------------------------------------- decisions

int CChessManager::SeatOfSide(int side, int mySide) {
    // A player of black gets black at seat 0 and red at seat 1; a spectator, whose side is
    // PHE_NONE, gets red at seat 0 and black at seat 1. Anything that is not a side gives -1,
    // which Seat turns into null.
    if (!IsSide(side)) {
        return -1;
    }
    if (side == mySide || (mySide == PHE_NONE && side == PHE_DO)) {
        return 0;
    }
    return 1;
}

// Returns the text that explains why a draw may not be offered now, or null when it may. The
// checks run in order, so a spectator is told so whatever the clocks say.
const char* CChessManager::DrawRefusal(int mySide, float initialClock, float clock0, float clock1,
                                       int cooldown) {
    if (!IsSide(mySide)) {
        return TEXT_SPECTATOR;
    }
    // Both clocks start from initialClock, so the difference is the time played by the two sides
    // together: with 600 at the start and 580 and 570 left, 1200 − 580 − 570 = 50 seconds.
    if (2 * initialClock - clock0 - clock1 < DRAW_PLAYED_SECONDS) {
        return TEXT_DRAW_TOO_EARLY;
    }
    if (cooldown >= 1) {
        return TEXT_DRAW_JUST_ASKED;
    }
    return nullptr;
}

// ---------------------------------------------------------------- helpers

int CChessManager::MySide() const {
    // Without a board the answer is PHE_NONE, the same as for a spectator.
    return View().board != nullptr ? View().board->Model().GetMySide() : PHE_NONE;
}

int CChessManager::SideToMove() const {
    return View().board != nullptr ? View().board->Model().GetSideToMove() : PHE_NONE;
}

CPlayerCoTuong* CChessManager::Seat(int index) const {
    // Any other index, -1 included, gives null, so callers may pass the result of a seat lookup
    // directly and test the pointer.
    return index == 0 || index == 1 ? View().seats[index] : nullptr;
}

CChessManager::ObjectPtr CChessManager::NewParams() {
    return boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
}

void CChessManager::ShowButton(CButton* button, bool shown, const char* text) {
    if (button == nullptr || !button->IsCreated()) {
        return;
    }
    // A null text keeps the label the button has, which the calls that only hide a button rely on.
    if (text != nullptr) {
        button->SetText(std::string(text));
    }
    button->SetVisible(shown);
}

void CChessManager::ShowModal(const std::string& text) const {
    CGlobal::Gui.ShowMessage(text, 0, "");
}

void CChessManager::ShowEffect(const std::string& text) const {
    ShowTextEffect(View().effect, text);
}

void CChessManager::SetTitle(const ObjectPtr& params) const {
    CText* title = View().title;
    if (title == nullptr || !title->IsCreated()) {
        return;
    }
    // Without a joined room the title shows table number 0, and a missing quick-game variable
    // counts as a slow game. Room 12 with the variable set gives the title name followed by " -
    // B12 - NHANH - CƯỢC " and the stake.
    const auto room = CGlobal::Network.LastJoinedRoom();
    const auto quick = room ? room->GetVariable(kQuickVar) : nullptr;
    const bool isQuick = quick && GetValueOfSmartPointer(quick->GetBoolValue());
    const long id = room ? room->Id() : 0;
    const std::string stake = table::StakeText(GetValueOfSmartPointer(params->GetDouble(Params::GAME_CASH)));
    title->SetText(std::string(View().titleName) + " - B" + std::to_string(id) +
                   (isQuick ? " - NHANH - CƯỢC " : " - CHẬM - CƯỢC ") + stake);
}

// Seats one player from a server entry and tells whether that worked. False means a null entry or
// a side that has no seat; true guarantees a seat index of 0 or 1, which GameWaiting uses as an
// array index. turnTime_ must be set before, since it is handed to the seat.
bool CChessManager::FillSideSeat(const ObjectPtr& player, bool ready) {
    if (!player) {
        return false;
    }
    const int side = IntOf(player, Params::PHE);
    const int index = SetPlayerIndex(side);
    CPlayerCoTuong* seat = Seat(index);
    if (seat == nullptr) {
        engine::Log("CChessManager::FillSideSeat a player of no side (%d) left out", side);
        return false;
    }
    seat->SetVisible(true);
    FillSeat(index, player, ready);
    seat->SetPlayerExtraInfo(side, turnTime_);
    return true;
}

// The server names the clocks by colour, so each one goes through the seat lookup: for a player of
// black, the red clock ends up at seat 1.
void CChessManager::SetGameClocks(const ObjectPtr& params) {
    const float red = table::ReadSeconds(params, Params::TIME_REMAIN_DO);
    const float black = table::ReadSeconds(params, Params::TIME_REMAIN_DEN);
    if (CPlayerCoTuong* seat = Seat(GetPlayerIndex(PHE_DO))) {
        seat->SetTimePlay(red);
    }
    if (CPlayerCoTuong* seat = Seat(GetPlayerIndex(PHE_DEN))) {
        seat->SetTimePlay(black);
    }
}

// Gives the turn to a side: restarts the turn clock and moves the turn marker. The seat off turn
// gets -1 as its turn time. A side without a seat stops the clock and leaves both seats unmarked.
void CChessManager::StartTurn(int side, const ObjectPtr& params) {
    const int onTurn = GetPlayerIndex(side);
    if (onTurn >= 0) {
        StartTurnClock(onTurn, params);
    } else {
        StopTurnClock();
    }
    for (int i = 0; i < 2; ++i) {
        CPlayerCoTuong* seat = Seat(i);
        if (seat == nullptr) {
            continue;
        }
        seat->SetTimeTurn(i == onTurn ? table::ReadSeconds(params, Params::TIME_REMAIN) : -1);
        seat->ShowTurnMarker(i == onTurn);
    }
    // A new turn allows one new resignation by timeout; see OnTurnTimeUp.
    resigned_ = false;
    // OnTableUpdate charges the game clock with the drop from this value, so it must start at the
    // new turn's time. A value kept from the turn before would be charged to the wrong player.
    turnShown_ = std::max(0.0f, GetTurnClock().GetRemaining());
}

// Adds the listed pieces to the model without clearing it first, so callers reset the board
// before. The local side must be set as well. Board() is not checked here; it has to exist.
void CChessManager::PlaceBoard(const ObjectPtr& params, bool withUp) {
    CBanCoView* board = Board();
    const auto list = params->GetSFSArray(Params::BAN_CO);
    const size_t count = list ? list->Size() : 0;
    for (size_t i = 0; i < count; ++i) {
        const ObjectPtr p = list->GetSFSObject(i);
        if (!p) {
            continue;
        }
        // An "up" piece is one still to be revealed, as MovePiece shows. With withUp each entry
        // carries its own flag, as in a running Co Up game. Without it all pieces get the same
        // value: true at the start of Co Up, false in Co Tuong.
        const bool up = withUp ? GetValueOfSmartPointer(p->GetBool(Params::IS_UP)) : View().coUp;
        if (!board->Model().SetQuanCo(IntOf(p, Params::PHE), IntOf(p, Params::QUAN_CO), IntOf(p, Params::COT),
                                      IntOf(p, Params::HANG), IntOf(p, Params::THU_TU), up)) {
            engine::Log("CChessManager::PlaceBoard an entry naming no piece or point left out");
        }
    }
    // One Sync after the loop shows the whole position at once.
    board->Sync();
}

void CChessManager::ShowGameButtons() {
    // Spectators get both buttons hidden, not disabled.
    const bool player = IsLocalInGame();
    ShowButton(View().draw, player, TEXT_DRAW);
    ShowButton(View().resign, player, TEXT_RESIGN);
}

void CChessManager::ShowOwnReadyButton() {
    if (IsLocalInGame()) {
        ShowReadyButton();
    } else {
        HideReadyButton();
    }
}

void CChessManager::KeepConnection() {
    Repeat(
        KEEP_ALIVE_SECONDS,
        [] {
            // The leading :: picks the global command; inside the class the plain name would mean
            // this method. The busy overlay is taken down right after sending, so this periodic
            // message does not cover the game.
            SendTableRequest(::KeepConnection, nullptr);
            CGlobal::Function.HideBusy();
        },
        KEEP_ALIVE_TIMER);
}

// Stops the keep-alive and the turn clock and clears both turn displays. The game clocks are not
// touched, so the seats go on showing the time each side had left.
void CChessManager::EndGameClocks() {
    StopKeepAlive();
    StopTurnClock();
    for (int i = 0; i < 2; ++i) {
        if (CPlayerCoTuong* seat = Seat(i)) {
            seat->SetTimeTurn(-1);
            seat->ShowTurnMarker(false);
        }
    }
}

// ---------------------------------------------------------------- the table pattern's hooks

bool CChessManager::DoTableCommand(const std::string& command, const ObjectPtr& params) {
    // The handlers below use Board() without a test and rely on this check. Returning false
    // reports the command as not handled.
    if (Board() == nullptr) {
        return false;
    }
    if (command == PLAYER_MOVE) {
        PlayerMove(params);
    } else if (command == PLAYER_XIN_HOA) {
        PlayerXinHoa();
    } else if (command == PLAYER_TU_CHOI_HOA) {
        PlayerTuChoiHoa();
    } else if (command == GAME_WAIT_PLAYER) {
        GameWaitPlayer();
    } else if (command == GAME_WAITING) {
        GameWaiting(params);
    } else if (command == GAME_START) {
        GameStart(params);
    } else if (command == GAME_FINISH) {
        GameFinished(params);
    } else if (command == PLAYER_READY) {
        PlayerReady(params);
    } else if (command == PLAYER_EARN_EXP) {
        PlayerEarnExp(params);
    } else if (command == PLAYER_CHANGE_CASH) {
        PlayerChangeCash(params);
    } else {
        return false;
    }
    return true;
}

void CChessManager::OnTableUpdate(float /*dt*/) {
    if (state_ != STATE_PLAYING) {
        return;
    }
    // The seat on turn shows the turn clock's time; its game clock runs with it and rests with it at
    // zero until the server's next announcement.
    CPlayerCoTuong* seat = Seat(GetTurnSeat());
    if (seat == nullptr) {
        return;
    }
    // Clamped at zero, so an overdue turn clock takes nothing more from the game clock.
    const float remaining = std::max(0.0f, GetTurnClock().GetRemaining());
    // The game clock loses just what the turn clock lost since the last update: from 12.0 shown to
    // 11.5 remaining takes off 0.5. If the remaining time has gone up, nothing is charged.
    if (turnShown_ > remaining) {
        seat->SetTimePlay(seat->GetTimePlay() - (turnShown_ - remaining));
    }
    turnShown_ = remaining;
    // After a timeout the turn display stays at the -1 set by OnTurnTimeUp; without this test the
    // next update would bring it back.
    if (!resigned_) {
        seat->SetTimeTurn(remaining);
    }
}

void CChessManager::OnTurnTimeUp() {
    // Only the player whose own turn ran out resigns, and once per turn: spectators and the
    // waiting side do nothing here. StartTurn clears resigned_ again.
    if (state_ != STATE_PLAYING || !IsLocalInGame() || SideToMove() != MySide() || resigned_) {
        return;
    }
    resigned_ = true;
    if (CPlayerCoTuong* seat = Seat(GetPlayerIndex(MySide()))) {
        seat->SetTimeTurn(-1);
    }
    PlayerChiuThua();
}

// Returns true when the tap belongs to the chess table, even if it has no effect, and false to
// leave the button to others.
bool CChessManager::OnTableButton(CButton* button) {
    CBanCoView* board = Board();
    if (board == nullptr) {
        return false;
    }
    const CChessView& view = View();
    if (button == view.draw) {
        XinHoa_OnClick();
        return true;
    }
    if (button == view.resign) {
        XinThua_OnClick();
        return true;
    }
    int side = 0;
    int slot = -1;
    if (board->FindPiece(button, side, slot)) {
        // A tap on a piece changes the local selection at most; nothing is sent to the server.
        board->QuanCo_OnClick(side, slot);
        return true;
    }
    if (const COCoCoTuong* cell = board->FindCell(button)) {
        // One request at a time: the next move waits for the answer to this one.
        if (IsOwnRequestPending()) {
            return true;
        }
        // Empty when the selected piece may not go to this point; the tap then counts as handled
        // but sends nothing.
        if (const auto request = board->CanMove_OnClick(cell->GetColumn(), cell->GetRow())) {
            ObjectPtr params = NewParams();
            params->PutInt(Params::QUAN_CO, request->quanCo);
            params->PutInt(Params::HANG, request->hang);
            params->PutInt(Params::COT, request->cot);
            params->PutInt(Params::TO_HANG, request->toHang);
            params->PutInt(Params::TO_COT, request->toCot);
            // The board is left as it is. The piece moves in PlayerMove, when the server announces
            // the move to the table.
            SendOwnRequest(PLAYER_MOVE, params);
        }
        return true;
    }
    return false;
}

// Full reset: empties the board and clears the game information of both seats. Unlike
// ClearBoardOnce it neither reads nor sets boardCleared_, so it does its work on every call.
void CChessManager::ClearBoard() {
    if (CBanCoView* board = Board()) {
        board->ResetBanCo();
    }
    if (View().centre != nullptr && View().centre->IsCreated()) {
        View().centre->SetText(std::string());
    }
    HideReadyButton();
    ShowButton(View().draw, false);
    ShowButton(View().resign, false);
    for (int i = 0; i < 2; ++i) {
        if (CPlayerCoTuong* seat = Seat(i)) {
            seat->ClearGameInfo();
        }
    }
}

void CChessManager::ClearBoardOnce() {
    // Several events ask for this clearing, such as waiting for players and the ready answer of
    // seat 0. While the flag is set, later calls change nothing.
    if (boardCleared_) {
        return;
    }
    boardCleared_ = true;
    CBanCoView* board = Board();
    if (board != nullptr && !View().coUp) {
        // Only the generals stay on a cleared Co Tuong board, in the model as on the screen.
        for (int side = PHE_DO; side <= PHE_DEN; ++side) {
            // Starts at slot 1 because slot 0 is the general.
            for (int slot = 1; slot < SLOT_COUNT; ++slot) {
                board->Model().Dead(side, slot);
            }
        }
        // Dead changes the model only; the Sync inside Deselect is what hides the widgets. A Co Up
        // board skips this block and keeps its pieces.
        board->Deselect();
    }
    if (board != nullptr) {
        board->HideLastMove();
    }
    if (View().centre != nullptr && View().centre->IsCreated()) {
        View().centre->SetText(std::string());
    }
    HideReadyButton();
    ShowButton(View().draw, false);
    ShowButton(View().resign, false);
}

void CChessManager::OnForceLeave() {
    HideReadyButton();
    StopKeepAlive();
}

// ---------------------------------------------------------------- the player's requests

void CChessManager::XinHoa_OnClick() {
    const CPlayerCoTuong* me = Seat(0);
    const CPlayerCoTuong* other = Seat(1);
    const char* refusal = DrawRefusal(MySide(), initialClock_, me ? me->GetTimePlay() : 0,
                                      other ? other->GetTimePlay() : 0, drawCooldown_);
    if (refusal != nullptr) {
        ShowModal(refusal);
        return;
    }
    SendTableRequest(PLAYER_XIN_HOA, nullptr);
    PublicMessage(TEXT_DRAW_SENT);
    // PlayerMove counts this down by one for each announced move of either side, and DrawRefusal
    // refuses a new offer until it reaches 0.
    drawCooldown_ = DRAW_COOLDOWN_MOVES;
}

void CChessManager::XinThua_OnClick() {
    if (!IsLocalInGame()) {
        ShowModal(TEXT_SPECTATOR);
        return;
    }
    PlayerChiuThua();
}

// Shared by the resign button and the turn timeout. Nothing changes locally; the end of the game
// is shown when "GAME_FINISH" arrives.
void CChessManager::PlayerChiuThua() {
    SendTableRequest(PLAYER_XIN_THUA, nullptr);
}

// The answers to the opponent's offer get no answer of their own (an accepted draw ends with
// "GAME_FINISH"), so they leave no busy overlay behind.
void CChessManager::DongYHoa() {
    SendTableRequest(PLAYER_DONG_Y_HOA, nullptr);
    CGlobal::Function.HideBusy();
}

void CChessManager::TuChoiHoa() {
    SendTableRequest(PLAYER_TU_CHOI_HOA, nullptr);
    CGlobal::Function.HideBusy();
}

// ---------------------------------------------------------------- commands

void CChessManager::GameWaitPlayer() {
    // The state and the clocks change in any case; the board is cleared only if
    // BeginWaitingForPlayers agrees. The snapshot uses this method too, for a table still waiting
    // for players.
    state_ = STATE_WAITING_PLAYERS;
    EndGameClocks();
    if (!BeginWaitingForPlayers()) {
        return;
    }
    ClearBoardOnce();
}

void CChessManager::GameWaiting(const ObjectPtr& params) {
    state_ = STATE_READY_PHASE;
    EndGameClocks();
    OnWaitingState();
    // Asked after OnWaitingState, so that seats and board are not filled for a visit that has
    // ended.
    if (IsVisitOver()) {
        return;
    }
    Board()->Model().SetMySide(IntOf(params, Params::PHE));
    // Marks the seats the list names; the others are emptied below. If only the player of seat 0
    // is listed, filled is {true, false} and an active seat 1 leaves.
    bool filled[2] = {false, false};
    const auto list = params->GetSFSArray(Params::PLAYER_LIST);
    const size_t count = list ? list->Size() : 0;
    for (size_t i = 0; i < count; ++i) {
        const ObjectPtr player = list->GetSFSObject(i);
        if (FillSideSeat(player, false)) {
            filled[SetPlayerIndex(IntOf(player, Params::PHE))] = true;
        }
    }
    for (int i = 0; i < 2; ++i) {
        if (!filled[i] && Seat(i) != nullptr && Seat(i)->IsActive()) {
            Seat(i)->Leave();
        }
    }
    if (IsLocalInGame()) {
        ShowReadyButton(true);
    } else {
        HideReadyButton();
    }
    Board()->Sync();
}

void CChessManager::GameStart(const ObjectPtr& params) {
    CBanCoView* board = Board();
    // The reset comes first because PlaceBoard only adds pieces, and the sides are set before
    // clocks, turn and pieces, which are given out by side.
    board->ResetBanCo();
    for (int i = 0; i < 2; ++i) {
        if (CPlayerCoTuong* seat = Seat(i)) {
            seat->ClearGameInfo();
        }
    }
    state_ = STATE_PLAYING;
    board->Model().SetMySide(IntOf(params, Params::PHE));
    board->Model().SetSideToMove(IntOf(params, Params::CURRENT_PHE));
    SetGameClocks(params);
    // Read back from seat 0 after SetGameClocks has filled it. DrawRefusal later uses it as the
    // starting time of both sides.
    initialClock_ = Seat(0) != nullptr ? Seat(0)->GetTimePlay() : 0;
    drawCooldown_ = 0;
    StartTurn(SideToMove(), params);
    PlaceBoard(params, false);
    HideReadyButton();
    ShowGameButtons();
    if (IsLocalInGame() && MySide() == SideToMove()) {
        CGlobal::Function.Vibrate();
    }
    KeepConnection();
}

// Applies a move that PlayerMove has already checked: the slot exists, the piece is alive and the
// point is on the board. The taken piece goes to the mover's seat. If the board refuses the move,
// neither the taken piece nor the last-move markers are updated.
void CChessManager::MovePiece(int side, int slot, int column, int row, const ObjectPtr& params) {
    CBanCoView* board = Board();
    CBanCoModel& model = board->Model();
    // The start point and the target's content are read before MoveTo, which overwrites them in
    // the model.
    const SQuanCo before = model.GetQuan(side, slot);
    const SOCo target = model.GetOCo(column, row);
    CPlayerCoTuong* mover = Seat(GetPlayerIndex(side));
    if (View().coUp) {
        // Co Up names the piece a move reveals; the taken piece comes from the parameters, as each
        // viewer may know it: a face-down piece taken by the opponent or watched stays face down.
        if (model.IsUp(side, slot)) {
            // Revealed before MoveTo, whose Sync then draws the piece with its real kind.
            model.Reveal(side, slot, IntOf(params, Params::QUAN_CO));
        }
        if (!board->MoveTo(side, slot, column, row)) {
            return;
        }
        if (params->ContainsKey(Params::QUAN_CO_BI_AN) && mover != nullptr) {
            const int kind = IntOf(params, Params::QUAN_CO_BI_AN);
            const bool faceDown = GetValueOfSmartPointer(params->GetBool(Params::IS_UP));
            const bool ownSeat = IsLocalInGame() && GetPlayerIndex(side) == 0;
            // A piece flagged face-down is stored with its real kind only when the local player
            // took it. The opponent's seat, and either seat for a spectator, gets the face-down
            // QUAN_CO.
            mover->AddQuanAn(faceDown && !ownSeat ? QUAN_CO : kind);
        }
    } else {
        if (!board->MoveTo(side, slot, column, row)) {
            return;
        }
        // True only when the point held an opposing piece before the move, so a move to an empty
        // point adds nothing.
        if (target.side == Opponent(side) && mover != nullptr) {
            mover->AddQuanAn(target.kind);
        }
    }
    board->SetLastMove(before.column, before.row, column, row);
}

void CChessManager::PlayerMove(const ObjectPtr& params) {
    CBanCoView* board = Board();
    CBanCoModel& model = board->Model();
    const int side = IntOf(params, Params::PHE);
    const int kind = IntOf(params, Params::QUAN_CO);
    const int slot = model.GetSlot(side, kind, IntOf(params, Params::THU_TU));
    // The server names points in its own view; they are turned to the local side's view before
    // they touch the board.
    const SPoint to = ServerToLocal(MySide(), SPoint{IntOf(params, Params::TO_COT), IntOf(params, Params::TO_HANG)});
    const SQuanCo piece = model.GetQuan(side, slot);
    if (slot < 0 || piece.dead || !InBoard(to.column, to.row)) {
        engine::Log("CChessManager::PlayerMove a move naming no piece or point of side %d: nothing changes", side);
        return;
    }
    // The selection goes before the piece moves, because its target markers were worked out for
    // the old position.
    board->Deselect();
    MovePiece(side, slot, to.column, to.row, params);
    board->SetEatThreaten(side, false);
    // The presence of the key alone means check; its value is not read. Otherwise the opponent's
    // general stops blinking, as the mover's did above.
    if (params->ContainsKey(Params::CHIEU_TUONG)) {
        ShowEffect(TEXT_CHECK);
        board->SetEatThreaten(Opponent(side), true);
    } else {
        board->SetEatThreaten(Opponent(side), false);
    }
    SetGameClocks(params);
    // The side to move is stored before the test below, which reads it back to decide whether the
    // local player is now on turn.
    model.SetSideToMove(Opponent(side));
    StartTurn(Opponent(side), params);
    if (IsLocalInGame() && MySide() == SideToMove()) {
        CGlobal::Function.Vibrate();
    }
    if (drawCooldown_ > 0) {
        --drawCooldown_;
    }
}

void CChessManager::GameFinished(const ObjectPtr& params) {
    const CPlayerCoTuong* me = Seat(0);
    // The hand counts only if seat 0 was ready.
    if (me != nullptr && me->IsReady()) {
        CountFinishedHand();
    }
    ShowButton(View().draw, false);
    ShowButton(View().resign, false);
    const int winner = IntOf(params, Params::PHE);
    if (winner == PHE_NONE) {
        ShowEffect(TEXT_DRAWN);
    } else if (IsLocalInGame()) {
        ShowEffect(winner == MySide() ? TEXT_WIN : TEXT_LOSE);
    } else {
        // A spectator has no side of their own, so the text names the winning colour.
        ShowEffect(std::string(winner == PHE_DO ? TEXT_RED : TEXT_BLACK) + TEXT_WIN);
    }
    const auto list = params->GetSFSArray(Params::USER_AFFECT);
    const size_t count = list ? list->Size() : 0;
    for (size_t i = 0; i < count; ++i) {
        const ObjectPtr affect = list->GetSFSObject(i);
        CPlayerCoTuong* seat = affect ? Seat(GetPlayerIndex(IntOf(affect, Params::PHE))) : nullptr;
        if (seat != nullptr) {
            seat->SetUserCash(GetValueOfSmartPointer(affect->GetDouble(Params::USER_CASH)));
            seat->ShowCashAffect(GetValueOfSmartPointer(affect->GetDouble(Params::USER_CASH_AFFECT)));
        }
    }
    EndGameClocks();
    Board()->Deselect();
    // From here on OnTableUpdate and OnTurnTimeUp return early, so the game clocks stay as they
    // are and no timeout can resign a finished game.
    state_ = STATE_FINISHED;
}

void CChessManager::PlayerReady(const ObjectPtr& params) {
    const int seat = GetPlayerIndex(GetValueOfSmartPointer(params->GetUtfString(Params::USER_NAME)));
    CPlayerCoTuong* s = Seat(seat);
    if (s == nullptr) {
        return;
    }
    s->SetReady(GetValueOfSmartPointer(params->GetBool(Params::IS_READY)));
    // Seat 0 is red's for a spectator, so red's answer clears the board there too;
    // ShowOwnReadyButton then hides the button, since the viewer does not play.
    if (seat == 0) {
        ClearBoardOnce();
        ShowOwnReadyButton();
    }
}

void CChessManager::PlayerEarnExp(const ObjectPtr& params) {
    CPlayerCoTuong* me = Seat(0);
    if (me == nullptr) {
        return;
    }
    const double exp = GetValueOfSmartPointer(params->GetDouble(Params::EXP_EARN));
    // Only a gain gets a plus sign in front; for zero or a loss none is added.
    me->SetEarnExp((exp > 0 ? "+" : "") + e::GetFrendlyNumber(exp) + "Elo");
    if (GetValueOfSmartPointer(params->GetBool(Params::IS_LEVEL_UP))) {
        ShowEffect(CTableCore::TEXT_LEVEL_UP);
    }
    // The cash part is optional: without the key the seat's cash stays as it was.
    if (params->ContainsKey(Params::USER_CASH_AFFECT)) {
        me->ShowCashAffect(GetValueOfSmartPointer(params->GetDouble(Params::USER_CASH_AFFECT)));
        me->SetUserCash(GetValueOfSmartPointer(params->GetDouble(Params::USER_CASH)));
    }
}

void CChessManager::PlayerChangeCash(const ObjectPtr& params) {
    CPlayerCoTuong* seat = Seat(GetPlayerIndex(IntOf(params, Params::PHE)));
    if (seat != nullptr) {
        seat->SetUserCash(GetValueOfSmartPointer(params->GetDouble(Params::USER_CASH)));
        seat->ShowCashAffect(GetValueOfSmartPointer(params->GetDouble(Params::USER_CASH_AFFECT)));
    }
    // The message is shown even when the side has no seat.
    PublicMessage(GetValueOfSmartPointer(params->GetUtfString(Params::USER_MESSAGE_AFFECT)));
}

void CChessManager::PlayerXinHoa() {
    // The dialog may be answered after this session has ended. The callbacks therefore test the
    // weak pointer before they use the raw manager pointer, and an answer given too late sends
    // nothing.
    std::weak_ptr<char> session = Session();
    CChessManager* manager = this;
    table::AskConfirm(
        TEXT_DRAW_OFFERED,
        [session, manager] {
            if (!session.expired()) {
                manager->DongYHoa();
            }
        },
        [session, manager] {
            if (!session.expired()) {
                manager->TuChoiHoa();
            }
        });
}

void CChessManager::PlayerTuChoiHoa() {
    ShowModal(TEXT_DRAW_DECLINED);
}

// ---------------------------------------------------------------- snapshot

void CChessManager::LoadTableSnapshot(const ObjectPtr& params) {
    CBanCoView* board = Board();
    if (board == nullptr) {
        return;
    }
    SetTitle(params);
    // Set before the seats are filled, because FillSideSeat passes it on to each player's seat.
    turnTime_ = table::ReadSeconds(params, Params::TIME_WAITING);
    state_ = IntOf(params, Params::GAME_STATE);
    smsNumber_ = GetValueOfSmartPointer(params->GetUtfString(Params::SMS_NUMBER));
    smsContent_ = GetValueOfSmartPointer(params->GetUtfString(Params::SMS_CONTENT));
    // A snapshot replaces the whole position: nothing of an earlier game or visit stays on the board.
    board->ResetBanCo();
    EndGameClocks();
    board->Model().SetMySide(IntOf(params, Params::PHE));
    board->Model().SetSideToMove(IntOf(params, Params::CURRENT_PHE));
    // Both seats are emptied first, so a player missing from the list does not stay seated.
    for (int i = 0; i < 2; ++i) {
        if (CPlayerCoTuong* seat = Seat(i)) {
            seat->Leave();
        }
    }
    const auto list = params->GetSFSArray(Params::PLAYER_IN_GAME);
    const size_t count = list ? list->Size() : 0;
    for (size_t i = 0; i < count; ++i) {
        const ObjectPtr player = list->GetSFSObject(i);
        FillSideSeat(player, player && GetValueOfSmartPointer(player->GetBool(Params::IS_READY)));
    }
    if (state_ == STATE_PLAYING) {
        SetGameClocks(params);
        // Co Up reads each piece's own flag, since some may already be revealed; in Co Tuong no
        // piece is marked up.
        PlaceBoard(params, View().coUp);
        const auto taken = params->GetSFSArray(Params::QUAN_BI_AN_LIST);
        const size_t takenCount = taken ? taken->Size() : 0;
        for (size_t i = 0; i < takenCount; ++i) {
            const ObjectPtr t = taken->GetSFSObject(i);
            const int side = t ? IntOf(t, Params::PHE) : PHE_NONE;
            const int owner = GetPlayerIndex(side);
            // An entry names the side that lost the piece, and the piece is shown at the other
            // seat: a loss of seat 0 goes to 1 − 0 = seat 1.
            if (CPlayerCoTuong* seat = owner >= 0 ? Seat(1 - owner) : nullptr) {
                seat->AddQuanAn(IntOf(t, Params::QUAN_CO));
            }
        }
        StartTurn(SideToMove(), params);
        HideReadyButton();
        ShowGameButtons();
        KeepConnection();
    } else {
        ShowButton(View().draw, false);
        ShowButton(View().resign, false);
        if (state_ == STATE_READY_PHASE) {
            ShowOwnReadyButton();
        } else if (state_ == STATE_WAITING_PLAYERS) {
            GameWaitPlayer();
        } else {
            HideReadyButton();
        }
    }
    // PlaceBoard syncs only for a running game; this call brings the widgets in line with the
    // model in the other states too.
    board->Sync();
}
