// The way in: the login screen's start (configuration, notice, terms), the account, device and
// Facebook logins with every entry parameter, the automatic login of a second launch, a return to an
// unfinished table, and the login errors.

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <algorithm>

#include "net/CClient.h"
#include "net/CGameUserData.h"
#include "net/CNetwork.h"
#include "net/ConstantCommon.h"
#include "platform/sfs2x/Util/PasswordUtil.h"
#include "screens/CGui.h"
#include "screens/ScreenFlow.h"
#include "support/EngineDriver.h"
#include "util/CFunction.h"

namespace screens_test {
namespace {

using Sfs2X::Util::PasswordUtil;

// Launches the client against a scripted web server and a scripted game server and judges it by
// what both recorded, by the stage it reached and by the stored user data. Web answers feed the
// notice and the terms, after which either the form appears or a remembered login starts by
// itself. A login goes to the entry zone first; its answer leads to the main menu or, when it
// names an unfinished table, to that table's zone and a join. User data and screens are global, so
// tests set what they depend on before launching.
class LoginFlowTest : public ScreenFlowTest {};

TEST_F(LoginFlowTest, LaunchFetchesConfigurationNoticeAndTermsThenShowsTheForm) {
    Launch();
    CFrameLogin& login = CGlobal::Gui.frameLogin;
    EXPECT_TRUE(login.GetVisible());
    EXPECT_TRUE(login.progress.GetVisible()) << "the loading bar loops until a form is shown";
    ASSERT_TRUE(RunUntil([&login] { return login.btnLogin.GetVisible(); }));
    ASSERT_TRUE(web.WaitForRequests(3));
    // The terms arrive apart from the form, so they need their own wait.
    ASSERT_TRUE(RunUntil([] { return CGlobal::Gui.windowPolicy.GetText() == "Điều khoản sử dụng"; }));
    std::vector<std::string> paths;
    for (const support::RecordedRequest& r : web.Requests()) {
        paths.push_back(r.path);
        if (r.path == "/static/notification") {
            // rfind with position 0 can match only at the start, so this checks that the query
            // begins with "v=".
            EXPECT_EQ(r.query.rfind("v=", 0), 0u) << r.query;
        }
    }
    // The three requests may arrive in any order, so the paths are sorted before they are
    // compared.
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths,
              (std::vector<std::string>{"/config/info.json", "/static/notification", "/static/policy.txt"}));
    EXPECT_EQ(CGlobal::Gui.windowNotification.GetContent(), "Chào mừng");
    EXPECT_FALSE(CGlobal::Gui.windowNotification.GetVisible()) << "the notice is stored, not opened";
    EXPECT_FALSE(login.progress.GetVisible());
    EXPECT_FALSE(CGlobal::Gui.IsLoading());
    EXPECT_FALSE(login.editRepeat.GetVisible());
    // Leaves time for an unwanted automatic login to reach the server before its absence is
    // checked.
    Settle(0.2f);
    EXPECT_TRUE(LoginsIn(ZONE_INIT).empty()) << "no login without the remembered account";
}

// The notice is stored when the status reads as 1, whether it comes as a number, a string or the
// start of one such as " 1abc"; a missing message then stores an empty text, and quotes inside a
// message are dropped. Another status, no status, a body that is not JSON or an HTTP error leaves
// the earlier text in place.
TEST_F(LoginFlowTest, NoticeAnswersDecideTheTextAndTheLoginStartsOnce) {
    const struct {
        const char* body;
        int status;
        const char* shown;
    } cases[] = {
        {"{\"status\":\"1\",\"message\":\"Bảo \\\"trì\\\"\"}", 200, "Bảo trì"},
        {"{\"status\":1,\"message\":\"Số\"}", 200, "Số"},
        {"{\"status\":\" 1abc\"}", 200, ""},
        {"{\"status\":2,\"message\":\"không\"}", 200, "trước"},
        {"{\"message\":\"không\"}", 200, "trước"},
        {"not json", 200, "trước"},
        {"", 500, "trước"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        // The delay keeps the answer back until the test has put its earlier text in place after
        // Launch.
        web.Script("/static/notification", support::FixtureReply(c.status, c.body).WithDelay(100));
        // Starts the count afresh, so the three requests expected below belong to this launch
        // alone.
        web.ClearRequests();
        Launch();
        CGlobal::Gui.windowNotification.SetContent("trước");
        CFrameLogin& login = CGlobal::Gui.frameLogin;
        ASSERT_TRUE(RunUntil([&login] { return login.btnLogin.GetVisible(); }));
        ASSERT_TRUE(web.WaitForRequests(3)) << "one terms request: the login process ran once";
        Settle(0.2f);
        // Waiting for three shows that they came; counting again after a pause shows that no
        // fourth followed.
        EXPECT_EQ(web.RequestCount(), 3u);
        EXPECT_EQ(CGlobal::Gui.windowNotification.GetContent(), c.shown);
    }
}

TEST_F(LoginFlowTest, AccountLoginSendsEveryEntryParameterAndReachesTheMenu) {
    // Must exist before the login starts, or lines written on the way to the menu would be missed.
    test_support::LogCapture log;
    ReachMainMenu();
    // Neither the screens nor the library log the password, its digest or the token.
    for (const std::string& secret :
         {std::string("secret"), PasswordUtil::MD5Password("secret"), std::string("tk-1")}) {
        EXPECT_FALSE(log.Contains(secret)) << secret;
    }
    const auto entry = LoginsIn(ZONE_INIT);
    ASSERT_EQ(entry.size(), 1u);
    const sfstest::LoginCall& call = entry[0];
    const std::string digest = PasswordUtil::MD5Password("secret");
    EXPECT_EQ(call.userName, "alice") << "trimmed and lower-cased";
    // The password of the login itself is checked against the digest, not the typed text.
    EXPECT_TRUE(call.PasswordIs(digest));
    ASSERT_TRUE(call.params);
    const auto& p = *call.params;
    // These fields are dereferenced below, and reading an absent optional is undefined, so the
    // test stops here if one is missing.
    ASSERT_TRUE(p.GetUtfString("type") && p.GetUtfString("deviceInf") && p.GetUtfString("pass"));
    EXPECT_EQ(*p.GetUtfString("type"), "login");
    EXPECT_TRUE(*p.GetBool("createNewToken"));
    EXPECT_EQ(*p.GetInt("version"), 6);
    EXPECT_EQ(*p.GetUtfString("partnerId"), "LUMO24");
    EXPECT_EQ(*p.GetUtfString("pass"), digest);
    EXPECT_FALSE(p.ContainsKey("socialID")) << "an account login sends no social fields";
    const std::string info = *p.GetUtfString("deviceInf");
    // The text is compared as a whole, so the order of the keys and the blanks between them count
    // too. Memory is sent as an empty string.
    EXPECT_EQ(info, "{\"device\":\"" + CGlobal::Function.deviceModel + "\", \"type\":\"Mobile\", \"os\":\"" +
                        CGlobal::Function.os +
                        "\", \"memory\":\"\", \"client_build\":\"LUMO24_v1.0_6_Android\"}");
    // Stored: the account, the password, the switches and what the answer carried.
    CGameUserData& data = CGlobal::GameUserData;
    EXPECT_EQ(data.GetUserAccount(), "alice");
    EXPECT_EQ(data.GetPassword(), "secret");
    EXPECT_TRUE(data.IsRememberUserName());
    EXPECT_TRUE(data.IsAutoLogin());
    EXPECT_EQ(data.GetUserToken(), "tk-1");
    EXPECT_EQ(data.GetUserID(), "42");
    EXPECT_EQ(data.GetSfsHost(), ConstantCommon::DefaultServerHost()) << "no game_host: the default host";
    EXPECT_EQ(data.GetSfsPort(), ConstantCommon::DefaultServerPort());
    // The token and user id in this request come from the login answer, so it shows that they were
    // stored before it was sent. The key here is "UserID", with a capital U.
    const auto info1 = Sent(GET_USER_INFO);
    ASSERT_FALSE(info1.empty());
    EXPECT_EQ(*info1[0].ExtensionParams()->GetUtfString("token"), "tk-1");
    EXPECT_EQ(*info1[0].ExtensionParams()->GetUtfString("UserID"), "42");
}

TEST_F(LoginFlowTest, DeviceInfoIsValidJsonForAnyValue) {
    for (const std::string& model :
         std::vector<std::string>{"Pixel 7", "Máy \"trắng\"\\", std::string("a\nb\x01", 4)}) {
        const std::string text = CGameLoginController::DeviceInfo(model, "Linux");
        rapidjson::Document d;
        d.Parse(text.c_str());
        // Members are read only from a document that parsed; the parsed value must then equal the
        // input, so escaping loses nothing.
        ASSERT_FALSE(d.HasParseError()) << text;
        EXPECT_EQ(d["device"].GetString(), model);
        EXPECT_STREQ(d["client_build"].GetString(), "LUMO24_v1.0_6_Android");
    }
}

TEST_F(LoginFlowTest, EmptyFieldsVibrateAndAskForBoth) {
    Launch();
    CFrameLogin& login = CGlobal::Gui.frameLogin;
    // One empty field is enough to stop the login: the name is given and only the password is
    // missing.
    LoginWithForm("alice", "");
    EXPECT_EQ(CGlobal::Gui.GetLastMessage(), CFrameLogin::FILL_BOTH_TEXT);
    EXPECT_TRUE(CGlobal::Gui.windowMessage.GetVisible());
    Settle(0.2f);
    EXPECT_TRUE(LoginsIn(ZONE_INIT).empty());
    EXPECT_TRUE(login.btnLogin.GetVisible());
}

TEST_F(LoginFlowTest, RefusedLoginShowsTheServersTextAndTheForm) {
    // The handler is set before Launch so that the first login already meets the refusal.
    server.SetLoginHandler(ZONE_INIT, [](const sfstest::LoginCall&) {
        sfstest::LoginAnswer answer;
        answer.accept = false;
        answer.errorCode = 28;
        answer.errorParams = {"Sai mật khẩu"};
        return answer;
    });
    Launch();
    LoginWithForm("alice", "wrong");
    ASSERT_TRUE(RunUntil([] { return CGlobal::Gui.windowMessage.GetVisible(); }));
    EXPECT_FALSE(CGlobal::Gui.GetLastMessage().empty());
    EXPECT_FALSE(CGlobal::Gui.IsLoading());
    EXPECT_TRUE(CGlobal::Client.IsStageLogin());
    EXPECT_TRUE(CGlobal::Gui.frameLogin.btnLogin.GetVisible());
    // Automatic login must stay off after a refusal, or the next launch would repeat the same
    // refused login by itself.
    EXPECT_FALSE(CGlobal::GameUserData.IsAutoLogin());
}

TEST_F(LoginFlowTest, UnreachableServerHidesTheOverlayAndSaysSo) {
    ::setenv("LUMO24_SERVER_PORT", "1", 1);
    // The controller lives in the global screens and keeps its count across tests, so only the
    // difference is meaningful. One attempt must add exactly one failure.
    const int failedBefore = CGlobal::Gui.frameLogin.loginController.GetFailedConnections();
    Launch();
    LoginWithForm("alice", "secret");
    ASSERT_TRUE(RunUntil([] { return CGlobal::Gui.windowMessage.GetVisible(); }));
    EXPECT_EQ(CGlobal::Gui.GetLastMessage(), CGameLoginController::CONNECT_FAILED_TEXT);
    EXPECT_FALSE(CGlobal::Gui.IsLoading());
    EXPECT_EQ(CGlobal::Gui.frameLogin.loginController.GetFailedConnections(), failedBefore + 1);
}

// The stored kind decides what a launch does: 0 logs in by account and 2 by device, while 1,
// Facebook, waits at the form for the player.
TEST_F(LoginFlowTest, SecondLaunchLogsInAgainByTheRememberedKind) {
    const struct {
        const char* name;
        int kind;
        bool logsIn;
        const char* type;
    } cases[] = {{"account", 0, true, "login"}, {"device", 2, true, "device"}, {"facebook", 1, false, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CGameUserData& data = CGlobal::GameUserData;
        data.SetUserAccount("alice");
        data.SetPassword("secret");
        data.SetIsRememberUserName(true);
        data.SetIsAutoLogin(true);
        data.SetLastLoginType(c.kind);
        {
            // The list of logins is guarded by this mutex. The inner block releases it before
            // Launch, so that new logins can be recorded.
            std::lock_guard<std::mutex> lock(loginsMutex);
            logins.clear();
        }
        Launch();
        if (!c.logsIn) {
            ASSERT_TRUE(RunUntil([] { return CGlobal::Gui.frameLogin.btnLogin.GetVisible(); }));
            // The form is up by now; the pause would reveal a login sent in spite of it.
            Settle(0.3f);
            EXPECT_TRUE(LoginsIn(ZONE_INIT).empty());
            EXPECT_EQ(CGlobal::Gui.frameLogin.editUser.GetText(), "")
                << "only an account login fills the box";
            continue;
        }
        ASSERT_TRUE(RunUntil([] { return CGlobal::Client.IsStageMainMenu(); }));
        const auto entry = LoginsIn(ZONE_INIT);
        ASSERT_EQ(entry.size(), 1u) << "one login for one launch";
        EXPECT_EQ(*entry[0].params->GetUtfString("type"), c.type);
        EXPECT_FALSE(CGlobal::Gui.frameLogin.btnLogin.GetVisible()) << "no form on an automatic login";
        if (c.kind == 2) {
            const std::string id =
                entry[0].params->GetUtfString("socialID") ? *entry[0].params->GetUtfString("socialID") : "";
            EXPECT_FALSE(id.empty());
            // A device login uses one generated id both as the user name and as the socialID, and
            // shows the device model as the name.
            EXPECT_EQ(entry[0].userName, id);
            EXPECT_EQ(*entry[0].params->GetUtfString("displayName"), CGlobal::Function.deviceModel);
        }
        // Ends the session, so the next case starts its launch without a connection.
        CGlobal::Network.Disconnect();
    }
}

TEST_F(LoginFlowTest, QuickPlayLogsInByDeviceAndNeedsADeviceModel) {
    Launch();
    CFrameLogin& login = CGlobal::Gui.frameLogin;
    ASSERT_TRUE(RunUntil([&login] { return login.btnQuickPlay.GetVisible(); }));
    // The model is filled in some time after the launch. Waiting for it matters, because a late
    // value would undo the clearing below.
    ASSERT_TRUE(RunUntil([] { return !CGlobal::Function.deviceModel.empty(); }));
    const std::string model = CGlobal::Function.deviceModel;
    CGlobal::Function.deviceModel.clear();
    TapButton(login.btnQuickPlay);
    Settle(0.2f);
    EXPECT_TRUE(LoginsIn(ZONE_INIT).empty()) << "no device model, no device login";
    EXPECT_TRUE(login.btnLogin.GetVisible());
    // The model is global, so it is put back for the second tap and for whatever runs afterwards.
    CGlobal::Function.deviceModel = model;
    TapButton(login.btnQuickPlay);
    ASSERT_TRUE(RunUntil([] { return CGlobal::Client.IsStageMainMenu(); }));
    const auto entry = LoginsIn(ZONE_INIT);
    // Exactly one login also shows that the first tap left none waiting to be sent later.
    ASSERT_EQ(entry.size(), 1u);
    EXPECT_EQ(*entry[0].params->GetUtfString("type"), "device");
    EXPECT_EQ(CGlobal::GameUserData.LastLoginType(), 2);
}

TEST_F(LoginFlowTest, BackTwiceSendsOneLogin) {
    CGameUserData& data = CGlobal::GameUserData;
    data.SetUserAccount("alice");
    data.SetPassword("secret");
    data.SetIsRememberUserName(true);
    data.SetIsAutoLogin(true);
    data.SetLastLoginType(0);
    Launch();
    // Start runs again straight after the launch, with no frame in between, so both runs find the
    // remembered account. Only one of them may lead to a login.
    CGlobal::Gui.frameLogin.loginController.Start();
    ASSERT_TRUE(RunUntil([] { return CGlobal::Client.IsStageMainMenu(); }));
    // A second login could still follow after the menu is reached, so the count is taken after a
    // pause.
    Settle(0.3f);
    EXPECT_EQ(LoginsIn(ZONE_INIT).size(), 1u);
}

TEST_F(LoginFlowTest, FacebookLoginThroughThePlugin) {
    ::setenv("LUMO24_FB_TOKEN", "fb-token", 1);
    ::setenv("LUMO24_FB_USER", "FB1001", 1);
    ::setenv("LUMO24_FB_NAME", "Lan Anh", 1);
    Launch();
    CFrameLogin& login = CGlobal::Gui.frameLogin;
    ASSERT_TRUE(RunUntil([&login] { return login.btnFacebook.GetVisible(); }));
    TapButton(login.btnFacebook);
    ASSERT_TRUE(RunUntil([] { return CGlobal::Client.IsStageMainMenu(); }));
    const auto entry = LoginsIn(ZONE_INIT);
    ASSERT_EQ(entry.size(), 1u);
    const auto& p = *entry[0].params;
    // The user name is lower-cased like an account name, while the socialID keeps the spelling
    // given by Facebook.
    EXPECT_EQ(entry[0].userName, "fb1001");
    EXPECT_EQ(*p.GetUtfString("type"), "facebook");
    EXPECT_EQ(*p.GetUtfString("socialID"), "FB1001");
    EXPECT_EQ(*p.GetUtfString("displayName"), "Lan Anh");
    EXPECT_EQ(*p.GetUtfString("fbToken"), "fb-token");
    EXPECT_EQ(*p.GetUtfString("fbAvatar"), "https://graph.facebook.com/FB1001/picture?width=200&height=200");
    EXPECT_EQ(CGlobal::GameUserData.LastLoginType(), 1);
    EXPECT_EQ(CGlobal::GameUserData.GetSocialID(), "FB1001");
}

// None of the plugin's variables are set by this test, so the plugin reports a failure. Its text
// is shown unchanged and no login is sent.
TEST_F(LoginFlowTest, FacebookUnavailableShowsThePluginsText) {
    Launch();
    CFrameLogin& login = CGlobal::Gui.frameLogin;
    ASSERT_TRUE(RunUntil([&login] { return login.btnFacebook.GetVisible(); }));
    TapButton(login.btnFacebook);
    ASSERT_TRUE(RunUntil([] { return CGlobal::Gui.windowMessage.GetVisible(); }));
    EXPECT_EQ(CGlobal::Gui.GetLastMessage(), "not available");
    EXPECT_TRUE(LoginsIn(ZONE_INIT).empty());
}

// Builds the data of an entry login whose user still has a seat: the zone and room say where to
// return, and the token is the one the join must present.
sfstest::ObjectPtr UnfinishedTable(int room) {
    sfstest::ObjectPtr data = ScreenFlowTest::Object();
    data->PutUtfString("token", "tk-2");
    data->PutUtfString("userID", "42");
    data->PutUtfString("zone_name", ZONE_TLMN);
    data->PutInt("room_id", room);
    return data;
}

TEST_F(LoginFlowTest, ReturnToAnUnfinishedTableAccepted) {
    ScriptEntryLogin(UnfinishedTable(5));
    server.OnExtension(USER_JOIN_ROOM, [](const sfstest::ExtensionCall& call) {
        sfstest::ObjectPtr answer = Object();
        answer->PutBool("status", true);
        call.Reply(answer);
    });
    Launch();
    LoginWithForm("alice", "secret");
    ASSERT_TRUE(RunUntil([] { return CGlobal::Client.IsStageTLMN(); }));
    // The entry zone is visited once; from there the client goes straight to the table's zone.
    ASSERT_EQ(LoginsIn(ZONE_INIT).size(), 1u);
    const auto joins = Sent(USER_JOIN_ROOM);
    ASSERT_EQ(joins.size(), 1u);
    const auto p = joins[0].ExtensionParams();
    EXPECT_EQ(*p->GetUtfString("zonename"), ZONE_TLMN);
    EXPECT_EQ(*p->GetInt("roomid"), 5);
    EXPECT_TRUE(*p->GetBool("isreconnect"));
    // The token comes from the login answer, "tk-2", and isreconnect marks the join as a return
    // and not a new seat.
    EXPECT_EQ(*p->GetUtfString("usertoken"), "tk-2");
    EXPECT_EQ(server.UserIdOf("alice") != 0, true) << "logged in to the table's zone";
}

// After the refusal the client logs in to the entry zone again, and the scripted answer there
// still names room 5. It must ignore that the second time, or join and refusal would repeat
// without end.
TEST_F(LoginFlowTest, RefusedReturnReachesTheMenuWithoutRetrying) {
    ScriptEntryLogin(UnfinishedTable(5));
    server.OnExtension(USER_JOIN_ROOM, [](const sfstest::ExtensionCall& call) {
        sfstest::ObjectPtr answer = Object();
        answer->PutBool("status", false);
        answer->PutUtfString("message", "Bàn đã kết thúc");
        call.Reply(answer);
    });
    Launch();
    LoginWithForm("alice", "secret");
    ASSERT_TRUE(RunUntil([] { return CGlobal::Client.IsStageMainMenu(); }));
    // One second is long enough for a further round of join and refusal to show up in the counts.
    Settle(1.0f);
    EXPECT_EQ(Sent(USER_JOIN_ROOM).size(), 1u) << "one refusal, no loop";
    EXPECT_EQ(LoginsIn(ZONE_INIT).size(), 2u) << "back to the entry zone once";
    EXPECT_TRUE(CGlobal::Client.IsStageMainMenu());
}

TEST_F(LoginFlowTest, AnswerWithoutRoomIdMeansNoTable) {
    sfstest::ObjectPtr data = UnfinishedTable(0);
    // Replaces the 0 passed above with an explicit null. The key is then present without a number,
    // which must be read as no table, -1, and not as room 0.
    data->PutNull("room_id");
    ScriptEntryLogin(data);
    Launch();
    LoginWithForm("alice", "secret");
    ASSERT_TRUE(RunUntil([] { return CGlobal::Client.IsStageMainMenu(); }));
    EXPECT_TRUE(Sent(USER_JOIN_ROOM).empty());
    EXPECT_EQ(CGlobal::Gui.frameLogin.loginController.GetPendingRoomId(), -1);
}

// Names are accepted with letters, digits, underscore and hyphen; an empty name, a blank or a
// semicolon is refused and the window stays open for another try. An accepted name closes the
// window without a message, even when no SMS number is configured, and then nothing is sent.
TEST_F(LoginFlowTest, ForgottenPasswordChecksTheNameAndSendsItBySms) {
    Launch();
    CGameLoginController& controller = CGlobal::Gui.frameLogin.loginController;
    CWindowLostPassword& window = CGlobal::Gui.windowLostPassword;
    CGlobal::GameUserData.SetForgotPasswordGuide("Soạn tin");
    const struct {
        const char* name;
        bool configured;
        const char* message;
        bool open;
    } cases[] = {
        {"", true, CGameLoginController::EMPTY_USER_TEXT, true},
        {"an na", true, CGameLoginController::BAD_USER_TEXT, true},
        {"anna;rm", true, CGameLoginController::BAD_USER_TEXT, true},
        {"anna_01", false, "", false},
        {"anna-01", true, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CGlobal::GameUserData.SetSmsForgotPasswordNumber(c.configured ? "8088" : "");
        CGlobal::GameUserData.SetSmsForgotPasswordContent(c.configured ? "MK" : "");
        // Removes the message or window left by the previous case, so the visibility checks
        // concern this one.
        CGlobal::Gui.HideAllPopup();
        controller.ShowFogotPasswordWindow();
        EXPECT_EQ(window.GetGuide(), "Soạn tin");
        // A new capture for each case, started just before the submission, so a line logged for
        // one name cannot count for another.
        test_support::LogCapture log;
        controller.SubmitFogotPass(c.name);
        // An empty expected text stands for no message, so the box must be visible exactly when a
        // text is expected.
        EXPECT_EQ(CGlobal::Gui.windowMessage.GetVisible(), *c.message != '\0');
        if (*c.message != '\0') {
            EXPECT_EQ(CGlobal::Gui.GetLastMessage(), c.message);
        }
        EXPECT_EQ(window.GetVisible(), c.open);
        // The SMS is observed through the log: the configured content, a blank and the name, here
        // "MK anna-01". It must appear for that case and for none of the others.
        EXPECT_EQ(log.Contains("MK anna-01"), std::string(c.name) == "anna-01");
    }
}

}  // namespace
}  // namespace screens_test
