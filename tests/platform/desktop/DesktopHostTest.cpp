#include "platform/desktop/DesktopHost.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "RenderFixture.h"
#include "platform/engine/ApplicationDelegate.h"
#include "platform/engine/Director.h"
#include "platform/engine/Layer.h"
#include "platform/engine/Scene.h"

namespace {

// Builds a red screen the size of the window, as the application builds its first screen.
class RedScreen : public engine::ApplicationDelegate {
public:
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

    engine::Size windowAtLaunch;

private:
    bool launches_;
};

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
    std::remove(shot.c_str());
    RedScreen app;
    {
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
        desktop::DesktopHost host(Headless(1, "/nonexistent/folder/shot.png"));
        ASSERT_TRUE(host.Start());
        EXPECT_EQ(host.Run(app), 1);
    }
}

}  // namespace
