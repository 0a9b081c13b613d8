#pragma once
// Stretched copies of pictures that are drawn at the same size frame after frame (cards at the table's
// scale, nine-slice edges and centres, a background scaled to the window).
//
// Why: SDL's software blit that stretches and blends at once goes through a slow per-pixel path, about
// three times the cost of blending an unstretched picture. A copy stretched once and then blended
// unstretched every frame is much cheaper. A size is copied only when the previous frame asked for it
// too, so a picture whose size animates is drawn directly instead of filling the cache with sizes
// used once.

#include <SDL.h>

#include <map>
#include <tuple>

#include "platform/desktop/TextureStore.h"

namespace desktop {

class ScaledImageCache {
public:
    explicit ScaledImageCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ScaledImageCache();
    ScaledImageCache(const ScaledImageCache&) = delete;
    ScaledImageCache& operator=(const ScaledImageCache&) = delete;

    // The part `source` of `image` stretched to `width` x `height`; null when the caller should draw the
    // stretched blit itself (first sight of this size, or the cache is full).
    const SdlImage* Get(const SdlImage& image, const SDL_Rect& source, int width, int height);
    // Called once per drawn frame: drops copies no frame has drawn for a while.
    void EndFrame();
    size_t GetCopyCount() const;

private:
    using Key = std::tuple<uint64_t, int, int, int, int, int, int>;
    struct Entry {
        SdlImage image;  // no texture yet: seen once, not copied
        uint64_t lastUsed = 0;
    };

    bool MakeCopy(const SdlImage& image, const SDL_Rect& source, Entry& entry, int width, int height);

    SDL_Renderer* renderer_;
    uint64_t frame_ = 1;
    size_t pixels_ = 0;
    std::map<Key, Entry> entries_;
};

}  // namespace desktop
