#pragma once
// A picture decoded into 8-bit RGBA pixels, for pictures that arrive as bytes (downloaded avatars).

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Image {
public:
    // Decodes PNG, JPEG, GIF, WEBP or BMP (other formats are refused). Pictures above 16384 pixels a
    // side or 2^24 pixels in all are refused, PNG and JPEG ones before decoding. On failure it logs
    // the reason and returns false, leaving the image empty; broken or hostile bytes never crash it.
    bool DecodeFromMemory(const uint8_t* data, size_t size);
    bool DecodeFromMemory(const std::vector<uint8_t>& bytes) {
        return DecodeFromMemory(bytes.data(), bytes.size());
    }

    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    // Rows top to bottom, 4 bytes per pixel (R, G, B, A).
    const std::vector<uint8_t>& GetPixels() const { return pixels_; }
    bool IsEmpty() const { return pixels_.empty(); }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace engine
