#pragma once
// The catalogue of every file the program loads from its resource folder: pictures, sprite sheets,
// bitmap fonts, fonts and sounds. Code never spells a resource path itself; it names the constant that
// its area's list defines, so this catalogue is the one list of what the program needs. The
// placeholder-art generator and the asset tests read the same catalogue.
//
// Each area keeps its own list in src/<area>/<Area>Assets.def, one line per file:
//     LUMO24_ASSET(BTN_LOGIN, "gui/button_login.png", Button, 380, 120, "Đăng nhập")
// (constant name, path, kind, width and height in pixels at the 1920-wide design, caption or sign),
// and a header src/<area>/<Area>Assets.h that turns the lines into constants in namespace `asset`:
//     #define LUMO24_ASSET(id, path, kind, w, h, label) inline constexpr const char* id = path;
//     namespace asset {
//     #include "screens/ScreenAssets.def"
//     }
//     #undef LUMO24_ASSET
// CAssets.cpp includes every area's list that exists.

#include <string>
#include <vector>

namespace assets {

// What a file is, which decides how a placeholder for it is drawn.
enum class Kind {
    Background,  // a full-screen or panel background: a quiet gradient
    Button,      // a rounded box with its caption or sign
    Icon,        // a small sign on a transparent ground
    Dialog,      // a nine-slice frame
    Avatar,      // a numbered face
    Coin,        // a disc with its value
    Picture,     // any other picture: a framed panel with its caption
    Sheet,       // a sprite sheet with its property list (path names the .plist)
    BitmapFont,  // a .fnt file with its page picture
    Font,        // a TrueType or OpenType font file
    Sound,       // a sound effect or voice clip
};

struct Asset {
    const char* path;   // relative to the resource folder
    Kind kind;
    int width;          // pixels at the 1920-wide design; 0 for files without a size
    int height;
    const char* label;  // caption or sign drawn on the placeholder; may be empty
};

// Every asset of every area, in list order, each path once.
const std::vector<Asset>& All();
// The entry for `path`, or null when the catalogue does not name it.
const Asset* Find(const std::string& path);

}  // namespace assets
