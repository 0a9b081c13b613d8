#pragma once
// The Mau Binh table on the client: the snapshot, the deal of thirteen cards, the arranging phase with
// its countdown (drags on the own hand, "Xếp Bài", "Đổi Chi", "So Bài" and "Xếp Lại"), the opponents'
// confirmations, the row-by-row comparison, the whole hands shown as "Binh lủng" or a special hand, and
// the result with its money effects and the result window. The server deals, times, compares and
// settles; the rule core (games/maubinh/rules) names and arranges the rows here.
//
// The stage holds the manager by value and replaces it on every showing; the table pattern lives in
// CTableManager. Seats are found by user name. Everything the server sends is checked before it names
// a seat or a card: a hand is used only when it holds 13 distinct card codes, and reveals show only
// the codes that are cards. Every timer here belongs
// to the visit (the table pattern's Schedule and Repeat): leaving, a lost connection and a fresh
// manager drop it.

#include <memory>
#include <string>
#include <vector>

#include "games/maubinh/BinhLayout.h"
#include "games/maubinh/CBinhView.h"
#include "screens/CGui.h"
#include "table/CTableManager.h"

class CGameMannagerBinh : public CTableManager<CGameMannagerBinh> {
public:
    static constexpr int STATE_WAITING_PLAYERS = 0;
    static constexpr int STATE_READY_PHASE = 1;
    static constexpr int STATE_ARRANGING = 2;
    static constexpr int STATE_COMPARING = 3;
    static constexpr int STATE_FINISHED = 4;
    static constexpr float CONFIRM_DELAY_SECONDS = 0.3f;
    // The names of the visit's timers: the confirmation after "So Bài", the whole hands' clean-up.
    static constexpr const char* TIMER_CONFIRM = "confirm";
    static constexpr const char* TIMER_REVEALS = "wait";

    // A whole hand shown at a seat: its cards and its label on the stage.
    struct BinhLungData {
        int seat = 0;
        std::vector<long> cards;
        std::unique_ptr<CText> label;
    };

    CGameMannagerBinh();
    explicit CGameMannagerBinh(const CBinhView* view);
    CGameMannagerBinh(CGameMannagerBinh&&) = default;
    CGameMannagerBinh& operator=(CGameMannagerBinh&&) = default;

    // ---- what the table pattern asks of a manager
    const CTableView& TableView() const;
    bool DoTableCommand(const std::string& command, const ObjectPtr& params);
    void LoadTableSnapshot(const ObjectPtr& params);
    bool IsPlaying() const { return state_ == STATE_ARRANGING || state_ == STATE_COMPARING; }
    bool IsLocalInGame() const;
    void OnTableUpdate(float dt);
    bool OnTableButton(CButton* button);
    // Cards, face-down pictures, labels, row names and the pending timers cleared, whenever it runs;
    // the game buttons are hidden only the first time after a finished hand.
    void ClearBoard();
    // A user who enters: a seat that already holds the name loses its leave mark, else the first free
    // seat from 1 takes the user. The seat taken, or -1.
    int SeatNewcomer(const UserPtr& user);
    void OnSeatFilled(int seat, const UserPtr& user);
    // A user who leaves: the seat stays with the leave mark while a hand runs that the player was
    // ready in (IsSeatInGame), else it empties.
    void SeatLeaver(const UserPtr& user);
    bool IsSeatInGame(int seat) const;
    bool IsWaitingForPlayers() const { return state_ == STATE_WAITING_PLAYERS; }
    void OnForceLeave();
    // The listeners go, and with them everything of this visit that waits to happen.
    void reset();

    // ---- seats by user name
    using CTableCore::GetPlayerIndex;
    // The seat of `name` when it is 1 or more; else the first free seat from 1; else GetPlayerIndex.
    int SetPlayerIndex(const std::string& name) const;

    // ---- the player's own actions
    void XepBai_OnClick();
    void DoiChi_OnClick();
    void SoBai_OnClick();
    void XepLai_OnClick();
    // A card released after a drag: the hand reordered, the rows named, the cards sent home.
    void DropCard(CCardBinh* card);

    // ---- placement
    void MoveUserCardToPos(bool draggable);
    void MoveConfirmCardToPos(int seat);
    void HideConfirmCard(int seat);
    void MoveCompareCardToPos(int seat, const std::vector<long>& cards, const std::string& rowName,
                              double amount);
    void MoveBinhLungCardToPos(int seat, const std::vector<long>& cards);
    void MoveMauBinhCardToPos(int seat, const std::vector<long>& cards, const std::string& name);
    void HienTen3Chi();
    void AnTenBaChi();

    // ---- state, for the stage and the tests
    int GetState() const { return state_; }
    const std::vector<long>& GetHand() const { return hand_; }
    const std::vector<long>& GetSuggestedHand() const { return suggested_; }
    float GetTimeRemaining() const { return timeRemaining_; }
    bool IsCountdownRunning() const { return countdownRunning_; }
    bool IsBoardCleared() const { return boardCleared_; }
    bool IsConfirmPending() const { return IsScheduled(TIMER_CONFIRM); }
    size_t GetCompareLabelCount() const { return compareLabels_.size(); }
    const std::vector<BinhLungData>& GetLungReveals() const { return lungReveals_; }
    const std::vector<BinhLungData>& GetSpecialReveals() const { return specialReveals_; }
    const std::string& GetSmsNumber() const { return smsNumber_; }
    // The labels of the row reveals still on the stage: name, lủng and amount of each.
    struct CompareLabels {
        std::unique_ptr<CText> name;
        std::unique_ptr<CText> lung;
        std::unique_ptr<CText> amount;
    };
    const std::vector<CompareLabels>& GetCompareLabels() const { return compareLabels_; }

private:
    const CBinhView& View() const;
    CPlayerBinh* Seat(int index) const;
    CCardBinh* Card(long code) const;
    CImage* Back(int seat, int k) const;
    binh::CScreen Screen() const;
    binh::CPoint SeatPoint(int seat) const;
    int SeatOfUser(const ObjectPtr& params) const;

    static void Send(const char* command, const ObjectPtr& params);
    static void ShowButton(CButton* button, bool shown = true);
    static void HideButton(CButton* button) { ShowButton(button, false); }
    void ShowArrangeButtons(bool confirmed);
    void HideArrangeButtons();
    void SetHand(const std::vector<long>& hand);
    void ShowHandCards();
    void PlaySound(const char* name) const;
    std::unique_ptr<CText> NewLabel(int color) const;
    void RemoveLabel(std::unique_ptr<CText>& label) const;
    void PruneCompareLabels();
    void ShowWholeHand(int seat, const std::vector<long>& cards, const std::string& text, int color,
                       std::vector<BinhLungData>& list);
    void ClearWholeHands(std::vector<BinhLungData>& list);
    void CleanUpReveals();
    void UpdateCountdown(float dt);
    void SendConfirm();

    // ---- commands
    void GameWaitPlayer();
    void GameWaiting();
    void GameStart(const ObjectPtr& params);
    void GamePlaying();
    void GameFinished(const ObjectPtr& params);
    void PlayerReady(const ObjectPtr& params);
    void PlayerConfirm(const ObjectPtr& params);
    void PlayerUnConfirm(const ObjectPtr& params);
    void PlayerCompare(const ObjectPtr& params);
    void PlayerBinhLung(const ObjectPtr& params);
    void PlayerMauBinh(const ObjectPtr& params);
    void PlayerChangeCash(const ObjectPtr& params);
    void ShowResult(const boost::shared_ptr<Sfs2X::Entities::Data::ISFSArray>& rows);
    // A player of the snapshot's list at `seat`: its values, ready and confirm flags, and its card back
    // or face-down hand.
    void FillSnapshotSeat(int seat, const ObjectPtr& player);

    const CBinhView* view_ = nullptr;
    std::string smsNumber_;
    std::string smsContent_;
    bool boardCleared_ = false;
    bool countdownRunning_ = false;
    int state_ = STATE_WAITING_PLAYERS;
    std::vector<long> hand_;
    std::vector<long> suggested_;
    float timeRemaining_ = 0;
    std::vector<CompareLabels> compareLabels_;
    std::vector<BinhLungData> lungReveals_;
    std::vector<BinhLungData> specialReveals_;
};
