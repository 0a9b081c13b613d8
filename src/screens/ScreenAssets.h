#pragma once
// The screen manager's, the dialogs', the login screen's and the main menu's resource paths as
// constants (see util/CAssets.h).

#define LUMO24_ASSET(id, path, kind, w, h, label) inline constexpr const char* id = path;
namespace asset {
#include "screens/ScreenAssets.def"
}
#undef LUMO24_ASSET
