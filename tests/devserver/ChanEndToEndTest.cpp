// The application in this process against the development server over TCP: a registered player takes
// a Chan table with the server's computer players, contributes to the pot, follows the deal, throws,
// draws, eats, passes, takes chíu and declares a win with the table's own buttons, until the hand's
// result; the account store's money follows the seat's.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "app/AppDelegate.h"
#include "devserver/DevServer.h"
#include "devserver/WebAnswers.h"
#include "games/chan/CGameStageChan.h"
#include "net/CClient.h"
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

namespace {

// The same name registers the account, finds it again in the store and is expected on seat 0. The
// data folder is a fresh temporary one for each test, so the name is free to register every time.
constexpr const char* kName = "nguoichan1";
constexpr const char* kPassword = "matkhau1";

// Both statics are built on the first call and last until the process ends, so later calls return
// the same address and leave the environment as it is. The web server is declared first because
// the address needs its port, which is read back since it was asked for as 0.
std::string WebBase() {
    static devserver::WebAnswers web(0);
    static const std::string base = [] {
        const std::string address = "http://127.0.0.1:" + std::to_string(web.Port());
        ::setenv("LUMO24_SOCIAL_URL", (address + "/api/").c_str(), 1);
        ::setenv("LUMO24_SERVER_PING_URL", (address + "/ping").c_str(), 1);
        return address;
    }();
    return base;
}

// Taps the point that is (0, 0) in the widget's own coordinates. The position is worked out at the
// moment of the call, so a widget that has scrolled is hit where it is now. World positions count
// from the top left and are converted before the tap.
void TapOn(CNode& widget) {
    const CVec2 at = widget.ConvertToWorldPos(0, 0);
    const engine::Vec2 p = test_support::FromTopLeft(at.x, at.y);
    test_support::Tap(p.x, p.y);
}

// Runs the whole application against a server of its own. SetUp starts the server, points the
// application's global objects and the environment at it and launches; the test then alternates
// frames with short sleeps until the state it waits for appears. Much of this state is global to
// the process, so TearDown has to put it back for the next test.
class ChanEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        devserver::DevServerOptions options;
        options.dataFolder = folder.Path();
        // With port 0 the actual port is known only once the server exists, so it is read back
        // through GamePort and handed to the application through the environment before the
        // launch.
        options.gamePort = 0;
        options.seed = 7;
        options.tick = std::chrono::milliseconds(10);
        options.timing.botDelay = 0.05;
        options.timing.readySeconds = 30;
        options.timing.resultSeconds = 1;
        server = std::make_unique<devserver::DevServer>(options);
        const std::string web = WebBase();
        CGlobal::Client.configAddress = web + "/static/" + devserver::WebAnswers::ConfigPath();
        CGameLoginController& login = CGlobal::Gui.frameLogin.loginController;
        login.notificationAddress = web + "/static/notification";
        login.policyAddress = web + "/static/config/policy_" + PARTNER_ID + ".txt";
        ::setenv("LUMO24_SERVER_PORT", std::to_string(server->GamePort()).c_str(), 1);
        CWindow::IsShowHideEffect = false;
        // Assets without a positive width and height get no test picture.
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
    // Runs while the server and the delegate still exist, as members are destroyed only
    // afterwards. The listeners go before the disconnect, so nothing the disconnect raises can
    // reach them.
    void TearDown() override {
        CGlobal::Network.RemoveAllEventListeners();
        CGlobal::Network.Disconnect();
        CGlobal::Network.Init();
        facebook::PluginFacebook::SetListener(nullptr);
        engine::Director::Instance().Reset();
        CWindow::IsShowHideEffect = true;
        ::unsetenv("LUMO24_SERVER_PORT");
    }
    // Runs frames on this thread until the condition holds, and returns false at the deadline. The
    // condition is tested before the clock, so one that already holds succeeds without a frame.
    // The sleep leaves the server time to work between frames.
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
    // Opens the store anew on each call, so the figure is what has been stored and not what the
    // application shows. A missing account gives -1, which the test's check for a positive start
    // rejects.
    double StoredCash() const {
        devserver::AccountStore store(server->StorePath());
        const auto account = store.Find(kName);
        return account ? account->cash : -1;
    }
    void RegisterAndSit() {
        CFrameLogin& login = CGlobal::Gui.frameLogin;
        ASSERT_TRUE(RunUntil([&login] { return login.btnRegister.GetVisible(); }));
        TapOn(login.btnRegister);
        login.editUser.SetText(kName);
        login.editPassword.SetText(kPassword);
        login.editRepeat.SetText(kPassword);
        TapOn(login.btnSubmit);
        ASSERT_TRUE(RunUntil([] { return CGlobal::Client.IsStageMainMenu(); })) << CGlobal::Gui.GetLastMessage();
        ASSERT_TRUE(RunUntil([] { return CGlobal::Gui.frameMainMenu.GetTiles().size() > 2 && !CGlobal::Gui.IsLoading(); }));
        CButtonGame* tile = nullptr;
        for (const auto& t : CGlobal::Gui.frameMainMenu.GetTiles()) {
            // Keeps the tile found so far when the zone differs; without a match the pointer stays
            // null and the next assertion stops here.
            tile = t->zone == ZONE_CHAN ? t.get() : tile;
        }
        ASSERT_NE(tile, nullptr);
        // The Chan tile lies beyond the screen's right edge: the player swipes the game list first.
        for (int swipe = 0; swipe < 4 && tile->ConvertToWorldPos(0, 0).x > 1100; ++swipe) {
            // Each swipe drags 600 to the left, from 1000 to 400, at the tile's own height.
            // Position and height are read again every time, after a second of frames in which the
            // list can come to rest.
            const float y = tile->ConvertToWorldPos(0, 0).y;
            const engine::Vec2 from = test_support::FromTopLeft(1000, y);
            const engine::Vec2 to = test_support::FromTopLeft(400, y);
            test_support::Drag(from.x, from.y, to.x, to.y, 12);
            test_support::RunFor(1.0f);
        }
        // Looser than the loop's 1100: a tile left at 1150 after the fourth swipe is still
        // accepted and tapped.
        ASSERT_LT(tile->ConvertToWorldPos(0, 0).x, 1200);
        TapOn(*tile);
        CFrameLobby& lobby = CGlobal::Gui.frameLobby;
        // The stage alone is not enough, as table 0 is tapped next and has to be in the list.
        ASSERT_TRUE(RunUntil([&lobby] { return CGlobal::Client.IsStageLobby() && lobby.GetTableCount() > 0; }))
            << CGlobal::Gui.GetLastMessage();
        ASSERT_TRUE(RunUntil([] { return !CGlobal::Gui.IsLoading(); }));
        TapOn(lobby.GetTable(0));
        ASSERT_TRUE(RunUntil([] { return CGlobal::Client.GetStage() == StageType::Chan; }))
            << CGlobal::Gui.GetLastMessage();
    }

    // One move of the player when the table offers one, with the table's own buttons: the offers are
    // taken, the hint's card is eaten, else the player draws or passes, and throws the last card.
    bool Move(CGameStageChan& table) {
        CGameManagerChan& manager = table.manager;
        CWindowChanXuongU& declare = CGlobal::Gui.windowChanXuongU;
        // Read once, before any tap of this move. A negative index means no card is selected.
        const bool selected = manager.Board().SelectedCard(manager.Hand()) >= 0;
        CButton* button = nullptr;
        // The order of the branches is the order of preference, and one call presses one button at
        // most. An eat button without a selected card falls through to drawing or passing.
        if (declare.GetVisible()) {
            declared = true;
            button = &declare.GetDeclareButton();
        } else if (table.btnU.GetVisible()) {
            button = &table.btnU;
        } else if (table.btnChiu.GetVisible()) {
            button = &table.btnChiu;
        } else if (table.btnDanhBai.GetVisible()) {
            if (!selected && !manager.Hand().empty()) {
                // The last card of the fan lies on top of the others.
                TapOn(table.cards[manager.Hand().back()]);
                test_support::RunFrames(1);
            }
            // Notes that the button is about to be tapped, not that the server accepted the throw.
            threw = true;
            button = &table.btnDanhBai;
        } else if (table.btnAn.GetVisible() && selected) {
            ate = true;
            button = &table.btnAn;
        } else if (table.btnBocBai.GetVisible()) {
            button = &table.btnBocBai;
        } else if (table.btnDuoi.GetVisible()) {
            button = &table.btnDuoi;
        }
        if (button == nullptr) {
            return false;
        }
        TapOn(*button);
        return true;
    }

    bool threw = false;
    bool ate = false;
    bool declared = false;
    // Members are destroyed in reverse order: the delegate first, then the server, and only then
    // the folder that holds the server's data.
    support::IsolatedStorage storage;
    support::TestPictures pictures;
    support::TempFolder folder;
    std::unique_ptr<devserver::DevServer> server;
    AppDelegate delegate;
};

TEST_F(ChanEndToEnd, AHandAgainstTheComputerPlayersFromThePotToTheResult) {
    RegisterAndSit();
    // Taken before the player is ready, so the contribution to the pot counts in the later
    // comparison.
    const double start = StoredCash();
    ASSERT_GT(start, 0);
    CGameStageChan& table = CGlobal::GameStageChan;
    CGameManagerChan& manager = table.manager;
    ASSERT_TRUE(RunUntil([&] { return manager.IsGateOpen() && table.btnReady.GetVisible(); }))
        << "state " << manager.GetGameStage() << ": " << CGlobal::Gui.GetLastMessage();
    EXPECT_EQ(table.seats[0]._GetUserName(), kName);
    EXPECT_GE(manager.GetNumberOfActivePlayer(), 2) << "the computer players sit at the table";
    EXPECT_TRUE(manager.HasPot());

    // Ready: the contribution asked first, then the deal to the first turn.
    TapOn(table.btnReady);
    ASSERT_TRUE(CGlobal::Gui.windowConfirm.GetVisible());
    // Searching backwards from position 0 can match only at the start, so whatever follows the
    // colon is not compared.
    EXPECT_EQ(CGlobal::Gui.windowConfirm.GetText().GetText().rfind("Tham gia bàn này phải góp gà: ", 0), 0u);
    TapOn(CGlobal::Gui.windowConfirm.GetOkButton());
    ASSERT_TRUE(RunUntil([&] { return manager.GetGameStage() == CGameManagerChan::STATE_PLAYING; }, 30))
        << "state " << manager.GetGameStage() << ": " << CGlobal::Gui.GetLastMessage();
    EXPECT_EQ(manager.Hand().size(), 19u);
    EXPECT_GT(manager.GetTienGa(), 0) << "the pot holds the contributions";

    // The hand, every move a tap, until its result resets the table.
    bool resulted = false;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!resulted || manager.GetGameStage() != CGameManagerChan::STATE_WAITING) {
        ASSERT_LT(std::chrono::steady_clock::now(), limit) << "the hand does not end, state " << manager.GetGameStage();
        // Once set, this stays set: the window or the draw's text may be gone by the time the
        // table is waiting again, and the loop needs both to have happened.
        resulted = resulted || CGlobal::Gui.windowChanResult.GetVisible() || table.textEffect.GetText() == "Hoà cả làng";
        if (manager.GetGameStage() != CGameManagerChan::STATE_WAITING && Move(table)) {
            // With the frame below, four frames pass after a tap before the buttons are looked at
            // again.
            test_support::RunFrames(3);
        }
        test_support::RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(threw) << "the player threw cards";
    EXPECT_EQ(table.seats[0]._GetUserName(), kName);
    // A win moves money; a draw for the whole table moves none. The seat shows the store's cash.
    if (CGlobal::Gui.windowChanResult.GetText().GetText().find("xướng") != std::string::npos) {
        EXPECT_NE(StoredCash(), start);
    }
    // The seat learns its cash over the network, so the comparison is repeated, with the store
    // read again each time.
    EXPECT_TRUE(RunUntil([&] { return table.seats[0].GetUserCash() == StoredCash(); }))
        << table.seats[0].GetUserCash() << " on the seat, " << StoredCash() << " stored";
    // Recorded in the test report without being required, since not every hand offers a
    // declaration or an eat.
    RecordProperty("declared", declared ? "yes" : "no");
    RecordProperty("ate", ate ? "yes" : "no");
}

}  // namespace
