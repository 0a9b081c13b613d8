#include "net/CGameUserFriend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "net/CGameUserData.h"
#include "platform/engine/HttpClient.h"
#include "support/EngineDriver.h"
#include "support/HttpFixtureServer.h"
#include "support/IsolatedStorage.h"
#include "util/CFunction.h"

namespace {

// The friend list with its requests going the real road: the device services' web requests to a
// loopback social service, with a recording busy overlay.
class GameUserFriendTest : public ::testing::Test {
protected:
    void SetUp() override {
        CGlobal::GameUserData.SetUserID("42");
        CGlobal::GameUserData.SetUserToken("secret-token");
        CGlobal::Function.SetBusyOverlay([this] { busy = true; }, [this] { busy = false; });
        friends.SetCountListener([this](int count) { counts.push_back(count); });
        friends.SetServiceBase(server.Url("/api/"));
    }
    void TearDown() override {
        Settle();
        CGlobal::Function.SetBusyOverlay(nullptr, nullptr);
    }

    // Runs the web answers until none is open.
    void Settle() {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (engine::HttpClient::Instance().PendingCount() > 0 &&
               std::chrono::steady_clock::now() < limit) {
            engine::HttpClient::Instance().DispatchCompleted();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    support::IsolatedStorage storage;
    support::HttpFixtureServer server;
    CGameUserFriend friends;
    std::vector<int> counts;
    bool busy = false;  // the busy overlay is shown
};

// A sequence of operations and, after it, the relation of user "77" and the last counter value
// (-2: the counter was not set).
struct FriendCase {
    const char* name;
    std::function<void(CGameUserFriend&)> run;
    int relation;
    int lastCount;
};

TEST_F(GameUserFriendTest, OperationsChangeTheRelationAndTheCounter) {
    const std::vector<FriendCase> cases = {
        {"unknown user", [](CGameUserFriend&) {}, -1, -2},
        {"request received",
         [](CGameUserFriend& f) { f.AddFriendRequest("77", "binh", "Bình", 2.5f, "3", 0); }, 2, -2},
        {"request accepted by push",
         [](CGameUserFriend& f) {
             f.AddFriendRequest("77", "binh", "Bình", 2.5f, "3", 0);
             f.ChangeUserRelation("77", 1);
         },
         0, 1},
        {"friend removed",
         [](CGameUserFriend& f) {
             f.AddFriendRequest("77", "binh", "Bình", 2.5f, "3", 0);
             f.ChangeUserRelation("77", 1);
             f.ChangeUserRelation("77", -1);
         },
         -1, 0},
        {"request dropped with 0",
         [](CGameUserFriend& f) {
             f.AddFriendRequest("77", "binh", "Bình", 2.5f, "3", 0);
             f.ChangeUserRelation("77", 0);
         },
         -1, 0},
        {"other action changes nothing",
         [](CGameUserFriend& f) {
             f.AddFriendRequest("77", "binh", "Bình", 2.5f, "3", 0);
             f.ChangeUserRelation("77", 5);
         },
         2, 1},
        {"accepting an unlisted user only sets the counter",
         [](CGameUserFriend& f) {
             f.AddFriendRequest("88", "c", "C", 0, "", 1);
             f.ChangeUserRelation("77", 1);
         },
         -1, 1},
        {"own request", [](CGameUserFriend& f) { f.AddFriends("42", "an", "77", "binh", "Bình", 1, "5"); }, 1,
         -2},
        {"own accept applies at once",
         [](CGameUserFriend& f) {
             f.AddFriendRequest("77", "binh", "Bình", 2.5f, "3", 0);
             f.FriendsAction("42", "77", 1);
         },
         0, 1},
        {"own removal applies at once",
         [](CGameUserFriend& f) {
             f.AddFriendRequest("77", "binh", "Bình", 2.5f, "3", 0);
             f.FriendsAction("42", "77", 0);
         },
         -1, 0},
        {"cleaned",
         [](CGameUserFriend& f) {
             f.AddFriendRequest("77", "binh", "Bình", 2.5f, "3", 0);
             f.CleanFriendList();
         },
         -1, 0},
    };
    for (const FriendCase& c : cases) {
        friends.CleanFriendList();
        counts.clear();
        c.run(friends);
        EXPECT_EQ(friends.IsFriend("77"), c.relation) << c.name;
        EXPECT_EQ(counts.empty() ? -2 : counts.back(), c.lastCount) << c.name;
    }
}

TEST_F(GameUserFriendTest, RecordsKeepTheGivenValuesAndStateOne) {
    friends.AddFriendRequest("77", "binh", "Bình", 2.5f, "3", 0);
    const std::vector<UserEntity> received = friends.GetFriendsByRelationType(2);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].username, "binh");
    EXPECT_EQ(received[0].displayName, "Bình");
    EXPECT_FLOAT_EQ(received[0].star, 2.5f);
    EXPECT_EQ(received[0].avatar, "3");
    EXPECT_EQ(received[0].state, 1) << "the state argument is not stored";

    friends.UpdateFriendState("77", 0);
    EXPECT_EQ(friends.GetFriendsByRelationTypeAndState(2, 0).size(), 1u);
    friends.UpdateFriendState("99", 1);  // not listed: nothing happens
    EXPECT_EQ(friends.Size(), 1u);
}

TEST_F(GameUserFriendTest, ActionsSendTheirRequestsWithTheStoredToken) {
    test_support::LogCapture log;
    friends.AddFriendRequest("77", "binh", "Bình", 2.5f, "3", 0);
    friends.ChangeState(1, "s1");
    friends.FriendsAction("42", "77", 1);
    // The relation changed before any answer came.
    EXPECT_EQ(friends.IsFriend("77"), 0);
    friends.AddFriends("42", "an", "78", "chi", "Chi", 1, "5");
    friends.LoadFriends();
    // Nothing waits for those answers, so each hid the busy overlay at once.
    EXPECT_FALSE(busy);
    friends.CheckInviteFriend("7 7");
    EXPECT_TRUE(busy) << "the user information keeps the overlay until its answer";
    ASSERT_TRUE(server.WaitForRequests(5));
    Settle();

    std::vector<support::RecordedRequest> requests = server.Requests();
    std::sort(requests.begin(), requests.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    ASSERT_EQ(requests.size(), 5u);
    struct Expected {
        const char* method;
        const char* path;
        const char* query;
        const char* body;
    };
    const Expected expected[] = {
        {"POST", "/api/add-friend", "",
         R"({"from":{"userId":"42","username":"an"},"to":[{"userId":"78","username":"chi"}]})"},
        {"POST", "/api/change-rel-state", "", R"({"userId":"42","partnerUserId":"77","action":1})"},
        {"GET", "/api/list-friend", "userId=42", ""},
        {"POST", "/api/update-user-state", "", R"({"userId":"42","state":1,"serverId":"s1"})"},
        {"GET", "/api/user-info/7%207", "", ""},
    };
    for (size_t i = 0; i < requests.size(); ++i) {
        const support::RecordedRequest& r = requests[i];
        EXPECT_EQ(r.method, expected[i].method) << r.path;
        EXPECT_EQ(r.path, expected[i].path);
        EXPECT_EQ(r.query, expected[i].query) << r.path;
        EXPECT_EQ(r.body, expected[i].body) << r.path;
        if (r.method == "POST") {
            EXPECT_EQ(r.Header("Content-Type"), "application/json") << r.path;
            EXPECT_EQ(r.Header("Authorization"), "Bearer secret-token") << r.path;
        } else {
            EXPECT_FALSE(r.HasHeader("Authorization")) << r.path;
        }
    }
    EXPECT_FALSE(busy) << "every answer hid the overlay";
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find("secret-token"), std::string::npos) << line;
    }
}

TEST_F(GameUserFriendTest, AnotherAccountStartsWithAnEmptyList) {
    friends.AddFriendRequest("77", "binh", "Bình", 2.5f, "3", 0);
    CGlobal::GameUserData.SetUserID("43");
    EXPECT_EQ(friends.IsFriend("77"), -1);
    EXPECT_EQ(friends.Size(), 0u);
    // The same account logging in again keeps what was listed since.
    friends.AddFriendRequest("78", "c", "C", 0, "", 1);
    CGlobal::GameUserData.SetUserID("43");
    EXPECT_EQ(friends.IsFriend("78"), 2);
}

const char* kAnswer = R"({
  "buddies": [{"userId": "1", "username": "a", "displayName": "A", "vipName": "Vàng", "avatar": "3",
               "avatarType": "RES", "tel": "09", "email": "a@x", "star": "4.5", "exp": "1234.25",
               "level": "7", "sex": "1", "vipId": "2", "state": 1, "balances": {"QXV": 1000.5, "QXP": 20}}],
  "await1": [{"userId": "2", "username": "b"}, {"userId": "1", "username": "a-again"}],
  "await2": [{"userId": "3", "star": "x", "level": "99999999999", "state": "1", "balances": []}, 5, null,
             {"username": "no id"}]
})";

TEST_F(GameUserFriendTest, FriendListAnswerFillsTheList) {
    friends.BindFriends(kAnswer);
    EXPECT_EQ(friends.Size(), 3u);
    EXPECT_EQ(counts.back(), 3);
    // A later array wins for a user listed twice.
    EXPECT_EQ(friends.IsFriend("1"), 1);
    EXPECT_EQ(friends.IsFriend("2"), 1);
    EXPECT_EQ(friends.IsFriend("3"), 2);
    const UserEntity a = friends.GetFriendsByRelationType(1).at(0);
    EXPECT_EQ(a.username, "a-again");

    friends.CleanFriendList();
    friends.BindFriends(R"({"buddies": [{"userId": "1", "displayName": "A", "vipName": "Vàng", "avatar": "3",
        "avatarType": "RES", "tel": "09", "email": "a@x", "star": "4.5", "exp": "1234.25", "level": "7",
        "sex": "1", "vipId": "2", "state": 1, "balances": {"QXV": 1000.5, "QXP": 20}}]})");
    const UserEntity user = friends.GetFriendsByRelationType(0).at(0);
    EXPECT_EQ(user.displayName, "A");
    EXPECT_EQ(user.vipName, "Vàng");
    EXPECT_EQ(user.avatarType, "RES");
    EXPECT_EQ(user.tel, "09");
    EXPECT_EQ(user.email, "a@x");
    EXPECT_FLOAT_EQ(user.star, 4.5f);
    EXPECT_DOUBLE_EQ(user.exp, 1234.25);
    EXPECT_EQ(user.level, 7);
    EXPECT_EQ(user.sex, 1);
    EXPECT_EQ(user.vipId, 2);
    EXPECT_EQ(user.state, 1);
    EXPECT_DOUBLE_EQ(user.balanceQXV, 1000.5);
    EXPECT_DOUBLE_EQ(user.balanceQXP, 20);
}

TEST_F(GameUserFriendTest, BadFieldsReadAsZero) {
    friends.BindFriends(kAnswer);
    const UserEntity user = friends.GetFriendsByRelationType(2).at(0);
    EXPECT_EQ(user.star, 0.0f);
    EXPECT_EQ(user.level, 0);
    EXPECT_EQ(user.state, 0);
    EXPECT_EQ(user.balanceQXV, 0.0);
}

TEST_F(GameUserFriendTest, AnswersThatAreNotObjectsAddNothingButSetTheCounter) {
    friends.AddFriendRequest("77", "binh", "Bình", 2.5f, "3", 0);
    for (const char* text :
         {"[1,2]", "not json", R"({"buddies": {"userId": "1"}})", "{\"buddies\": [", "null"}) {
        counts.clear();
        friends.BindFriends(text);
        EXPECT_EQ(friends.Size(), 1u) << text;
        EXPECT_EQ(counts, (std::vector<int>{1})) << text;
    }
    counts.clear();
    friends.BindFriends("");
    EXPECT_TRUE(counts.empty()) << "an empty answer is ignored";
}

}  // namespace

namespace {

TEST(GameUserFriendInvite, ContentNamesTheTableInFull) {
    CGameUserFriend::TableInvitation table;
    table.displayName = "Bình";
    table.zone = "Mavix_TLMN";
    table.gameName = "Tiến Lên";
    table.roomId = 1234;
    table.roomName = "Bàn %s vui";  // server text stays text, never a format
    table.stake = 1000000;
    table.currencyCode = "QXV";
    table.host = "127.0.0.1";
    table.port = 9933;
    table.gameServerId = "s1";
    table.password = "abc";
    const SocialInvite invite = CGameUserFriend::InviteContent(table);
    EXPECT_EQ(invite.message, "{Bình mời bạn chơi Tiến Lên tại phòng 1234: [Bàn %s vui], cược 1000000 Vessa");
    EXPECT_EQ(invite.zoneName, "Mavix_TLMN");
    EXPECT_EQ(invite.gameName, "Tiến Lên");
    EXPECT_EQ(invite.roomId, 1234);
    EXPECT_EQ(invite.host, "127.0.0.1");
    EXPECT_EQ(invite.port, 9933);
    EXPECT_EQ(invite.password, "abc");
    table.currencyCode = "QXP";
    EXPECT_NE(CGameUserFriend::InviteContent(table).message.find("Purel"), std::string::npos);
}

TEST(GameUserFriendInvite, OnlyAnOnlineUserWhoCanPayTheStakeIsInvited) {
    struct Case {
        const char* name;
        int state;
        double qxv;
        double qxp;
        const char* currency;
        bool valid;
    };
    const Case cases[] = {
        {"offline", 0, 5000, 5000, "QXV", false},
        {"too poor in the table's currency", 1, 999, 5000, "QXV", false},
        {"exactly the stake", 1, 1000, 0, "QXV", true},
        {"affordable in the second currency", 1, 0, 2000, "QXP", true},
        {"poor in the second currency", 1, 5000, 10, "QXP", false},
    };
    for (const Case& c : cases) {
        UserEntity user;
        user.userId = "77";
        user.state = c.state;
        user.balanceQXV = c.qxv;
        user.balanceQXP = c.qxp;
        EXPECT_EQ(CGameUserFriend::CanJoinTable(user, 1000, c.currency), c.valid) << c.name;
    }
    UserEntity nobody;
    nobody.state = 1;
    nobody.balanceQXV = 1e9;
    EXPECT_FALSE(CGameUserFriend::CanJoinTable(nobody, 0, "QXV")) << "a user without an id";
}

TEST(GameUserFriendInvite, NextValueStopsAtTheEnd) {
    const char* text = "a\xC3";
    const char* cursor = text;
    EXPECT_EQ(next_value(cursor), 'a');
    EXPECT_EQ(next_value(cursor), static_cast<signed char>('\xC3'));
    EXPECT_EQ(next_value(cursor), 0);
    EXPECT_EQ(next_value(cursor), 0);
    EXPECT_EQ(cursor, text + 2);
}

}  // namespace

TEST_F(GameUserFriendTest, ValidityCheckReadsTheServiceUserObject) {
    std::vector<std::string> valid;
    const auto collect = [&valid](const std::string& id) { valid.push_back(id); };
    // Outside a table the stake is 0: any online user with an id can come.
    friends.ValidDataInviteFriends(R"({"userId":"77","state":1,"balances":{"QXV":0,"QXP":0}})", collect);
    friends.ValidDataInviteFriends(R"({"userId":"78","state":0})", collect);
    friends.ValidDataInviteFriends("not json", collect);
    friends.ValidDataInviteFriends(R"([1,2])", collect);
    EXPECT_EQ(valid, std::vector<std::string>{"77"});
}

TEST_F(GameUserFriendTest, InvitationIsPostedWithTheTokenAndHidesTheOverlay) {
    test_support::LogCapture log;
    friends.SendInviteRequest("77", "pw");
    EXPECT_FALSE(busy);
    ASSERT_TRUE(server.WaitForRequests(1));
    Settle();
    const std::vector<support::RecordedRequest> requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const support::RecordedRequest& r = requests[0];
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.path, "/api/post-user-message");
    EXPECT_EQ(r.Header("Authorization"), "Bearer secret-token");
    EXPECT_NE(r.body.find(R"("kind":"GameJoinInvite","fromUser":"42","toUsers":["77"])"), std::string::npos)
        << r.body;
    EXPECT_NE(r.body.find(R"("password":"pw")"), std::string::npos) << r.body;
    EXPECT_NE(r.body.find(R"("port":)"), std::string::npos) << r.body;
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find("secret-token"), std::string::npos) << line;
    }
}
