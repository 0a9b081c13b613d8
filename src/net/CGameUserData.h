#pragma once
// The persisted settings store: typed get and set pairs over the engine's key-value store. It keeps
// no state of its own; every getter reads the store and every setter writes it (the Director writes
// changed values to disk after each frame).
//
// Keys are "mavix_" followed by a name, plus "PlayerPrefsSelectedCurrency", "PlayerPrefsSmsNetwork"
// and the played-game counters keyed by the zone ids themselves. A missing text reads as "" and a
// missing number or flag as 0. Flags are stored as the integers 0 and 1; an Is getter answers true
// exactly when the stored integer is 1 unless noted.
//
// The review gate: while IsAppReviewFinished() is false, the gated getters answer false (a switch)
// or "" (a text) without reading their key.
//
// The remembered password and the login token are stored only sealed (CSecretBox); a value that
// cannot be opened reads as "".
//
// Index: primitives · account and login · game server · preferences · device and registration
// limit · remote configuration · player gold.

#include <string>

#include "app/CGlobal.h"

class CGameUserData : public CGlobal {
public:
    // Texts shown when the stored text is empty.
    static constexpr const char* DEFAULT_QUICK_SMS_VT = "MW 10000 TP6 NAP [userId]/[currency]";
    static constexpr const char* DEFAULT_QUICK_SMS_VN = "MW TP6 NAP10 [userId]/[currency]";
    static constexpr const char* DEFAULT_QUICK_SMS_MB = "MW TP6 NAP10 [userId]/[currency]";
    static constexpr const char* DEFAULT_QUICK_SMS_DEFAULT = "MW 10000 TP6 NAP [userId]/[currency]";
    static constexpr const char* DEFAULT_QUICK_SMS_NUMBER = "9029";
    static constexpr const char* DEFAULT_REGISTER_LIMIT_MESSAGE =
        "Bạn đã tạo quá 2 account cho phép trong 1 ngày";
    static constexpr const char* DEFAULT_FORGOT_PASSWORD_GUIDE =
        "Vui lòng nhập tên đăng nhập của bạn. Mật khẩu sẽ được gửi về số điện thoại bạn đã đăng ký. "
        "(Phí dịch vụ 1000vnđ)";
    static constexpr const char* DEFAULT_NOTIFICATION_SCREEN_GAME_LIST =
        "MavixLite đỉnh cao game bài, chơi nhiều thắng lớn.";
    static constexpr const char* DEFAULT_FB_INVITE_TITLE = "Mavix đỉnh cao game bài";
    static constexpr const char* DEFAULT_FB_INVITE_MESSAGE = " mời bạn chơi game Mavix!";
    // Numbers that read in place of a stored 0.
    static constexpr int DEFAULT_MAX_ROOM = 48;
    static constexpr int DEFAULT_MAX_REGISTER_ACCOUNT_PER_DAY = 2;

    // ---- primitives (keys used exactly as given, no prefix added)
    std::string GetString(const std::string& key);
    void SetString(const std::string& key, std::string value);
    // The stored integer, or 0 when the key is missing: the second argument does not change that.
    int GetInt(const std::string& key, int unused = 0);
    void SetInt(const std::string& key, int value);
    // The stored flag, or false when the key is missing.
    bool GetBool(const std::string& key, bool unused = false);
    void SetBool(const std::string& key, bool value);

    // ---- account and login
    std::string GetLoginType();  // "login", "device" or "facebook"
    void SetLoginType(std::string type);
    bool IsLoginSocial();  // the login type is anything but exactly "login"
    std::string GetSocialID();
    void SetSocialID(std::string id);
    std::string GetSocialName();
    void SetSocialName(std::string name);
    // The account name; the social id instead while IsLoginSocial().
    std::string GetUserAccount();
    void SetUserAccount(std::string account);
    std::string GetUserID();
    void SetUserID(std::string id);
    // The login token (sealed in the store).
    std::string GetUserToken();
    void SetUserToken(std::string token);
    void SetUserAvatar(std::string avatar);
    // The remembered account password (sealed in the store).
    std::string GetPassword();
    void SetPassword(std::string password);
    bool IsRememberUserName();
    void SetIsRememberUserName(bool remember);
    bool IsAutoLogin();
    void SetIsAutoLogin(bool autoLogin);
    int LastLoginType();  // 0 account, 2 device, other values Facebook
    void SetLastLoginType(int type);
    void SetIsNewMember(bool isNew);  // stores the negation
    void SetLoginDailyCount(int count);
    int GetBonusLoginCount();
    bool HasBonusLogin();  // the count is stored and at least 1
    bool IsNewPlayer();    // the stored value is 0 (or missing)
    void UpdateNewPlayer();

    // ---- game server and zone
    std::string GetGameServerId();
    void SetGameServerId(std::string id);
    std::string GetSfsHost();
    void SetSfsHost(std::string host);
    int GetSfsPort();
    void SetSfsPort(int port);
    std::string GetLastJoinZone();
    void SetLastJoinZone(std::string zone);
    void SetEnterGame(std::string game);

    // ---- preferences; the toggles store 1 minus the current reading
    bool IsSoundOn();
    bool SetSound();   // returns the new IsSoundOn()
    bool IsMusicOn();  // review gate
    bool SetMusic();   // returns whether the stored flag is now 1 (no gate)
    bool IsVibrateOn();
    bool SetVibrate();      // returns the new IsVibrateOn()
    bool IsBlockInvite();   // true while the review switch is off
    bool SetBlockInvite();  // stores the negation of IsBlockInvite(), returns the new IsBlockInvite()
    std::string GetSelectedCurrency();
    void SetSelectedCurrency(std::string currency);
    int GetSmsNetwork();  // 1, 2 or 3; 0 when never chosen
    void SetSmsNetwork(int network);

    // ---- device and registration limit
    // The stored device id; when none is stored yet, the id the Java side reported
    // (CGlobal::Function.deviceId, or `reportedDeviceId`) is stored first.
    std::string GetIOSUUID();
    std::string GetIOSUUID(const std::string& reportedDeviceId);
    void SetIOSUUID(std::string id);
    // Today's local date as "%d/%d/%d" of day, month and year.
    static std::string Today();
    // Records one more account created `today` (Today() by default).
    void SetRegisterDate();
    void SetRegisterDate(const std::string& today);
    int GetCreatedAccount();
    void SetCreatedAccount(int count);
    void AddCreatedAccount();
    int GetMaxResiterAccountPerDay();             // a stored 0 or a missing key reads as 2
    void SetMaxRegisterAccountPerDay(int count);  // 0 stores 2
    std::string GetRegisterLimitMessage();
    void SetRegisterLimitMessage(std::string message);
    // May the player create another account on `today` (Today() by default).
    bool IsRegisterActive();
    bool IsRegisterActive(const std::string& today);

    // ---- remote configuration
    bool IsAppReviewFinished();
    void SetAppInReviewStatus(bool finished);
    void SetHotlineAndVersion(std::string text);
    void SetConfirmUUIDMessage(std::string text);
    std::string GetFanPage();
    void SetFanPage(std::string url);
    int GetMaxRoom();            // a stored 0 or a missing key reads as 48
    void SetMaxRoom(int count);  // 0 stores 48
    std::string GetQuickSmsVT();
    void SetQuickSmsVT(std::string text);
    std::string GetQuickSmsVN();
    void SetQuickSmsVN(std::string text);
    std::string GetQuickSmsMB();
    void SetQuickSmsMB(std::string text);
    std::string GetQuickSmsDefault();
    void SetQuickSmsDefault(std::string text);
    std::string GetQuickSmsNumber();
    void SetQuickSmsNumber(std::string number);
    bool IsQuickSmsActive();  // review gate
    void SetQuickSmsActive(bool active);
    std::string GetSmsForgotPasswordContent();
    void SetSmsForgotPasswordContent(std::string text);
    std::string GetSmsForgotPasswordNumber();
    void SetSmsForgotPasswordNumber(std::string number);
    std::string GetForgotPasswordGuide();
    void SetForgotPasswordGuide(std::string text);
    std::string GetCSKHNumber();
    void SetCSKHNumber(std::string number);
    std::string GetNotificationScreenGameList();
    void SetNotificationScreenGameList(std::string text);
    std::string GetWebDoiThuongUrl();  // review gate
    void SetWebDoiThuongUrl(std::string url);
    // The top-up switches read on for a stored 0 or 1 (and a missing key), unlike the others.
    bool IsActiveNapTienSms();  // review gate
    void SetActiveNapTienSms(bool active);
    bool IsActiveNapTienCard();  // review gate
    void SetActiveNapTienCard(bool active);
    bool IsActiveNapTienInApp();
    void SetActiveNapTienInApp(bool active);
    // Top-up in the second currency is active while the message is empty.
    bool IsActiveNapPurel();
    std::string GetInActiveNapPurelMsg();
    void SetActiveNapPurel(std::string message);
    std::string GetServerPing();  // the setting LUMO24_SERVER_PING_URL when empty
    void SetServerPing(std::string url);
    std::string GetFBInviteTitle();
    void SetFBInviteTitle(std::string text);
    std::string GetFBInviteMessage();
    void SetFBInviteMessage(std::string text);
    std::string GetFBShareLink();
    void SetFBShareLink(std::string url);
    std::string GetFBIcon();
    void SetFBIcon(std::string url);
    bool IsFBInviteEnable();
    void SetFBInviteEnable(bool enable);
    bool IsFBLikeEnable();
    void SetFBLikeEnable(bool enable);
    bool IsFBShareEnable();
    void SetFBShareEnable(bool enable);
    bool IsGameMiniEnable();  // review gate
    void SetGameMiniEnable(bool enable);
    bool IsGameMiniTaiXiuEnable();
    void SetGameMiniTaiXiuEnable(bool enable);
    bool IsGameMiniQuaySoEnable();
    void SetGameMiniQuaySoEnable(bool enable);
    // These two switches keep each other's key names (the stored data has always had them so).
    bool IsGameMiniTheCaoEnable();
    void SetGameMiniTheCaoEnable(bool enable);
    bool IsChatPopupEnable();
    void SetChatPopupEnable(bool enable);
    bool IsOnlineGiftEnable();  // review gate
    void SetOnlineGiftEnable(bool enable);
    bool IsMenuFreeGiftEnable();  // review gate
    void SetMenuFreeGiftEnable(bool enable);
    std::string GetAgeIconText();
    void SetAgeIconText(std::string text);
    bool IsAgeIconVisible();  // the text is not empty
    std::string GetGoogleProjectCode();
    void SetGoogleProjectCode(std::string code);
    bool IsLoadNotification();  // review gate
    void SetLoadNotification(bool load);
    std::string GetVideoHelpUrl(const std::string& name);  // review gate
    void SetVideoHelpUrl(const std::string& name, std::string url);

    // ---- player gold
    float GetPlayerGold();
    std::string GetPlayerGoldAsString();
    void SetPlayerGold(float gold);
    void NewPlayerAddGold(float gold);
    std::string GetPlayerName();
    void SetPlayerName(std::string name);

private:
    bool IsOne(const std::string& key);
    void SetFlag(const std::string& key, bool on);
    bool ToggleFlag(const std::string& key);
    std::string TextOr(const std::string& key, const char* fallback);
    std::string GetSecret(const std::string& key);
    void SetSecret(const std::string& key, const std::string& value);
};
