// The main menu on the started application: the tiles, the header and the mail counter from the
// server's answers, a tile's zone move to the lobby, a zone without a table, a lost connection,
// invitations, the logout and quit questions; and the registration that leads there.

#include <gtest/gtest.h>

#include "net/CClient.h"
#include "net/CGameUserData.h"
#include "net/CNetwork.h"
#include "net/ConstantCommon.h"
#include "platform/sfs2x/Util/PasswordUtil.h"
#include "screens/CGui.h"
#include "screens/ScreenFlow.h"
#include "support/EngineDriver.h"

namespace screens_test {
namespace {

class MenuFlowTest : public ScreenFlowTest {};

CButtonGame& Tile(size_t i) {
    return *CGlobal::Gui.frameMainMenu.GetTiles().at(i);
}

TEST_F(MenuFlowTest, MenuShowsTilesHeaderMoneyAndMailCount) {
    ReachMainMenu();
    CGui& gui = CGlobal::Gui;
    EXPECT_TRUE(gui.frameHeader.GetVisible());
    EXPECT_TRUE(gui.btnEvent.GetVisible());
    EXPECT_FALSE(gui.frameLogin.GetVisible());
    // Three games in the answer's order, one after another along the row.
    ASSERT_EQ(gui.frameMainMenu.GetTiles().size(), 3u);
    EXPECT_EQ(Tile(0).zone, ZONE_TLMN);
    EXPECT_EQ(Tile(1).name, "Sâm");
    EXPECT_EQ(Tile(2).port, server.Port());
    EXPECT_LT(Tile(0).GetX(), Tile(1).GetX());
    EXPECT_LT(Tile(1).GetX(), Tile(2).GetX());
    const auto types = Sent(GET_GAME_TYPES);
    ASSERT_EQ(types.size(), 1u);
    EXPECT_EQ(*types[0].ExtensionParams()->GetUtfString("PartnerId"), "LUMO24");
    EXPECT_EQ(*types[0].ExtensionParams()->GetInt("version"), 6);
    ASSERT_TRUE(RunUntil([&gui] { return gui.frameMainMenu.btnMail.IsNotificationVisible(); }));
    EXPECT_EQ(gui.frameMainMenu.btnMail.GetNotificationText(), "3");
    EXPECT_EQ(gui.marqueeDisplayName.GetText(), "Người chơi");
    EXPECT_EQ(gui.textCash.GetText(), "5.25B Lumo") << "amounts past 2^31 stay whole";
    EXPECT_EQ(gui.textVipName.GetText(), "VIP 1");
    EXPECT_EQ(gui.btnAvatar.GetNormalImage().GetEngineNode() != nullptr, true);
    EXPECT_EQ(CGlobal::GameUserData.GetSelectedCurrency(), CURRENCY_QXV);
    EXPECT_FALSE(gui.IsLoading());
}

TEST_F(MenuFlowTest, TileMovesIntoTheGameZoneAndShowsTheLobby) {
    ReachMainMenu();
    TapButton(Tile(0));
    ASSERT_TRUE(RunUntil([] { return CGlobal::Client.IsStageLobby(); }));
    EXPECT_EQ(CGlobal::Network.CurrentZone(), ZONE_TLMN);
    EXPECT_EQ(CGlobal::GameUserData.GetLastJoinZone(), ZONE_TLMN);
    EXPECT_EQ(CGlobal::Gui.currentGameName, "Tiến Lên");
    EXPECT_EQ(CGlobal::GameUserData.GetSfsPort(), server.Port());
    EXPECT_EQ(CGlobal::GameUserData.GetGameServerId(), "sv1");
    // The zone login carries the remembered account; the library salts the password.
    const auto in = Sent(GET_USER_INFO);
    ASSERT_EQ(in.size(), 2u) << "entry zone, then the game zone";
    const auto p = in[1].ExtensionParams();
    EXPECT_EQ(*p->GetUtfString("gameHost"), ConstantCommon::DefaultServerHost());
    EXPECT_EQ(*p->GetInt("gamePort"), server.Port());
    EXPECT_EQ(server.UserIdOf("alice") != 0, true);
    EXPECT_FALSE(CGlobal::Gui.frameMainMenu.GetVisible());
    EXPECT_FALSE(CGlobal::Gui.IsLoading());
}

TEST_F(MenuFlowTest, FailedZoneMoveReturnsToLoginAndKeepsItsClient) {
    games[1].port = 1;
    ScriptMenu(games);
    ReachMainMenu();
    loginDelayMs = 0;
    TapButton(Tile(1));
    CGui& gui = CGlobal::Gui;
    ASSERT_TRUE(RunUntil([&gui] { return gui.windowMessage.GetVisible(); }));
    EXPECT_TRUE(CGlobal::Client.IsStageLogin());
    EXPECT_EQ(gui.GetLastMessage(), CGameMenuController::GAME_ERROR_TEXT);
    EXPECT_FALSE(gui.windowMessage.GetCloseButton().GetVisible());
    EXPECT_FALSE(gui.IsLoading());
    // OK while the login screen's automatic login waits for its answer leaves that client object, so
    // the login goes on to the menu.
    loginDelayMs = 400;
    ASSERT_TRUE(RunUntil([this] { return LoginsIn(ZONE_INIT).size() == 2u; }));
    const auto loginClient = CGlobal::Network.GetClient();
    TapButton(gui.windowMessage.GetOkButton());
    EXPECT_FALSE(gui.windowMessage.GetVisible());
    EXPECT_EQ(CGlobal::Network.GetClient(), loginClient);
    ASSERT_TRUE(RunUntil([] { return CGlobal::Client.IsStageMainMenu(); }));
}

TEST_F(MenuFlowTest, ZoneWithoutTableKeepsTheMenuUsable) {
    ReachMainMenu();
    server.OnExtension(USER_JOIN_ROOM, [](const sfstest::ExtensionCall& call) {
        sfstest::ObjectPtr answer = Object();
        answer->PutBool("status", true);
        call.Reply(answer);
    });
    // An answer that sends the menu into the entry zone's table: there is no stage for it.
    sfstest::ObjectPtr push = Object();
    push->PutBool("status", true);
    server.SendExtension(server.UserIdOf("alice"), USER_JOIN_ROOM, push);
    Settle(0.3f);
    EXPECT_TRUE(CGlobal::Client.IsStageMainMenu());
    // The menu still hears the server: a lost connection still returns to the login screen.
    server.DropConnection(server.UserIdOf("alice"));
    ASSERT_TRUE(RunUntil([] { return CGlobal::Client.IsStageLogin(); }));
}

TEST_F(MenuFlowTest, LostConnectionReturnsToLoginAndLogsInAgain) {
    ReachMainMenu();
    server.DropConnection(server.UserIdOf("alice"));
    ASSERT_TRUE(RunUntil([] { return CGlobal::Client.IsStageLogin(); }));
    // The remembered account logs in again by itself.
    ASSERT_TRUE(RunUntil([] { return CGlobal::Client.IsStageMainMenu(); }));
    EXPECT_EQ(LoginsIn(ZONE_INIT).size(), 2u);
}

TEST_F(MenuFlowTest, LogoutAndQuitAreAskedFirst) {
    ReachMainMenu();
    CGui& gui = CGlobal::Gui;
    // The settings window's quit button asks the quit question; Cancel leaves everything as it was.
    TapButton(gui.btnSetting);
    ASSERT_TRUE(gui.windowSetting.GetVisible());
    TapButton(gui.windowSetting.GetQuitButton());
    EXPECT_FALSE(gui.windowSetting.GetVisible());
    EXPECT_EQ(gui.windowConfirm.GetText().GetText(), "Bạn xác nhận muốn thoát trò chơi?");
    EXPECT_EQ(gui.windowConfirm.GetType(), CWindowConfirm::QUIT);
    TapButton(gui.windowConfirm.GetCancelButton());
    EXPECT_TRUE(CGlobal::Client.IsStageMainMenu());
    // Back on the main menu asks; Cancel changes nothing.
    TapButton(gui.btnBack);
    ASSERT_TRUE(gui.windowConfirm.GetVisible());
    EXPECT_EQ(gui.windowConfirm.GetText().GetText(), "Bạn xác nhận muốn thoát đăng nhập?");
    TapButton(gui.windowConfirm.GetCancelButton());
    EXPECT_FALSE(gui.windowConfirm.GetVisible());
    EXPECT_TRUE(CGlobal::Client.IsStageMainMenu());
    // OK logs out: login screen with its form, automatic login off, no connection.
    TapButton(gui.btnBack);
    TapButton(gui.windowConfirm.GetOkButton());
    EXPECT_TRUE(CGlobal::Client.IsStageLogin());
    EXPECT_FALSE(CGlobal::GameUserData.IsAutoLogin());
    EXPECT_FALSE(CGlobal::Network.IsConnected());
    ASSERT_TRUE(RunUntil([&gui] { return gui.frameLogin.btnLogin.GetVisible(); }));
    Settle(0.3f);
    EXPECT_EQ(LoginsIn(ZONE_INIT).size(), 1u) << "no automatic login after a logout";
}

sfstest::ObjectPtr Invitation(const std::string& host, const std::string& zone) {
    sfstest::ObjectPtr p = ScreenFlowTest::Object();
    p->PutUtfString("msg", "Bình mời bạn chơi");
    p->PutUtfString("zone_name", zone);
    p->PutUtfString("gameName", "Sâm");
    p->PutUtfString("host", host);
    p->PutInt("port", 0);
    p->PutInt("roomID", 12);
    p->PutUtfString("password", "");
    return p;
}

TEST_F(MenuFlowTest, InvitationFromAnUnknownHostIsRefused) {
    ReachMainMenu();
    CGlobal::GameUserData.SetAppInReviewStatus(true);
    ASSERT_FALSE(CGlobal::GameUserData.IsBlockInvite());
    server.Invite(server.UserIdOf("alice"), sfstest::UserSpec(77, "binh"), 20,
                  Invitation("203.0.113.9", ZONE_SAM));
    CGui& gui = CGlobal::Gui;
    ASSERT_TRUE(RunUntil([&gui] { return gui.windowConfirm.GetVisible(); }));
    EXPECT_EQ(gui.windowConfirm.GetText().GetText(), "Bình mời bạn chơi");
    TapButton(gui.windowConfirm.GetOkButton());
    EXPECT_EQ(gui.GetLastMessage(), CGameMenuController::UNKNOWN_HOST_TEXT);
    Settle(0.3f);
    EXPECT_TRUE(CGlobal::Client.IsStageMainMenu());
    EXPECT_EQ(CGlobal::Network.CurrentZone(), ZONE_INIT) << "the client stays where it is";
    EXPECT_TRUE(Sent(USER_JOIN_ROOM).empty());
}

TEST_F(MenuFlowTest, InvitationFromTheGameHostJoinsItsTable) {
    ReachMainMenu();
    CGlobal::GameUserData.SetAppInReviewStatus(true);
    server.OnExtension(USER_JOIN_ROOM, [](const sfstest::ExtensionCall&) {});
    server.Invite(server.UserIdOf("alice"), sfstest::UserSpec(77, "binh"), 20,
                  Invitation(server.Host(), ZONE_SAM));
    CGui& gui = CGlobal::Gui;
    ASSERT_TRUE(RunUntil([&gui] { return gui.windowConfirm.GetVisible(); }));
    TapButton(gui.windowConfirm.GetOkButton());
    ASSERT_TRUE(RunUntil([this] { return !Sent(USER_JOIN_ROOM).empty(); }));
    const auto joins = Sent(USER_JOIN_ROOM);
    ASSERT_EQ(joins.size(), 1u);
    const auto p = joins[0].ExtensionParams();
    EXPECT_EQ(*p->GetUtfString("zonename"), ZONE_SAM);
    EXPECT_EQ(*p->GetInt("roomid"), 12);
    EXPECT_FALSE(p->ContainsKey("password")) << "no password for a table without one";
}

TEST_F(MenuFlowTest, RegistrationChecksTheFormInOrder) {
    const struct {
        const char* user;
        const char* password;
        const char* repeat;
        const char* message;
    } cases[] = {
        {"", "secret1", "secret1", "Hãy nhập tên đăng nhập!"},
        {"abcde", "secret1", "secret1", "Tên đăng nhập phải ít nhất 6 kí tự"},
        {"abc de1", "secret1", "secret1", "Tên đăng nhập chỉ chứa kí tự chữ, số và dấu _"},
        {"abc/../x", "secret1", "secret1", "Tên đăng nhập chỉ chứa kí tự chữ, số và dấu _"},
        {"abcdef", "12345", "12345", "Mật khẩu phải trên 6 kí tự"},
        {"abcdef", "ắắ", "ắắ", ""},
        {"abcdef", "123456789012345678901", "123456789012345678901", "Mật khẩu không dài quá 20 kí tự"},
        {"abcdef", "ắắắắắắắ", "ắắắắắắắ", "Mật khẩu không dài quá 20 kí tự"},
        {"abcdef", "secret1", "secret2", "Nhập lại mật khẩu chưa đúng"},
        {"Ab_c-9", "123456", "123456", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CGameRegisterController::CheckForm(c.user, c.password, c.repeat), c.message)
            << c.user << " / " << c.password;
    }
}

TEST_F(MenuFlowTest, RegistrationCreatesTheAccountAndOpensTheMenu) {
    Launch();
    CFrameLogin& login = CGlobal::Gui.frameLogin;
    ASSERT_TRUE(RunUntil([&login] { return login.btnRegister.GetVisible(); }));
    login.editUser.SetText("alice");
    TapButton(login.btnRegister);
    EXPECT_TRUE(login.editRepeat.GetVisible());
    EXPECT_EQ(login.editUser.GetText(), "") << "the form opens empty";
    EXPECT_FALSE(login.btnLogin.GetVisible());
    login.editUser.SetText(" NewUser ");
    login.editPassword.SetText("secret1");
    login.editRepeat.SetText("secret9");
    TapButton(login.btnSubmit);
    EXPECT_EQ(CGlobal::Gui.GetLastMessage(), "Nhập lại mật khẩu chưa đúng");
    CGlobal::Gui.HideAllPopup();
    login.editRepeat.SetText("secret1");
    TapButton(login.btnSubmit);
    ASSERT_TRUE(RunUntil([] { return CGlobal::Client.IsStageMainMenu(); }));
    const auto entry = LoginsIn(ZONE_INIT);
    ASSERT_EQ(entry.size(), 1u);
    const std::string digest = Sfs2X::Util::PasswordUtil::MD5Password("secret1");
    EXPECT_EQ(entry[0].userName, "newuser");
    EXPECT_TRUE(entry[0].PasswordIs(digest));
    EXPECT_EQ(*entry[0].params->GetUtfString("type"), "register");
    EXPECT_EQ(*entry[0].params->GetUtfString("partnerId"), "LUMO24");
    EXPECT_EQ(*entry[0].params->GetUtfString("pass"), digest);
    EXPECT_FALSE(entry[0].params->ContainsKey("deviceInf"));
    CGameUserData& data = CGlobal::GameUserData;
    EXPECT_EQ(data.GetUserAccount(), "newuser");
    EXPECT_EQ(data.GetPassword(), "secret1");
    EXPECT_EQ(data.LastLoginType(), 0);
    EXPECT_TRUE(data.IsAutoLogin());
    EXPECT_TRUE(data.IsRememberUserName());
}

}  // namespace
}  // namespace screens_test
