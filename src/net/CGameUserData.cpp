#include "net/CGameUserData.h"

#include <cstdio>
#include <utility>

#include "net/CSecretBox.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "util/CFunction.h"
#include "util/Helpers.h"

namespace {

engine::KeyValueStore& Store() {
    return engine::KeyValueStore::Instance();
}

// Keys, exactly as the stored data has them.
constexpr const char* kLoginType = "mavix_logintype";
constexpr const char* kSocialId = "mavix_socialid";
constexpr const char* kSocialName = "mavix_socialname";
constexpr const char* kUserName = "mavix_username";
constexpr const char* kUserId = "mavix_userid";
constexpr const char* kUserToken = "mavix_usertoken";
constexpr const char* kUserAvatar = "mavix_useravatar";
constexpr const char* kPassword = "mavix_password";
constexpr const char* kRememberUserName = "mavix_isrememberusername";
constexpr const char* kAutoLogin = "mavix_isAutoLogin";
constexpr const char* kLastLoginType = "mavix_lastLoginType";
constexpr const char* kNewMember = "mavix_isNewMember";
constexpr const char* kLoginDailyCount = "mavix_logindailycount";
constexpr const char* kNewPlayer = "mavix_isnewplayer";
constexpr const char* kGameServerId = "mavix_gameserverid";
constexpr const char* kSfsHost = "mavix_sfshost";
constexpr const char* kSfsPort = "mavix_sfsport";
constexpr const char* kLastJoinZone = "mavix_lastJoinZone";
constexpr const char* kEnterGame = "mavix_entergame";
constexpr const char* kSound = "mavix_sound";
constexpr const char* kMusic = "mavix_music";
constexpr const char* kVibrate = "mavix_vibrate";
constexpr const char* kBlockInvite = "mavix_blockinvite";
constexpr const char* kSelectedCurrency = "PlayerPrefsSelectedCurrency";
constexpr const char* kSmsNetwork = "PlayerPrefsSmsNetwork";
constexpr const char* kDeviceId = "mavix_ios_uuid";
constexpr const char* kDateRegister = "mavix_dateregister";
constexpr const char* kCreatedAccount = "mavix_createdaccount";
constexpr const char* kMaxRegisterAccount = "mavix_maxregiseteraccountperday";
constexpr const char* kRegisterLimitMessage = "mavix_registerlimitmessage";
constexpr const char* kAppReviewFinished = "mavix_appreviewfinished";
constexpr const char* kHotlineVersion = "mavix_hotline_version";
constexpr const char* kConfirmUuidMessage = "mavix_confirmgetuuidmessage";
constexpr const char* kFanPage = "mavix_fanpage";
constexpr const char* kMaxRoom = "mavix_maxroom";
constexpr const char* kQuickSmsVT = "mavix_quicksmsvt";
constexpr const char* kQuickSmsVN = "mavix_quicksmsvn";
constexpr const char* kQuickSmsMB = "mavix_quicksmsmb";
constexpr const char* kQuickSmsDefault = "mavix_quicksmsdefault";
constexpr const char* kQuickSmsNumber = "mavix_quicksmsnumber";
constexpr const char* kQuickSmsActive = "mavix_quicksmsactive";
constexpr const char* kSmsForgotPasswordContent = "mavix_smsForgotPasswordContent";
constexpr const char* kSmsForgotPasswordNumber = "mavix_smsForgotPasswordNumber";
constexpr const char* kForgotPasswordGuide = "mavix_forgotpasswordguide";
constexpr const char* kCskhNumber = "mavix_cskhNumber";
constexpr const char* kNotificationScreenGameList = "mavix_notificationscreengamelist";
constexpr const char* kWebDoiThuong = "mavix_webdoithuong";
constexpr const char* kActiveNapTienSms = "mavix_activenaptiensms";
constexpr const char* kActiveNapTienCard = "mavix_activenaptiencard";
constexpr const char* kActiveNapTienInApp = "mavix_activenaptieninapp";
constexpr const char* kActiveNapPurel = "mavix_activenaptien_purel";
constexpr const char* kServerPing = "mavix_serverping";
constexpr const char* kFbShareLink = "mavix_fbsharelink";
constexpr const char* kFbIcon = "mavix_fbicon";
constexpr const char* kFbInviteTitle = "mavix_fb_invite_title";
constexpr const char* kFbInviteMessage = "mavix_fb_invite_message";
constexpr const char* kFbInviteEnable = "mavix_fb_invite_enable";
constexpr const char* kFbLikeEnable = "mavix_fb_like_enable";
constexpr const char* kFbShareEnable = "mavix_fb_share_enable";
constexpr const char* kGameMiniEnable = "mavix_game_mini_enable";
constexpr const char* kMenuFreeGiftEnable = "mavix_menu_free_giftcode_enable";
constexpr const char* kGameMiniTaiXiuEnable = "mavix_game_mini_taixiu_enable";
constexpr const char* kGameMiniQuaySoEnable = "mavix_game_mini_quayso_enable";
constexpr const char* kChatPopupEnable = "mavix_chatpopup_enable";
constexpr const char* kGameMiniTheCaoEnable = "mavix_game_mini_thecao_enable";
constexpr const char* kOnlineGiftEnable = "mavix_online_gift_enable";
constexpr const char* kAgeIconText = "mavix_age_icon_text";
constexpr const char* kGoogleProjectCode = "mavix_google_project_code";
constexpr const char* kLoadNotification = "mavix_loadnotification";
constexpr const char* kVideoHelpUrl = "mavix_videohelpurl";
constexpr const char* kPlayerGold = "mavix_playergold";
constexpr const char* kPlayerName = "mavix_playername";

// Built-in addresses of settings that nothing reads yet; a deployment's remote configuration
// overrides them.
constexpr const char* kDefaultServerPing = "http://127.0.0.1:8080/ping";
constexpr const char* kDefaultFbShareLink = "http://127.0.0.1:8080/";
constexpr const char* kDefaultFbIcon = "http://127.0.0.1:8080/icon.png";

}  // namespace

// ---- primitives

std::string CGameUserData::GetString(const std::string& key) {
    return Store().GetString(key, std::string());
}

void CGameUserData::SetString(const std::string& key, std::string value) {
    Store().SetString(key, value);
}

int CGameUserData::GetInt(const std::string& key, int /*unused*/) {
    return Store().GetInt(key, 0);
}

void CGameUserData::SetInt(const std::string& key, int value) {
    Store().SetInt(key, value);
}

bool CGameUserData::GetBool(const std::string& key, bool /*unused*/) {
    return Store().GetBool(key, false);
}

void CGameUserData::SetBool(const std::string& key, bool value) {
    Store().SetBool(key, value);
}

bool CGameUserData::IsOne(const std::string& key) {
    return GetInt(key) == 1;
}

void CGameUserData::SetFlag(const std::string& key, bool on) {
    SetInt(key, on ? 1 : 0);
}

bool CGameUserData::ToggleFlag(const std::string& key) {
    const bool on = !IsOne(key);
    SetFlag(key, on);
    return on;
}

std::string CGameUserData::TextOr(const std::string& key, const char* fallback) {
    std::string text = GetString(key);
    return text.empty() ? std::string(fallback) : text;
}

std::string CGameUserData::GetSecret(const std::string& key) {
    const std::string stored = GetString(key);
    std::string plain;
    if (!stored.empty() && !CSecretBox::Open(stored, key, plain)) {
        engine::Log("settings: the stored \"%s\" cannot be read", key.c_str());
    }
    return plain;
}

void CGameUserData::SetSecret(const std::string& key, const std::string& value) {
    if (value.empty()) {
        Store().Remove(key);
        return;
    }
    const std::string sealed = CSecretBox::Seal(value, key);
    if (sealed.empty()) {
        // Never keep the clear text, nor an older secret that the caller meant to replace.
        Store().Remove(key);
        return;
    }
    SetString(key, sealed);
}

// ---- account and login

std::string CGameUserData::GetLoginType() {
    return GetString(kLoginType);
}
void CGameUserData::SetLoginType(std::string type) {
    SetString(kLoginType, std::move(type));
}
bool CGameUserData::IsLoginSocial() {
    return GetLoginType() != "login";
}
std::string CGameUserData::GetSocialID() {
    return GetString(kSocialId);
}
void CGameUserData::SetSocialID(std::string id) {
    SetString(kSocialId, std::move(id));
}
std::string CGameUserData::GetSocialName() {
    return GetString(kSocialName);
}
void CGameUserData::SetSocialName(std::string name) {
    SetString(kSocialName, std::move(name));
}

std::string CGameUserData::GetUserAccount() {
    return IsLoginSocial() ? GetSocialID() : GetString(kUserName);
}

void CGameUserData::SetUserAccount(std::string account) {
    SetString(kUserName, std::move(account));
}
std::string CGameUserData::GetUserID() {
    return GetString(kUserId);
}
void CGameUserData::SetUserID(std::string id) {
    SetString(kUserId, std::move(id));
}
std::string CGameUserData::GetUserToken() {
    return GetSecret(kUserToken);
}
void CGameUserData::SetUserToken(std::string token) {
    SetSecret(kUserToken, token);
}
void CGameUserData::SetUserAvatar(std::string avatar) {
    SetString(kUserAvatar, std::move(avatar));
}
std::string CGameUserData::GetPassword() {
    return GetSecret(kPassword);
}
void CGameUserData::SetPassword(std::string password) {
    SetSecret(kPassword, password);
}
bool CGameUserData::IsRememberUserName() {
    return IsOne(kRememberUserName);
}
void CGameUserData::SetIsRememberUserName(bool remember) {
    SetFlag(kRememberUserName, remember);
}
bool CGameUserData::IsAutoLogin() {
    return IsOne(kAutoLogin);
}
void CGameUserData::SetIsAutoLogin(bool autoLogin) {
    SetFlag(kAutoLogin, autoLogin);
}
int CGameUserData::LastLoginType() {
    return GetInt(kLastLoginType);
}
void CGameUserData::SetLastLoginType(int type) {
    SetInt(kLastLoginType, type);
}
void CGameUserData::SetIsNewMember(bool isNew) {
    SetFlag(kNewMember, !isNew);
}
void CGameUserData::SetLoginDailyCount(int count) {
    SetInt(kLoginDailyCount, count);
}
int CGameUserData::GetBonusLoginCount() {
    return GetInt(kLoginDailyCount);
}
bool CGameUserData::HasBonusLogin() {
    return Store().HasKey(kLoginDailyCount) && GetBonusLoginCount() >= 1;
}
bool CGameUserData::IsNewPlayer() {
    return GetInt(kNewPlayer) == 0;
}
void CGameUserData::UpdateNewPlayer() {
    SetInt(kNewPlayer, 1);
}

// ---- game server and zone

std::string CGameUserData::GetGameServerId() {
    return GetString(kGameServerId);
}
void CGameUserData::SetGameServerId(std::string id) {
    SetString(kGameServerId, std::move(id));
}
std::string CGameUserData::GetSfsHost() {
    return GetString(kSfsHost);
}
void CGameUserData::SetSfsHost(std::string host) {
    SetString(kSfsHost, std::move(host));
}
int CGameUserData::GetSfsPort() {
    return GetInt(kSfsPort);
}
void CGameUserData::SetSfsPort(int port) {
    SetInt(kSfsPort, port);
}
std::string CGameUserData::GetLastJoinZone() {
    return GetString(kLastJoinZone);
}
void CGameUserData::SetLastJoinZone(std::string zone) {
    SetString(kLastJoinZone, std::move(zone));
}
void CGameUserData::SetEnterGame(std::string game) {
    SetString(kEnterGame, std::move(game));
}

// ---- preferences

bool CGameUserData::IsSoundOn() {
    return IsOne(kSound);
}
bool CGameUserData::SetSound() {
    ToggleFlag(kSound);
    return IsSoundOn();
}
bool CGameUserData::IsMusicOn() {
    return IsAppReviewFinished() && IsOne(kMusic);
}
bool CGameUserData::SetMusic() {
    return ToggleFlag(kMusic);
}
bool CGameUserData::IsVibrateOn() {
    return IsOne(kVibrate);
}
bool CGameUserData::SetVibrate() {
    ToggleFlag(kVibrate);
    return IsVibrateOn();
}
bool CGameUserData::IsBlockInvite() {
    return !IsAppReviewFinished() || IsOne(kBlockInvite);
}
bool CGameUserData::SetBlockInvite() {
    SetFlag(kBlockInvite, !IsBlockInvite());
    return IsBlockInvite();
}
std::string CGameUserData::GetSelectedCurrency() {
    return GetString(kSelectedCurrency);
}
void CGameUserData::SetSelectedCurrency(std::string currency) {
    SetString(kSelectedCurrency, std::move(currency));
}
int CGameUserData::GetSmsNetwork() {
    return GetInt(kSmsNetwork);
}
void CGameUserData::SetSmsNetwork(int network) {
    SetInt(kSmsNetwork, network);
}

// ---- device and registration limit

std::string CGameUserData::GetIOSUUID() {
    return GetIOSUUID(Function.deviceId);
}

std::string CGameUserData::GetIOSUUID(const std::string& reportedDeviceId) {
    if (GetString(kDeviceId).empty()) {
        SetString(kDeviceId, reportedDeviceId);
    }
    return GetString(kDeviceId);
}

void CGameUserData::SetIOSUUID(std::string id) {
    SetString(kDeviceId, std::move(id));
}

std::string CGameUserData::Today() {
    int day = 0;
    int month = 0;
    int year = 0;
    e::GetDayMonthYear(day, month, year);
    char text[40];
    std::snprintf(text, sizeof text, "%d/%d/%d", day, month, year);
    return text;
}

void CGameUserData::SetRegisterDate() {
    SetRegisterDate(Today());
}

void CGameUserData::SetRegisterDate(const std::string& today) {
    if (GetString(kDateRegister) == today) {
        AddCreatedAccount();
    } else {
        SetCreatedAccount(1);
    }
    SetString(kDateRegister, today);
}

int CGameUserData::GetCreatedAccount() {
    return GetInt(kCreatedAccount);
}
void CGameUserData::SetCreatedAccount(int count) {
    SetInt(kCreatedAccount, count);
}
void CGameUserData::AddCreatedAccount() {
    SetCreatedAccount(GetCreatedAccount() + 1);
}

int CGameUserData::GetMaxResiterAccountPerDay() {
    const int count = GetInt(kMaxRegisterAccount);
    return count == 0 ? DEFAULT_MAX_REGISTER_ACCOUNT_PER_DAY : count;
}

void CGameUserData::SetMaxRegisterAccountPerDay(int count) {
    SetInt(kMaxRegisterAccount, count == 0 ? DEFAULT_MAX_REGISTER_ACCOUNT_PER_DAY : count);
}

std::string CGameUserData::GetRegisterLimitMessage() {
    return TextOr(kRegisterLimitMessage, DEFAULT_REGISTER_LIMIT_MESSAGE);
}
void CGameUserData::SetRegisterLimitMessage(std::string message) {
    SetString(kRegisterLimitMessage, std::move(message));
}

bool CGameUserData::IsRegisterActive() {
    return IsRegisterActive(Today());
}

bool CGameUserData::IsRegisterActive(const std::string& today) {
    if (GetString(kDeviceId).empty()) {
        return true;
    }
    const std::string date = GetString(kDateRegister);
    if (date.empty() || date != today) {
        return true;
    }
    return GetCreatedAccount() < GetMaxResiterAccountPerDay();
}

// ---- remote configuration

bool CGameUserData::IsAppReviewFinished() {
    return IsOne(kAppReviewFinished);
}
void CGameUserData::SetAppInReviewStatus(bool finished) {
    SetFlag(kAppReviewFinished, finished);
}
void CGameUserData::SetHotlineAndVersion(std::string text) {
    SetString(kHotlineVersion, std::move(text));
}
void CGameUserData::SetConfirmUUIDMessage(std::string text) {
    SetString(kConfirmUuidMessage, std::move(text));
}
std::string CGameUserData::GetFanPage() {
    return GetString(kFanPage);
}
void CGameUserData::SetFanPage(std::string url) {
    SetString(kFanPage, std::move(url));
}

int CGameUserData::GetMaxRoom() {
    const int count = GetInt(kMaxRoom);
    return count == 0 ? DEFAULT_MAX_ROOM : count;
}

void CGameUserData::SetMaxRoom(int count) {
    SetInt(kMaxRoom, count == 0 ? DEFAULT_MAX_ROOM : count);
}

std::string CGameUserData::GetQuickSmsVT() {
    return TextOr(kQuickSmsVT, DEFAULT_QUICK_SMS_VT);
}
void CGameUserData::SetQuickSmsVT(std::string text) {
    SetString(kQuickSmsVT, std::move(text));
}
std::string CGameUserData::GetQuickSmsVN() {
    return TextOr(kQuickSmsVN, DEFAULT_QUICK_SMS_VN);
}
void CGameUserData::SetQuickSmsVN(std::string text) {
    SetString(kQuickSmsVN, std::move(text));
}
std::string CGameUserData::GetQuickSmsMB() {
    return TextOr(kQuickSmsMB, DEFAULT_QUICK_SMS_MB);
}
void CGameUserData::SetQuickSmsMB(std::string text) {
    SetString(kQuickSmsMB, std::move(text));
}
std::string CGameUserData::GetQuickSmsDefault() {
    return TextOr(kQuickSmsDefault, DEFAULT_QUICK_SMS_DEFAULT);
}
void CGameUserData::SetQuickSmsDefault(std::string text) {
    SetString(kQuickSmsDefault, std::move(text));
}
std::string CGameUserData::GetQuickSmsNumber() {
    return TextOr(kQuickSmsNumber, DEFAULT_QUICK_SMS_NUMBER);
}
void CGameUserData::SetQuickSmsNumber(std::string number) {
    SetString(kQuickSmsNumber, std::move(number));
}
bool CGameUserData::IsQuickSmsActive() {
    return IsAppReviewFinished() && IsOne(kQuickSmsActive);
}
void CGameUserData::SetQuickSmsActive(bool active) {
    SetFlag(kQuickSmsActive, active);
}

std::string CGameUserData::GetSmsForgotPasswordContent() {
    return GetString(kSmsForgotPasswordContent);
}
void CGameUserData::SetSmsForgotPasswordContent(std::string text) {
    SetString(kSmsForgotPasswordContent, std::move(text));
}
std::string CGameUserData::GetSmsForgotPasswordNumber() {
    return GetString(kSmsForgotPasswordNumber);
}
void CGameUserData::SetSmsForgotPasswordNumber(std::string number) {
    SetString(kSmsForgotPasswordNumber, std::move(number));
}
std::string CGameUserData::GetForgotPasswordGuide() {
    return TextOr(kForgotPasswordGuide, DEFAULT_FORGOT_PASSWORD_GUIDE);
}
void CGameUserData::SetForgotPasswordGuide(std::string text) {
    SetString(kForgotPasswordGuide, std::move(text));
}
std::string CGameUserData::GetCSKHNumber() {
    return GetString(kCskhNumber);
}
void CGameUserData::SetCSKHNumber(std::string number) {
    SetString(kCskhNumber, std::move(number));
}
std::string CGameUserData::GetNotificationScreenGameList() {
    return TextOr(kNotificationScreenGameList, DEFAULT_NOTIFICATION_SCREEN_GAME_LIST);
}
void CGameUserData::SetNotificationScreenGameList(std::string text) {
    SetString(kNotificationScreenGameList, std::move(text));
}
std::string CGameUserData::GetWebDoiThuongUrl() {
    return IsAppReviewFinished() ? GetString(kWebDoiThuong) : std::string();
}
void CGameUserData::SetWebDoiThuongUrl(std::string url) {
    SetString(kWebDoiThuong, std::move(url));
}

bool CGameUserData::IsActiveNapTienSms() {
    if (!IsAppReviewFinished()) {
        return false;
    }
    const int value = GetInt(kActiveNapTienSms);
    return value == 0 || value == 1;
}
void CGameUserData::SetActiveNapTienSms(bool active) {
    SetFlag(kActiveNapTienSms, active);
}

bool CGameUserData::IsActiveNapTienCard() {
    if (!IsAppReviewFinished()) {
        return false;
    }
    const int value = GetInt(kActiveNapTienCard);
    return value == 0 || value == 1;
}
void CGameUserData::SetActiveNapTienCard(bool active) {
    SetFlag(kActiveNapTienCard, active);
}

bool CGameUserData::IsActiveNapTienInApp() {
    const int value = GetInt(kActiveNapTienInApp);
    return value == 0 || value == 1;
}
void CGameUserData::SetActiveNapTienInApp(bool active) {
    SetFlag(kActiveNapTienInApp, active);
}

bool CGameUserData::IsActiveNapPurel() {
    return GetString(kActiveNapPurel).empty();
}
std::string CGameUserData::GetInActiveNapPurelMsg() {
    return GetString(kActiveNapPurel);
}
void CGameUserData::SetActiveNapPurel(std::string message) {
    SetString(kActiveNapPurel, std::move(message));
}

std::string CGameUserData::GetServerPing() {
    const std::string url = GetString(kServerPing);
    return url.empty() ? engine::GetSetting("LUMO24_SERVER_PING_URL", kDefaultServerPing) : url;
}
void CGameUserData::SetServerPing(std::string url) {
    SetString(kServerPing, std::move(url));
}

std::string CGameUserData::GetFBInviteTitle() {
    return TextOr(kFbInviteTitle, DEFAULT_FB_INVITE_TITLE);
}
void CGameUserData::SetFBInviteTitle(std::string text) {
    SetString(kFbInviteTitle, std::move(text));
}
std::string CGameUserData::GetFBInviteMessage() {
    return TextOr(kFbInviteMessage, DEFAULT_FB_INVITE_MESSAGE);
}
void CGameUserData::SetFBInviteMessage(std::string text) {
    SetString(kFbInviteMessage, std::move(text));
}
std::string CGameUserData::GetFBShareLink() {
    return TextOr(kFbShareLink, kDefaultFbShareLink);
}
void CGameUserData::SetFBShareLink(std::string url) {
    SetString(kFbShareLink, std::move(url));
}
std::string CGameUserData::GetFBIcon() {
    return TextOr(kFbIcon, kDefaultFbIcon);
}
void CGameUserData::SetFBIcon(std::string url) {
    SetString(kFbIcon, std::move(url));
}
bool CGameUserData::IsFBInviteEnable() {
    return IsOne(kFbInviteEnable);
}
void CGameUserData::SetFBInviteEnable(bool enable) {
    SetFlag(kFbInviteEnable, enable);
}
bool CGameUserData::IsFBLikeEnable() {
    return IsOne(kFbLikeEnable);
}
void CGameUserData::SetFBLikeEnable(bool enable) {
    SetFlag(kFbLikeEnable, enable);
}
bool CGameUserData::IsFBShareEnable() {
    return IsOne(kFbShareEnable);
}
void CGameUserData::SetFBShareEnable(bool enable) {
    SetFlag(kFbShareEnable, enable);
}

bool CGameUserData::IsGameMiniEnable() {
    return IsAppReviewFinished() && IsOne(kGameMiniEnable);
}
void CGameUserData::SetGameMiniEnable(bool enable) {
    SetFlag(kGameMiniEnable, enable);
}
bool CGameUserData::IsGameMiniTaiXiuEnable() {
    return IsOne(kGameMiniTaiXiuEnable);
}
void CGameUserData::SetGameMiniTaiXiuEnable(bool enable) {
    SetFlag(kGameMiniTaiXiuEnable, enable);
}
bool CGameUserData::IsGameMiniQuaySoEnable() {
    return IsOne(kGameMiniQuaySoEnable);
}
void CGameUserData::SetGameMiniQuaySoEnable(bool enable) {
    SetFlag(kGameMiniQuaySoEnable, enable);
}
bool CGameUserData::IsGameMiniTheCaoEnable() {
    return IsOne(kChatPopupEnable);
}
void CGameUserData::SetGameMiniTheCaoEnable(bool enable) {
    SetFlag(kChatPopupEnable, enable);
}
bool CGameUserData::IsChatPopupEnable() {
    return IsOne(kGameMiniTheCaoEnable);
}
void CGameUserData::SetChatPopupEnable(bool enable) {
    SetFlag(kGameMiniTheCaoEnable, enable);
}
bool CGameUserData::IsOnlineGiftEnable() {
    return IsAppReviewFinished() && IsOne(kOnlineGiftEnable);
}
void CGameUserData::SetOnlineGiftEnable(bool enable) {
    SetFlag(kOnlineGiftEnable, enable);
}
bool CGameUserData::IsMenuFreeGiftEnable() {
    return IsAppReviewFinished() && IsOne(kMenuFreeGiftEnable);
}
void CGameUserData::SetMenuFreeGiftEnable(bool enable) {
    SetFlag(kMenuFreeGiftEnable, enable);
}
std::string CGameUserData::GetAgeIconText() {
    return GetString(kAgeIconText);
}
void CGameUserData::SetAgeIconText(std::string text) {
    SetString(kAgeIconText, std::move(text));
}
bool CGameUserData::IsAgeIconVisible() {
    return !GetAgeIconText().empty();
}
std::string CGameUserData::GetGoogleProjectCode() {
    return GetString(kGoogleProjectCode);
}
void CGameUserData::SetGoogleProjectCode(std::string code) {
    SetString(kGoogleProjectCode, std::move(code));
}
bool CGameUserData::IsLoadNotification() {
    return IsAppReviewFinished() && IsOne(kLoadNotification);
}
void CGameUserData::SetLoadNotification(bool load) {
    SetFlag(kLoadNotification, load);
}

std::string CGameUserData::GetVideoHelpUrl(const std::string& name) {
    return IsAppReviewFinished() ? GetString(kVideoHelpUrl + name) : std::string();
}
void CGameUserData::SetVideoHelpUrl(const std::string& name, std::string url) {
    SetString(kVideoHelpUrl + name, std::move(url));
}

// ---- player gold

float CGameUserData::GetPlayerGold() {
    return Store().GetFloat(kPlayerGold, 0.0f);
}
std::string CGameUserData::GetPlayerGoldAsString() {
    return e::SeparateNumberWithDot(GetPlayerGold());
}
void CGameUserData::SetPlayerGold(float gold) {
    Store().SetFloat(kPlayerGold, gold);
}
void CGameUserData::NewPlayerAddGold(float gold) {
    SetInt(kNewPlayer, 1);
    SetPlayerGold(gold);
}
std::string CGameUserData::GetPlayerName() {
    return GetString(kPlayerName);
}
void CGameUserData::SetPlayerName(std::string name) {
    SetString(kPlayerName, std::move(name));
}
