// The first screen drawn off-screen with the build's generated art, as `scripts/run` shows it: every
// picture, sheet and font it loads is found, so nothing is drawn as a missing-picture box.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/AppDelegate.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/engine/Director.h"
#include "support/EngineDriver.h"
#include "support/IsolatedStorage.h"
#include "support/TestPictures.h"

namespace {

TEST(FirstScreenArtTest, TheFirstScreenFindsEveryFileItLoads) {
    support::IsolatedStorage storage;
    test_support::LogCapture log;
    const std::string shot = support::ArtifactDir() + "first-screen-generated-art.png";
    std::filesystem::remove(shot);
    {
        desktop::RunOptions options;
        options.headless = true;
        options.frames = 30;
        options.screenshot = shot;
        desktop::DesktopHost host(options);
        ASSERT_TRUE(host.Start());
        AppDelegate delegate;
        EXPECT_EQ(host.Run(delegate), 0);
    }
    engine::Director::Instance().Reset();
    EXPECT_TRUE(std::filesystem::is_regular_file(shot));
    for (const std::string& line : support::MissingFileLines(log.Lines())) {
        ADD_FAILURE() << line;
    }
}

}  // namespace
