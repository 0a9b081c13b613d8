#pragma once
// Fixture of the tables' pictures: the headless engine drawing through the desktop renderer into an
// off-screen canvas of 1280 by 720 with the build's generated art, the screen manager's windows built,
// and the captured frames kept for a person to look at (support::ArtifactDir) and read back by region.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/desktop/Canvas.h"
#include "platform/desktop/FontCache.h"
#include "platform/desktop/SdlRenderer.h"
#include "platform/desktop/TtfTextMetrics.h"
#include "platform/engine/Director.h"
#include "platform/engine/SpriteFrameCache.h"
#include "platform/engine/TextMetrics.h"
#include "platform/engine/TextureCache.h"
#include "screens/CGui.h"
#include "support/EngineDriver.h"
#include "support/TestPictures.h"
#include "util/Layout.h"

namespace test_support {

// A captured frame, read in the view's top-left coordinates.
class Shot {
public:
    explicit Shot(const std::string& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Shot() { SDL_FreeSurface(surface_); }
    Shot(const Shot&) = delete;
    Shot& operator=(const Shot&) = delete;
    bool IsLoaded() const { return surface_ != nullptr; }
    // The share, in percent, of the pixels of the rectangle that are not the empty table's black.
    int Covered(int x0, int y0, int x1, int y1) const {
        int drawn = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                drawn += IsDark(Pixel(x, y)) ? 0 : 1;
            }
        }
        return drawn * 100 / std::max(1, (x1 - x0) * (y1 - y0));
    }
    // The pixel at (x, y) as 0xRRGGBB.
    int Color(int x, int y) const {
        const Uint8* p = Pixel(x, y);
        return (p[0] << 16) | (p[1] << 8) | p[2];
    }

private:
    const Uint8* Pixel(int x, int y) const {
        return static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
    }
    static bool IsDark(const Uint8* p) { return p[0] <= 24 && p[1] <= 24 && p[2] <= 24; }

    SDL_Surface* surface_ = nullptr;
};

class OffscreenTableTest : public EngineTest {
protected:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;

    static void SetUpTestSuite() {
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    }
    static void TearDownTestSuite() {
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }
    void SetUp() override {
        EngineTest::SetUp();
        engine::Director::Instance().SetWindowSize({kWidth, kHeight});
        c::SetWindowSize(kWidth, kHeight);
        fonts_ = std::make_shared<desktop::FontCache>();
        canvas_ = desktop::Canvas::CreateOffscreen(kWidth, kHeight);
        ASSERT_NE(canvas_, nullptr);
        renderer_ = std::make_unique<desktop::SdlRenderer>(*canvas_, fonts_);
        engine::SetTextMetrics(std::make_shared<desktop::TtfTextMetrics>(fonts_));
        engine::Director::Instance().SetRenderer(renderer_.get());
        BeforeGui();
        // The screen manager's windows, which the tables hand their lists and quick phrases to.
        CGlobal::Gui.Init();
    }
    void TearDown() override {
        engine::Director::Instance().SetRenderer(nullptr);
        holder_ = CNode();
        EngineTest::TearDown();
        engine::SetTextMetrics(nullptr);
        engine::TextureCache::Instance().RemoveAllTextures();
        renderer_.reset();
        canvas_.reset();
        fonts_.reset();
    }
    // What a table loads before the windows are built (the card sheet).
    virtual void BeforeGui() {}
    // Puts a stage on the scene at the window's top-left corner, shown.
    template <class Stage>
    void Place(Stage& stage) {
        stage.Init();
        stage.Move(0, -c::WINDOW_HEIGHT);
        stage.CNode::SetVisible(true);
        GetScene().AddChild(stage.GetEngineNode());
    }
    // Draws one of the screen manager's windows over the stages (the screen manager itself, with its
    // screens, stays off the scene).
    void PlaceWindow(CNode& window) {
        if (!holder_.IsCreated()) {
            holder_.Create();
            holder_.Move(0, -c::WINDOW_HEIGHT);
            holder_.SetZOrder(100);
            GetScene().AddChild(holder_.GetEngineNode());
        }
        engine::RefPtr<engine::Node> node(window.GetEngineNode());
        node->RemoveFromParent(false);
        holder_.GetEngineNode()->AddChild(node.get());
    }
    // Lets a second of animation run, then captures the frame into the artefact folder.
    std::unique_ptr<Shot> Capture(const std::string& name, float settle = 1.0f) {
        RunFor(settle);
        const std::string path = support::ArtifactDir() + name;
        bool captured = false;
        engine::Director::Instance().CaptureScreen(
            path, [&captured](bool ok, const std::string&) { captured = ok; });
        RunFrames(1);
        EXPECT_TRUE(captured) << path;
        auto shot = std::make_unique<Shot>(path);
        EXPECT_TRUE(shot->IsLoaded()) << path;
        return shot;
    }

    CNode holder_;
    std::shared_ptr<desktop::FontCache> fonts_;
    std::unique_ptr<desktop::Canvas> canvas_;
    std::unique_ptr<desktop::SdlRenderer> renderer_;
};

}  // namespace test_support
