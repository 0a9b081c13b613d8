#pragma once
// What the Xi To, Lieng and Ba Cay managers share on top of the table pattern (CTableManager): the
// state number, the counts and seat numbers of the hand, the seats filled from the server's lists,
// the turn countdown and its ring, the ready button, the waiting text, the result effects of a money
// change, experience and the hands-played counter. Each manager derives from it as
// CBettingManager<Manager, Seat> and writes its commands, its snapshot and its buttons:
//
//   static constexpr betting::Table TABLE;
//   static constexpr int STATE_FINISHED;             // the state of a finished hand
//   bool IsHandRunning() const;                      // the states of a running hand
//   void OnTurnExpired();                            // the own turn's countdown ran out
//   void ClearTable();                               // the table's cards, buttons and texts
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

// A number the server sends as a float, a double or an int; 0 when missing.
float ReadSeconds(const boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject>& params, const char* key);
// An int array of card codes as the server sent them (empty when missing).
std::vector<long> ReadCodes(const boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject>& params, const char* key);
// A stake in full from the double: "1000000", "0.5"; never "1e+06".
std::string FullAmount(double amount);

}  // namespace betting

template <class Manager, class Seat>
class CBettingManager : public CTableManager<Manager> {
public:
    using Base = CTableManager<Manager>;
    using ObjectPtr = typename Base::ObjectPtr;
    using ArrayPtr = boost::shared_ptr<Sfs2X::Entities::Data::ISFSArray>;

    static constexpr int STATE_WAITING_PLAYERS = 0;
    static constexpr int STATE_READY_PHASE = 1;
    static constexpr const char* TEXT_READY = "SẴN SÀNG";
    static constexpr const char* TEXT_UNREADY = "HỦY SẴN SÀNG";
    static constexpr const char* TEXT_LEVEL_UP = "LEVEL UP";
    static constexpr const char* TEXT_WAITING = "Chờ thêm người chơi";

    CBettingManager(CTableTraits traits, const CBettingView* view) : Base(std::move(traits)), view_(view) {
        if (view_ != nullptr) {
            this->BeginStart(&view_->table);
        }
    }

    // ---- what the table pattern asks of a manager
    const CTableView& TableView() const { return BView().table; }
    bool IsPlaying() const { return self().IsHandRunning(); }
    bool IsLocalInGame() const { return ownSeat_ >= 1 && ownSeat_ <= players_; }
    bool IsSeatInGame(int index) const {
        const Seat* s = SeatAt(index);
        return self().IsHandRunning() && s != nullptr && s->GetSeatNumber() >= 1 && s->GetSeatNumber() <= players_;
    }
    void OnSeatFilled(int index, const typename Base::UserPtr& /*user*/) {
        Seat* s = SeatAt(index);
        if (s == nullptr) {
            return;
        }
        // The lowest number above the players that no seat holds.
        int number = players_ + 1;
        while (GetPlayerIndex(number) >= 0) {
            ++number;
        }
        s->SetSeatNumber(number);
        s->SetTotalBet(-1);
        ++waiters_;
        self().OnNewcomer(*s);
    }
    void OnSeatLeft(int index) {
        if (Seat* s = SeatAt(index)) {
            s->Leave();
        }
        waiters_ = std::max(0, waiters_ - 1);
    }
    void OnForceLeave() { ShowButton(BView().ready, false); }
    void ClearBoard() { self().ClearTable(); }
    void OnNewcomer(Seat& /*seat*/) {}

    // ---- state, for the stage and the tests
    int GetState() const { return state_; }
    int GetPlayerCount() const { return players_; }
    int GetWaiterCount() const { return waiters_; }
    int GetLocalSeatNumber() const { return ownSeat_; }
    int GetCurrentSeatNumber() const { return currentSeat_; }
    double GetGameCash() const { return stake_; }
    void SetGameCash(double stake) { stake_ = stake; }
    const CTurnCountdown& GetCountdown() const { return countdown_; }

    // ---- seats
    Seat* SeatAt(int index) const { return static_cast<Seat*>(this->CTableCore::SeatAt(index)); }
    int SetPlayerIndex(int seatNumber, int count) const {
        return CTableCore::SetPlayerIndex(seatNumber, ownSeat_, count);
    }
    // The seat holding server seat number `seatNumber`, or -1.
    int GetPlayerIndex(int seatNumber) const {
        if (seatNumber < 1) {
            return -1;
        }
        const auto& seats = BView().seats;
        for (size_t i = 0; i < seats.size(); ++i) {
            if (seats[i]->GetSeatNumber() == seatNumber) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    using CTableCore::GetPlayerIndex;
    Seat* SeatByNumber(int seatNumber) const { return SeatAt(GetPlayerIndex(seatNumber)); }

protected:
    Manager& self() { return static_cast<Manager&>(*this); }
    const Manager& self() const { return static_cast<const Manager&>(*this); }
    const CBettingView& BView() const {
        static const CBettingView kNone;
        return view_ != nullptr ? *view_ : kNone;
    }
    CBettingStage* Stage() const { return view_ != nullptr ? static_cast<CBettingStage*>(view_->stage) : nullptr; }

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

    // The ready button with the caption of the own ready flag.
    void ShowReadyButton() {
        CButton* ready = BView().ready;
        const Seat* own = SeatAt(0);
        if (ready != nullptr && ready->IsCreated()) {
            ready->SetText(std::string(own != nullptr && own->IsReady() ? TEXT_UNREADY : TEXT_READY));
            ready->SetVisible(true);
        }
    }
    void Ready_OnClick() {
        ShowButton(BView().ready, false);
        ObjectPtr params = NewParams();
        const Seat* own = SeatAt(0);
        params->PutBool(Params::IS_READY, !(own != nullptr && own->IsReady()));
        Send(PLAYER_READY, params);
    }

    // ---- seats from the server's lists
    void FillSeat(Seat& seat, const ObjectPtr& player, bool ready) {
        seat.SetActive(true);
        seat.SetPlayerInfo(Utf(player, Params::USER_ID), Utf(player, Params::USER_NAME),
                           Utf(player, Params::USER_DISPLAY_NAME), Double(player, Params::USER_CASH),
                           Utf(player, Params::USER_AVATAR), Int(player, Params::USER_SEX),
                           Int(player, Params::VIP_ID), Double(player, Params::USER_STAR), ready);
    }
    // The seat of a listed player for `count` seats in play; seat 0 stays the local player's, and two
    // players never share a seat.
    int SeatOfListed(int seatNumber, int count, const std::vector<bool>& filled) const {
        int index = SetPlayerIndex(seatNumber, count);
        const bool local = seatNumber == ownSeat_;
        if (index < 0 || (index == 0) != local || filled[static_cast<size_t>(index)]) {
            if (local) {
                return filled[0] ? -1 : 0;
            }
            index = -1;
            for (size_t i = 1; i < filled.size(); ++i) {
                if (!filled[i]) {
                    index = static_cast<int>(i);
                    break;
                }
            }
            engine::Log("CBettingManager seat number %d (own %d, %d in play) placed at seat %d", seatNumber, ownSeat_,
                        count, index);
        }
        return index;
    }
    // Each listed player's seat filled and handed to `extra(seat, player, number)`; the seats the list
    // leaves out are emptied.
    template <class Extra>
    void FillFromList(const ArrayPtr& list, int count, bool ready, bool readyFromEntry, Extra extra) {
        std::vector<bool> filled(BView().seats.size(), false);
        for (size_t i = 0; i < Size(list); ++i) {
            const ObjectPtr player = Entry(list, i);
            if (!player) {
                continue;
            }
            const int number = Int(player, Params::NO_PLAYER);
            const int index = SeatOfListed(number, count, filled);
            Seat* seat = SeatAt(index);
            if (seat == nullptr) {
                continue;
            }
            filled[static_cast<size_t>(index)] = true;
            FillSeat(*seat, player, readyFromEntry ? Bool(player, Params::IS_READY) : ready);
            extra(*seat, player, number);
        }
        if (!filled[0] && !filled.empty()) {
            // The local player stays at seat 0 even when a list leaves it out.
            if (Seat* own = SeatAt(0)) {
                own->SetPlayerInfo(CGlobal::Network.MySelf(), false);
                own->SetSeatNumber(ownSeat_);
                filled[0] = true;
            }
        }
        for (size_t i = 0; i < filled.size(); ++i) {
            if (!filled[i]) {
                BView().seats[i]->Leave();
            }
        }
    }
    int ClampCount(int count) const { return std::clamp(count, 0, static_cast<int>(BView().seats.size())); }

    // ---- the turn
    void StartTurn(const ObjectPtr& params) {
        currentSeat_ = Int(params, Params::CURRENT_NO_PLAYER);
        const float remain = betting::ReadSeconds(params, Params::TIME_REMAIN);
        countdown_.Start(std::max(static_cast<float>(turnLength_), remain), remain);
        ownActionSent_ = false;
    }
    bool IsOwnTurn() const { return ownSeat_ >= 1 && currentSeat_ == ownSeat_; }
    // The countdown of the betting states: the current seat's ring, and the own turn's time-out once.
    void UpdateTurn(float dt) {
        if (countdown_.Tick(dt) && IsOwnTurn() && !ownActionSent_) {
            ownActionSent_ = true;
            self().OnTurnExpired();
        }
        if (Seat* s = SeatByNumber(currentSeat_)) {
            s->SetTurnPercent(countdown_.GetPercent());
        }
    }
    void SetRing(Seat* seat, float percent) {
        if (seat != nullptr) {
            seat->SetTurnPercent(percent);
        }
    }

    // ---- texts and effects
    void UpdateWaiting(float dt) {
        CText* text = BView().waiting;
        if (!waitingShown_ || text == nullptr || !text->IsCreated()) {
            return;
        }
        if (state_ != STATE_WAITING_PLAYERS) {
            text->SetText(std::string());
            return;
        }
        dotsTime_ += dt;
        const char* dots = "   ";
        if (dotsTime_ > 2.0f) {
            dotsTime_ = 0;
        } else if (dotsTime_ > 1.5f && dotsTime_ < 2.0f) {
            dots = "...";
        } else if (dotsTime_ > 1.0f && dotsTime_ < 1.5f) {
            dots = ".. ";
        } else if (dotsTime_ > 0.5f && dotsTime_ < 1.0f) {
            dots = ".  ";
        }
        text->SetText(std::string(TEXT_WAITING) + dots);
    }
    void ShowTextEffect(const std::string& value) {
        CText* label = BView().effect;
        if (label == nullptr || !label->IsCreated()) {
            return;
        }
        const float g = c::GUI_SCALE;
        label->SetText(value);
        if (label->GetWidth() > 0) {
            label->SetScale(0.75f * static_cast<float>(c::WINDOW_WIDTH) / static_cast<float>(label->GetWidth()));
        }
        label->SetZOrder(100);
        label->StopAllAction();
        CText target = *label;
        label->RunAction(engine::Sequence::Create(
            {engine::Spawn::Create({engine::FadeIn::Create(1.0f), engine::ScaleTo::Create(1.0f, 3 * g)}),
             engine::FadeOut::Create(0.3f),
             engine::CallFunc::Create([target, g]() mutable { target.SetScale(1.5f * g); })}));
    }
    void ShowCashAffect(int index, const std::string& message, double amount) {
        Seat* s = SeatAt(index);
        if (s == nullptr) {
            return;
        }
        const betting::CashEffect effect = betting::CashEffectOf(Manager::TABLE, amount, !message.empty(), index == 0,
                                                                 state_ == Manager::STATE_FINISHED);
        if (effect.effect >= 0) {
            s->SetEffect(static_cast<CBasePlayer::PlayerEffectType>(effect.effect), message);
        }
        if (!effect.sound.empty()) {
            CGlobal::Function.PlaySound(assets::SoundFile(effect.sound));
        }
        s->ShowCashAffect(amount);
    }
    // The hands-played counter of the zone, when the own seat took part.
    void CountFinishedHand() {
        const Seat* own = SeatAt(0);
        if (own != nullptr && own->IsReady()) {
            const std::string& zone = this->GetTraits().zone;
            const int count = CGlobal::GameUserData.GetInt(zone);
            if (count < 2147483647) {
                CGlobal::GameUserData.SetInt(zone, count + 1);
            }
        }
    }

    // ---- the commands every betting table handles alike
    bool DoSharedBettingCommand(const std::string& command, const ObjectPtr& params) {
        if (command == PLAYER_READY) {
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
    void PlayerReady(const ObjectPtr& params) {
        const int index = this->GetPlayerIndex(Utf(params, Params::USER_NAME));
        Seat* s = SeatAt(index);
        if (s == nullptr) {
            return;
        }
        s->SetReady(Bool(params, Params::IS_READY));
        if (index == 0) {
            ShowReadyButton();
            self().OnOwnReady();
        }
    }
    void OnOwnReady() {}
    void PlayerEarnExp(const ObjectPtr& params) {
        const double exp = Double(params, Params::EXP_EARN);
        if (exp > 0) {
            if (Seat* own = SeatAt(0)) {
                own->SetEarnExp("+" + e::GetFrendlyNumber(exp) + "Exp");
            }
        }
        if (Bool(params, Params::IS_LEVEL_UP)) {
            ShowTextEffect(TEXT_LEVEL_UP);
        }
        if (params->ContainsKey(Params::LEVEL)) {
            this->PublicMessage(e::Format("Chúc mừng bạn đã lên level %d", Int(params, Params::LEVEL)));
        }
    }
    void PlayerChangeCash(const ObjectPtr& params) {
        const int index = GetPlayerIndex(Int(params, Params::NO_PLAYER));
        Seat* s = SeatAt(index);
        if (s == nullptr) {
            return;
        }
        s->SetUserCash(Double(params, Params::USER_CASH));
        ShowCashAffect(index, Utf(params, Params::USER_MESSAGE_AFFECT), Double(params, Params::USER_CASH_AFFECT));
    }
    // The waiting state: a registered leave happens now; otherwise the other seats empty, the own
    // seat's game cleared, the table cleared. False when the player left.
    bool EnterWaitingState() {
        if (this->IsLeaveRegistered()) {
            this->OnWaitingState();
            return false;
        }
        state_ = STATE_WAITING_PLAYERS;
        countdown_.Stop();
        const auto& seats = BView().seats;
        for (size_t i = 1; i < seats.size(); ++i) {
            if (seats[i]->IsActive()) {
                seats[i]->Leave();
            }
        }
        waiters_ = 0;
        if (Seat* own = SeatAt(0)) {
            own->ClearGameInfo();
        }
        ShowButton(BView().ready, false);
        waitingShown_ = true;
        self().ClearTable();
        return true;
    }

    const CBettingView* view_ = nullptr;
    int state_ = STATE_WAITING_PLAYERS;
    int players_ = 0;
    int waiters_ = 0;
    int ownSeat_ = 0;
    int turnLength_ = 0;
    int currentSeat_ = 0;
    double stake_ = 0;
    bool waitingShown_ = true;
    bool ownActionSent_ = false;
    float dotsTime_ = 0;
    CTurnCountdown countdown_;
};
