// The client on the started application: the stage switch over the real screens and tables, the
// zones, the remote configuration through the web requests, a lost connection, and leaving.

#include "net/CClient.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <chrono>
#include <climits>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/AppDelegate.h"
#include "games/betting/CGameStageBaCay.h"
#include "games/betting/CGameStageLieng.h"
#include "games/betting/CGameStageXiTo.h"
#include "games/chan/CGameStageChan.h"
#include "games/chess/CGameStageCoTuong.h"
#include "games/chess/CGameStageCoUp.h"
#include "games/maubinh/CGameStageBinh.h"
#include "games/shedding/CGameStageSam.h"
#include "games/shedding/CGameStageTLMN.h"
#include "games/tala/CGameStageTaLa.h"
#include "games/xocdia/CGameStageXocDia.h"
#include "gameserver/ScriptedGameServer.h"
#include "net/CGameUserData.h"
#include "net/CGameUserFriend.h"
#include "net/CNetwork.h"
#include "net/ConstantCommon.h"
#include "platform/engine/Director.h"
#include "platform/engine/HttpClient.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/sfs2x/Requests/Requests.h"
#include "screens/CGui.h"
#include "support/EngineDriver.h"
#include "support/HttpFixtureServer.h"
#include "support/IsolatedStorage.h"
#include "support/TestPictures.h"
#include "util/CFunction.h"
#include "util/Helpers.h"

namespace {

// The whole application started headless, at stage 0.
class ClientTest : public ::testing::Test {
protected:
    // The director is one instance shared by the whole test process, so Reset comes first to drop
    // what an earlier test left. The delegate must be set before Launch, which starts the
    // application through it. A failed ASSERT here ends the test before its body runs.
    void SetUp() override {
        engine::Director& director = engine::Director::Instance();
        director.Reset();
        director.SetWindowSize({1280, 720});
        director.SetApplicationDelegate(&delegate);
        ASSERT_TRUE(director.Launch());
        test_support::RunFrames(1);
    }
    // Listeners may still hold lambdas that captured locals of the test body by reference, such as
    // `loggedIn` or `connected`, and those are gone by now. They are therefore removed before
    // Disconnect, so that no late event can reach them. Init then leaves the shared network object
    // initialised for the next test.
    void TearDown() override {
        CGlobal::Network.RemoveAllEventListeners();
        CGlobal::Network.Disconnect();
        CGlobal::Network.Init();
        engine::Director::Instance().Reset();
    }

    // Visibility of the fourteen stage objects, in stage order.
    static std::vector<bool> StagesShown() {
        // The index in this array is the stage number: frameLobby at index 2 answers for stage 2.
        // A new stage must go in at its own number, because the switch test compares the result
        // position by position.
        const CNode* objects[] = {
            &CGlobal::Gui.frameLogin, &CGlobal::Gui.frameMainMenu, &CGlobal::Gui.frameLobby,
            &CGlobal::GameStageTLMN,  &CGlobal::GameStageXiTo,     &CGlobal::GameStageCoTuong,
            &CGlobal::GameStageCoUp,  &CGlobal::GameStageChan,     &CGlobal::GameStageXocDia,
            &CGlobal::GameStageBinh,  &CGlobal::GameStageSam,      &CGlobal::GameStageLieng,
            &CGlobal::GameStageTaLa,  &CGlobal::GameStageBaCay,
        };
        std::vector<bool> shown;
        for (const CNode* object : objects) {
            shown.push_back(object->GetVisible());
        }
        return shown;
    }

    // The condition is checked before the first frame, so one that already holds returns at once.
    // After ten seconds the answer is false, which callers turn into a failure with ASSERT_TRUE
    // instead of hanging. The steady clock keeps the limit independent of changes to the system
    // time.
    bool RunFramesUntil(const std::function<bool()>& done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) {
                return false;
            }
            test_support::RunFrames(1);
            // Network answers arrive in real time, not per frame, so the loop pauses instead of
            // spinning. With 2 ms a round, ten seconds allow at most about 5000 rounds.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // Pumps the connection's events outside any stage until `done`.
    static bool PumpUntil(const std::function<bool()>& done) {
        // No frame advances here. ProcessEvents is called directly, for the time before a table is
        // shown that would do it.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) {
                return false;
            }
            CGlobal::Network.ProcessEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    // Members are built in this order and destroyed in reverse, so the isolated storage exists
    // before the delegate and outlives it.
    support::IsolatedStorage storage;
    support::TestPictures pictures;
    AppDelegate delegate;
    // These refer to the globals the application itself uses, not to fresh objects, so a test that
    // changes them puts its change back.
    CClient& client = CGlobal::Client;
    CGui& gui = CGlobal::Gui;
};

// What the switch to `stage` must leave on screen. For the event button 1 means shown and 0
// hidden.
struct StageCase {
    int stage;
    bool background;
    bool header;
    int eventButton;  // -1: as it was before the switch
};

// Every target is entered from stage 1, which shows the event button, and from stage 2, which
// hides it. Both earlier values are thus tried where the button must stay as it was: 1 -> 5 keeps
// it shown and 2 -> 5 keeps it hidden. The targets 14 and -1 lie outside the fourteen stages on
// purpose.
TEST_F(ClientTest, StageSwitchShowsOneObjectWithItsChrome) {
    EXPECT_TRUE(client.IsStageLogin()) << "start-up shows the login stage";
    const std::vector<StageCase> cases = {
        {0, true, false, -1},   {1, true, true, 1},     {2, true, true, 0},     {3, false, false, -1},
        {4, false, false, -1},  {5, false, false, -1},  {6, false, false, -1},  {7, false, false, -1},
        {8, false, false, -1},  {9, false, false, -1},  {10, false, false, -1}, {11, false, false, -1},
        {12, false, false, -1}, {13, false, false, -1}, {14, false, false, -1}, {-1, false, false, -1},
    };
    // Pointers to member functions wrapped so that `is[n](client)` asks about stage n; the order
    // must again follow the stage numbers.
    const std::function<bool(CClient&)> is[] = {
        &CClient::IsStageLogin,  &CClient::IsStageMainMenu, &CClient::IsStageLobby, &CClient::IsStageTLMN,
        &CClient::IsStageXiTo,   &CClient::IsStageCoTuong,  &CClient::IsStageCoUp,  &CClient::IsStageChan,
        &CClient::IsStageXocDia, &CClient::IsStageMauBinh,  &CClient::IsStageSam,   &CClient::IsStageLieng,
        &CClient::IsStageTaLa,   &CClient::IsStageBaCay,
    };
    for (const int before : {1, 2}) {
        for (const StageCase& c : cases) {
            client.SetStage(before);
            // Read after the first switch and before the second, since this is the value a -1 case
            // must preserve.
            const bool eventBefore = gui.btnEvent.GetVisible();
            client.SetStage(c.stage);
            const std::string label = std::to_string(before) + " -> " + std::to_string(c.stage);
            std::vector<bool> expected(StageType::COUNT, false);
            // For 14 and -1 nothing is marked, so all objects must be hidden although GetStage
            // still answers the number given. The check also keeps -1 from becoming a huge index
            // in the cast.
            if (c.stage >= 0 && c.stage < StageType::COUNT) {
                expected[static_cast<size_t>(c.stage)] = true;
            }
            EXPECT_EQ(StagesShown(), expected) << label;
            EXPECT_EQ(gui.imgBackground.GetVisible(), c.background) << label;
            EXPECT_EQ(gui.frameHeader.GetVisible(), c.header) << label;
            EXPECT_EQ(gui.btnEvent.GetVisible(), c.eventButton < 0 ? eventBefore : c.eventButton == 1)
                << label;
            EXPECT_EQ(client.GetStage(), c.stage) << label;
            // For stages 0 to 13 exactly one predicate holds, and for 14 and -1 none does.
            for (int n = 0; n < StageType::COUNT; ++n) {
                EXPECT_EQ(is[n](client), n == c.stage) << label << ", IsStage of " << n;
            }
        }
    }
}

// A zone that opens no table keeps the lobby as its stage, and an empty message means that nothing
// was shown to the player.
struct ZoneCase {
    const char* zone;
    int stage;  // after LoadTableGame from the lobby
    const char* message;
};

// There are three outcomes: the zone opens its table, it stays in the lobby with a message, or it
// stays there silently. "Mavix_XocDiaNew" is the zone that opens the Xoc Dia table, while
// "Mavix_XocDia" does nothing.
TEST_F(ClientTest, LoadTableGameOpensTheZonesTable) {
    const std::vector<ZoneCase> cases = {
        {"Mavix_XocDiaNew", StageType::XocDia, ""},
        {"Mavix_TaLa", StageType::TaLa, ""},
        {"Mavix_BaCay", StageType::BaCay, ""},
        {"Mavix_Chan", StageType::Chan, ""},
        {"Mavix_SamLoc", StageType::Sam, ""},
        {"Mavix_TLMN", StageType::TLMN, ""},
        {"Mavix_MauBinh", StageType::MauBinh, ""},
        {"Mavix_Lieng", StageType::Lieng, ""},
        {"Mavix_XiTo", StageType::XiTo, ""},
        {"Mavix_CoTuong", StageType::CoTuong, ""},
        {"Mavix_CoUp", StageType::CoUp, ""},
        {"Mavix_Poker", StageType::Lobby, "Game chưa mở"},
        {"Mavix_TaiXiu", StageType::Lobby, "Game chưa mở"},
        {"Mavix_XocDia", StageType::Lobby, ""},
        {"Mavix_XiZach", StageType::Lobby, ""},
        {"InitZone", StageType::Lobby, ""},
    };
    for (const ZoneCase& c : cases) {
        // Both stage and message are put back for each row. Otherwise the text from "Mavix_TaiXiu"
        // would still be the last message when "Mavix_XocDia" expects none.
        client.SetStage(StageType::Lobby);
        gui.ShowMessage("");
        client.LoadTableGame(c.zone);
        EXPECT_EQ(client.GetStage(), c.stage) << c.zone;
        EXPECT_EQ(gui.GetLastMessage(), c.message) << c.zone;
    }
    EXPECT_EQ(client.GetGameName("Mavix_TLMN"), "Tiến lên miền nam");
    // A zone can open a table and still have no display name.
    EXPECT_EQ(client.GetGameName("Mavix_XocDiaNew"), "");
    EXPECT_EQ(client.GetGameIcon("Mavix_CoUp"), "icon_coup.png");
}

TEST_F(ClientTest, PlayedGameCounters) {
    EXPECT_EQ(client.CountTotalGamePlayed(), 0);
    EXPECT_EQ(client.CountMaxGamePlayed(), 0);
    // Three finished games at the Tien Len table, as the tables count them.
    for (int game = 0; game < 3; ++game) {
        CGlobal::GameUserData.SetInt(ZONE_TLMN, CGlobal::GameUserData.GetInt(ZONE_TLMN, 0) + 1);
    }
    CGlobal::GameUserData.SetInt(ZONE_SAM, 5);
    CGlobal::GameUserData.SetInt(ZONE_XI_ZACH, 100);  // not counted
    // The zone name itself is the storage key, so renaming a zone would lose the count saved under
    // it.
    EXPECT_EQ(engine::KeyValueStore::Instance().GetInt("Mavix_TLMN"), 3);
    // The sum is 3 + 5 = 8 and the largest single count is 5; the 100 stored for ZONE_XI_ZACH
    // enters neither.
    EXPECT_EQ(client.CountTotalGamePlayed(), 8);
    EXPECT_EQ(client.CountMaxGamePlayed(), 5);
    // Adding the earlier 8 to INT_MAX would overflow a signed int, so the total has to stop at
    // INT_MAX.
    CGlobal::GameUserData.SetInt(ZONE_CHAN, INT_MAX);
    EXPECT_EQ(client.CountTotalGamePlayed(), INT_MAX) << "the sum never wraps";
    EXPECT_TRUE(client.GetFriendsByRelationType(0).empty());
}

TEST_F(ClientTest, RemoteConfigurationThroughTheWebRequests) {
    support::HttpFixtureServer server;
    // The maxroom value carries quotation marks inside the JSON string, and they must be stripped
    // before the number 30 can be read. The "0" for app_review_finished is the value that turns
    // the review switch on.
    server.Script("/config/info_android_LUMO24_v1.0.json",
                  {200, R"({"maxroom": "\"30\"", "app_review_finished": "0", "hotline": "1900"})"});
    const std::string saved = client.configAddress;
    EXPECT_EQ(saved, ConstantCommon::StaticServiceBase() + "config/info_android_LUMO24_v1.0.json");
    // Only the host changes; the path stays the one the client asks for by default, which the line
    // above has just checked.
    client.configAddress = server.Url("/config/info_android_LUMO24_v1.0.json");
    bool busy = false;
    // The callbacks hold a reference to the local `busy`, so they are cleared again before the
    // test returns.
    CGlobal::Function.SetBusyOverlay([&busy] { busy = true; }, [&busy] { busy = false; });
    const int64_t before = e::GetTime();
    client.LoadConfig();
    // Checked before any frame runs, so the overlay must appear inside LoadConfig itself and not
    // with a later frame.
    EXPECT_TRUE(busy) << "the request shows the busy overlay";
    // 30 differs from the default of 48, so reaching it proves that the answer was applied.
    ASSERT_TRUE(RunFramesUntil([this] { return CGlobal::GameUserData.GetMaxRoom() == 30; }));
    EXPECT_FALSE(busy) << "its answer hides it";
    EXPECT_TRUE(CGlobal::GameUserData.IsAppReviewFinished());
    const support::RecordedRequest request = server.Requests().at(0);
    EXPECT_EQ(request.method, "GET");
    // rfind with position 0 tests for a prefix. It is an ASSERT because the next line cuts off
    // those two characters and parses the rest: "v=1700" gives 1700, which must lie between the
    // times taken before and after the request.
    ASSERT_EQ(request.query.rfind("v=", 0), 0u) << request.query;
    const long long seconds = std::stoll(request.query.substr(2));
    EXPECT_GE(seconds, before);
    EXPECT_LE(seconds, e::GetTime());
    client.configAddress = saved;
    CGlobal::Function.SetBusyOverlay(nullptr, nullptr);
}

TEST_F(ClientTest, FriendListAnswersReachTheFriendList) {
    support::HttpFixtureServer server;
    server.Script("/api/list-friend", {200, R"({"buddies": [{"userId": "9", "username": "x"}]})"});
    CGlobal::GameUserData.SetUserID("42");
    CGlobal::GameUserFriend.SetServiceBase(server.Url("/api/"));
    CGlobal::GameUserFriend.LoadFriends();
    // IsFriend answers a number, and 0 is what the listed user "9" gives here, so the result must
    // not be read as a plain yes or no.
    ASSERT_TRUE(RunFramesUntil([] { return CGlobal::GameUserFriend.IsFriend("9") == 0; }));
    // The friend list is global too; its address and contents are cleared so that later tests do
    // not see them.
    CGlobal::GameUserFriend.SetServiceBase("");
    CGlobal::GameUserFriend.CleanFriendList();
}

// A lost connection at a table (Xi To's own CONNECTION_LOST handler) shows stage 0.
TEST_F(ClientTest, ALostConnectionShowsTheLoginStage) {
    sfstest::ScriptedGameServer server;
    server.AcceptLogins(ZONE_TLMN);
    CNetwork& network = CGlobal::Network;
    bool loggedIn = false;
    network.Init();
    // Connect only starts the connection, so the login is sent from the CONNECTION event. A
    // successful login then swaps all listeners for one that waits for the loss, until the table
    // puts in its own.
    network.AddEventListener(Sfs2X::Core::SFSEvent::CONNECTION,
                             boost::make_shared<Sfs2X::Util::EventListenerDelegate>([&network](auto) {
                                 network.SendRequest(boost::make_shared<Sfs2X::Requests::LoginRequest>("an"),
                                                     true);
                             }));
    network.AddEventListener(
        Sfs2X::Core::SFSEvent::LOGIN, boost::make_shared<Sfs2X::Util::EventListenerDelegate>([&](auto) {
            loggedIn = true;
            network.RemoveAllEventListeners();
            network.AddEventListener(Sfs2X::Core::SFSEvent::CONNECTION_LOST,
                                     boost::make_shared<Sfs2X::Util::EventListenerDelegate>([&network](auto) {
                                         network.RemoveAllEventListeners();
                                         CGlobal::Client.SetStage(StageType::Login);
                                     }));
        }));
    auto config = boost::make_shared<Sfs2X::Util::ConfigData>();
    config->Host = server.Host();
    config->Port = server.Port();
    config->Zone = ZONE_TLMN;
    network.Connect(config, false);
    ASSERT_TRUE(PumpUntil([&loggedIn] { return loggedIn; }));
    // A table takes the listeners over and pumps the events every frame.
    client.SetStage(StageType::XiTo);
    // The server ends the connection, so the client meets a loss it did not ask for, unlike a
    // Disconnect of its own.
    server.DropConnection(server.UserIdOf("an"));
    ASSERT_TRUE(RunFramesUntil([this] { return client.IsStageLogin(); }));
    EXPECT_TRUE(gui.frameLogin.GetVisible());
    EXPECT_FALSE(CGlobal::GameStageXiTo.GetVisible());
    EXPECT_TRUE(gui.imgBackground.GetVisible());
    EXPECT_FALSE(gui.frameHeader.GetVisible());
}

TEST_F(ClientTest, ExitGameDisconnectsAndEndsTheEngine) {
    sfstest::ScriptedGameServer server;
    CNetwork& network = CGlobal::Network;
    network.Init();
    bool connected = false;
    network.AddEventListener(
        Sfs2X::Core::SFSEvent::CONNECTION,
        boost::make_shared<Sfs2X::Util::EventListenerDelegate>([&connected](auto) { connected = true; }));
    auto config = boost::make_shared<Sfs2X::Util::ConfigData>();
    config->Host = server.Host();
    config->Port = server.Port();
    network.Connect(config, false);
    // Waiting for a real connection matters: without one, the later check that the network is not
    // connected would pass whatever ExitGame does.
    ASSERT_TRUE(PumpUntil([&connected] { return connected; }));
    client.SetStage(StageType::XiTo);
    // No frame runs between this call and the checks, so ExitGame must disconnect and mark the
    // director as ending before it returns.
    client.ExitGame();
    EXPECT_FALSE(network.IsConnected());
    EXPECT_TRUE(engine::Director::Instance().IsEnding());
}

}  // namespace
