#pragma once
// The lobby of one game zone: it joins the zone's lobby room, asks for the room types, subscribes to
// the room group of the first room type of the first currency, keeps the lobby screen's table grid in
// step with the room events, and sends every table join the lobby offers (a tapped table, quick play,
// a typed table number, the password prompt, a freshly created table). It also takes the table
// invitations that reach the player and makes the lobby's two zone moves: back to "InitZone" for the
// game list, and into another game's zone for an accepted invitation.
//
// It owns the server's events while the lobby screen is visible: Start removes every listener and
// registers its own, bound to this object, and every handler runs on the main thread inside the
// lobby's per-frame pump. A successful table join drops the listeners before the table's stage is
// shown, so the table's manager takes the events over; a join into a zone without a table keeps them.
//
// Held by value inside the lobby screen (CFrameLobby), itself a permanent member of the screen
// manager; there is exactly one.
//
// Index: start · room types and subscription · joins · table creation · answers and pushes ·
// invitations and zone moves.

#include <boost/shared_ptr.hpp>

#include <string>
#include <vector>

#include "net/CNetwork.h"
#include "platform/sfs2x/Core/BaseEvent.h"
#include "platform/sfs2x/Entities/Data/ISFSObject.h"
#include "screens/LobbyData.h"

class CGameLobbyController {
public:
    using EventPtr = boost::shared_ptr<Sfs2X::Core::BaseEvent>;
    using ParamsPtr = boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject>;

    static constexpr const char* NO_TABLE_NUMBER_TEXT = "Bạn chưa nhập số bàn.";
    static constexpr const char* TOP_UP_TEXT = "Để chơi tiếp, mời bạn hãy nạp Lumo.";
    static constexpr const char* TABLE_ROOM_NAME = "Vadidu";
    static constexpr const char* DEFAULT_ROOM_GROUP = "1";

    // A pending invitation: a non-empty zone marks it as pending.
    struct Invitation {
        std::string zone;
        std::string gameName;
        int roomId = -1;
        std::string password;
        std::string gameServerId;
        std::string host;
        int port = 9933;
    };

    // ---- start
    // Runs each time the lobby screen is shown.
    void Start();

    // ---- taps of the lobby screen
    void PlayGame(int roomId);
    void PlayRandom();
    void ShowCreateRoom();
    // The go-to-table window's confirm in its table-number mode.
    void SearchRoom();
    // The header's back button while the lobby is shown: back to the game list.
    void BackGameList();
    void btnEmail_Click();

    // ---- invitations (the confirm box's callbacks)
    void InvitationOK();
    void InvitationCancel();
    void InvitationJoinRoom();
    void JoinOtherZone(const std::string& zone, const std::string& host, int port,
                       const std::string& serverId);

    // Members the lobby keeps with no behaviour.
    void ChangeCurrencyCode(const std::string&) {}
    void btnNapTien_Click(int) {}
    void btnHuongDan_Click() {}
    void SortRoomCashDes(bool) {}
    void HideCreateTable() {}
    void ForceLeaveModalNapTien() {}
    void ClearSearchRoom() {}

    // ---- state, for the screen and for tests
    const std::string& GetCurrentRoomGroup() const { return currentRoomGroup_; }
    const std::string& GetCurrencyCode() const { return currencyCode_; }
    const std::vector<TabData>& GetRoomTypes() const { return roomTypes_; }
    const Invitation& GetInvitation() const { return invitation_; }
    int GetPendingPasswordRoom() const { return pendingPasswordRoom_; }
    bool IsBackToGameList() const { return backToGameList_; }

private:
    // ---- start and the lobby room
    void RegisterListeners();
    void InitData();
    void JoinLobbyRoom();
    void GetGroupList();
    void CheckEmailUnread();
    void ShowHeaderCash();
    // ---- room types and subscription
    void LoadRoomData(const std::string& groupId);
    void SubscribeGroupId(const std::string& groupId);
    void RefreshClick();
    void LoadRoomByGroupId(const std::string& groupId);
    void TakeSubscribedGroup();
    // ---- joins
    void SendJoin(ParamsPtr params);
    ParamsPtr JoinParams() const;
    void LoadRoom();
    void ShowPasswordHintPanel();
    void SendPasswordJoinRoom();
    void CreateRoomClick();
    // ---- answers
    void GetRoomType_Response(const ParamsPtr& p);
    void UserJoinRoom_Response(const ParamsPtr& p);
    void UserJoinRoomRefused(const ParamsPtr& p);
    void JoinRoomLobby_Response(const ParamsPtr& p);
    void CreateTablePrepare_Response(const ParamsPtr& p);
    void CreateTable_Response(const ParamsPtr& p);
    void UserChangeCash(const ParamsPtr& p);
    void PlayerChangeState(const ParamsPtr& p);
    void FriendRequestNotify(const ParamsPtr& p);
    void UserRelationshipUpdate(const ParamsPtr& p);
    void GetCountMailUnread_Response(const ParamsPtr& p);
    void FriendInviteGame(const ParamsPtr& p);
    void GetUserInfo();
    void GetUserInfo_Response(const ParamsPtr& p);
    // Runs the lobby's own handler of `cmd`; false when the command is not one of them.
    bool RouteLobbyAnswer(const std::string& cmd, const ParamsPtr& p);
    // Hands the answers of the windows open over the lobby on to them.
    void RouteWindowAnswer(const std::string& cmd, const ParamsPtr& p);
    // ---- invitations
    void TakeInvitation(const ParamsPtr& p);

    // ---- event handlers
    void OnRoomAdd(EventPtr event);
    void OnRoomRemove(EventPtr event);
    void OnRoomVariablesUpdate(EventPtr event);
    void OnExtensionResponse(EventPtr event);
    void OnConnectionLost(EventPtr event);
    void OnInvitation(EventPtr event);
    void OnRoomGroupSubcribe(EventPtr event);
    void OnRoomGroupSubscribeError(EventPtr event);
    void OnConnection(EventPtr event);
    void OnLogin(EventPtr event);
    void OnLoginError(EventPtr event);
    CNetwork::Listener Bind(void (CGameLobbyController::*handler)(EventPtr));

    std::string currentRoomGroup_ = DEFAULT_ROOM_GROUP;
    int pendingPasswordRoom_ = 0;
    bool backToGameList_ = false;
    bool lobbyRoomJoined_ = false;
    std::string currencyCode_ = "QXV";
    Invitation invitation_;
    std::vector<TabData> roomTypes_;
    std::vector<std::string> optionNames_;
    std::vector<std::string> optionKeys_;
    std::vector<double> stakes_;
};
