#pragma once
// The social and commerce windows' resource paths as constants (see util/CAssets.h). Pictures the
// toolkit and the screens list already (edit box, small buttons, box_content, the coin, the dim layer,
// the tab panel, the close button) are taken from ui/UiAssets.h and screens/ScreenAssets.h.

#include "screens/ScreenAssets.h"
#include "ui/UiAssets.h"

#define LUMO24_ASSET(id, path, kind, w, h, label) inline constexpr const char* id = path;
namespace asset {
#include "social/SocialAssets.def"
}
#undef LUMO24_ASSET
