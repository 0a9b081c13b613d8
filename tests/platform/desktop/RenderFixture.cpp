/*
 * Brings up SDL, the TTF and image libraries once per suite, then builds an off-screen canvas,
 * renderer and font cache for each test and attaches them to the Director. Pixel checks go through
 * a file: DrawAndCapture asks for a capture, runs a frame, and loads the written picture into a
 * Picture. Text metrics and renderer share one font cache, so measuring and drawing use the same
 * fonts.
 */
#include "RenderFixture.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include "platform/desktop/TtfTextMetrics.h"
#include "platform/engine/Director.h"
#include "platform/engine/TextMetrics.h"
#include "platform/engine/TextureCache.h"
#include "support/TestPictures.h"

namespace desktop_test {

std::string ArtifactDir() {
    return support::ArtifactDir();
}

void WritePicture(const std::string& path, int width, int height,
                  const std::function<SDL_Color(int, int)>& color) {
    // RGBA32 means bytes in the order r, g, b, a on either endianness, which the byte writes below
    // depend on.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    auto* pixels = static_cast<Uint8*>(surface->pixels);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const SDL_Color c = color(x, y);
            // Rows are stepped by pitch, since SDL may pad them beyond width * 4 bytes.
            Uint8* p = pixels + y * surface->pitch + x * 4;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    EXPECT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
}

Picture::Picture(const std::string& path) {
    // A failed load or conversion leaves surface_ null, so check IsLoaded() before reading size or
    // pixels.
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded != nullptr) {
        surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
}

Picture::~Picture() {
    if (surface_ != nullptr) {
        SDL_FreeSurface(surface_);
    }
}

SDL_Color Picture::At(int x, int y) const {
    // Flips y to the surface's top-down rows: at height 400, y = 0 reads row 399. Points outside
    // give transparent black, which IsBackground accepts.
    const int row = surface_->h - 1 - y;
    if (x < 0 || x >= surface_->w || row < 0 || row >= surface_->h) {
        return SDL_Color{0, 0, 0, 0};
    }
    const Uint8* p = static_cast<const Uint8*>(surface_->pixels) + row * surface_->pitch + x * 4;
    return SDL_Color{p[0], p[1], p[2], p[3]};
}

int Picture::Count(int x0, int y0, int x1, int y1, const std::function<bool(SDL_Color)>& test) const {
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            count += test(At(x, y)) ? 1 : 0;
        }
    }
    return count;
}

bool IsBackground(SDL_Color c) {
    // Alpha is ignored, so a transparent black pixel also counts as background.
    return c.r < 8 && c.g < 8 && c.b < 8;
}

bool Near(SDL_Color c, int r, int g, int b, int tolerance) {
    return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

void RenderTest::SetUpTestSuite() {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

void RenderTest::TearDownTestSuite() {
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

void RenderTest::SetUp() {
    test_support::EngineTest::SetUp();
    engine::Director::Instance().SetWindowSize({kWidth, kHeight});
    fonts_ = std::make_shared<desktop::FontCache>();
    canvas_ = desktop::Canvas::CreateOffscreen(kWidth, kHeight);
    ASSERT_NE(canvas_, nullptr);
    renderer_ = std::make_unique<desktop::SdlRenderer>(*canvas_, fonts_);
    engine::SetTextMetrics(std::make_shared<desktop::TtfTextMetrics>(fonts_));
    engine::Director::Instance().SetRenderer(renderer_.get());
}

void RenderTest::TearDown() {
    // The Director was given a raw pointer, so it is detached before the renderer dies. The
    // renderer goes before the canvas it was built on.
    engine::Director::Instance().SetRenderer(nullptr);
    test_support::EngineTest::TearDown();
    engine::SetTextMetrics(nullptr);
    engine::TextureCache::Instance().RemoveAllTextures();
    renderer_.reset();
    canvas_.reset();
    fonts_.reset();
}

std::unique_ptr<Picture> RenderTest::DrawAndCapture(const std::string& name) {
    const std::string path = ArtifactDir() + name;
    bool captured = false;
    // The callback writes to a local by reference, so it has to run during the single frame below;
    // if it doesn't, captured stays false and the test fails.
    engine::Director::Instance().CaptureScreen(path,
                                               [&captured](bool ok, const std::string&) { captured = ok; });
    test_support::RunFrames(1);
    EXPECT_TRUE(captured) << path;
    auto picture = std::make_unique<Picture>(path);
    EXPECT_TRUE(picture->IsLoaded()) << path;
    return picture;
}

std::string RenderTest::MakePicture(const std::string& name, int width, int height,
                                    const std::function<SDL_Color(int, int)>& color) {
    const std::string path = folder_.File(name);
    WritePicture(path, width, height, color);
    return path;
}

std::string RenderTest::MakeSolidPicture(const std::string& name, int width, int height, SDL_Color color) {
    return MakePicture(name, width, height, [color](int, int) { return color; });
}

}  // namespace desktop_test
