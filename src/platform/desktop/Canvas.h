#pragma once
// The frame buffer every frame is drawn into: a 32-bit surface with SDL's software renderer on it, and,
// in windowed mode, the window it is shown in.
//
// Why one software path for both modes: the off-screen pictures, the screen captures and the window
// then show exactly the same pixels, and nothing depends on a GPU (the machines here have none).

#include <SDL.h>

#include <memory>
#include <string>

namespace desktop {

class Canvas {
public:
    // An off-screen canvas of `width` x `height` pixels; null (logged) when SDL cannot make it.
    static std::unique_ptr<Canvas> CreateOffscreen(int width, int height);
    // A window titled `title` asking for `width` x `height`; the canvas takes the size the window got.
    // Null (logged) when the window cannot be opened.
    static std::unique_ptr<Canvas> CreateWindowed(const std::string& title, int width, int height);

    Canvas() = default;
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    SDL_Renderer* GetRenderer() const { return renderer_; }
    // The frame's pixels (ARGB8888, rows top to bottom). Valid after the renderer has been flushed.
    SDL_Surface* GetSurface() const { return surface_; }
    SDL_Window* GetWindow() const { return window_; }
    int GetWidth() const { return surface_->w; }
    int GetHeight() const { return surface_->h; }
    bool HasWindow() const { return window_ != nullptr; }
    // The window's id in SDL events; 0 off-screen.
    uint32_t GetWindowId() const;

    // Shows the finished frame in the window (off-screen: nothing to do).
    void Present();
    // Writes the frame as PNG to `path`; false (logged) when the file cannot be written.
    bool WritePng(const std::string& path) const;

private:
    bool MakeFrame(int width, int height);

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace desktop
