/*
 * Checks what CGameUserData answers and what it writes, with each test working on isolated
 * storage. Answers are compared with expected values, and writes with the raw text in the
 * KeyValueStore singleton, so defaults, gates and the stored format are each pinned down
 * separately. Long lists of settings are tables of lambdas run by a single loop. Several getters
 * answer off until the review switch is stored as 1, so tests of those open that gate first. The
 * password and the login token are sealed with a key that CredentialStore keeps in its own file,
 * so their tests damage either the stored value or that file.
 */
#include "net/CGameUserData.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/CredentialStore.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/KeyValueStore.h"
#include "support/EngineDriver.h"
#include "support/IsolatedStorage.h"
#include "util/CFunction.h"

namespace {

// The same store that CGameUserData writes to, read without its defaults and gates in between.
// Tests use it to see what was really saved.
engine::KeyValueStore& Store() {
    return engine::KeyValueStore::Instance();
}

class GameUserDataTest : public ::testing::Test {
protected:
    // Declared before `data`, so the isolated storage is in place before the object under test
    // exists and goes away after it.
    support::IsolatedStorage storage;
    CGameUserData data;
};

// ---- first run

struct TextCase {
    // Printed on failure, since a lambda has no name by which to tell which row went wrong.
    const char* name;
    // Takes the object as a parameter instead of capturing it, so the rows need nothing from the
    // fixture.
    std::function<std::string(CGameUserData&)> get;
    std::string expected;
};

// Nothing has been stored yet, so each getter shows its fallback: an empty text, a built-in text,
// or "set" for the server ping, share link and icon, where the test only asks that the default is
// not empty. The [userId]/[currency] marks come back unreplaced, so filling them in is left to the
// caller.
TEST_F(GameUserDataTest, FirstRunTexts) {
    const std::vector<TextCase> cases = {
        {"GetString", [](CGameUserData& d) { return d.GetString("mavix_anything"); }, ""},
        {"GetLoginType", [](CGameUserData& d) { return d.GetLoginType(); }, ""},
        {"GetUserAccount", [](CGameUserData& d) { return d.GetUserAccount(); }, ""},
        {"GetUserID", [](CGameUserData& d) { return d.GetUserID(); }, ""},
        {"GetUserToken", [](CGameUserData& d) { return d.GetUserToken(); }, ""},
        {"GetPassword", [](CGameUserData& d) { return d.GetPassword(); }, ""},
        {"GetSfsHost", [](CGameUserData& d) { return d.GetSfsHost(); }, ""},
        {"GetSelectedCurrency", [](CGameUserData& d) { return d.GetSelectedCurrency(); }, ""},
        {"GetQuickSmsVT", [](CGameUserData& d) { return d.GetQuickSmsVT(); },
         "MW 10000 TP6 NAP [userId]/[currency]"},
        {"GetQuickSmsVN", [](CGameUserData& d) { return d.GetQuickSmsVN(); },
         "MW TP6 NAP10 [userId]/[currency]"},
        {"GetQuickSmsMB", [](CGameUserData& d) { return d.GetQuickSmsMB(); },
         "MW TP6 NAP10 [userId]/[currency]"},
        {"GetQuickSmsDefault", [](CGameUserData& d) { return d.GetQuickSmsDefault(); },
         "MW 10000 TP6 NAP [userId]/[currency]"},
        {"GetQuickSmsNumber", [](CGameUserData& d) { return d.GetQuickSmsNumber(); }, "9029"},
        {"GetRegisterLimitMessage", [](CGameUserData& d) { return d.GetRegisterLimitMessage(); },
         "Bạn đã tạo quá 2 account cho phép trong 1 ngày"},
        {"GetForgotPasswordGuide", [](CGameUserData& d) { return d.GetForgotPasswordGuide(); },
         "Vui lòng nhập tên đăng nhập của bạn. Mật khẩu sẽ được gửi về số điện thoại bạn đã đăng ký. "
         "(Phí dịch vụ 1000vnđ)"},
        {"GetNotificationScreenGameList", [](CGameUserData& d) { return d.GetNotificationScreenGameList(); },
         "MavixLite đỉnh cao game bài, chơi nhiều thắng lớn."},
        {"GetFBInviteTitle", [](CGameUserData& d) { return d.GetFBInviteTitle(); },
         "Mavix đỉnh cao game bài"},
        {"GetFBInviteMessage", [](CGameUserData& d) { return d.GetFBInviteMessage(); },
         " mời bạn chơi game Mavix!"},
        {"GetWebDoiThuongUrl", [](CGameUserData& d) { return d.GetWebDoiThuongUrl(); }, ""},
        {"GetVideoHelpUrl", [](CGameUserData& d) { return d.GetVideoHelpUrl("tlmn"); }, ""},
        {"GetInActiveNapPurelMsg", [](CGameUserData& d) { return d.GetInActiveNapPurelMsg(); }, ""},
        {"GetAgeIconText", [](CGameUserData& d) { return d.GetAgeIconText(); }, ""},
        {"GetIOSUUID without a report", [](CGameUserData& d) { return d.GetIOSUUID(""); }, ""},
        {"GetSocialID", [](CGameUserData& d) { return d.GetSocialID(); }, ""},
        {"GetSocialName", [](CGameUserData& d) { return d.GetSocialName(); }, ""},
        {"GetGameServerId", [](CGameUserData& d) { return d.GetGameServerId(); }, ""},
        {"GetLastJoinZone", [](CGameUserData& d) { return d.GetLastJoinZone(); }, ""},
        {"GetFanPage", [](CGameUserData& d) { return d.GetFanPage(); }, ""},
        {"GetSmsForgotPasswordContent", [](CGameUserData& d) { return d.GetSmsForgotPasswordContent(); }, ""},
        {"GetSmsForgotPasswordNumber", [](CGameUserData& d) { return d.GetSmsForgotPasswordNumber(); }, ""},
        {"GetCSKHNumber", [](CGameUserData& d) { return d.GetCSKHNumber(); }, ""},
        {"GetGoogleProjectCode", [](CGameUserData& d) { return d.GetGoogleProjectCode(); }, ""},
        {"GetPlayerName", [](CGameUserData& d) { return d.GetPlayerName(); }, ""},
        {"GetPlayerGoldAsString", [](CGameUserData& d) { return d.GetPlayerGoldAsString(); }, "0"},
        {"GetServerPing",
         [](CGameUserData& d) { return std::string(d.GetServerPing().empty() ? "" : "set"); }, "set"},
        {"GetFBShareLink",
         [](CGameUserData& d) { return std::string(d.GetFBShareLink().empty() ? "" : "set"); }, "set"},
        {"GetFBIcon", [](CGameUserData& d) { return std::string(d.GetFBIcon().empty() ? "" : "set"); },
         "set"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(c.get(data), c.expected) << c.name;
    }
}

struct NumberCase {
    const char* name;
    std::function<int(CGameUserData&)> get;
    // Switches are converted to int so that numbers and booleans fit one table: 0 is false and 1
    // is true.
    int expected;
};

// Six switches answer true on an empty store, and a maintainer who changes a default should know
// them: IsLoginSocial, IsNewPlayer, IsBlockInvite, IsActiveNapTienInApp, IsActiveNapPurel and
// IsRegisterActive. Two limits have non-zero defaults, 48 rooms and 2 accounts a day.
// IsLoginSocial is true because the empty login type is not "login".
TEST_F(GameUserDataTest, FirstRunNumbersAndSwitches) {
    const std::vector<NumberCase> cases = {
        // GetInt answers 0 for a missing key whatever default the caller passes.
        {"GetInt with 100", [](CGameUserData& d) { return d.GetInt("Mavix_TLMN", 100); }, 0},
        {"GetBool with true", [](CGameUserData& d) { return int(d.GetBool("mavix_x", true)); }, 0},
        {"GetSfsPort", [](CGameUserData& d) { return d.GetSfsPort(); }, 0},
        {"GetSmsNetwork", [](CGameUserData& d) { return d.GetSmsNetwork(); }, 0},
        {"LastLoginType", [](CGameUserData& d) { return d.LastLoginType(); }, 0},
        {"GetBonusLoginCount", [](CGameUserData& d) { return d.GetBonusLoginCount(); }, 0},
        {"GetCreatedAccount", [](CGameUserData& d) { return d.GetCreatedAccount(); }, 0},
        {"GetMaxRoom", [](CGameUserData& d) { return d.GetMaxRoom(); }, 48},
        {"GetMaxResiterAccountPerDay", [](CGameUserData& d) { return d.GetMaxResiterAccountPerDay(); }, 2},
        {"IsAppReviewFinished", [](CGameUserData& d) { return int(d.IsAppReviewFinished()); }, 0},
        {"IsLoginSocial", [](CGameUserData& d) { return int(d.IsLoginSocial()); }, 1},
        {"HasBonusLogin", [](CGameUserData& d) { return int(d.HasBonusLogin()); }, 0},
        {"IsNewPlayer", [](CGameUserData& d) { return int(d.IsNewPlayer()); }, 1},
        {"IsRememberUserName", [](CGameUserData& d) { return int(d.IsRememberUserName()); }, 0},
        {"IsAutoLogin", [](CGameUserData& d) { return int(d.IsAutoLogin()); }, 0},
        {"IsSoundOn", [](CGameUserData& d) { return int(d.IsSoundOn()); }, 0},
        {"IsVibrateOn", [](CGameUserData& d) { return int(d.IsVibrateOn()); }, 0},
        {"IsMusicOn", [](CGameUserData& d) { return int(d.IsMusicOn()); }, 0},
        {"IsBlockInvite", [](CGameUserData& d) { return int(d.IsBlockInvite()); }, 1},
        {"IsQuickSmsActive", [](CGameUserData& d) { return int(d.IsQuickSmsActive()); }, 0},
        {"IsOnlineGiftEnable", [](CGameUserData& d) { return int(d.IsOnlineGiftEnable()); }, 0},
        {"IsLoadNotification", [](CGameUserData& d) { return int(d.IsLoadNotification()); }, 0},
        {"IsGameMiniEnable", [](CGameUserData& d) { return int(d.IsGameMiniEnable()); }, 0},
        {"IsMenuFreeGiftEnable", [](CGameUserData& d) { return int(d.IsMenuFreeGiftEnable()); }, 0},
        {"IsActiveNapTienSms", [](CGameUserData& d) { return int(d.IsActiveNapTienSms()); }, 0},
        {"IsActiveNapTienCard", [](CGameUserData& d) { return int(d.IsActiveNapTienCard()); }, 0},
        {"IsActiveNapTienInApp", [](CGameUserData& d) { return int(d.IsActiveNapTienInApp()); }, 1},
        {"IsActiveNapPurel", [](CGameUserData& d) { return int(d.IsActiveNapPurel()); }, 1},
        {"IsFBShareEnable", [](CGameUserData& d) { return int(d.IsFBShareEnable()); }, 0},
        {"IsFBInviteEnable", [](CGameUserData& d) { return int(d.IsFBInviteEnable()); }, 0},
        {"IsFBLikeEnable", [](CGameUserData& d) { return int(d.IsFBLikeEnable()); }, 0},
        {"IsGameMiniTaiXiuEnable", [](CGameUserData& d) { return int(d.IsGameMiniTaiXiuEnable()); }, 0},
        {"IsGameMiniQuaySoEnable", [](CGameUserData& d) { return int(d.IsGameMiniQuaySoEnable()); }, 0},
        {"IsGameMiniTheCaoEnable", [](CGameUserData& d) { return int(d.IsGameMiniTheCaoEnable()); }, 0},
        {"IsChatPopupEnable", [](CGameUserData& d) { return int(d.IsChatPopupEnable()); }, 0},
        {"IsAgeIconVisible", [](CGameUserData& d) { return int(d.IsAgeIconVisible()); }, 0},
        {"IsRegisterActive", [](CGameUserData& d) { return int(d.IsRegisterActive()); }, 1},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(c.get(data), c.expected) << c.name;
    }
    // Reading creates nothing.
    EXPECT_FALSE(
        engine::FileUtils::Instance().IsFileExist(engine::CredentialStore::Instance().GetKeyFilePath()));
}

// ---- the review gate: the gated getters answer off until the switch is on

struct GateCase {
    const char* name;
    std::function<void(CGameUserData&)> store;  // stores an "on" value
    // Brings every setting to the same sense, so the loop needs no special cases. The two
    // addresses count as on when they can be read, and blocking invites is turned round to
    // "invites allowed".
    std::function<bool(CGameUserData&)> isOn;
};

// Each value is stored while the gate is closed and is not touched after it opens. The gate must
// therefore act when a setting is read, and leave the stored value intact.
TEST_F(GameUserDataTest, ReviewGateHoldsGatedSettingsOffUntilTheReviewIsFinished) {
    const std::vector<GateCase> cases = {
        {"music", [](CGameUserData& d) { d.SetInt("mavix_music", 1); },
         [](CGameUserData& d) { return d.IsMusicOn(); }},
        {"quick sms", [](CGameUserData& d) { d.SetQuickSmsActive(true); },
         [](CGameUserData& d) { return d.IsQuickSmsActive(); }},
        {"online gift", [](CGameUserData& d) { d.SetOnlineGiftEnable(true); },
         [](CGameUserData& d) { return d.IsOnlineGiftEnable(); }},
        {"load notification", [](CGameUserData& d) { d.SetLoadNotification(true); },
         [](CGameUserData& d) { return d.IsLoadNotification(); }},
        {"mini games", [](CGameUserData& d) { d.SetGameMiniEnable(true); },
         [](CGameUserData& d) { return d.IsGameMiniEnable(); }},
        {"free gift", [](CGameUserData& d) { d.SetMenuFreeGiftEnable(true); },
         [](CGameUserData& d) { return d.IsMenuFreeGiftEnable(); }},
        {"sms top-up", [](CGameUserData& d) { d.SetActiveNapTienSms(true); },
         [](CGameUserData& d) { return d.IsActiveNapTienSms(); }},
        {"card top-up", [](CGameUserData& d) { d.SetActiveNapTienCard(true); },
         [](CGameUserData& d) { return d.IsActiveNapTienCard(); }},
        {"reward web", [](CGameUserData& d) { d.SetWebDoiThuongUrl("http://x/"); },
         [](CGameUserData& d) { return !d.GetWebDoiThuongUrl().empty(); }},
        {"video help", [](CGameUserData& d) { d.SetVideoHelpUrl("sam", "http://v/"); },
         [](CGameUserData& d) { return d.GetVideoHelpUrl("sam") == "http://v/"; }},
        {"invites allowed", [](CGameUserData& d) { d.SetInt("mavix_blockinvite", 0); },
         [](CGameUserData& d) { return !d.IsBlockInvite(); }},
    };
    for (const GateCase& c : cases) {
        // Closes the gate again, since the previous row left it open. Whatever the method's name
        // suggests, true is the value that opens it: it stores 1 under mavix_appreviewfinished.
        data.SetAppInReviewStatus(false);
        c.store(data);
        EXPECT_FALSE(c.isOn(data)) << c.name << " with the review switch off";
        data.SetAppInReviewStatus(true);
        EXPECT_TRUE(c.isOn(data)) << c.name << " with the review switch on";
    }
}

// The switches do not share one rule for reading their number. For the top-up switches a stored 0
// counts as on and 2 as off, while the quick SMS switch reads 0 as off. Moving them all to a
// common helper would change what saved settings mean.
TEST_F(GameUserDataTest, TopUpSwitchesReadAStoredZeroAsOnUnlikeTheOthers) {
    // With the gate closed both getters would answer off, and the difference between them could
    // not be seen.
    data.SetAppInReviewStatus(true);
    data.SetInt("mavix_activenaptiensms", 0);
    data.SetInt("mavix_quicksmsactive", 0);
    EXPECT_TRUE(data.IsActiveNapTienSms());
    EXPECT_FALSE(data.IsQuickSmsActive());
    data.SetInt("mavix_activenaptiencard", 2);
    EXPECT_FALSE(data.IsActiveNapTienCard());
    // SetInt writes a number that SetAppInReviewStatus would not, to show that a non-zero value is
    // not enough to open the gate.
    data.SetInt("mavix_appreviewfinished", 2);
    EXPECT_FALSE(data.IsAppReviewFinished()) << "only 1 is on";
}

// ---- toggles

TEST_F(GameUserDataTest, TogglesFlipTheStoredFlag) {
    // The toggles take no argument: each reverses the stored flag and returns the new state. Here
    // the missing value counts as off, so the first call stores 1 and the second stores 0.
    EXPECT_TRUE(data.SetSound());
    EXPECT_EQ(Store().GetInt("mavix_sound"), 1);
    EXPECT_FALSE(data.SetSound());
    EXPECT_EQ(Store().GetInt("mavix_sound"), 0);

    EXPECT_TRUE(data.SetVibrate());
    // Holds although the review switch was never set, so vibration is not behind the gate as music
    // is.
    EXPECT_TRUE(data.IsVibrateOn());

    // The music toggle answers the stored flag even while the gate reads it off.
    EXPECT_TRUE(data.SetMusic());
    EXPECT_FALSE(data.IsMusicOn());
    EXPECT_EQ(Store().GetInt("mavix_music"), 1);

    // Review off: IsBlockInvite() is true, so the toggle stores 0 and still answers true.
    EXPECT_TRUE(data.SetBlockInvite());
    EXPECT_EQ(Store().GetInt("mavix_blockinvite"), 0);
    data.SetAppInReviewStatus(true);
    // With the gate open the stored 0 counts. This call goes from 0 to 1 and answers true, and the
    // next goes back and answers false.
    EXPECT_TRUE(data.SetBlockInvite());
    EXPECT_FALSE(data.SetBlockInvite());
}

// ---- every key exactly as written

struct KeyCase {
    const char* key;
    std::function<void(CGameUserData&)> set;
    // The store keeps text, so numbers and switches are compared in their written form: port 9934
    // as "9934" and true as "1".
    std::string stored;
};

// The keys are the format of settings files already saved. Correcting a spelling or the case of a
// letter in a key would make the value saved under the old one unreachable, so odd names have to
// stay as they are.
TEST_F(GameUserDataTest, SettersWriteTheirExactKeys) {
    // Some rows also show what a setter does to its value. SetMaxRoom(0) writes 48 and
    // SetMaxRegisterAccountPerDay(0) writes 2, so a zero is replaced on writing. SetVideoHelpUrl
    // builds its key from the game, so "sam" ends up in mavix_videohelpurlsam and each game has an
    // address of its own.
    const std::vector<KeyCase> cases = {
        {"mavix_logintype", [](CGameUserData& d) { d.SetLoginType("device"); }, "device"},
        {"mavix_socialid", [](CGameUserData& d) { d.SetSocialID("fb1"); }, "fb1"},
        {"mavix_socialname", [](CGameUserData& d) { d.SetSocialName("An"); }, "An"},
        {"mavix_username", [](CGameUserData& d) { d.SetUserAccount("an"); }, "an"},
        {"mavix_userid", [](CGameUserData& d) { d.SetUserID("42"); }, "42"},
        {"mavix_useravatar", [](CGameUserData& d) { d.SetUserAvatar("7"); }, "7"},
        {"mavix_isrememberusername", [](CGameUserData& d) { d.SetIsRememberUserName(true); }, "1"},
        {"mavix_isAutoLogin", [](CGameUserData& d) { d.SetIsAutoLogin(true); }, "1"},
        {"mavix_lastLoginType", [](CGameUserData& d) { d.SetLastLoginType(2); }, "2"},
        {"mavix_isNewMember", [](CGameUserData& d) { d.SetIsNewMember(false); }, "1"},
        {"mavix_logindailycount", [](CGameUserData& d) { d.SetLoginDailyCount(3); }, "3"},
        {"mavix_isnewplayer", [](CGameUserData& d) { d.UpdateNewPlayer(); }, "1"},
        {"mavix_gameserverid", [](CGameUserData& d) { d.SetGameServerId("s2"); }, "s2"},
        {"mavix_sfshost", [](CGameUserData& d) { d.SetSfsHost("10.0.0.2"); }, "10.0.0.2"},
        {"mavix_sfsport", [](CGameUserData& d) { d.SetSfsPort(9934); }, "9934"},
        {"mavix_lastJoinZone", [](CGameUserData& d) { d.SetLastJoinZone("Mavix_TLMN"); }, "Mavix_TLMN"},
        {"mavix_entergame", [](CGameUserData& d) { d.SetEnterGame("Mavix_SamLoc"); }, "Mavix_SamLoc"},
        {"PlayerPrefsSelectedCurrency", [](CGameUserData& d) { d.SetSelectedCurrency("QXP"); }, "QXP"},
        {"PlayerPrefsSmsNetwork", [](CGameUserData& d) { d.SetSmsNetwork(3); }, "3"},
        {"mavix_ios_uuid", [](CGameUserData& d) { d.SetIOSUUID("dev-1"); }, "dev-1"},
        {"mavix_createdaccount", [](CGameUserData& d) { d.SetCreatedAccount(1); }, "1"},
        {"mavix_maxregiseteraccountperday", [](CGameUserData& d) { d.SetMaxRegisterAccountPerDay(0); }, "2"},
        {"mavix_registerlimitmessage", [](CGameUserData& d) { d.SetRegisterLimitMessage("m"); }, "m"},
        {"mavix_appreviewfinished", [](CGameUserData& d) { d.SetAppInReviewStatus(true); }, "1"},
        {"mavix_hotline_version", [](CGameUserData& d) { d.SetHotlineAndVersion("h"); }, "h"},
        {"mavix_confirmgetuuidmessage", [](CGameUserData& d) { d.SetConfirmUUIDMessage("c"); }, "c"},
        {"mavix_fanpage", [](CGameUserData& d) { d.SetFanPage("f"); }, "f"},
        {"mavix_maxroom", [](CGameUserData& d) { d.SetMaxRoom(0); }, "48"},
        {"mavix_quicksmsvt", [](CGameUserData& d) { d.SetQuickSmsVT("vt"); }, "vt"},
        {"mavix_quicksmsvn", [](CGameUserData& d) { d.SetQuickSmsVN("vn"); }, "vn"},
        {"mavix_quicksmsmb", [](CGameUserData& d) { d.SetQuickSmsMB("mb"); }, "mb"},
        {"mavix_quicksmsdefault", [](CGameUserData& d) { d.SetQuickSmsDefault("df"); }, "df"},
        {"mavix_quicksmsnumber", [](CGameUserData& d) { d.SetQuickSmsNumber("8x"); }, "8x"},
        {"mavix_quicksmsactive", [](CGameUserData& d) { d.SetQuickSmsActive(true); }, "1"},
        {"mavix_smsForgotPasswordContent", [](CGameUserData& d) { d.SetSmsForgotPasswordContent("sc"); },
         "sc"},
        {"mavix_smsForgotPasswordNumber", [](CGameUserData& d) { d.SetSmsForgotPasswordNumber("sn"); }, "sn"},
        {"mavix_forgotpasswordguide", [](CGameUserData& d) { d.SetForgotPasswordGuide("g"); }, "g"},
        {"mavix_cskhNumber", [](CGameUserData& d) { d.SetCSKHNumber("19001"); }, "19001"},
        {"mavix_notificationscreengamelist", [](CGameUserData& d) { d.SetNotificationScreenGameList("n"); },
         "n"},
        {"mavix_webdoithuong", [](CGameUserData& d) { d.SetWebDoiThuongUrl("w"); }, "w"},
        {"mavix_activenaptiensms", [](CGameUserData& d) { d.SetActiveNapTienSms(true); }, "1"},
        {"mavix_activenaptiencard", [](CGameUserData& d) { d.SetActiveNapTienCard(true); }, "1"},
        {"mavix_activenaptieninapp", [](CGameUserData& d) { d.SetActiveNapTienInApp(true); }, "1"},
        {"mavix_activenaptien_purel", [](CGameUserData& d) { d.SetActiveNapPurel("off"); }, "off"},
        {"mavix_serverping", [](CGameUserData& d) { d.SetServerPing("p"); }, "p"},
        {"mavix_fbsharelink", [](CGameUserData& d) { d.SetFBShareLink("l"); }, "l"},
        {"mavix_fbicon", [](CGameUserData& d) { d.SetFBIcon("i"); }, "i"},
        {"mavix_fb_invite_title", [](CGameUserData& d) { d.SetFBInviteTitle("t"); }, "t"},
        {"mavix_fb_invite_message", [](CGameUserData& d) { d.SetFBInviteMessage("m"); }, "m"},
        {"mavix_fb_invite_enable", [](CGameUserData& d) { d.SetFBInviteEnable(true); }, "1"},
        {"mavix_fb_like_enable", [](CGameUserData& d) { d.SetFBLikeEnable(true); }, "1"},
        {"mavix_fb_share_enable", [](CGameUserData& d) { d.SetFBShareEnable(true); }, "1"},
        {"mavix_game_mini_enable", [](CGameUserData& d) { d.SetGameMiniEnable(true); }, "1"},
        {"mavix_menu_free_giftcode_enable", [](CGameUserData& d) { d.SetMenuFreeGiftEnable(true); }, "1"},
        {"mavix_game_mini_taixiu_enable", [](CGameUserData& d) { d.SetGameMiniTaiXiuEnable(true); }, "1"},
        {"mavix_game_mini_quayso_enable", [](CGameUserData& d) { d.SetGameMiniQuaySoEnable(true); }, "1"},
        // The card mini-game and the chat popup keep each other's key names.
        {"mavix_chatpopup_enable", [](CGameUserData& d) { d.SetGameMiniTheCaoEnable(true); }, "1"},
        {"mavix_game_mini_thecao_enable", [](CGameUserData& d) { d.SetChatPopupEnable(true); }, "1"},
        {"mavix_online_gift_enable", [](CGameUserData& d) { d.SetOnlineGiftEnable(true); }, "1"},
        {"mavix_age_icon_text", [](CGameUserData& d) { d.SetAgeIconText("18+"); }, "18+"},
        {"mavix_google_project_code", [](CGameUserData& d) { d.SetGoogleProjectCode("g1"); }, "g1"},
        {"mavix_loadnotification", [](CGameUserData& d) { d.SetLoadNotification(true); }, "1"},
        {"mavix_videohelpurlsam", [](CGameUserData& d) { d.SetVideoHelpUrl("sam", "v"); }, "v"},
        {"mavix_playername", [](CGameUserData& d) { d.SetPlayerName("p"); }, "p"},
        {"Mavix_TLMN", [](CGameUserData& d) { d.SetInt("Mavix_TLMN", 3); }, "3"},
    };
    for (const KeyCase& c : cases) {
        c.set(data);
        // The fallback "<missing>" keeps a key that was never written apart from one that holds an
        // empty text.
        EXPECT_EQ(Store().GetString(c.key, "<missing>"), c.stored) << c.key;
    }
}

// Covers the defaults applied on reading, which are separate from those the setters apply on
// writing.
TEST_F(GameUserDataTest, DefaultsReadInPlaceOfEmptyOrZeroValues) {
    data.SetQuickSmsNumber("");
    EXPECT_EQ(data.GetQuickSmsNumber(), "9029");
    // SetInt goes past SetMaxRoom, which would have written 48 itself. A real 0 is now in the
    // store, and only the getter can turn it into 48.
    data.SetInt("mavix_maxroom", 0);
    EXPECT_EQ(data.GetMaxRoom(), 48);
    data.SetMaxRoom(30);
    EXPECT_EQ(data.GetMaxRoom(), 30);
    // One key serves as both switch and message. With nothing stored this top-up is active; a text
    // closes it and is also the reason given to the player.
    data.SetActiveNapPurel("Tạm ngừng");
    EXPECT_FALSE(data.IsActiveNapPurel());
    EXPECT_EQ(data.GetInActiveNapPurelMsg(), "Tạm ngừng");
}

// The name and the social id are both stored from the start, and only the login type decides which
// of them GetUserAccount returns. Changing the type overwrites neither.
TEST_F(GameUserDataTest, AccountFollowsTheLoginType) {
    data.SetUserAccount("an");
    data.SetSocialID("100200");
    data.SetLoginType("login");
    EXPECT_FALSE(data.IsLoginSocial());
    EXPECT_EQ(data.GetUserAccount(), "an");
    data.SetLoginType("facebook");
    EXPECT_EQ(data.GetUserAccount(), "100200");
    // The comparison is case-sensitive, so "Login" counts as a social login like any other text.
    data.SetLoginType("Login");
    EXPECT_TRUE(data.IsLoginSocial()) << "only exactly \"login\" is an account login";
}

TEST_F(GameUserDataTest, BonusLoginNeedsAStoredCountOfAtLeastOne) {
    // A stored 0 gives no bonus, just like a missing count, while 2 gives one and is returned
    // unchanged by GetBonusLoginCount.
    data.SetLoginDailyCount(0);
    EXPECT_FALSE(data.HasBonusLogin());
    data.SetLoginDailyCount(2);
    EXPECT_TRUE(data.HasBonusLogin());
    EXPECT_EQ(data.GetBonusLoginCount(), 2);
}

// The first call finds nothing stored, so it takes the reported id and saves it. The second finds
// "dev-a" in the store and ignores the new report, which keeps the id steady for the daily
// registration limit.
TEST_F(GameUserDataTest, DeviceIdIsStoredOnceFromTheReport) {
    CGlobal::Function.deviceId = "dev-a";
    EXPECT_EQ(data.GetIOSUUID(), "dev-a");
    CGlobal::Function.deviceId = "dev-b";
    EXPECT_EQ(data.GetIOSUUID(), "dev-a");
    // CGlobal::Function outlives the test. An id left here would be picked up by later tests that
    // count on having none.
    CGlobal::Function.deviceId.clear();
}

TEST_F(GameUserDataTest, NewPlayerGold) {
    // Adding the gold also ends the new-player state, so the caller need not call UpdateNewPlayer
    // as well. The amount is below 2^24, so a float holds it exactly and the grouped text can be
    // compared digit by digit.
    data.NewPlayerAddGold(1234567.0f);
    EXPECT_FALSE(data.IsNewPlayer());
    EXPECT_EQ(data.GetPlayerGoldAsString(), "1.234.567");
}

// ---- registration limit on injected days

TEST_F(GameUserDataTest, RegistrationLimitCountsAccountsPerDay) {
    // The limit applies only to a known device, so an id is stored first; without one the checks
    // for a closed registration could not hold.
    data.SetIOSUUID("dev-1");
    // The day is passed in as text instead of being taken from the clock, so the test can move to
    // another day at will.
    EXPECT_TRUE(data.IsRegisterActive("3/5/2024"));
    // Records one registration: it saves the day and raises the count, here from 0 to 1. A second
    // one on the same day makes it 2, which reaches the default maximum and closes registration
    // for that day only.
    data.SetRegisterDate("3/5/2024");
    EXPECT_EQ(data.GetCreatedAccount(), 1);
    EXPECT_EQ(Store().GetString("mavix_dateregister"), "3/5/2024");
    EXPECT_TRUE(data.IsRegisterActive("3/5/2024"));
    data.SetRegisterDate("3/5/2024");
    EXPECT_EQ(data.GetCreatedAccount(), 2);
    EXPECT_FALSE(data.IsRegisterActive("3/5/2024")) << "two accounts is the default daily maximum";
    EXPECT_TRUE(data.IsRegisterActive("4/5/2024")) << "a new day";
    // The count is still 2, so raising the maximum to 3 opens the same day again. The limit is
    // compared when asked, not fixed at the time of registering.
    data.SetMaxRegisterAccountPerDay(3);
    EXPECT_TRUE(data.IsRegisterActive("3/5/2024"));
    // A registration on the next day starts the count again.
    data.SetRegisterDate("4/5/2024");
    EXPECT_EQ(data.GetCreatedAccount(), 1);
}

// Two registrations on one day would close it for a device with an id, yet it stays open here
// because no id was ever stored or reported.
TEST_F(GameUserDataTest, RegistrationIsOpenWithoutADeviceId) {
    data.SetRegisterDate("3/5/2024");
    data.SetRegisterDate("3/5/2024");
    EXPECT_TRUE(data.IsRegisterActive("3/5/2024"));
}

// Days are kept and compared as text like "3/5/2024", so "03/05/2024" would count as a different
// day. The first character covers the day and the search for "/0" covers the month; two slashes
// mean three parts.
TEST_F(GameUserDataTest, TodayHasNoLeadingZeros) {
    const std::string today = CGameUserData::Today();
    EXPECT_TRUE(today.find("/0") == std::string::npos && today.front() != '0') << today;
    EXPECT_EQ(std::count(today.begin(), today.end(), '/'), 2);
}

// ---- secrets: the password and the login token

struct SecretCase {
    // The name in the key-value store, needed because the tests read, move and damage the sealed
    // text directly.
    const char* key;
    std::function<void(CGameUserData&, const std::string&)> set;
    std::function<std::string(CGameUserData&)> get;
};

// Both secrets go through the same checks, so a third one only needs a row here. The table is a
// local static, built on first use and shared by the tests that loop over it.
const std::vector<SecretCase>& SecretCases() {
    static const std::vector<SecretCase> cases = {
        {"mavix_password", [](CGameUserData& d, const std::string& v) { d.SetPassword(v); },
         [](CGameUserData& d) { return d.GetPassword(); }},
        {"mavix_usertoken", [](CGameUserData& d, const std::string& v) { d.SetUserToken(v); },
         [](CGameUserData& d) { return d.GetUserToken(); }},
    };
    return cases;
}

TEST_F(GameUserDataTest, SecretsRoundTripAndAreNeverStoredInTheClear) {
    // Letters outside ASCII, quotation marks and a line break are included so that sealing and the
    // JSON file both have to carry any bytes through unchanged.
    const std::string secret = "mật khẩu:\"1\"\n";
    // Starts before the first secret is set, so lines written while sealing or opening are caught
    // as well.
    test_support::LogCapture log;
    for (const SecretCase& c : SecretCases()) {
        c.set(data, secret);
        const std::string stored = Store().GetString(c.key);
        // The prefix marks a sealed value; a text without it is not accepted as a secret when
        // read.
        EXPECT_EQ(stored.rfind("gcm1:", 0), 0u) << c.key;
        // This piece of the secret is plain ASCII with a quotation mark, which would be visible
        // here if the text were stored as it is.
        EXPECT_EQ(stored.find("1\""), std::string::npos) << c.key;
        EXPECT_EQ(c.get(data), secret) << c.key;
        // Sealing twice gives two stored forms (fresh nonce), both readable.
        c.set(data, secret);
        EXPECT_NE(Store().GetString(c.key), stored) << c.key;
        EXPECT_EQ(c.get(data), secret) << c.key;
    }
    // The store must be written out first, or the file read below would not yet hold the secrets.
    Store().Flush();
    const std::string file = engine::FileUtils::Instance().GetStringFromFile(storage.StoreFile());
    // Only the words are searched for. The quotation marks and the line break would be escaped in
    // JSON, so a search for the whole secret could miss it even if it were there.
    EXPECT_EQ(file.find("mật khẩu"), std::string::npos);
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find("mật khẩu"), std::string::npos) << line;
    }
    // The key is a file of the user's own, outside the key-value store.
    struct stat info {};
    ASSERT_EQ(::stat(engine::CredentialStore::Instance().GetKeyFilePath().c_str(), &info), 0);
    // The mask drops the file-type bits, leaving read and write for the owner and nothing for
    // others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // The file holds just the 32 bytes of the key, with no header or line end; a file of another
    // size is refused, as a later test shows.
    EXPECT_EQ(info.st_size, 32);
}

// Flush writes the values out and Open reads them back from the file, so the answers cannot come
// from what was still in memory.
TEST_F(GameUserDataTest, SecretsSurviveAReload) {
    data.SetPassword("p1");
    data.SetUserToken("t1");
    Store().Flush();
    Store().Open(storage.StoreFile());
    EXPECT_EQ(data.GetPassword(), "p1");
    EXPECT_EQ(data.GetUserToken(), "t1");
}

// Each case spoils the stored value or the key; the secret then reads as "".
struct SpoilCase {
    const char* name;
    // Receives the store key of the secret under test. The cases that damage the key file ignore
    // it, since that one key serves both secrets.
    std::function<void(const std::string& key)> spoil;
};

// Eight kinds of damage are tried on both secrets, sixteen rounds in all. A reader gets the same
// empty text each time, so callers have one case to handle: ask the player to log in again.
TEST_F(GameUserDataTest, TamperedOrUnopenableSecretsReadAsEmpty) {
    auto keyFile = [] { return engine::CredentialStore::Instance().GetKeyFilePath(); };
    // The middle of the text lies behind the short prefix, inside the hex digits. A '0' becomes
    // '1' and anything else becomes '0', so the character always changes and the text stays valid
    // hex. Only the authentication of the sealed data can notice it.
    auto flipOneDigit = [](const std::string& key) {
        std::string stored = Store().GetString(key);
        char& c = stored[stored.size() / 2];
        c = c == '0' ? '1' : '0';
        Store().SetString(key, stored);
    };
    const std::vector<SpoilCase> cases = {
        {"one digit changed", flipOneDigit},
        {"truncated",
         [](const std::string& key) {
             const std::string stored = Store().GetString(key);
             // Two hex digits are one byte, so the text is still well formed and only the sealed
             // data is too short.
             Store().SetString(key, stored.substr(0, stored.size() - 2));
         }},
        {"too short", [](const std::string& key) { Store().SetString(key, "gcm1:00ff"); }},
        {"not hex", [](const std::string& key) { Store().SetString(key, "gcm1:zz"); }},
        {"clear text from an old build", [](const std::string& key) { Store().SetString(key, "hunter2"); }},
        {"key file missing",
         [keyFile](const std::string&) { engine::FileUtils::Instance().RemoveFile(keyFile()); }},
        {"key file replaced",
         [keyFile](const std::string&) {
             // This key has the right length and mode, so it loads normally but is not the one the
             // secret was sealed with. The case after it writes five bytes, which cannot serve as
             // a key at all.
             engine::WriteFileAtomically(keyFile(), std::string(32, 'k').data(), 32, 0600);
         }},
        {"key file of the wrong size",
         [keyFile](const std::string&) { engine::WriteFileAtomically(keyFile(), "short", 5, 0600); }},
    };
    for (const SpoilCase& spoil : cases) {
        for (const SecretCase& c : SecretCases()) {
            // A fresh key for every case.
            engine::FileUtils::Instance().RemoveFile(keyFile());
            // Setting the secret makes a new key file, so a key replaced or cut short by the
            // previous case is not carried over.
            c.set(data, "secret");
            // Shows that the secret could be read just before the damage, so the empty answer
            // below can only come from it.
            ASSERT_EQ(c.get(data), "secret");
            spoil.spoil(c.key);
            EXPECT_EQ(c.get(data), "") << spoil.name << ": " << c.key;
        }
    }
}

// Both secrets use the same key file, yet a password copied under the token's name reads as empty.
// The sealed value is tied to the name it was stored under, so entries cannot be swapped or
// renamed in the settings file.
TEST_F(GameUserDataTest, ASecretMovedToTheOtherKeyDoesNotOpen) {
    data.SetPassword("p1");
    Store().SetString("mavix_usertoken", Store().GetString("mavix_password"));
    EXPECT_EQ(data.GetUserToken(), "");
}

TEST_F(GameUserDataTest, ANewKeyIsMadeWhenTheOldOneIsLost) {
    data.SetPassword("p1");
    engine::FileUtils::Instance().RemoveFile(engine::CredentialStore::Instance().GetKeyFilePath());
    // Empty at once, so the key is not kept in memory after its file has gone. The old password
    // stays lost; the next SetPassword makes a new key and works as usual.
    EXPECT_EQ(data.GetPassword(), "");
    data.SetPassword("p2");
    EXPECT_EQ(data.GetPassword(), "p2");
}

TEST_F(GameUserDataTest, AnEmptySecretRemovesTheValue) {
    data.SetUserToken("t1");
    // An empty secret is not sealed but erases the entry, which is how a token is forgotten.
    // Reading then gives the same empty text as on a first run.
    data.SetUserToken("");
    EXPECT_FALSE(Store().HasKey("mavix_usertoken"));
    EXPECT_EQ(data.GetUserToken(), "");
}

TEST_F(GameUserDataTest, NoKeyNoStoredSecret) {
    // A configuration folder that cannot be made: the secret is not stored at all, and an older one
    // is dropped rather than left in place.
    data.SetPassword("old");
    // Without this the existing key would still be there to use; the store now has to make a new
    // one.
    engine::FileUtils::Instance().RemoveFile(engine::CredentialStore::Instance().GetKeyFilePath());
    // A folder cannot be created beneath a plain file, whatever rights the user has, so making the
    // key fails reliably on any machine.
    const std::string blocker = storage.WritablePath() + "file";
    engine::WriteFileAtomically(blocker, "x", 1);
    engine::CredentialStore::Instance().SetFolder(blocker + "/config");
    test_support::LogCapture log;
    data.SetPassword("new");
    // Losing the password is preferred to keeping a stale one: a leftover "old" would later be
    // read as if it were current.
    EXPECT_FALSE(Store().HasKey("mavix_password"));
    EXPECT_EQ(data.GetPassword(), "");
    // The log names the setting that could not be saved, but must not contain its value.
    EXPECT_TRUE(log.Contains("mavix_password"));
    EXPECT_FALSE(log.Contains("new\""));
}

// ---- a settings file that cannot be read

std::string Contents(const std::string& path) {
    std::string text;
    // The limit is twice what the store itself accepts, because one case below is deliberately
    // larger than that and still has to be compared in full.
    engine::FileUtils::Instance().ReadFile(path, text, 2 * engine::KeyValueStore::kMaxFileBytes);
    return text;
}

struct UnreadableCase {
    const char* name;
    std::string content;
};

// A settings file that cannot be understood must not be lost when the game next saves. Opening it
// gives an empty store, the first real write moves the old content to a copy beside it, and from
// then on the new file is used normally.
TEST_F(GameUserDataTest, AnUnreadableSettingsFileIsKeptBesideTheFirstWrite) {
    const std::string file = storage.StoreFile();
    const std::string copy = file + engine::KeyValueStore::kUnreadableSuffix;
    // The file is broken in three ways: JSON that stops in the middle, valid JSON with a number
    // where the store expects text, and a file over the size limit. In the last the value alone
    // has kMaxFileBytes characters, so the name and braces around it push the file past the limit.
    const std::vector<UnreadableCase> cases = {
        {"cut short", "{\"mavix_playername\":\"Bình\",\"mavix_sound\":\"1"},
        {"a value that is no text", "{\"mavix_playername\":\"Bình\",\"mavix_sound\":1}"},
        {"larger than the store reads",
         "{\"mavix_playername\":\"" + std::string(engine::KeyValueStore::kMaxFileBytes, 'x') + "\"}"},
    };
    for (const UnreadableCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary stream is closed at the end of this statement, so the content is complete
        // on disk before Open reads it. Truncating replaces the good file left by the previous
        // case.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.content;
        test_support::LogCapture log;
        Store().Open(file);
        // The name is in the file in the first two cases, yet nothing of it is taken over: the
        // store reads all of the file or none.
        EXPECT_EQ(data.GetString("mavix_playername"), "");
        // A frame that changed nothing leaves the file where it is.
        ASSERT_TRUE(Store().Flush());
        EXPECT_EQ(Contents(file), c.content);

        // The first change since opening, so this Flush sets the old file aside before it writes.
        // The second change and Flush check that the copy is not then replaced by the new,
        // readable file.
        data.SetPlayerName("An");
        ASSERT_TRUE(Store().Flush());
        data.SetMaxRoom(30);
        ASSERT_TRUE(Store().Flush());
        // One copy, the file as it was; an older copy is replaced and later writes leave it alone.
        EXPECT_EQ(Contents(copy), c.content);
        // Opening the file afresh proves that it was written in a readable form and holds both
        // changes.
        Store().Open(file);
        EXPECT_EQ(data.GetString("mavix_playername"), "An");
        EXPECT_EQ(data.GetMaxRoom(), 30);
        // The log may hold lines from elsewhere, so only those of the store are counted. One line
        // is expected for the whole case, with two openings and three flushes, and it must name
        // the copy so that the player's old settings can be found.
        std::vector<std::string> storeLines;
        for (const std::string& line : log.Lines()) {
            if (line.find("key-value store") != std::string::npos) {
                storeLines.push_back(line);
            }
        }
        ASSERT_EQ(storeLines.size(), 1u);
        EXPECT_NE(storeLines[0].find(copy), std::string::npos) << storeLines[0];
    }
    // After three cases only the settings and a single copy may remain, which rules out numbered
    // copies and leftover temporary files. The directory is listed in no particular order, so the
    // names are sorted before comparing.
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(storage.WritablePath())) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path().filename().string());
        }
    }
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"settings.json", "settings.json.unreadable"}));
}

}  // namespace
