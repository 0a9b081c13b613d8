#include "platform/engine/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <limits>
#include <memory>

#include "platform/engine/Log.h"

namespace engine {
namespace {

constexpr int kMaxSide = 1 << 14;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

}  // namespace

bool Image::DecodeFromMemory(const uint8_t* data, size_t size) {
    width_ = 0;
    height_ = 0;
    pixels_.clear();
    if (data == nullptr || size == 0 || size > static_cast<size_t>(std::numeric_limits<int>::max())) {
        Log("Image::DecodeFromMemory - no picture data (%zu bytes)", size);
        return false;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (stream == nullptr) {
        Log("Image::DecodeFromMemory - %s", SDL_GetError());
        return false;
    }
    std::unique_ptr<SDL_Surface, SurfaceDeleter> decoded(IMG_Load_RW(stream, 1));
    if (!decoded) {
        Log("Image::DecodeFromMemory - not a picture: %s", IMG_GetError());
        return false;
    }
    if (decoded->w <= 0 || decoded->h <= 0 || decoded->w > kMaxSide || decoded->h > kMaxSide) {
        Log("Image::DecodeFromMemory - picture of %dx%d refused", decoded->w, decoded->h);
        return false;
    }
    std::unique_ptr<SDL_Surface, SurfaceDeleter> rgba(
        SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        Log("Image::DecodeFromMemory - conversion failed: %s", SDL_GetError());
        return false;
    }
    const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
    pixels_.resize(rowBytes * static_cast<size_t>(rgba->h));
    SDL_LockSurface(rgba.get());
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(pixels_.data() + rowBytes * static_cast<size_t>(y),
                    static_cast<const uint8_t*>(rgba->pixels) +
                        static_cast<size_t>(rgba->pitch) * static_cast<size_t>(y),
                    rowBytes);
    }
    SDL_UnlockSurface(rgba.get());
    width_ = rgba->w;
    height_ = rgba->h;
    return true;
}

}  // namespace engine
