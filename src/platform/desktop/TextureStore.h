#pragma once
// SDL copies of the engine's textures, made on first draw.
//
// File textures are loaded with SDL_image by their full path and kept for the run (the resources are a
// fixed set); textures made from pixels (downloaded avatars) are keyed by the engine texture's id and
// dropped when no frame has drawn them for a while, since the engine may long have freed them.
// A file that cannot be loaded gives null, and one log line for the whole run: the caller draws a
// placeholder in its place every frame without logging again.

#include <SDL.h>

#include <map>
#include <memory>
#include <string>

#include "platform/engine/Texture.h"

namespace desktop {

struct SdlImage {
    SDL_Texture* texture = nullptr;
    // Unique for the run (never reused, unlike texture addresses), for caches keyed on the picture.
    uint64_t id = 0;
    int width = 0;
    int height = 0;
    bool hasAlpha = true;  // opaque pictures are copied without blending when drawn fully opaque
};

// A fresh SdlImage id.
uint64_t NextImageId();

class TextureStore {
public:
    explicit TextureStore(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    // The SDL picture of `texture`; null when it has no pixels and its file cannot be loaded.
    const SdlImage* Get(const engine::Texture& texture);
    // The SDL picture of the file at `fullPath` (bitmap font pages); null when it cannot be loaded.
    const SdlImage* GetFile(const std::string& fullPath);
    // Called once per drawn frame: forgets pixel textures that have not been drawn for a while.
    void EndFrame();
    size_t GetPixelTextureCount() const { return pixelImages_.size(); }

private:
    struct PixelEntry {
        SdlImage image;
        uint64_t lastUsed = 0;
    };

    bool Upload(SDL_Surface* surface, SdlImage& image);
    void Destroy(SdlImage& image);

    SDL_Renderer* renderer_;
    uint64_t frame_ = 0;
    std::map<std::string, SdlImage> fileImages_;  // by full path; a null texture marks a failed file
    std::map<uint64_t, PixelEntry> pixelImages_;  // by engine texture id
};

}  // namespace desktop
