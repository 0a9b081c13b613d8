#pragma once
// The Xoc Dia table's resource paths as constants (see util/CAssets.h).

#define LUMO24_ASSET(id, path, kind, w, h, label) inline constexpr const char* id = path;
namespace asset {
#include "games/xocdia/XocDiaAssets.def"
}
#undef LUMO24_ASSET
