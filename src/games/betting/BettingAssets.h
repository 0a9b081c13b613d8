#pragma once
// The betting tables' resource paths as constants (see util/CAssets.h).

#define LUMO24_ASSET(id, path, kind, w, h, label) inline constexpr const char* id = path;
namespace asset {
#include "games/betting/BettingAssets.def"
}
#undef LUMO24_ASSET
