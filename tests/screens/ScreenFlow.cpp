/*
 * Runs the whole application inside the test process and drives its screens by frames and taps.
 * SetUp scripts the answers of the game server and the web fixture first, and Launch then starts
 * the application against them. From there a test alternates between an action, such as TapButton,
 * and RunUntil, because the answers come over network threads and show up only while frames run.
 * The login handler records each entry login in a list shared with LoginsIn, so both take
 * loginsMutex. TearDown clears the process-wide network, Director, window and environment state
 * that the next test would otherwise inherit.
 */
#include "screens/ScreenFlow.h"

#include <boost/make_shared.hpp>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "net/CClient.h"
#include "net/CNetwork.h"
#include "net/ConstantCommon.h"
#include "platform/engine/Director.h"
#include "platform/facebook/PluginFacebook.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "screens/CGui.h"
#include "support/EngineDriver.h"
#include "ui/CWindow.h"
#include "util/CAssets.h"

namespace screens_test {

sfstest::ObjectPtr ScreenFlowTest::Object() {
    return boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
}

void ScreenFlowTest::SetUp() {
    ::setenv("LUMO24_SERVER_PORT", std::to_string(server.Port()).c_str(), 1);
    // A static flag shared by all windows, which is why TearDown has to set it back to true.
    CWindow::IsShowHideEffect = false;
    // Every listed picture at its design size, and the tiles of the scripted game list; the drawn
    // tests keep the build's generated art, which a stand-in (a header without pixels) would hide.
    if (UseStandInPictures()) {
        for (const assets::Asset& a : assets::All()) {
            if (a.width > 0 && a.height > 0) {
                pictures.Add(a.path, a.width, a.height);
            }
        }
        for (const char* frame :
             {"gui/window.png", "gui/box_window.png", "gui/box_title.png", "gui/button_close.png"}) {
            pictures.Add(frame, 240, 240);
        }
        for (const Game& g : games) {
            pictures.Add(assets::GameIcon(g.icon), 420, 560);
        }
    }
    web.Script("/config/info.json", {200, "{}"});
    web.Script("/static/notification", {200, "{\"status\":\"1\",\"message\":\"Chào mừng\"}"});
    web.Script("/static/policy.txt", {200, "Điều khoản sử dụng"});
    // The addresses must be in place before Launch: the login controller starts with the
    // application and could otherwise fetch from the addresses it held before.
    CGlobal::Client.configAddress = web.Url("/config/info.json");
    CGameLoginController& login = CGlobal::Gui.frameLogin.loginController;
    login.notificationAddress = web.Url("/static/notification");
    login.policyAddress = web.Url("/static/policy.txt");
    // An empty object has no token, so the login handler fills in its default account.
    ScriptEntryLogin(Object());
    ScriptMenu(games);
    server.AcceptLogins(ZONE_TLMN);
    server.AcceptLogins(ZONE_SAM);
}

void ScreenFlowTest::TearDown() {
    // Listeners go before Disconnect, so that closing the connection finds no screen listening;
    // Init then sets the shared network object up again for the next test.
    CGlobal::Network.RemoveAllEventListeners();
    CGlobal::Network.Disconnect();
    CGlobal::Network.Init();
    facebook::PluginFacebook::SetListener(nullptr);
    engine::Director::Instance().Reset();
    CWindow::IsShowHideEffect = true;
    // SetUp sets just the port. The other variables are for tests that set them, and removing one
    // that is not set does no harm.
    for (const char* setting :
         {"LUMO24_SERVER_PORT", "LUMO24_FB_TOKEN", "LUMO24_FB_USER", "LUMO24_FB_NAME", "LUMO24_URL_OPENER"}) {
        ::unsetenv(setting);
    }
}

void ScreenFlowTest::Launch() {
    engine::Director& director = engine::Director::Instance();
    if (UseStandInPictures()) {
        director.Reset();
        // The same size as the desktop host of the drawn tests, so widget positions agree in both
        // modes. It is set again at each launch because Reset comes just before it.
        director.SetWindowSize({1280, 720});
    }
    director.SetApplicationDelegate(&delegate);
    ASSERT_TRUE(director.Launch());
    test_support::RunFrames(1);
}

// The limit is real time, not the virtual time of the frames. The condition is tested before the
// clock, so one that already holds runs no frame, and one met by the last frame still counts after
// the limit has passed.
bool ScreenFlowTest::RunUntil(const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) {
            return false;
        }
        test_support::RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

void ScreenFlowTest::Settle(float seconds) {
    // The division is cut down to whole frames, so a time shorter than one frame runs none.
    const int frames = static_cast<int>(seconds / test_support::kFrameTime);
    for (int i = 0; i < frames; ++i) {
        test_support::RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void ScreenFlowTest::TapButton(CButton& button) {
    // The button's own (0, 0) is its centre. The result counts from the top left of the window,
    // and FromTopLeft turns it into the coordinates that Tap takes.
    const CVec2 p = button.ConvertToWorldPos(0, 0);
    const engine::Vec2 at = test_support::FromTopLeft(p.x, p.y);
    test_support::Tap(at.x, at.y);
}

void ScreenFlowTest::ScriptEntryLogin(sfstest::ObjectPtr data) {
    // The handler keeps its own reference to `data`, so the object outlives the caller's pointer
    // and serves each login: defaults added at the first one are still there at the second. With a
    // null pointer each login gets a fresh object.
    server.SetLoginHandler(ZONE_INIT, [this, data](const sfstest::LoginCall& call) {
        {
            // The inner block releases the mutex before the delay below; held through the sleep,
            // it would block LoginsIn for that long.
            std::lock_guard<std::mutex> lock(loginsMutex);
            logins.push_back(call);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(loginDelayMs.load()));
        sfstest::LoginAnswer answer;
        sfstest::ObjectPtr reply = Object();
        sfstest::ObjectPtr inner = data ? data : Object();
        // Only the token is looked at. A caller that supplies one must supply the user id and
        // avatar as well, since nothing is added then.
        if (!inner->ContainsKey("token")) {
            inner->PutUtfString("token", "tk-1");
            inner->PutUtfString("userID", "42");
            inner->PutUtfString("userAvatar", "7");
        }
        reply->PutSFSObject("data", inner);
        answer.data = reply;
        // The cash, 5,250,000,000, is beyond the range of a 32-bit integer and travels as a
        // double.
        answer.variables = {sfstest::StringVar("DisplayName", "Người chơi"),
                            sfstest::DoubleVar("UserCash", 5.25e9), sfstest::StringVar("UserAvatar", "7"),
                            sfstest::StringVar("UserVipName", "VIP 1")};
        return answer;
    });
}

void ScreenFlowTest::ScriptMenu(const std::vector<Game>& list) {
    server.OnExtension(GET_USER_INFO, [](const sfstest::ExtensionCall& call) {
        sfstest::ObjectPtr answer = Object();
        answer->PutBool("status", true);
        call.Reply(answer);
    });
    // The list is copied into the handler, so a later change to `games` shows only after another
    // ScriptMenu call. The arrays run in parallel: index i of each describes the same game.
    server.OnExtension(GET_GAME_TYPES, [this, list](const sfstest::ExtensionCall& call) {
        std::vector<std::string> ids, names, icons, servers, hosts;
        std::vector<std::int32_t> ports;
        for (const Game& g : list) {
            ids.push_back(g.zone);
            names.push_back(g.name);
            icons.push_back(g.icon);
            servers.push_back("sv1");
            hosts.push_back(server.Host());
            ports.push_back(g.port != 0 ? g.port : server.Port());
        }
        sfstest::ObjectPtr answer = Object();
        answer->PutUtfStringArray("gameTypeID", ids);
        answer->PutUtfStringArray("gameTypeName", names);
        answer->PutUtfStringArray("gameTypeIcon", icons);
        answer->PutUtfStringArray("gameServerId", servers);
        answer->PutUtfStringArray("gameHost", hosts);
        answer->PutIntArray("gamePort", ports);
        call.Reply(answer);
    });
    // The answer goes out under a different command from the one requested. ReachMainMenu depends
    // on it, as it waits for the mail button's notification.
    server.OnExtension(GET_EMAIL_LIST, [](const sfstest::ExtensionCall& call) {
        sfstest::ObjectPtr answer = Object();
        answer->PutInt("countEmailUnread", 3);
        call.Reply(GET_COUNT_EMAIL_UNREAD, answer);
    });
}

void ScreenFlowTest::LoginWithForm(const std::string& user, const std::string& password) {
    CFrameLogin& login = CGlobal::Gui.frameLogin;
    ASSERT_TRUE(RunUntil([&login] { return login.btnLogin.GetVisible(); })) << "the login form is shown";
    login.editUser.SetText(user);
    login.editPassword.SetText(password);
    // Returns right after the tap; the caller waits for the outcome with RunUntil.
    TapButton(login.btnLogin);
}

// A failed ASSERT leaves only the helper it stands in, so a calling test carries on with its next
// line.
void ScreenFlowTest::ReachMainMenu() {
    Launch();
    LoginWithForm("Alice", " secret ");
    ASSERT_TRUE(RunUntil([] { return CGlobal::Client.IsStageMainMenu(); }));
    // Three is the length of the default `games`; a test that scripts a list of another length
    // cannot use this helper.
    ASSERT_TRUE(RunUntil([] { return CGlobal::Gui.frameMainMenu.GetTiles().size() == 3u; }));
    // The last answer of the menu's start is the mail count; then nothing holds the busy overlay up.
    ASSERT_TRUE(RunUntil([] { return CGlobal::Gui.frameMainMenu.btnMail.IsNotificationVisible(); }));
    ASSERT_FALSE(CGlobal::Gui.IsLoading());
}

std::vector<sfstest::Request> ScreenFlowTest::Sent(const std::string& command) const {
    return server.ExtensionRequests(command);
}

std::vector<sfstest::LoginCall> ScreenFlowTest::LoginsIn(const std::string& zone) const {
    // Copies are returned, so the caller can go through them without the lock while further logins
    // arrive.
    std::lock_guard<std::mutex> lock(loginsMutex);
    std::vector<sfstest::LoginCall> found;
    for (const sfstest::LoginCall& call : logins) {
        if (call.zone == zone) {
            found.push_back(call);
        }
    }
    return found;
}

}  // namespace screens_test
