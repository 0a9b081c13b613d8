// Connecting, the handshake, logging in and out, and closing, against the scripted server.

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include "gameserver/ScriptedGameServer.h"
#include "platform/sfs2x/Requests/Requests.h"
#include "platform/sfs2x/Util/Logger.h"
#include "platform/sfs2x/Util/PasswordUtil.h"
#include "support/SfsEventRecorder.h"

using namespace Sfs2X;
using Core::SFSEvent;
using sfstest::LoginAnswer;
using sfstest::LoginCall;
using sfstest::ScriptedGameServer;
using sfstest::SfsEventRecorder;

namespace {

// Each test drives a SmartFox client against its own scripted server and checks both ends: the
// events the client raises and the requests the server recorded. The server's behaviour is set
// before the client connects or logs in, then a request is sent and WaitFor pumps the client until
// the expected event turns up. Client state such as IsConnected and MySelf is read after that
// event. The recorder is built from the client and so has to be declared after it. The last test
// needs no server and checks the password hash alone.
struct ConnectionTest : ::testing::Test {
    ScriptedGameServer server;
    boost::shared_ptr<SmartFox> client = boost::make_shared<SmartFox>(true);
    SfsEventRecorder events{client};
};

}  // namespace

// The login handler writes to locals of the test by reference. They are read only after LOGIN has
// arrived, and that event is the client's view of the handler's answer, so the handler has already
// run by then.
TEST_F(ConnectionTest, HandshakeThenConnectionEventThenLoginWithSaltedPassword) {
    std::string hashSeen;
    bool passwordOk = false;
    server.SetLoginHandler("TestZone", [&](const LoginCall& call) {
        hashSeen = call.passwordHash;
        // The password never arrives as text, so the handler cannot compare strings. PasswordIs
        // checks the candidate "secret" against the hash the client sent.
        passwordOk = call.PasswordIs("secret") && call.userName == "alice";
        LoginAnswer answer;
        answer.data = Entities::Data::SFSObject::NewInstance();
        answer.data->PutUtfString("welcome", "Xin chào");
        return answer;
    });
    auto config = boost::make_shared<Util::ConfigData>();
    config->Host = server.Host();
    config->Port = server.Port();
    config->Zone = "TestZone";
    client->Connect(config);
    // Connect only starts the work. The outcome comes later as a CONNECTION event, which is raised
    // for success and failure alike and told apart by its "success" value.
    EXPECT_FALSE(client->IsConnected()) << "not connected while the socket is opening";

    const auto connection = events.WaitFor(SFSEvent::CONNECTION);
    ASSERT_TRUE(connection);
    ASSERT_TRUE(connection->GetBool("success"));
    EXPECT_TRUE(*connection->GetBool("success"));
    EXPECT_TRUE(client->IsConnected());
    // The handshake is the first thing a client sends, so it is at index 0 and a login that
    // follows directly is at index 1.
    const auto handshake = server.Requests().at(0);
    EXPECT_EQ(handshake.action, 0);
    EXPECT_EQ(*handshake.params->GetUtfString("api"), "1.8.0");
    EXPECT_EQ(*handshake.params->GetUtfString("cl"), "C++");
    // A first connection has no earlier session to name, so "rt" must be absent. It is present in
    // the handshake of a reconnection.
    EXPECT_FALSE(handshake.params->ContainsKey("rt"));

    client->Send(boost::make_shared<Requests::LoginRequest>("alice", "secret"));
    const auto login = events.WaitFor(SFSEvent::LOGIN);
    ASSERT_TRUE(login);
    EXPECT_TRUE(passwordOk);
    // An MD5 digest has 16 bytes and each is written as two hex digits, which gives 32 characters.
    EXPECT_EQ(hashSeen.size(), 32u);
    EXPECT_EQ(*login->GetString("zone"), "TestZone");
    // The text holds a letter outside ASCII, so this also checks that UTF-8 survives the way from
    // server to client.
    EXPECT_EQ(*login->GetSFSObject("data")->GetUtfString("welcome"), "Xin chào");
    // The untyped map holds the same values for listeners that cast them.
    EXPECT_EQ(boost::static_pointer_cast<Entities::Data::ISFSObject>((*login->Params())["data"]),
              login->GetSFSObject("data"));
    ASSERT_TRUE(client->MySelf());
    EXPECT_EQ(client->MySelf()->Name(), "alice");
    EXPECT_TRUE(client->MySelf()->IsItMe());
    EXPECT_EQ(client->CurrentZone(), "TestZone");
}

// The handler supplies just the error code and its parameters. The client must raise the finished
// sentence: code 3 with the parameter "alice" becomes "Wrong password for user alice". A refused
// login leaves MySelf empty.
TEST_F(ConnectionTest, LoginErrorCarriesTheFilledInMessage) {
    server.SetLoginHandler("TestZone", [](const LoginCall& call) {
        LoginAnswer answer;
        answer.accept = false;
        answer.errorCode = 3;
        answer.errorParams = {call.userName};
        return answer;
    });
    ASSERT_TRUE(sfstest::ConnectClient(events, server.Host(), server.Port()));
    client->Send(boost::make_shared<Requests::LoginRequest>("alice", "wrong"));
    const auto error = events.WaitFor(SFSEvent::LOGIN_ERROR);
    ASSERT_TRUE(error);
    EXPECT_EQ(*error->GetString("errorMessage"), "Wrong password for user alice");
    EXPECT_EQ(*error->GetInt("errorCode"), 3);
    EXPECT_FALSE(client->MySelf());
}

// The login request names no zone, so the one given at connect time, "Nowhere", is used. The
// server has no handler for it and answers with an error that quotes the name.
TEST_F(ConnectionTest, LoginToAnUnknownZoneFails) {
    ASSERT_TRUE(sfstest::ConnectClient(events, server.Host(), server.Port(), "Nowhere"));
    client->Send(boost::make_shared<Requests::LoginRequest>("alice", ""));
    const auto error = events.WaitFor(SFSEvent::LOGIN_ERROR);
    ASSERT_TRUE(error);
    EXPECT_EQ(*error->GetString("errorMessage"), "Requested Zone Nowhere does not exist");
}

// An empty password is the exception to hashing: "pw" goes out as an empty string and not as the
// 32-character digest of the salt alone. The "p" key is left out when the login has no extra
// parameters.
TEST_F(ConnectionTest, EmptyPasswordIsSentEmpty) {
    server.AcceptLogins("TestZone");
    ASSERT_TRUE(sfstest::ConnectAndLogin(events, server.Host(), server.Port(), "TestZone", "guest", ""));
    const auto login = server.Requests().at(1);
    EXPECT_EQ(*login.params->GetUtfString("pw"), "");
    EXPECT_FALSE(login.params->ContainsKey("p"));
}

TEST_F(ConnectionTest, RefusedHandshakeReportsAFailedConnection) {
    // The two strings fill the places in the message in order: first the version the client has,
    // then the one the server requires.
    server.RefuseHandshakes(0, {"1.8.0", "2.0.0"});
    client->Connect(server.Host(), server.Port());
    const auto connection = events.WaitFor(SFSEvent::CONNECTION);
    ASSERT_TRUE(connection);
    EXPECT_FALSE(*connection->GetBool("success"));
    EXPECT_EQ(*connection->GetString("errorMessage"),
              "Client API version is obsolete: 1.8.0; required version: 2.0.0");
    EXPECT_FALSE(client->IsConnected());
}

TEST_F(ConnectionTest, NoServerReportsAFailedConnection) {
    unsigned short closedPort = 0;
    {
        // The server lives only inside this block. Its port is read while it is running and then
        // released, which leaves a port number with nothing listening on it.
        ScriptedGameServer gone;
        closedPort = gone.Port();
    }
    client->Connect("127.0.0.1", closedPort);
    const auto connection = events.WaitFor(SFSEvent::CONNECTION);
    ASSERT_TRUE(connection);
    EXPECT_FALSE(*connection->GetBool("success"));
    // Only the presence of a message is checked, not its wording.
    EXPECT_TRUE(connection->GetString("errorMessage"));
    EXPECT_FALSE(client->IsConnected());
}

// The socket does open here, so it is the missing reply that must end the attempt. With a limit of
// 1 second the client reports a failed CONNECTION and also closes its socket, which the server
// sees as its connection count falling to 0.
TEST_F(ConnectionTest, AServerThatNeverAnswersTheHandshakeFailsTheConnection) {
    server.IgnoreHandshakes(true);
    auto config = boost::make_shared<Util::ConfigData>();
    config->Host = server.Host();
    config->Port = server.Port();
    config->ConnectTimeoutSeconds = 1;
    client->Connect(config);
    const auto connection = events.WaitFor(SFSEvent::CONNECTION);
    ASSERT_TRUE(connection);
    EXPECT_FALSE(*connection->GetBool("success"));
    EXPECT_EQ(*connection->GetString("errorMessage"), "no handshake reply in time");
    EXPECT_FALSE(client->IsConnected());
    EXPECT_TRUE(events.PumpUntil([&] { return server.ConnectionCount() == 0; }));
}

TEST_F(ConnectionTest, DisconnectRaisesManualLossOnceAndClosesTheSocket) {
    server.AcceptLogins("TestZone");
    ASSERT_TRUE(sfstest::ConnectAndLogin(events, server.Host(), server.Port(), "TestZone", "alice"));
    client->Disconnect();
    client->Disconnect();  // a second call does nothing
    EXPECT_FALSE(client->IsConnected());
    const auto lost = events.WaitFor(SFSEvent::CONNECTION_LOST);
    ASSERT_TRUE(lost);
    EXPECT_EQ(*lost->GetString("reason"), "manual");
    EXPECT_FALSE(client->MySelf());
    EXPECT_TRUE(events.PumpUntil([&] { return server.ConnectionCount() == 0; }));
    // WaitFor returns at the first loss event. Pumping for another 50 ms gives a second one time
    // to show up before the count is checked.
    events.PumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(events.Count(SFSEvent::CONNECTION_LOST), 1u);
}

// A connect that is stopped early reports CONNECTION_LOST with the reason "manual" and no
// CONNECTION event at all. The extra 100 ms of pumping would reveal a late one from the abandoned
// attempt.
TEST_F(ConnectionTest, DisconnectWhileConnectingStopsTheConnect) {
    client->Connect(server.Host(), server.Port());
    client->Disconnect();
    const auto lost = events.WaitFor(SFSEvent::CONNECTION_LOST);
    ASSERT_TRUE(lost);
    EXPECT_EQ(*lost->GetString("reason"), "manual");
    events.PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(events.Count(SFSEvent::CONNECTION), 0u);
    EXPECT_FALSE(client->IsConnected());
    // The client can connect again afterwards.
    EXPECT_TRUE(sfstest::ConnectClient(events, server.Host(), server.Port()));
}

// Logging out ends the user's session in the zone but not the connection: MySelf is cleared while
// IsConnected stays true, so "bob" can log in without a new handshake.
TEST_F(ConnectionTest, LogoutKeepsTheSocketForAnotherLogin) {
    server.AcceptLogins("TestZone");
    ASSERT_TRUE(sfstest::ConnectAndLogin(events, server.Host(), server.Port(), "TestZone", "alice"));
    client->Send(boost::make_shared<Requests::LogoutRequest>());
    const auto logout = events.WaitFor(SFSEvent::LOGOUT);
    ASSERT_TRUE(logout);
    EXPECT_EQ(*logout->GetString("zone"), "TestZone");
    EXPECT_FALSE(client->MySelf());
    EXPECT_TRUE(client->IsConnected());
    client->Send(boost::make_shared<Requests::LoginRequest>("bob", "", "TestZone"));
    ASSERT_TRUE(events.WaitFor(SFSEvent::LOGIN));
    EXPECT_EQ(client->MySelf()->Name(), "bob");
}

// Five sends are refused, each for a state the client knows by itself, and each must leave at
// least one log line, hence the minimum of 5. The server must have recorded one request, the
// handshake from ConnectClient.
TEST_F(ConnectionTest, RequestsThatCannotBeSentAreRefusedLocally) {
    std::vector<std::string> lines;
    Util::SetLogSink([&](const std::string& line) { lines.push_back(line); });
    client->Send(boost::make_shared<Requests::ExtensionRequest>("X"));  // not connected
    ASSERT_TRUE(sfstest::ConnectClient(events, server.Host(), server.Port()));
    client->Send(boost::make_shared<Requests::ExtensionRequest>("X"));          // not logged in
    client->Send(boost::make_shared<Requests::LeaveRoomRequest>());             // no room
    client->Send(boost::make_shared<Requests::PublicMessageRequest>("hello"));  // no room
    client->Send(nullptr);
    Util::SetLogSink(nullptr);
    // A request that slipped through would need a moment to reach the server, so the count is
    // taken after this pause.
    events.PumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(server.Requests().size(), 1u) << "only the handshake reached the server";
    EXPECT_GE(lines.size(), 5u);
}

TEST_F(ConnectionTest, DebugLogNeverShowsPasswordsOrTokens) {
    std::vector<std::string> lines;
    // Log lines can come from the client's network thread as well as from the test's thread, so
    // appending is guarded.
    std::mutex linesMutex;
    Util::SetLogSink([&](const std::string& line) {
        std::lock_guard<std::mutex> lock(linesMutex);
        lines.push_back(line);
    });
    std::string token;
    server.SetLoginHandler("TestZone", [&](const LoginCall& call) {
        token = call.sessionToken;
        return LoginAnswer();
    });
    ASSERT_TRUE(sfstest::ConnectClient(events, server.Host(), server.Port()));
    auto params = Entities::Data::SFSObject::NewInstance();
    // Custom login parameters are logged with the rest of the message, so values under keys such
    // as "pass" and "fbToken" have to be masked too.
    params->PutUtfString("pass", "plain-pass-value");
    params->PutUtfString("fbToken", "fb-token-value");
    client->Send(boost::make_shared<Requests::LoginRequest>("alice", "secret-value", "TestZone", params));
    ASSERT_TRUE(events.WaitFor(SFSEvent::LOGIN));
    Util::SetLogSink(nullptr);
    // This repeats the client's own calculation, session token followed by password, to get the
    // exact hash that went over the wire. The hash must stay out of the log just like the plain
    // password and the token.
    const std::string hash = Util::PasswordUtil::MD5Password(token + "secret-value");
    // An empty log would pass the search for secrets without proving anything. Finding "alice"
    // shows that the login message really was logged.
    bool sawLogin = false;
    for (const std::string& line : lines) {
        sawLogin = sawLogin || line.find("alice") != std::string::npos;
        for (const std::string& secret : {std::string("secret-value"), std::string("plain-pass-value"),
                                          std::string("fb-token-value"), hash, token}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
    EXPECT_TRUE(sawLogin) << "the debug log does show the rest of the message";
}

TEST(PasswordUtil, MD5PasswordIsLowerCaseHexOfTheUtf8Bytes) {
    EXPECT_EQ(Util::PasswordUtil::MD5Password("abc123tokensecret"), "59a65045dade1fcaed58412af6a978d6");
    EXPECT_EQ(Util::PasswordUtil::MD5Password("secret"), "5eb65d433a752f20d1da4eb86c784c8a");
    // The input is given as raw UTF-8: seven letters in ten bytes, because three of them take two
    // bytes each. A hex escape runs on through following hex digits, so a letter from a to f
    // placed right after one would change the byte.
    EXPECT_EQ(Util::PasswordUtil::MD5Password("t\xc3\xb6k\xc3\xa9np\xc3\xa4"),
              "6db1099c1ca953b09262f90c27ec2af8");
    // Empty input still gives a full digest. The empty "pw" of a login without a password is
    // therefore decided outside this function.
    EXPECT_EQ(Util::PasswordUtil::MD5Password(""), "d47674ac2c7e54972b55dccb0338e717");
}
