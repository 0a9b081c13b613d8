#include "screens/CGameRegisterController.h"

#include <boost/make_shared.hpp>

#include "net/CClient.h"
#include "net/CGameUserData.h"
#include "net/CGameUserFriend.h"
#include "net/CNetwork.h"
#include "net/ConstantCommon.h"
#include "platform/engine/Log.h"
#include "platform/sfs2x/Core/SFSEvent.h"
#include "platform/sfs2x/Util/ConfigData.h"
#include "platform/sfs2x/Util/PasswordUtil.h"
#include "screens/CGui.h"
#include "util/Helpers.h"

using Sfs2X::Core::SFSEvent;

namespace {

constexpr size_t kMinLength = 6;
constexpr size_t kMaxPassword = 20;
constexpr const char* kUserNamePattern = "[^A-Za-z0-9-_]";

CFrameLogin& Screen() {
    return CGlobal::Gui.frameLogin;
}

// The name the account is created and remembered under: trimmed and lower-cased, as a login sends it.
std::string AccountName() {
    return e::ToLowerCase(e::Trim(Screen().editUser.GetText()));
}

}  // namespace

std::string CGameRegisterController::CheckForm(const std::string& user, const std::string& password,
                                               const std::string& repeat) {
    if (user.empty()) {
        return "Hãy nhập tên đăng nhập!";
    }
    if (user.size() < kMinLength) {
        return "Tên đăng nhập phải ít nhất 6 kí tự";
    }
    if (e::StringMatchPattern(user, kUserNamePattern)) {
        return "Tên đăng nhập chỉ chứa kí tự chữ, số và dấu _";
    }
    if (password.size() < kMinLength) {
        return "Mật khẩu phải trên 6 kí tự";
    }
    if (password.size() > kMaxPassword) {
        return "Mật khẩu không dài quá 20 kí tự";
    }
    if (password != repeat) {
        return "Nhập lại mật khẩu chưa đúng";
    }
    return std::string();
}

void CGameRegisterController::RegisterAccount() {
    const std::string problem =
        CheckForm(e::Trim(Screen().editUser.GetText()), e::Trim(Screen().editPassword.GetText()),
                  e::Trim(Screen().editRepeat.GetText()));
    if (!problem.empty()) {
        Gui.ShowMessage(problem, 0, "");
        return;
    }
    Network.Init();
    talk::Listen(SFSEvent::CONNECTION, [this](talk::Event e) { OnConnection(e); });
    talk::Listen(SFSEvent::CONNECTION_LOST, [this](talk::Event e) { OnConnectionLost(e); });
    talk::Listen(SFSEvent::EXTENSION_RESPONSE, [this](talk::Event e) { OnExtensionResponse(e); });
    talk::Listen(SFSEvent::USER_VARIABLES_UPDATE, [this](talk::Event e) { OnUserVariablesUpdate(e); });
    talk::Listen(SFSEvent::LOGIN, [this](talk::Event e) { OnLogin(e); });
    talk::Listen(SFSEvent::LOGIN_ERROR, [this](talk::Event e) { OnLoginError(e); });
    auto config = boost::make_shared<Sfs2X::Util::ConfigData>();
    config->Host = ConstantCommon::DefaultServerHost();
    config->Port = static_cast<unsigned short>(ConstantCommon::DefaultServerPort());
    config->Zone = ZONE_INIT;
    Network.Connect(config, true);
}

void CGameRegisterController::OnConnection(const talk::Event& event) {
    if (!talk::Succeeded(event)) {
        Gui.HideLoading();
        Gui.ShowMessage(CONNECT_FAILED_TEXT, 0, "");
        return;
    }
    const std::string user = AccountName();
    const std::string digest =
        Sfs2X::Util::PasswordUtil::MD5Password(e::Trim(Screen().editPassword.GetText()));
    GameUserData.SetUserAccount(user);
    GameUserData.SetLastLoginType(0);
    talk::Object params = talk::NewObject();
    params->PutUtfString("type", "register");
    params->PutUtfString("partnerId", PARTNER_ID);
    params->PutUtfString("pass", digest);
    talk::SendLogin(user, digest, ZONE_INIT, params);
}

void CGameRegisterController::OnLogin(const talk::Event& event) {
    engine::Log("GameRegisterController-OnLogin");
    GameUserData.SetPassword(e::Trim(Screen().editPassword.GetText()));
    GameUserData.SetIsRememberUserName(true);
    const talk::Object data = talk::Child(event ? event->GetSFSObject("data") : nullptr, "data");
    GameUserData.SetUserToken(talk::Text(data, "token"));
    GameUserData.SetUserID(talk::Text(data, "userID"));
    GameUserData.SetUserAvatar(talk::Text(data, "userAvatar"));
    GameUserData.SetGameServerId(talk::Text(data, "game_server_id", ConstantCommon::DefaultServerHost()));
    GameUserFriend.ChangeState(1, GameUserData.GetGameServerId());
    GameUserFriend.CleanFriendList();
    GameUserData.SetRegisterDate();
    RequestUserInfo();
}

void CGameRegisterController::RequestUserInfo() {
    talk::SendUserInfo(false);
}

void CGameRegisterController::OnExtensionResponse(const talk::Event& event) {
    engine::Log("GameRegisterController-OnExtensionResponse");
    Gui.HideLoading();
    if (talk::Command(event) != GET_USER_INFO) {
        return;
    }
    GameUserData.SetIsAutoLogin(true);
    const talk::Object p = talk::Params(event);
    if (talk::Flag(p, "status")) {
        GameUserData.SetIsNewMember(true);
        Client.SetStage(StageType::MainMenu);
    } else {
        Gui.ShowMessage(talk::Text(p, "message"), 0, "");
    }
}

void CGameRegisterController::OnLoginError(const talk::Event& event) {
    engine::Log("GameRegisterController-OnLoginError");
    Gui.HideLoading();
    const auto message = event ? event->GetString("errorMessage") : nullptr;
    Gui.ShowMessage(message ? *message : std::string(), 0, "");
}

void CGameRegisterController::OnConnectionLost(const talk::Event& /*event*/) {
    engine::Log("GameRegisterController-OnConnectionLost");
    Gui.HideLoading();
}

void CGameRegisterController::OnUserVariablesUpdate(const talk::Event& /*event*/) {
    engine::Log("RegisterController-OnVariablesUpdate");
}
