#pragma once
// Textures by file, loaded once. Sizes come from the files' headers (ImageHeader.h).

#include <map>
#include <string>

#include "platform/engine/Texture.h"

namespace engine {

class TextureCache {
public:
    static TextureCache& Instance();

    // The texture of resource `file` (see ResolveResourcePath); null, with a log line, when the file is
    // missing or is no PNG or JPEG picture.
    RefPtr<Texture> AddImage(const std::string& file);
    // The cached texture of `file`, without loading; null when not loaded.
    RefPtr<Texture> GetTextureForKey(const std::string& file) const;
    void RemoveTextureForKey(const std::string& file);
    void RemoveAllTextures() { textures_.clear(); }

private:
    TextureCache() = default;

    std::map<std::string, RefPtr<Texture>> textures_;  // by full path
};

}  // namespace engine
