#pragma once
// The widget toolkit's resource paths as constants (see util/CAssets.h).

#define LUMO24_ASSET(id, path, kind, w, h, label) inline constexpr const char* id = path;
namespace asset {
#include "ui/UiAssets.def"
}
#undef LUMO24_ASSET
