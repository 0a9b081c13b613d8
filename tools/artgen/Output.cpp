/*
 * Writes each file under a temporary name in its target folder, then lets Replace compare it with
 * the file already there. Equal content drops the temporary file and leaves the old one untouched;
 * otherwise a rename puts the new one in place. The two counters record which of these happened.
 */
#include "Output.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Raster.h"

namespace artgen {

bool ReadWhole(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream s;
    s << in.rdbuf();
    bytes = s.str();
    return true;
}

std::string Output::Prepare(const std::string& path) const {
    const std::filesystem::path full = std::filesystem::path(root_) / path;
    std::error_code error;
    std::filesystem::create_directories(full.parent_path(), error);
    return full.string();
}

// A target that cannot be read, such as one that does not exist yet, counts as different. Failures
// change neither counter.
bool Output::Replace(const std::string& full, const std::string& fresh) {
    std::string before, after;
    if (ReadWhole(full, before) && ReadWhole(fresh, after) && before == after) {
        std::remove(fresh.c_str());
        ++unchanged_;
        return true;
    }
    if (std::rename(fresh.c_str(), full.c_str()) != 0) {
        std::fprintf(stderr, "artgen: cannot write %s\n", full.c_str());
        std::remove(fresh.c_str());
        return false;
    }
    ++written_;
    return true;
}

bool Output::WriteText(const std::string& path, const std::string& bytes) {
    const std::string full = Prepare(path);
    const std::string fresh = full + ".new";
    {
        // The inner block closes the stream, so that all bytes are in the file before Replace
        // reads it back.
        std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "artgen: cannot write %s\n", fresh.c_str());
            return false;
        }
    }
    return Replace(full, fresh);
}

bool Output::WritePicture(const std::string& path, const Raster& picture) {
    const std::string full = Prepare(path);
    // The extension decides the format, so the temporary file keeps it.
    const size_t dot = full.find_last_of('.');
    // A dot before the last slash belongs to a folder name. "res/a.jpg" becomes "res/a.new.jpg",
    // which Raster::Save still writes as JPEG.
    const bool hasExtension = dot != std::string::npos && dot > full.find_last_of('/');
    const std::string fresh =
        hasExtension ? full.substr(0, dot) + ".new" + full.substr(dot) : full + ".new.png";
    if (!picture.Save(fresh)) {
        std::fprintf(stderr, "artgen: cannot write %s: %s\n", fresh.c_str(), SDL_GetError());
        return false;
    }
    return Replace(full, fresh);
}

}  // namespace artgen
