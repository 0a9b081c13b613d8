/*
 * Keeps stretched textures in a map keyed by image id, source rectangle and target size. Get
 * records a size on first request and has MakeCopy render it on a later one, while EndFrame
 * advances the frame counter that Get stamps on entries and drops those left unused. The pixel
 * total rises in MakeCopy and falls in EndFrame, which keeps the budget true.
 */
#include "platform/desktop/ScaledImageCache.h"

namespace desktop {
namespace {

// Pixels all copies may hold together (64 MB at four bytes a pixel).
constexpr size_t kMaxPixels = 16u * 1024u * 1024u;
// Frames a copy survives without being drawn.
constexpr uint64_t kKeepFrames = 60;

}  // namespace

// Must run while the renderer still exists, because SDL frees a renderer's textures along with it.
ScaledImageCache::~ScaledImageCache() {
    for (auto& [key, entry] : entries_) {
        if (entry.image.texture != nullptr) {
            SDL_DestroyTexture(entry.image.texture);
        }
    }
}

size_t ScaledImageCache::GetCopyCount() const {
    size_t count = 0;
    for (const auto& [key, entry] : entries_) {
        count += entry.image.texture != nullptr ? 1 : 0;
    }
    return count;
}

const SdlImage* ScaledImageCache::Get(const SdlImage& image, const SDL_Rect& source, int width, int height) {
    // The tint is not part of the key: copies are made untinted, so one copy serves every colour.
    const Key key{image.id, source.x, source.y, source.w, source.h, width, height};
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        entries_[key].lastUsed = frame_;
        return nullptr;
    }
    Entry& entry = found->second;
    // True for a request in the same frame or the one before: last used in 7, it holds in 8 but
    // not in 9. An existing copy is returned either way.
    const bool seenLastFrame = entry.lastUsed + 1 >= frame_;
    entry.lastUsed = frame_;
    if (entry.image.texture == nullptr &&
        (!seenLastFrame || !MakeCopy(image, source, entry, width, height))) {
        return nullptr;
    }
    // Map nodes do not move, so the pointer holds until EndFrame erases the entry.
    return &entry.image;
}

bool ScaledImageCache::MakeCopy(const SdlImage& image, const SDL_Rect& source, Entry& entry, int width,
                                int height) {
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    if (pixels_ + pixels > kMaxPixels) {
        return false;
    }
    SDL_Texture* copy =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (copy == nullptr) {
        return false;
    }
    // Draw into the copy, then put the renderer back exactly as the frame had it.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer_, &clip);
    SDL_SetRenderTarget(renderer_, copy);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Without blending, the source's alpha is copied as it is instead of being mixed with the new
    // texture's undefined pixels. These settings stay on the source image, so each draw has to set
    // its own.
    SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(image.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(image.texture, 255);
    SDL_RenderCopy(renderer_, image.texture, &source, nullptr);
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    entry.image.texture = copy;
    entry.image.width = width;
    entry.image.height = height;
    entry.image.hasAlpha = image.hasAlpha;
    entry.image.id = NextImageId();
    pixels_ += pixels;
    return true;
}

void ScaledImageCache::EndFrame() {
    ++frame_;
    // Sweeping only every 60th frame means an unused entry goes 61 to 120 frames after its last
    // use.
    if (frame_ % 60 != 0) {
        return;
    }
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.image.texture != nullptr) {
                SDL_DestroyTexture(it->second.image.texture);
                pixels_ -= static_cast<size_t>(it->second.image.width) *
                           static_cast<size_t>(it->second.image.height);
            }
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace desktop
