#pragma once
// What the Co Tuong and the Co Up managers are, on top of the table pattern (CTableManager): two
// players, red (side 1) and black (side 2), any other user in the room watching; the snapshot, the
// start position, the moves the server announces, the clocks of both seats, the draw offers and the
// resignation, the result and the money, and the keep-alive while a game runs. The board model
// (CBanCoView::Model) holds the position and makes every check; the managers only show what the server
// says and send what the player asks for.
//
// Co Up differs by its board's rules (the model) and by what a move tells of face-down pieces: the
// view's board and `coUp` flag say which table this is. Everything the server sends is checked before
// it names a seat, a piece or a point: a value that names none changes nothing (and is logged).
// All of it runs on the main thread.

#include <string>

#include "games/chess/CBanCoView.h"
#include "games/chess/CPlayerCoTuong.h"
#include "screens/CGui.h"
#include "table/CTableManager.h"
#include "ui/CButton.h"
#include "ui/CText.h"

// The parts of a chess stage the manager drives. The stage fills it once in its Init.
struct CChessView {
    CTableView table;  // seats, gift, notice, the shared bar
    CBanCoView* board = nullptr;
    CPlayerCoTuong* seats[2] = {nullptr, nullptr};
    CButton* ready = nullptr;
    CButton* draw = nullptr;
    CButton* resign = nullptr;
    CText* title = nullptr;
    CText* centre = nullptr;
    CText* effect = nullptr;
    const char* titleName = "";  // "CỜ TƯỚNG" or "CỜ ÚP"
    bool coUp = false;
};

class CChessManager : public CTableManager<CChessManager> {
public:
    static constexpr int STATE_WAITING_PLAYERS = 0;
    static constexpr int STATE_READY_PHASE = 1;
    static constexpr int STATE_PLAYING = 2;
    static constexpr int STATE_FINISHED = 3;
    static constexpr float KEEP_ALIVE_SECONDS = 60.0f;
    // Both clocks together must have run this long before a draw may be offered, and this many
    // announced moves must follow an offer before the next.
    static constexpr float DRAW_PLAYED_SECONDS = 300.0f;
    static constexpr int DRAW_COOLDOWN_MOVES = 5;

    static constexpr const char* KEEP_ALIVE_TIMER = "KeepConnection";
    static constexpr const char* TEXT_DRAW = "CẦU HÒA";
    static constexpr const char* TEXT_RESIGN = "XIN THUA";
    static constexpr const char* TEXT_CHECK = "CHIẾU TƯỚNG";
    static constexpr const char* TEXT_WIN = "THẮNG";
    static constexpr const char* TEXT_LOSE = "THUA";
    static constexpr const char* TEXT_DRAWN = "HÒA";
    static constexpr const char* TEXT_RED = "ĐỎ ";
    static constexpr const char* TEXT_BLACK = "ĐEN ";
    static constexpr const char* TEXT_SPECTATOR = "Bạn là người xem";
    static constexpr const char* TEXT_DRAW_TOO_EARLY = "Phải đủ 5 phút mới có thể xin hòa";
    static constexpr const char* TEXT_DRAW_JUST_ASKED = "Bạn vừa xin hòa xong";
    static constexpr const char* TEXT_DRAW_SENT = "Đã gửi yêu cầu xin hòa.";
    static constexpr const char* TEXT_DRAW_OFFERED = "Đối thủ xin hòa!";
    static constexpr const char* TEXT_DRAW_DECLINED = "Đối thủ từ chối hòa!";

    CChessManager();
    CChessManager(const CChessView* view, const char* zone);

    // ---- decisions, for the manager and the tests
    // The seat of `side` for the local side `mySide`: seat 0 for the own side, or red's for a spectator;
    // seat 1 for the other side; -1 for a value that is no side.
    static int SeatOfSide(int side, int mySide);
    // Why a draw offer is refused (the message), or null when it may be sent.
    static const char* DrawRefusal(int mySide, float initialClock, float clock0, float clock1, int cooldown);

    // ---- what the table pattern asks of a manager
    const CTableView& TableView() const { return View().table; }
    bool DoTableCommand(const std::string& command, const ObjectPtr& params);
    void LoadTableSnapshot(const ObjectPtr& params);
    bool IsPlaying() const { return state_ == STATE_PLAYING; }
    bool IsLocalInGame() const { return MySide() != ConStantCoTuong::PHE_NONE; }
    void OnTableUpdate(float dt);
    bool OnTableButton(CButton* button);
    // At the start and the end of a visit: the board empty, the texts and the game buttons gone.
    void ClearBoard();
    bool IsSeatInGame(int /*seat*/) const { return state_ == STATE_PLAYING; }
    void OnForceLeave();
    bool IsWaitingForPlayers() const { return state_ == STATE_WAITING_PLAYERS; }
    // The own turn countdown ran out with no own move awaiting its answer: the player resigns.
    void OnTurnTimeUp();

    // ---- the player's requests
    void XinHoa_OnClick();
    void XinThua_OnClick();
    void DelayXinHoa() {}
    void DongYHoa();
    void TuChoiHoa();
    void PlayerChiuThua();

    // ---- the seats by side
    int SetPlayerIndex(int side) const { return SeatOfSide(side, MySide()); }
    int GetPlayerIndex(int side) const { return SeatOfSide(side, MySide()); }
    using CTableCore::GetPlayerIndex;
    CPlayerCoTuong* Seat(int index) const;

    // ---- state, for the stage and the tests
    int GetState() const { return state_; }
    int MySide() const;
    int SideToMove() const;
    float GetTurnTime() const { return turnTime_; }
    float GetInitialClock() const { return initialClock_; }
    int GetDrawCooldown() const { return drawCooldown_; }
    bool IsKeepAliveRunning() const { return IsScheduled(KEEP_ALIVE_TIMER); }
    bool IsMoveAwaited() const { return IsOwnRequestPending(); }
    bool IsBoardCleared() const { return boardCleared_; }
    const std::string& GetSmsNumber() const { return smsNumber_; }
    const std::string& GetSmsContent() const { return smsContent_; }
    const CChessView& View() const;
    CBanCoView* Board() const { return View().board; }

    // ---- the commands (public for the tests' direct calls)
    void GameWaitPlayer();
    void GameWaiting(const ObjectPtr& params);
    void GameStart(const ObjectPtr& params);
    void PlayerMove(const ObjectPtr& params);
    void GameFinished(const ObjectPtr& params);
    void PlayerReady(const ObjectPtr& params);
    void PlayerEarnExp(const ObjectPtr& params);
    void PlayerChangeCash(const ObjectPtr& params);
    void PlayerXinHoa();
    void PlayerTuChoiHoa();

private:
    static ObjectPtr NewParams();
    static void ShowButton(CButton* button, bool shown, const char* text = nullptr);
    void ShowModal(const std::string& text) const;
    void ShowEffect(const std::string& text) const;
    void SetTitle(const ObjectPtr& params) const;
    // The board's first clearing in the manager's life: at Co Tuong only the generals stay, the last
    // move, the centre text and the game buttons go; later calls do nothing.
    void ClearBoardOnce();
    // Fills the seat of a listed player; false when the entry names no side.
    bool FillSideSeat(const ObjectPtr& player, bool ready);
    // The two game clocks: red's "timeRemainDo" and black's "timeRemainDen", each to its side's seat.
    void SetGameClocks(const ObjectPtr& params);
    // The seat of `side` on turn with `params`' "timeRemain", the other seat off turn.
    void StartTurn(int side, const ObjectPtr& params);
    // Every entry of "banCo" placed (a Co Up entry with its "isUp" when `withUp`).
    void PlaceBoard(const ObjectPtr& params, bool withUp);
    void ShowGameButtons();
    void ShowOwnReadyButton();
    // The keep-alive every KEEP_ALIVE_SECONDS while the game runs.
    void KeepConnection();
    void StopKeepAlive() { Unschedule(KEEP_ALIVE_TIMER); }
    void MovePiece(int side, int slot, int column, int row, const ObjectPtr& params);
    // Leaves the game running state: the clocks stop, the keep-alive goes.
    void EndGameClocks();

    const CChessView* view_ = nullptr;
    float turnTime_ = 0;
    bool boardCleared_ = false;
    int state_ = STATE_WAITING_PLAYERS;
    std::string smsNumber_;
    std::string smsContent_;
    float initialClock_ = 0;
    int drawCooldown_ = 0;
    // The own countdown has resigned in this turn.
    bool resigned_ = false;
    // The turn clock's time the seat on turn shows, whose decrease the seat's game clock follows.
    float turnShown_ = 0;
};
