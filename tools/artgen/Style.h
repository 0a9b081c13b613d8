#pragma once
// The placeholder art's shared look: fonts, colours, and the colour a file's name suggests.

#include <cstdint>
#include <string>

#include "Raster.h"

namespace artgen {

// Fonts from Debian's packages (fonts-dejavu-core, fonts-dejavu-extra, fonts-wqy-zenhei). The copied
// text fonts are the condensed faces: the screens are laid out for the game's own narrow typeface,
// and DejaVu's full width runs neighbouring texts into each other.
inline constexpr const char* kSansFont = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf";
inline constexpr const char* kTextBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";
inline constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
inline constexpr const char* kCjkFont = "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc";

inline constexpr Rgba kWhite{255, 255, 255, 255};
inline constexpr Rgba kInk{32, 32, 40, 255};
inline constexpr Rgba kRed{200, 30, 40, 255};
inline constexpr Rgba kGold{236, 190, 60, 255};
inline constexpr Rgba kCream{250, 244, 226, 255};

// A stable hash of a name (FNV-1a), so every run draws the same picture.
uint32_t NameHash(const std::string& name);
// The colour a path's words name ("green", "red", "purple", ...), else one picked by its hash.
Rgba ColourForName(const std::string& path);

}  // namespace artgen
