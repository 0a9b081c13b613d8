#pragma once
// Fixture of the end-to-end table runs of every game: the application in this process against the
// development server over TCP, with quick computer players, the web answers, registration, the main
// menu's game tiles and the lobby's first table; the player's own touches on the screens and the
// table's buttons (a shedding table's turns too), and the account store's money.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <type_traits>

#include "app/AppDelegate.h"
#include "devserver/DevServer.h"
#include "devserver/WebAnswers.h"
#include "net/CClient.h"
#include "net/CGameUserData.h"
#include "net/CNetwork.h"
#include "net/ConstantCommon.h"
#include "platform/engine/Director.h"
#include "platform/facebook/PluginFacebook.h"
#include "screens/CGui.h"
#include "support/EngineDriver.h"
#include "support/IsolatedStorage.h"
#include "support/TempFolder.h"
#include "support/TestPictures.h"
#include "ui/CWindow.h"
#include "util/CAssets.h"
#include "util/Helpers.h"

namespace e2e {

inline constexpr const char* kName = "nguoichoi1";
inline constexpr const char* kPassword = "matkhau1";

// The web answers of every test of this process (the client reads the social service's address
// once), and their base address.
inline std::string WebBase() {
    static devserver::WebAnswers web(0);
    static const std::string base = [] {
        const std::string address = "http://127.0.0.1:" + std::to_string(web.Port());
        ::setenv("LUMO24_SOCIAL_URL", (address + "/api/").c_str(), 1);
        ::setenv("LUMO24_SERVER_PING_URL", (address + "/ping").c_str(), 1);
        return address;
    }();
    return base;
}

// Quick computer players; the player's own tap on the ready button starts each deal.
inline devserver::DevServerOptions FastTables(const std::string& folder) {
    devserver::DevServerOptions options;
    options.dataFolder = folder;
    options.gamePort = 0;
    options.seed = 24;
    options.tick = std::chrono::milliseconds(10);
    options.timing.botDelay = 0.05;
    options.timing.readySeconds = 30;
    options.timing.resultSeconds = 1;
    return options;
}

// A tap at the centre of a widget, where the player's finger lands.
inline void TapOn(CNode& widget) {
    const CVec2 at = widget.ConvertToWorldPos(0, 0);
    const engine::Vec2 p = test_support::FromTopLeft(at.x, at.y);
    test_support::Tap(p.x, p.y);
}

class TablesEndToEnd : public ::testing::Test {
protected:
    virtual devserver::DevServerOptions Options() const { return FastTables(folder.Path()); }

    void SetUp() override {
        server = std::make_unique<devserver::DevServer>(Options());
        const std::string web = WebBase();
        CGlobal::Client.configAddress = web + "/static/" + devserver::WebAnswers::ConfigPath();
        CGameLoginController& login = CGlobal::Gui.frameLogin.loginController;
        login.notificationAddress = web + "/static/notification";
        login.policyAddress = web + "/static/config/policy_" + PARTNER_ID + ".txt";
        ::setenv("LUMO24_SERVER_PORT", std::to_string(server->GamePort()).c_str(), 1);
        CWindow::IsShowHideEffect = false;
        for (const assets::Asset& a : assets::All()) {
            if (a.width > 0 && a.height > 0) {
                pictures.Add(a.path, a.width, a.height);
            }
        }
        engine::Director& director = engine::Director::Instance();
        director.Reset();
        director.SetWindowSize({1280, 720});
        director.SetApplicationDelegate(&delegate);
        ASSERT_TRUE(director.Launch());
        test_support::RunFrames(1);
    }
    void TearDown() override {
        CGlobal::Network.RemoveAllEventListeners();
        CGlobal::Network.Disconnect();
        CGlobal::Network.Init();
        facebook::PluginFacebook::SetListener(nullptr);
        engine::Director::Instance().Reset();
        CWindow::IsShowHideEffect = true;
        ::unsetenv("LUMO24_SERVER_PORT");
    }

    // Frames with short real pauses (the server runs on its own thread) until `done`; false after
    // `seconds` of real time.
    static bool RunUntil(const std::function<bool()>& done, int seconds = 10) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) {
                return false;
            }
            test_support::RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    double StoredCash() const {
        devserver::AccountStore store(server->StorePath());
        const auto account = store.Find(kName);
        return account ? account->cash : -1;
    }

    void Register() {
        CFrameLogin& login = CGlobal::Gui.frameLogin;
        ASSERT_TRUE(RunUntil([&login] { return login.btnRegister.GetVisible(); }));
        TapOn(login.btnRegister);
        ASSERT_TRUE(login.editRepeat.GetVisible());
        login.editUser.SetText(kName);
        login.editPassword.SetText(kPassword);
        login.editRepeat.SetText(kPassword);
        TapOn(login.btnSubmit);
        WaitForTheMainMenu();
    }
    void WaitForTheMainMenu() {
        ASSERT_TRUE(RunUntil([] { return CGlobal::Client.IsStageMainMenu(); }))
            << CGlobal::Gui.GetLastMessage();
        ASSERT_TRUE(RunUntil([] { return CGlobal::Gui.frameMainMenu.GetTiles().size() > 2; }));
        ASSERT_TRUE(RunUntil([] { return !CGlobal::Gui.IsLoading(); }));
    }
    // The main menu's tile of `zone`, then the lobby's first table.
    void EnterATable(const std::string& zone) {
        CButtonGame* tile = nullptr;
        for (const auto& t : CGlobal::Gui.frameMainMenu.GetTiles()) {
            tile = t->zone == zone ? t.get() : tile;
        }
        ASSERT_NE(tile, nullptr) << zone;
        // A tile beyond the window's edge comes into view as the player drags the row of games.
        const float width = static_cast<float>(engine::Director::Instance().GetWindowSize().width);
        for (int drag = 0; drag < 8 && tile->ConvertToWorldPos(0, 0).x > width * 0.85f; ++drag) {
            const float y = tile->ConvertToWorldPos(0, 0).y;
            const engine::Vec2 from = test_support::FromTopLeft(width * 0.7f, y);
            const engine::Vec2 to = test_support::FromTopLeft(width * 0.3f, y);
            test_support::Drag(from.x, from.y, to.x, to.y, 8);
            test_support::RunFrames(60);
        }
        TapOn(*tile);
        CFrameLobby& lobby = CGlobal::Gui.frameLobby;
        ASSERT_TRUE(RunUntil([&lobby] {
            return CGlobal::Client.IsStageLobby() && lobby.GetTableCount() > 0;
        })) << CGlobal::Gui.GetLastMessage();
        ASSERT_TRUE(RunUntil([] { return !CGlobal::Gui.IsLoading(); }));
        EXPECT_EQ(CGlobal::Network.CurrentZone(), zone);
        TapOn(lobby.GetTable(0));
    }

    // The player's turn on a shedding table's stage, with taps on the cards and the buttons: the table's own
    // suggestion is played, else the lowest single card the rules let through, else the player passes.
    template <class Stage>
    static void TakeTurn(Stage& table) {
        auto& manager = table.manager;
        if (manager.Board().Selection().empty()) {
            for (long code : manager.Hand()) {
                if (manager.CanThrowNow({code})) {
                    TapOn(table.cards[code - 9]);
                    test_support::RunFrames(1);
                    break;
                }
            }
        }
        TapOn(manager.Board().Selection().empty() ? table.btnBoLuot : table.btnDanhBai);
    }
    // From the table's snapshot to the deal: the player's own seat, then a tap on the ready button.
    template <class Stage>
    static void ReadyForTheDeal(Stage& table) {
        auto& manager = table.manager;
        using Manager = std::decay_t<decltype(manager)>;
        ASSERT_TRUE(RunUntil([&] { return manager.IsGateOpen() && table.btnReady.GetVisible(); }))
            << "state " << manager.GetState() << ": " << CGlobal::Gui.GetLastMessage();
        EXPECT_EQ(table.seats[0]._GetUserName(), kName);
        TapOn(table.btnReady);
        ASSERT_TRUE(RunUntil([&] { return manager.GetState() != Manager::STATE_READY_PHASE; }));
    }
    // A shedding hand from the ready button to its result, with the player's own turns.
    template <class Stage, class AfterTheDeal>
    void PlayAHand(Stage& table, int playingState, int finishedState, const AfterTheDeal& afterTheDeal) {
        auto& manager = table.manager;
        ReadyForTheDeal(table);
        afterTheDeal();
        ASSERT_TRUE(RunUntil([&] { return manager.GetState() == playingState; }))
            << "state " << manager.GetState();
        const size_t dealt = manager.Hand().size();
        ASSERT_GT(dealt, 0u);
        bool tookATurn = false;
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (manager.GetState() == playingState) {
            ASSERT_LT(std::chrono::steady_clock::now(), limit) << "the hand does not end";
            if (table.btnDanhBai.GetVisible() &&
                manager.GetCurrentSeatNumber() == manager.GetLocalSeatNumber()) {
                TakeTurn(table);
                tookATurn = true;
            }
            test_support::RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_EQ(manager.GetState(), finishedState);
        EXPECT_TRUE(tookATurn);
        EXPECT_LT(manager.Hand().size(), dealt) << "the player's own plays reached the table";
    }
    template <class Stage>
    void LeaveToTheMainMenu(Stage& table) {
        TapOn(table.btnBack);
        ASSERT_TRUE(RunUntil([] { return CGlobal::Client.IsStageLobby(); })) << CGlobal::Gui.GetLastMessage();
        ASSERT_TRUE(RunUntil([] { return !CGlobal::Gui.IsLoading(); }));
        TapOn(CGlobal::Gui.btnBack);
        WaitForTheMainMenu();
    }

    support::IsolatedStorage storage;
    support::TestPictures pictures;
    support::TempFolder folder;
    std::unique_ptr<devserver::DevServer> server;
    AppDelegate delegate;
};

}  // namespace e2e
