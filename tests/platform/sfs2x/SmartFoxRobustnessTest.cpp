// What the server or the network can do wrong: malformed, truncated and oversized packets, packets
// cut anywhere in the byte stream, drops with and without a resumed session, forced disconnection.

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>
#include <mutex>
#include <sstream>
#include <thread>

#include "gameserver/ScriptedGameServer.h"
#include "platform/sfs2x/Protocol/PacketCodec.h"
#include "platform/sfs2x/Requests/Requests.h"
#include "platform/sfs2x/Util/Logger.h"
#include "support/HexBytes.h"
#include "support/SfsEventRecorder.h"

using namespace Sfs2X;
using Core::SFSEvent;
using Entities::Data::SFSArray;
using Entities::Data::SFSObject;
using sfstest::LoginAnswer;
using sfstest::LoginCall;
using sfstest::ScriptedGameServer;
using sfstest::SfsEventRecorder;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Sends a client bad or oddly cut bytes, or takes its connection away, and checks how it reacts.
// Small helpers build packets by hand, and a table of broken ones is run through a single
// parameterized test that expects a logged reason and a closed connection. The remaining tests
// cover input that must be tolerated and drops that may or may not be resumed. Most rest on a
// fixture that has already logged in, because resuming needs a login and a reconnection window set
// beforehand. Bad data and a lost network must stay distinct: only the latter may lead to a retry.
Bytes Hex(const std::string& text) {
    return support::HexBytes(text);
}

// Adds the short header: one flag byte and the payload size in two bytes, high byte first. A
// payload of 3 bytes gives 80 00 03 and then the data. The size must fit in 16 bits, so the
// payload may have at most 65535 bytes.
Bytes Plain(const Bytes& payload) {
    Bytes packet = {0x80, static_cast<std::uint8_t>(payload.size() >> 8),
                    static_cast<std::uint8_t>(payload.size())};
    packet.insert(packet.end(), payload.begin(), payload.end());
    return packet;
}

// Marks the payload as compressed by setting bit 0x20 in the flag byte, which turns 0x80 into
// 0xa0. The bytes are sent as they are and not deflated here, so a test can pass in something that
// is no zlib stream.
Bytes Compressed(const Bytes& zlib) {
    Bytes packet = Plain(zlib);
    packet[0] = 0xa0;
    return packet;
}

Bytes Framed(const boost::shared_ptr<Entities::Data::ISFSObject>& root) {
    return ScriptedGameServer::Frame(*root);
}

// Lets a nested object be written in place as an argument: the callback fills a new object, which
// is then returned.
boost::shared_ptr<Entities::Data::ISFSObject> Params(std::function<void(Entities::Data::ISFSObject&)> fill) {
    auto p = SFSObject::NewInstance();
    fill(*p);
    return p;
}

// Captures the library's log while a test runs.
struct LogCapture {
    LogCapture() {
        // The sink holds a pointer to this object, and lines may arrive from the client's network
        // thread while the test is searching them. Both sides therefore take the mutex.
        Util::SetLogSink([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(mutex);
            lines.push_back(line);
        });
    }
    // Removing the sink in the destructor means that a test which returns early from a failed
    // ASSERT does not leave the logger calling into a dead object.
    ~LogCapture() { Util::SetLogSink(nullptr); }
    bool Contains(const std::string& text) {
        std::lock_guard<std::mutex> lock(mutex);
        for (const auto& line : lines) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    std::mutex mutex;
    std::vector<std::string> lines;
};

struct LoggedInTest : ::testing::Test {
    void SetUp() override {
        // The window is set before the login so that it applies to the session the client gets.
        // Five seconds is ample for the tests that resume.
        server.SetReconnectionSeconds(5);
        server.SetLoginHandler("TestZone", [](const LoginCall&) {
            LoginAnswer answer;
            // A fixed user id lets the tests address this client directly, as in SendRaw(7, ...)
            // or Kick(7, 1).
            answer.userId = 7;
            return answer;
        });
        ASSERT_TRUE(
            sfstest::ConnectAndLogin(events, server.Host(), server.Port(), "TestZone", "alice", "pw"));
    }

    ScriptedGameServer server;
    boost::shared_ptr<SmartFox> client = boost::make_shared<SmartFox>();
    SfsEventRecorder events{client};
};

// One row of the table. The packet is stored as a function and built when its test runs, so the 64
// MiB buffer of one case is not allocated for the others.
struct MalformedCase {
    const char* name;
    std::function<Bytes()> bytes;
    const char* logged;  // part of the logged reason
};

// GoogleTest finds this overload by its argument type and uses it to show a failing case by name
// instead of as raw bytes.
void PrintTo(const MalformedCase& c, std::ostream* out) {
    *out << c.name;
}

// In the hand-written payloads 12 is an object, 00 01 its number of entries, 00 01 6b the key "k",
// and then come a type code and a value. The string case declares 0x30 = 48 bytes but supplies
// one. The oversized header declares 0x00fffffc = 16777212 bytes, which with its own 5 bytes makes
// 16777217, one more than 16 MiB. No body follows, so the client has to reject it on the header
// alone.
std::vector<MalformedCase> MalformedCases() {
    return {
        {"empty packet", [] { return Hex("80 00 00"); }, "empty packet"},
        // One byte over the client's 16 MiB cap on a packet.
        {"oversized packet (header only)", [] { return Hex("88 00 ff ff fc"); }, "exceeds the limit"},
        {"root is an array", [] { return Plain(Hex("11 00 00")); }, "expected type 18"},
        {"BOOL of 2", [] { return Plain(Hex("12 00 01 00 01 6b 01 02")); }, "neither 0 nor 1"},
        {"type code 19", [] { return Plain(Hex("12 00 01 00 01 6b 13")); }, "unknown type code 19"},
        {"truncated value", [] { return Plain(Hex("12 00 01 00 01 6b 04 00 00")); }, "truncated"},
        {"string longer than the packet", [] { return Plain(Hex("12 00 01 00 01 6b 08 00 30 41")); },
         "truncated"},
        {"bad zlib stream", [] { return Compressed(Hex("de ad be ef")); }, "bad zlib stream"},
        {"gzip instead of zlib",
         [] { return Compressed(Hex("1f 8b 08 00 00 00 00 00 00 03 4b 04 00 43 be b7 e8 01 00 00 00")); },
         "bad zlib stream"},
        {"compressed packet inflating beyond the limit",
         [] {
             // One byte over the client's 64 MiB cap on an inflated payload.
             const Bytes zeros(Protocol::kMaxInflatedPayloadSize + 1, 0);
             // A run of zeros compresses extremely well, so the packet itself stays far below the
             // packet cap and only the limit on inflated data can stop it.
             const Bytes zlib = Protocol::Deflate(zeros.data(), zeros.size());
             Bytes packet = {0xa8};
             // The flag byte 0xa8 announces a length of four bytes, not two. They are written from
             // the highest down: a size of 0x00012345 would go out as 00 01 23 45.
             for (int shift = 24; shift >= 0; shift -= 8) {
                 packet.push_back(static_cast<std::uint8_t>(zlib.size() >> shift));
             }
             packet.insert(packet.end(), zlib.begin(), zlib.end());
             return packet;
         },
         "inflates beyond"},
        {"nesting 40 levels deep",
         [] {
             Bytes payload;
             // Each round opens an object whose single entry "k" is the next object. After 39 of
             // them the empty object below closes the chain as level 40, which is past the limit
             // of 32. The whole payload is just 39 * 6 + 3 = 237 bytes, so size plays no part.
             for (int i = 0; i < 39; ++i) {
                 const Bytes head = Hex("12 00 01 00 01 6b");
                 payload.insert(payload.end(), head.begin(), head.end());
             }
             payload.insert(payload.end(), {0x12, 0x00, 0x00});
             return Plain(payload);
         },
         "deeper than 32"},
        {"no controller id",
         [] {
             // The envelope is built by hand because the "c" entry, which names the controller,
             // has to be missing.
             return Framed(Params([](auto& o) {
                 o.PutShort("a", 13);
                 o.PutSFSObject("p", SFSObject::NewInstance());
             }));
         },
         "without a controller id"},
        {"unknown controller",
         [] { return Framed(ScriptedGameServer::Envelope(5, 0, SFSObject::NewInstance())); },
         "unknown controller id 5"},
        {"parameters that are not an object",
         [] {
             return Framed(Params([](auto& o) {
                 o.PutByte("c", 1);
                 o.PutShort("a", 13);
                 // The "p" entry is present but holds a number, so a check for the key alone would
                 // not catch it.
                 o.PutInt("p", 3);
             }));
         },
         "not an object"},
        {"extension response without command",
         [] { return Framed(ScriptedGameServer::Envelope(1, 13, SFSObject::NewInstance())); },
         "without a command"},
        {"user variable of unknown type",
         [] {
             // A variable travels as an array of name, type and value. The message is well formed
             // up to the type 9, so the error comes from reading the variable and not from
             // decoding the packet.
             auto variable = SFSArray::NewInstance();
             variable->AddUtfString("UserCash");
             variable->AddByte(9);
             variable->AddInt(1);
             auto list = SFSArray::NewInstance();
             list->AddSFSArray(variable);
             return Framed(ScriptedGameServer::Envelope(0, 12, Params([&](auto& o) {
                                                            // The update names user 7, the client's own user, so
                                                            // the message is not simply passed over as being
                                                            // about someone unknown.
                                                            o.PutInt("u", 7);
                                                            o.PutSFSArray("vl", list);
                                                        })));
         },
         "unknown type 9"},
        {"variable whose value does not match its type",
         [] {
             auto variable = SFSArray::NewInstance();
             variable->AddUtfString("UserCash");
             variable->AddByte(3);  // DOUBLE
             // The type says DOUBLE but the value is a string. The client must compare the two and
             // not trust the declared type.
             variable->AddUtfString("lots");
             auto list = SFSArray::NewInstance();
             list->AddSFSArray(variable);
             return Framed(ScriptedGameServer::Envelope(0, 12, Params([&](auto& o) {
                                                            o.PutInt("u", 7);
                                                            o.PutSFSArray("vl", list);
                                                        })));
         },
         "does not match its type"},
        {"join reply with a broken room",
         [] {
             auto room = SFSArray::NewInstance();
             // The room array has a single element, and that is text where an id belongs.
             room->AddUtfString("not an id");
             return Framed(ScriptedGameServer::Envelope(0, 4, Params([&](auto& o) {
                                                            o.PutSFSArray("r", room);
                                                            o.PutSFSArray("ul", SFSArray::NewInstance());
                                                        })));
         },
         "malformed room array"},
    };
}

// Joins the logged-in fixture with the table row, so a fresh server and client are set up for each
// malformed packet.
struct MalformedPacketTest : LoggedInTest, ::testing::WithParamInterface<MalformedCase> {};

}  // namespace

TEST_P(MalformedPacketTest, ClosesTheConnectionWithALoggedReason) {
    // Created after the fixture has logged in, so only lines from the bad packet onwards are
    // searched.
    LogCapture log;
    server.SendRaw(7, GetParam().bytes());
    const auto lost = events.WaitFor(SFSEvent::CONNECTION_LOST);
    ASSERT_TRUE(lost);
    // To the listener the loss has the general reason "unknown". The exact cause is found only in
    // the log, which is why the log is searched as well.
    EXPECT_EQ(*lost->GetString("reason"), "unknown");
    EXPECT_FALSE(client->IsConnected());
    EXPECT_FALSE(client->MySelf());
    EXPECT_TRUE(log.Contains(GetParam().logged)) << "expected the log to say: " << GetParam().logged;
    // Bad data is no network drop: no reconnection although the server would allow one.
    EXPECT_EQ(events.Count(SFSEvent::CONNECTION_RETRY), 0u);
    // The client has to close its own end too. The server sees that as its connection count
    // reaching 0.
    EXPECT_TRUE(events.PumpUntil([&] { return server.ConnectionCount() == 0; }));
}

INSTANTIATE_TEST_SUITE_P(Packets, MalformedPacketTest, ::testing::ValuesIn(MalformedCases()),
                         [](const auto& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c) {
                                 // GoogleTest accepts only letters, digits and underscores in a
                                 // test name, so "BOOL of 2" becomes "BOOL_of_2". Two rows whose
                                 // names differ only in punctuation would clash. The cast is
                                 // needed because isalnum is undefined for negative char values.
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return name;
                         });

// TCP keeps the order of bytes but not the borders between writes, so the client has to find the
// packets by their headers. The first write holds ONE, TWO and two bytes of THREE, and the second
// write holds the rest.
TEST_F(LoggedInTest, PacketsCutAnywhereInTheStreamAreReassembled) {
    auto push = [](const std::string& command) {
        return Framed(ScriptedGameServer::Envelope(1, 13, Params([&](auto& o) {
                                                       o.PutUtfString("c", command);
                                                       o.PutSFSObject("p", SFSObject::NewInstance());
                                                   })));
    };
    Bytes stream = push("ONE");
    const Bytes two = push("TWO");
    const Bytes three = push("THREE");
    stream.insert(stream.end(), two.begin(), two.end());
    stream.insert(stream.end(), three.begin(), three.begin() + 2);  // the header is cut too
    server.SendRaw(7, stream);
    // The pause lets the client read the first part by itself. Without it the two writes could
    // arrive together and the cut would not be tested.
    events.PumpFor(std::chrono::milliseconds(30));
    server.SendRaw(7, Bytes(three.begin() + 2, three.end()));
    for (const char* command : {"ONE", "TWO", "THREE"}) {
        const auto event = events.WaitFor(SFSEvent::EXTENSION_RESPONSE);
        ASSERT_TRUE(event) << command;
        EXPECT_EQ(*event->GetString("cmd"), command);
    }
    EXPECT_TRUE(client->IsConnected());
}

// Nothing is raised for the first two messages. The third is the proof: it comes behind them on
// the same stream, so its arrival shows that the client read past both and stayed connected.
TEST_F(LoggedInTest, UnknownSystemMessagesAndUnaskedPongsAreIgnored) {
    LogCapture log;
    server.SendRaw(7, Framed(ScriptedGameServer::Envelope(0, 777, SFSObject::NewInstance())));
    server.SendRaw(7, Framed(ScriptedGameServer::Envelope(0, 29, SFSObject::NewInstance())));
    // Integer fields of system messages may come in any width: an INT controller, a LONG room id.
    server.SendRaw(7, Framed(Params([](auto& o) {
                       o.PutInt("c", 1);
                       o.PutLong("a", 13);
                       o.PutSFSObject("p", Params([](auto& p) {
                                          p.PutUtfString("c", "WIDE");
                                          p.PutLong("r", 99);
                                      }));
                   })));
    const auto event = events.WaitFor(SFSEvent::EXTENSION_RESPONSE);
    ASSERT_TRUE(event);
    EXPECT_EQ(*event->GetString("cmd"), "WIDE");
    // An unknown room does not stop the event. It is delivered with its command and without a
    // room.
    EXPECT_FALSE(event->GetRoom("room")) << "room 99 is not known";
    EXPECT_TRUE(client->IsConnected());
    EXPECT_TRUE(log.Contains("Unknown server event received; id: 777"));
}

// Whether a packet is inflated depends on the flag in its header and not on its size, so even this
// tiny one sent in compressed form must be read.
TEST_F(LoggedInTest, CompressedPacketsOfAnySizeAreInflated) {
    auto small = ScriptedGameServer::Envelope(1, 13, Params([](auto& o) {
                                                  o.PutUtfString("c", "TINY");
                                                  o.PutSFSObject("p", SFSObject::NewInstance());
                                              }));
    server.SendRaw(7, ScriptedGameServer::Frame(*small, true));
    const auto event = events.WaitFor(SFSEvent::EXTENSION_RESPONSE);
    ASSERT_TRUE(event);
    EXPECT_EQ(*event->GetString("cmd"), "TINY");
}

// A resumed session looks like a pause to the listener: CONNECTION_RETRY, then CONNECTION_RESUME,
// with no loss and no second login. The user stays logged in, and IsConnected is false only
// between the two events.
TEST_F(LoggedInTest, ADropResumesTheSessionWithinTheWindow) {
    server.DropConnection(7);
    ASSERT_TRUE(events.WaitFor(SFSEvent::CONNECTION_RETRY));
    EXPECT_FALSE(client->IsConnected()) << "frozen while reconnecting";
    // What the server sends meanwhile is held for the session.
    server.SendExtension(7, "HELD", nullptr);
    ASSERT_TRUE(events.WaitFor(SFSEvent::CONNECTION_RESUME));
    EXPECT_TRUE(client->IsConnected());
    ASSERT_TRUE(client->MySelf());
    EXPECT_EQ(client->MySelf()->Name(), "alice");
    const auto held = events.WaitFor(SFSEvent::EXTENSION_RESPONSE);
    ASSERT_TRUE(held);
    EXPECT_EQ(*held->GetString("cmd"), "HELD");
    EXPECT_EQ(events.Count(SFSEvent::CONNECTION_LOST), 0u);

    // The reconnection's handshake named the old session.
    std::vector<sfstest::Request> handshakes;
    // Logins and other requests are recorded in the same list, so the handshakes are picked out by
    // controller 0 and action 0.
    for (const auto& request : server.Requests()) {
        if (request.controller == 0 && request.action == 0) {
            handshakes.push_back(request);
        }
    }
    // One handshake belongs to the first connect and one to the reconnection. The count is
    // asserted because the lines below index the second entry.
    ASSERT_EQ(handshakes.size(), 2u);
    ASSERT_TRUE(handshakes[1].params->GetUtfString("rt"));
    EXPECT_EQ(handshakes[1].session, handshakes[0].session);

    // The held message showed that the server can still reach the client. This round trip shows
    // that sending works as well after the resume.
    server.OnExtension("PING", [](const sfstest::ExtensionCall& call) { call.Reply(nullptr); });
    client->Send(boost::make_shared<Requests::ExtensionRequest>("PING"));
    ASSERT_TRUE(events.WaitFor(SFSEvent::EXTENSION_RESPONSE));
}

TEST_F(LoggedInTest, ARefusedReconnectionEndsInConnectionLost) {
    // Set before the drop, because the client may try to reconnect as soon as it notices that the
    // connection is gone.
    server.SetAcceptReconnection(false);
    server.DropConnection(7);
    ASSERT_TRUE(events.WaitFor(SFSEvent::CONNECTION_RETRY));
    const auto lost = events.WaitFor(SFSEvent::CONNECTION_LOST);
    ASSERT_TRUE(lost);
    EXPECT_EQ(*lost->GetString("reason"), "unknown");
    EXPECT_EQ(events.Count(SFSEvent::CONNECTION_RESUME), 0u);
    EXPECT_FALSE(client->MySelf());
}

// Disconnect has to end the retry phase as well as a live connection. The loss then has the reason
// "manual", and the attempts that were still running must not report a second one.
TEST_F(LoggedInTest, DisconnectWhileReconnectingStopsTheAttempts) {
    server.SetAcceptReconnection(false);
    server.DropConnection(7);
    ASSERT_TRUE(events.WaitFor(SFSEvent::CONNECTION_RETRY));
    client->Disconnect();
    const auto lost = events.WaitFor(SFSEvent::CONNECTION_LOST);
    ASSERT_TRUE(lost);
    EXPECT_EQ(*lost->GetString("reason"), "manual");
    events.PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(events.Count(SFSEvent::CONNECTION_LOST), 1u);
}

// The server is given no reconnection time here, so the client goes straight to CONNECTION_LOST
// without a retry event.
TEST(Reconnection, WithoutAWindowADropIsALoss) {
    ScriptedGameServer server;
    server.AcceptLogins("TestZone");
    auto client = boost::make_shared<SmartFox>();
    SfsEventRecorder events(client);
    ASSERT_TRUE(sfstest::ConnectAndLogin(events, server.Host(), server.Port(), "TestZone", "alice"));
    server.DropConnection(server.UserIdOf("alice"));
    const auto lost = events.WaitFor(SFSEvent::CONNECTION_LOST);
    ASSERT_TRUE(lost);
    EXPECT_EQ(*lost->GetString("reason"), "unknown");
    EXPECT_EQ(events.Count(SFSEvent::CONNECTION_RETRY), 0u);
}

// The server is held by pointer so that it can be destroyed in the middle of the test. That cuts
// the connection and also leaves nothing to reconnect to, so it is the one-second window that must
// end the retries.
TEST(Reconnection, AServerThatStaysAwayEndsTheRetryWhenTheWindowCloses) {
    auto server = std::make_unique<ScriptedGameServer>();
    server->SetReconnectionSeconds(1);
    server->AcceptLogins("TestZone");
    auto client = boost::make_shared<SmartFox>();
    SfsEventRecorder events(client);
    ASSERT_TRUE(sfstest::ConnectAndLogin(events, server->Host(), server->Port(), "TestZone", "alice"));
    server.reset();
    ASSERT_TRUE(events.WaitFor(SFSEvent::CONNECTION_RETRY));
    // The loss comes only once the window has run out, so this wait has to be clearly longer than
    // the 1 second set above.
    const auto lost = events.WaitFor(SFSEvent::CONNECTION_LOST, std::chrono::seconds(5));
    ASSERT_TRUE(lost);
    EXPECT_EQ(*lost->GetString("reason"), "unknown");
    EXPECT_FALSE(client->IsConnected());
}

// The server does offer a window of 5 seconds, but without a login there is no user session to
// resume. The drop is therefore reported as a loss at once.
TEST(Reconnection, BeforeLoginADropIsALoss) {
    auto server = std::make_unique<ScriptedGameServer>();
    server->SetReconnectionSeconds(5);
    auto client = boost::make_shared<SmartFox>();
    SfsEventRecorder events(client);
    ASSERT_TRUE(sfstest::ConnectClient(events, server->Host(), server->Port()));
    server.reset();
    const auto lost = events.WaitFor(SFSEvent::CONNECTION_LOST);
    ASSERT_TRUE(lost);
    EXPECT_EQ(events.Count(SFSEvent::CONNECTION_RETRY), 0u);
}

// The server announces the disconnection, so the client knows that it was meant and does not retry
// although the window is open. The code 1 reaches the listener as the reason "kick".
TEST_F(LoggedInTest, AForcedDisconnectionGivesItsReasonAndNoRetry) {
    server.Kick(7, 1);
    const auto lost = events.WaitFor(SFSEvent::CONNECTION_LOST);
    ASSERT_TRUE(lost);
    EXPECT_EQ(*lost->GetString("reason"), "kick");
    events.PumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(events.Count(SFSEvent::CONNECTION_RETRY), 0u);
    EXPECT_FALSE(client->IsConnected());
}

// All three requests are sent before the first delayed answer is read. Each reply returns its own
// parameters, so "i" must come back as 0, 1, 2.
TEST_F(LoggedInTest, SlowAnswersStillArriveInOrder) {
    server.SetResponseDelay(std::chrono::milliseconds(20));
    server.OnExtension("SLOW", [](const sfstest::ExtensionCall& call) { call.Reply(call.params); });
    for (int i = 0; i < 3; ++i) {
        client->Send(boost::make_shared<Requests::ExtensionRequest>(
            "SLOW", Params([i](auto& o) { o.PutInt("i", i); })));
    }
    for (int i = 0; i < 3; ++i) {
        const auto event = events.WaitFor(SFSEvent::EXTENSION_RESPONSE);
        ASSERT_TRUE(event);
        EXPECT_EQ(*event->GetSFSObject("params")->GetInt("i"), i);
    }
}
