// A logged-in session against the scripted server: extension round trips, server-side joins, rooms
// and groups, users entering and leaving, variables, public messages and invitations.

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>
#include <random>

#include "gameserver/ScriptedGameServer.h"
#include "platform/sfs2x/Requests/Requests.h"
#include "support/SfsEventRecorder.h"

using namespace Sfs2X;
using Core::SFSEvent;
using Entities::Data::SFSObject;
using sfstest::ExtensionCall;
using sfstest::LoginAnswer;
using sfstest::LoginCall;
using sfstest::RoomSpec;
using sfstest::ScriptedGameServer;
using sfstest::SfsEventRecorder;
using sfstest::UserSpec;

namespace {

// Tests read several of these defaults back: currencyCode "QXV", cash 5000 and the 4 seats.
// Changing one here means changing those expectations too. Callers vary id, name and group alone.
RoomSpec Table(std::int32_t id, const std::string& name, const std::string& group) {
    RoomSpec room;
    room.id = id;
    room.name = name;
    room.group = group;
    room.isGame = true;
    room.maxUsers = 4;
    room.maxSpectators = 2;
    room.variables = {sfstest::StringVar("currencyCode", "QXV"), sfstest::DoubleVar("cash", 5000)};
    return room;
}

// Starts each test with alice logged in as user 7, knowing the rooms of group "lobby" and sitting
// in none.
struct SessionTest : ::testing::Test {
    void SetUp() override {
        // The rooms of groups "1" and "2" exist before the login, yet the login answer names
        // "lobby" alone. They stay unknown to the client until it subscribes, which is what the
        // group tests build on.
        server.AddRoom(Table(1, "Lobby", "lobby"));
        server.AddRoom(Table(10, "Ban 10", "1"));
        server.AddRoom(Table(11, "Ban 11", "1"));
        server.AddRoom(Table(20, "Ban 20", "2"));
        // The handler has to be in place before ConnectAndLogin below, since the server answers
        // the login from it.
        server.SetLoginHandler("Mavix_TLMN", [](const LoginCall&) {
            LoginAnswer answer;
            answer.userId = 7;
            answer.groups = {"lobby"};
            answer.variables = {sfstest::DoubleVar("UserCash", 125000.5), sfstest::StringVar("UserID", "u7")};
            return answer;
        });
        // ASSERT rather than EXPECT: a fatal failure in SetUp keeps gtest from running the test
        // body against a session that never logged in.
        ASSERT_TRUE(
            sfstest::ConnectAndLogin(events, server.Host(), server.Port(), "Mavix_TLMN", "alice", "pw"));
        // The login's variables raise an update event of their own. Taking it here serves two
        // ends: MySelf() has its variables when the body starts, and a later wait for
        // USER_VARIABLES_UPDATE gets the update the test itself caused.
        ASSERT_TRUE(events.WaitFor(SFSEvent::USER_VARIABLES_UPDATE));
    }

    // Declaration order matters: events is built from client, so client must come first.
    // Destruction runs backwards, which leaves the server standing until the recorder and this
    // reference to the client are gone.
    ScriptedGameServer server;
    boost::shared_ptr<SmartFox> client = boost::make_shared<SmartFox>();
    SfsEventRecorder events{client};
};

}  // namespace

TEST_F(SessionTest, LoginFillsTheRoomListAndOwnVariables) {
    const auto lobby = client->RoomManager()->GetRoomListFromGroup("lobby");
    ASSERT_EQ(lobby->size(), 1u);
    EXPECT_EQ(lobby->at(0)->Name(), "Lobby");
    EXPECT_TRUE(client->RoomManager()->ContainsGroup("lobby"));
    EXPECT_TRUE(client->RoomManager()->GetRoomListFromGroup("1")->empty()) << "not subscribed yet";
    // Typed getters return something that must be dereferenced, and it is empty when the variable
    // holds another type, as the string read of UserCash below shows. Dereference only where the
    // type is certain.
    EXPECT_EQ(*client->MySelf()->GetVariable("UserCash")->GetDoubleValue(), 125000.5);
    EXPECT_EQ(*client->MySelf()->GetVariable("UserID")->GetStringValue(), "u7");
    EXPECT_FALSE(client->MySelf()->GetVariable("UserCash")->GetStringValue());
    // An unknown name gives a null variable, so callers test the result before asking for its
    // value.
    EXPECT_FALSE(client->MySelf()->GetVariable("Missing"));
}

TEST_F(SessionTest, ZoneExtensionRoundTrip) {
    server.OnExtension("GET_GAME_LIST", [](const ExtensionCall& call) {
        auto answer = SFSObject::NewInstance();
        answer->PutBool("status", true);
        // Adding one proves that the number travelled both ways: 41 goes out, the handler reads
        // it, and 42 comes back. A plain echo could not be told from the client's own params.
        answer->PutInt("echo", *call.params->GetInt("n") + 1);
        call.Reply(answer);
    });
    auto params = SFSObject::NewInstance();
    params->PutInt("n", 41);
    client->Send(boost::make_shared<Requests::ExtensionRequest>("GET_GAME_LIST", params));
    const auto response = events.WaitFor(SFSEvent::EXTENSION_RESPONSE);
    ASSERT_TRUE(response);
    EXPECT_EQ(*response->GetString("cmd"), "GET_GAME_LIST");
    EXPECT_TRUE(*response->GetSFSObject("params")->GetBool("status"));
    EXPECT_EQ(*response->GetSFSObject("params")->GetInt("echo"), 42);
    // The request was built without a room, so the event has none either. On the server's side the
    // same absence appears as room id -1.
    EXPECT_FALSE(response->GetRoom("room"));
    const auto request = server.ExtensionRequests("GET_GAME_LIST").at(0);
    EXPECT_EQ(request.RoomId(), -1);
    EXPECT_EQ(request.userId, 7);
}

TEST_F(SessionTest, ServerSideJoinIsAppliedBeforeTheAnswerThatFollows) {
    // The lobby asks to sit at a table; the server joins the user and then answers.
    server.OnExtension("USER_JOIN_ROOM", [](const ExtensionCall& call) {
        // The join must be sent before Reply: the test is about the client applying messages in
        // the order they arrive. The target is fixed at room 1, whatever the params say.
        call.server->JoinRoom(call.request.userId, 1);
        auto answer = SFSObject::NewInstance();
        answer->PutBool("status", true);
        call.Reply(answer);
    });
    // Bob sits in the room before the own user joins, so he has to arrive with the join itself and
    // not through a later enter event. The fourth value is his player id, read back below as 2.
    server.UserEnter(1, UserSpec{8, "bob", 1, 2, {sfstest::StringVar("DisplayName", "Bob")}});
    boost::shared_ptr<Entities::Room> joinedWhenAnswered;
    // The room is read inside the handler to pin the moment of the answer. Read after WaitFor, it
    // would not show whether the join had been applied by the time the answer was delivered.
    events.OnNext(SFSEvent::EXTENSION_RESPONSE,
                  [&](const SfsEventRecorder::EventPtr&) { joinedWhenAnswered = client->LastJoinedRoom(); });
    client->Send(boost::make_shared<Requests::ExtensionRequest>("USER_JOIN_ROOM", SFSObject::NewInstance()));
    ASSERT_TRUE(events.WaitFor(SFSEvent::EXTENSION_RESPONSE));
    ASSERT_TRUE(joinedWhenAnswered);
    EXPECT_EQ(joinedWhenAnswered->Id(), 1);
    EXPECT_TRUE(joinedWhenAnswered->IsJoined());
    // Two users: bob, who was there before, and the own user.
    EXPECT_EQ(joinedWhenAnswered->GetUserList().size(), 2u);
    const auto bob = joinedWhenAnswered->GetUserByName("bob");
    ASSERT_TRUE(bob);
    EXPECT_EQ(*bob->GetVariable("DisplayName")->GetStringValue(), "Bob");
    EXPECT_EQ(bob->GetPlayerId(1), 2);
    EXPECT_EQ(*joinedWhenAnswered->GetVariable("currencyCode")->GetStringValue(), "QXV");
    EXPECT_TRUE(joinedWhenAnswered->IsGame());
    EXPECT_EQ(joinedWhenAnswered->MaxUsers(), 4);
    const auto join = events.WaitFor(SFSEvent::ROOM_JOIN);
    ASSERT_TRUE(join);
    // Compares pointers: the event refers to the very room object that LastJoinedRoom() returned,
    // not to an equal copy.
    EXPECT_EQ(join->GetRoom("room"), joinedWhenAnswered);
}

namespace {

// Adds a seat in room 1 to the logged-in session, for tests that need a joined room.
struct TableTest : SessionTest {
    void SetUp() override {
        // The base set-up must run first, as the join below needs user 7 to be logged in.
        SessionTest::SetUp();
        server.JoinRoom(7, 1);
        // The join is started by the server and takes effect when its message is processed, so
        // LastJoinedRoom() is read only after the event.
        ASSERT_TRUE(events.WaitFor(SFSEvent::ROOM_JOIN));
        room = client->LastJoinedRoom();
        ASSERT_TRUE(room);
    }
    // Holding the pointer keeps the room object alive after the user leaves, so a test can still
    // ask it whether it is joined.
    boost::shared_ptr<Entities::Room> room;
};

}  // namespace

TEST_F(TableTest, RoomExtensionRoundTripAndRoomPushes) {
    server.OnExtension("PLAYER_ENTER_ROOM", [](const ExtensionCall& call) {
        EXPECT_EQ(call.roomId, 1);
        auto snapshot = SFSObject::NewInstance();
        snapshot->PutIntArray("cards", {3, 17, 51});
        // The reply goes out under another command than the request. The client reports the
        // command of the answer, so a listener must match on GAME_STATE here and not on
        // PLAYER_ENTER_ROOM.
        call.Reply("GAME_STATE", snapshot);
    });
    // Null params are allowed when sending: the server sees an empty object, checked below with
    // Size() 0. The third argument ties the request to the room, which the handler sees as room id
    // 1.
    client->Send(boost::make_shared<Requests::ExtensionRequest>("PLAYER_ENTER_ROOM", nullptr, room));
    const auto state = events.WaitFor(SFSEvent::EXTENSION_RESPONSE);
    ASSERT_TRUE(state);
    EXPECT_EQ(*state->GetString("cmd"), "GAME_STATE");
    EXPECT_EQ(*state->GetSFSObject("params")->GetIntArray("cards"), (std::vector<std::int32_t>{3, 17, 51}));
    EXPECT_EQ(state->GetRoom("room"), room);
    EXPECT_EQ(server.ExtensionRequests("PLAYER_ENTER_ROOM").at(0).ExtensionParams()->Size(), 0u);

    // A push nobody asked for arrives as the same EXTENSION_RESPONSE event as an answer; the
    // command is what tells them apart.
    server.SendExtensionToRoom(1, "PLAYER_CHANGE_CASH", nullptr);
    const auto push = events.WaitFor(SFSEvent::EXTENSION_RESPONSE);
    ASSERT_TRUE(push);
    EXPECT_EQ(*push->GetString("cmd"), "PLAYER_CHANGE_CASH");
    EXPECT_EQ(push->GetSFSObject("params")->Size(), 0u) << "params are never empty pointers";
}

TEST_F(TableTest, UsersEnterAndLeaveTheJoinedRoom) {
    server.UserEnter(1, UserSpec{9, "carol", 1, 3, {sfstest::DoubleVar("UserCash", 10)}});
    const auto enter = events.WaitFor(SFSEvent::USER_ENTER_ROOM);
    ASSERT_TRUE(enter);
    EXPECT_EQ(enter->GetUser("user")->Name(), "carol");
    EXPECT_EQ(enter->GetRoom("room"), room);
    EXPECT_TRUE(room->ContainsUser(9));
    // The room and the user manager share one object for carol, so a change seen through one is
    // seen through the other.
    EXPECT_EQ(client->UserManager()->GetUserById(9), enter->GetUser("user"));
    EXPECT_EQ(room->UserCount(), 2);

    server.UserExit(1, 9);
    const auto exit = events.WaitFor(SFSEvent::USER_EXIT_ROOM);
    ASSERT_TRUE(exit);
    // The exit event still carries the whole user, although by then she is gone from the room and
    // from the user manager. A listener that needs her name or id must take it from the event.
    EXPECT_EQ(exit->GetUser("user")->Id(), 9);
    EXPECT_FALSE(room->ContainsUser(9));
    EXPECT_FALSE(client->UserManager()->GetUserById(9));
}

TEST_F(TableTest, AJoinedGameRoomCountsItsPlayersAndSpectatorsApart) {
    // Players have a player id above 0, spectators -1; the own user is player 1.
    server.UserEnter(1, UserSpec{8, "bob", 1, 2});
    server.UserEnter(1, UserSpec{9, "carol", 1, -1});
    server.UserEnter(1, UserSpec{10, "dave", 1, -1});
    // Three users enter, so waiting for a single enter event would be too early. The condition is
    // the room's own list: the own user, bob, carol and dave make 4.
    ASSERT_TRUE(events.PumpUntil([&] { return room->GetUserList().size() == 4; }));
    // Of the four, the own user and bob are players, carol and dave spectators: 2 and 2.
    // UserCount() is therefore smaller than the user list in a game room with spectators.
    EXPECT_EQ(room->UserCount(), 2);
    EXPECT_EQ(room->SpectatorCount(), 2);

    server.UserExit(1, 9);
    ASSERT_TRUE(events.PumpUntil([&] { return !room->ContainsUser(9); }));
    // Carol was a spectator, so her leaving lowers the spectators from 2 to 1 and must not touch
    // the players.
    EXPECT_EQ(room->UserCount(), 2);
    EXPECT_EQ(room->SpectatorCount(), 1);

    // In a room that is no game every user counts.
    RoomSpec chat;
    chat.id = 2;
    chat.name = "Chat";
    server.AddRoom(chat);
    server.JoinRoom(7, 2);
    // The user is still in room 1, so LastJoinedRoom() is already set; the wait has to check for
    // id 2 and not merely for a room.
    ASSERT_TRUE(events.PumpUntil([&] { return client->LastJoinedRoom()->Id() == 2; }));
    const auto joined = client->LastJoinedRoom();
    // Player id 0 would not count as a player in a game. Here bob is counted all the same, which
    // gives 2 users and no spectators.
    server.UserEnter(2, UserSpec{8, "bob", 1, 0});
    ASSERT_TRUE(events.PumpUntil([&] { return joined->ContainsUser(8); }));
    EXPECT_EQ(joined->UserCount(), 2);
    EXPECT_EQ(joined->SpectatorCount(), 0);
}

TEST_F(TableTest, LeavingTheRoomClearsTheLastJoinedRoom) {
    // No room is named, so the request carries no "r" key, as the last line of the test checks.
    client->Send(boost::make_shared<Requests::LeaveRoomRequest>());
    const auto exit = events.WaitFor(SFSEvent::USER_EXIT_ROOM);
    ASSERT_TRUE(exit);
    // Leaving is reported by the same event as somebody else's exit. IsItMe() is what separates
    // the two cases.
    EXPECT_TRUE(exit->GetUser("user")->IsItMe());
    EXPECT_FALSE(client->LastJoinedRoom());
    EXPECT_FALSE(room->IsJoined());
    // Nothing was sent after the leave request, so back() is that request.
    EXPECT_EQ(server.Requests().back().action, 14);
    EXPECT_FALSE(server.Requests().back().params->ContainsKey("r"));
}

TEST_F(TableTest, PublicMessagesEchoWithTheSenderAndData) {
    auto data = SFSObject::NewInstance();
    data->PutInt("emoji", 4);
    client->Send(boost::make_shared<Requests::PublicMessageRequest>("Chào cả nhà", data));
    // The sender gets his own message back as an event, so a chat view that also adds the text on
    // sending would show it twice.
    const auto own = events.WaitFor(SFSEvent::PUBLIC_MESSAGE);
    ASSERT_TRUE(own);
    EXPECT_EQ(*own->GetString("message"), "Chào cả nhà");
    EXPECT_TRUE(own->GetUser("sender")->IsItMe());
    EXPECT_EQ(*own->GetSFSObject("data")->GetInt("emoji"), 4);
    EXPECT_EQ(own->GetRoom("room"), room);
    // The test gave neither user nor room: the client filled in its own id 7 as "u" and the joined
    // room 1 as "r".
    const auto sent = server.Requests().back();
    EXPECT_EQ(*sent.params->GetInt("u"), 7);
    EXPECT_EQ(*sent.params->GetInt("r"), 1);

    // Bob has to be in the room before he speaks, so that the event can offer a User with his name
    // as the sender.
    server.UserEnter(1, UserSpec{8, "bob"});
    server.SendPublicMessage(1, 8, "hi");
    const auto other = events.WaitFor(SFSEvent::PUBLIC_MESSAGE);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->GetUser("sender")->Name(), "bob");
    // A message sent without data still gives an empty object, so listeners need no null check on
    // "data".
    EXPECT_EQ(other->GetSFSObject("data")->Size(), 0u);
}

TEST_F(TableTest, VariableUpdatesChangeTheEntitiesFirst) {
    // The room starts with cash 5000 from Table(), so the null variable has something to delete.
    server.SetRoomVariables(1, {sfstest::IntVar("totalUser", 3), sfstest::NullVar("cash")});
    const auto roomUpdate = events.WaitFor(SFSEvent::ROOM_VARIABLES_UPDATE);
    ASSERT_TRUE(roomUpdate);
    EXPECT_EQ(roomUpdate->GetRoom("room"), room);
    // A deleted variable is listed among the changed ones too, in the order sent. A listener must
    // therefore expect a listed name to be missing from the room.
    EXPECT_EQ(*roomUpdate->GetStringList("changedVars"), (std::vector<std::string>{"totalUser", "cash"}));
    EXPECT_EQ(*room->GetVariable("totalUser")->GetIntValue(), 3);
    EXPECT_FALSE(room->ContainsVariable("cash")) << "a NULL variable deletes";

    // One variable is overwritten and one is new; both are reported as changed.
    server.SetUserVariables(7, {sfstest::DoubleVar("UserCash", 99), sfstest::BoolVar("Owner", true)});
    const auto userUpdate = events.WaitFor(SFSEvent::USER_VARIABLES_UPDATE);
    ASSERT_TRUE(userUpdate);
    EXPECT_EQ(userUpdate->GetUser("user"), client->MySelf());
    EXPECT_EQ(*userUpdate->GetStringList("changedVars"), (std::vector<std::string>{"UserCash", "Owner"}));
    EXPECT_EQ(*client->MySelf()->GetVariable("UserCash")->GetDoubleValue(), 99);
    EXPECT_TRUE(*client->MySelf()->GetVariable("Owner")->GetBoolValue());
}

TEST_F(SessionTest, GroupSubscriptionListsTheGroupsRooms) {
    client->Send(boost::make_shared<Requests::SubscribeRoomGroupRequest>("1"));
    const auto subscribed = events.WaitFor(SFSEvent::ROOM_GROUP_SUBSCRIBE);
    ASSERT_TRUE(subscribed);
    EXPECT_EQ(*subscribed->GetString("groupId"), "1");
    // The event brings the rooms that exist at that moment, Ban 10 and Ban 11. Rooms created later
    // come one by one through ROOM_ADD.
    ASSERT_EQ(subscribed->GetRoomList("newRooms")->size(), 2u);
    const auto tables = client->RoomManager()->GetRoomListFromGroup("1");
    ASSERT_EQ(tables->size(), 2u);
    EXPECT_EQ(tables->at(0)->Name(), "Ban 10");
    EXPECT_EQ(*tables->at(1)->GetVariable("cash")->GetDoubleValue(), 5000);

    server.AddRoom(Table(12, "Ban 12", "1"));
    const auto added = events.WaitFor(SFSEvent::ROOM_ADD);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->GetRoom("room")->Id(), 12);
    server.AddRoom(Table(21, "Ban 21", "2"));  // not subscribed: not told
    // The update also serves as a marker: it is sent after room 21 was added, so once it arrives,
    // an add event for that room would have been recorded as well. The user sits in neither room;
    // the subscription alone brings the variables.
    server.SetRoomVariables(10, {sfstest::IntVar("totalUser", 2)});
    const auto changed = events.WaitFor(SFSEvent::ROOM_VARIABLES_UPDATE);
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->GetRoom("room")->Id(), 10);
    server.RemoveRoom(11);
    const auto removed = events.WaitFor(SFSEvent::ROOM_REMOVE);
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->GetRoom("room")->Id(), 11);
    // Of rooms 10, 11 and 12, number 11 was removed, which leaves 2.
    EXPECT_EQ(client->RoomManager()->GetRoomListFromGroup("1")->size(), 2u);
    // Count still includes the event already taken by WaitFor, so 1 is room 12, and room 21 was
    // not announced.
    EXPECT_EQ(events.Count(SFSEvent::ROOM_ADD), 1u);

    client->Send(boost::make_shared<Requests::UnsubscribeRoomGroupRequest>("1"));
    const auto unsubscribed = events.WaitFor(SFSEvent::ROOM_GROUP_UNSUBSCRIBE);
    ASSERT_TRUE(unsubscribed);
    EXPECT_TRUE(client->RoomManager()->GetRoomListFromGroup("1")->empty());
    EXPECT_FALSE(client->RoomManager()->ContainsGroup("1"));
}

TEST_F(SessionTest, SubscriptionErrorsAreReported) {
    // The refusal comes back as an event of its own type; a caller that listens only for
    // ROOM_GROUP_UNSUBSCRIBE would hear nothing.
    client->Send(boost::make_shared<Requests::UnsubscribeRoomGroupRequest>("9"));
    const auto error = events.WaitFor(SFSEvent::ROOM_GROUP_UNSUBSCRIBE_ERROR);
    ASSERT_TRUE(error);
    EXPECT_EQ(*error->GetString("errorMessage"), "Group 9 is not subscribed");
}

TEST_F(SessionTest, InvitationsCarryInviterAndParams) {
    auto params = SFSObject::NewInstance();
    params->PutUtfString("msg", "bob mời bạn chơi");
    params->PutInt("roomID", 10);
    // The inviter shares no room with the own user, so his entity has to be made from the
    // invitation itself.
    server.Invite(7, UserSpec{8, "bob"}, 30, params, 1234);
    const auto event = events.WaitFor(SFSEvent::INVITATION);
    ASSERT_TRUE(event);
    const auto invitation = event->GetInvitation("invitation");
    ASSERT_TRUE(invitation);
    EXPECT_EQ(invitation->Id(), 1234);
    EXPECT_EQ(invitation->Inviter()->Name(), "bob");
    EXPECT_EQ(invitation->Invitee(), client->MySelf());
    EXPECT_EQ(invitation->SecondsForAnswer(), 30);
    EXPECT_EQ(*invitation->Params()->GetUtfString("msg"), "bob mời bạn chơi");
    EXPECT_EQ(*invitation->Params()->GetInt("roomID"), 10);
}

TEST_F(SessionTest, LargeMessagesAreCompressedBothWays) {
    server.OnExtension("ECHO", [](const ExtensionCall& call) { call.Reply(call.params); });
    auto params = SFSObject::NewInstance();
    // One letter repeated 5000 times shrinks to very little, so this is a message worth
    // compressing. The handler returns the same params, which makes the answer just as long.
    params->PutText("blob", std::string(5000, 'z'));
    client->Send(boost::make_shared<Requests::ExtensionRequest>("ECHO", params));
    const auto echo = events.WaitFor(SFSEvent::EXTENSION_RESPONSE);
    ASSERT_TRUE(echo);
    EXPECT_EQ(echo->GetSFSObject("params")->GetText("blob")->size(), 5000u);
}

TEST_F(SessionTest, MessagesOverTheServerLimitAreRefusedLocally) {
    // The limit of the handshake reply applies to what the client sends.
    ASSERT_EQ(client->MaxMessageSize(), 500000u);
    auto params = SFSObject::NewInstance();
    // Random bytes do not compress, so the packet stays above the limit.
    std::mt19937 random(7);
    // At 600000 bytes the array alone exceeds the limit of 500000, before any overhead of the
    // packet.
    Entities::Data::ByteArray noise(600000);
    for (auto& byte : noise) {
        // The generator yields 32 bits and the cast keeps the lowest 8. Its fixed seed gives the
        // same bytes in every run.
        byte = static_cast<std::uint8_t>(random());
    }
    params->PutByteArray("noise", noise);
    const auto before = server.Requests().size();
    client->Send(boost::make_shared<Requests::ExtensionRequest>("BIG", params));
    // No event is expected, so there is nothing to wait for; pumping for 50 ms gives a wrongly
    // sent packet time to reach the server before the count is compared.
    events.PumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(server.Requests().size(), before);
    // An oversized message is dropped alone: the session goes on and later requests can still be
    // sent.
    EXPECT_TRUE(client->IsConnected());
}

// Stands outside the fixture because the limits must be set before the handshake, and SessionTest
// has already connected by the time a body runs.
TEST(ServerLimitTest, PacketsFromTheServerMayBeLargerThanTheHandshakeLimit) {
    // The handshake's limit binds what the client sends; a login with a long room list and a large
    // lobby answer come compressed and larger than it, on the wire and inflated.
    ScriptedGameServer server;
    server.SetLimits(1024, 500);
    // Ids run from 100 to 399, which makes 300 rooms. The checks below rely on that count and on
    // 399 being the last id.
    for (std::int32_t id = 100; id < 400; ++id) {
        server.AddRoom(Table(id, "Bàn " + std::to_string(id), "lobby"));
    }
    server.SetLoginHandler("Mavix_TLMN", [](const LoginCall&) {
        LoginAnswer answer;
        answer.userId = 7;
        answer.groups = {"lobby"};
        return answer;
    });
    std::mt19937 random(11);
    // Random bytes hardly compress, so the answer stays around 40 times the client's limit of 500,
    // even packed.
    Entities::Data::ByteArray noise(20000);
    for (auto& byte : noise) {
        byte = static_cast<std::uint8_t>(random());
    }
    server.OnExtension("GET_GAME_LIST", [&noise](const ExtensionCall& call) {
        auto answer = SFSObject::NewInstance();
        answer->PutByteArray("noise", noise);
        call.Reply(answer);
    });
    auto client = boost::make_shared<SmartFox>();
    SfsEventRecorder events{client};
    ASSERT_TRUE(sfstest::ConnectAndLogin(events, server.Host(), server.Port(), "Mavix_TLMN", "alice", "pw"));
    EXPECT_EQ(client->MaxMessageSize(), 500u);
    const auto lobby = client->RoomManager()->GetRoomListFromGroup("lobby");
    ASSERT_EQ(lobby->size(), 300u);
    const auto last = client->RoomManager()->GetRoomById(399);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->Name(), "Bàn 399");

    // The limit still holds for what the client sends, so the request is kept small with empty
    // params.
    client->Send(boost::make_shared<Requests::ExtensionRequest>("GET_GAME_LIST", SFSObject::NewInstance()));
    const auto response = events.WaitFor(SFSEvent::EXTENSION_RESPONSE);
    ASSERT_TRUE(response);
    // Compares all 20000 bytes, so an answer cut off or garbled on the way would fail, not just a
    // missing one.
    EXPECT_EQ(*response->GetSFSObject("params")->GetByteArray("noise"), noise);
    EXPECT_TRUE(client->IsConnected());
}
