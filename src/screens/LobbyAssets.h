#pragma once
// The lobby's and the own profile's resource paths as constants (see util/CAssets.h).

#define LUMO24_ASSET(id, path, kind, w, h, label) inline constexpr const char* id = path;
namespace asset {
#include "screens/LobbyAssets.def"
}
#undef LUMO24_ASSET
