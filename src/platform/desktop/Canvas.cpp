#include "platform/desktop/Canvas.h"

#include <SDL_image.h>

#include "platform/engine/Log.h"

namespace desktop {

std::unique_ptr<Canvas> Canvas::CreateOffscreen(int width, int height) {
    auto canvas = std::make_unique<Canvas>();
    if (!canvas->MakeFrame(width, height)) {
        return nullptr;
    }
    return canvas;
}

std::unique_ptr<Canvas> Canvas::CreateWindowed(const std::string& title, int width, int height) {
    auto canvas = std::make_unique<Canvas>();
    // Not resizable: the application lays its screens out once, from the size the window has at launch.
    canvas->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                       height, SDL_WINDOW_SHOWN);
    if (canvas->window_ == nullptr) {
        engine::Log("Canvas::CreateWindowed - cannot open the window: %s", SDL_GetError());
        return nullptr;
    }
    int realWidth = width;
    int realHeight = height;
    SDL_GetWindowSize(canvas->window_, &realWidth, &realHeight);
    if (!canvas->MakeFrame(realWidth, realHeight)) {
        return nullptr;
    }
    return canvas;
}

Canvas::~Canvas() {
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
    }
    if (surface_ != nullptr) {
        SDL_FreeSurface(surface_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
}

bool Canvas::MakeFrame(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_ == nullptr) {
        engine::Log("Canvas - cannot make a %dx%d frame: %s", width, height, SDL_GetError());
        return false;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_ == nullptr) {
        engine::Log("Canvas - no software renderer: %s", SDL_GetError());
        return false;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderFlush(renderer_);
    return true;
}

uint32_t Canvas::GetWindowId() const {
    return window_ != nullptr ? SDL_GetWindowID(window_) : 0;
}

void Canvas::Present() {
    if (window_ == nullptr) {
        return;
    }
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    if (screen == nullptr) {
        return;
    }
    SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(surface_, nullptr, screen, nullptr);
    SDL_UpdateWindowSurface(window_);
}

bool Canvas::WritePng(const std::string& path) const {
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        engine::Log("Canvas::WritePng - cannot write %s: %s", path.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace desktop
