#include "platform/engine/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/ImageHeader.h"
#include "platform/engine/Log.h"

namespace engine {
namespace {

constexpr int kMaxSide = 1 << 14;
// An avatar is a few hundred pixels square; a header claiming more than this many pixels (64 MB of
// RGBA) is refused before the decoder allocates for it.
constexpr int64_t kMaxPixels = int64_t{1} << 24;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

struct StreamCloser {
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};

bool PlausibleSize(int64_t width, int64_t height) {
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
}

// The raster formats that web servers send as pictures, by SDL2_image's type name. Everything else
// SDL2_image could read (SVG, TIFF, XCF, PCX and more) is refused: those decoders are not needed for a
// picture from the network, and the SVG one leaks on malformed input.
const char* PictureType(SDL_RWops* stream) {
    if (IMG_isPNG(stream)) {
        return "PNG";
    }
    if (IMG_isJPG(stream)) {
        return "JPG";
    }
    if (IMG_isGIF(stream)) {
        return "GIF";
    }
    if (IMG_isWEBP(stream)) {
        return "WEBP";
    }
    if (IMG_isBMP(stream)) {
        return "BMP";
    }
    return nullptr;
}

}  // namespace

bool Image::DecodeFromMemory(const uint8_t* data, size_t size) {
    width_ = 0;
    height_ = 0;
    pixels_.clear();
    if (data == nullptr || size == 0 || size > static_cast<size_t>(std::numeric_limits<int>::max())) {
        Log("Image::DecodeFromMemory - no picture data (%zu bytes)", size);
        return false;
    }
    std::unique_ptr<SDL_RWops, StreamCloser> stream(SDL_RWFromConstMem(data, static_cast<int>(size)));
    if (!stream) {
        Log("Image::DecodeFromMemory - %s", SDL_GetError());
        return false;
    }
    const char* type = PictureType(stream.get());
    if (type == nullptr) {
        Log("Image::DecodeFromMemory - not a PNG, JPEG, GIF, WEBP or BMP picture");
        return false;
    }
    // PNG and JPEG headers carry the size: a hostile size is refused before the decoder allocates
    // for it. Such a picture whose header cannot be read is broken.
    const std::string_view name = type;
    ImageSize header;
    if ((name == "PNG" || name == "JPG") &&
        (!ReadImageSize(std::vector<uint8_t>(data, data + size), header) ||
         !PlausibleSize(header.width, header.height))) {
        Log("Image::DecodeFromMemory - %s picture with a missing or too large size refused", type);
        return false;
    }
    std::unique_ptr<SDL_Surface, SurfaceDeleter> decoded(IMG_LoadTyped_RW(stream.get(), 0, type));
    if (!decoded) {
        Log("Image::DecodeFromMemory - not a picture: %s", IMG_GetError());
        return false;
    }
    if (!PlausibleSize(decoded->w, decoded->h)) {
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
