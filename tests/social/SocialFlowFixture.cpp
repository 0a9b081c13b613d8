/*
 * Runs the real client against a local fake server and gives the flow tests their common steps.
 * SetUp launches the engine, fills the global user data and prepares the login answer, but does
 * not connect. EnterMenu does that: it connects, logs in and opens the main menu, so a test needs
 * it before Push or any request. From there the waiting helpers run the engine frame by frame,
 * because client and test share one thread. TearDown disconnects and puts the global settings
 * back, since they outlive a single test.
 */
#include "social/SocialFlowFixture.h"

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
#include "screens/CGui.h"
#include "support/EngineDriver.h"
#include "ui/CWindow.h"
#include "util/CAssets.h"

namespace social_test {

using Sfs2X::Core::SFSEvent;

ObjectPtr Params() {
    return boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
}

// An empty message adds no "message" key at all, so the client sees a missing field and not an
// empty text.
ObjectPtr Status(bool status, const std::string& message) {
    ObjectPtr p = Params();
    p->PutBool("status", status);
    if (!message.empty()) {
        p->PutUtfString("message", message);
    }
    return p;
}

void SocialFlowTest::AddPictures() {
    for (const assets::Asset& asset : assets::All()) {
        // Entries without a positive width and height have no picture size to register and are
        // passed over.
        if (asset.width > 0 && asset.height > 0) {
            pictures.Add(asset.path, asset.width, asset.height);
        }
    }
}

void SocialFlowTest::SetUp() {
    AddPictures();
    // The final 1 replaces a value that is already in the environment.
    setenv("LUMO24_SERVER_PORT", std::to_string(server.Port()).c_str(), 1);
    // Turns window effects off for the tests; the flag is static, so TearDown has to turn it on
    // again.
    CWindow::IsShowHideEffect = false;
    engine::Director& director = engine::Director::Instance();
    director.Reset();
    director.SetWindowSize({1280, 720});
    director.SetApplicationDelegate(&delegate);
    ASSERT_TRUE(director.Launch());
    test_support::RunFrames(1);

    // This object is global and tests change it, the review status for one, so each value they
    // rely on is written again for every test.
    CGameUserData& data = CGlobal::GameUserData;
    data.SetLoginType("login");
    data.SetUserAccount(kUser);
    data.SetPassword(kPassword);
    data.SetUserToken("token-1");
    data.SetUserID("77");
    data.SetAppInReviewStatus(true);
    data.SetActiveNapTienCard(true);
    data.SetActiveNapTienSms(true);
    data.SetSelectedCurrency(CURRENCY_QXV);
    server.SetLoginHandler(ZONE_INIT, [](const sfstest::LoginCall&) {
        sfstest::LoginAnswer answer;
        answer.variables = {sfstest::DoubleVar("UserCash", kCash), sfstest::StringVar("UserID", "77"),
                            sfstest::StringVar("UserAvatar", "3")};
        return answer;
    });
}

void SocialFlowTest::TearDown() {
    CGlobal::Network.Disconnect();
    engine::Director::Instance().Reset();
    unsetenv("LUMO24_SERVER_PORT");
    CWindow::IsShowHideEffect = true;
}

// The condition is tested before the clock, so one that already holds runs no frame, and one that
// comes true during the last round still counts. Each round runs one frame and then sleeps 2 ms,
// which lets the server's replies come in.
bool SocialFlowTest::RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        test_support::RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// The condition never holds, so this always uses up the whole time; the false result is expected
// and ignored.
void SocialFlowTest::RunFor(std::chrono::milliseconds duration) {
    RunUntil([] { return false; }, duration);
}

void SocialFlowTest::EnterMenu() {
    CNetwork& network = CGlobal::Network;
    network.Disconnect();
    network.Init();
    bool loggedIn = false;
    // Both listeners are in place before Connect is called, so neither event can be missed. Login
    // is sent from the connection event because it needs an open connection.
    network.AddEventListener(
        SFSEvent::CONNECTION,
        boost::make_shared<Sfs2X::Util::EventListenerDelegate>([](boost::shared_ptr<Sfs2X::Core::BaseEvent>) {
            CGlobal::Network.SendRequest(
                boost::make_shared<Sfs2X::Requests::LoginRequest>(kUser, kPassword, ZONE_INIT), false);
        }));
    network.AddEventListener(
        SFSEvent::LOGIN, boost::make_shared<Sfs2X::Util::EventListenerDelegate>(
                             [&loggedIn](boost::shared_ptr<Sfs2X::Core::BaseEvent>) { loggedIn = true; }));
    auto config = boost::make_shared<Sfs2X::Util::ConfigData>();
    config->Host = server.Host();
    config->Port = server.Port();
    config->Zone = ZONE_INIT;
    network.Connect(config, false);
    // Events are processed by hand during the login. The wait also covers the UserCash variable,
    // so the menu does not open before the player's cash is known.
    ASSERT_TRUE(RunUntil([&] {
        network.ProcessEvents();
        const auto self = network.MySelf();
        return loggedIn && self && self->GetVariable("UserCash");
    }));
    // Drops the login listener while the local loggedIn it refers to still exists.
    network.RemoveAllEventListeners();
    CGlobal::Client.SetStage(StageType::MainMenu);
    // The main menu asks for the game types, so this request shows that the stage is up. Popups
    // opened on the way are then closed, and Message starts out empty.
    ASSERT_TRUE(RunUntil([this] { return CountOf(GET_GAME_TYPES) > 0; }));
    CGlobal::Gui.HideAllPopup();
}

// Indices start at 0 and count all requests of this command since the server started. The result
// is null if the request does not arrive in time, so a caller that may meet this must check it
// before reading fields.
ObjectPtr SocialFlowTest::Request(const std::string& command, size_t index) {
    if (!RunUntil([&] { return CountOf(command) > index; })) {
        return nullptr;
    }
    return server.ExtensionRequests(command)[index].ExtensionParams();
}

// The message goes to the session of the test user, so the login must have been completed first.
void SocialFlowTest::Push(const std::string& command, ObjectPtr params) {
    server.SendExtension(server.UserIdOf(kUser), command, params);
}

// The last text counts only while its window is visible; after HideMessage the result is empty,
// and the same text can be waited for again.
std::string SocialFlowTest::Message() const {
    return CGlobal::Gui.windowMessage.GetVisible() ? CGlobal::Gui.GetLastMessage() : std::string();
}

void SocialFlowTest::HideMessage() {
    CGlobal::Gui.windowMessage.SetVisible(false);
}

std::string SocialFlowTest::Confirm() const {
    CWindowConfirm& confirm = CGlobal::Gui.windowConfirm;
    return confirm.GetVisible() ? confirm.GetText().GetText() : std::string();
}

// Presses the window's own button, so the answer takes the same path as a player's press.
void SocialFlowTest::AnswerConfirm(bool ok) {
    CWindowConfirm& confirm = CGlobal::Gui.windowConfirm;
    confirm.OnClickButton(ok ? &confirm.GetOkButton() : &confirm.GetCancelButton());
}

bool SocialFlowTest::BusyShown() const {
    return CGlobal::Gui.IsLoading();
}

}  // namespace social_test
