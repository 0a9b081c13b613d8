/*
 * Runs DesktopHost off screen for a few frames and checks exit codes, frame counts, written
 * pictures and the replay of an input script. RedScreen stands in for the application and fills
 * the window with red, so a picture has a known colour. Start has to succeed before Run is called.
 * The Director is shared by the whole process, so frame counts are compared with a value taken
 * just before the run.
 */
#include "platform/desktop/DesktopHost.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "RenderFixture.h"
#include "platform/engine/ApplicationDelegate.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventListener.h"
#include "platform/engine/Layer.h"
#include "platform/engine/Scene.h"

namespace {

// Builds a red screen the size of the window, as the application builds its first screen.
class RedScreen : public engine::ApplicationDelegate {
public:
    // With launches false the scene is still built, but the launch is reported as failed, which is
    // what the exit code test needs.
    explicit RedScreen(bool launches = true) : launches_(launches) {}
    bool ApplicationDidFinishLaunching() override {
        engine::Director& director = engine::Director::Instance();
        director.CreateView("Lumo 24");
        windowAtLaunch = director.GetWindowSize();
        auto scene = engine::Scene::Create();
        scene->AddChild(engine::LayerColor::Create(engine::Color4B(255, 0, 0, 255), windowAtLaunch).get());
        director.RunWithScene(scene);
        return launches_;
    }
    void ApplicationDidEnterBackground() override {}
    void ApplicationWillEnterForeground() override {}

    // Kept as a public member so that a test can compare the size the application was given after
    // the run is over.
    engine::Size windowAtLaunch;

private:
    bool launches_;
};

// The size differs from the default 1280 by 720, so a matching picture shows that the options
// really reached the window. An empty screenshot name asks for no picture.
desktop::RunOptions Headless(int frames, const std::string& screenshot) {
    desktop::RunOptions options;
    options.headless = true;
    options.width = 320;
    options.height = 200;
    options.frames = frames;
    options.screenshot = screenshot;
    return options;
}

TEST(DesktopHost, RunsTheAskedFramesOffScreenAndWritesTheLastOne) {
    const std::string shot = desktop_test::ArtifactDir() + "desktop-host-last-frame.png";
    // Removes the picture of an earlier run, so one that loads below can only come from this run.
    std::remove(shot.c_str());
    RedScreen app;
    {
        // The inner block destroys the host before the checks that follow, one of which is that
        // the renderer is detached.
        desktop::DesktopHost host(Headless(3, shot));
        ASSERT_TRUE(host.Start());
        EXPECT_TRUE(host.IsHeadless());
        const uint64_t before = engine::Director::Instance().GetFrameCount();
        EXPECT_EQ(host.Run(app), 0);
        EXPECT_EQ(engine::Director::Instance().GetFrameCount() - before, 3u);
    }
    EXPECT_EQ(app.windowAtLaunch, engine::Size(320, 200));  // the application sees the real size
    desktop_test::Picture picture(shot);
    ASSERT_TRUE(picture.IsLoaded());
    EXPECT_EQ(picture.Width(), 320);
    EXPECT_EQ(picture.Height(), 200);
    EXPECT_TRUE(desktop_test::Near(picture.At(160, 100), 255, 0, 0));
    EXPECT_EQ(engine::Director::Instance().GetRenderer(), nullptr);  // detached when the host went
}

TEST(DesktopHost, FailuresGiveAnErrorExitCode) {
    {
        RedScreen refuses(false);
        desktop::DesktopHost host(Headless(2, ""));
        ASSERT_TRUE(host.Start());
        EXPECT_EQ(host.Run(refuses), 1);
    }
    {
        RedScreen app;
        // The launch goes well here and the folder does not exist, so the failed write of the last
        // picture is enough to turn the exit code into 1.
        desktop::DesktopHost host(Headless(1, "/nonexistent/folder/shot.png"));
        ASSERT_TRUE(host.Start());
        EXPECT_EQ(host.Run(app), 1);
    }
}

// A replayed script reaches the engine at its frames, and pictures are written along the way.
TEST(DesktopHost, ReplaysAnInputScriptFrameByFrame) {
    support::TempFolder folder;
    const std::string script = folder.File("input.txt");
    // The temporary stream closes at the end of the statement, so the script is complete before
    // the host reads it.
    std::ofstream(script) << "# a tap at frame 2, then a key\n2 tap 100 50\n4 key Return\n";
    const std::string shot = desktop_test::ArtifactDir() + "desktop-host-frame-2.png";
    std::remove(shot.c_str());
    RedScreen app;
    std::vector<std::pair<std::string, std::uint64_t>> heard;
    auto touches = engine::EventListenerTouchAllAtOnce::Create();
    // The callbacks note the frame count at the moment they are called, which is how the test
    // learns in which frame an event was heard. The window is 200 high, so the script's y of 50
    // from the top arrives as 200 - 50 = 150.
    touches->onTouchesBegan = [&](const std::vector<engine::Touch*>& list, engine::Event*) {
        heard.emplace_back("began", engine::Director::Instance().GetFrameCount());
        EXPECT_EQ(list.at(0)->GetLocation().x, 100);
        EXPECT_EQ(list.at(0)->GetLocation().y, 150);  // the engine counts from the bottom
    };
    touches->onTouchesEnded = [&](const std::vector<engine::Touch*>&, engine::Event*) {
        heard.emplace_back("ended", engine::Director::Instance().GetFrameCount());
    };
    auto keys = engine::EventListenerKeyboard::Create();
    keys->onKeyPressed = [&](engine::KeyCode, engine::Event*) {
        heard.emplace_back("key", engine::Director::Instance().GetFrameCount());
    };
    auto& dispatcher = engine::Director::Instance().GetEventDispatcher();
    // Listeners with a fixed priority hang on no scene node, so they can be added before Run lets
    // the application build its scene.
    dispatcher.AddEventListenerWithFixedPriority(touches, 1);
    dispatcher.AddEventListenerWithFixedPriority(keys, 1);
    std::uint64_t start = 0;
    {
        // Six frames are enough for the whole script: its last event belongs to frame 4 and is
        // heard in the fifth.
        desktop::RunOptions options = Headless(6, "");
        options.input = script;
        options.screenshotsAt = {{2, shot}};
        desktop::DesktopHost host(options);
        ASSERT_TRUE(host.Start());
        start = engine::Director::Instance().GetFrameCount();
        EXPECT_EQ(host.Run(app), 0);
    }
    // The dispatcher outlives this test while the callbacks refer to its local variables.
    // Listeners left in place would write to dead variables when a later test sends input.
    dispatcher.RemoveEventListener(touches.get());
    dispatcher.RemoveEventListener(keys.get());
    ASSERT_EQ(heard.size(), 3u);
    // Events of frame N are handed over after N frames have run, and heard in the frame that follows.
    EXPECT_EQ(heard[0], std::make_pair(std::string("began"), start + 3));
    // The release of a tap falls one frame after its press, so the tap at frame 2 ends at frame 3
    // and is heard at start + 4. The key of frame 4 follows at start + 5.
    EXPECT_EQ(heard[1], std::make_pair(std::string("ended"), start + 4));
    EXPECT_EQ(heard[2], std::make_pair(std::string("key"), start + 5));
    EXPECT_TRUE(desktop_test::Picture(shot).IsLoaded());
}

TEST(DesktopHost, ABadInputScriptStopsTheStart) {
    support::TempFolder folder;
    const std::string script = folder.File("input.txt");
    // The tap lacks its Y, and one bad line is enough to refuse the script, so the host does not
    // start at all.
    std::ofstream(script) << "2 tap 100\n";
    desktop::RunOptions options = Headless(1, "");
    options.input = script;
    desktop::DesktopHost host(options);
    EXPECT_FALSE(host.Start());
}

}  // namespace
