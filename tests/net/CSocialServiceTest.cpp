/*
 * Compares complete requests from the CSocialService builders with expected addresses, tags,
 * headers and bodies. No request is sent: each table row holds a request that is already built,
 * and one parameterized test checks its fields and parses any non-empty body as JSON. Texts with
 * quotes, line breaks and reserved characters run through the same table, and the percent-encoding
 * helper also has a test of its own.
 */
#include "net/CSocialService.h"

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Ends with a slash, since the builders are expected to append their path directly.
const std::string kBase = "http://social.test/api/";
// Compared as a vector, so the order matters too; the token must match the "tok-1" passed to the
// builders in the table.
const std::vector<std::string> kPostHeaders = {"Content-Type:application/json", "Authorization:Bearer tok-1"};

struct BuilderCase {
    const char* name;
    // Holds the builder's result, not its arguments, so the builders run while the parameters are
    // generated, before a test body starts.
    SocialRequest request;
    std::string url;
    // Not unique to a builder: user info and the invitation both carry "1".
    std::string tag;
    std::vector<std::string> headers;
    // Empty for a request without a body, which also skips the JSON parse.
    std::string body;
};

// Parameters print as their names.
void PrintTo(const BuilderCase& c, std::ostream* os) {
    *os << c.name;
}

class SocialRequestBuilders : public ::testing::TestWithParam<BuilderCase> {};

TEST_P(SocialRequestBuilders, GiveTheWholeRequest) {
    const BuilderCase& c = GetParam();
    EXPECT_EQ(c.request.url, c.url);
    EXPECT_EQ(c.request.tag, c.tag);
    EXPECT_EQ(c.request.headers, c.headers);
    // An exact text comparison: member order and spacing count, not just the meaning of the JSON.
    EXPECT_EQ(c.request.body, c.body);
    if (!c.body.empty()) {
        rapidjson::Document parsed;
        parsed.Parse(c.request.body.c_str());
        EXPECT_FALSE(parsed.HasParseError()) << c.request.body;
    }
}

// The message holds a brace, brackets, quotes and a comma, so it reaches the body intact only if
// it is escaped as a string. The empty password still has to appear as a member.
SocialInvite Invite() {
    SocialInvite invite;
    invite.message = "{An mời bạn chơi Sâm lốc tại phòng 12: [Bàn \"vui\"], cược 1.000 Vessa";
    invite.gameServerId = "s1";
    invite.host = "10.0.0.5";
    invite.port = 9934;
    invite.zoneName = "Mavix_SamLoc";
    invite.gameName = "Sâm lốc";
    invite.roomId = 12;
    invite.password = "";
    return invite;
}

// Ids are encoded before they join an address: in "4 2&admin=1" the & becomes %26 and the =
// becomes %3D, so the whole text stays one userId value. In a path the slash becomes %2F, which
// keeps the id a single segment although its dots remain.
INSTANTIATE_TEST_SUITE_P(
    Requests, SocialRequestBuilders,
    ::testing::Values(
        BuilderCase{"OnlineState", CSocialService::UpdateUserState(kBase, "tok-1", "42", 1, "s1"),
                    kBase + "update-user-state", "5", kPostHeaders,
                    R"({"userId":"42","state":1,"serverId":"s1"})"},
        BuilderCase{"RelationChange", CSocialService::ChangeRelState(kBase, "tok-1", "42", "77", -1),
                    kBase + "change-rel-state", "3", kPostHeaders,
                    R"({"userId":"42","partnerUserId":"77","action":-1})"},
        BuilderCase{"FriendRequest", CSocialService::AddFriend(kBase, "tok-1", "42", "an", "77", "binh"),
                    kBase + "add-friend", "4", kPostHeaders,
                    R"({"from":{"userId":"42","username":"an"},"to":[{"userId":"77","username":"binh"}]})"},
        // Texts from other players are escaped, never spliced into the JSON.
        BuilderCase{
            "TextsAreEscaped",
            CSocialService::AddFriend(kBase, "tok-1", "42", "a\"n", "77", "x\",\"admin\":true,\"y\":\"\n"),
            kBase + "add-friend", "4", kPostHeaders,
            R"({"from":{"userId":"42","username":"a\"n"},"to":[{"userId":"77","username":"x\",\"admin\":true,\"y\":\"\n"}]})"},
        BuilderCase{"FriendList",
                    CSocialService::ListFriend(kBase, "42"),
                    kBase + "list-friend?userId=42",
                    "0",
                    {},
                    ""},
        BuilderCase{"FriendListIdIsEncoded",
                    CSocialService::ListFriend(kBase, "4 2&admin=1"),
                    kBase + "list-friend?userId=4%202%26admin%3D1",
                    "0",
                    {},
                    ""},
        BuilderCase{"UserInfo", CSocialService::UserInfo(kBase, "77"), kBase + "user-info/77", "1", {}, ""},
        BuilderCase{"UserInfoIdCannotClimbThePath",
                    CSocialService::UserInfo(kBase, "../admin?x=#"),
                    kBase + "user-info/..%2Fadmin%3Fx%3D%23",
                    "1",
                    {},
                    ""},
        BuilderCase{"Invitation", CSocialService::PostUserMessage(kBase, "tok-1", "42", "77", Invite()),
                    kBase + "post-user-message", "1", kPostHeaders,
                    R"({"kind":"GameJoinInvite","fromUser":"42","toUsers":["77"],"content":{)"
                    R"("msg":"{An mời bạn chơi Sâm lốc tại phòng 12: [Bàn \"vui\"], cược 1.000 Vessa",)"
                    R"("game_server_id":"s1","host":"10.0.0.5","port":9934,"zone_name":"Mavix_SamLoc",)"
                    R"("game_name":"Sâm lốc","room_id":12,"password":""}})"}),
    [](const ::testing::TestParamInfo<BuilderCase>& info) { return std::string(info.param.name); });

TEST(SocialService, EscapeKeepsOnlyUnreservedBytes) {
    EXPECT_EQ(CSocialService::Escape("aZ09-._~"), "aZ09-._~");
    // Encoding works on UTF-8 bytes, not characters: Đ is the two bytes C4 90 and gives two
    // escapes, with upper-case hex digits.
    EXPECT_EQ(CSocialService::Escape("Đ /?"), "%C4%90%20%2F%3F");
    // The explicit length keeps the zero byte in the string; a plain literal would end at "a".
    EXPECT_EQ(CSocialService::Escape(std::string("a\0b", 3)), "a%00b");
    EXPECT_EQ(CSocialService::Escape(""), "");
}

}  // namespace
