#pragma once
// The way into the system. Started each time the login screen is shown, it loads the start-up notice
// and the remote configuration, then either logs in again with the remembered account (account or
// device login) or shows the login form. A login connects to the entry zone "InitZone" and sends the
// login request with its entry parameters; after the first login it stores what the answer carries,
// takes the player back to an unfinished table when the answer names one, and otherwise asks for the
// user information and hands over to the main menu. It also serves the forgotten-password window and
// the Facebook plug-in's answers.
//
// While the login screen is the visible stage this controller owns the game server's events (the
// screen's per-frame step pumps them). Every handler runs on the main thread.

#include <string>
#include <vector>

#include "app/CGlobal.h"
#include "platform/facebook/FacebookListener.h"
#include "screens/ServerTalk.h"

class CGameLoginController : public facebook::FacebookListener, public CGlobal {
public:
    // Texts the player is shown.
    static constexpr const char* CONNECT_FAILED_TEXT = "Kết nối tới server thất bại";
    static constexpr const char* FACEBOOK_INFO_ERROR_TEXT = "Có lỗi khi lấy thông tin từ Facebook.";
    static constexpr const char* EMPTY_USER_TEXT = "Chưa nhập tên đăng nhập.";
    static constexpr const char* BAD_USER_TEXT = "Tên đăng nhập không đúng định dạng";
    static constexpr const char* NO_SUPPORT_NUMBER_TEXT = "Chưa có số điện thoại hỗ trợ.";
    static constexpr const char* TAG_NOTIFICATION = "LOAD_NOTIFICATION";
    static constexpr const char* TAG_POLICY = "REQUEST_POLICY";

    // Where the start-up notice and the terms file are fetched (settings-backed; tests point them at a
    // fixture before the application starts).
    std::string notificationAddress;
    std::string policyAddress;

    CGameLoginController();

    // ---- the visit of the login screen
    void Start();
    void LoadNotification();
    void LoadNotificationSuccess(const std::string& text);
    void StartLoginProcess();
    void LoadDieuKhoan();

    // ---- the login screen's buttons
    void LoginClickEvent();
    void btnQuickPlay_Click();
    void FacebookLogin();
    void RegisterClick();
    // The Facebook friends; none are fetched.
    std::vector<std::string> getFriends() const { return {}; }

    // ---- connecting and logging in
    void CallLogin(const std::string& type);
    void BindConnectZone(const std::string& zone, bool reconnect, const std::string& host, int port);
    void GetUserInfo();
    void ReconnectRoom();
    void JoinTaiXiuRoom();
    void LoadRoom();

    // ---- forgotten password
    void ShowFogotPasswordWindow();
    void SubmitFogotPass(const std::string& userName);
    void CallCSKH();

    // ---- the Facebook plug-in
    void onLogin(bool ok, const std::string& error) override;
    void onPermission(bool ok, const std::string& error) override;
    void onAPI(const std::string& tag, const std::string& answer) override;

    // ---- state, for the screens and the flows that check it
    int GetPendingRoomId() const { return pendingRoomId_; }
    const std::string& GetLoginTypeOfAttempt() const { return loginType_; }
    int GetFailedConnections() const { return failedConnections_; }

    // The "deviceInf" text of the entry login: the device, the operating system and the client build
    // as a JSON object, every value a JSON string.
    static std::string DeviceInfo(const std::string& model, const std::string& os);
    // The client build: partner code, client version, protocol version and platform.
    static std::string ClientBuild();

private:
    void RegisterListeners();
    bool InGameZone() const { return pendingRoomId_ >= 0 || !taiXiuAdminId_.empty(); }
    void ShowForm();
    void FacebookAnswered(bool ok, const std::string& error);

    void OnConnection(const talk::Event& event);
    void OnConnectionLost(const talk::Event& event);
    void OnLogin(const talk::Event& event);
    void OnLoginError(const talk::Event& event);
    void OnExtensionResponse(const talk::Event& event);
    void SendEntryLogin();
    void StoreFirstLogin(const talk::Object& data, std::string& zone, std::string& host, int& port);
    void OnUserInfo(const talk::Object& p);
    void OnJoinRoom(const talk::Object& p);

    int pendingRoomId_ = -1;
    std::string taiXiuAdminId_;
    std::string loginType_ = "login";
    std::string socialId_;
    std::string displayName_;
    std::string facebookToken_;
    std::string facebookPicture_;
    int failedConnections_ = 0;
    std::string reloginZone_;
    // Set by Start and taken by the first StartLoginProcess, so a visit starts one login at most.
    bool loginProcessDue_ = false;
    // Set when a return to an unfinished table was refused: the next entry login goes to the menu.
    bool returnRefused_ = false;
};
