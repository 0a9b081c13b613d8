#pragma once
// The table core's resource paths as constants (see util/CAssets.h).

#define LUMO24_ASSET(id, path, kind, w, h, label) inline constexpr const char* id = path;
namespace asset {
#include "table/TableAssets.def"
}
#undef LUMO24_ASSET

// Pictures chosen by a value at run time; each fills in to one of the entries above.
namespace asset {
inline constexpr const char* EMOJI_FORMAT = "gui/emoji/%s.png";                 // "Emo_01" to "Emo_30"
inline constexpr const char* EMOJI_NAME_FORMAT = "Emo_%02d";                    // 1 to 30
inline constexpr const char* AVATAR_NUMBER_FORMAT = "gui/avatar/avatar%s.png";  // assets::AvatarPicture
inline constexpr const char* AVATAR_STEM_FORMAT = "gui/avatar/%s.png";          // "avatar1" to "avatar16"
}  // namespace asset
