#pragma once
// What the Xi To, Lieng and Ba Cay managers share on top of the table pattern (CTableManager): the
// state number, the server's current seat, the stake, the result effects of a money change as each of
// the three tables shows them, the ready answer, the hands-played count and the waiting state. Seating
// by server number, the ready phase, the turn clock and experience come from the table core. Each
// manager derives from it as CBettingManager<Manager, Seat> and writes its commands, its snapshot and
// its buttons:
//
//   static constexpr betting::Table TABLE;
//   static constexpr int STATE_FINISHED;             // the state of a finished hand
//   bool IsHandRunning() const;                      // the states of a running hand
//   void OnTurnExpired();                            // the own turn's clock ran out (the automatic fold)
//   void ClearTable();                               // the table's cards, buttons and texts
//   void OnSeatListed(const CListedSeat&);           // the table's values of a seat a server list filled
//   void GameWaitPlayer(), GameWaiting(p), GameStart(p), GameFinished(p);  // the hand's commands
//   bool DoOwnCommand(cmd, params);                  // the table's other commands; true when handled
//
// Every seat number and index the server sends goes through the checked look-ups (SeatAt, SeatByNumber):
// a miss skips that seat's part, and the rest of the command runs.

#include <boost/make_shared.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "games/betting/BettingTables.h"
#include "games/betting/CBettingStage.h"
#include "net/CGameUserData.h"
#include "net/ConstantCommon.h"
#include "platform/engine/CompositeActions.h"
#include "platform/engine/InstantActions.h"
#include "platform/engine/IntervalActions.h"
#include "platform/engine/Log.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "platform/sfs2x/Requests/ExtensionRequest.h"
#include "screens/CGui.h"
#include "table/CTableManager.h"
#include "table/CTurnCountdown.h"
#include "util/CAssets.h"
#include "util/CFunction.h"
#include "util/Helpers.h"
#include "util/Layout.h"

namespace betting {

// An int array of card codes as the server sent them (empty when missing).
std::vector<long> ReadCodes(const boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject>& params, const char* key);

}  // namespace betting

template <class Manager, class Seat>
class CBettingManager : public CTableManager<Manager> {
public:
    using Base = CTableManager<Manager>;
    using ObjectPtr = typename Base::ObjectPtr;
    using ArrayPtr = boost::shared_ptr<Sfs2X::Entities::Data::ISFSArray>;

    static constexpr int STATE_WAITING_PLAYERS = 0;
    static constexpr int STATE_READY_PHASE = 1;

    CBettingManager(CTableTraits traits, const CBettingView* view) : Base(std::move(traits)), view_(view) {
        if (view_ != nullptr) {
            this->BeginStart(&view_->table);
        }
    }

    // ---- what the table pattern asks of a manager
    const CTableView& TableView() const { return BView().table; }
    // The hand's commands every betting table has, then the table's own, then the shared ones.
    bool DoTableCommand(const std::string& command, const ObjectPtr& params) {
        if (command == GAME_WAIT_PLAYER) {
            self().GameWaitPlayer();
        } else if (command == GAME_WAITING) {
            self().GameWaiting(params);
        } else if (command == GAME_START) {
            self().GameStart(params);
        } else if (command == GAME_FINISH) {
            self().GameFinished(params);
        } else if (command == PLAYER_READY) {
            PlayerReady(params);
        } else if (command == PLAYER_EARN_EXP) {
            this->PlayerEarnExp(params);
        } else if (command == PLAYER_CHANGE_CASH) {
            this->ChangeSeatCash(params, true);
        } else {
            return self().DoOwnCommand(command, params);
        }
        return true;
    }
    bool IsPlaying() const { return self().IsHandRunning(); }
    bool IsLocalInGame() const {
        return this->GetLocalSeatNumber() >= 1 && this->GetLocalSeatNumber() <= this->GetPlayerCount();
    }
    bool IsSeatInGame(int index) const {
        const Seat* s = SeatAt(index);
        return self().IsHandRunning() && s != nullptr && s->GetSeatNumber() >= 1 &&
               s->GetSeatNumber() <= this->GetPlayerCount();
    }
    void OnSeatFilled(int index, const typename Base::UserPtr& /*user*/) {
        if (Seat* s = SeatAt(index)) {
            s->SetTotalBet(-1);
            self().OnNewcomer(*s);
        }
    }
    void OnForceLeave() { this->HideReadyButton(); }
    void ClearBoard() { self().ClearTable(); }
    bool IsWaitingForPlayers() const { return state_ == STATE_WAITING_PLAYERS; }
    bool IsHandOver() const { return state_ == Manager::STATE_FINISHED; }
    void OnTurnTimeUp() {
        if (IsOwnTurn()) {
            self().OnTurnExpired();
        }
    }
    // The table's own values of a newcomer's seat [nothing].
    void OnNewcomer(Seat& /*seat*/) {}
    // A money change at a seat: the table's result effect and sound, then the floating amount.
    void ShowCashAffect(int index, const std::string& message, double amount) {
        Seat* s = SeatAt(index);
        if (s == nullptr) {
            return;
        }
        const betting::CashEffect effect =
            betting::CashEffectOf(Manager::TABLE, amount, !message.empty(), index == 0, self().IsHandOver());
        if (effect.effect >= 0) {
            s->SetEffect(static_cast<CBasePlayer::PlayerEffectType>(effect.effect), message);
        }
        if (!effect.sound.empty()) {
            CGlobal::Function.PlaySound(assets::SoundFile(effect.sound));
        }
        s->ShowCashAffect(amount);
    }

    // ---- state, for the stage and the tests
    int GetState() const { return state_; }
    int GetCurrentSeatNumber() const { return currentSeat_; }
    double GetGameCash() const { return stake_; }
    void SetGameCash(double stake) { stake_ = stake; }

    // ---- seats
    Seat* SeatAt(int index) const { return static_cast<Seat*>(this->CTableCore::SeatAt(index)); }
    int SetPlayerIndex(int seatNumber, int count) const {
        return CTableCore::SetPlayerIndex(seatNumber, this->GetLocalSeatNumber(), count);
    }
    using CTableCore::GetPlayerIndex;
    Seat* SeatByNumber(int seatNumber) const { return SeatAt(this->GetPlayerIndex(seatNumber)); }

protected:
    Manager& self() { return static_cast<Manager&>(*this); }
    const Manager& self() const { return static_cast<const Manager&>(*this); }
    const CBettingView& BView() const {
        static const CBettingView kNone;
        return view_ != nullptr ? *view_ : kNone;
    }

    static ObjectPtr NewParams() { return boost::make_shared<Sfs2X::Entities::Data::SFSObject>(); }
    static void Send(const char* command, const ObjectPtr& params, bool busy = true) {
        CGlobal::Network.SendRequest(boost::make_shared<Sfs2X::Requests::ExtensionRequest>(
                                         command, params, CGlobal::Network.LastJoinedRoom()),
                                     busy);
    }
    static void ShowButton(CButton* button, bool shown = true) {
        if (button != nullptr && button->IsCreated()) {
            button->SetVisible(shown);
        }
    }
    static int Int(const ObjectPtr& p, const char* key) { return p ? e::GetValueOfSmartPointer(p->GetInt(key)) : 0; }
    static double Double(const ObjectPtr& p, const char* key) {
        return p ? e::GetValueOfSmartPointer(p->GetDouble(key)) : 0;
    }
    static bool Bool(const ObjectPtr& p, const char* key) { return p ? e::GetValueOfSmartPointer(p->GetBool(key)) : false; }
    static std::string Utf(const ObjectPtr& p, const char* key) {
        return p ? e::GetValueOfSmartPointer(p->GetUtfString(key)) : std::string();
    }
    static ObjectPtr Entry(const ArrayPtr& list, size_t i) { return list ? list->GetSFSObject(i) : ObjectPtr(); }
    static size_t Size(const ArrayPtr& list) { return list ? list->Size() : 0; }
    int ClampSeats(int count) const { return std::clamp(count, 0, static_cast<int>(BView().seats.size())); }

    // ---- the turn: the server's current seat number and its clock
    void StartTurn(const ObjectPtr& params) {
        currentSeat_ = Int(params, Params::CURRENT_NO_PLAYER);
        this->StartTurnClock(this->GetPlayerIndex(currentSeat_), params);
    }
    bool IsOwnTurn() const { return this->GetLocalSeatNumber() >= 1 && currentSeat_ == this->GetLocalSeatNumber(); }

    // ---- the commands every betting table handles alike
    void PlayerReady(const ObjectPtr& params) {
        const int index = this->GetPlayerIndex(Utf(params, Params::USER_NAME));
        Seat* s = SeatAt(index);
        if (s == nullptr) {
            return;
        }
        s->SetReady(Bool(params, Params::IS_READY));
        if (index == 0) {
            this->ShowReadyButton();
            self().OnOwnReady();
        }
    }
    void OnOwnReady() {}
    // The hands-played counter, when the own seat took part.
    void CountOwnHand() {
        const Seat* own = SeatAt(0);
        if (own != nullptr && own->IsReady()) {
            this->CountFinishedHand();
        }
    }
    // "GAME_WAIT_PLAYER": the waiting state; a registered leave happens now. False when the player
    // left; otherwise the other seats are empty, the own seat's game cleared and the table cleared.
    bool EnterWaitingState() {
        state_ = STATE_WAITING_PLAYERS;
        if (!this->BeginWaitingForPlayers()) {
            return false;
        }
        if (Seat* own = SeatAt(0)) {
            own->ClearGameInfo();
        }
        self().ClearTable();
        return true;
    }

    const CBettingView* view_ = nullptr;
    int state_ = STATE_WAITING_PLAYERS;
    int currentSeat_ = 0;
    double stake_ = 0;
};
