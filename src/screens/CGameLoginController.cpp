/*
 * Takes the player from the login form into the main menu or back into an unfinished table. A
 * first connection goes to the entry zone and logs in there; the answer decides whether a second
 * connection to a game zone follows, or the user info request is sent at once. Both ways meet in
 * OnUserInfo, which rejoins the room, joins tai xiu or opens the main menu. pendingRoomId_,
 * taiXiuAdminId_ and returnRefused_ carry that decision across the callbacks. The login type,
 * social id and display name must be set before CallLogin, because the login itself is sent later,
 * from OnConnection.
 */
#include "screens/CGameLoginController.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <boost/make_shared.hpp>

#include <cstdlib>
#include <vector>

#include "net/CClient.h"
#include "net/CGameUserData.h"
#include "net/CGameZones.h"
#include "net/CNetwork.h"
#include "net/ConstantCommon.h"
#include "platform/engine/CompositeActions.h"
#include "platform/engine/InstantActions.h"
#include "platform/engine/IntervalActions.h"
#include "platform/engine/Log.h"
#include "platform/facebook/PluginFacebook.h"
#include "platform/sfs2x/Core/SFSEvent.h"
#include "platform/sfs2x/Util/ConfigData.h"
#include "platform/sfs2x/Util/PasswordUtil.h"
#include "screens/CGui.h"
#include "util/CFunction.h"
#include "util/Helpers.h"

using Sfs2X::Core::SFSEvent;

namespace {

// Sent as "version" with the entry login and also built into the client build text, so both change
// together.
constexpr int kProtocolVersion = 6;
constexpr float kReconnectDelay = 0.7f;
// The class is negated: a hit means the name holds a character outside letters, digits, hyphen and
// underscore, and SubmitFogotPass refuses it.
constexpr const char* kUserNamePattern = "[^A-Za-z0-9-_]";
// The kinds are handed to GameUserData.SetLastLoginType and read back in StartLoginProcess, so
// renumbering them would misread a kind stored earlier.
constexpr int kKindAccount = 0;
constexpr int kKindFacebook = 1;
constexpr int kKindDevice = 2;

CFrameLogin& Screen() {
    return CGlobal::Gui.frameLogin;
}

// A JSON string literal of `text`, quotes and escapes included.
std::string JsonString(const std::string& text) {
    // The writer escapes quotes, backslashes and control characters, a zero byte included, so
    // returning the buffer as a C string cuts nothing off.
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
    return buffer.GetString();
}

// The status of the notice: its text without double quotes, read as a leading integer.
bool NoticeStatusIsOne(const rapidjson::Value& status) {
    // A JSON number must be the integer 1. For a string the leading digits count: "1 on" gives 1
    // and passes, while "10" gives 10 and an empty string gives 0, and both fail.
    if (!status.IsString()) {
        return status.IsInt() && status.GetInt() == 1;
    }
    const std::string text = e::FindAndReplace(status.GetString(), "\"", "");
    return std::atoi(text.c_str()) == 1;
}

}  // namespace

// StaticServiceBase() is read here, at construction, and not again for each request.
CGameLoginController::CGameLoginController()
    : notificationAddress(ConstantCommon::StaticServiceBase() + "notification"),
      policyAddress(ConstantCommon::StaticServiceBase() + "config/policy_" + PARTNER_ID + ".txt") {}

// ---- the visit of the login screen

void CGameLoginController::Start() {
    Gui.HideAllPopup();
    pendingRoomId_ = -1;
    taiXiuAdminId_.clear();
    // A refusal counts for one visit; on the next visit an unfinished table may be offered again.
    returnRefused_ = false;
    Network.Init();
    RegisterListeners();
    GameUserData.SetLoginType("login");
    GameUserData.SetIsNewMember(false);
    GameUserData.SetLoadNotification(true);
    // Must be set before the notice is requested: either outcome of that request calls
    // StartLoginProcess, which returns at once when the flag is down.
    loginProcessDue_ = true;
    // A failed notice must not block the login, so the error route starts it too, but only while
    // the login stage is still showing, since the failure can arrive after the player has left.
    Function.SetWebRoute(
        TAG_NOTIFICATION, [this](const std::string& text) { LoadNotificationSuccess(text); },
        [this] {
            if (Client.IsStageLogin()) {
                StartLoginProcess();
            }
        });
    Function.SetWebRoute(TAG_POLICY, [](const std::string& text) {
        Gui.windowPolicy.SetPolicyText(text);
        Gui.HideLoading();
    });
    Client.LoadConfig();
    LoadNotification();
    // A new player begins with music, sound and vibration on. The setters take no value, so each
    // is called only when its switch reads off. Function keeps its own copies of sound and
    // vibration, which are therefore refreshed after the setters.
    if (GameUserData.IsNewPlayer()) {
        if (!GameUserData.IsMusicOn()) {
            GameUserData.SetMusic();
        }
        if (!GameUserData.IsSoundOn()) {
            GameUserData.SetSound();
        }
        if (!GameUserData.IsVibrateOn()) {
            GameUserData.SetVibrate();
        }
        Function.soundOn = GameUserData.IsSoundOn();
        Function.vibrateOn = GameUserData.IsVibrateOn();
        GameUserData.UpdateNewPlayer();
    }
}

void CGameLoginController::RegisterListeners() {
    talk::Listen(SFSEvent::EXTENSION_RESPONSE, [this](talk::Event e) { OnExtensionResponse(e); });
    talk::Listen(SFSEvent::CONNECTION, [this](talk::Event e) { OnConnection(e); });
    talk::Listen(SFSEvent::CONNECTION_LOST, [this](talk::Event e) { OnConnectionLost(e); });
    talk::Listen(SFSEvent::LOGIN, [this](talk::Event e) { OnLogin(e); });
    talk::Listen(SFSEvent::LOGIN_ERROR, [this](talk::Event e) { OnLoginError(e); });
}

void CGameLoginController::LoadNotification() {
    // The time in the query changes the address between visits, so a cache keyed by address does
    // not answer with an old notice.
    const std::string url = notificationAddress + "?v=" + std::to_string(e::GetTime());
    Function.HttpRequest(url, TAG_NOTIFICATION, {}, nullptr, false);
    // The notice loads without the busy overlay.
    Gui.HideLoading();
}

void CGameLoginController::LoadNotificationSuccess(const std::string& text) {
    rapidjson::Document document;
    document.Parse(text.c_str(), text.size());
    // A broken or unexpected answer merely leaves the notice unset; the login process below starts
    // in any case.
    if (!document.HasParseError() && document.IsObject() && document.HasMember("status") &&
        NoticeStatusIsOne(document["status"])) {
        std::string message;
        if (document.HasMember("message") && document["message"].IsString()) {
            message = e::FindAndReplace(document["message"].GetString(), "\"", "");
        }
        Gui.windowNotification.SetContent(message);
    }
    StartLoginProcess();
}

// The answer arrives through the TAG_POLICY route, so Start must have set that route first.
void CGameLoginController::LoadDieuKhoan() {
    Function.HttpRequest(policyAddress, TAG_POLICY, {}, nullptr, false);
}

void CGameLoginController::ShowForm() {
    Screen().ShowLoginForm(true);
    LoadDieuKhoan();
}

// Runs once per visit. Without a remembered user it shows the form; otherwise it fills the fields
// and, with auto login on, logs in by the last kind used. A last Facebook login matches neither
// automatic branch and ends at the form.
void CGameLoginController::StartLoginProcess() {
    if (!loginProcessDue_) {
        return;
    }
    loginProcessDue_ = false;
    if (!GameUserData.IsRememberUserName()) {
        ShowForm();
        return;
    }
    const int kind = GameUserData.LastLoginType();
    const std::string account = e::ToLowerCase(GameUserData.GetUserAccount());
    // The stored account may really be a device or social id, which should not appear as a typed
    // name. Case is ignored: with device id "AB12" and stored account "ab12" the field stays
    // empty.
    const bool ownAccount = !account.empty() && account != e::ToLowerCase(Function.deviceId) &&
                            account != e::ToLowerCase(GameUserData.GetSocialID()) && kind == kKindAccount;
    Screen().editUser.SetText(ownAccount ? account : std::string());
    const std::string password = GameUserData.GetPassword();
    Screen().editPassword.SetText(!password.empty() && kind == kKindAccount ? password : std::string());
    if (GameUserData.IsAutoLogin()) {
        if (kind == kKindAccount && !Screen().editUser.GetText().empty() &&
            !Screen().editPassword.GetText().empty()) {
            CallLogin("login");
            Gui.HideLoading();
            return;
        }
        if (kind == kKindDevice) {
            btnQuickPlay_Click();
            Gui.HideLoading();
            return;
        }
    }
    ShowForm();
}

// ---- the login screen's buttons

void CGameLoginController::LoginClickEvent() {
    if (GameUserData.LastLoginType() != kKindAccount) {
        GameUserData.SetLastLoginType(kKindAccount);
    }
    CallLogin("login");
}

// The device model serves as display name and the device's id as social id; SendEntryLogin adds
// both for login types other than "login". Without a model the form is shown instead.
void CGameLoginController::btnQuickPlay_Click() {
    if (GameUserData.LastLoginType() != kKindDevice) {
        GameUserData.SetLastLoginType(kKindDevice);
    }
    if (Function.deviceModel.empty()) {
        ShowForm();
        return;
    }
    displayName_ = Function.deviceModel;
    socialId_ = e::ToLowerCase(GameUserData.GetIOSUUID(Function.deviceId));
    if (!socialId_.empty()) {
        CallLogin("device");
    }
}

void CGameLoginController::FacebookLogin() {
    if (GameUserData.LastLoginType() != kKindFacebook) {
        GameUserData.SetLastLoginType(kKindFacebook);
    }
    // An existing session is closed first, so the login below does not run on top of it. The
    // listener is set before Login because the answer comes back through onLogin or onPermission,
    // then FacebookAnswered and onAPI, which finally calls CallLogin.
    if (!facebook::PluginFacebook::GetAccessToken().empty()) {
        facebook::PluginFacebook::Logout();
    }
    facebook::PluginFacebook::SetListener(this);
    facebook::PluginFacebook::Login({"email", "user_friends"});
}

void CGameLoginController::RegisterClick() {
    if (!GameUserData.IsRegisterActive()) {
        Gui.ShowMessage(GameUserData.GetRegisterLimitMessage(), 0, "");
        return;
    }
    if (GameUserData.LastLoginType() != kKindAccount) {
        GameUserData.SetLastLoginType(kKindAccount);
    }
    // Auto login stays off until an entry login succeeds; OnLogin turns it on again.
    GameUserData.SetIsAutoLogin(false);
    Screen().ShowRegForm(true);
}

// ---- connecting and logging in

void CGameLoginController::CallLogin(const std::string& type) {
    // OnConnection and SendEntryLogin read this type once the connection stands, so it is stored
    // before connecting.
    loginType_ = type;
    if (Network.IsInit() && Network.IsConnected()) {
        Network.Disconnect();
    }
    BindConnectZone(ZONE_INIT, false, ConstantCommon::DefaultServerHost(),
                    ConstantCommon::DefaultServerPort());
}

// Opens a connection to a zone. With reconnect the current connection is dropped first, the zone
// is kept for the login in OnConnection, and connecting waits for kReconnectDelay; without it the
// connection starts at once.
void CGameLoginController::BindConnectZone(const std::string& zone, bool reconnect, const std::string& host,
                                           int port) {
    if (reconnect) {
        Network.Disconnect();
        reloginZone_ = zone;
    }
    Gui.ShowLoading();
    auto config = boost::make_shared<Sfs2X::Util::ConfigData>();
    config->Host = host;
    // The cast keeps 16 bits, so 70000 would turn into 4464. StoreFirstLogin limits the server's
    // port to 1 to 65535 before it gets here.
    config->Port = static_cast<unsigned short>(port);
    config->Zone = zone;
    Network.Init();
    RegisterListeners();
    if (!reconnect) {
        Network.Connect(config, true);
        return;
    }
    // The lambda holds its own shared pointer to the configuration, which keeps it alive after
    // this method has returned.
    Screen().RunAction(engine::Sequence::Create(
        {engine::DelayTime::Create(kReconnectDelay),
         engine::CallFunc::Create([config] { CGlobal::Network.Connect(config, true); })}));
}

// Answers both connections. In a game zone it logs in with the stored account and password; in the
// entry zone it sends the full entry login built from the form's fields.
void CGameLoginController::OnConnection(const talk::Event& event) {
    if (InGameZone()) {
        if (!talk::Succeeded(event)) {
            // The unfinished table cannot be reached: the player starts again from the login form.
            Gui.HideLoading();
            pendingRoomId_ = -1;
            taiXiuAdminId_.clear();
            Screen().ShowLoginForm(true);
            Gui.ShowMessage(CONNECT_FAILED_TEXT, 0, "");
            return;
        }
        talk::SendLogin(e::ToLowerCase(GameUserData.GetUserAccount()), GameUserData.GetPassword(),
                        reloginZone_);
        return;
    }
    GameUserData.SetLoginType(loginType_);
    if (!talk::Succeeded(event)) {
        ++failedConnections_;
        Gui.HideLoading();
        Screen().ShowLoginForm(true);
        Gui.ShowMessage(CONNECT_FAILED_TEXT, 0, "");
        return;
    }
    SendEntryLogin();
}

std::string CGameLoginController::ClientBuild() {
    return std::string(PARTNER_ID) + "_" + CLIENT_VERSION + "_" + std::to_string(kProtocolVersion) +
           "_Android";
}

// The JSON is joined by hand, so each value passes through JsonString; a quote inside a model name
// is escaped and the text stays parsable.
std::string CGameLoginController::DeviceInfo(const std::string& model, const std::string& os) {
    return "{\"device\":" + JsonString(model) + ", \"type\":" + JsonString("Mobile") +
           ", \"os\":" + JsonString(os) + ", \"memory\":" + JsonString("") +
           ", \"client_build\":" + JsonString(ClientBuild()) + "}";
}

void CGameLoginController::SendEntryLogin() {
    // Spaces around the name are cut and case is dropped, so " Ab " is sent as "ab".
    std::string user = e::ToLowerCase(e::Trim(Screen().editUser.GetText()));
    const std::string password = e::Trim(Screen().editPassword.GetText());
    GameUserData.SetUserAccount(user);
    talk::Object params = talk::NewObject();
    params->PutUtfString("type", loginType_);
    params->PutBool("createNewToken", true);
    params->PutInt("version", kProtocolVersion);
    params->PutUtfString("deviceInf", DeviceInfo(Function.deviceModel, Function.os));
    params->PutUtfString("partnerId", PARTNER_ID);
    // For a device or Facebook login the social id replaces the typed name as the login user, and
    // the identity fields go along.
    if (loginType_ != "login") {
        params->PutUtfString("socialID", socialId_);
        params->PutUtfString("displayName", displayName_);
        params->PutUtfString("fbToken", facebookToken_);
        params->PutUtfString("fbAvatar", facebookPicture_);
        user = e::ToLowerCase(socialId_);
        GameUserData.SetSocialID(socialId_);
    }
    const std::string digest = Sfs2X::Util::PasswordUtil::MD5Password(password);
    params->PutUtfString("pass", digest);
    talk::SendLogin(user, digest, ZONE_INIT, params);
}

void CGameLoginController::OnLogin(const talk::Event& event) {
    Gui.HideLoading();
    // The login into a game zone brings no new decision: the room was chosen after the entry
    // login, so only the user info is requested.
    if (InGameZone()) {
        GetUserInfo();
        return;
    }
    // The password and the remember and auto login flags are stored only now, after the server has
    // accepted the entry login.
    GameUserData.SetPassword(e::Trim(Screen().editPassword.GetText()));
    GameUserData.SetIsRememberUserName(true);
    GameUserData.SetIsAutoLogin(true);
    const talk::Object data = talk::Child(event ? event->GetSFSObject("data") : nullptr, "data");
    std::string zone;
    std::string host;
    int port = 0;
    StoreFirstLogin(data, zone, host, port);
    // A table needs both a zone and a positive room id. With zone "A" and room 42 the second
    // connection follows; with room 0, or with no zone, and no tai xiu id, the pending room is
    // reset to -1, because OnUserInfo would take 0 as a room to rejoin.
    const bool unfinishedTable = !zone.empty() && pendingRoomId_ > 0;
    if (unfinishedTable || !taiXiuAdminId_.empty()) {
        BindConnectZone(taiXiuAdminId_.empty() ? zone : ZONE_TAI_XIU, true, host, port);
    } else {
        pendingRoomId_ = -1;
        GetUserInfo();
    }
}

void CGameLoginController::StoreFirstLogin(const talk::Object& data, std::string& zone, std::string& host,
                                           int& port) {
    GameUserData.SetUserToken(talk::Text(data, "token"));
    GameUserData.SetUserID(talk::Text(data, "userID"));
    GameUserData.SetUserAvatar(talk::Text(data, "userAvatar"));
    GameUserData.SetLoginDailyCount(talk::Int(data, "loginDailyCount", 0));
    zone = talk::Text(data, "zone_name");
    // Without "room_id" there is no unfinished table; after a refused return none is offered again.
    pendingRoomId_ = returnRefused_ ? -1 : talk::Int(data, "room_id", -1);
    // After a refused return both ids are dropped, so OnLogin goes straight to the user info and
    // the main menu instead of trying the same table again.
    taiXiuAdminId_ = returnRefused_ ? std::string() : talk::Text(data, "taixiuAdminId");
    const std::string& defaultHost = ConstantCommon::DefaultServerHost();
    const std::string serverId = talk::Text(data, "game_server_id", defaultHost);
    host = talk::Text(data, "game_host", defaultHost);
    port = talk::Int(data, "game_port", ConstantCommon::DefaultServerPort());
    // An empty host or a port outside 1 to 65535 falls back to the default: 0 and 70000 are
    // replaced, 9933 is kept.
    if (host.empty()) {
        host = defaultHost;
    }
    if (port <= 0 || port > 65535) {
        port = ConstantCommon::DefaultServerPort();
    }
    GameUserData.SetGameServerId(serverId);
    GameUserData.SetSfsHost(host);
    GameUserData.SetSfsPort(port);
}

void CGameLoginController::OnLoginError(const talk::Event& event) {
    Gui.HideLoading();
    Screen().ShowLoginForm(true);
    const auto message = event ? event->GetString("errorMessage") : nullptr;
    Gui.ShowMessage(message ? *message : std::string(), 0, "");
    Network.Disconnect();
}

// Only the busy overlay goes; the pending table and the form stay as they are.
void CGameLoginController::OnConnectionLost(const talk::Event& /*event*/) {
    Gui.HideLoading();
}

void CGameLoginController::GetUserInfo() {
    engine::Log("CGameLoginController::GetUserInfo");
    talk::SendUserInfo(false);
}

void CGameLoginController::OnExtensionResponse(const talk::Event& event) {
    Gui.HideLoading();
    const std::string cmd = talk::Command(event);
    const talk::Object p = talk::Params(event);
    if (cmd == GET_USER_INFO) {
        OnUserInfo(p);
    } else if (cmd == USER_JOIN_ROOM) {
        OnJoinRoom(p);
    }
}

void CGameLoginController::OnUserInfo(const talk::Object& p) {
    if (!talk::Flag(p, "status")) {
        Screen().ShowLoginForm(true);
        Gui.ShowMessage(talk::Text(p, "message"), 0, "");
        return;
    }
    if (pendingRoomId_ >= 0) {
        ReconnectRoom();
    } else if (!taiXiuAdminId_.empty()) {
        JoinTaiXiuRoom();
    } else {
        // The handlers are bound to this controller, so they are removed before the stage changes;
        // otherwise they would still answer events meant for the main menu.
        Network.RemoveAllEventListeners();
        Client.SetStage(StageType::MainMenu);
    }
}

// A success opens the table, or in the tai xiu case just releases the events. A refused tai xiu
// join only shows the server's message, while a refused table sends the player back through the
// entry zone.
void CGameLoginController::OnJoinRoom(const talk::Object& p) {
    if (talk::Flag(p, "status")) {
        if (!taiXiuAdminId_.empty()) {
            Network.RemoveAllEventListeners();
        } else {
            LoadRoom();
        }
        return;
    }
    if (!taiXiuAdminId_.empty()) {
        Gui.ShowMessage(talk::Text(p, "message"), 0, "");
        return;
    }
    // The table is gone: back to the entry zone, and from there to the main menu.
    pendingRoomId_ = -1;
    // Must be set before reconnecting. If room 42 was refused and the next entry login offers 42
    // again, StoreFirstLogin reads it as -1 and the visit ends in the main menu instead of
    // looping.
    returnRefused_ = true;
    BindConnectZone(ZONE_INIT, true, ConstantCommon::DefaultServerHost(),
                    ConstantCommon::DefaultServerPort());
}

void CGameLoginController::ReconnectRoom() {
    talk::Object params = talk::NewObject();
    params->PutUtfString("zonename", Network.CurrentZone());
    params->PutInt("roomid", pendingRoomId_);
    params->PutBool("isreconnect", true);
    // This token comes from the entry login; the login into the game zone does not replace it.
    params->PutUtfString("usertoken", GameUserData.GetUserToken());
    talk::SendZone(USER_JOIN_ROOM, params);
}

void CGameLoginController::JoinTaiXiuRoom() {
    talk::SendJoinTaiXiu();
}

void CGameLoginController::LoadRoom() {
    const std::string zone = Network.CurrentZone();
    // A zone without a table stage keeps this screen's listeners, so the screen stays usable.
    if (CGameZones::StageOfZone(zone) != CGameZones::NO_STAGE) {
        Network.RemoveAllEventListeners();
    }
    Client.LoadTableGame(zone);
}

// ---- forgotten password

void CGameLoginController::ShowFogotPasswordWindow() {
    Gui.windowLostPassword.SetGuide(GameUserData.GetForgotPasswordGuide());
    Gui.windowLostPassword.Show();
}

// A wrong name leaves the window open for correction. Past the checks the window is closed and
// cleared, and the SMS goes out only when both its number and its content are set.
void CGameLoginController::SubmitFogotPass(const std::string& userName) {
    if (userName.empty()) {
        Gui.ShowMessage(EMPTY_USER_TEXT, 0, "");
        return;
    }
    if (e::StringMatchPattern(userName, kUserNamePattern)) {
        Gui.ShowMessage(BAD_USER_TEXT, 0, "");
        return;
    }
    const std::string number = GameUserData.GetSmsForgotPasswordNumber();
    const std::string content = GameUserData.GetSmsForgotPasswordContent();
    if (!number.empty() && !content.empty()) {
        // The service needs to know whose password to reset.
        Function.SendSMS(number, content + " " + userName);
    }
    Gui.windowLostPassword.Hide();
    Gui.windowLostPassword.ClearField();
}

void CGameLoginController::CallCSKH() {
    const std::string number = GameUserData.GetCSKHNumber();
    if (number.empty()) {
        Gui.ShowMessage(NO_SUPPORT_NUMBER_TEXT, 0, "");
    } else {
        Function.MakeCall(number);
    }
    Gui.windowLostPassword.Hide();
}

// ---- the Facebook plug-in

void CGameLoginController::onLogin(bool ok, const std::string& error) {
    FacebookAnswered(ok, error);
}

void CGameLoginController::onPermission(bool ok, const std::string& error) {
    FacebookAnswered(ok, error);
}

// Both plug-in callbacks end here. The id, token and picture are kept for SendEntryLogin, but the
// login waits for the name, which the "me" request delivers to onAPI.
void CGameLoginController::FacebookAnswered(bool ok, const std::string& error) {
    if (!ok) {
        Gui.ShowMessage(error, 0, "");
        return;
    }
    socialId_ = facebook::PluginFacebook::GetUserID();
    facebookToken_ = facebook::PluginFacebook::GetAccessToken();
    facebookPicture_ = "https://graph.facebook.com/" + socialId_ + "/picture?width=200&height=200";
    facebook::PluginFacebook::Api("me", "GET", {}, "me");
}

void CGameLoginController::onAPI(const std::string& /*tag*/, const std::string& answer) {
    rapidjson::Document document;
    document.Parse(answer.c_str(), answer.size());
    if (!document.HasParseError() && document.IsObject() && document.HasMember("name") &&
        document["name"].IsString()) {
        displayName_ = document["name"].GetString();
    } else {
        // Quick play writes the same field, so it is cleared here; an old device name would
        // otherwise pass the check below and be sent with the Facebook login.
        displayName_.clear();
    }
    if (displayName_.empty()) {
        Gui.ShowMessage(FACEBOOK_INFO_ERROR_TEXT, 0, "");
        return;
    }
    CallLogin("facebook");
}
