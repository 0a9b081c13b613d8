#pragma once
// A picture the renderer can draw. The engine core never decodes file pictures itself: a file texture
// carries its full path and its size read from the file header, and the renderer loads its pixels.
// A texture made from decoded bytes (an avatar download) carries its pixels.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Geometry.h"
#include "platform/engine/Ref.h"

namespace engine {

class Image;

class Texture : public Ref {
public:
    // A texture of the picture file at `fullPath` of the given pixel size.
    static RefPtr<Texture> CreateForFile(const std::string& fullPath, int width, int height);
    // Stands for the picture file at `fullPath` that could not be read: it has a size for layout and
    // no pixels, and the renderer draws it as a placeholder.
    static RefPtr<Texture> CreatePlaceholder(const std::string& fullPath, int width, int height);
    // A texture holding a copy of `image`'s pixels; null for an empty image.
    static RefPtr<Texture> CreateWithImage(const Image& image);

    // Unique for the run, so a renderer can key its GPU copies on it.
    uint64_t GetId() const { return id_; }
    // Full path of the picture file; empty for textures made from pixels.
    const std::string& GetPath() const { return path_; }
    int GetPixelsWide() const { return width_; }
    int GetPixelsHigh() const { return height_; }
    Size GetContentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    // RGBA rows top to bottom for textures made from pixels; empty for file textures.
    const std::vector<uint8_t>& GetPixels() const { return pixels_; }
    bool IsPlaceholder() const { return placeholder_; }

    Texture(std::string path, int width, int height, std::vector<uint8_t> pixels);

private:
    uint64_t id_;
    std::string path_;
    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
    bool placeholder_ = false;
};

}  // namespace engine
