/*
 * Builds PNG data in memory and points the engine's file utilities at a temporary folder that
 * holds it. Add writes only the header bytes, through AddText; PngBytes puts compressed pixels and
 * an end chunk behind the same header and returns the bytes without touching the folder. Two free
 * functions stand apart from this: one picks the artifact folder, the other filters log lines. The
 * resource root belongs to one shared FileUtils instance, so keep a single TestPictures alive at a
 * time.
 */
#include "support/TestPictures.h"

#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/engine/FileUtils.h"
#include "support/EngineDriver.h"

namespace support {
namespace {

void PutBigEndian(std::vector<unsigned char>& out, uint32_t value) {
    // Highest byte first, as PNG wants it: 60 becomes 0, 0, 0, 60.
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<unsigned char>((value >> shift) & 0xff));
    }
}

// Appends one PNG chunk: length, type and data, then the CRC of type and data.
void PutChunk(std::vector<unsigned char>& bytes, const char* type, const std::vector<unsigned char>& data) {
    // The length counts the data alone, while the CRC below also covers the four type bytes.
    PutBigEndian(bytes, static_cast<uint32_t>(data.size()));
    std::vector<unsigned char> chunk(type, type + 4);
    chunk.insert(chunk.end(), data.begin(), data.end());
    bytes.insert(bytes.end(), chunk.begin(), chunk.end());
    PutBigEndian(bytes, static_cast<uint32_t>(crc32(0, chunk.data(), static_cast<uInt>(chunk.size()))));
}

// The PNG signature and its IHDR chunk (8-bit RGBA), the part of a file that gives its size.
std::vector<unsigned char> PngHeader(int w, int h) {
    std::vector<unsigned char> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<unsigned char> header;
    PutBigEndian(header, static_cast<uint32_t>(w));
    PutBigEndian(header, static_cast<uint32_t>(h));
    header.insert(header.end(), {8, 6, 0, 0, 0});
    PutChunk(bytes, "IHDR", header);
    return bytes;
}

}  // namespace

std::string TestPictures::PngBytes(int w, int h) {
    std::vector<unsigned char> bytes = PngHeader(w, h);
    // Each row: filter byte 0, then RGBA pixels.
    std::vector<unsigned char> raw;
    for (int y = 0; y < h; ++y) {
        raw.push_back(0);
        for (int x = 0; x < w; ++x) {
            raw.insert(raw.end(), {128, 128, 128, 255});
        }
    }
    // compress takes the buffer's capacity in `size` and leaves the packed length there, which is
    // why the buffer is cut to `size` afterwards.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<unsigned char> packed(size);
    compress(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()));
    packed.resize(size);
    PutChunk(bytes, "IDAT", packed);
    PutChunk(bytes, "IEND", {});
    return std::string(bytes.begin(), bytes.end());
}

std::string ArtifactDir() {
    const char* configured = std::getenv("LUMO24_TEST_ARTIFACTS");
    if (configured == nullptr || *configured == '\0') {
        return test_support::TestOutputDir();
    }
    std::string dir = configured;
    if (dir.back() != '/') {
        dir += '/';
    }
    std::filesystem::create_directories(dir);
    return dir;
}

std::vector<std::string> MissingFileLines(const std::vector<std::string>& log) {
    static const char* const kSigns[] = {
        "no picture",  "cannot read a PNG or JPEG", "cannot load the picture", "SpriteFrameCache", "no frame",
        "bitmap font", "FontCache - font"};
    std::vector<std::string> missing;
    for (const std::string& line : log) {
        for (const char* sign : kSigns) {
            if (line.find(sign) != std::string::npos) {
                missing.push_back(line);
                // One sign is enough; without the break a line with two signs would be listed
                // twice.
                break;
            }
        }
    }
    return missing;
}

TestPictures::TestPictures() {
    // folder_ is a member, so it already exists when this body runs.
    engine::FileUtils::Instance().SetResourceRoot(folder_.Path());
}

TestPictures::~TestPictures() {
    // Runs before folder_ is destroyed, so the root never points at a deleted folder.
    engine::FileUtils::Instance().SetResourceRoot("");
}

void TestPictures::Add(const std::string& name, int w, int h) {
    const std::vector<unsigned char> bytes = PngHeader(w, h);
    AddText(name, std::string(bytes.begin(), bytes.end()));
}

void TestPictures::AddText(const std::string& name, const std::string& text) {
    const std::filesystem::path path = std::filesystem::path(folder_.Path()) / name;
    // `name` may contain folders: "gui/a.png" needs "gui" to exist before the stream can create
    // the file.
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk when the
    // method returns.
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace support
