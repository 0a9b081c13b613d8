#pragma once
// Off-screen drawing for the desktop tests: SDL started once, a small canvas with the SDL renderer
// attached to the Director, TrueType metrics installed, pictures made on the fly, and the drawn frame
// read back from the PNG the screen capture wrote.

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/desktop/Canvas.h"
#include "platform/desktop/FontCache.h"
#include "platform/desktop/SdlRenderer.h"
#include "support/EngineDriver.h"
#include "support/TempFolder.h"

namespace desktop_test {

// Where test pictures are kept for a person to look at: $LUMO24_TEST_ARTIFACTS, else the test output
// folder in the build tree. Ends with '/'.
std::string ArtifactDir();

// Writes a `width` x `height` PNG whose pixel (x, y) (top-left origin) is `color(x, y)`.
void WritePicture(const std::string& path, int width, int height,
                  const std::function<SDL_Color(int, int)>& color);

// A PNG read back, looked at in engine coordinates (origin bottom-left, y up).
class Picture {
public:
    explicit Picture(const std::string& path);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool IsLoaded() const { return surface_ != nullptr; }
    int Width() const { return surface_->w; }
    int Height() const { return surface_->h; }
    // The pixel covering engine point (x, y).
    SDL_Color At(int x, int y) const;
    // Pixels in the engine rectangle [x0, x1) x [y0, y1) for which `test` holds.
    int Count(int x0, int y0, int x1, int y1, const std::function<bool(SDL_Color)>& test) const;

private:
    SDL_Surface* surface_ = nullptr;
};

bool IsBackground(SDL_Color c);
// Within `tolerance` of (r, g, b) on every channel.
bool Near(SDL_Color c, int r, int g, int b, int tolerance = 8);

class RenderTest : public test_support::EngineTest {
protected:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 400;

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Runs one frame (drawing it) and captures it through the Director into the artefact `name`.
    std::unique_ptr<Picture> DrawAndCapture(const std::string& name);
    // A picture file in the test's folder, made by WritePicture.
    std::string MakePicture(const std::string& name, int width, int height,
                            const std::function<SDL_Color(int, int)>& color);
    std::string MakeSolidPicture(const std::string& name, int width, int height, SDL_Color color);

    support::TempFolder folder_;
    std::shared_ptr<desktop::FontCache> fonts_;
    std::unique_ptr<desktop::Canvas> canvas_;
    std::unique_ptr<desktop::SdlRenderer> renderer_;
};

}  // namespace desktop_test
