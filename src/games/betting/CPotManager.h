#pragma once
// What the Xi To and Lieng managers share on top of CBettingManager: the pot and the amount to follow
// shown in the pot panel, the raise picker, the own call and fold, the automatic fold when the own
// turn's clock runs out, and the common steps of the deal, the ready phase, the waiting state and the
// snapshot. A manager derives from it as CPotManager<Manager, Seat> and adds:
//
//   void ShowBetButtons(const betting::BetButtons&);  // its betting buttons
//   bool IsBettingState() const;                     // the state in which it takes bets
//   void Bet_OnClick();                              // the raise picker's OK

#include <memory>
#include <vector>

#include "games/betting/CBettingManager.h"

template <class Manager, class Seat>
class CPotManager : public CBettingManager<Manager, Seat> {
public:
    using Base = CBettingManager<Manager, Seat>;
    using ObjectPtr = typename Base::ObjectPtr;

    CPotManager(CTableTraits traits, CBettingStage* stage)
        : Base(std::move(traits), stage != nullptr ? &stage->view : nullptr), potStage_(stage) {}

    double GetTotalCash() const { return pot_; }
    double GetFollowCash() const { return follow_; }
    // The pot and the amount to follow, shown after "Tổng:" and "Theo:" whatever they were before.
    void SetTotalCash(double amount) {
        pot_ = amount;
        if (potStage_ != nullptr) {
            potStage_->SetTotalBet(amount);
        }
    }
    void SetFollowCash(double amount) {
        follow_ = amount;
        if (potStage_ != nullptr) {
            potStage_->SetFollowBet(amount);
        }
    }
    const std::vector<double>& GetRaiseList() const { return raiseList_; }

    // ---- the player's own actions
    void Theo_OnClick() {
        HideBetButtons();
        SendBet(PLAYER_THEO, Base::NewParams());
    }
    void UpBo_OnClick() {
        HideBetButtons();
        SendBet(PLAYER_UP_BO, Base::NewParams());
    }
    // The own turn ran out: the picker closed and one fold sent.
    void PlayerAutoUpBai() {
        CGlobal::Gui.windowSelectBet.SetVisible(false);
        UpBo_OnClick();
    }
    void OnTurnExpired() { PlayerAutoUpBai(); }

protected:
    void HideBetButtons() { self().ShowBetButtons(betting::BetButtons()); }
    void ShowPotPanel(bool shown) {
        if (potStage_ != nullptr) {
            potStage_->ShowPotPanel(shown);
        }
    }
    // A request that answers the own turn: no automatic fold goes out while it travels.
    void SendBet(const char* command, const ObjectPtr& params) { this->SendOwnRequest(command, params); }
    // The own turn of the betting state, with no request of it on its way.
    bool CanBet() const { return self().IsBettingState() && this->IsOwnTurn() && !this->IsOwnRequestPending(); }
    // The picker over `list`; its OK runs the manager's Bet_OnClick while this visit lasts.
    void OpenRaisePicker(std::vector<double> list) {
        raiseList_ = std::move(list);
        if (raiseList_.empty() || !CanBet()) {
            return;
        }
        std::weak_ptr<char> session = this->Session();
        Manager* manager = &self();
        CGlobal::Gui.windowSelectBet.SetBetList(raiseList_, [session, manager] {
            if (!session.expired()) {
                manager->Bet_OnClick();
            }
        });
    }
    // A raise, a call or an all in of "noPlayer": the pot, the follow amount, the seat's money and bet.
    Seat* ApplyBet(const ObjectPtr& params) {
        SetTotalCash(Base::Double(params, Params::TOTAL_CASH));
        SetFollowCash(Base::Double(params, Params::FOLLOW_CASH));
        Seat* seat = this->SeatByNumber(Base::Int(params, Params::NO_PLAYER));
        if (seat != nullptr) {
            seat->SetUserCash(Base::Double(params, Params::USER_CASH));
            seat->SetTotalBet(Base::Double(params, Params::TOTAL_BET));
        }
        return seat;
    }
    // The head of "GAME_START": the buttons and clock of the last hand gone, the pot panel, the counts,
    // the pot and the seats of "noPlayerList" (their cards from OnSeatListed).
    void BeginDeal(const ObjectPtr& params, int state) {
        HideBetButtons();
        this->StopTurnClock();
        ShowPotPanel(true);
        this->state_ = state;
        this->SetSeatCounts(Base::Int(params, Params::NO_PLAYER), Base::Int(params, Params::TOTAL_PLAYER), 0);
        SetTotalCash(Base::Double(params, Params::TOTAL_CASH));
        SetFollowCash(Base::Double(params, Params::FOLLOW_CASH));
        this->FillFromList(params, true);
        this->HideReadyButton();
    }
    // "GAME_WAITING": the ready phase without the pot panel.
    void EnterReadyPhase(const ObjectPtr& params) {
        this->state_ = Base::STATE_READY_PHASE;
        HideBetButtons();
        if (this->BeginReadyPhase(params)) {
            ShowPotPanel(false);
        }
    }
    // "GAME_WAIT_PLAYER": the waiting state without the pot panel.
    void WaitForPlayers() {
        if (this->EnterWaitingState()) {
            ShowPotPanel(false);
        }
    }
    // The head of the snapshot: the table's stake and state, the pot panel with its amounts, the seats.
    void BeginSnapshot(const ObjectPtr& params) {
        HideBetButtons();
        this->StopTurnClock();
        ShowPotPanel(true);
        this->stake_ = Base::Double(params, Params::GAME_CASH);
        this->state_ = Base::Int(params, Params::GAME_STATE);
        SetTotalCash(Base::Double(params, Params::TOTAL_CASH));
        SetFollowCash(Base::Double(params, Params::FOLLOW_CASH));
        this->LoadSnapshotSeats(params);
    }
    // The snapshot's waiting and ready states, alike at both tables; false for another state.
    bool LoadWaitingSnapshot() {
        if (this->state_ == Base::STATE_WAITING_PLAYERS) {
            WaitForPlayers();
        } else if (this->state_ == Base::STATE_READY_PHASE) {
            ShowPotPanel(false);
            this->ShowReadyButton();
        } else {
            return false;
        }
        return true;
    }

    Manager& self() { return static_cast<Manager&>(*this); }
    const Manager& self() const { return static_cast<const Manager&>(*this); }

    CBettingStage* potStage_ = nullptr;
    std::vector<double> raiseList_;
    double pot_ = 0;
    double follow_ = 0;
};
