/*
 * Loads a resource in one go and hands its lines out from a queue. Open appends at the back and
 * the readers take from the front, so opening a second file before the first is used up continues
 * the same sequence.
 */
#include "util/CFile.h"

#include <cstdlib>

#include "platform/engine/FileUtils.h"

int CFile::Open(const std::string& name) {
    engine::FileUtils& files = engine::FileUtils::Instance();
    std::string bytes;
    const std::string path = files.FullPathForFilename(name);
    if (path.empty() || !files.ReadFile(path, bytes)) {
        return 1;
    }
    std::string line;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char ch = bytes[i];
        if (ch != '\r' && ch != '\n') {
            line.push_back(ch);
        }
        // "a\n\nb" gives "a", "" and "b"; "a\n" gives just "a", because the last byte closes a
        // line only once.
        if (ch == '\n' || i + 1 == bytes.size()) {
            lines_.push_back(line);
            line.clear();
        }
    }
    return 1;
}

int CFile::Readline(std::string& out) {
    if (lines_.empty()) {
        return 0;
    }
    out = std::move(lines_.front());
    lines_.pop_front();
    return 1;
}

int CFile::ReadInt() {
    std::string line;
    // strtol stops at the first character that doesn't fit: "12abc" reads as 12, and text without
    // leading digits as 0, the same result as an exhausted queue.
    return Readline(line) != 0 ? static_cast<int>(std::strtol(line.c_str(), nullptr, 10)) : 0;
}

float CFile::ReadFloat() {
    std::string line;
    return Readline(line) != 0 ? static_cast<float>(std::strtod(line.c_str(), nullptr)) : 0.0f;
}

std::string CFile::ReadString() {
    std::string line;
    Readline(line);
    return line;
}
