#pragma once
// The Chan table's manager: the table pattern (CTableManager) with Chan's own commands, snapshot,
// seats, pot, piles, fan, voices and windows. The stage CGameStageChan holds it by value and replaces
// it with a fresh one every time the table is shown.
//
// Index (the files that hold each part):
//   CGameManagerChan.cpp       start, the snapshot, the command dispatch, failed answers, the buttons,
//                              leaving, the turn pointer and the frame's rings
//   CGameManagerChanPlay.cpp   the deal, draws, throws, eats, chíu, the win offered, the full win, the
//                              result, the finish, the stock view, the hint and the voices
//   CGameManagerChanSeats.cpp  seat lookup, the server's player lists, newcomers and leavers, the pot
//
// Chan's differences from the pattern: the gate opens GATE_SECONDS after each snapshot; a resumed
// connection asks "PLAYER_ENTER_ROOM" again; "PLAYER_LEAVE" and "FORCE_LEAVE" run at once; leaving is
// the table's own "PLAYER_LEAVE" request; a failed answer shows its message as the table notice (a
// failed entry goes to the main menu, a refused eat or throw gives its buttons back).
//
// What the server sends is checked before it names a seat or a card: a server index or a name that no
// seat holds changes no seat (only the turn pointer falls back to the lowest index), ids that are no
// card are skipped, clip names that are not plain names play nothing.
//
// The delayed steps (the gate, the deal, the full win's laid-down hand, the finish's reset, the stock
// view) run on the visit's timers, each under its own name: one never replaces another, and leaving,
// a lost connection and the next visit drop them all.

#include <string>
#include <vector>

#include "games/chan/CChanBoard.h"
#include "games/chan/CChanView.h"
#include "games/chan/rules/ChanTable.h"
#include "net/ConstantCommon.h"
#include "screens/CGui.h"
#include "table/CTableManager.h"

class CGameManagerChan : public CTableManager<CGameManagerChan> {
public:
    // Table states ("gameState" and the manager's own steps).
    enum TableState : int {
        STATE_WAITING = 0,
        STATE_STARTING = 1,
        STATE_PLAYING = 2,
        STATE_DECLARING = 3,
        STATE_DEALING = 4,
        STATE_DEALT = 5,
        STATE_BUSY = 6,
    };
    static constexpr float GATE_SECONDS = 2.0f;
    static constexpr int DEFAULT_TURN_SECONDS = 15;
    static constexpr float STOCK_VIEW_SECONDS = 3.0f;
    static constexpr float CASH_FLY_SECONDS = 1.0f;
    static constexpr const char* GAME_ID = "Mavix_Chan";
    static constexpr const char* TEXT_READY = "SẴN SÀNG";
    static constexpr const char* TEXT_UNREADY = "HUỶ SẴN SÀNG";
    static constexpr const char* TEXT_ASK_LEAVE = "Bạn muốn rời khỏi bàn khi hết ván?";
    static constexpr const char* TEXT_ASK_POT = "Tham gia bàn này phải góp gà: %s";
    static constexpr const char* TEXT_WAIT_GAME = "Hãy chờ kết thúc ván đấu để tham gia!";
    static constexpr const char* TEXT_CHOOSE_EAT = "Hãy chọn lá bài để ăn";
    static constexpr const char* TEXT_CHOOSE_THROW = "Hãy chọn lá bài để đánh";
    static constexpr const char* TEXT_CHOOSE_CHIU = "Hãy chọn lá bài để chíu";
    static constexpr const char* TEXT_WAIT_DECLARE = "Chờ %s xướng cước ù!";
    static constexpr const char* TEXT_LEVEL = "Chúc mừng bạn đã lên level %d";

    CGameManagerChan() : CGameManagerChan(nullptr) {}
    explicit CGameManagerChan(const CChanView* view);

    // ---- what the table pattern asks of a manager
    const CTableView& TableView() const;
    bool DoTableCommand(const std::string& command, const ObjectPtr& params);
    void LoadTableSnapshot(const ObjectPtr& params);
    bool IsPlaying() const { return state_ != STATE_WAITING; }
    bool IsLocalInGame() const;
    void OnTableUpdate(float dt);
    bool OnTableButton(CButton* button);
    // At start and on leaving: every card off the table.
    void ClearBoard();

    // ---- Chan's hooks of the pattern
    bool DoTableAtOnce(const std::string& command, const ObjectPtr& params);
    void RequestStart();
    void RequestResume();
    void reset();
    void PlayerLeaveRoom();
    void OnCommandFailed(const std::string& command, const ObjectPtr& params);
    int SeatNewcomer(const UserPtr& user);
    void SeatLeaver(const UserPtr& user);

    // ---- the buttons
    void Ready_OnClick();
    void AcceptGopGa();
    void BocBai_OnClick();
    void AnBai_OnClick();
    void DanhBai_OnClick();
    void Duoi_OnClick();
    void Chiu_OnClick();
    void HuyChiu_OnClick();
    void U_OnClick();
    void BoU_OnClick();
    void XemNoc_OnClick();
    void RegLeaveOk_OnClick();
    void RegLeaveCancel_OnClick();
    // A tap on a card of the hand toggles its selection (the only one).
    void OnCardTapped(CCardChan& card);

    // ---- the hand fan (the stage's XepBai and XepLai)
    void XepBai();
    void XepLai();

    // ---- state, for the stage and the tests
    int GetGameStage() const { return state_; }
    int GetPlayerState() const { return playerState_; }
    int GetCurrentPlayer() const { return currentIndex_; }
    int GetCurrentSeat() const { return currentSeat_; }
    int GetTurnCard() const { return turnCard_; }
    int GetCardRemain() const { return cardsRemain_; }
    double GetTienGa() const { return potAmount_; }
    double GetStake() const { return stake_; }
    bool HasHints() const { return hints_; }
    bool HasPot() const { return potOption_; }
    int GetPlacedPlayers() const { return placed_; }
    bool IsLeaveAsked() const { return leaveAsked_; }
    bool IsSortPending() const { return sortPending_; }
    bool IsHandAnimating() const { return handAnimating_; }
    float GetTimeWaiting() const;
    float GetRemainingTime() const { return remaining_; }
    const std::vector<int>& GetStockList() const { return stockList_; }
    const std::vector<int>& Hand() const;
    int GetNumberOfActivePlayer() const;
    const CChanBoard& Board() const { return board_; }

    // ---- seats (CGameManagerChanSeats.cpp)
    // The seat of a server index or name; -1 when none holds it (strict) or the lowest index's seat
    // (the turn pointer's fallback).
    int GetPlayerIndex(int serverIndex, bool readyOnly);
    int FindSeat(int serverIndex, bool readyOnly);
    int FindSeat(const std::string& name, bool readyOnly);
    using CTableCore::GetPlayerIndex;
    void XepDanhSachPlayer(const boost::shared_ptr<Sfs2X::Entities::Data::ISFSArray>& list);
    void UpdateOwner(const boost::shared_ptr<Sfs2X::Entities::Data::ISFSArray>& list);
    void ThemPlayer(const std::string& userId, const std::string& name, int serverIndex, double cash,
                    double potShare, const std::string& avatar, const std::string& displayName, int sex,
                    int vip, double star, bool ready);
    void OnUserEnterRoomDelay(const UserPtr& user);
    void OnUserExitRoomDelay(const UserPtr& user);
    void GopGa(const ObjectPtr& params);
    void ChiaGa(const ObjectPtr& params);
    void SetTienGa(double amount);
    void CapNhatGa();
    void CashFly(double amount, int fromX, int fromY, int toX, int toY, float seconds);
    void SetGameInf();
    // A money change at a seat: the win or loss effect with the text, the local seat's sound, the
    // floating amount.
    void ShowCashAffect(int seat, const std::string& text, double amount);

private:
    using ArrayPtr = boost::shared_ptr<Sfs2X::Entities::Data::ISFSArray>;

    // ---- CGameManagerChan.cpp
    CPlayerChan* Seat(int index) const { return board_.Seat(index); }
    CPlayerChan& Own() const { return *board_.Seat(0); }
    void SetButtons(unsigned shown, unsigned hidden);
    void ShowButton(CButton* button, bool shown);
    void ShowStateButtons();
    void SetCurrentPlayer(int serverIndex);
    void SetCardRemain(int n);
    void SetTimeWaiting(float t);
    void ReadOptions(const ObjectPtr& params);
    void SnapshotPlay(const ObjectPtr& params);
    void SnapshotBoard(const ObjectPtr& params);
    void LoadCatalogue(const ObjectPtr& params);
    void PlayerReady(const ObjectPtr& params);
    void NextPlayer(const ObjectPtr& params);
    void PlayerError(const ObjectPtr& params);
    void PlayerEarnExp(const ObjectPtr& params);
    void PlayerChangeCash(const ObjectPtr& params);
    void CommonRequest(const ObjectPtr& params);
    void ShowTextEffect(const std::string& text);
    void ClearBoardOnce();
    void SendLeave(bool leave);
    void LeaveNow();
    void UpdateRings();
    bool IsLocalTurn() const;
    static void Send(const char* command, const ObjectPtr& params);
    static ObjectPtr NewParams();

    // ---- CGameManagerChanPlay.cpp
    // The command's "currentPlayer" becomes the turn's when it is another.
    void FollowCurrentPlayer(const ObjectPtr& params);
    // A chíu or win offer's common part: its voice, the state, the card and the player.
    void ReadOffer(const ObjectPtr& params);
    void GameStart(const ObjectPtr& params);
    void ChiaBai(int turnCard);
    void DealFinished();
    void DealTurn(const ObjectPtr& params);
    void OpenCard(const ObjectPtr& params);
    void PlayerThrowCard(const ObjectPtr& params);
    void PlayerEatCard(const ObjectPtr& params);
    // "PLAYER_EAT_CARD": the eat, then one of the eating voices.
    void PlayerEatCardSaid(const ObjectPtr& params);
    void PlayerChiu(const ObjectPtr& params);
    void PlayerChoChiu(const ObjectPtr& params);
    void PlayerHuyChiu(const ObjectPtr& params);
    void PlayerChoU(const ObjectPtr& params);
    void GameContinue(const ObjectPtr& params);
    void PlayerFullWin(const ObjectPtr& params);
    void FullWinShown(const ObjectPtr& params);
    void HaBai(std::vector<int> listChan, std::vector<int> listCa, std::vector<int> listU);
    void GameResult(const ObjectPtr& params);
    void ShowGameResult(const ObjectPtr& params);
    void HoaCaLang(const ObjectPtr& params);
    void GameFinished(const ObjectPtr& params);
    void FinishReset(const ArrayPtr& list);
    void XemNoc(const ObjectPtr& params);
    void ShowStock(const std::vector<int>& list);
    void GoiY();
    void PlaySound(int card);
    void PlayClip(const std::string& clip);
    void PlayServerClip(const std::string& name);
    void XepBaiDuoiChieu();
    void SetTurnCard(int card);

    CChanBoard board_;
    // the table
    int state_ = STATE_WAITING;
    int playerState_ = 0;
    bool hints_ = false;
    bool potOption_ = false;
    bool u417_ = false;
    std::vector<int> stockList_;
    double stake_ = 0;
    int placed_ = 1;
    int totalPlayers_ = 0;
    int lastWinner_ = 0;
    bool relayout_ = true;
    int currentSeat_ = 0;
    int currentIndex_ = -1;
    int previousSeat_ = 0;
    bool leaveAsked_ = false;
    // The local player took part in the running hand (counted at its finish).
    bool localInHand_ = false;
    int cardsRemain_ = 0;
    int turnCard_ = -1;
    float turnTime_ = DEFAULT_TURN_SECONDS;
    float remaining_ = 0;
    bool boardCleared_ = false;
    double potAmount_ = 0;
    std::string currentCommand_;
    std::string previousCommand_;
    int z_ = 21;
    // the hand's fan
    bool sortPending_ = false;
    bool handAnimating_ = false;
    // the stock view's saved state
    int stockSavedState_ = STATE_WAITING;
    std::vector<int> stockShown_;
};
