#include "platform/engine/TextureCache.h"

#include "platform/engine/ImageHeader.h"
#include "platform/engine/Log.h"
#include "platform/engine/ResourcePath.h"

namespace engine {

TextureCache& TextureCache::Instance() {
    static TextureCache cache;
    return cache;
}

RefPtr<Texture> TextureCache::AddImage(const std::string& file) {
    if (file.empty()) {
        Log("TextureCache::AddImage - empty file name");
        return nullptr;
    }
    const std::string path = ResolveResourcePath(file);
    const auto found = textures_.find(path);
    if (found != textures_.end()) {
        return found->second;
    }
    ImageSize size;
    if (!ReadImageFileSize(path, size)) {
        Log("TextureCache::AddImage - cannot read a PNG or JPEG picture from %s", path.c_str());
        if (!placeholders_ || path.empty()) {
            return nullptr;
        }
        // Cached like a real picture, so the file is reported once, not on every use.
        RefPtr<Texture> placeholder = Texture::CreatePlaceholder(path, kPlaceholderSize, kPlaceholderSize);
        textures_[path] = placeholder;
        return placeholder;
    }
    RefPtr<Texture> texture = Texture::CreateForFile(path, size.width, size.height);
    textures_[path] = texture;
    return texture;
}

RefPtr<Texture> TextureCache::GetTextureForKey(const std::string& file) const {
    const auto found = textures_.find(ResolveResourcePath(file));
    return found == textures_.end() ? nullptr : found->second;
}

void TextureCache::RemoveTextureForKey(const std::string& file) {
    textures_.erase(ResolveResourcePath(file));
}

}  // namespace engine
