// A player whose connection ends during a hand keeps the seat (played for by the clock); the next
// entry-zone login names the table, and the return takes the same seat with the snapshot. One account
// never holds two seats: a second session takes over the first one's seat.

#include <gtest/gtest.h>

#include <algorithm>

#include "DevClient.h"
#include "devserver/DevServer.h"
#include "support/TempFolder.h"

using devclient::EventPtr;
using devclient::Member;
using devclient::ObjectPtr;
using devclient::Ok;
using Sfs2X::Entities::Data::SFSObject;

namespace {

constexpr const char* kZone = "Mavix_TLMN";

// The login event's "data" object (the entry zone's answer).
ObjectPtr LoginData(const EventPtr& login) {
    return login->GetSFSObject("data")->GetSFSObject("data");
}

// How many of the snapshot's seated members are this user.
int SeatsOf(const ObjectPtr& state, const std::string& userName) {
    const auto list = state->GetSFSArray("playerInGame");
    int seats = 0;
    for (std::size_t i = 0; list && i < list->Size(); ++i) {
        seats += *list->GetSFSObject(i)->GetUtfString("userName") == userName ? 1 : 0;
    }
    return seats;
}

struct ReturnToTableTest : ::testing::Test {
    static devserver::DevServerOptions Options(const std::string& folder) {
        devserver::DevServerOptions options;
        options.dataFolder = folder;
        options.gamePort = 0;
        options.seed = 7;
        options.tick = std::chrono::milliseconds(20);
        options.timing.turnSeconds = 60;  // the hand waits for the person's return
        options.timing.readySeconds = 0.2;
        options.timing.botDelay = 0.05;
        return options;
    }

    void SetUp() override {
        Member first;
        ASSERT_TRUE(first.Register(port, "nguoi01"));
    }

    // Logs `player` in to the game zone, sits down by quick play and waits for the deal; the seat.
    int SitAndDeal(Member& player) {
        if (!player.Login(port, kZone, "login", "nguoi01")) {
            return 0;
        }
        auto join = SFSObject::NewInstance();
        join->PutBool("isplayrandom", true);
        join->PutUtfString("randomGroupName", std::string(kZone) + "-1");
        if (!Ok(player.Ask("USER_JOIN_ROOM", join))) {
            return 0;
        }
        room = player.client->LastJoinedRoom()->Id();
        player.Ask("PLAYER_ENTER_ROOM", SFSObject::NewInstance(), "GAME_STATE", true);
        const ObjectPtr start = player.Next("GAME_START");
        if (!start) {
            return 0;
        }
        cards = *start->GetIntArray("cardInHand");
        return *start->GetInt("noPlayer");
    }

    // The cards dealt to the seat, less any the clock played for it while nobody held it.
    bool OfTheDeal(const std::vector<std::int32_t>& held) const {
        return !held.empty() && std::all_of(held.begin(), held.end(), [&](std::int32_t card) {
            return std::find(cards.begin(), cards.end(), card) != cards.end();
        });
    }

    support::TempFolder folder;
    devserver::DevServer server{Options(folder.Path())};
    unsigned short port = server.GamePort();
    std::int32_t room = -1;
    std::vector<std::int32_t> cards;
};

TEST_F(ReturnToTableTest, ALostConnectionKeepsTheSeatForTheNextLogin) {
    Member lost;
    const int seat = SitAndDeal(lost);
    ASSERT_GT(seat, 0);
    lost.client->Disconnect();  // as a client that dies: no leave, no logout

    Member back;
    const EventPtr login = back.Login(port, "InitZone", "login", "nguoi01");
    ASSERT_TRUE(login);
    EXPECT_EQ(*LoginData(login)->GetInt("room_id"), room);
    EXPECT_EQ(*LoginData(login)->GetUtfString("zone_name"), kZone);
    const std::string token = *LoginData(login)->GetUtfString("token");
    back.client->Disconnect();

    Member table;
    ASSERT_TRUE(table.Login(port, kZone, "login", "nguoi01"));
    const auto reconnect = [&](std::int32_t roomId, const std::string& userToken) {
        auto params = SFSObject::NewInstance();
        params->PutUtfString("zonename", kZone);
        params->PutInt("roomid", roomId);
        params->PutBool("isreconnect", true);
        params->PutUtfString("usertoken", userToken);
        return table.Ask("USER_JOIN_ROOM", params);
    };
    auto elsewhere = SFSObject::NewInstance();
    elsewhere->PutInt("roomid", room + 1);
    EXPECT_FALSE(Ok(table.Ask("USER_JOIN_ROOM", elsewhere)));  // the kept seat comes first
    EXPECT_FALSE(Ok(reconnect(room, "0123456789abcdef0123456789abcdef")));
    EXPECT_FALSE(Ok(reconnect(room + 1, token)));
    ASSERT_TRUE(Ok(reconnect(room, token)));
    EXPECT_EQ(table.client->LastJoinedRoom()->Id(), room);

    const ObjectPtr state = table.Ask("PLAYER_ENTER_ROOM", SFSObject::NewInstance(), "GAME_STATE", true);
    ASSERT_TRUE(Ok(state));
    EXPECT_EQ(*state->GetInt("noPlayer"), seat);
    EXPECT_EQ(SeatsOf(state, "nguoi01"), 1);
    ASSERT_TRUE(state->GetIntArray("cardInHand"));
    const auto held = *state->GetIntArray("cardInHand");
    EXPECT_FALSE(held.empty());
    EXPECT_TRUE(OfTheDeal(held));

    // A login from elsewhere while seated is sent back to the same table too.
    Member later;
    const EventPtr again = later.Login(port, "InitZone", "login", "nguoi01");
    ASSERT_TRUE(again);
    EXPECT_EQ(*LoginData(again)->GetInt("room_id"), room);
}

TEST_F(ReturnToTableTest, ASecondSessionTakesOverTheSeatInsteadOfAddingOne) {
    Member one;
    const int seat = SitAndDeal(one);
    ASSERT_GT(seat, 0);

    Member two;
    ASSERT_TRUE(two.Login(port, kZone, "login", "nguoi01"));  // the first session is closed
    auto same = SFSObject::NewInstance();
    same->PutInt("roomid", room);
    ASSERT_TRUE(Ok(two.Ask("USER_JOIN_ROOM", same)));
    const ObjectPtr state = two.Ask("PLAYER_ENTER_ROOM", SFSObject::NewInstance(), "GAME_STATE", true);
    ASSERT_TRUE(Ok(state));
    EXPECT_EQ(*state->GetInt("noPlayer"), seat);
    EXPECT_EQ(SeatsOf(state, "nguoi01"), 1);
    ASSERT_TRUE(state->GetIntArray("cardInHand"));
    EXPECT_TRUE(OfTheDeal(*state->GetIntArray("cardInHand")));
}

}  // namespace
