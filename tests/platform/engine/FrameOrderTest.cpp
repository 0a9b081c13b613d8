// The order of one frame: HTTP completions reach the main thread before the per-frame updates run,
// and settings changed during a frame are on disk when the frame ends.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Director.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/HttpClient.h"
#include "platform/engine/KeyValueStore.h"
#include "support/EngineDriver.h"
#include "support/HttpFixtureServer.h"
#include "support/TempFolder.h"

namespace {

class FrameOrderTest : public test_support::EngineTest {};

// The request travels over a real socket, so the number of frames before its answer comes is not
// fixed; the test therefore looks at the sequence of entries and not at a frame number.
TEST_F(FrameOrderTest, HttpAnswersArriveInAFrameBeforeTheUpdates) {
    support::HttpFixtureServer server;
    server.Script("/config", {200, "{}"});
    std::vector<std::string> order;
    int target = 0;
    // The update writes only directly behind an "answer" entry, so the frames that pass while the
    // request is still open leave `order` empty. The address of `target` is the key under which
    // the update is removed again at the end.
    engine::Director::Instance().GetScheduler().ScheduleUpdate(&target, [&](float) {
        if (!order.empty() && order.back() == "answer") {
            order.push_back("update");
        }
    });
    engine::HttpRequest request;
    request.url = server.Url("/config");
    request.callback = [&](const engine::HttpResponse& response) {
        EXPECT_EQ(response.status, 200);
        order.push_back("answer");
    };
    engine::HttpClient::Instance().Send(request);

    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (order.size() < 2 && std::chrono::steady_clock::now() < limit) {
        test_support::RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(order, (std::vector<std::string>{"answer", "update"}));
    // The update holds references to locals of this test, so it has to leave the shared scheduler
    // before they go out of scope.
    engine::Director::Instance().GetScheduler().UnscheduleUpdate(&target);
}

TEST_F(FrameOrderTest, SettingsChangedInAFrameAreOnDiskAfterIt) {
    support::TempFolder folder;
    const std::string path = folder.Path() + "/settings.json";
    engine::KeyValueStore::Instance().Open(path);
    engine::KeyValueStore::Instance().SetString("mavix_username", "lan");
    test_support::RunFrames(1);

    // A second store object has to read the file, so the value cannot come from the memory of the
    // shared instance.
    engine::KeyValueStore reread;
    reread.Open(path);
    EXPECT_EQ(reread.GetString("mavix_username"), "lan");
}

}  // namespace
