/*
 * Builds one table of resource entries and turns short names into resource paths. The area lists
 * expand into a static array, Families generates the numbered and named entries with the same path
 * functions that callers use, and Collect merges both, dropping repeated paths. All runs that
 * merge once, on its first call, and Find searches the result linearly by exact path.
 */
#include "util/CAssets.h"

#include <set>

#include "app/AppAssets.h"
#include "games/chan/rules/ChanCard.h"
#include "games/chan/rules/ConstantChan.h"
#include "net/ConstantCommon.h"

namespace assets {
namespace {

struct Listed {
    const char* path;
    Kind kind;
    int width;
    int height;
    const char* label;
};

// Each list line becomes one initializer; the kind argument is pasted behind the scope, so Button
// turns into Kind::Button, and the constant's name is dropped.
#define LUMO24_ASSET(id, path, kind, w, h, label) {path, Kind::kind, w, h, label},
const Listed kListed[] = {
#include "AssetLists.inc"
};
#undef LUMO24_ASSET

// The Chan cards are drawn at this size; the table scales them.
constexpr int kChanCardWidth = 90;
constexpr int kChanCardHeight = 330;
constexpr int kAvatarSize = 185;

std::vector<Asset> Families() {
    std::vector<Asset> all;
    for (int n = 1; n <= kAvatarCount; ++n) {
        all.push_back({AvatarPicture(n), Kind::Avatar, kAvatarSize, kAvatarSize, std::to_string(n)});
    }
    // Kind k's first card id is 4 (k − 1); id −1 is the face-down card.
    for (int kind = 0; kind < ConstantChan::CARD_KIND_COUNT; ++kind) {
        const int id = kind == 0 ? chan::kFaceDown : (kind - 1) * 4;
        all.push_back(
            {chan::CardPicture(id), Kind::Card, kChanCardWidth, kChanCardHeight, chan::KindName(kind)});
    }
    for (const char* name : TABLE_SOUNDS) {
        all.push_back({SoundFile(name), Kind::Sound, 0, 0, name});
    }
    for (const std::string& clip : chan::AllClips()) {
        all.push_back({SoundClip(clip), Kind::Sound, 0, 0, clip});
    }
    return all;
}

std::vector<Asset> Collect() {
    // A path named twice is kept once, with its first size.
    std::vector<Asset> all;
    std::set<std::string> seen;
    const auto add = [&](Asset a) {
        // The second member is false for a path already in the set. Listed entries go in before
        // the families, so on a clash the listed size and label win.
        if (seen.insert(a.path).second) {
            all.push_back(std::move(a));
        }
    };
    for (const Listed& a : kListed) {
        add({a.path, a.kind, a.width, a.height, a.label});
    }
    for (Asset& a : Families()) {
        add(std::move(a));
    }
    return all;
}

}  // namespace

const std::vector<Asset>& All() {
    // Built on the first call and never changed afterwards, so references from here and pointers
    // from Find stay valid while the program runs.
    static const std::vector<Asset> all = Collect();
    return all;
}

const Asset* Find(const std::string& path) {
    for (const Asset& a : All()) {
        if (path == a.path) {
            return &a;
        }
    }
    return nullptr;
}

std::string SheetPicture(const std::string& sheet) {
    const size_t dot = sheet.find_last_of('.');
    // "a/b.plist" becomes "a/b.png"; a name without a dot just gets ".png" appended.
    return (dot == std::string::npos ? sheet : sheet.substr(0, dot)) + ".png";
}

const std::vector<sprite::Frame>& SheetFrames(const std::string& sheet) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::vector<sprite::Frame> none;
    if (sheet == asset::SHEET_CARDS) {
        return sprite::CardSheetFrames();
    }
    if (sheet == asset::SHEET_CHESS) {
        return sprite::ChessSheetFrames();
    }
    return none;
}

std::string AvatarPicture(int number) {
    return "gui/avatar/avatar" + std::to_string(number) + ".png";
}

std::string AvatarReferencePicture(const std::string& reference) {
    // The length alone decides: "123" gives "gui/avatar/avatar123.png", while "1234" gives
    // "gui/avatar/1234.png".
    return reference.size() < 4 ? "gui/avatar/avatar" + reference + ".png" : "gui/avatar/" + reference + ".png";
}

std::string GameIcon(const std::string& icon) {
    return "gui/" + icon + ".png";
}

std::string SoundFile(const std::string& name) {
    return "sound/" + name + ".ogg";
}

std::string SoundClip(const std::string& clip) {
    return "sound/" + clip;
}

}  // namespace assets
