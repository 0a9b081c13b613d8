#pragma once
// Reads a picture's pixel size from its file header (PNG and JPEG), without decoding the pixels, so that
// headless layout has the real sizes of the images.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct ImageSize {
    int width = 0;
    int height = 0;
};

// The size from the header bytes of a PNG or JPEG file; false when the bytes are neither or truncated.
bool ReadImageSize(const std::vector<uint8_t>& bytes, ImageSize& size);

// Reads the first bytes of `path` (whole file for JPEG if needed) and calls ReadImageSize.
bool ReadImageFileSize(const std::string& path, ImageSize& size);

}  // namespace engine
