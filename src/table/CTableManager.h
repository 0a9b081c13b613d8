#pragma once
// The base every table manager derives from: the table pattern that all eleven tables follow, written
// once. Managers have no virtual functions, so the base is a template over the manager itself and
// calls the manager's own operations by name (self().Hook()); a manager writes only its commands,
// its snapshot and its board, declares the hooks it replaces, and the base does the rest:
//   - Start: the table's step before start, the gate closed, the seats and board of an earlier visit
//     emptied, the seven listeners, the queue emptied, the room's currency handed to every seat, the
//     start request ("PLAYER_ENTER_ROOM"), the popup told the zone, the gift started, the buy button
//     hidden while the store review runs, the busy overlay kept up when the table asks for it;
//   - responses: the busy overlay hidden, the own turn request answered, a "status" false handed to
//     the failure hook (by default a failed snapshot or enter goes back to the lobby with its
//     message), "MAVIX_MESSAGE", "GAME_STATE", "GET_INVITE_LIST", "GET_USER_INFO" and "KICK_USER" at
//     once, everything else queued (or run at once when the table has no queue);
//   - Update: one queued command per frame once the snapshot opened the gate, the gift's clock, the
//     visit's timers, the waiting text, the turn clock (its automatic action), then the manager's own
//     tick; a snapshot that does not come within SNAPSHOT_TIMEOUT_SECONDS returns to the lobby;
//   - DoCommand: the manager's commands first, then the shared tail (gift, friend pushes);
//   - public messages to the sender's seat or the notice line; players entering and leaving, seated
//     by the table's seat policy;
//   - leaving: at once outside a hand, else the registration question; force leave; the connection
//     lost, retrying and resumed (the resume asks for a new snapshot). Leaving, a lost connection and
//     the next visit's fresh manager drop every timer of the visit;
//   - the shared buttons: back, chat, settings, the gift and the quick SMS top-up;
//   - shared pieces a table's commands call: seating by server number (FillSeat, LoadSnapshotSeats,
//     FillFromList, GetPlayerIndex(number), NewcomerNumber), the ready phase (BeginReadyPhase,
//     ShowReadyButton, Ready_OnClick), the waiting state (BeginWaitingForPlayers), money and
//     experience at a seat (ChangeSeatCash, PlayerEarnExp, ShowTextEffect), the turn clock
//     (StartTurnClock, StopTurnClock, SendOwnRequest), timers (Schedule, Repeat, Unschedule), the
//     players without a seat, and a question whose answer runs only in this visit (AskInVisit: Chan's
//     pot contribution and leave).
//
// How a table uses it (Tien Len shown; every table does the same):
//
//   class CGameManagerTLMN : public CTableManager<CGameManagerTLMN> {
//   public:
//       CGameManagerTLMN() : CTableManager({ZONE_TLMN}) {}
//       // ---- required
//       const CTableView& TableView() const;                 // the stage's seats, gift, notice, buttons
//                                                            // (and ready button, waiting and effect
//                                                            // texts when the table has them)
//       bool DoTableCommand(const std::string& cmd, const ObjectPtr& params);  // true when handled
//       void LoadTableSnapshot(const ObjectPtr& params);     // the table's part of "GAME_STATE"
//       bool IsPlaying() const;                              // a hand is running
//       bool IsLocalInGame() const;                          // the local player takes part in it
//   };
//
// The hooks a table may replace (the base's defaults in brackets; declare one to replace it), with
// the tables that need them:
//   void OnTableUpdate(float dt);           the table's own tick, after the base's [nothing]: every table
//   bool OnTableButton(CButton* b);         the table's buttons; true when handled [false]: every table
//   void ClearBoard();                      the table's cards and texts, at start and on leaving [nothing]
//   void BeforeStart();                     a step before anything of Start [nothing]: Xi To closes popups
//   void RequestStart();                    the start request ["PLAYER_ENTER_ROOM" and the snapshot wait
//                                           when sendsEnterRoom]: Xoc Dia sends "PLAYER_READY"
//   void RequestResume();                   after a resumed connection ["GAME_STATE" and the snapshot
//                                           wait]: Chan asks "PLAYER_ENTER_ROOM" again
//   void reset();                           removes the listeners [all of them]: Chan (only with a client)
//   void PlayerLeaveRoom();                 the back button [leave outside a hand, else the registration
//                                           question]: Chan sends its "PLAYER_LEAVE" request
//   void ForceLeaveRoom();                  the server removed the local player [OnForceLeave, lobby]
//   void OnForceLeave();                    before a force leave [nothing]: Tien Len, Sam hide "ready"
//   void Ready_OnClick();                   the view's ready button [hidden, "PLAYER_READY" with the
//                                           opposite of seat 0's flag]: Chan's pot confirmation
//   void OnCommandFailed(cmd, params);      an answer with "status" false [lobby for a failed snapshot or
//                                           enter, else the message when showsFailedMessage]: Chan shows
//                                           a table notice and sends a failed entry to the main menu;
//                                           Xoc Dia passes it on to its handlers
//   void OnSnapshotFailed();                before the return to the lobby [nothing]
//   bool DoTableAtOnce(cmd, params);        a table's command that bypasses the queue and the gate;
//                                           true when handled [false]: Chan's "PLAYER_LEAVE" and
//                                           "FORCE_LEAVE"
//   int  SeatNewcomer(const UserPtr& u);    seats a player who entered [by seatPolicy, or the list
//                                           without a seat]: Chan's rotation, Xoc Dia's random seat
//   void SeatLeaver(const UserPtr& u);      a player who left [seat emptied by seatPolicy unless
//                                           IsSeatInGame; the first seatless player takes it]
//   void OnSeatFilled(int seat, const UserPtr& u);  after a newcomer was seated [nothing]
//   void OnSeatLeft(int seat);              after a leaver's seat was emptied [nothing]
//   bool IsSeatInGame(int seat) const;      a leaver's seat is kept while true [false]: card tables
//   void OnSeatCopied(int from, int to);    the table's own seat values follow a moved player [nothing]:
//                                           Chan
//   void OnSeatListed(const CListedSeat& s);  a seat filled from a server list, for the table's own
//                                           values [nothing]: Tien Len, Sam, Xi To, Lieng, Ba Cay, Ta La
//   bool IsWaitingForPlayers() const;       shows "Chờ thêm người chơi" with its dots [false]
//   void OnTurnTimeUp();                    the turn clock ran out with no own request pending
//                                           [nothing]: the automatic pass, play, fold or resign
//   bool IsHandOver() const;                a money change shows the result effect [false]
//   void ShowCashAffect(int seat, text, amount);  a money change at a seat [effect, sound, floating
//                                           amount]: Xoc Dia's players without a seat
//   void RoutePublicMessage(sender, text, isIcon);  a chat line [the sender's seat, else the notice
//                                           line]: Xoc Dia shows none of a player without a seat
//
// How a table differs without code goes in CTableTraits: its zone, sendsEnterRoom, startsGift,
// showsFailedMessage, hidesBusyAfterCommand (Sam), seatPolicy (ByServerNumber default; ByUserName Mau
// Binh; BySide Co Tuong and Co Up, spectators stay off the seats; ByRotation Chan, with its rotation
// order, seats closed up by copying), keepsSeatless (Xoc Dia), usesQueue false (Xoc Dia: every answer
// at once), busyUntilFirstAnswer (Ba Cay, Co Tuong, Co Up), gateDelay (Chan: queued commands run
// only 2 seconds after each snapshot) and noticeSeconds (Xoc Dia's toast stays 2.5).
//
// The rules every table gets: timers and delayed sends go through Schedule/Repeat (never the engine's
// scheduler with the manager as target), so no callback of an old visit runs (Chan's delayed steps,
// the chess keep-alive, Xi To's card choice, Xoc Dia's countdown, Mau Binh's reveal clean-up). A
// visit starts from an empty table. No automatic action goes out while the own request of the turn
// awaits its answer (SendOwnRequest); a refused request re-arms it. Every seat number and index from
// the server goes through SetPlayerIndex, GetPlayerIndex and SeatAt, which refuse a number outside the
// seats (-1, null): a miss skips that seat's part and the rest of the command runs. A label or chip
// in flight removes only itself when it lands (its landing callback holds its own node, never a
// shared list that a later flight changes). Titles and
// amounts write stakes with table::StakeText ("1000000", never "1e+06"). Times from the server read
// through table::ReadSeconds, user and room variables through table::StringVar and friends.
//
// The stage holds the manager by value, replaces it with a fresh one on every SetVisible(true) and
// then calls Start(); its OnUpdate calls the manager's Update(dt) and then CNetwork::ProcessEvents();
// its OnClickButton forwards to the manager's OnClickButton. The table's waiting-for-players handler
// sets its state first and then calls BeginWaitingForPlayers() (or OnWaitingState()), which carries
// out a registered leave once the hand is over and never asks about it again. The hooks are found by
// name, so they are public (or the base is a friend).
//
// Listeners carry the manager's address as their context; the stage's manager never moves, and every
// owner removes all listeners before registering its own, so a replaced manager hears nothing more.

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/CClient.h"
#include "net/CNetwork.h"
#include "net/ConstantCommon.h"
#include "net/StageType.h"
#include "platform/engine/Log.h"
#include "platform/sfs2x/Core/BaseEvent.h"
#include "platform/sfs2x/Core/SFSEvent.h"
#include "platform/sfs2x/Entities/Data/ISFSObject.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "platform/sfs2x/Requests/ExtensionRequest.h"
#include "platform/sfs2x/Util/DelegateOneArgument.h"
#include "table/CBasePlayer.h"
#include "table/CButtonOnlineGift.h"
#include "table/CTableCore.h"
#include "table/CTableScreens.h"
#include "table/TableEffects.h"
#include "util/CAssets.h"
#include "util/CFunction.h"
#include "util/Helpers.h"

// One seat a server list filled, for the table's own values of the seat (OnSeatListed).
struct CListedSeat {
    int index = -1;                                               // the view seat
    boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject> player;  // its entry; null for a local seat
                                                                  // the list left out
    int number = -1;                                              // its server seat number
    bool inHand = false;        // a player of the hand (the snapshot's numbers 1 to "totalPlayer", or a
                                // "noPlayerList" of a start)
    bool fromSnapshot = false;  // the snapshot's "playerInGame" (else a "noPlayerList")
};

template <class Manager>
class CTableManager : public CTableCore {
public:
    using EventPtr = boost::shared_ptr<Sfs2X::Core::BaseEvent>;

    explicit CTableManager(CTableTraits traits = CTableTraits()) : CTableCore(std::move(traits)) {}

    // The table becomes visible (after the stage replaced the manager by a fresh one).
    void Start() {
        self().BeforeStart();
        BeginStart(&self().TableView());
        if (!Network.IsInit()) {
            Client.SetStage(StageType::Login);
            return;
        }
        // A visit starts from an empty table, whatever an earlier one left.
        self().ClearBoard();
        ClearSeats();
        RegisterListeners();
        ClearQueue();
        HandCurrencyToSeats();
        self().RequestStart();
        table::SetPopupGame(GetTraits().zone);
        EndStart();
        if (GetTraits().busyUntilFirstAnswer) {
            Function.ShowBusy();
        }
    }

    // The manager's tick: the head of the queue, the gift's clock, the visit's timers, the waiting
    // text, the turn clock, then the table's own tick.
    void Update(float dt) {
        if (SnapshotTimedOut(dt)) {
            engine::Log("CTableManager::Update no table snapshot within %.0f s", SNAPSHOT_TIMEOUT_SECONDS);
            FailToLobby(std::string());
            return;
        }
        DoQueueCommand();
        UpdateGift(dt);
        AdvanceTimers(dt);
        UpdateWaitingText(self().IsWaitingForPlayers(), dt);
        if (TickTurnClock(dt)) {
            self().OnTurnTimeUp();
        }
        self().OnTableUpdate(dt);
    }

    // Runs the head of the queue when the gate is open.
    void DoQueueCommand() {
        CQueueEvent event;
        if (!PopFront(event)) {
            return;
        }
        DoCommand(event.GetCommand(), event.GetParams());
        if (GetTraits().hidesBusyAfterCommand) {
            Function.HideBusy();
        }
    }

    // One command: the table's own first, then the shared tail; anything else is ignored.
    void DoCommand(const std::string& command, const ObjectPtr& params) {
        if (!self().DoTableCommand(command, params) && !DoSharedCommand(command, params)) {
            engine::Log("CTableManager::DoCommand ignored %s", command.c_str());
        }
    }

    // The table snapshot: closes the gate while it runs and opens it at its end, or gateDelay seconds
    // later (a later snapshot starts that time again).
    void LoadCurrentGame(const ObjectPtr& params) {
        CloseGate();
        self().LoadTableSnapshot(params);
        ApplySharedSnapshot(params);
        if (GetTraits().gateDelay > 0) {
            StopSnapshotWait();
            Schedule(GetTraits().gateDelay, [this] { OpenGate(); }, "table.gate");
        } else {
            OpenGate();
        }
    }

    // ---- leaving
    // The back button: leaves at once outside a hand the local player takes part in, else asks about
    // the registration.
    void PlayerLeaveRoom() {
        if (!self().IsPlaying() || !self().IsLocalInGame()) {
            LeaveToLobby(true);
            return;
        }
        AskInVisit(IsLeaveRegistered() ? TEXT_ASK_CANCEL : TEXT_ASK_REGISTER, &Manager::RegLeaveOk_OnClick,
                   &Manager::RegLeaveCancel_OnClick);
    }
    // The confirm box with `text`; its answer runs the manager's `ok` or `cancel` only while this visit
    // lasts (a null one does nothing).
    void AskInVisit(const std::string& text, void (Manager::*ok)(), void (Manager::*cancel)()) {
        std::weak_ptr<char> session = Session();
        Manager* manager = &self();
        const auto answer = [session, manager](void (Manager::*step)()) {
            return [session, manager, step] {
                if (step != nullptr && !session.expired()) {
                    (manager->*step)();
                }
            };
        };
        table::AskConfirm(text, answer(ok), answer(cancel));
    }
    // The table is waiting for players again: a registered leave happens now, once the hand the
    // local player takes part in is over (during one nothing happens and nothing is asked).
    void OnWaitingState() {
        if (IsLeaveRegistered() && !(self().IsPlaying() && self().IsLocalInGame())) {
            self().PlayerLeaveRoom();
        }
    }
    // The server already removed the local player: back to the lobby without a request.
    void ForceLeaveRoom() {
        self().OnForceLeave();
        LeaveToLobby(false);
    }

    // ---- the shared buttons
    void Back_OnClick() { self().PlayerLeaveRoom(); }
    void Chat_OnClick() { table::ShowChat(); }
    void Setting_OnClick() { table::ShowSettings(); }
    void Camera_OnClick() { Function.CaptureScreen(); }
    // The table's buttons first, then the shared ones.
    void OnClickButton(CButton* button) {
        if (button == nullptr || self().OnTableButton(button)) {
            return;
        }
        const CTableView& view = View();
        if (button == view.backButton) {
            self().Back_OnClick();
        } else if (button == view.chatButton) {
            Chat_OnClick();
        } else if (button == view.settingButton) {
            Setting_OnClick();
        } else if (button == view.buyButton) {
            NapTien_OnClick();
        } else if (view.gift != nullptr && button == view.gift) {
            view.gift->GiftReceive_OnClick();
        } else if (view.readyButton != nullptr && button == view.readyButton) {
            self().Ready_OnClick();
        }
    }

    // ---- what a manager may replace (see the header comment)
    void OnTableUpdate(float /*dt*/) {}
    bool OnTableButton(CButton* /*button*/) { return false; }
    void ClearBoard() {}
    void BeforeStart() {}
    void RequestStart() {
        if (GetTraits().sendsEnterRoom) {
            PlayerEnterRoom();
        }
    }
    void RequestResume() {
        SendTableRequest(GAME_STATE, nullptr);
        StartSnapshotWait();
    }
    void OnCommandFailed(const std::string& command, const ObjectPtr& params) {
        // A table without its snapshot cannot be played: it returns to the lobby with the reason.
        if (command == GAME_STATE || command == PLAYER_ENTER_ROOM) {
            FailToLobby(MessageOf(params));
        } else {
            ShowFailed(params);
        }
    }
    int SeatNewcomer(const UserPtr& user) { return SeatNewcomerByPolicy(user); }
    void SeatLeaver(const UserPtr& user) { SeatLeaverByPolicy(user); }
    void OnSeatFilled(int /*seat*/, const UserPtr& /*user*/) {}
    // After a leaver's seat was emptied: the table's own values of the seat.
    void OnSeatLeft(int /*seat*/) {}
    bool IsSeatInGame(int /*seat*/) const { return false; }
    void OnSeatCopied(int /*from*/, int /*to*/) {}
    void OnSeatListed(const CListedSeat& /*seat*/) {}
    void OnForceLeave() {}
    void OnSnapshotFailed() {}
    bool DoTableAtOnce(const std::string& /*command*/, const ObjectPtr& /*params*/) { return false; }
    bool IsWaitingForPlayers() const { return false; }
    void OnTurnTimeUp() {}
    bool IsHandOver() const { return false; }
    // A money change at a seat: the result effect for a change with a text, the local seat's sound
    // and the floating amount.
    void ShowCashAffect(int seat, const std::string& text, double amount) {
        CBasePlayer* s = SeatAt(seat);
        if (s == nullptr) {
            return;
        }
        const table::CCashEffect effect = table::CashEffectOf(amount, text, seat, self().IsHandOver());
        if (effect.effect >= 0) {
            s->SetEffect(static_cast<CBasePlayer::PlayerEffectType>(effect.effect), text);
        }
        if (!effect.sound.empty()) {
            Function.PlaySound(assets::SoundFile(effect.sound));
        }
        s->ShowCashAffect(amount);
    }

    // ---- the listeners (context: the manager's address)
    static void OnConnectionLost(unsigned long long context, EventPtr /*event*/) {
        Manager* manager = FromContext(context);
        manager->reset();
        manager->EndVisit();
        Client.SetStage(StageType::Login);
    }
    static void OnConnectionRetry(unsigned long long context, EventPtr /*event*/) {
        FromContext(context)->SetRetrying(true);
        Function.ShowBusy();
    }
    static void OnConnectionResume(unsigned long long context, EventPtr /*event*/) {
        Manager* manager = FromContext(context);
        manager->SetRetrying(false);
        manager->RequestResume();
    }
    static void OnExtensionResponse(unsigned long long context, EventPtr event) {
        FromContext(context)->ExtensionResponse(event);
    }
    static void OnPublicMessage(unsigned long long context, EventPtr event) {
        const ObjectPtr data = event->GetSFSObject("data");
        const bool isIcon = data && e::GetValueOfSmartPointer(data->GetBool("isIcon"));
        FromContext(context)->RoutePublicMessage(
            event->GetUser("sender"), e::GetValueOfSmartPointer(event->GetString("message")), isIcon);
    }
    static void OnUserEnterRoom(unsigned long long context, EventPtr event) {
        Manager* manager = FromContext(context);
        const UserPtr user = event->GetUser("user");
        if (!user || IsLocalUser(user)) {
            return;
        }
        const int seat = manager->SeatNewcomer(user);
        if (seat >= 0) {
            manager->OnSeatFilled(seat, user);
        }
    }
    static void OnUserExitRoom(unsigned long long context, EventPtr event) {
        Manager* manager = FromContext(context);
        const UserPtr user = event->GetUser("user");
        if (!user) {
            return;
        }
        if (IsLocalUser(user)) {
            engine::Log("CTableManager::OnUserExitRoom the local player left the room");
            manager->ForceLeaveRoom();
            return;
        }
        manager->SeatLeaver(user);
    }

protected:
    Manager& self() { return static_cast<Manager&>(*this); }
    const Manager& self() const { return static_cast<const Manager&>(*this); }

    // ---- seating
    // The default seating of a newcomer: its seat, or -1 (a watcher, a known player, no free seat).
    int SeatNewcomerByPolicy(const UserPtr& user) {
        if (!user || IsLocalUser(user) || GetPlayerIndex(user->Name()) >= 0) {
            return -1;
        }
        const SeatPolicy policy = GetTraits().seatPolicy;
        int seat = -1;
        if (policy != SeatPolicy::BySide) {
            seat = FreeSeat(policy == SeatPolicy::ByRotation ? GetTraits().rotation : std::vector<int>());
        }
        if (seat < 0) {
            if (GetTraits().keepsSeatless) {
                AddSeatless(SeatlessOf(user));
            } else if (policy != SeatPolicy::BySide) {
                engine::Log("CTableManager::SeatNewcomer no free seat for a newcomer");
            }
            return -1;
        }
        // The newcomer's number: above the players of the hand, or after the highest at rotation.
        const int number = policy == SeatPolicy::ByRotation ? HighestSeatNumber() + 1 : NewcomerNumber();
        CBasePlayer* s = SeatAt(seat);
        s->SetPlayerInfo(user, false);
        if (policy == SeatPolicy::ByServerNumber || policy == SeatPolicy::ByRotation) {
            s->SetSeatNumber(number);
        }
        if (policy == SeatPolicy::ByServerNumber) {
            SetWaiterCount(GetWaiterCount() + 1);
        }
        return seat;
    }
    // The default for a player who left: the seat emptied (kept while IsSeatInGame), the list of
    // players without a seat updated.
    void SeatLeaverByPolicy(const UserPtr& user) {
        if (!user) {
            return;
        }
        const int seat = GetPlayerIndex(user->Name());
        if (seat < 0) {
            if (GetTraits().keepsSeatless) {
                RemoveSeatless(user->Name());
            }
            return;
        }
        if (self().IsSeatInGame(seat)) {
            return;
        }
        const int number = SeatAt(seat)->GetSeatNumber();
        SeatAt(seat)->Leave();
        switch (GetTraits().seatPolicy) {
            case SeatPolicy::ByServerNumber:
                SetWaiterCount(GetWaiterCount() - 1);
                break;
            case SeatPolicy::ByRotation:
                CloseUpRotation(number);
                break;
            default:
                break;
        }
        if (GetTraits().keepsSeatless && !SeatAt(seat)->IsActive()) {
            SeatFirstSeatless(seat);
        }
        self().OnSeatLeft(seat);
    }
    // Seat `to` takes over the player of seat `from`, with the table's own values; `from` is emptied.
    void MoveSeat(int from, int to) {
        if (CopySeat(from, to)) {
            self().OnSeatCopied(from, to);
            SeatAt(from)->Leave();
        }
    }

    // ---- seats from the server's lists
    // The snapshot's seats: "noPlayer", "totalPlayer", "totalWaiter", "timeWaiting" and the
    // "playerInGame" list (players of the hand with their ready flags, waiters not ready); seat 0 is
    // the local player's even when the list leaves it out; the seats left unfilled are emptied.
    void LoadSnapshotSeats(const ObjectPtr& params) {
        using e::GetValueOfSmartPointer;
        SetTurnLength(GetValueOfSmartPointer(params->GetInt(Params::TIME_WAITING)));
        SetSeatCounts(GetValueOfSmartPointer(params->GetInt(Params::NO_PLAYER)),
                      GetValueOfSmartPointer(params->GetInt(Params::TOTAL_PLAYER)),
                      GetValueOfSmartPointer(params->GetInt(Params::TOTAL_WAITER)));
        const auto list = params->GetSFSArray(Params::PLAYER_IN_GAME);
        const size_t count = list ? list->Size() : 0;
        if (GetSeatCount() == 0) {
            return;
        }
        std::vector<bool> filled(static_cast<size_t>(GetSeatCount()), false);
        for (size_t i = 0; i < count; ++i) {
            const ObjectPtr player = list->GetSFSObject(i);
            if (!player) {
                continue;
            }
            CListedSeat seat;
            seat.player = player;
            seat.number = GetValueOfSmartPointer(player->GetInt(Params::NO_PLAYER));
            seat.inHand = seat.number >= 1 && seat.number <= GetPlayerCount();
            seat.fromSnapshot = true;
            const bool ready = seat.inHand && GetValueOfSmartPointer(player->GetBool(Params::IS_READY));
            FillListed(seat, GetPlayerCount() + GetWaiterCount(), ready, filled);
        }
        if (!filled[0]) {
            CBasePlayer* local = SeatAt(0);
            local->SetPlayerInfo(Network.MySelf(), false);
            local->SetSeatNumber(GetLocalSeatNumber());
            filled[0] = true;
            CListedSeat seat;
            seat.index = 0;
            seat.number = GetLocalSeatNumber();
            seat.fromSnapshot = true;
            self().OnSeatListed(seat);
        }
        EmptyUnfilled(filled);
    }
    // The seats of a "noPlayerList" (a start or a ready phase), `ready` as given; the local seat stays
    // whatever the list says, the other seats it leaves unfilled are emptied.
    void FillFromList(const ObjectPtr& params, bool ready) {
        const auto list = params->GetSFSArray(Params::NO_PLAYER_LIST);
        const int count = list ? static_cast<int>(list->Size()) : 0;
        std::vector<bool> filled(static_cast<size_t>(GetSeatCount()), false);
        for (int i = 0; i < count; ++i) {
            const ObjectPtr player = list->GetSFSObject(static_cast<size_t>(i));
            if (!player) {
                continue;
            }
            CListedSeat seat;
            seat.player = player;
            seat.number = e::GetValueOfSmartPointer(player->GetInt(Params::NO_PLAYER));
            seat.inHand = ready;
            FillListed(seat, count, ready, filled);
        }
        if (!filled.empty()) {
            filled[0] = true;
        }
        EmptyUnfilled(filled);
    }

    // ---- the ready phase and the waiting state
    // "GAME_WAITING": a registered leave is carried out (false then); otherwise the seats of the
    // "noPlayerList" not ready, no player in a hand, the turn clock stopped and "SẴN SÀNG" shown.
    bool BeginReadyPhase(const ObjectPtr& params) {
        if (IsLeaveRegistered()) {
            self().PlayerLeaveRoom();
            return false;
        }
        StopTurnClock();
        const auto list = params->GetSFSArray(Params::NO_PLAYER_LIST);
        SetSeatCounts(e::GetValueOfSmartPointer(params->GetInt(Params::NO_PLAYER)), 0,
                      list ? static_cast<int>(list->Size()) : 0);
        FillFromList(params, false);
        ShowReadyButton(true);
        return true;
    }
    // "GAME_WAIT_PLAYER", after the table set its waiting state: the other seats emptied, no waiter,
    // the clock stopped, the ready button hidden, the waiting text shown, and a registered leave
    // carried out (false then).
    bool BeginWaitingForPlayers() {
        OnWaitingState();
        if (IsVisitOver()) {
            return false;
        }
        StopTurnClock();
        for (int i = 1; i < GetSeatCount(); ++i) {
            if (SeatAt(i)->IsActive()) {
                SeatAt(i)->Leave();
            }
        }
        SetWaiterCount(0);
        HideReadyButton();
        ShowWaitingText();
        return true;
    }

    // ---- money at a seat
    // One "userAffect" entry (or a "PLAYER_CHANGE_CASH"): the seat of its "noPlayer" gets its
    // "userCash" and floats "userCashAffect" (with "userMessageAffect" when `withText`).
    int ChangeSeatCash(const ObjectPtr& affect, bool withText) {
        using e::GetValueOfSmartPointer;
        const int seat = GetPlayerIndex(GetValueOfSmartPointer(affect->GetInt(Params::NO_PLAYER)));
        CBasePlayer* s = SeatAt(seat);
        if (s == nullptr) {
            return -1;
        }
        s->SetUserCash(GetValueOfSmartPointer(affect->GetDouble(Params::USER_CASH)));
        self().ShowCashAffect(
            seat, withText ? GetValueOfSmartPointer(affect->GetUtfString(Params::USER_MESSAGE_AFFECT)) : "",
            GetValueOfSmartPointer(affect->GetDouble(Params::USER_CASH_AFFECT)));
        return seat;
    }

    // Leaves for the lobby with a message (the table's failure hook may call it).
    void FailToLobby(const std::string& message) {
        self().OnSnapshotFailed();
        Gui.ShowMessage(message.empty() ? TEXT_GAME_ERROR : message, 0, "");
        LeaveToLobby(true);
    }

private:
    static Manager* FromContext(unsigned long long context) {
        return reinterpret_cast<Manager*>(static_cast<uintptr_t>(context));
    }

    void FillListed(CListedSeat& seat, int count, bool ready, std::vector<bool>& filled) {
        seat.index = SeatOfListed(seat.number, count, filled);
        if (seat.index < 0) {
            return;
        }
        filled[static_cast<size_t>(seat.index)] = true;
        FillSeat(seat.index, seat.player, ready);
        SeatAt(seat.index)->SetSeatNumber(seat.number);
        self().OnSeatListed(seat);
    }

    int HighestSeatNumber() const {
        int highest = -1;
        for (int i = 0; i < GetSeatCount(); ++i) {
            highest = std::max(highest, SeatAt(i)->GetSeatNumber());
        }
        return highest;
    }
    // After a seat of number `left` emptied at rotation: the numbers above move down by one and the
    // players close up along the rotation order.
    void CloseUpRotation(int left) {
        for (int i = 0; i < GetSeatCount(); ++i) {
            CBasePlayer* seat = SeatAt(i);
            if (left >= 0 && seat->GetSeatNumber() > left) {
                seat->SetSeatNumber(seat->GetSeatNumber() - 1);
            }
        }
        std::vector<int> order = GetTraits().rotation;
        if (order.empty()) {
            for (int i = 1; i < GetSeatCount(); ++i) {
                order.push_back(i);
            }
        }
        size_t next = 0;  // the first place of the order not yet taken
        for (int index : order) {
            const CBasePlayer* seat = SeatAt(index);
            if (seat == nullptr || !seat->IsActive()) {
                continue;
            }
            while (next < order.size() && SeatAt(order[next]) == nullptr) {
                ++next;
            }
            if (next < order.size() && order[next] != index) {
                MoveSeat(index, order[next]);
            }
            ++next;
        }
    }

    // Ends everything of the visit that could still run: timers, the turn clock, the snapshot wait.
    void EndVisit() {
        MarkVisitOver();
        ClearTimers();
        StopTurnClock();
        StopSnapshotWait();
    }

    void RegisterListeners() {
        using Sfs2X::Core::SFSEvent;
        using Delegate = Sfs2X::Util::EventListenerDelegate;
        self().reset();
        const unsigned long long context =
            static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(&self()));
        Network.AddEventListener(SFSEvent::CONNECTION_LOST,
                                 boost::make_shared<Delegate>(&OnConnectionLost, context));
        Network.AddEventListener(SFSEvent::CONNECTION_RESUME,
                                 boost::make_shared<Delegate>(&OnConnectionResume, context));
        Network.AddEventListener(SFSEvent::CONNECTION_RETRY,
                                 boost::make_shared<Delegate>(&OnConnectionRetry, context));
        Network.AddEventListener(SFSEvent::PUBLIC_MESSAGE,
                                 boost::make_shared<Delegate>(&OnPublicMessage, context));
        Network.AddEventListener(SFSEvent::USER_ENTER_ROOM,
                                 boost::make_shared<Delegate>(&OnUserEnterRoom, context));
        Network.AddEventListener(SFSEvent::USER_EXIT_ROOM,
                                 boost::make_shared<Delegate>(&OnUserExitRoom, context));
        Network.AddEventListener(SFSEvent::EXTENSION_RESPONSE,
                                 boost::make_shared<Delegate>(&OnExtensionResponse, context));
    }

    void ExtensionResponse(const EventPtr& event) {
        Function.HideBusy();
        const std::string command = e::GetValueOfSmartPointer(event->GetString("cmd"));
        ObjectPtr params = event->GetSFSObject("params");
        if (!params) {
            params = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
        }
        const bool refused = !e::GetValueOfSmartPointer(params->GetBool(Params::STATUS));
        const bool autoActionDue = AnswerOwnRequest(command, refused);
        if (refused) {
            self().OnCommandFailed(command, params);
            if (autoActionDue) {
                // The time ran out while the refused request was on its way: the automatic action now.
                self().OnTurnTimeUp();
            }
            return;
        }
        if (command == GAME_STATE) {
            LoadCurrentGame(params);
        } else if (!self().DoTableAtOnce(command, params) && !DoAtOnceCommand(command, params)) {
            if (GetTraits().usesQueue) {
                Enqueue(command, params);
            } else {
                DoCommand(command, params);
                if (GetTraits().hidesBusyAfterCommand) {
                    Function.HideBusy();
                }
            }
        }
    }

    void LeaveToLobby(bool sendRequest) {
        self().reset();
        EndVisit();
        self().ClearBoard();
        ClearSeats();
        ClearQueue();
        CloseGate();
        if (sendRequest) {
            SendLeaveRequest();
        }
        Client.SetStage(StageType::Lobby);
    }
};
