#include "platform/engine/ImageHeader.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
// Pictures larger than this are not something the application ships; a header claiming more is broken.
constexpr uint32_t kMaxSide = 1 << 15;

uint32_t ReadBigEndian32(const uint8_t* p) {
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | p[3];
}

uint32_t ReadBigEndian16(const uint8_t* p) {
    return (static_cast<uint32_t>(p[0]) << 8) | p[1];
}

bool Plausible(uint32_t width, uint32_t height) {
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
}

// PNG: signature, then the IHDR chunk (length, "IHDR", width, height).
bool ReadPngSize(const std::vector<uint8_t>& bytes, ImageSize& size) {
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kPngSignature, 8) != 0 ||
        std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) {
        return false;
    }
    const uint32_t width = ReadBigEndian32(bytes.data() + 16);
    const uint32_t height = ReadBigEndian32(bytes.data() + 20);
    if (!Plausible(width, height)) {
        return false;
    }
    size.width = static_cast<int>(width);
    size.height = static_cast<int>(height);
    return true;
}

bool IsStartOfFrame(uint8_t marker) {
    // SOF0..SOF15 except DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

// JPEG: walk the marker segments up to the first start-of-frame, which holds height and width.
bool ReadJpegSize(const std::vector<uint8_t>& bytes, ImageSize& size) {
    if (bytes.size() < 4 || bytes[0] != 0xff || bytes[1] != 0xd8) {
        return false;
    }
    size_t pos = 2;
    while (pos + 4 <= bytes.size()) {
        if (bytes[pos] != 0xff) {
            return false;
        }
        const uint8_t marker = bytes[pos + 1];
        if (marker == 0xff) {  // fill byte
            ++pos;
            continue;
        }
        if (marker == 0xd8 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
            pos += 2;  // markers without a length
            continue;
        }
        const uint32_t length = ReadBigEndian16(bytes.data() + pos + 2);
        if (length < 2) {
            return false;
        }
        if (IsStartOfFrame(marker)) {
            if (pos + 9 > bytes.size() || length < 7) {
                return false;
            }
            const uint32_t height = ReadBigEndian16(bytes.data() + pos + 5);
            const uint32_t width = ReadBigEndian16(bytes.data() + pos + 7);
            if (!Plausible(width, height)) {
                return false;
            }
            size.width = static_cast<int>(width);
            size.height = static_cast<int>(height);
            return true;
        }
        if (marker == 0xd9 || marker == 0xda) {  // end of image, or scan data before any frame header
            return false;
        }
        pos += 2 + length;
    }
    return false;
}

}  // namespace

bool ReadImageSize(const std::vector<uint8_t>& bytes, ImageSize& size) {
    return ReadPngSize(bytes, size) || ReadJpegSize(bytes, size);
}

bool ReadImageFileSize(const std::string& path, ImageSize& size) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    // PNG sizes sit in the first 24 bytes; a JPEG frame header may follow large metadata blocks, so the
    // file is read whole (pictures of the application are small).
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                     std::istreambuf_iterator<char>());
    return ReadImageSize(bytes, size);
}

}  // namespace engine
