#pragma once
// The base every table manager derives from: the table pattern that all eleven tables follow, written
// once. Managers have no virtual functions, so the base is a template over the manager itself and
// calls the manager's own operations by name; a manager writes only its commands, its snapshot and
// its board, and the base does the rest:
//   - Start: the gate closed, the seven listeners, the queue emptied, the room's currency handed to
//     every seat, "PLAYER_ENTER_ROOM" sent, the popup told the zone, the gift started, the buy button
//     hidden while the store review runs;
//   - responses: the busy overlay hidden, "status" false dropped (a failed snapshot or enter goes back
//     to the lobby with its message), "MAVIX_MESSAGE", "GAME_STATE", "GET_INVITE_LIST",
//     "GET_USER_INFO" and "KICK_USER" at once, everything else queued;
//   - Update: one queued command per frame once the snapshot opened the gate, the gift's clock, then
//     the manager's own timers; a snapshot that does not come within SNAPSHOT_TIMEOUT_SECONDS returns
//     to the lobby;
//   - DoCommand: the manager's commands first, then the shared tail (gift, friend pushes);
//   - public messages to the sender's seat or the notice line; players entering and leaving;
//   - leaving: at once outside a hand, else the registration question; force leave; the connection
//     lost, retrying and resumed (the resume asks for a new snapshot);
//   - the shared buttons: back, chat, settings, the gift and the quick SMS top-up.
//
// How a table uses it (Tien Len shown; every table does the same):
//
//   class CGameManagerTLMN : public CTableManager<CGameManagerTLMN> {
//   public:
//       CGameManagerTLMN() : CTableManager({ZONE_TLMN}) {}
//       // ---- required
//       const CTableView& TableView() const;                 // the stage's seats, gift, notice, buttons
//       bool DoTableCommand(const std::string& cmd, const ObjectPtr& params);  // true when handled
//       void LoadTableSnapshot(const ObjectPtr& params);     // the table's part of "GAME_STATE"
//       bool IsPlaying() const;                              // a hand is running
//       bool IsLocalInGame() const;                          // the local player takes part in it
//       // ---- optional (the base's do nothing; declare one to replace it)
//       void OnTableUpdate(float dt);                        // the table's timers, after the queue
//       bool OnTableButton(CButton* button);                 // the table's buttons; true when handled
//       void ClearBoard();                                   // the table's cards and texts, on leaving
//       void OnSeatFilled(int seat, const UserPtr& user);    // extra values of a newcomer's seat
//       void OnSeatLeft(int seat);                           // a leaver's seat was emptied
//       bool IsSeatInGame(int seat) const;                   // a leaver's seat is kept while true
//       void OnForceLeave();                                 // e.g. hide the ready button
//       void OnSnapshotFailed();                             // before the return to the lobby
//       void OnTableFailed(cmd, params);                     // a refused command (e.g. a refused move)
//   };
//
// The stage holds the manager by value, replaces it with a fresh one on every SetVisible(true) and
// then calls Start(); its OnUpdate calls the manager's Update(dt) and then CNetwork::ProcessEvents();
// its OnClickButton forwards to the manager's OnClickButton. The table's waiting-for-players handler
// (GameWaitPlayer) sets its state first and then calls OnWaitingState(), which carries out a
// registered leave. Indices computed from server seat numbers go through SetPlayerIndex and SeatAt,
// which refuse a number outside the seats (-1, null); a table's ShowCashAffect floats the amount with
// SeatAt(index)->ShowCashAffect. Turn timers use CTurnCountdown (one firing per crossing, an empty
// ring for a turn of no length). User and room variables read through table::StringVar and friends
// (TableValues.h). The hooks are found by name, so they are public (or the base is a friend).
//
// Listeners carry the manager's address as their context; the stage's manager never moves, and every
// owner removes all listeners before registering its own, so a replaced manager hears nothing more.

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <memory>
#include <string>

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
#include "util/CFunction.h"
#include "util/Helpers.h"

template <class Manager>
class CTableManager : public CTableCore {
public:
    using EventPtr = boost::shared_ptr<Sfs2X::Core::BaseEvent>;

    explicit CTableManager(CTableTraits traits = CTableTraits()) : CTableCore(std::move(traits)) {}

    // The table becomes visible (after the stage replaced the manager by a fresh one).
    void Start() {
        BeginStart(&self().TableView());
        if (!Network.IsInit()) {
            Client.SetStage(StageType::Login);
            return;
        }
        RegisterListeners();
        ClearQueue();
        HandCurrencyToSeats();
        if (GetTraits().sendsEnterRoom) {
            PlayerEnterRoom();
        }
        table::SetPopupGame(GetTraits().zone);
        EndStart();
    }

    // The manager's tick: the head of the queue, the gift's clock, then the table's own timers.
    void Update(float dt) {
        if (SnapshotTimedOut(dt)) {
            engine::Log("CTableManager::Update no table snapshot within %.0f s", SNAPSHOT_TIMEOUT_SECONDS);
            FailToLobby(std::string());
            return;
        }
        DoQueueCommand();
        UpdateGift(dt);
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

    // The table snapshot: closes the gate while it runs and opens it at its end.
    void LoadCurrentGame(const ObjectPtr& params) {
        CloseGate();
        self().LoadTableSnapshot(params);
        ApplySharedSnapshot(params);
        OpenGate();
    }

    // ---- leaving
    // The back button: leaves at once outside a hand the local player takes part in, else asks about
    // the registration.
    void PlayerLeaveRoom() {
        if (!self().IsPlaying() || !self().IsLocalInGame()) {
            LeaveToLobby(true);
            return;
        }
        std::weak_ptr<char> session = Session();
        Manager* manager = &self();
        table::AskConfirm(
            IsLeaveRegistered() ? TEXT_ASK_CANCEL : TEXT_ASK_REGISTER,
            [session, manager] {
                if (!session.expired()) {
                    manager->RegLeaveOk_OnClick();
                }
            },
            [session, manager] {
                if (!session.expired()) {
                    manager->RegLeaveCancel_OnClick();
                }
            });
    }
    // The table is waiting for players again: a registered leave happens now.
    void OnWaitingState() {
        if (IsLeaveRegistered()) {
            PlayerLeaveRoom();
        }
    }
    // The server already removed the local player: back to the lobby without a request.
    void ForceLeaveRoom() {
        self().OnForceLeave();
        LeaveToLobby(false);
    }

    // ---- the shared buttons
    void Back_OnClick() { PlayerLeaveRoom(); }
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
            Back_OnClick();
        } else if (button == view.chatButton) {
            Chat_OnClick();
        } else if (button == view.settingButton) {
            Setting_OnClick();
        } else if (button == view.buyButton) {
            NapTien_OnClick();
        } else if (view.gift != nullptr && button == view.gift) {
            view.gift->GiftReceive_OnClick();
        }
    }

    // ---- what a manager may replace (see the header comment)
    void OnTableUpdate(float /*dt*/) {}
    bool OnTableButton(CButton* /*button*/) { return false; }
    void ClearBoard() {}
    void OnSeatFilled(int /*seat*/, const UserPtr& /*user*/) {}
    // After a leaver's seat was emptied: the table's own values of the seat.
    void OnSeatLeft(int /*seat*/) {}
    bool IsSeatInGame(int /*seat*/) const { return false; }
    void OnForceLeave() {}
    void OnSnapshotFailed() {}
    // A command the server refused ("status" false), after the busy overlay was hidden.
    void OnTableFailed(const std::string& /*command*/, const ObjectPtr& /*params*/) {}

    // ---- the listeners (context: the manager's address)
    static void OnConnectionLost(unsigned long long context, EventPtr /*event*/) {
        Manager* manager = FromContext(context);
        manager->reset();
        Client.SetStage(StageType::Login);
    }
    static void OnConnectionRetry(unsigned long long context, EventPtr /*event*/) {
        FromContext(context)->SetRetrying(true);
        Function.ShowBusy();
    }
    static void OnConnectionResume(unsigned long long context, EventPtr /*event*/) {
        Manager* manager = FromContext(context);
        manager->SetRetrying(false);
        Network.SendRequest(
            boost::make_shared<Sfs2X::Requests::ExtensionRequest>(
                GAME_STATE, boost::make_shared<Sfs2X::Entities::Data::SFSObject>(), Network.LastJoinedRoom()),
            true);
        manager->StartSnapshotWait();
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
        const int seat = manager->GetPlayerIndex(user->Name());
        if (seat >= 0 && !manager->IsSeatInGame(seat)) {
            manager->SeatAt(seat)->Leave();
            manager->OnSeatLeft(seat);
        }
    }

protected:
    Manager& self() { return static_cast<Manager&>(*this); }
    const Manager& self() const { return static_cast<const Manager&>(*this); }

private:
    static Manager* FromContext(unsigned long long context) {
        return reinterpret_cast<Manager*>(static_cast<uintptr_t>(context));
    }

    void RegisterListeners() {
        using Sfs2X::Core::SFSEvent;
        using Delegate = Sfs2X::Util::EventListenerDelegate;
        reset();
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
        if (!e::GetValueOfSmartPointer(params->GetBool(Params::STATUS))) {
            // A table without its snapshot cannot be played: it returns to the lobby with the reason.
            if (command == GAME_STATE || command == PLAYER_ENTER_ROOM) {
                FailToLobby(MessageOf(params));
            } else {
                ShowFailed(params);
                self().OnTableFailed(command, params);
            }
            return;
        }
        if (command == GAME_STATE) {
            LoadCurrentGame(params);
        } else if (!DoAtOnceCommand(command, params)) {
            Enqueue(command, params);
        }
    }

    void FailToLobby(const std::string& message) {
        self().OnSnapshotFailed();
        Gui.ShowMessage(message.empty() ? TEXT_GAME_ERROR : message, 0, "");
        LeaveToLobby(true);
    }

    void LeaveToLobby(bool sendRequest) {
        reset();
        self().ClearBoard();
        ClearSeats();
        ClearQueue();
        CloseGate();
        StopSnapshotWait();
        if (sendRequest) {
            SendLeaveRequest();
        }
        Client.SetStage(StageType::Lobby);
    }
};
