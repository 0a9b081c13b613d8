// Invitations reaching the lobby: into a table of the same zone (joined at once), into another zone
// (a zone move, then the join after the new login's user information), from a host this client does
// not know, while invitations are blocked, and cancelled.

#include <gtest/gtest.h>

#include "net/CClient.h"
#include "net/CGameUserData.h"
#include "net/CNetwork.h"
#include "net/ConstantCommon.h"
#include "platform/sfs2x/Util/PasswordUtil.h"
#include "screens/CFrameLobby.h"
#include "screens/CGui.h"
#include "screens/LobbyFlowFixture.h"
#include "screens/LobbyGui.h"

namespace lobby_test {
namespace {

using sfstest::ExtensionCall;

// Pushes invitations from a test server, answers the confirm box they raise, and then compares the
// requests the server recorded with the invitation fields the lobby controller still holds. Each
// test first adds table 1 and enters the TLMN lobby, so that zone is the starting point an
// invitation is measured against. Server and client work asynchronously, so an expected result is
// awaited with RunUntil, and an expected absence is given a fixed time with RunFor before it is
// checked.
CGameLobbyController& Controller() {
    return lobbygui::Lobby().GetController();
}

// Host, port and game-server id are left out of the basic invitation, so a test that needs them
// adds them through `more`.
class LobbyInvitation : public LobbyFlowTest {
protected:
    // An invitation to room 8 of `zone`, from another player.
    void Invite(const std::string& zone, const std::string& password = "",
                const std::function<void(ObjectPtr&)>& more = {}) {
        ObjectPtr p = Params();
        p->PutUtfString("msg", "Mời bạn vào bàn 8");
        p->PutUtfString("zone_name", zone);
        p->PutUtfString("gameName", "Cờ tướng");
        p->PutInt("roomID", 8);
        p->PutUtfString("password", password);
        // The hook runs after the basic fields are set and just before sending, so it can add or
        // replace fields. The default is an empty std::function, which would throw if called,
        // hence the test.
        if (more) {
            more(p);
        }
        server.Invite(MyId(), sfstest::UserSpec(500, "binh"), 30, p);
    }
    // Counts the recorded join requests that name this room, so joins without a room or for
    // another one do not disturb a test. The request spells its key "roomid", while the invitation
    // uses "roomID".
    size_t JoinsWithRoom(int roomId) const {
        size_t n = 0;
        for (const auto& request : server.ExtensionRequests(USER_JOIN_ROOM)) {
            const auto id = request.ExtensionParams()->GetInt("roomid");
            // A request without a room id adds 0; the id is read only once it is known to be
            // there.
            n += id && *id == roomId;
        }
        return n;
    }
};

TEST_F(LobbyInvitation, AnInvitationToTheSameZoneJoinsAtOnce) {
    AddTable(1, 100, 0);
    EnterLobby(ZONE_TLMN);
    Invite(ZONE_TLMN);
    ASSERT_TRUE(RunUntil([] { return ShownConfirm() == "Mời bạn vào bàn 8"; }));
    // The controller already holds the invitation while the question is open; accepting or
    // refusing acts on this stored copy.
    EXPECT_EQ(Controller().GetInvitation().roomId, 8);
    AnswerConfirm(true);
    // The test adds only table 1, so a join for room 8 must come from the invitation and not from
    // the grid.
    ASSERT_TRUE(RunUntil([this] { return JoinsWithRoom(8) == 1; }));
    const ObjectPtr join = server.ExtensionRequests(USER_JOIN_ROOM).back().ExtensionParams();
    EXPECT_EQ(*join->GetUtfString("zonename"), ZONE_TLMN);
    EXPECT_EQ(*join->GetUtfString("userID"), "77");
    EXPECT_FALSE(join->ContainsKey("password")) << "an empty password is not sent";
    EXPECT_FALSE(join->ContainsKey("currencyCode"));
    EXPECT_TRUE(Controller().GetInvitation().zone.empty()) << "the invitation is used up";
    // -1 is the value for no room, since the check above shows that the invitation was cleared
    // after use.
    EXPECT_EQ(Controller().GetInvitation().roomId, -1);
}

TEST_F(LobbyInvitation, AnInvitationToAnotherZoneMovesThereAndJoinsAfterTheUserInformation) {
    AddTable(1, 100, 0);
    EnterLobby(ZONE_TLMN);
    // The move to the new zone waits for this answer before it joins, so without the handler the
    // join awaited below would not come.
    server.OnExtension(GET_USER_INFO, [](const ExtensionCall& call) { call.Reply(Status(true)); });
    // No game-server id, host or port: the default host, the entry port.
    Invite(ZONE_CO_TUONG, "khoa");
    ASSERT_TRUE(RunUntil([] { return !ShownConfirm().empty(); }));
    // Taken before the answer, so joins sent while entering the lobby are left out of the later
    // comparison.
    const size_t joinsBefore = CountOf(USER_JOIN_ROOM);
    AnswerConfirm(true);
    ASSERT_TRUE(RunUntil([this] { return JoinsWithRoom(8) == 1; }));
    EXPECT_EQ(CGlobal::Network.CurrentZone(), ZONE_CO_TUONG);
    // The join went out only after the new zone's user information.
    EXPECT_EQ(CountOf(USER_JOIN_ROOM), joinsBefore + 1);
    EXPECT_GE(CountOf(GET_USER_INFO), 1u);
    const ObjectPtr join = server.ExtensionRequests(USER_JOIN_ROOM).back().ExtensionParams();
    EXPECT_EQ(*join->GetUtfString("password"), "khoa");
    EXPECT_EQ(*join->GetUtfString("zonename"), ZONE_CO_TUONG);
    // With no id in the invitation, the default host's name is stored as the game-server id.
    EXPECT_EQ(CGlobal::GameUserData.GetGameServerId(), ConstantCommon::DefaultServerHost());

    // The zone's login: the remembered account, its password salted by the library, and the login's
    // parameters.
    std::vector<sfstest::Request> logins;
    // Controller 0 with action 1 is the SmartFoxServer login request. Earlier logins may be
    // recorded as well, so the last one is taken as the login to the invited zone.
    for (const auto& request : server.Requests()) {
        if (request.controller == 0 && request.action == 1) {
            logins.push_back(request);
        }
    }
    ASSERT_FALSE(logins.empty());
    const ObjectPtr login = logins.back().params;
    EXPECT_EQ(*login->GetUtfString("zn"), ZONE_CO_TUONG);
    EXPECT_EQ(*login->GetUtfString("un"), kUser);
    const auto p = login->GetSFSObject("p");
    // The custom parameters are a nested object; the test stops here if they are absent, because
    // the lines below dereference them.
    ASSERT_TRUE(p);
    EXPECT_EQ(*p->GetUtfString("type"), "login");
    EXPECT_EQ(*p->GetInt("version"), 6);
    // A socialID belongs to device and Facebook logins; this remembered login is an account login.
    EXPECT_FALSE(p->ContainsKey("socialID"));
    // The custom parameters carry the digest of the password and not its text.
    EXPECT_EQ(*p->GetUtfString("pass"), Sfs2X::Util::PasswordUtil::MD5Password(kPassword));
}

// A port must fit in 16 bits, at most 65535. 70000 - 65536 = 4464 is what plain truncation would
// give, so the join can succeed only if the value is rejected and the default port is used
// instead.
TEST_F(LobbyInvitation, APortOutOfRangeMovesToTheEntryPort) {
    AddTable(1, 100, 0);
    EnterLobby(ZONE_TLMN);
    server.OnExtension(GET_USER_INFO, [](const ExtensionCall& call) { call.Reply(Status(true)); });
    // 70000 cut to 16 bits would be port 4464, where nothing listens.
    Invite(ZONE_CO_TUONG, "", [](ObjectPtr& p) { p->PutInt("port", 70000); });
    ASSERT_TRUE(RunUntil([] { return !ShownConfirm().empty(); }));
    AnswerConfirm(true);
    ASSERT_TRUE(RunUntil([this] { return JoinsWithRoom(8) == 1; }));
    EXPECT_EQ(CGlobal::Network.CurrentZone(), ZONE_CO_TUONG);
    // The configuration can be absent, so it is tested before the port is read through it.
    ASSERT_TRUE(CGlobal::Network.GetConfig());
    EXPECT_EQ(CGlobal::Network.GetConfig()->Port, ConstantCommon::DefaultServerPort());
}

// Both cases are accepted by the player and still go nowhere: the client shows a message, sends no
// request and stays in its lobby. That is why the loop can reuse one lobby for both.
TEST_F(LobbyInvitation, InvitationsTheLobbyDoesNotFollow) {
    AddTable(1, 100, 0);
    EnterLobby(ZONE_TLMN);
    const struct {
        const char* name;
        std::string zone;
        std::function<void(ObjectPtr&)> more;
        std::string message;
    } cases[] = {
        {"a host the server never named", ZONE_CO_TUONG,
         [](ObjectPtr& p) {
             p->PutUtfString("host", "203.0.113.9");
             p->PutInt("port", 9933);
         },
         lobbygui::UntrustedHostText()},
        {"a zone without a table", ZONE_POKER, {}, "Game chưa mở"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the text of the previous case, so the wait below is met only by a message this
        // case raised.
        HideMessage();
        // The baseline is read before the invitation goes out; any request caused by accepting it
        // would raise the count.
        const size_t requests = server.Requests().size();
        Invite(c.zone, "", c.more);
        ASSERT_TRUE(RunUntil([] { return !ShownConfirm().empty(); }));
        AnswerConfirm(true);
        ASSERT_TRUE(RunUntil([&] { return Message() == c.message; }));
        // The message may appear before a stray request would arrive, so the test runs on for a
        // while before it compares the counts.
        RunFor(std::chrono::milliseconds(100));
        EXPECT_EQ(server.Requests().size(), requests) << "nothing is sent, no login elsewhere";
        EXPECT_EQ(CGlobal::Network.CurrentZone(), ZONE_TLMN);
        EXPECT_TRUE(CGlobal::Client.IsStageLobby());
        // A busy overlay left up would block the lobby although nothing is under way.
        EXPECT_FALSE(BusyShown());
    }
}

TEST_F(LobbyInvitation, BlockedOrCancelledInvitationsLeaveNothingPending) {
    AddTable(1, 100, 0);
    EnterLobby(ZONE_TLMN);
    // Cancelled: zone, game, password and room go; host, port and server id stay.
    Invite(ZONE_CO_TUONG, "khoa", [](ObjectPtr& p) {
        p->PutUtfString("host", "127.0.0.1");
        p->PutInt("port", 4242);
        p->PutUtfString("game_server_id", "gs-2");
    });
    ASSERT_TRUE(RunUntil([] { return !ShownConfirm().empty(); }));
    AnswerConfirm(false);
    // Read right after the refusal with no further wait, so the fields must be cleared as part of
    // handling the answer.
    const CGameLobbyController::Invitation& left = Controller().GetInvitation();
    EXPECT_TRUE(left.zone.empty());
    EXPECT_TRUE(left.gameName.empty());
    EXPECT_TRUE(left.password.empty());
    EXPECT_EQ(left.roomId, -1);
    EXPECT_EQ(left.host, "127.0.0.1");
    EXPECT_EQ(left.port, 4242);
    EXPECT_EQ(left.gameServerId, "gs-2");

    // Blocked: the invitation is not even asked about.
    CGlobal::GameUserData.SetBlockInvite();
    // SetBlockInvite takes no argument, so the resulting state is confirmed first; otherwise the
    // absence of a question below would prove nothing.
    ASSERT_TRUE(CGlobal::GameUserData.IsBlockInvite());
    Invite(ZONE_TLMN);
    // There is no event to wait for, so a wrongly shown question gets 150 ms to appear. The
    // invitation is for the current zone, the kind that does raise a question in the first test.
    RunFor(std::chrono::milliseconds(150));
    EXPECT_TRUE(ShownConfirm().empty());
    EXPECT_TRUE(Controller().GetInvitation().zone.empty());
}

}  // namespace
}  // namespace lobby_test
