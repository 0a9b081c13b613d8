/*
 * Finds fonts in two cached steps: a label's font name is resolved once to a file, and a file is
 * then opened once per pixel size. Get joins both steps, while ResolvedPath gives the result of
 * the first. The cache owns the fonts, so callers must not close them, and it has to be destroyed
 * before SDL_ttf stops.
 */
#include "platform/desktop/FontCache.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/engine/FileUtils.h"
#include "platform/engine/Log.h"

namespace desktop {
namespace {

// Font sizes beyond this are layout faults; opening them would only waste memory.
constexpr int kMaxPixelSize = 512;

bool HasFontExtension(const std::string& name) {
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos) {
        return false;
    }
    std::string ext = name.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == "ttf" || ext == "otf" || ext == "ttc";
}

}  // namespace

FontCache::FontCache(std::string fallbackPath) : fallbackPath_(std::move(fallbackPath)) {}

int FontCache::PixelSize(float fontSize) {
    if (!(fontSize >= 1)) {  // also NaN
        return 1;
    }
    // Rounds to the nearest pixel: 20.4 opens at 20 and 20.5 at 21.
    return std::min(kMaxPixelSize, static_cast<int>(std::lround(fontSize)));
}

TTF_Font* FontCache::Get(const std::string& fontName, float fontSize) {
    const std::string& path = ResolvedPath(fontName);
    if (path.empty()) {
        return nullptr;
    }
    return Open(path, PixelSize(fontSize));
}

const std::string& FontCache::ResolvedPath(const std::string& fontName) {
    auto found = resolved_.find(fontName);
    if (found == resolved_.end()) {
        // An empty result is stored too, so a name without a usable font is not resolved again.
        found = resolved_.emplace(fontName, Resolve(fontName)).first;
    }
    return found->second;
}

std::string FontCache::Resolve(const std::string& fontName) {
    if (HasFontExtension(fontName)) {
        const std::string path = engine::FileUtils::Instance().FullPathForFilename(fontName);
        // Opening at size 12 tests that the file really is a font; the handle stays in fonts_ for
        // labels of that size.
        if (!path.empty() && Open(path, 12) != nullptr) {
            return path;
        }
        engine::Log("FontCache - font %s is missing; drawing with %s", fontName.c_str(),
                    fallbackPath_.c_str());
    }
    if (Open(fallbackPath_, 12) == nullptr) {
        return std::string();
    }
    return fallbackPath_;
}

TTF_Font* FontCache::Open(const std::string& path, int pixelSize) {
    const auto key = std::make_pair(path, pixelSize);
    const auto found = fonts_.find(key);
    if (found != fonts_.end()) {
        return found->second.get();
    }
    // Failure is kept per file, not per size: once a file fails to open, no other size of it is
    // tried.
    if (failed_.count(path) != 0) {
        return nullptr;
    }
    FontHandle font(TTF_OpenFont(path.c_str(), pixelSize));
    if (!font) {
        // The caller decides whether this is worth a line (a missing resource font falls back quietly
        // after its own line); the fallback failing is always logged.
        if (path == fallbackPath_) {
            engine::Log("FontCache - cannot open the fallback font %s: %s", path.c_str(), TTF_GetError());
        }
        failed_.insert(path);
        return nullptr;
    }
    // Taken before the move, which leaves `font` empty.
    TTF_Font* raw = font.get();
    fonts_.emplace(key, std::move(font));
    return raw;
}

}  // namespace desktop
