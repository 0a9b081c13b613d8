#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/engine/FileUtils.h"
#include "platform/engine/HttpClient.h"
#include "platform/engine/Log.h"
#include "support/HttpFixtureServer.h"
#include "support/TempFolder.h"
#include "util/CFunction.h"

namespace {

using support::FixtureReply;

// A CFunction wired to a recording busy overlay, talking to a loopback fixture server.
class CFunctionWebTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::Instance().SetWritablePath(folder_.Path());
        function_.SetBusyOverlay([this] { ++shown_; }, [this] { ++hidden_; });
        engine::SetLogSink([this](const std::string& line) { log_.push_back(line); });
    }
    void TearDown() override {
        engine::SetLogSink(nullptr);
        engine::FileUtils::Instance().SetWritablePath("");
    }

    // Runs the HTTP completions until `count` answers have been routed (or a generous limit passes).
    void Settle(int count) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (hidden_ < count && std::chrono::steady_clock::now() < limit) {
            engine::HttpClient::Instance().DispatchCompleted();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    void Get(const std::string& path, const std::string& tag, const std::string& userData = std::string(),
             std::function<void()> callback = nullptr) {
        const std::string body;
        function_.HttpRequest(server_.Url(path), tag, {}, &body, false, userData, std::move(callback));
    }
    static std::string ReadAll(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    support::TempFolder folder_;
    support::HttpFixtureServer server_;
    CFunction function_;
    int shown_ = 0;
    int hidden_ = 0;
    std::vector<std::string> log_;
};

TEST_F(CFunctionWebTest, RoutesByTagAndHidesTheOverlayOnEveryAnswer) {
    struct Case {
        const char* tag;
        int status;
        bool routed;
        const char* successText;  // what the success route receives, or null when it must not run
        bool failureRuns;
    };
    const Case cases[] = {
        {"GET_STATIC_CONFIG", 200, true, "{\"k\":\"v\"}", false},
        {"LOAD_NOTIFICATION", 404, true, nullptr, true},
        {"DOI_THUONG_ITEM", 500, true, nullptr, true},
        {"GET_PRODUCT_LIST", 200, true, "[1,2]", false},
        {"5", 200, false, nullptr, false},  // no route: dropped, yet the overlay is hidden
        {"3", 200, false, nullptr, false},
        {"EMPTY_BODY", 200, true, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        std::vector<std::string> texts;
        int failures = 0;
        function_.ClearWebRoutes();
        if (c.routed) {
            function_.SetWebRoute(
                c.tag, [&texts](const std::string& text) { texts.push_back(text); },
                [&failures] { ++failures; });
        }
        const std::string path = std::string("/route/") + c.tag;
        server_.Script(path, FixtureReply(c.status, c.successText != nullptr ? c.successText : "ignored"));
        shown_ = hidden_ = 0;
        Get(path, c.tag);
        EXPECT_EQ(shown_, 1);
        Settle(1);
        EXPECT_EQ(hidden_, 1);
        if (c.successText != nullptr) {
            EXPECT_EQ(texts, std::vector<std::string>{c.successText});
        } else {
            EXPECT_TRUE(texts.empty());
        }
        EXPECT_EQ(failures, c.failureRuns ? 1 : 0);
    }
}

TEST_F(CFunctionWebTest, RefusedConnectionIsAFailure) {
    int failures = 0;
    function_.SetWebRoute(
        "GET_CARD_LIST", [](const std::string&) { FAIL(); }, [&failures] { ++failures; });
    const std::string body;
    function_.HttpRequest("http://127.0.0.1:1/nothing", "GET_CARD_LIST", {}, &body, false);
    Settle(1);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(hidden_, 1);
}

TEST_F(CFunctionWebTest, HeaderCountChoosesTheMethod) {
    struct Case {
        std::vector<std::string> headers;
        const char* method;
    };
    const Case cases[] = {
        {{}, "GET"},
        {{"Content-Type:application/json"}, "GET"},
        {{"Content-Type:application/json", "Authorization:Bearer tok"}, "POST"},
    };
    server_.Script("/social", FixtureReply(200, "ok"));
    int answered = 0;
    for (const Case& c : cases) {
        const std::string body = "{\"userId\":7}";
        function_.HttpRequest(server_.Url("/social"), "3", c.headers, &body, false);
        Settle(++answered);
    }
    const auto requests = server_.Requests();
    ASSERT_EQ(requests.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(requests[i].method, cases[i].method) << i;
    }
    EXPECT_EQ(requests[2].body, "{\"userId\":7}");
    EXPECT_EQ(requests[2].Header("Authorization"), "Bearer tok");
    EXPECT_EQ(requests[2].Header("Content-Type"), "application/json");
}

TEST_F(CFunctionWebTest, TagSixSavesOnlySafeNamesUnderAvatar) {
    server_.Script("/pic", FixtureReply(200, std::string("PNG\0bytes", 9)));
    struct Case {
        const char* name;
        bool saved;
    };
    const Case cases[] = {
        {"a_1-b.png", true}, {"../evil.png", false},       {"sub/x.png", false}, {"x..png", false},
        {"", false},         {"t\xe1\xba\xa1.png", false},
    };
    int answered = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int callbacks = 0;
        Get("/pic", "6", c.name, [&callbacks] { ++callbacks; });
        Settle(++answered);
        EXPECT_EQ(callbacks, c.saved ? 1 : 0);
        if (c.saved) {
            EXPECT_EQ(ReadAll(folder_.File(std::string("avatar/") + c.name)), std::string("PNG\0bytes", 9));
        }
    }
    EXPECT_FALSE(engine::FileUtils::Instance().IsFileExist(folder_.Path() + "/evil.png"));
}

TEST_F(CFunctionWebTest, FileRouteGetsTheSavedPictureThenItIsDeleted) {
    server_.Script("/item", FixtureReply(200, "JPEGDATA"));
    std::string seenPath;
    std::string seenContent;
    function_.SetWebFileRoute("GET_ITEM_IMAGE", [&](const std::string& path) {
        seenPath = path;
        seenContent = ReadAll(path);
    });
    Get("/item", "GET_ITEM_IMAGE", "item_3.jpg");
    Settle(1);
    EXPECT_EQ(seenPath, engine::FileUtils::Instance().GetWritablePath() + "item_3.jpg");
    EXPECT_EQ(seenContent, "JPEGDATA");
    EXPECT_FALSE(engine::FileUtils::Instance().IsFileExist(seenPath));
    EXPECT_EQ(hidden_, 1);
}

TEST_F(CFunctionWebTest, AnswerAfterTheObjectIsGoneRunsNothing) {
    server_.Script("/slow", FixtureReply(200, "late").WithDelay(50));
    int routed = 0;
    {
        CFunction shortLived;
        shortLived.SetWebRoute("X", [&routed](const std::string&) { ++routed; });
        const std::string body;
        shortLived.HttpRequest(server_.Url("/slow"), "X", {}, &body, false);
    }
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (engine::HttpClient::Instance().PendingCount() > 0 && std::chrono::steady_clock::now() < limit) {
        engine::HttpClient::Instance().DispatchCompleted();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(routed, 0);
}

}  // namespace
