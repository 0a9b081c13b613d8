// Listeners that change the client under ProcessEvents' feet: replacing the listeners, sending,
// disconnecting, disposing, pumping again, or dropping the last reference to the client object.

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>
#include <thread>

#include "gameserver/ScriptedGameServer.h"
#include "platform/sfs2x/Requests/Requests.h"
#include "support/SfsEventRecorder.h"

using namespace Sfs2X;
using Core::SFSEvent;
using Entities::Data::SFSObject;
using sfstest::ScriptedGameServer;
using sfstest::SfsEventRecorder;
using EventPtr = boost::shared_ptr<Core::BaseEvent>;

namespace {

// Checks that a client survives being changed from inside its own callbacks. The fixture logs a
// client in, clears its listeners and lets the server push several events while nothing is
// pumping, so they pile up in the client's queue. A test adds its listener first and then calls
// ProcessEvents, which delivers the queue on the test's thread. The listener appends to a local
// list, and the order and length of that list show which events were delivered after the change.
boost::shared_ptr<Util::EventListenerDelegate> Listener(std::function<void(EventPtr)> call) {
    return boost::make_shared<Util::EventListenerDelegate>(std::move(call));
}

// Dereferences the value directly, so it may only be used on events that carry "cmd", as extension
// responses do.
std::string Command(const EventPtr& event) {
    return *event->GetString("cmd");
}

// The server is declared before the client and so is destroyed after it. The client is made
// without a recorder of its own, because each test installs its own listeners.
struct ReentrancyTest : ::testing::Test {
    void SetUp() override {
        server.AcceptLogins("TestZone");
        SfsEventRecorder login(client);
        ASSERT_TRUE(sfstest::ConnectAndLogin(login, server.Host(), server.Port(), "TestZone", "alice"));
        // The recorder has put its own listeners on the client. The first listener of a type wins,
        // so any left behind would keep the tests' listeners from being called.
        client->RemoveAllEventListeners();
        // The server hands out the id at login, so it can be asked for only after ConnectAndLogin
        // has succeeded.
        userId = server.UserIdOf("alice");
    }

    // Has the server push `commands` and waits until the client's network thread has queued them,
    // so that one ProcessEvents call delivers them all.
    void QueuePushes(std::initializer_list<const char*> commands) {
        for (const char* command : commands) {
            server.SendExtension(userId, command, nullptr);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }

    ScriptedGameServer server;
    boost::shared_ptr<SmartFox> client = boost::make_shared<SmartFox>();
    std::int32_t userId = 0;
};

}  // namespace

// A second listener for the same type neither replaces the first nor is called after it. Code that
// wants to take over a type has to remove the old listener before adding its own.
TEST_F(ReentrancyTest, TheFirstListenerOfATypeWins) {
    std::vector<std::string> seen;
    client->AddEventListener(SFSEvent::EXTENSION_RESPONSE,
                             Listener([&](EventPtr) { seen.push_back("first"); }));
    client->AddEventListener(SFSEvent::EXTENSION_RESPONSE,
                             Listener([&](EventPtr) { seen.push_back("second"); }));
    QueuePushes({"A"});
    client->ProcessEvents();
    EXPECT_EQ(seen, (std::vector<std::string>{"first"}));
}

// The listener is looked up for each event as it is delivered, not once per ProcessEvents call.
// All three events are queued before the switch, yet only JOINED goes to the lobby and the other
// two go to the table.
TEST_F(ReentrancyTest, ANewOwnerTakesTheEventsThatFollow) {
    std::vector<std::string> seen;
    client->AddEventListener(SFSEvent::EXTENSION_RESPONSE, Listener([&](EventPtr event) {
                                 seen.push_back("lobby:" + Command(event));
                                 // The lobby hands over to a table, as a screen switch does.
                                 client->RemoveAllEventListeners();
                                 // This add takes effect because the old listener is already gone.
                                 // In the opposite order the new listener would lose to the old
                                 // one and then be removed with it.
                                 client->AddEventListener(SFSEvent::EXTENSION_RESPONSE,
                                                          Listener([&](EventPtr next) {
                                                              seen.push_back("table:" + Command(next));
                                                          }));
                             }));
    QueuePushes({"JOINED", "GAME_STATE", "PLAYER_MOVE"});
    client->ProcessEvents();
    EXPECT_EQ(seen, (std::vector<std::string>{"lobby:JOINED", "table:GAME_STATE", "table:PLAYER_MOVE"}));
}

TEST_F(ReentrancyTest, AListenerMayRemoveItselfAndSend) {
    server.OnExtension("ASK", [](const sfstest::ExtensionCall& call) { call.Reply("ANSWER", nullptr); });
    std::vector<std::string> seen;
    client->AddEventListener(SFSEvent::EXTENSION_RESPONSE, Listener([&](EventPtr event) {
                                 seen.push_back(Command(event));
                                 // The reply comes back to this same listener. Without the test
                                 // for "A", each ANSWER would send another ASK and the exchange
                                 // would not end.
                                 if (Command(event) == "A") {
                                     client->Send(boost::make_shared<Requests::ExtensionRequest>("ASK"));
                                 }
                             }));
    QueuePushes({"A"});
    client->ProcessEvents();
    // This recorder serves only to pump the client. The answer has to travel to the server and
    // back, so a single ProcessEvents call might come too early.
    SfsEventRecorder pump(client, false);
    ASSERT_TRUE(pump.PumpUntil([&] { return seen.size() == 2; }));
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "ANSWER"}));
    client->AddEventListener(SFSEvent::USER_VARIABLES_UPDATE, Listener([&](EventPtr) {
                                 // The listener goes on using its captures after it has been
                                 // unregistered, so the delegate has to stay alive until the call
                                 // returns.
                                 client->RemoveEventListener(SFSEvent::USER_VARIABLES_UPDATE);
                                 seen.push_back("vars");
                             }));
    server.SetUserVariables(userId, {sfstest::IntVar("x", 1)});
    server.SetUserVariables(userId, {sfstest::IntVar("x", 2)});
    pump.PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(seen.back(), "vars");
    EXPECT_EQ(seen.size(), 3u) << "the listener removed itself after the first update";
}

// Disconnecting while A is delivered throws away B and C, though both were already queued. The
// loss itself is still reported, and pumping twice covers it whether it comes in the same call or
// in the next one.
TEST_F(ReentrancyTest, DisconnectInAListenerDropsTheRestAndReportsTheLoss) {
    std::vector<std::string> seen;
    client->AddEventListener(SFSEvent::EXTENSION_RESPONSE, Listener([&](EventPtr event) {
                                 seen.push_back(Command(event));
                                 client->Disconnect();
                             }));
    client->AddEventListener(SFSEvent::CONNECTION_LOST, Listener([&](EventPtr event) {
                                 seen.push_back("lost:" + *event->GetString("reason"));
                             }));
    QueuePushes({"A", "B", "C"});
    client->ProcessEvents();
    client->ProcessEvents();
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "lost:manual"}));
    EXPECT_FALSE(client->IsConnected());
}

// Dispose ends delivery for good: B does not appear in the running call or in the one after it.
// The object can still be called, and a later Send is refused.
TEST_F(ReentrancyTest, DisposeInAListenerStopsDelivery) {
    std::vector<std::string> seen;
    client->AddEventListener(SFSEvent::EXTENSION_RESPONSE, Listener([&](EventPtr event) {
                                 seen.push_back(Command(event));
                                 client->Dispose();
                             }));
    QueuePushes({"A", "B"});
    client->ProcessEvents();
    client->ProcessEvents();
    EXPECT_EQ(seen, (std::vector<std::string>{"A"}));
    EXPECT_FALSE(client->IsConnected());
    client->Send(boost::make_shared<Requests::ExtensionRequest>("X"));  // refused, no crash
}

// The raw call holds no share in the client, and the listener drops the last one while
// ProcessEvents is still running. The client therefore has to keep itself alive until that call
// returns. The weak pointer shows that it is destroyed right afterwards and not leaked.
TEST_F(ReentrancyTest, DroppingTheLastReferenceInAListenerEndsDeliveryAndFreesTheClient) {
    std::vector<std::string> seen;
    boost::weak_ptr<SmartFox> watch = client;
    client->AddEventListener(SFSEvent::EXTENSION_RESPONSE, Listener([&](EventPtr event) {
                                 seen.push_back(Command(event));
                                 client.reset();  // the owner replaces its client object
                             }));
    QueuePushes({"A", "B"});
    SmartFox* raw = client.get();
    raw->ProcessEvents();
    EXPECT_EQ(seen, (std::vector<std::string>{"A"}));
    EXPECT_TRUE(watch.expired()) << "destroyed when ProcessEvents returned";
    // There is no client left to pump, so the recorder gets a null one and is used only to wait
    // for the server to see the socket close.
    EXPECT_TRUE(SfsEventRecorder(nullptr, false).PumpUntil([&] { return server.ConnectionCount() == 0; }));
}

// The listener records its event before it pumps again. Whether the inner call delivers the rest
// or leaves it to the outer one, the list must come out as A, B, C with nothing lost or repeated.
TEST_F(ReentrancyTest, PumpingAgainFromAListenerDoesNotReorderEvents) {
    std::vector<std::string> seen;
    client->AddEventListener(SFSEvent::EXTENSION_RESPONSE, Listener([&](EventPtr event) {
                                 seen.push_back(Command(event));
                                 client->ProcessEvents();
                             }));
    QueuePushes({"A", "B", "C"});
    client->ProcessEvents();
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "B", "C"}));
}

// Each block destroys its client at the closing brace in a different state: in the middle of
// connecting, logged in with a message that was never pumped, and never connected at all. The test
// would hang if a destructor waited for a thread that does not end.
TEST(ClientLifetime, DestroyingAConnectingOrConnectedClientJoinsItsThread) {
    ScriptedGameServer server;
    server.AcceptLogins("TestZone");
    {
        auto connecting = boost::make_shared<SmartFox>();
        connecting->Connect(server.Host(), server.Port());
    }
    {
        auto connected = boost::make_shared<SmartFox>();
        SfsEventRecorder events(connected);
        ASSERT_TRUE(sfstest::ConnectAndLogin(events, server.Host(), server.Port(), "TestZone", "alice"));
        server.SendExtension(server.UserIdOf("alice"), "UNREAD", nullptr);
    }
    {
        SmartFox neverConnected;  // not owned by a shared pointer: ProcessEvents still works
        neverConnected.ProcessEvents();
    }
    EXPECT_TRUE(SfsEventRecorder(nullptr, false).PumpUntil([&] { return server.ConnectionCount() == 0; }));
}
