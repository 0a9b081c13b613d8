/*
 * Checks login and Graph requests of the Facebook plugin, whose answers are queued and reach the
 * listener when DeliverPending runs. The plugin's state is static and its account settings come
 * from environment variables, so the fixture clears both around a test.
 */
#include "platform/facebook/PluginFacebook.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

using facebook::PluginFacebook;

// Keeps the answers in order of arrival, so tests can check how many came as well as what they
// said.
struct Recorder : facebook::FacebookListener {
    std::vector<std::pair<bool, std::string>> logins;
    std::vector<std::pair<std::string, std::string>> apis;
    void onLogin(bool ok, const std::string& message) override { logins.emplace_back(ok, message); }
    void onAPI(const std::string& tag, const std::string& json) override { apis.emplace_back(tag, json); }
};

class PluginFacebookTest : public ::testing::Test {
protected:
    void SetUp() override {
        unsetenv("LUMO24_FB_TOKEN");
        unsetenv("LUMO24_FB_USER");
        unsetenv("LUMO24_FB_NAME");
        PluginFacebook::Init();
        PluginFacebook::Logout();
        PluginFacebook::SetListener(&recorder_);
    }
    void TearDown() override {
        // The queue is emptied while the recorder is still attached. The listener must then be
        // removed, because recorder_ dies with the fixture while the static plugin lives on.
        PluginFacebook::DeliverPending();
        PluginFacebook::SetListener(nullptr);
        PluginFacebook::Logout();
        unsetenv("LUMO24_FB_TOKEN");
        unsetenv("LUMO24_FB_USER");
        unsetenv("LUMO24_FB_NAME");
    }
    Recorder recorder_;
};

TEST_F(PluginFacebookTest, WithoutSettingsLoginIsNotAvailable) {
    PluginFacebook::Login({"email", "user_friends"});
    EXPECT_TRUE(recorder_.logins.empty());  // answered later, not inside the call
    PluginFacebook::DeliverPending();
    ASSERT_EQ(recorder_.logins.size(), 1u);
    EXPECT_FALSE(recorder_.logins[0].first);
    EXPECT_EQ(recorder_.logins[0].second, "not available");
    EXPECT_FALSE(PluginFacebook::IsLoggedIn());
    EXPECT_EQ(PluginFacebook::GetAccessToken(), "");

    // A request without a login is still answered, with an error object.
    PluginFacebook::Api("me", "GET", {}, "me");
    PluginFacebook::DeliverPending();
    ASSERT_EQ(recorder_.apis.size(), 1u);
    EXPECT_EQ(recorder_.apis[0].second, R"({"error":{"message":"not available"}})");
}

TEST_F(PluginFacebookTest, ConfiguredLoginAndGraphMe) {
    // Init has already run in SetUp without these variables, so the plugin has to read them later
    // than that.
    setenv("LUMO24_FB_TOKEN", "tok-123", 1);
    setenv("LUMO24_FB_USER", "100042", 1);
    setenv("LUMO24_FB_NAME", "Nguy\xe1\xbb\x85n V\xc4\x83n A", 1);
    PluginFacebook::Login({"email", "user_friends"});
    PluginFacebook::DeliverPending();
    ASSERT_EQ(recorder_.logins.size(), 1u);
    EXPECT_TRUE(recorder_.logins[0].first);
    EXPECT_TRUE(PluginFacebook::IsLoggedIn());
    EXPECT_EQ(PluginFacebook::GetAccessToken(), "tok-123");
    EXPECT_EQ(PluginFacebook::GetUserID(), "100042");
    EXPECT_EQ(PluginFacebook::GetPermissionList(), (std::vector<std::string>{"email", "user_friends"}));

    PluginFacebook::Api("me", "GET", {}, "me");
    PluginFacebook::Api("me/friends", "GET", {}, "friends");
    PluginFacebook::DeliverPending();
    ASSERT_EQ(recorder_.apis.size(), 2u);
    EXPECT_EQ(recorder_.apis[0].first, "me");
    // An exact comparison: the id comes before the name, there are no spaces, and the UTF-8 bytes
    // of the name pass through unescaped.
    EXPECT_EQ(recorder_.apis[0].second, "{\"id\":\"100042\",\"name\":\"Nguy\xe1\xbb\x85n V\xc4\x83n A\"}");
    EXPECT_EQ(recorder_.apis[1].first, "friends");
    // Being logged in is not enough here: this path is answered with an error, unlike "me".
    EXPECT_NE(recorder_.apis[1].second.find("\"error\""), std::string::npos);

    PluginFacebook::Logout();
    EXPECT_FALSE(PluginFacebook::IsLoggedIn());
    EXPECT_EQ(PluginFacebook::GetAccessToken(), "");
    EXPECT_EQ(PluginFacebook::GetUserID(), "");
}

TEST_F(PluginFacebookTest, AnswersFollowTheCurrentListener) {
    PluginFacebook::Login({});
    PluginFacebook::SetListener(nullptr);
    PluginFacebook::DeliverPending();  // dropped: nobody listens
    PluginFacebook::SetListener(&recorder_);
    // The answer was discarded by the delivery without a listener, so attaching one again must not
    // bring it back.
    PluginFacebook::DeliverPending();
    EXPECT_TRUE(recorder_.logins.empty());
    EXPECT_EQ(PluginFacebook::PendingCount(), 0u);
}

}  // namespace
