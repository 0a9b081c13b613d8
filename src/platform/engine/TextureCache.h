#pragma once
// Textures by file, loaded once. Sizes come from the files' headers (ImageHeader.h).

#include <map>
#include <string>

#include "platform/engine/Texture.h"

namespace engine {

class TextureCache {
public:
    static TextureCache& Instance();

    // The texture of resource `file` (see ResolveResourcePath). When the file is missing or is no PNG
    // or JPEG picture it logs once and answers null, or, with placeholders on, a placeholder texture
    // of kPlaceholderSize that keeps the file's path (the renderer draws it as a framed box).
    RefPtr<Texture> AddImage(const std::string& file);
    // A host that draws (the desktop) shows missing pictures as placeholders; headless hosts and
    // tests see them missing. Off by default.
    void SetPlaceholdersForMissingFiles(bool on) { placeholders_ = on; }
    static constexpr int kPlaceholderSize = 100;
    // The cached texture of `file`, without loading; null when not loaded.
    RefPtr<Texture> GetTextureForKey(const std::string& file) const;
    void RemoveTextureForKey(const std::string& file);
    void RemoveAllTextures() { textures_.clear(); }

private:
    TextureCache() = default;

    std::map<std::string, RefPtr<Texture>> textures_;  // by full path
    bool placeholders_ = false;
};

}  // namespace engine
