#pragma once
// The Ta La (Phỏm) table on the client: the snapshot, the deal, every seat's draws, eats, discards,
// lay-downs and sends, the full win, the result with its money effects, the turn countdown with its
// automatic draw, discard and lay-down, and the own player's actions checked with the rule core
// (games/tala/rules) before they are sent. The server decides the game; this shows it.
//
// The stage holds the manager by value and replaces it on every showing; the table pattern lives in
// CTableManager, the widgets' placing in CTaLaBoard, the buttons' handlers in CButtonManagerTaLa.
// Everything the server sends is checked before it names a seat or a card: a seat number no seat
// holds and an id that is no card change no list (and are logged where they would have).

#include <string>
#include <vector>

#include "games/tala/CButtonManagerTaLa.h"
#include "games/tala/CTaLaBoard.h"
#include "games/tala/rules/TaLaActions.h"
#include "screens/CGui.h"
#include "table/CTableManager.h"

class CGameManagerTaLa : public CTableManager<CGameManagerTaLa> {
public:
    static constexpr int STATE_WAITING_PLAYERS = 0;
    static constexpr int STATE_READY_PHASE = 1;
    static constexpr int STATE_PLAYING = 3;
    static constexpr int STATE_FINISHED = 4;
    static constexpr int PHASE_DRAW = 0;
    static constexpr int PHASE_DISCARD = 1;
    // A full win goes out this long after it was found.
    static constexpr float FULL_WIN_DELAY = 1.5f;
    static constexpr const char* FULL_WIN_TIMER = "fullWin";

    CGameManagerTaLa();
    explicit CGameManagerTaLa(const CTaLaView* view);

    // ---- what the table pattern asks of a manager
    const CTableView& TableView() const;
    bool DoTableCommand(const std::string& command, const ObjectPtr& params);
    void LoadTableSnapshot(const ObjectPtr& params);
    bool IsPlaying() const { return state_ == STATE_PLAYING; }
    bool IsLocalInGame() const {
        return GetLocalSeatNumber() >= 1 && GetLocalSeatNumber() <= GetPlayerCount();
    }
    bool OnTableButton(CButton* button);
    void ClearBoard();
    bool IsSeatInGame(int seat) const;
    void OnSeatListed(const CListedSeat& seat);
    void OnForceLeave() { HideReadyButton(); }
    bool IsWaitingForPlayers() const { return state_ == STATE_WAITING_PLAYERS; }
    bool IsHandOver() const { return state_ == STATE_FINISHED; }
    // The turn clock ran out with no own request pending: the automatic draw or discard of the own
    // turn, unless a full win is on its way or the game's turns are over.
    void OnTurnTimeUp();

    // ---- seats
    // The view seat of server seat `number` among `count` seats in play; -1 when none.
    int SetPlayerIndex(int number, int count) const {
        return CTableCore::SetPlayerIndex(number, GetLocalSeatNumber(), count);
    }
    using CTableCore::GetPlayerIndex;

    // ---- state, for the stage and the tests
    int GetState() const { return state_; }
    int GetPlayerState() const { return playerState_; }
    int GetCurrentSeatNumber() const { return currentSeat_; }
    int GetCardsRemaining() const { return cardsRemaining_; }
    long GetActionCard() const { return actionCard_; }
    int GetArrangementCursor() const { return arrangementCursor_; }
    int GetOrderingCursor() const { return orderingCursor_; }
    bool IsFullWinPending() const { return IsScheduled(FULL_WIN_TIMER); }
    const CTaLaBoard& Board() const { return board_; }
    const std::string& GetSmsNumber() const { return smsNumber_; }
    const std::string& GetSmsContent() const { return smsContent_; }
    CPlayerTaLa& Own() const;

    // ---- the layouts the commands use
    void MoveUserCardToPos(int seat, bool dim) { board_.LayOutHand(seat, dim); }
    void MoveThrowCardToPos(bool dim) { board_.LayOutDiscards(dim); }
    void MoveEatCardToPos() { board_.LayOutEaten(); }
    void MoveFlipCardToPos() { board_.LayOutMelds(); }
    void MoveCloneCardToPos() { board_.FlyTo(GetPlayerIndex(currentSeat_)); }
    void DisableButton() { board_.ShowTurnButtons({}); }

    // ---- the rule core over the table's lists
    // The laid melds of every seat in play by server seat number, each sorted in place first.
    ConstantTaLa::TableMelds TableMelds();
    // The last discard of the seat before the own one, or -1 when that seat is not shown or has none.
    long EatableCard() const;
    int CheckCanEat(long card) const;
    // Arrangements of the own hand with the own eaten cards, stored; the cursors at the best.
    void RecomputeArrangements();
    void AutoCardSort();
    void GuideCard();
    // 1 when a full win was found (and, in the own turn, scheduled), else 0.
    int CheckU();
    void UserFullWin(const ConstantTaLa::Melds& melds, const std::vector<ConstantTaLa::CardSend>& sends);

    // ---- the automatic actions of the own turn
    void PlayerAutoAddCard();
    void PlayerAutoThrowCard();
    void PlayerAutoFlipCard();

private:
    friend class CButtonManagerTaLa;

    static ObjectPtr NewParams();
    static ObjectPtr MeldsObject(const ConstantTaLa::Melds& melds, ObjectPtr params);
    static ObjectPtr SendsObject(const std::vector<ConstantTaLa::CardSend>& sends, ObjectPtr params);
    bool IsOwnTurn() const { return GetLocalSeatNumber() > 0 && currentSeat_ == GetLocalSeatNumber(); }
    void ShowButton(CButton* button, bool shown) const;
    // The turn of "curNoPlayer" with "playerState" and "timeRemain"; `keepLength` keeps the turn's
    // length (a lay-down or send within the turn), else the time left is the whole turn.
    void TakeTurn(const ObjectPtr& params, bool keepLength);
    // After the own draw or eat: the discard phase's buttons and hint, unless the hand is a full win.
    // True when it was one.
    bool AfterOwnPick();

    void LoadSeatCards(int index, const ObjectPtr& player);
    void LoadOwnHand(const ObjectPtr& params);
    // The own hand, its arrangements, the buttons of the own turn and the hint of a snapshot.
    void LoadOwnTurn(const ObjectPtr& params);
    void SetTitle(const ObjectPtr& params);

    // ---- commands
    void GameWaitPlayer();
    void GameWaiting(const ObjectPtr& params);
    void GameStart(const ObjectPtr& params);
    void PlayerReady(const ObjectPtr& params);
    void PlayerThrowCard(const ObjectPtr& params);
    void PlayerAddCard(const ObjectPtr& params);
    void PlayerEatCard(const ObjectPtr& params);
    void PlayerFlipCard(const ObjectPtr& params);
    void PlayerSendCard(const ObjectPtr& params);
    void PlayerFullWin(const ObjectPtr& params);
    void GameFinished(const ObjectPtr& params);
    // After an eat from seat `loser`: the discard rows before it move on.
    void MoveDiscardsOn(int loser);
    // One seat's entry of the result: its money, its revealed hand, the grey discards.
    void ShowResultOf(const ObjectPtr& affect);
    void ApplySends(int sender, const std::vector<ConstantTaLa::CardSend>& sends, bool onlyHidden);
    // Every copy of `card` out of the own hand, its widget no longer selectable.
    void TakeFromOwnHand(long card);
    // Hides every card and empties every seat's lists once per game.
    void ClearBoardOnce();

    const CTaLaView* view_ = nullptr;
    CTaLaBoard board_;
    CButtonManagerTaLa buttons_;
    long actionCard_ = 0;
    int currentSeat_ = 0;
    int cardsRemaining_ = 0;
    int arrangementCursor_ = 0;
    int orderingCursor_ = 0;
    bool boardCleared_ = false;
    int state_ = STATE_WAITING_PLAYERS;
    int playerState_ = PHASE_DRAW;
    // The game's last discard or a full win has been made: the clock acts no more.
    bool turnsOver_ = false;
    std::string smsNumber_;
    std::string smsContent_;
};
