#include "util/CAssets.h"

#include <set>

namespace assets {
namespace {

#define LUMO24_ASSET(id, path, kind, w, h, label) {path, Kind::kind, w, h, label},
const Asset kListed[] = {
#if __has_include("util/UtilAssets.def")
#include "util/UtilAssets.def"
#endif
#if __has_include("ui/UiAssets.def")
#include "ui/UiAssets.def"
#endif
#if __has_include("app/AppAssets.def")
#include "app/AppAssets.def"
#endif
#if __has_include("screens/ScreenAssets.def")
#include "screens/ScreenAssets.def"
#endif
#if __has_include("screens/LobbyAssets.def")
#include "screens/LobbyAssets.def"
#endif
#if __has_include("table/TableAssets.def")
#include "table/TableAssets.def"
#endif
#if __has_include("games/shedding/SheddingAssets.def")
#include "games/shedding/SheddingAssets.def"
#endif
#if __has_include("social/SocialAssets.def")
#include "social/SocialAssets.def"
#endif
};
#undef LUMO24_ASSET

std::vector<Asset> Collect() {
    // A path named in two lists is kept once, with its first size.
    std::vector<Asset> all;
    std::set<std::string> seen;
    for (const Asset& a : kListed) {
        if (seen.insert(a.path).second) {
            all.push_back(a);
        }
    }
    return all;
}

}  // namespace

const std::vector<Asset>& All() {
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

}  // namespace assets
