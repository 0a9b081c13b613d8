/*
 * Makes SDL textures from engine textures on first request and serves them from two maps. Get
 * sends textures with a path to GetFile, whose entries stay until destruction, and handles raw
 * pixels itself, stamping them with the frame number that EndFrame advances and evicts by. Both
 * routes convert through Upload and store failures as entries with a null texture, so a bad source
 * is not decoded again on every frame.
 */
#include "platform/desktop/TextureStore.h"

#include <SDL_image.h>

#include "platform/engine/Log.h"

namespace desktop {
namespace {

// Frames a pixel texture survives without being drawn (about ten seconds at 60 frames a second).
constexpr uint64_t kPixelTextureKeepFrames = 600;

// Asks whether the format can carry transparency, not whether a pixel uses it: a fully opaque
// picture with an alpha channel still counts as having alpha.
bool SurfaceHasAlpha(SDL_Surface* surface) {
    return surface->format->Amask != 0 || SDL_HasColorKey(surface) == SDL_TRUE;
}

}  // namespace

// Ids start at 1, so the 0 of a default SdlImage means nothing was uploaded. TextCache draws from
// the same counter, which keeps ids distinct across both caches.
uint64_t NextImageId() {
    static uint64_t next = 0;
    return ++next;
}

TextureStore::~TextureStore() {
    for (auto& [path, image] : fileImages_) {
        Destroy(image);
    }
    for (auto& [id, entry] : pixelImages_) {
        Destroy(entry.image);
    }
}

// SdlImage does not free its texture itself, so this has to run before an entry is erased.
void TextureStore::Destroy(SdlImage& image) {
    if (image.texture != nullptr) {
        SDL_DestroyTexture(image.texture);
        image.texture = nullptr;
    }
}

const SdlImage* TextureStore::Get(const engine::Texture& texture) {
    if (texture.IsPlaceholder()) {
        return nullptr;  // the engine has already reported the missing file
    }
    if (!texture.GetPath().empty()) {
        return GetFile(texture.GetPath());
    }
    // Pixels are read only when the entry is made; changing them under the same id does not show
    // while the entry lives.
    auto found = pixelImages_.find(texture.GetId());
    if (found == pixelImages_.end()) {
        PixelEntry entry;
        const int w = texture.GetPixelsWide();
        const int h = texture.GetPixelsHigh();
        const auto& pixels = texture.GetPixels();
        // The engine promises RGBA rows, but a short buffer must never be read past its end.
        if (w > 0 && h > 0 && pixels.size() == static_cast<size_t>(w) * static_cast<size_t>(h) * 4) {
            // The surface borrows the engine's buffer without copying it, and Upload only reads
            // from it, which is why casting away const is acceptable. A row is w * 4 bytes, so 100
            // pixels take 400.
            SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), w,
                                                                      h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
            if (surface != nullptr) {
                Upload(surface, entry.image);
                SDL_FreeSurface(surface);
            }
        }
        found = pixelImages_.emplace(texture.GetId(), entry).first;
    }
    found->second.lastUsed = frame_;
    return found->second.image.texture != nullptr ? &found->second.image : nullptr;
}

const SdlImage* TextureStore::GetFile(const std::string& fullPath) {
    auto found = fileImages_.find(fullPath);
    if (found == fileImages_.end()) {
        SdlImage image;
        SDL_Surface* surface = IMG_Load(fullPath.c_str());
        if (surface == nullptr) {
            engine::Log("TextureStore - cannot load the picture %s: %s", fullPath.c_str(), IMG_GetError());
        } else {
            if (!Upload(surface, image)) {
                engine::Log("TextureStore - cannot upload the picture %s: %s", fullPath.c_str(),
                            SDL_GetError());
            }
            SDL_FreeSurface(surface);
        }
        found = fileImages_.emplace(fullPath, image).first;
    }
    return found->second.texture != nullptr ? &found->second : nullptr;
}

bool TextureStore::Upload(SDL_Surface* surface, SdlImage& image) {
    image.hasAlpha = SurfaceHasAlpha(surface);
    // The frame is ARGB8888: pictures in that layout (or its opaque twin) blit without conversion.
    const Uint32 format = image.hasAlpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, format, 0);
    if (converted == nullptr) {
        return false;
    }
    image.texture =
        SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, converted->w, converted->h);
    if (image.texture != nullptr) {
        // The converted surface's own pitch is passed because its rows may be padded. RGB888 also
        // takes four bytes a pixel in SDL, so both formats upload alike.
        SDL_UpdateTexture(image.texture, nullptr, converted->pixels, converted->pitch);
        image.width = converted->w;
        image.height = converted->h;
        image.id = NextImageId();
    }
    SDL_FreeSurface(converted);
    return image.texture != nullptr;
}

void TextureStore::EndFrame() {
    ++frame_;
    if (frame_ % 60 != 0) {
        return;
    }
    for (auto it = pixelImages_.begin(); it != pixelImages_.end();) {
        // With a sweep every 60 frames, an undrawn texture lasts 601 to 660 frames.
        if (frame_ - it->second.lastUsed > kPixelTextureKeepFrames) {
            Destroy(it->second.image);
            it = pixelImages_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace desktop
