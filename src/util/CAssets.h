#pragma once
// The catalogue of every file the program loads from its resource folder: pictures, sprite sheets,
// bitmap fonts, fonts and sounds. Code never spells a resource path itself; it names the constant that
// its area's list defines (or one of the path functions below), so this catalogue is the one list of
// what the program needs. The placeholder-art generator (tools/artgen) and the asset tests read it.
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
// CAssets.cpp includes every area's list the build finds (any src/**/*Assets.def, util and ui
// first). A path already listed by a lower area (ui, util) is used through that area's constant, not listed
// again (a path listed twice keeps its first size). Two asset headers that define one constant name cannot be
// included in one file, so an area includes its asset header in its .cpp files only; a class constant that
// names a file is declared in the class and defined from the asset constant in the .cpp (see
// CText::FONT_NORMAL).
//
// Besides the lists, the catalogue holds the families the code names by number or by name: the
// numbered avatars, the Chan cards' pictures, the table sounds and Chan's voice clips.

#include <string>
#include <vector>

#include "util/CSpriteNames.h"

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
    Card,        // a card picture of its own (the Chan cards): a tall face with the card's name
    Sheet,       // a sprite sheet with its property list (path names the .plist)
    BitmapFont,  // a .fnt file with its page picture (height: the glyphs' size)
    Font,        // a TrueType or OpenType font file
    Sound,       // a sound effect or voice clip (label: the sound's name)
};

struct Asset {
    std::string path;  // relative to the resource folder
    Kind kind;
    int width;  // pixels at the 1920-wide design; 0 for files without a size
    int height;
    std::string label;  // caption or sign drawn on the placeholder; may be empty
};

// Every asset of every area, in list order then the families, each path once.
const std::vector<Asset>& All();
// The entry for `path`, or null when the catalogue does not name it.
const Asset* Find(const std::string& path);

// The picture of a sheet: its property list's path with ".png" in place of ".plist".
std::string SheetPicture(const std::string& sheet);
// The frames of a sheet of the catalogue (the card or the chess sheet); empty for any other path.
const std::vector<sprite::Frame>& SheetFrames(const std::string& sheet);

// The avatar picker's numbered avatars "gui/avatar/avatar%d.png", 1 to kAvatarCount.
inline constexpr int kAvatarCount = 16;
std::string AvatarPicture(int number);
// The picture of an avatar reference from the server: up to three characters name a numbered face
// ("7" → "gui/avatar/avatar7.png"), longer ones a picture of the avatar folder ("avatar12" →
// "gui/avatar/avatar12.png"). The caller checks first that the reference is a plain file name.
std::string AvatarReferencePicture(const std::string& reference);

// A main-menu tile's picture by the icon name the game list gives ("icon_tienlen"): "gui/" + icon + ".png".
std::string GameIcon(const std::string& icon);

// A table sound by name (ConstantCommon's SOUND_*): "sound/" + name + ".ogg".
std::string SoundFile(const std::string& name);
// A clip given below the sound folder (Chan's voices, "chan/xuong.mp3"): "sound/" + clip.
std::string SoundClip(const std::string& clip);

}  // namespace assets
