#include "platform/engine/Texture.h"

#include "platform/engine/Image.h"

namespace engine {
namespace {

uint64_t NextTextureId() {
    static uint64_t counter = 0;
    return ++counter;
}

}  // namespace

Texture::Texture(std::string path, int width, int height, std::vector<uint8_t> pixels)
    : id_(NextTextureId()),
      path_(std::move(path)),
      width_(width),
      height_(height),
      pixels_(std::move(pixels)) {}

RefPtr<Texture> Texture::CreateForFile(const std::string& fullPath, int width, int height) {
    return Make<Texture>(fullPath, width, height, std::vector<uint8_t>());
}

RefPtr<Texture> Texture::CreatePlaceholder(const std::string& fullPath, int width, int height) {
    RefPtr<Texture> texture = Make<Texture>(fullPath, width, height, std::vector<uint8_t>());
    texture->placeholder_ = true;
    return texture;
}

RefPtr<Texture> Texture::CreateWithImage(const Image& image) {
    if (image.IsEmpty()) {
        return nullptr;
    }
    return Make<Texture>(std::string(), image.GetWidth(), image.GetHeight(), image.GetPixels());
}

}  // namespace engine
