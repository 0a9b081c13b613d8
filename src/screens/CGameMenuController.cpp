#include "screens/CGameMenuController.h"

#include <boost/make_shared.hpp>

#include <algorithm>

#include "net/CClient.h"
#include "net/CGameUserData.h"
#include "net/CGameUserFriend.h"
#include "net/CGameZones.h"
#include "net/CNetwork.h"
#include "net/ConstantCommon.h"
#include "platform/engine/Log.h"
#include "platform/sfs2x/Core/SFSEvent.h"
#include "platform/sfs2x/Entities/Invitation.h"
#include "platform/sfs2x/Util/ConfigData.h"
#include "screens/CGui.h"
#include "social/SocialRouter.h"
#include "util/CFunction.h"
#include "util/Helpers.h"
#include "util/CAssets.h"

using Sfs2X::Core::SFSEvent;

namespace {

constexpr int kProtocolVersion = 6;

CFrameMainMenu& Menu() {
    return CGlobal::Gui.frameMainMenu;
}

}  // namespace

void CGameMenuController::Start() {
    if (!Network.IsInit()) {
        Client.SetStage(StageType::Login);
        return;
    }
    tileLogin_ = false;
    newsPriority_ = 1;
    ClearInvitation();
    const std::string support = GameUserData.GetCSKHNumber();
    Menu().SetSupportNumber(support);
    Gui.btnSupport.SetVisible(!support.empty());
    Network.RemoveAllEventListeners();
    RegisterListeners();
    GetGameTypes();
    BindUserInfo();
    if (GameUserData.IsLoadNotification()) {
        GameUserData.SetLoadNotification(false);
    }
    if (!GameUserData.IsAppReviewFinished()) {
        Gui.btnSupport.SetVisible(false);
        Gui.btnEvent.SetVisible(false);
        Menu().HideReviewedFeatures();
        Gui.btnAvatar.touchEnabled = false;
    } else {
        Gui.btnAvatar.touchEnabled = true;
    }
    Menu().btnChangeGift.SetVisible(!GameUserData.GetWebDoiThuongUrl().empty());
}

void CGameMenuController::RegisterListeners() {
    talk::Listen(SFSEvent::EXTENSION_RESPONSE, [this](talk::Event e) { OnExtensionResponse(e); });
    talk::Listen(SFSEvent::CONNECTION_LOST, [this](talk::Event e) { OnConnectionLost(e); });
    talk::Listen(SFSEvent::INVITATION, [this](talk::Event e) { OnInvitation(e); });
    talk::Listen(SFSEvent::CONNECTION, [this](talk::Event e) { OnConnection(e); });
    talk::Listen(SFSEvent::LOGIN, [this](talk::Event e) { OnLogin(e); });
    talk::Listen(SFSEvent::LOGIN_ERROR, [this](talk::Event e) { OnLoginError(e); });
}

void CGameMenuController::GetGameTypes() {
    talk::Object params = talk::NewObject();
    params->PutUtfString("token", GameUserData.GetUserToken());
    params->PutUtfString("PartnerId", PARTNER_ID);
    params->PutInt("version", kProtocolVersion);
    talk::SendZone(GET_GAME_TYPES, params);
}

void CGameMenuController::BindGameData(const talk::Object& p) {
    Gui.ShowLoading();
    games_.clear();
    const auto ids = talk::Texts(p, "gameTypeID");
    const auto names = talk::Texts(p, "gameTypeName");
    const auto icons = talk::Texts(p, "gameTypeIcon");
    const auto servers = talk::Texts(p, "gameServerId");
    const auto hosts = talk::Texts(p, "gameHost");
    const auto ports = talk::Ints(p, "gamePort");
    // The six lists are parallel; a game is read only where every list has its entry.
    const size_t count =
        std::min({ids.size(), names.size(), icons.size(), servers.size(), hosts.size(), ports.size()});
    for (size_t i = 0; i < count; ++i) {
        games_.push_back(GameInfo{ids[i], names[i], icons[i], servers[i], hosts[i], ports[i]});
    }
    Menu().CreateButtonGame(games_);
    Gui.HideLoading();
}

std::string CGameMenuController::AvatarPicture(const std::string& reference) {
    return assets::AvatarReferencePicture(reference);
}

void CGameMenuController::BindUserInfo() {
    const talk::User me = Network.MySelf();
    Gui.marqueeDisplayName.SetText(talk::UserText(me, "DisplayName"));
    ChangeAvatar(talk::UserText(me, "UserAvatar"));
    ShowCash();
    if (GameUserData.GetSelectedCurrency().empty()) {
        GameUserData.SetSelectedCurrency(talk::UserAmount(me, "UserCash") > 0 ? CURRENCY_QXV : CURRENCY_QXP);
    }
    Gui.textVipName.SetText(talk::UserText(me, "UserVipName"));
    CheckEmailUnread();
}

void CGameMenuController::ShowCash() {
    Gui.textCash.SetText(e::GetFrendlyNumber(talk::UserAmount(Network.MySelf(), "UserCash")) + " Lumo");
}

void CGameMenuController::ChangeAvatar(const std::string& reference) {
    if (e::StringStartWith(reference, "http")) {
        Function.DownloadAvatar(reference, CFunction::TAG_GET_AVATAR, &Gui.btnAvatar.GetNormalImage(),
                                &Gui.btnAvatar);
        return;
    }
    if (!CFunction::IsSafeFileName(reference)) {
        // Not a picture name of ours: the default face stays.
        return;
    }
    Gui.btnAvatar.SetAvatar(AvatarPicture(reference));
}

void CGameMenuController::CheckEmailUnread() {
    talk::Object params = talk::NewObject();
    params->PutUtfString("emailAction", "countunread");
    talk::SendZone(GET_EMAIL_LIST, params);
}

void CGameMenuController::ShowGameTable(const std::string& zone, const std::string& name,
                                        const std::string& host, int port, const std::string& serverId) {
    if (zone == ZONE_TAI_XIU) {
        CheckJoinTaiXiuZone();
        return;
    }
    GameUserData.SetLastJoinZone(zone);
    GameUserData.SetEnterGame(name);
    JoinOtherZone(zone, host, port, serverId);
}

void CGameMenuController::JoinOtherZone(const std::string& zone, const std::string& /*host*/, int port,
                                        const std::string& serverId) {
    Network.Disconnect();
    Network.Init();
    RegisterListeners();
    auto config = boost::make_shared<Sfs2X::Util::ConfigData>();
    config->Host = ConstantCommon::DefaultServerHost();
    config->Port =
        static_cast<unsigned short>(port > 0 && port <= 65535 ? port : ConstantCommon::DefaultServerPort());
    config->Zone = zone;
    GameUserData.SetSfsHost(config->Host);
    GameUserData.SetSfsPort(config->Port);
    GameUserData.SetGameServerId(serverId);
    Network.Connect(config, false);
}

void CGameMenuController::OnConnection(const talk::Event& event) {
    engine::Log("CGameMenuController::OnConnection");
    if (!talk::Succeeded(event)) {
        Gui.HideLoading();
        // The login screen starts with a client object of its own; OK replaces only the failed one.
        const auto failed = Network.GetClient();
        Client.SetStage(StageType::Login);
        Gui.ShowMessage(GAME_ERROR_TEXT, 1, "");
        Gui.windowMessage.SetReplaceableClient(failed);
        return;
    }
    if (!inviteZone_.empty()) {
        talk::Object params = talk::NewObject();
        params->PutUtfString("type", GameUserData.GetLoginType());
        if (GameUserData.GetLoginType() != "login") {
            params->PutUtfString("socialID", GameUserData.GetSocialID());
            params->PutUtfString("displayName", GameUserData.GetSocialName());
        }
        talk::SendLogin(GameUserData.GetUserAccount(), GameUserData.GetPassword(), inviteZone_, params);
        return;
    }
    const std::string user =
        GameUserData.IsLoginSocial() ? GameUserData.GetSocialID() : GameUserData.GetUserAccount();
    talk::SendLogin(user, GameUserData.GetPassword(), GameUserData.GetLastJoinZone());
}

void CGameMenuController::OnLogin(const talk::Event& /*event*/) {
    if (inviteZone_.empty()) {
        tileLogin_ = true;
    } else {
        GameUserData.SetEnterGame(inviteGameName_);
    }
    GameUserFriend.ChangeState(1, GameUserData.GetGameServerId());
    Gui.HideLoading();
    GetUserInfo();
}

void CGameMenuController::GetUserInfo() {
    talk::SendUserInfo(true);
}

void CGameMenuController::OnLoginError(const talk::Event& /*event*/) {
    Network.Disconnect();
    Gui.HideLoading();
    Gui.ShowMessage(GAME_ERROR_TEXT, 2, "");
}

void CGameMenuController::OnConnectionLost(const talk::Event& /*event*/) {
    Gui.HideLoading();
    Client.SetStage(StageType::Login);
}

void CGameMenuController::CheckJoinTaiXiuZone() {
    talk::Object params = talk::NewObject();
    params->PutUtfString("taiXiuRoomName", TAI_XIU_ROOM_NAME);
    talk::SendZone(CHECK_JOIN_TAI_XIU, params);
}

void CGameMenuController::JoinTaiXiuRoom() {
    talk::SendJoinTaiXiu();
}

// ---- invitations

void CGameMenuController::ClearInvitation() {
    inviteGameName_.clear();
    inviteZone_.clear();
    inviteHost_.clear();
    inviteServerId_.clear();
    invitePort_ = ConstantCommon::DefaultServerPort();
    inviteRoomId_ = -1;
    invitePassword_.clear();
}

void CGameMenuController::ReadInvitation(const talk::Object& p) {
    const std::string& defaultHost = ConstantCommon::DefaultServerHost();
    inviteZone_ = talk::Text(p, "zone_name");
    inviteGameName_ = talk::Text(p, "gameName");
    inviteServerId_ = talk::Text(p, "game_server_id", defaultHost);
    inviteHost_ = talk::Text(p, "host", defaultHost);
    invitePort_ = talk::Int(p, "port", ConstantCommon::DefaultServerPort());
    inviteRoomId_ = talk::Int(p, "roomID", -1);
    invitePassword_ = talk::Text(p, "password");
}

bool CGameMenuController::IsKnownHost(const std::string& host) const {
    if (host == ConstantCommon::DefaultServerHost() || host == GameUserData.GetSfsHost()) {
        return true;
    }
    return std::any_of(games_.begin(), games_.end(),
                       [&host](const GameInfo& g) { return g.gameHost == host; });
}

void CGameMenuController::OnInvitation(const talk::Event& event) {
    Gui.HideLoading();
    if (GameUserData.IsBlockInvite()) {
        return;
    }
    const auto invitation = event ? event->GetInvitation("invitation") : nullptr;
    const talk::Object p = invitation ? invitation->Params() : talk::NewObject();
    ReadInvitation(p);
    Gui.windowConfirm.SetMessage(
        talk::Text(p, "msg"), [this] { InvitationOK(); }, [this] { InvitationCancel(); });
}

void CGameMenuController::InvitationOK() {
    if (!IsKnownHost(inviteHost_)) {
        // Another player chose this host: it is not followed with the player's account.
        ClearInvitation();
        Gui.ShowMessage(UNKNOWN_HOST_TEXT, 0, "");
        return;
    }
    Gui.ShowLoading();
    if (!inviteZone_.empty() && inviteZone_ != Network.CurrentZone()) {
        JoinOtherZone(inviteZone_, inviteHost_, invitePort_, inviteServerId_);
    } else {
        InvitationJoinRoom();
    }
}

void CGameMenuController::InvitationCancel() {
    ClearInvitation();
}

void CGameMenuController::InvitationJoinRoom() {
    talk::Object params = talk::NewObject();
    params->PutUtfString("zonename", Network.CurrentZone());
    params->PutInt("roomid", inviteRoomId_);
    params->PutUtfString("userID", GameUserData.GetUserID());
    if (!invitePassword_.empty()) {
        params->PutUtfString("password", invitePassword_);
    }
    talk::SendZone(USER_JOIN_ROOM, params);
    ClearInvitation();
}

// The menu keeps no news and no new-member configuration: the mail window shows the news, and the
// two answers are only accepted here.
void CGameMenuController::BindThongBao(const talk::Object& /*p*/) {}

void CGameMenuController::LoadNewMemberConfig(const talk::Object& /*p*/) {}

void CGameMenuController::SubmitPhoneRespone(const talk::Object& p) {
    Gui.ShowMessage(talk::Text(p, "message"), 0, "");
}

void CGameMenuController::GetThongBaoNotification() {
    talk::Object params = talk::NewObject();
    params->PutInt("newsType", 0);
    params->PutInt("newsPriority", newsPriority_);
    talk::SendZone(GET_THONG_BAO, params);
}

// ---- the router

void CGameMenuController::OnExtensionResponse(const talk::Event& event) {
    const std::string cmd = talk::Command(event);
    const talk::Object p = talk::Params(event);
    // The own profile's answers go to its controller while its window is open, and the social and
    // commerce windows take theirs, whatever their status.
    if ((Gui.windowUserInfo.GetVisible() && Gui.windowUserInfo.GetController().HandleAnswer(cmd, p)) ||
        social::RouteMenuAnswer(cmd, p)) {
        return;
    }
    if (talk::Has(p, "status") && !talk::Flag(p, "status")) {
        Gui.ShowMessage(talk::Text(p, "message"), 0, "");
        Gui.HideLoading();
        return;
    }
    if (!RouteMenuCommand(cmd, p)) {
        return;
    }
    Gui.HideLoading();
}

void CGameMenuController::OnUserInfo() {
    if (!Network.MySelf()) {
        return;
    }
    if (!inviteZone_.empty()) {
        InvitationJoinRoom();
    } else if (tileLogin_ && Network.CurrentZone() == ZONE_TAI_XIU) {
        JoinTaiXiuRoom();
    } else if (tileLogin_) {
        Network.RemoveAllEventListeners();
        Client.SetStage(StageType::Lobby);
    }
}

// Runs the menu's own command; false when the answer is done with (nothing further runs for it).
bool CGameMenuController::RouteMenuCommand(const std::string& cmd, const talk::Object& p) {
    if (cmd == GET_GAME_TYPES) {
        engine::Log("SFS_CMD_GET_GAME_TYPE_DATA");
        BindGameData(p);
    } else if (cmd == GET_USER_INFO && !Gui.windowUserInfo.GetVisible()) {
        OnUserInfo();
        Gui.HideLoading();
        return false;
    } else if (cmd == GET_USER_CASH) {
        ShowCash();
    } else if (cmd == MAVIX_NOTIFICATION) {
        if (GameUserData.IsAppReviewFinished()) {
            Menu().marqueeNews.SetText(talk::Text(p, "message"));
        }
    } else if (cmd == PLAYER_CHANGE_CASH || cmd == GET_PROMOTION) {
        const std::string message =
            talk::Text(p, cmd == PLAYER_CHANGE_CASH ? "userMessageAffect" : "message");
        if (!message.empty()) {
            Gui.ShowMessage(message, 0, "");
        }
        ShowCash();
    } else if (cmd == USER_JOIN_ROOM) {
        const std::string zone = Network.CurrentZone();
        if (CGameZones::StageOfZone(zone) != CGameZones::NO_STAGE) {
            Network.RemoveAllEventListeners();
        }
        Client.LoadTableGame(zone);
    } else if (cmd == GET_COUNT_EMAIL_UNREAD) {
        Menu().SetEmailUnread(talk::Int(p, "countEmailUnread"));
    } else if (cmd == PLAYER_CHANGE_STATE) {
        GameUserFriend.UpdateFriendState(talk::Text(p, "userId"), talk::Int(p, "state"));
    } else if (cmd == FRIEND_REQUEST_NOTIFY) {
        GameUserFriend.AddFriendRequest(
            talk::Text(p, "userId"), talk::Text(p, "username"), talk::Text(p, "displayName"),
            static_cast<float>(talk::Amount(p, "star")), talk::Text(p, "avatar"), talk::Int(p, "state"));
    } else if (cmd == USER_RELATIONSHIP_UPDATE) {
        GameUserFriend.ChangeUserRelation(talk::Text(p, "userId"), talk::Int(p, "action"));
    } else if (cmd == FRIEND_REQUEST_INVITE_GAME) {
        if (!GameUserData.IsBlockInvite()) {
            ReadInvitation(p);
            Gui.windowConfirm.SetMessage(talk::Text(p, "msg"), CWindowConfirm::PLAIN);
        }
    } else if (cmd == MAVIX_MESSAGE) {
        Gui.windowConfirm.SetMessage(talk::Text(p, "message"), CWindowConfirm::PLAIN);
    } else if (cmd == GET_THONG_BAO) {
        BindThongBao(p);
    } else if (cmd == GET_CONFIG) {
        if (talk::Text(p, "configGroupKey") == "NEW_MEMBER") {
            LoadNewMemberConfig(p);
        }
    } else if (cmd == ACITVE_MOBILE) {
        SubmitPhoneRespone(p);
    }
    return true;
}
