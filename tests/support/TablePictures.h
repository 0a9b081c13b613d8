#pragma once
// Fixture of the tables' pictures: the engine with the desktop renderer drawing off-screen into a
// 1280 by 720 canvas with the build's generated art and the card and chess sheets, the screen manager's windows,
// a stage placed at the window's top-left corner, and a captured frame kept for a person to look at
// ($LUMO24_TEST_ARTIFACTS) and read back by regions.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/AppAssets.h"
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
#include "util/CAssets.h"
#include "util/Layout.h"

namespace table_pictures {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

inline std::string ArtifactDir() {
    const char* configured = std::getenv("LUMO24_TEST_ARTIFACTS");
    const std::string dir = configured != nullptr && *configured != '\0' ? std::string(configured) + "/"
                                                                         : test_support::TestOutputDir();
    std::filesystem::create_directories(dir);
    return dir;
}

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
    // The colour of one pixel as 0xRRGGBB.
    int Pixel(int x, int y) const {
        const Uint8* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return (p[0] << 16) | (p[1] << 8) | p[2];
    }
    // The share, in percent, of the pixels of the rectangle that are not the empty table's black.
    int Covered(int x0, int y0, int x1, int y1) const {
        int drawn = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const Uint8* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
                drawn += (p[0] > 24 || p[1] > 24 || p[2] > 24) ? 1 : 0;
            }
        }
        return drawn * 100 / std::max(1, (x1 - x0) * (y1 - y0));
    }

private:
    SDL_Surface* surface_ = nullptr;
};

class TablePicturesTest : public test_support::EngineTest {
protected:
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
        for (const char* sheet : {asset::SHEET_CARDS, asset::SHEET_CHESS}) {
            ASSERT_TRUE(
                engine::SpriteFrameCache::Instance().AddSpriteFramesWithFile(sheet, assets::SheetPicture(sheet)));
        }
        // The screen manager's windows, which the table hands the snapshot's quick phrases to.
        CGlobal::Gui.Init();
    }
    void TearDown() override {
        engine::Director::Instance().SetRenderer(nullptr);
        EngineTest::TearDown();
        engine::SetTextMetrics(nullptr);
        engine::TextureCache::Instance().RemoveAllTextures();
        renderer_.reset();
        canvas_.reset();
        fonts_.reset();
    }
    // Puts a stage on the scene at the window's top-left corner, shown.
    template <class Stage>
    void Place(Stage& stage) {
        stage.Init();
        stage.Move(0, -c::WINDOW_HEIGHT);
        stage.CNode::SetVisible(true);
        GetScene().AddChild(stage.GetEngineNode());
    }
    std::unique_ptr<Shot> Capture(const std::string& name) {
        test_support::RunFor(1.0f);
        const std::string path = ArtifactDir() + name;
        bool captured = false;
        engine::Director::Instance().CaptureScreen(
            path, [&captured](bool ok, const std::string&) { captured = ok; });
        test_support::RunFrames(1);
        EXPECT_TRUE(captured) << path;
        auto shot = std::make_unique<Shot>(path);
        EXPECT_TRUE(shot->IsLoaded()) << path;
        return shot;
    }

    std::shared_ptr<desktop::FontCache> fonts_;
    std::unique_ptr<desktop::Canvas> canvas_;
    std::unique_ptr<desktop::SdlRenderer> renderer_;
};

}  // namespace table_pictures
