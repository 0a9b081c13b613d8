// The connection against the scripted game server: zones, login, requests with and without the busy
// overlay, listener ownership and a client object replaced from inside its own handler.

#include "net/CNetwork.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "gameserver/ScriptedGameServer.h"
#include "net/ConstantCommon.h"
#include "platform/sfs2x/Requests/Requests.h"
#include "support/EngineDriver.h"

namespace {

using Sfs2X::Core::BaseEvent;
using Sfs2X::Core::SFSEvent;
using EventPtr = boost::shared_ptr<BaseEvent>;

CNetwork::Listener Listener(std::function<void(EventPtr)> call) {
    return boost::make_shared<Sfs2X::Util::EventListenerDelegate>(std::move(call));
}

boost::shared_ptr<Sfs2X::Util::ConfigData> Config(const sfstest::ScriptedGameServer& server,
                                                  const std::string& zone) {
    auto config = boost::make_shared<Sfs2X::Util::ConfigData>();
    config->Host = server.Host();
    config->Port = server.Port();
    config->Zone = zone;
    return config;
}

boost::shared_ptr<Sfs2X::Requests::ExtensionRequest> Command(const std::string& command) {
    return boost::make_shared<Sfs2X::Requests::ExtensionRequest>(
        command, boost::make_shared<Sfs2X::Entities::Data::SFSObject>());
}

class NetworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.AcceptLogins(ZONE_INIT);
        server.AcceptLogins(ZONE_TLMN);
        network.SetDeviceHooks([this] { ++busyShown; }, [this] { ++networkChecks; });
    }

    // Pumps the connection like the frames do until `done` holds.
    bool PumpUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            network.ProcessEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    void PumpFor(std::chrono::milliseconds duration) {
        PumpUntil([] { return false; }, duration);
    }

    // Registers a login owner's set: CONNECTION sends the login, LOGIN is recorded.
    void TakeOverAsLogin(const std::string& user) {
        network.RemoveAllEventListeners();
        network.AddEventListener(SFSEvent::CONNECTION, Listener([this, user](EventPtr event) {
                                     seen.push_back(*event->GetBool("success") ? "connected" : "refused");
                                     network.SendRequest(
                                         boost::make_shared<Sfs2X::Requests::LoginRequest>(user, "pw"), true);
                                 }));
        network.AddEventListener(SFSEvent::LOGIN, Listener([this](EventPtr) { seen.push_back("login"); }));
        network.AddEventListener(SFSEvent::LOGIN_ERROR,
                                 Listener([this](EventPtr) { seen.push_back("login error"); }));
    }

    bool Saw(const std::string& what) const {
        return std::find(seen.begin(), seen.end(), what) != seen.end();
    }

    bool ConnectAndLogin(const std::string& zone, const std::string& user) {
        network.Init();
        TakeOverAsLogin(user);
        network.Connect(Config(server, zone), false);
        return PumpUntil([this] { return Saw("login"); });
    }

    sfstest::ScriptedGameServer server;
    CNetwork network;
    int busyShown = 0;
    int networkChecks = 0;
    std::vector<std::string> seen;
};

TEST_F(NetworkTest, NothingExistsBeforeTheFirstInit) {
    EXPECT_FALSE(network.IsInit());
    EXPECT_FALSE(network.IsConnected());
    // No client object: every operation is a logged no-op, never a crash.
    test_support::LogCapture log;
    network.ProcessEvents();
    network.Disconnect();
    network.RemoveAllEventListeners();
    network.SendRequest(Command(GET_USER_INFO), true);
    network.Connect(Config(server, ZONE_INIT), false);
    EXPECT_EQ(busyShown, 0);
    EXPECT_FALSE(network.MySelf());
    EXPECT_EQ(network.CurrentZone(), "");
    network.Init();
    EXPECT_TRUE(network.IsInit());
    EXPECT_FALSE(network.IsConnected());
}

TEST_F(NetworkTest, ConnectsToAZoneAndLogsIn) {
    ASSERT_TRUE(ConnectAndLogin(ZONE_INIT, "an"));
    EXPECT_TRUE(network.IsConnected());
    EXPECT_EQ(network.CurrentZone(), ZONE_INIT);
    ASSERT_TRUE(network.MySelf());
    EXPECT_EQ(network.MySelf()->Name(), "an");
    EXPECT_EQ(seen, (std::vector<std::string>{"connected", "login"}));
    EXPECT_EQ(networkChecks, 0) << "an immediate connect skips the network check";
    EXPECT_EQ(busyShown, 1) << "the login request shows the overlay";
}

TEST_F(NetworkTest, DeferredConnectWaitsForTheNetworkCheck) {
    network.Init();
    TakeOverAsLogin("an");
    network.Connect(Config(server, "NoSuchZone"), true);
    // A second deferred connect before the answer replaces the target.
    network.Connect(Config(server, ZONE_TLMN), true);
    EXPECT_EQ(networkChecks, 2);
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_TRUE(seen.empty()) << "nothing happens until the check answers";
    EXPECT_EQ(busyShown, 0);
    EXPECT_EQ(server.ConnectionCount(), 0u);

    // An immediate connect does not change the stored configuration.
    ASSERT_EQ(network.GetConfig()->Zone, ZONE_TLMN);
    network.DoConnect();
    EXPECT_EQ(busyShown, 1) << "DoConnect shows the overlay";
    ASSERT_TRUE(PumpUntil([this] { return Saw("login"); }));
    EXPECT_EQ(network.CurrentZone(), ZONE_TLMN);
}

TEST_F(NetworkTest, DoConnectWithoutAWaitingConnectDoesNothing) {
    network.Init();
    test_support::LogCapture log;
    network.DoConnect();
    EXPECT_EQ(busyShown, 0);
    EXPECT_TRUE(log.Contains("no connect is waiting"));
}

TEST_F(NetworkTest, RequestsWithAndWithoutTheBusyOverlay) {
    ASSERT_TRUE(ConnectAndLogin(ZONE_INIT, "an"));
    server.OnExtension(GET_USER_INFO, [](const sfstest::ExtensionCall& call) {
        call.Reply(boost::make_shared<Sfs2X::Entities::Data::SFSObject>());
    });
    int answers = 0;
    network.AddEventListener(SFSEvent::EXTENSION_RESPONSE, Listener([&answers](EventPtr) { ++answers; }));
    const int before = busyShown;
    const int counted = network.GetRequestCount();
    network.SendRequest(Command(GET_USER_INFO), false);
    EXPECT_EQ(busyShown, before);
    network.SendRequest(Command(GET_USER_INFO), true);
    EXPECT_EQ(busyShown, before + 1);
    EXPECT_EQ(network.GetRequestCount(), counted + 2);
    ASSERT_TRUE(PumpUntil([&answers] { return answers == 2; }));
    EXPECT_EQ(server.ExtensionRequests(GET_USER_INFO).size(), 2u);
}

TEST_F(NetworkTest, ARequestWithoutAConnectionShowsNoOverlayAndLogs) {
    network.Init();
    test_support::LogCapture log;
    network.SendRequest(Command(GET_USER_INFO), true);
    EXPECT_EQ(busyShown, 0);
    EXPECT_EQ(network.GetRequestCount(), 0);
    EXPECT_TRUE(log.Contains("not connected"));
}

// Connected but not (yet) logged in, as after a zone move whose login did not come: the library
// refuses the command, so no answer will ever hide an overlay shown for it.
TEST_F(NetworkTest, ARequestTheLibraryRefusesShowsNoOverlay) {
    network.Init();
    network.AddEventListener(SFSEvent::CONNECTION,
                             Listener([this](EventPtr) { seen.push_back("connected"); }));
    network.Connect(Config(server, ZONE_INIT), false);
    ASSERT_TRUE(PumpUntil([this] { return Saw("connected"); }));
    const int before = busyShown;
    network.SendRequest(Command(GET_USER_INFO), true);
    EXPECT_EQ(busyShown, before);
    network.SendRequest(boost::make_shared<Sfs2X::Requests::LoginRequest>("an", "pw"), true);
    EXPECT_EQ(busyShown, before + 1) << "the login is sent, and its answer hides the overlay";
}

TEST_F(NetworkTest, EventsReachOnlyTheCurrentOwner) {
    ASSERT_TRUE(ConnectAndLogin(ZONE_INIT, "an"));
    const std::int32_t userId = server.UserIdOf("an");
    std::vector<std::string> received;
    auto takeOver = [&](const std::string& owner) {
        network.RemoveAllEventListeners();
        network.AddEventListener(SFSEvent::EXTENSION_RESPONSE, Listener([&received, owner](EventPtr event) {
                                     received.push_back(owner + ":" + *event->GetString("cmd"));
                                 }));
    };
    takeOver("menu");
    server.SendExtension(userId, PLAYER_CHANGE_CASH, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return received.size() == 1; }));
    takeOver("lobby");
    server.SendExtension(userId, USER_JOIN_ROOM, nullptr);
    server.SendExtension(userId, USER_JOIN_ROOM_LOBBY, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return received.size() == 3; }));
    PumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(received, (std::vector<std::string>{"menu:PLAYER_CHANGE_CASH", "lobby:USER_JOIN_ROOM",
                                                  "lobby:USER_JOIN_ROOM_LOBBY"}));
}

TEST_F(NetworkTest, ALostConnectionReachesTheOwner) {
    ASSERT_TRUE(ConnectAndLogin(ZONE_INIT, "an"));
    std::string reason;
    network.AddEventListener(SFSEvent::CONNECTION_LOST,
                             Listener([&reason](EventPtr event) { reason = *event->GetString("reason"); }));
    server.Kick(server.UserIdOf("an"), 1);
    ASSERT_TRUE(PumpUntil([&reason] { return !reason.empty(); }));
    EXPECT_EQ(reason, "kick");
    EXPECT_FALSE(network.IsConnected());
}

TEST_F(NetworkTest, DisconnectTwiceDisconnectsOnce) {
    ASSERT_TRUE(ConnectAndLogin(ZONE_INIT, "an"));
    int lost = 0;
    network.AddEventListener(SFSEvent::CONNECTION_LOST, Listener([&lost](EventPtr) { ++lost; }));
    network.Disconnect();
    EXPECT_FALSE(network.IsConnected());
    network.Disconnect();
    PumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(lost, 0) << "the disposed object keeps no listeners";
    EXPECT_TRUE(network.IsInit()) << "the object stays until the next Init";
    ASSERT_TRUE(PumpUntil([this] { return server.ConnectionCount() == 0; }));
}

// A zone move made from inside a handler of the client object being replaced: the lobby's back
// button answer, say, moves to "InitZone" while its own object is still delivering.
TEST_F(NetworkTest, AClientReplacedFromInsideItsOwnHandler) {
    ASSERT_TRUE(ConnectAndLogin(ZONE_TLMN, "an"));
    const std::int32_t userId = server.UserIdOf("an");
    int oldDeliveries = 0;
    const boost::weak_ptr<Sfs2X::SmartFox> old = network.GetClient();
    network.RemoveAllEventListeners();
    network.AddEventListener(SFSEvent::EXTENSION_RESPONSE, Listener([&](EventPtr) {
                                 ++oldDeliveries;
                                 network.RemoveAllEventListeners();
                                 network.Disconnect();
                                 network.Init();
                                 seen.clear();
                                 TakeOverAsLogin("an");
                                 network.Connect(Config(server, ZONE_INIT), false);
                             }));
    seen.clear();
    // Several pushes queued together: the ones after the move must not reach anybody.
    server.SendExtension(userId, "A", nullptr);
    server.SendExtension(userId, "B", nullptr);
    server.SendExtension(userId, "C", nullptr);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(PumpUntil([this] { return Saw("login"); }));
    EXPECT_EQ(oldDeliveries, 1);
    EXPECT_TRUE(old.expired()) << "the old object is gone once its delivery returned";
    EXPECT_EQ(network.CurrentZone(), ZONE_INIT);
    EXPECT_TRUE(network.IsConnected());
}

TEST_F(NetworkTest, InitFromInsideAHandlerWithoutDisconnecting) {
    ASSERT_TRUE(ConnectAndLogin(ZONE_TLMN, "an"));
    const std::int32_t userId = server.UserIdOf("an");
    network.RemoveAllEventListeners();
    int calls = 0;
    network.AddEventListener(SFSEvent::EXTENSION_RESPONSE, Listener([&](EventPtr) {
                                 ++calls;
                                 network.Init();
                             }));
    server.SendExtension(userId, "A", nullptr);
    server.SendExtension(userId, "B", nullptr);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(calls, 1) << "the replaced object stops delivering";
    EXPECT_FALSE(network.IsConnected()) << "the fresh object is not connected";
    ASSERT_TRUE(PumpUntil([this] { return server.ConnectionCount() == 0; }));
}

}  // namespace
