#pragma once
// The social and commerce windows' resource paths as constants (see util/CAssets.h). Pictures the
// screens list already (edit box, small buttons, box_content, the coin, the dim layer) are taken from
// screens/ScreenAssets.h.

#include "screens/ScreenAssets.h"

#define LUMO24_ASSET(id, path, kind, w, h, label) inline constexpr const char* id = path;
namespace asset {
#include "social/SocialAssets.def"
}
#undef LUMO24_ASSET
