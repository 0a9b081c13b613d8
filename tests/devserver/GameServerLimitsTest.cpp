// The game server under the development server, with bare clients: requests outside the protocol's
// rules are refused or answered as its notes say, player ids stay unique in a room, an idle
// connection is closed and a client that stops reading is dropped.

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <thread>

#include "gameserver/ScriptedGameServer.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "platform/sfs2x/Entities/EntityRead.h"
#include "support/RawSfsClient.h"

using Sfs2X::Entities::Data::SFSObject;
using support::ErrorCode;
using support::RawSfsClient;
using ObjectPtr = RawSfsClient::ObjectPtr;

namespace {

// Each test gets its own server with one zone, "Zone", and two game rooms, 1 and 2, in the group
// "ban". The request tables below depend on these values: room 1 and "ban" exist, while room 99
// and "khong-co" do not.
struct GameServerLimits : ::testing::Test {
    GameServerLimits() {
        server.AcceptLogins("Zone");
        for (std::int32_t id : {1, 2}) {
            sfstest::RoomSpec room;
            room.id = id;
            room.name = "Ban " + std::to_string(id);
            room.group = "ban";
            room.isGame = true;
            server.AddRoom(room);
        }
    }
    // Stops at the first step that fails. An ErrorCode below zero means a reply without an error,
    // so the tests read zero and above as a refusal.
    bool LogIn(RawSfsClient& client, const std::string& name) {
        return client.Connect(server.Port()) && client.Handshake() &&
               ErrorCode(client.Login("Zone", name, "")) < 0;
    }
    // A ping answered: everything the server sent this client before it has arrived.
    static bool Pong(RawSfsClient& client) {
        return client.Send(0, 29, SFSObject::NewInstance()) && client.WaitFor(0, 29);
    }
    sfstest::ScriptedGameServer server;
};

ObjectPtr With(const std::string& key, const std::string& value) {
    auto p = SFSObject::NewInstance();
    p->PutUtfString(key, value);
    return p;
}

ObjectPtr WithInt(const std::string& key, std::int32_t value) {
    auto p = SFSObject::NewInstance();
    p->PutInt(key, value);
    return p;
}

TEST_F(GameServerLimits, RequestsOutsideTheRulesAreRefusedAsTheProtocolSays) {
    RawSfsClient early;
    ASSERT_TRUE(early.Connect(server.Port()));
    ASSERT_TRUE(early.Handshake());
    // The handshake is done but no login was sent, so this shows the subscription is refused for
    // want of a session and not for want of a connection.
    ASSERT_TRUE(early.Send(0, 15, With("g", "ban")));
    EXPECT_GE(ErrorCode(early.WaitFor(0, 15)), 0) << "a subscription before the login";

    RawSfsClient client;
    ASSERT_TRUE(LogIn(client, "nguoi1"));
    const struct {
        const char* what;
        std::int16_t action;
        ObjectPtr params;
        int error;  // -1: answered without an error
    } cases[] = {
        {"a group that does not exist", 15, With("g", "khong-co"), 25},
        {"a group that exists", 15, With("g", "ban"), -1},
        {"the lag monitor's ping", 29, SFSObject::NewInstance(), -1},
        {"a join of a room the client chose", 4, WithInt("i", 1), 28},
        {"a join of no room", 4, WithInt("i", 99), 22},
        {"a request this server does not serve", 27, SFSObject::NewInstance(), 28},
    };
    // All cases run on one logged-in connection, so a refusal that also closed it would make the
    // following cases fail.
    for (const auto& c : cases) {
        ASSERT_TRUE(client.Send(0, c.action, c.params)) << c.what;
        // WaitFor picks a reply by controller and action alone. Actions 15 and 4 each occur twice
        // in the table, so the reply is awaited before the next request goes out.
        const ObjectPtr reply = client.WaitFor(0, c.action);
        ASSERT_TRUE(reply) << c.what;
        EXPECT_EQ(ErrorCode(reply), c.error) << c.what;
    }
}

TEST_F(GameServerLimits, APublicMessageReachesOnlyTheSendersOwnRoom) {
    RawSfsClient member, outsider;
    ASSERT_TRUE(LogIn(member, "thanhvien"));
    ASSERT_TRUE(LogIn(outsider, "nguoingoai"));
    // The member alone enters room 1. The outsider stays logged in but roomless and merely names
    // the room in the message's "r".
    server.JoinRoom(server.UserIdOf("thanhvien"), 1);
    auto message = [](std::int32_t room, const std::string& text) {
        auto p = SFSObject::NewInstance();
        p->PutByte("t", 0);
        p->PutInt("r", room);
        p->PutUtfString("m", text);
        return p;
    };
    // The order of the two pings matters. The sender's pong shows the server has got past the
    // message, and the member's pong then shows that a delivery to the member would have arrived
    // already. Asked the other way round, the member's pong could overtake a delivery still to
    // come.
    ASSERT_TRUE(outsider.Send(0, 7, message(1, "tin-nhan-la")));
    ASSERT_TRUE(Pong(outsider));
    ASSERT_TRUE(Pong(member));
    EXPECT_EQ(member.Received().find("tin-nhan-la"), std::string::npos);
    // Once in the room, the same message is delivered.
    server.JoinRoom(server.UserIdOf("nguoingoai"), 1);
    // This rules out that the message above went missing because it was malformed: the sender's
    // membership and the text are what changed.
    ASSERT_TRUE(outsider.Send(0, 7, message(1, "tin-nhan-dung")));
    EXPECT_TRUE(member.WaitFor(0, 7));
}

// Three players enter, the first leaves and a fourth enters. An id taken from the head count would
// clash here: with ids 1, 2 and 3 given out and the first gone, two players remain, and "count
// plus one" would hand out 3 again.
TEST_F(GameServerLimits, PlayerIdsStayUniqueInARoom) {
    RawSfsClient clients[4];
    const char* names[] = {"motmot", "haihai", "baba33", "bonbon"};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(LogIn(clients[i], names[i]));
        server.JoinRoom(server.UserIdOf(names[i]), 2);
    }
    server.UserExit(2, server.UserIdOf(names[0]));
    ASSERT_TRUE(LogIn(clients[3], names[3]));
    server.JoinRoom(server.UserIdOf(names[3]), 2);
    const ObjectPtr joined = clients[3].WaitFor(0, 4);
    ASSERT_TRUE(joined);
    const auto users = joined->GetSFSArray("ul");
    ASSERT_TRUE(users);
    // The newcomer's own join reply lists the whole room: the two who stayed and the newcomer.
    ASSERT_EQ(users->Size(), 3u);
    std::set<std::int32_t> ids;
    for (std::size_t i = 0; i < users->Size(); ++i) {
        std::int32_t id = 0;
        // A user entry is an array, not a keyed object, and the player id is read from index 3.
        ASSERT_TRUE(Sfs2X::Entities::ReadInteger(*users->GetSFSArray(i), 3, id));
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 3u);
}

TEST_F(GameServerLimits, AnIdleConnectionIsClosed) {
    // The second limit is the one set here, and it must be in place before the client goes quiet.
    server.SetConnectionLimits({0, 1, 0});
    RawSfsClient quiet;
    ASSERT_TRUE(LogIn(quiet, "imlang1"));
    // The server says why before it hangs up, so the notice is awaited first and the close after
    // it.
    const ObjectPtr notice = quiet.WaitFor(0, 1005);
    ASSERT_TRUE(notice);
    EXPECT_EQ(*notice->GetByte("dr"), 0);  // idle
    EXPECT_TRUE(quiet.WaitClosed());
}

TEST_F(GameServerLimits, AClientThatStopsReadingIsDropped) {
    // The third limit is 1,048,576, while the loop below offers up to 400 messages of 64 KiB,
    // about 25 MiB, which is far more than the limit allows to pile up.
    server.SetConnectionLimits({0, 0, 1 << 20});
    RawSfsClient stalled;
    ASSERT_TRUE(LogIn(stalled, "khongdoc"));
    // The id is kept from before the flood, because the lookup by name gives 0 once the client is
    // dropped.
    const std::int32_t user = server.UserIdOf("khongdoc");
    // Random bytes barely shrink if a message is compressed, so the messages stay large. The fixed
    // seed repeats the same bytes on each run.
    std::mt19937 random(3);
    Sfs2X::Entities::Data::ByteArray noise(64 * 1024);
    for (auto& byte : noise) {
        byte = static_cast<std::uint8_t>(random());
    }
    auto big = SFSObject::NewInstance();
    big->PutByteArray("x", noise);
    // The loop ends as soon as the name is gone from the server; 400 is the bound that keeps a
    // server that never drops the client from looping for ever.
    for (int i = 0; i < 400 && server.UserIdOf("khongdoc") != 0; ++i) {
        server.SendExtension(user, "NHIEU", big);
    }
    EXPECT_EQ(server.UserIdOf("khongdoc"), 0);
    RawSfsClient next;
    EXPECT_TRUE(LogIn(next, "nguoimoi"));  // the others go on
}

}  // namespace
