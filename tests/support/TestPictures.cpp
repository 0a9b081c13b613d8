#include "support/TestPictures.h"

#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/engine/FileUtils.h"

namespace support {
namespace {

void PutBigEndian(std::vector<unsigned char>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<unsigned char>((value >> shift) & 0xff));
    }
}

// The PNG signature and its IHDR chunk (8-bit RGBA), the part of a file that gives its size.
std::vector<unsigned char> PngHeader(int w, int h) {
    std::vector<unsigned char> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    PutBigEndian(bytes, 13);
    std::vector<unsigned char> chunk = {'I', 'H', 'D', 'R'};
    PutBigEndian(chunk, static_cast<uint32_t>(w));
    PutBigEndian(chunk, static_cast<uint32_t>(h));
    chunk.insert(chunk.end(), {8, 6, 0, 0, 0});
    bytes.insert(bytes.end(), chunk.begin(), chunk.end());
    PutBigEndian(bytes, static_cast<uint32_t>(crc32(0, chunk.data(), static_cast<uInt>(chunk.size()))));
    return bytes;
}

}  // namespace

TestPictures::TestPictures() {
    engine::FileUtils::Instance().SetResourceRoot(folder_.Path());
}

TestPictures::~TestPictures() {
    engine::FileUtils::Instance().SetResourceRoot("");
}

void TestPictures::Add(const std::string& name, int w, int h) {
    const std::vector<unsigned char> bytes = PngHeader(w, h);
    AddText(name, std::string(bytes.begin(), bytes.end()));
}

void TestPictures::AddText(const std::string& name, const std::string& text) {
    const std::filesystem::path path = std::filesystem::path(folder_.Path()) / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace support
