// The packets of the protocol's recorded session, byte for byte: what the client sends for each
// request, and what it makes of the server's messages.

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>
#include <sstream>

#include "platform/sfs2x/Core/ClientState.h"
#include "platform/sfs2x/Core/SFSEvent.h"
#include "platform/sfs2x/Core/ServerMessageHandler.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "platform/sfs2x/Entities/Invitation.h"
#include "platform/sfs2x/Entities/Room.h"
#include "platform/sfs2x/Entities/User.h"
#include "platform/sfs2x/Exceptions/SFSError.h"
#include "platform/sfs2x/Protocol/PacketCodec.h"
#include "platform/sfs2x/Requests/Requests.h"
#include "platform/sfs2x/Util/SFSErrorCodes.h"
#include "support/HexBytes.h"

using namespace Sfs2X;
using Core::SFSEvent;
using Entities::Data::SFSObject;
using Bytes = std::vector<std::uint8_t>;

namespace {

Bytes Hex(const std::string& text) {
    return support::HexBytes(text);
}

// The session of the recording: token abc123token, user 7 "alice", room 1 "Lobby".
Requests::RequestContext RecordedSession() {
    Requests::RequestContext context;
    context.sessionToken = "abc123token";
    context.configZone = "TestZone";
    context.loggedIn = true;
    context.mySelf = boost::make_shared<Entities::User>(7, "alice");
    context.lastJoinedRoom = boost::make_shared<Entities::Room>(1, "Lobby");
    return context;
}

Bytes Packet(const Requests::IRequest& request, Requests::RequestContext context = RecordedSession()) {
    Requests::Message message;
    std::string error;
    EXPECT_TRUE(request.Build(context, message, error)) << error;
    return Protocol::EncodePacket(*Requests::ToEnvelope(message), 1024, 10000);
}

}  // namespace

TEST(ProtocolBytes, RequestsMatchTheRecordedPackets) {
    auto login = RecordedSession();
    login.loggedIn = false;
    login.mySelf.reset();
    EXPECT_EQ(
        Packet(Requests::LoginRequest("alice", "secret", "TestZone"), login),
        Hex("80 00 56 12 00 03 00 01 63 02 00 00 01 61 03 00 01 00 01 70 12 00 03 00 02 7a 6e 08 00 08 54 65 "
            "73 74 5a 6f 6e 65 00 02 75 6e 08 00 05 61 6c 69 63 65 00 02 70 77 08 00 20 35 39 36 61 61 36 39 "
            "32 31 34 31 35 33 33 36 39 33 33 65 64 35 63 32 31 65 64 38 62 31 31 35 65"));
    EXPECT_EQ(Packet(Requests::LogoutRequest()),
              Hex("80 00 14 12 00 03 00 01 63 02 00 00 01 61 03 00 02 00 01 70 12 00 00"));
    EXPECT_EQ(Packet(Requests::LeaveRoomRequest()),
              Hex("80 00 14 12 00 03 00 01 63 02 00 00 01 61 03 00 0e 00 01 70 12 00 00"));
    EXPECT_EQ(
        Packet(Requests::PublicMessageRequest("hi")),
        Hex("80 00 31 12 00 03 00 01 63 02 00 00 01 61 03 00 07 00 01 70 12 00 04 00 01 74 02 00 00 01 72 04 "
            "00 00 00 01 00 01 75 04 00 00 00 07 00 01 6d 08 00 02 68 69"));
    auto move = SFSObject::NewInstance();
    move->PutInt("n", 5);
    EXPECT_EQ(
        Packet(Requests::ExtensionRequest("move", move)),
        Hex("80 00 34 12 00 03 00 01 63 02 01 00 01 61 03 00 0d 00 01 70 12 00 03 00 01 63 08 00 04 6d 6f 76 "
            "65 00 01 72 04 ff ff ff ff 00 01 70 12 00 01 00 01 6e 04 00 00 00 05"));
    const Bytes inRoom = Packet(Requests::ExtensionRequest("move", move, RecordedSession().lastJoinedRoom));
    EXPECT_EQ(Bytes(inRoom.begin() + 33, inRoom.begin() + 41), Hex("00 01 72 04 00 00 00 01"));
    EXPECT_EQ(
        Packet(Requests::SubscribeRoomGroupRequest("cards")),
        Hex("80 00 1f 12 00 03 00 01 63 02 00 00 01 61 03 00 0f 00 01 70 12 00 01 00 01 67 08 00 05 63 61 72 "
            "64 73"));
    Bytes unsubscribe =
        Hex("80 00 1f 12 00 03 00 01 63 02 00 00 01 61 03 00 10 00 01 70 12 00 01 00 01 67 08 00 05 "
            "63 61 72 64 73");
    EXPECT_EQ(Packet(Requests::UnsubscribeRoomGroupRequest("cards")), unsubscribe);
}

TEST(ProtocolBytes, LargePayloadsAreCompressedAndTheSizeLimitHolds) {
    auto big = SFSObject::NewInstance();
    big->PutUtfString("t", std::string(2000, 'a'));
    const Bytes compressed = Protocol::EncodePacket(*big, 1024, 10000);
    EXPECT_EQ(compressed[0], 0xa0);
    EXPECT_EQ(compressed[3], 0x78);
    EXPECT_EQ(compressed[4], 0x9c);
    const Bytes plain = Protocol::EncodePacket(*big, 5000, 10000);
    EXPECT_EQ(plain[0], 0x80);

    // The limit counts the header: a 497-byte payload fits 500, a 498-byte one does not.
    auto sized = [](std::size_t payload) {
        auto o = SFSObject::NewInstance();
        o->PutUtfString("k", std::string(payload - 9, 'x'));  // 12 00 01 00 01 6b 08 LL LL + text
        return o;
    };
    EXPECT_EQ(Protocol::EncodePacket(*sized(497), 100000, 500).size(), 500u);
    EXPECT_THROW(Protocol::EncodePacket(*sized(498), 100000, 500), Exceptions::SFSCodecError);

    // Above 65335 bytes the length takes four bytes.
    auto huge = SFSObject::NewInstance();
    huge->PutText("k", std::string(65330, 'x'));
    const Bytes wide = Protocol::EncodePacket(*huge, 1000000, 1000000);
    EXPECT_EQ(wide[0], 0x88);
    EXPECT_EQ(Bytes(wide.begin() + 1, wide.begin() + 5), Hex("00 00 ff 3d"));
}

namespace {

struct Received {
    Core::ClientState state;
    Core::ServerMessageHandler::Events events;
    Core::ServerMessageHandler::Outcome outcome;

    void Feed(const std::string& hex) {
        const Bytes bytes = Hex(hex);
        Protocol::PacketReader reader;
        reader.Append(bytes.data(), bytes.size());
        boost::shared_ptr<Entities::Data::ISFSObject> packet;
        std::string error;
        ASSERT_EQ(reader.Next(packet, error), Protocol::PacketReader::Status::Packet) << error;
        events.clear();
        outcome = Core::ServerMessageHandler(state).Handle(*packet, events);
    }
    const Core::BaseEvent& Only(const boost::shared_ptr<std::string>& type) const {
        EXPECT_EQ(events.size(), 1u);
        EXPECT_EQ(*events.at(0)->Type(), *type);
        return *events.at(0);
    }
};

}  // namespace

TEST(ProtocolBytes, ServerMessagesOfTheRecordedSession) {
    Received r;
    r.Feed(
        "80 00 38 12 00 03 00 01 63 02 00 00 01 61 03 00 00 00 01 70 12 00 03 00 02 74 6b 08 00 0b 61 62 63 "
        "31 32 "
        "33 74 6f 6b 65 6e 00 02 63 74 04 00 00 04 00 00 02 6d 73 04 00 07 a1 20");
    EXPECT_EQ(r.outcome.kind, Core::ServerMessageHandler::Outcome::Kind::HandshakeDone);
    EXPECT_EQ(r.state.sessionToken, "abc123token");
    EXPECT_EQ(r.state.maxMessageSize, 500000u);

    r.Feed(
        "80 00 85 12 00 03 00 01 63 02 00 00 01 61 03 00 01 00 01 70 12 00 07 00 02 7a 6e 08 00 08 54 65 73 "
        "74 5a "
        "6f 6e 65 00 02 75 6e 08 00 05 61 6c 69 63 65 00 02 69 64 04 00 00 00 07 00 02 70 69 03 00 01 00 02 "
        "72 73 "
        "03 00 00 00 02 72 6c 11 00 01 11 00 09 04 00 00 00 01 08 00 05 4c 6f 62 62 79 08 00 07 64 65 66 61 "
        "75 6c "
        "74 01 00 01 00 01 00 03 00 01 03 00 32 11 00 00 00 01 70 12 00 01 00 02 6c 76 04 00 00 00 03");
    const auto& login = r.Only(SFSEvent::LOGIN);
    EXPECT_EQ(*login.GetString("zone"), "TestZone");
    EXPECT_EQ(login.GetUser("user")->Id(), 7);
    EXPECT_EQ(*login.GetSFSObject("data")->GetInt("lv"), 3);
    const auto lobby = r.state.rooms->GetRoomById(1);
    ASSERT_TRUE(lobby);
    EXPECT_EQ(lobby->GroupId(), "default");
    EXPECT_FALSE(lobby->IsPasswordProtected());
    EXPECT_EQ(lobby->UserCount(), 1);
    EXPECT_EQ(lobby->MaxUsers(), 50);

    r.Feed(
        "80 00 60 12 00 03 00 01 63 02 00 00 01 61 03 00 04 00 01 70 12 00 02 00 01 72 11 00 09 04 00 00 00 "
        "01 08 "
        "00 05 4c 6f 62 62 79 08 00 07 64 65 66 61 75 6c 74 01 00 01 00 01 00 03 00 01 03 00 32 11 00 00 00 "
        "02 75 "
        "6c 11 00 01 11 00 05 04 00 00 00 07 08 00 05 61 6c 69 63 65 03 00 01 03 00 00 11 00 00");
    EXPECT_EQ(r.Only(SFSEvent::ROOM_JOIN).GetRoom("room"), lobby);
    EXPECT_EQ(r.state.lastJoinedRoom, lobby);
    EXPECT_EQ(lobby->GetUserById(7), r.state.mySelf);

    r.Feed(
        "80 00 45 12 00 03 00 01 63 02 00 00 01 61 03 03 e8 00 01 70 12 00 02 00 01 72 04 00 00 00 01 00 01 "
        "75 11 "
        "00 05 04 00 00 00 08 08 00 03 62 6f 62 03 00 01 03 00 00 11 00 01 11 00 03 08 00 02 68 70 02 02 04 "
        "00 00 "
        "00 05");
    const auto bob = r.Only(SFSEvent::USER_ENTER_ROOM).GetUser("user");
    EXPECT_EQ(bob->Name(), "bob");
    EXPECT_EQ(*bob->GetVariable("hp")->GetIntValue(), 5) << "a 3-element variable with a BYTE type code";

    r.Feed(
        "80 00 23 12 00 03 00 01 63 02 00 00 01 61 03 03 e9 00 01 70 12 00 02 00 01 72 04 00 00 00 01 00 02 "
        "75 63 "
        "03 00 02");
    const auto& count = r.Only(SFSEvent::USER_COUNT_CHANGE);
    EXPECT_EQ(*count.GetInt("uCount"), 2);
    EXPECT_EQ(*count.GetInt("sCount"), 0);

    r.Feed(
        "80 00 35 12 00 03 00 01 63 02 01 00 01 61 03 00 0d 00 01 70 12 00 03 00 01 63 08 00 05 6d 6f 76 65 "
        "64 00 "
        "01 70 12 00 01 00 01 78 04 00 00 00 03 00 01 72 04 00 00 00 01");
    const auto& moved = r.Only(SFSEvent::EXTENSION_RESPONSE);
    EXPECT_EQ(*moved.GetString("cmd"), "moved");
    EXPECT_EQ(*moved.GetSFSObject("params")->GetInt("x"), 3);
    EXPECT_EQ(moved.GetRoom("room"), lobby);

    r.Feed(
        "80 00 50 12 00 03 00 01 63 02 00 00 01 61 03 01 2c 00 01 70 12 00 04 00 01 75 11 00 05 04 00 00 00 "
        "08 08 "
        "00 03 62 6f 62 03 00 01 03 00 00 11 00 00 00 01 74 03 00 1e 00 02 69 69 04 00 00 04 d2 00 01 70 12 "
        "00 01 "
        "00 03 6d 73 67 08 00 05 70 6c 61 79 3f");
    const auto invitation = r.Only(SFSEvent::INVITATION).GetInvitation("invitation");
    EXPECT_EQ(invitation->Id(), 1234);
    EXPECT_EQ(invitation->Inviter(), bob);
    EXPECT_EQ(*invitation->Params()->GetUtfString("msg"), "play?");

    r.Feed(
        "80 00 24 12 00 03 00 01 63 02 00 00 01 61 03 03 ec 00 01 70 12 00 02 00 01 72 04 00 00 00 01 00 01 "
        "75 04 "
        "00 00 00 08");
    EXPECT_EQ(r.Only(SFSEvent::USER_EXIT_ROOM).GetUser("user"), bob);
    EXPECT_FALSE(lobby->ContainsUser(8));

    r.Feed("80 00 1c 12 00 03 00 01 63 02 00 00 01 61 03 03 eb 00 01 70 12 00 01 00 01 72 04 00 00 00 01");
    EXPECT_EQ(r.Only(SFSEvent::ROOM_REMOVE).GetRoom("room"), lobby);
    EXPECT_FALSE(r.state.lastJoinedRoom);

    r.Feed("80 00 1a 12 00 03 00 01 63 02 00 00 01 61 03 03 ed 00 01 70 12 00 01 00 02 64 72 02 01");
    EXPECT_EQ(r.outcome.kind, Core::ServerMessageHandler::Outcome::Kind::Disconnected);
    EXPECT_EQ(r.outcome.reason, "kick");
}

TEST(ProtocolBytes, ErrorRepliesBecomeErrorEvents) {
    struct Case {
        std::int16_t action;
        boost::shared_ptr<std::string> type;
        std::int16_t code;
        std::vector<std::string> params;
        const char* message;
    };
    const Case cases[] = {
        {1, SFSEvent::LOGIN_ERROR, 3, {"alice"}, "Wrong password for user alice"},
        {4, SFSEvent::ROOM_JOIN_ERROR, 20, {"Ban 10"}, "Room Ban 10 is full"},
        {6,
         SFSEvent::ROOM_CREATION_ERROR,
         12,
         {"Ban 10"},
         "A Room with the same name already exists: Ban 10"},
        {15, SFSEvent::ROOM_GROUP_SUBSCRIBE_ERROR, 25, {"9"}, "Group 9 does not exist"},
        {16, SFSEvent::ROOM_GROUP_UNSUBSCRIBE_ERROR, 26, {"9"}, "Group 9 is not subscribed"},
        {1, SFSEvent::LOGIN_ERROR, 99, {}, "Server error 99"},
    };
    for (const Case& c : cases) {
        Core::ClientState state;
        Core::ServerMessageHandler::Events events;
        auto p = SFSObject::NewInstance();
        p->PutShort("ec", c.code);
        p->PutUtfStringArray("ep", c.params);
        auto packet = SFSObject::NewInstance();
        packet->PutByte("c", 0);
        packet->PutShort("a", c.action);
        packet->PutSFSObject("p", p);
        Core::ServerMessageHandler(state).Handle(*packet, events);
        ASSERT_EQ(events.size(), 1u) << c.message;
        EXPECT_EQ(*events[0]->Type(), *c.type);
        EXPECT_EQ(*events[0]->GetString("errorMessage"), c.message);
        EXPECT_EQ(*events[0]->GetInt("errorCode"), c.code);
    }
}

TEST(ProtocolBytes, AUserLostLeavesEveryJoinedRoom) {
    Core::ClientState state;
    state.mySelf = boost::make_shared<Entities::User>(7, "alice");
    auto bob = boost::make_shared<Entities::User>(8, "bob");
    state.users->AddOrUpdate(bob);
    for (int id : {1, 2}) {
        auto room = boost::make_shared<Entities::Room>(id, "r" + std::to_string(id));
        room->SetJoined(true);
        room->AddUser(bob);
        state.rooms->AddOrUpdate(room);
    }
    auto packet = SFSObject::NewInstance();
    packet->PutByte("c", 0);
    packet->PutShort("a", 1002);
    auto p = SFSObject::NewInstance();
    p->PutInt("u", 8);
    packet->PutSFSObject("p", p);
    Core::ServerMessageHandler::Events events;
    Core::ServerMessageHandler(state).Handle(*packet, events);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(*events[0]->Type(), *SFSEvent::USER_EXIT_ROOM);
    EXPECT_EQ(events[1]->GetRoom("room")->Id(), 2);
    EXPECT_FALSE(state.users->GetUserById(8));
}
