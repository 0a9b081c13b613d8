#include "screens/CGameLobbyController.h"

#include <boost/make_shared.hpp>

#include "net/CClient.h"
#include "net/CGameUserData.h"
#include "net/CGameUserFriend.h"
#include "net/CGameZones.h"
#include "net/ConstantCommon.h"
#include "platform/engine/Log.h"
#include "platform/sfs2x/Core/SFSEvent.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "platform/sfs2x/Entities/Invitation.h"
#include "platform/sfs2x/Entities/User.h"
#include "platform/sfs2x/Requests/Requests.h"
#include "platform/sfs2x/Util/PasswordUtil.h"
#include "screens/CFrameLobby.h"
#include "screens/CGui.h"
#include "screens/LobbyGui.h"
#include "screens/ServerTalk.h"
#include "social/SocialRouter.h"
#include "util/Helpers.h"

using e::GetValueOfSmartPointer;
using Sfs2X::Core::SFSEvent;

namespace {

using ParamsPtr = CGameLobbyController::ParamsPtr;

constexpr const char* kUserSubscribeGroupId = "UserSubscribeGroupId";

}  // namespace

// ---- start

CNetwork::Listener CGameLobbyController::Bind(void (CGameLobbyController::*handler)(EventPtr)) {
    return boost::make_shared<Sfs2X::Util::EventListenerDelegate>(
        [this, handler](EventPtr event) { (this->*handler)(event); });
}

void CGameLobbyController::Start() {
    if (!CGlobal::Network.IsInit()) {
        CGlobal::Client.SetStage(StageType::Login);
        return;
    }
    RegisterListeners();
    currencyCode_ = CGlobal::GameUserData.GetSelectedCurrency();
    if (currencyCode_.empty()) {
        currencyCode_ = CURRENCY_QXV;
    }
    backToGameList_ = false;
    // The menu hides its mail button while the store review runs; once it has finished the button
    // is back by the time the player returns to the menu.
    lobbygui::ShowMenuMailButton(CGlobal::GameUserData.IsAppReviewFinished());
    ShowHeaderCash();
    InitData();
    lobbygui::Lobby().SetTitle(CGlobal::Client.GetGameName(CGlobal::Network.CurrentZone()));
}

void CGameLobbyController::RegisterListeners() {
    CNetwork& network = CGlobal::Network;
    network.RemoveAllEventListeners();
    network.AddEventListener(SFSEvent::ROOM_ADD, Bind(&CGameLobbyController::OnRoomAdd));
    network.AddEventListener(SFSEvent::ROOM_REMOVE, Bind(&CGameLobbyController::OnRoomRemove));
    network.AddEventListener(SFSEvent::ROOM_VARIABLES_UPDATE,
                             Bind(&CGameLobbyController::OnRoomVariablesUpdate));
    network.AddEventListener(SFSEvent::EXTENSION_RESPONSE, Bind(&CGameLobbyController::OnExtensionResponse));
    network.AddEventListener(SFSEvent::CONNECTION_LOST, Bind(&CGameLobbyController::OnConnectionLost));
    network.AddEventListener(SFSEvent::INVITATION, Bind(&CGameLobbyController::OnInvitation));
    network.AddEventListener(SFSEvent::ROOM_GROUP_SUBSCRIBE,
                             Bind(&CGameLobbyController::OnRoomGroupSubcribe));
    // A refused subscription is an answer too: the overlay its request showed goes.
    network.AddEventListener(SFSEvent::ROOM_GROUP_SUBSCRIBE_ERROR,
                             Bind(&CGameLobbyController::OnRoomGroupSubscribeError));
}

void CGameLobbyController::ShowHeaderCash() {
    const talk::User self = CGlobal::Network.MySelf();
    if (talk::UserHas(self, Vars::USER_CASH)) {
        lobbygui::SetHeaderCash(e::GetFrendlyNumber(talk::UserAmount(self, Vars::USER_CASH)));
    }
}

void CGameLobbyController::InitData() {
    JoinLobbyRoom();
    GetGroupList();
    CheckEmailUnread();
}

void CGameLobbyController::JoinLobbyRoom() {
    const std::string zone = CGlobal::Network.CurrentZone();
    engine::Log("CURRENT ZONE  = %s", zone.c_str());
    auto params = talk::NewObject();
    params->PutUtfString("zonename", zone);
    params->PutInt("roomid", -1);
    params->PutBool("islobby", true);
    params->PutUtfString("currencyCode", currencyCode_);
    talk::SendZone(USER_JOIN_ROOM, params);
}

void CGameLobbyController::GetGroupList() {
    auto params = talk::NewObject();
    params->PutUtfString("zonename", CGlobal::Network.CurrentZone());
    talk::SendZone(GET_ROOM_TYPES, params);
}

void CGameLobbyController::CheckEmailUnread() {
    auto params = talk::NewObject();
    params->PutUtfString("emailAction", "countunread");
    talk::SendZone(GET_EMAIL_LIST, params);
}

void CGameLobbyController::btnEmail_Click() {
    lobbygui::ShowMail();
}

// ---- room types and subscription

void CGameLobbyController::GetRoomType_Response(const ParamsPtr& p) {
    if (!talk::Flag(p, Params::STATUS)) {
        lobbygui::ShowMessage(talk::Text(p, Params::MESSAGE));
        return;
    }
    roomTypes_.clear();
    lobbygui::Lobby().ClearChildOfScrollView();
    roomTypes_ = lobby::ReadRoomTypes(*p);
    TakeSubscribedGroup();
    ChangeCurrencyCode(currencyCode_);
    if (!roomTypes_.empty()) {
        LoadRoomData(roomTypes_.front().id);
    }
}

void CGameLobbyController::TakeSubscribedGroup() {
    const talk::User self = CGlobal::Network.MySelf();
    if (talk::UserHas(self, kUserSubscribeGroupId)) {
        currentRoomGroup_ = talk::UserText(self, kUserSubscribeGroupId);
    }
}

void CGameLobbyController::LoadRoomData(const std::string& groupId) {
    CNetwork& network = CGlobal::Network;
    network.SendRequest(boost::make_shared<Sfs2X::Requests::UnsubscribeRoomGroupRequest>(currentRoomGroup_),
                        true);
    network.SendRequest(boost::make_shared<Sfs2X::Requests::SubscribeRoomGroupRequest>(groupId), true);
    currentRoomGroup_ = groupId;
    SubscribeGroupId(groupId);
}

void CGameLobbyController::SubscribeGroupId(const std::string& groupId) {
    auto params = talk::NewObject();
    params->PutUtfString("userSubscribeGroupId", groupId);
    talk::SendZone(USER_SUBSCRIBE_GROUP_ID, params);
}

void CGameLobbyController::RefreshClick() {
    LoadRoomData(currentRoomGroup_);
}

void CGameLobbyController::LoadRoomByGroupId(const std::string& groupId) {
    const auto manager = CGlobal::Network.RoomManager();
    const auto rooms = manager ? manager->GetRoomListFromGroup(groupId) : nullptr;
    lobbygui::Lobby().CreateTable(rooms ? *rooms : lobby::RoomList());
}

void CGameLobbyController::OnRoomGroupSubcribe(EventPtr /*event*/) {
    lobbygui::ShowBusy();
    LoadRoomByGroupId(currentRoomGroup_);
}

void CGameLobbyController::OnRoomGroupSubscribeError(EventPtr event) {
    engine::Log("CGameLobbyController: subscription refused: %s",
                GetValueOfSmartPointer(event->GetString("errorMessage")).c_str());
    lobbygui::HideBusy();
}

void CGameLobbyController::OnRoomAdd(EventPtr /*event*/) {
    // A new table shows up through its variables.
}

void CGameLobbyController::OnRoomRemove(EventPtr event) {
    const auto room = event->GetRoom("room");
    if (room && room->GroupId() == currentRoomGroup_) {
        lobbygui::Lobby().DeleteTable(room->Id());
    }
}

void CGameLobbyController::OnRoomVariablesUpdate(EventPtr event) {
    const auto room = event->GetRoom("room");
    const auto changed = event->GetStringList("changedVars");
    if (!room || !changed || room->GroupId() != currentRoomGroup_) {
        return;
    }
    if (std::find(changed->begin(), changed->end(), "totalUser") != changed->end()) {
        lobbygui::Lobby().AddOrUpdateTable(room);
    }
}

// ---- joins

CGameLobbyController::ParamsPtr CGameLobbyController::JoinParams() const {
    auto params = talk::NewObject();
    params->PutUtfString("zonename", CGlobal::Network.CurrentZone());
    return params;
}

void CGameLobbyController::SendJoin(ParamsPtr params) {
    CGlobal::Network.SendRequest(
        boost::make_shared<Sfs2X::Requests::ExtensionRequest>(USER_JOIN_ROOM, params), true);
}

void CGameLobbyController::PlayGame(int roomId) {
    ParamsPtr params = JoinParams();
    params->PutInt("roomid", roomId);
    params->PutUtfString("userID", CGlobal::GameUserData.GetUserID());
    params->PutUtfString("currencyCode", currencyCode_);
    SendJoin(params);
}

void CGameLobbyController::PlayRandom() {
    ParamsPtr params = JoinParams();
    params->PutBool("isplayrandom", true);
    params->PutUtfString("randomGroupName", currentRoomGroup_);
    params->PutUtfString("currencyCode", currencyCode_);
    SendJoin(params);
}

void CGameLobbyController::SendPasswordJoinRoom() {
    ParamsPtr params = JoinParams();
    params->PutInt("roomid", pendingPasswordRoom_);
    params->PutUtfString("password", e::Trim(lobbygui::JoinTableText()));
    params->PutUtfString("userID", CGlobal::GameUserData.GetUserID());
    params->PutUtfString("currencyCode", currencyCode_);
    SendJoin(params);
}

void CGameLobbyController::ShowPasswordHintPanel() {
    lobbygui::AskTablePassword([this] { SendPasswordJoinRoom(); });
}

void CGameLobbyController::SearchRoom() {
    const std::string text = lobbygui::JoinTableText();
    if (text.empty()) {
        lobbygui::ShowMessage(NO_TABLE_NUMBER_TEXT);
        return;
    }
    PlayGame(lobby::LeadingNumber(text));
    lobbygui::HideJoinTable();
}

void CGameLobbyController::LoadRoom() {
    const std::string zone = CGlobal::Network.CurrentZone();
    // A zone without a table keeps the lobby and its listeners; the player is told.
    if (CGameZones::StageOfZone(zone) == CGameZones::NO_STAGE) {
        lobbygui::ShowMessage(CGameZones::GAME_NOT_OPEN_TEXT);
        return;
    }
    CGlobal::Network.RemoveAllEventListeners();
    CGlobal::Client.LoadTableGame(zone);
}

void CGameLobbyController::UserJoinRoom_Response(const ParamsPtr& p) {
    if (!talk::Flag(p, Params::STATUS)) {
        UserJoinRoomRefused(p);
        return;
    }
    if (talk::Flag(p, "islobby")) {
        JoinRoomLobby_Response(p);
        return;
    }
    LoadRoom();
}

void CGameLobbyController::UserJoinRoomRefused(const ParamsPtr& p) {
    const std::string message = talk::Text(p, Params::MESSAGE);
    if (talk::Has(p, "passwordrequire")) {
        if (talk::Flag(p, "passwordrequire")) {
            pendingPasswordRoom_ = talk::Int(p, "roomID");
            ShowPasswordHintPanel();
        } else {
            lobbygui::ShowMessage(message);
        }
        return;
    }
    if (talk::Has(p, "isplayrandom")) {
        lobbygui::ShowMessage(message);
        return;
    }
    if (talk::Int(p, "statusCode") != 1) {
        lobbygui::ShowMessage(message);
        if (talk::Flag(p, "isReloadRoom")) {
            RefreshClick();
        }
        return;
    }
    if (CGlobal::GameUserData.IsAppReviewFinished()) {
        lobbygui::ConfirmShop(message + ".\n" + TOP_UP_TEXT);
    } else {
        lobbygui::ShowMessage(message);
    }
}

void CGameLobbyController::JoinRoomLobby_Response(const ParamsPtr& p) {
    if (!talk::Flag(p, Params::STATUS)) {
        lobbygui::ShowMessage(talk::Text(p, Params::MESSAGE));
        return;
    }
    if (!talk::Has(p, "UserForceLeave") || !talk::Has(p, "UserForceLeaveReason")) {
        return;
    }
    const std::string reason = talk::Text(p, "UserForceLeaveReason");
    switch (talk::Int(p, "UserForceLeave")) {
        case 0:
            if (CGlobal::GameUserData.IsAppReviewFinished()) {
                lobbygui::ConfirmShop(reason);
            } else {
                lobbygui::ShowMessage(reason);
            }
            break;
        case 1:
            lobbygui::ShowMessage(reason);
            break;
        default:
            break;
    }
}

// ---- table creation

void CGameLobbyController::ShowCreateRoom() {
    auto params = talk::NewObject();
    params->PutUtfString("zonename", CGlobal::Network.CurrentZone());
    params->PutUtfString("groupid", currentRoomGroup_);
    params->PutUtfString("currencyCode", currencyCode_);
    talk::SendZone(CREATE_TABLE_PREPARE, params);
}

void CGameLobbyController::CreateTablePrepare_Response(const ParamsPtr& p) {
    if (!talk::Flag(p, Params::STATUS)) {
        lobbygui::ShowMessage(talk::Text(p, Params::MESSAGE));
        return;
    }
    const int maxUser = lobby::CreateMaxUser(CGlobal::Network.CurrentZone(), talk::Int(p, KEY_ROOM_MAX_USER));
    optionNames_ = talk::Texts(p, KEY_ROOM_PARA_EXT_NAME);
    optionKeys_ = talk::Texts(p, KEY_ROOM_PARA_EXT_KEY);
    stakes_ = talk::Amounts(p, KEY_ROOM_MONEY_CASH);
    lobbygui::ShowCreateGame(maxUser, optionNames_, optionKeys_, stakes_, [this] { CreateRoomClick(); });
}

void CGameLobbyController::CreateRoomClick() {
    const lobbygui::CreateGameForm form = lobbygui::ReadCreateGame();
    lobbygui::ShowBusy();
    auto params = talk::NewObject();
    params->PutUtfString("roomname", TABLE_ROOM_NAME);
    params->PutUtfString("groupid", currentRoomGroup_);
    params->PutDouble("roomcash", form.stake);
    params->PutInt("maxuser", form.maxUser);
    params->PutUtfString("zonename", CGlobal::Network.CurrentZone());
    params->PutUtfString("password", form.password);
    params->PutUtfString("currencyCode", currencyCode_);
    const std::vector<bool> values =
        lobby::OptionValues(CGlobal::Network.CurrentZone(), form.toggles, optionKeys_.size());
    if (!values.empty()) {
        params->PutBoolArray("extval", values);
        params->PutUtfStringArray("extkey", optionKeys_);
    }
    talk::SendZone(CREATE_TABLE, params);
}

void CGameLobbyController::CreateTable_Response(const ParamsPtr& p) {
    if (!talk::Flag(p, Params::STATUS)) {
        lobbygui::ShowMessage(talk::Text(p, Params::MESSAGE));
        return;
    }
    ParamsPtr params = JoinParams();
    params->PutInt("roomid", talk::Int(p, "roomID"));
    params->PutUtfString("password", talk::Text(p, "password"));
    params->PutUtfString("userID", CGlobal::GameUserData.GetUserID());
    params->PutUtfString("currencyCode", currencyCode_);
    SendJoin(params);
}

// ---- answers and pushes

void CGameLobbyController::OnExtensionResponse(EventPtr event) {
    const std::string cmd = talk::Command(event);
    const ParamsPtr p = talk::Params(event);
    // Every answer takes down the overlay its request showed, whoever handles it, before its handler
    // runs: a handler that sends the next request (the subscription after the room types, the join
    // after a creation) shows it again for that one.
    lobbygui::HideBusy();
    // The social and commerce windows opened from the lobby take their answers first.
    if (social::RouteLobbyAnswer(cmd, p)) {
        return;
    }
    if (!RouteLobbyAnswer(cmd, p)) {
        RouteWindowAnswer(cmd, p);
    }
}

bool CGameLobbyController::RouteLobbyAnswer(const std::string& cmd, const ParamsPtr& p) {
    using Handler = void (CGameLobbyController::*)(const ParamsPtr&);
    static const struct {
        const char* command;
        Handler handler;
    } kRoutes[] = {
        {GET_ROOM_TYPES, &CGameLobbyController::GetRoomType_Response},
        {CREATE_TABLE_PREPARE, &CGameLobbyController::CreateTablePrepare_Response},
        {CREATE_TABLE, &CGameLobbyController::CreateTable_Response},
        {GET_USER_INFO, &CGameLobbyController::GetUserInfo_Response},
        {USER_JOIN_ROOM, &CGameLobbyController::UserJoinRoom_Response},
        {USER_JOIN_ROOM_LOBBY, &CGameLobbyController::JoinRoomLobby_Response},
        {PLAYER_CHANGE_CASH, &CGameLobbyController::UserChangeCash},
        {PLAYER_CHANGE_STATE, &CGameLobbyController::PlayerChangeState},
        {FRIEND_REQUEST_NOTIFY, &CGameLobbyController::FriendRequestNotify},
        {USER_RELATIONSHIP_UPDATE, &CGameLobbyController::UserRelationshipUpdate},
        {FRIEND_REQUEST_INVITE_GAME, &CGameLobbyController::FriendInviteGame},
        {GET_COUNT_EMAIL_UNREAD, &CGameLobbyController::GetCountMailUnread_Response},
    };
    for (const auto& route : kRoutes) {
        if (cmd == route.command) {
            (this->*route.handler)(p);
            return true;
        }
    }
    if (cmd == USER_SUBSCRIBE_GROUP_ID) {
        if (talk::Flag(p, Params::STATUS)) {
            TakeSubscribedGroup();
        }
        return true;
    }
    return false;
}

void CGameLobbyController::RouteWindowAnswer(const std::string& cmd, const ParamsPtr& p) {
    lobbygui::ForwardToWindows(cmd, p);
}

void CGameLobbyController::UserChangeCash(const ParamsPtr& p) {
    if (!talk::Flag(p, Params::STATUS)) {
        lobbygui::ShowMessage(talk::Text(p, Params::MESSAGE));
        return;
    }
    lobbygui::ShowMessage(talk::Text(p, "userMessageAffect"));
    ShowHeaderCash();
}

void CGameLobbyController::PlayerChangeState(const ParamsPtr& p) {
    if (talk::Flag(p, Params::STATUS)) {
        CGlobal::GameUserFriend.UpdateFriendState(talk::Text(p, "userId"), talk::Int(p, "state"));
    }
}

void CGameLobbyController::UserRelationshipUpdate(const ParamsPtr& p) {
    if (talk::Flag(p, Params::STATUS)) {
        CGlobal::GameUserFriend.ChangeUserRelation(talk::Text(p, "userId"), talk::Int(p, "action"));
    }
}

void CGameLobbyController::FriendRequestNotify(const ParamsPtr& p) {
    if (talk::Flag(p, Params::STATUS)) {
        CGlobal::GameUserFriend.AddFriendRequest(
            talk::Text(p, "userId"), talk::Text(p, "username"), talk::Text(p, "displayName"),
            static_cast<float>(talk::Amount(p, "star")), talk::Text(p, "avatar"), talk::Int(p, "state"));
    }
}

void CGameLobbyController::GetCountMailUnread_Response(const ParamsPtr& /*p*/) {}

void CGameLobbyController::OnConnectionLost(EventPtr /*event*/) {
    engine::Log("CGameLobbyController::OnConnectionLost");
    lobbygui::HideBusy();
    CGlobal::Client.SetStage(StageType::Login);
}

// ---- invitations and zone moves

void CGameLobbyController::TakeInvitation(const ParamsPtr& p) {
    const std::string message = talk::Text(p, "msg");
    const std::string& defaultHost = ConstantCommon::DefaultServerHost();
    invitation_.zone = talk::Text(p, "zone_name");
    invitation_.gameName = talk::Text(p, "gameName");
    invitation_.gameServerId = talk::Text(p, "game_server_id", defaultHost);
    invitation_.host = talk::Text(p, "host", defaultHost);
    invitation_.port = talk::Int(p, "port", ConstantCommon::DefaultServerPort());
    invitation_.roomId = talk::Int(p, "roomID");
    invitation_.password = talk::Text(p, "password");
    lobbygui::AskConfirm(
        message, [this] { InvitationOK(); }, [this] { InvitationCancel(); });
}

void CGameLobbyController::OnInvitation(EventPtr event) {
    lobbygui::HideBusy();
    if (CGlobal::GameUserData.IsBlockInvite()) {
        return;
    }
    const auto invitation = event->GetInvitation("invitation");
    if (invitation) {
        TakeInvitation(invitation->Params());
    }
}

void CGameLobbyController::FriendInviteGame(const ParamsPtr& p) {
    if (talk::Flag(p, Params::STATUS) && !CGlobal::GameUserData.IsBlockInvite()) {
        TakeInvitation(p);
    }
}

void CGameLobbyController::InvitationCancel() {
    invitation_.password.clear();
    invitation_.roomId = -1;
    invitation_.zone.clear();
    invitation_.gameName.clear();
}

void CGameLobbyController::InvitationOK() {
    const std::string current = CGlobal::Network.CurrentZone();
    if (invitation_.zone.empty() || invitation_.zone == current) {
        lobbygui::ShowBusy();
        InvitationJoinRoom();
        return;
    }
    // Another zone: only one that opens a table, and only on a host this client may send its
    // account to.
    if (CGameZones::StageOfZone(invitation_.zone) == CGameZones::NO_STAGE) {
        InvitationCancel();
        lobbygui::ShowMessage(CGameZones::GAME_NOT_OPEN_TEXT);
        return;
    }
    if (!lobbygui::IsTrustedHost(invitation_.host)) {
        InvitationCancel();
        lobbygui::ShowMessage(lobbygui::UntrustedHostText());
        return;
    }
    lobbygui::ShowBusy();
    JoinOtherZone(invitation_.zone, invitation_.host, invitation_.port, invitation_.gameServerId);
}

void CGameLobbyController::InvitationJoinRoom() {
    ParamsPtr params = JoinParams();
    params->PutInt("roomid", invitation_.roomId);
    params->PutUtfString("userID", CGlobal::GameUserData.GetUserID());
    if (!invitation_.password.empty()) {
        params->PutUtfString("password", invitation_.password);
    }
    SendJoin(params);
    InvitationCancel();
}

void CGameLobbyController::BackGameList() {
    backToGameList_ = true;
    const std::string& host = ConstantCommon::DefaultServerHost();
    JoinOtherZone(ZONE_INIT, host, ConstantCommon::DefaultServerPort(), host);
}

void CGameLobbyController::JoinOtherZone(const std::string& zone, const std::string& host, int port,
                                         const std::string& serverId) {
    CNetwork& network = CGlobal::Network;
    network.RemoveAllEventListeners();
    network.Disconnect();
    network.Init();
    network.SetThreadSafeMode(true);
    network.AddEventListener(SFSEvent::CONNECTION, Bind(&CGameLobbyController::OnConnection));
    network.AddEventListener(SFSEvent::CONNECTION_LOST, Bind(&CGameLobbyController::OnConnectionLost));
    network.AddEventListener(SFSEvent::LOGIN, Bind(&CGameLobbyController::OnLogin));
    network.AddEventListener(SFSEvent::LOGIN_ERROR, Bind(&CGameLobbyController::OnLoginError));
    network.AddEventListener(SFSEvent::ROOM_VARIABLES_UPDATE,
                             Bind(&CGameLobbyController::OnRoomVariablesUpdate));
    network.AddEventListener(SFSEvent::EXTENSION_RESPONSE, Bind(&CGameLobbyController::OnExtensionResponse));
    network.AddEventListener(SFSEvent::INVITATION, Bind(&CGameLobbyController::OnInvitation));
    auto config = boost::make_shared<Sfs2X::Util::ConfigData>();
    config->Host = host;
    // A port from an invitation is checked as the login's and the menu's are: one out of range
    // would otherwise wrap round to another port.
    config->Port =
        static_cast<unsigned short>(port > 0 && port <= 65535 ? port : ConstantCommon::DefaultServerPort());
    config->Zone = zone;
    CGlobal::GameUserData.SetGameServerId(serverId);
    network.Connect(config, true);
}

void CGameLobbyController::OnConnection(EventPtr event) {
    engine::Log("CGameLobbyController::OnConnection");
    if (!talk::Succeeded(event)) {
        // Nothing to log in to: the player goes back to the login screen, told why, instead of
        // waiting behind the overlay for an answer that cannot come.
        lobbygui::HideBusy();
        CGlobal::Client.SetStage(StageType::Login);
        lobbygui::ShowMessage(lobbygui::ConnectFailedText());
        return;
    }
    CGameUserData& data = CGlobal::GameUserData;
    const std::string password = data.GetPassword();
    auto params = talk::NewObject();
    params->PutUtfString("type", data.GetLoginType());
    params->PutInt("version", 6);
    if (data.GetLoginType() != "login") {
        params->PutUtfString("socialID", data.GetSocialID());
        params->PutUtfString("displayName", data.GetSocialName());
    }
    params->PutUtfString("pass", Sfs2X::Util::PasswordUtil::MD5Password(password));
    const std::string zone = invitation_.zone.empty() ? std::string(ZONE_INIT) : invitation_.zone;
    CGlobal::Network.SendRequest(
        boost::make_shared<Sfs2X::Requests::LoginRequest>(data.GetUserAccount(), password, zone, params),
        true);
}

void CGameLobbyController::OnLogin(EventPtr /*event*/) {
    CGlobal::GameUserFriend.ChangeState(1, CGlobal::GameUserData.GetGameServerId());
    GetUserInfo();
    if (!invitation_.zone.empty()) {
        CGlobal::GameUserData.SetEnterGame(invitation_.gameName);
    }
}

void CGameLobbyController::OnLoginError(EventPtr event) {
    CGlobal::Network.Disconnect();
    lobbygui::HideBusy();
    lobbygui::ShowMessage(GetValueOfSmartPointer(event->GetString("errorMessage")));
    lobbygui::ShowLoginForm();
}

void CGameLobbyController::GetUserInfo() {
    auto params = talk::NewObject();
    params->PutUtfString("token", CGlobal::GameUserData.GetUserToken());
    talk::SendZone(GET_USER_INFO, params);
}

void CGameLobbyController::GetUserInfo_Response(const ParamsPtr& p) {
    if (!talk::Flag(p, Params::STATUS)) {
        lobbygui::ShowMessage(talk::Text(p, Params::MESSAGE));
        return;
    }
    TakeSubscribedGroup();
    ShowHeaderCash();
    if (!invitation_.zone.empty()) {
        InvitationJoinRoom();
    } else if (backToGameList_) {
        CGlobal::Network.RemoveAllEventListeners();
        CGlobal::Client.SetStage(StageType::MainMenu);
    } else if (!lobbyRoomJoined_) {
        JoinLobbyRoom();
        lobbyRoomJoined_ = true;
    }
}
