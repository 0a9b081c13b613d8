#pragma once
// TrueType fonts by label font name and pixel size, opened once and kept for the run.
//
// A label names a font file of the resources ("font/font.otf") or a system font ("Arial"). A file that
// exists is used; a missing or unreadable file, and every system font name, falls back to DejaVu Sans,
// which has every Vietnamese letter. A missing file is logged once, not on every measurement.

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace desktop {

// Debian's fonts-dejavu-core.
constexpr const char* kDejaVuSansPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class FontCache {
public:
    explicit FontCache(std::string fallbackPath = kDejaVuSansPath);
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The font for `fontName` at `fontSize` pixels; null only when not even the fallback opens (logged
    // once). SDL_ttf must be running.
    TTF_Font* Get(const std::string& fontName, float fontSize);
    // The file `fontName` is drawn with (after the fallback), for cache keys; empty when there is none.
    const std::string& ResolvedPath(const std::string& fontName);
    // The pixel size a font is opened at for a label's float size.
    static int PixelSize(float fontSize);

private:
    struct CloseFont {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };
    using FontHandle = std::unique_ptr<TTF_Font, CloseFont>;

    std::string Resolve(const std::string& fontName);
    TTF_Font* Open(const std::string& path, int pixelSize);

    std::string fallbackPath_;
    std::map<std::string, std::string> resolved_;              // label font name -> file drawn with
    std::map<std::pair<std::string, int>, FontHandle> fonts_;  // (file, pixel size) -> font
    std::set<std::string> failed_;                             // files that would not open, logged once
};

}  // namespace desktop
