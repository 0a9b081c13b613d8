/*
 * Runs the real client, its screens and its network layer against a scripted server inside the
 * test process. SetUp starts the director and gives each zone a login answer; LoginTo then opens a
 * session, and EnterLobby or OpenProfile moves on to a screen. Server handlers are registered
 * before the step that makes the client ask. Nothing advances by itself: RunUntil draws frames
 * until a condition holds or time runs out. The screens and the connection are global objects, so
 * TearDown has to put shared state back for the next test.
 */
#include "screens/LobbyFlowFixture.h"

#include <boost/make_shared.hpp>

#include <cstdlib>
#include <thread>

#include "net/CClient.h"
#include "net/CGameUserData.h"
#include "net/CNetwork.h"
#include "net/ConstantCommon.h"
#include "platform/engine/Director.h"
#include "platform/sfs2x/Core/SFSEvent.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "platform/sfs2x/Requests/Requests.h"
#include "screens/CFrameLobby.h"
#include "screens/CGui.h"
#include "screens/LobbyGui.h"
#include "support/EngineDriver.h"
#include "ui/CWindow.h"
#include "util/CAssets.h"

namespace lobby_test {

using Sfs2X::Core::SFSEvent;

ObjectPtr Params() {
    return boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
}

// An empty message leaves the key out altogether, so the client meets an answer without "message"
// and not one with an empty text.
ObjectPtr Status(bool status, const std::string& message) {
    ObjectPtr p = Params();
    p->PutBool("status", status);
    if (!message.empty()) {
        p->PutUtfString("message", message);
    }
    return p;
}

// The id "77" is the one SetUp gives the account and the login answers, so the profile belongs to
// the logged-in user.
ObjectPtr ProfileAnswer(const std::string& userName, bool hasTradePass, int sex) {
    ObjectPtr p = Status(true);
    p->PutUtfString("userName", userName);
    p->PutUtfString("userID", "77");
    p->PutUtfString("displayName", "An Nguyễn");
    p->PutDouble("userCash", 1234567.9);
    p->PutDouble("userCash_S", 5);
    p->PutUtfString("vipName", "VIP 2");
    p->PutInt("sex", sex);
    p->PutUtfString("mobile", "0900");
    p->PutUtfString("email", "an@vui.vn");
    p->PutBool("hasTradePass", hasTradePass);
    return p;
}

std::string HeaderCash() {
    return CGlobal::Gui.textCash.GetText();
}

void HideMessage() {
    CGlobal::Gui.windowMessage.SetVisible(false);
}

// An empty result stands for a hidden window, so a test can check the text and the visibility in
// one comparison.
std::string ShownConfirm() {
    CWindowConfirm& confirm = CGlobal::Gui.windowConfirm;
    return confirm.GetVisible() ? confirm.GetText().GetText() : std::string();
}

void HideConfirm() {
    CGlobal::Gui.windowConfirm.SetVisible(false);
}

// Calls the window's handler with the address of its own button, as the handler is told by pointer
// which one was pressed. No touch is simulated, so layout plays no part.
void AnswerConfirm(bool ok) {
    CWindowConfirm& confirm = CGlobal::Gui.windowConfirm;
    confirm.OnClickButton(ok ? &confirm.GetOkButton() : &confirm.GetCancelButton());
}

void LobbyFlowTest::AddPictures() {
    for (const assets::Asset& asset : assets::All()) {
        // Assets listed without a size are left out, as no picture can be made for them.
        if (asset.width > 0 && asset.height > 0) {
            pictures.Add(asset.path, asset.width, asset.height);
        }
    }
}

void LobbyFlowTest::SetUp() {
    AddPictures();
    // The server's port is known only at run time, so it is handed over through the environment
    // before the launch. The last argument replaces a value that is already set.
    setenv("LUMO24_SERVER_PORT", std::to_string(server.Port()).c_str(), 1);
    // A static flag shared by all windows; with the effects off, showing and hiding need no extra
    // frames. TearDown turns it on again.
    CWindow::IsShowHideEffect = false;
    engine::Director& director = engine::Director::Instance();
    // The director is one instance for the whole process, so it is reset before the window size
    // and the delegate are set.
    director.Reset();
    director.SetWindowSize({1280, 720});
    director.SetApplicationDelegate(&delegate);
    ASSERT_TRUE(director.Launch());
    test_support::RunFrames(1);

    CGameUserData& data = CGlobal::GameUserData;
    data.SetLoginType("login");
    data.SetUserAccount(kUser);
    data.SetPassword(kPassword);
    data.SetUserToken("token-1");
    data.SetUserID("77");
    data.SetAppInReviewStatus(true);
    // The same account answers in each of these zones, so a test may log in to one after another.
    // LoginTo waits for UserCash, so that variable must stay in the answer.
    for (const char* zone : {ZONE_INIT, ZONE_TLMN, ZONE_CO_TUONG, ZONE_CO_UP, ZONE_CHAN, ZONE_POKER}) {
        server.SetLoginHandler(zone, [](const sfstest::LoginCall&) {
            sfstest::LoginAnswer answer;
            answer.variables = {sfstest::DoubleVar("UserCash", 1234567), sfstest::StringVar("UserID", "77"),
                                sfstest::StringVar("UserAvatar", "3")};
            return answer;
        });
    }
}

void LobbyFlowTest::TearDown() {
    // Disconnecting comes first, while the screens and the network object still exist; only then
    // is the director reset and the network replaced.
    CGlobal::Network.Disconnect();
    engine::Director::Instance().Reset();
    // The connection is a single object of the whole run: the next test finds it as a fresh start.
    CGlobal::Network = CNetwork();
    unsetenv("LUMO24_SERVER_PORT");
    CWindow::IsShowHideEffect = true;
}

// The condition is checked before the clock, so one that already holds returns true without
// drawing a frame. The time is checked between frames, so a slow frame can overrun it.
bool LobbyFlowTest::RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        test_support::RunFrames(1);
        // A short pause per round keeps the loop from spinning and leaves time for messages to
        // arrive.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

void LobbyFlowTest::RunFor(std::chrono::milliseconds duration) {
    // The condition never holds, so the loop runs for the full duration; its false result is
    // expected and ignored.
    RunUntil([] { return false; }, duration);
}

void LobbyFlowTest::LoginTo(const std::string& zone) {
    CNetwork& network = CGlobal::Network;
    // Any earlier session is closed and the network set up anew before listeners are added, so a
    // test can call this again for another zone.
    network.Disconnect();
    network.Init();
    bool loggedIn = false;
    // Login can be sent only once the connection stands, so it is sent from the CONNECTION event.
    // The zone is captured by value, as the listener runs later.
    network.AddEventListener(
        SFSEvent::CONNECTION,
        boost::make_shared<Sfs2X::Util::EventListenerDelegate>(
            [zone](boost::shared_ptr<Sfs2X::Core::BaseEvent>) {
                CGlobal::Network.SendRequest(
                    boost::make_shared<Sfs2X::Requests::LoginRequest>(kUser, kPassword, zone), false);
            }));
    network.AddEventListener(
        SFSEvent::LOGIN, boost::make_shared<Sfs2X::Util::EventListenerDelegate>(
                             [&loggedIn](boost::shared_ptr<Sfs2X::Core::BaseEvent>) { loggedIn = true; }));
    auto config = boost::make_shared<Sfs2X::Util::ConfigData>();
    config->Host = server.Host();
    config->Port = server.Port();
    config->Zone = zone;
    network.Connect(config, false);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Only network events are processed here and no frames are drawn, so the wait ends on the
    // login or after 5 seconds.
    while (!loggedIn && std::chrono::steady_clock::now() < end) {
        network.ProcessEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(loggedIn);
    // The user variables of the login come right after its answer.
    ASSERT_TRUE(RunUntil([] {
        CGlobal::Network.ProcessEvents();
        const auto self = CGlobal::Network.MySelf();
        return self && self->GetVariable("UserCash");
    }));
    // The LOGIN listener writes to the local loggedIn, so it is taken off before that variable
    // goes.
    network.RemoveAllEventListeners();
}

void LobbyFlowTest::EnterLobby(const std::string& zone, const std::vector<std::string>& groups) {
    server.OnExtension(USER_JOIN_ROOM, [](const sfstest::ExtensionCall& call) {
        // Joins without "islobby" get no answer from this handler; a test that sits down at a
        // table has to script that itself.
        if (call.params->ContainsKey("islobby")) {
            ObjectPtr answer = Status(true);
            answer->PutBool("islobby", true);
            call.Reply(answer);
        }
    });
    // The groups are captured by value because the handler is called after this method has
    // returned.
    server.OnExtension(GET_ROOM_TYPES, [groups](const sfstest::ExtensionCall& call) {
        ObjectPtr answer = Status(true);
        std::vector<std::string> names;
        for (const std::string& group : groups) {
            names.push_back("Phòng " + group);
        }
        answer->PutUtfStringArray(KEY_ROOM_TYPE_ID, groups);
        answer->PutUtfStringArray(KEY_ROOM_TYPE_NAME, names);
        // All types get "Vessa", the currency the lobby keeps when it reads room types; with
        // another one the tab would be dropped.
        answer->PutUtfStringArray(KEY_ROOM_TYPE_CURRENCY, std::vector<std::string>(groups.size(), "Vessa"));
        call.Reply(answer);
    });
    server.OnExtension(USER_SUBSCRIBE_GROUP_ID,
                       [](const sfstest::ExtensionCall& call) { call.Reply(Status(true)); });
    LoginTo(zone);
    CGlobal::Client.SetStage(StageType::Lobby);
    // Both conditions are needed: the busy sign may still be hidden before the first request, and
    // the subscription may have reached the server while its answer is outstanding.
    ASSERT_TRUE(RunUntil([this] { return CountOf(USER_SUBSCRIBE_GROUP_ID) > 0 && !BusyShown(); }));
}

void LobbyFlowTest::OpenProfile(ObjectPtr answer) {
    server.OnExtension(GET_USER_INFO, [answer](const sfstest::ExtensionCall& call) { call.Reply(answer); });
    LoginTo(ZONE_INIT);
    CGlobal::Client.SetStage(StageType::MainMenu);
    // Counted just before the window opens, so that requests of earlier steps do not pass for the
    // one it sends.
    const size_t before = CountOf(GET_USER_INFO);
    CGlobal::Gui.windowUserInfo.ShowUserInfo();
    ASSERT_TRUE(RunUntil([&] { return CountOf(GET_USER_INFO) > before && !BusyShown(); }));
    // The header shows this placeholder until the answer has been filled in, which can be later
    // than the request reaching the server.
    ASSERT_TRUE(RunUntil([] { return CGlobal::Gui.windowUserInfo.GetHeader().GetText() != "-- (ID: --)"; }));
}

// Pass the count taken before the action: with seen 2, it waits for a third request and returns
// the one at index 2. A timeout gives null, so callers check the result.
ObjectPtr LobbyFlowTest::NextRequest(const std::string& command, size_t seen) {
    if (!RunUntil([&] { return CountOf(command) > seen; })) {
        return nullptr;
    }
    return server.ExtensionRequests(command)[seen].ExtensionParams();
}

bool LobbyFlowTest::BusyShown() const {
    return lobbygui::IsBusyShown();
}

std::string LobbyFlowTest::Message() const {
    return lobbygui::ShownMessage();
}

void LobbyFlowTest::AddTable(int id, double cash, int totalUser, int maxUsers, const std::string& group,
                             bool locked) {
    sfstest::RoomSpec room;
    room.id = id;
    room.name = "table" + std::to_string(id);
    room.group = group;
    room.isGame = true;
    room.isPasswordProtected = locked;
    room.maxUsers = static_cast<std::int16_t>(maxUsers);
    // The lobby shows "roomname", not the room's name: table 5 is "table5" to the server and "Bàn
    // 5" on the screen.
    room.variables = {sfstest::DoubleVar("cash", cash), sfstest::IntVar("totalUser", totalUser),
                      sfstest::StringVar("roomname", "Bàn " + std::to_string(id))};
    server.AddRoom(room);
}

}  // namespace lobby_test
