// The generated resource folder against the catalogue: every file the code names is there, at the
// catalogue's size, readable by the engine's own readers; a run over unchanged inputs rewrites nothing.

#include "util/CAssets.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>

#include "app/AppAssets.h"
#include "net/CGameZones.h"
#include "net/ConstantCommon.h"
#include "platform/engine/Audio.h"
#include "platform/engine/BitmapFont.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/ImageHeader.h"
#include "platform/engine/SpriteFrameCache.h"
#include "platform/engine/TextureCache.h"
#include "platform/engine/Utf8.h"
#include "screens/CButtonAvatar.h"
#include "screens/ScreenAssets.h"
#include "support/EngineDriver.h"
#include "support/TempFolder.h"
#include "support/TestPictures.h"
#include "util/CFunction.h"

namespace {

namespace fs = std::filesystem;
using assets::Kind;

// The trailing slash lets a catalogue path be appended directly to give a full file name.
std::string Generated() {
    return engine::FileUtils::Instance().GetDefaultResourceRoot() + "/";
}

// The kinds are listed by exclusion, so a new kind counts as a picture, with a size demanded in
// the catalogue and in the file, until it is named here.
bool IsPicture(Kind kind) {
    return kind != Kind::Sheet && kind != Kind::BitmapFont && kind != Kind::Font && kind != Kind::Sound;
}

TEST(CAssetsTest, TheCatalogueNamesEachPathOnceWithWhatItsKindNeeds) {
    std::set<std::string> paths;
    for (const assets::Asset& a : assets::All()) {
        // The insert reports false for a path already in the set, which is how a duplicate entry
        // shows up.
        EXPECT_TRUE(paths.insert(a.path).second) << a.path;
        EXPECT_TRUE(engine::FileUtils::IsSafeRelativePath(a.path)) << a.path;
        if (IsPicture(a.kind)) {
            EXPECT_GT(a.width, 0) << a.path;
            EXPECT_GT(a.height, 0) << a.path;
        }
        // Addresses are compared, not contents: Find has to return the very entry that All lists,
        // so both must work on the same stored catalogue.
        EXPECT_EQ(assets::Find(a.path), &a);
    }
    // The families the code names by number or name are part of it.
    for (const std::string& path : {assets::AvatarPicture(1), assets::AvatarPicture(assets::kAvatarCount),
                                    assets::SoundFile(SOUND_XOC_DIA), std::string(CFunction::DEFAULT_AVATAR),
                                    std::string("gui/chan/null.png"), std::string("sound/chan/lucsach")}) {
        EXPECT_NE(assets::Find(path), nullptr) << path;
    }
    EXPECT_EQ(assets::Find("gui/not_in_the_catalogue.png"), nullptr);
    // The main menu's tiles: every game's icon, by the name the game list gives it.
    for (const std::string& zone : CGameZones::CountedZones()) {
        const std::string icon = CGameZones::GetGameIcon(zone);
        // Zones without an icon are skipped. For the others the name is cut at its first dot, so
        // "abc.png" would be looked up as "abc"; a name without a dot stays whole, since substr
        // then runs to the end.
        if (!icon.empty()) {
            EXPECT_NE(assets::Find(assets::GameIcon(icon.substr(0, icon.find('.')))), nullptr) << zone;
        }
    }
}

// A generated picture as RGBA pixels.
struct Pixels {
    // Converting to RGBA32 gives four bytes per pixel in the order red, green, blue, alpha
    // whatever the file's own format, which At and the comparisons rely on. The conversion makes a
    // new surface, so the loaded one is freed here. If loading fails, surface stays null, and
    // callers must test it before they read pixels.
    explicit Pixels(const std::string& file) {
        if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
            surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    // SDL_FreeSurface accepts null, so a failed load needs no check here.
    ~Pixels() { SDL_FreeSurface(surface); }
    const Uint8* At(int x, int y) const {
        // Rows lie pitch bytes apart, which may be more than width * 4 because SDL can pad them.
        return static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
    }
    bool SameColumns(int a, int b) const {
        for (int y = 0; y < surface->h; ++y) {
            // The pixels of a column are a whole row apart in memory, so they are compared one by
            // one, four bytes at a time.
            if (std::memcmp(At(a, y), At(b, y), 4) != 0) {
                return false;
            }
        }
        return true;
    }
    // A row is contiguous, so one comparison covers it; the length is width * 4 and not the pitch,
    // which leaves any padding bytes out.
    bool SameRows(int a, int b) const { return std::memcmp(At(0, a), At(0, b), surface->w * 4) == 0; }
    SDL_Surface* surface = nullptr;
};

TEST(CAssetsTest, FramesStretchCleanlyAndTheAvatarRingLeavesTheAvatarClear) {
    // The widgets cut a frame at a third of its size or at a corner of 30 pixels or more, and stretch
    // single rows and columns past the cut: past the smaller cut, every row and column is the same.
    for (const assets::Asset& a : assets::All()) {
        if (a.kind != Kind::Dialog) {
            continue;
        }
        SCOPED_TRACE(a.path);
        const Pixels picture(Generated() + a.path);
        ASSERT_NE(picture.surface, nullptr);
        // The smaller of the two cuts is the stricter one, as it leaves a larger middle to be
        // uniform. A picture 120 wide gives min(30, 40) = 30, so columns 30 to 89 must equal
        // column 60; one 60 wide gives 20, so columns 20 to 39 must equal column 30.
        const int cutX = std::min(30, a.width / 3), cutY = std::min(30, a.height / 3);
        for (int x = cutX; x < a.width - cutX; ++x) {
            ASSERT_TRUE(picture.SameColumns(x, a.width / 2)) << "column " << x;
        }
        for (int y = cutY; y < a.height - cutY; ++y) {
            ASSERT_TRUE(picture.SameRows(y, a.height / 2)) << "row " << y;
        }
    }
    // The ring over the round avatar is open inside the avatar's mask and drawn at its rim.
    const assets::Asset* ring = assets::Find(asset::IMG_AVATAR_BORDER);
    ASSERT_NE(ring, nullptr);
    const Pixels picture(Generated() + ring->path);
    ASSERT_NE(picture.surface, nullptr);
    // One centre, taken from the width, serves both axes, so the ring's picture is expected to be
    // square.
    const float centre = ring->width / 2.0f;
    for (int y = 0; y < ring->height; ++y) {
        for (int x = 0; x < ring->width; ++x) {
            // Half a pixel is added because a pixel's centre, not its corner, is measured against
            // the radius.
            const float d = std::hypot(x + 0.5f - centre, y + 0.5f - centre);
            // Inside 0.9 of the mask radius the ring must be fully transparent, and from the
            // radius to two pixels short of the picture's edge nearly opaque. The bands between
            // are not checked, which leaves room for soft edges.
            if (d < 0.9f * CButtonAvatar::MASK_RADIUS) {
                ASSERT_EQ(picture.At(x, y)[3], 0) << x << "," << y;
            } else if (d > CButtonAvatar::MASK_RADIUS && d < centre - 2) {
                ASSERT_GT(picture.At(x, y)[3], 200) << x << "," << y;
            }
        }
    }
}

TEST(CAssetsTest, TheGeneratedFolderHasEveryFileAtTheCatalogueSize) {
    for (const assets::Asset& a : assets::All()) {
        SCOPED_TRACE(a.path);
        const std::string full = Generated() + a.path;
        ASSERT_TRUE(fs::is_regular_file(full));
        if (IsPicture(a.kind)) {
            engine::ImageSize size;
            ASSERT_TRUE(engine::ReadImageFileSize(full, size));
            EXPECT_EQ(size.width, a.width);
            EXPECT_EQ(size.height, a.height);
        } else if (a.kind == Kind::Font) {
            // TTF_OpenFont needs the library started. TTF_Init is called here just when nothing
            // has started it yet, because the || stops at the first true side.
            ASSERT_EQ(TTF_WasInit() != 0 || TTF_Init() == 0, true);
            TTF_Font* font = TTF_OpenFont(full.c_str(), 20);
            EXPECT_NE(font, nullptr) << TTF_GetError();
            // A failed EXPECT lets the test go on, so the font can still be null at this point.
            if (font != nullptr) {
                TTF_CloseFont(font);
            }
        }
    }
}

TEST(CAssetsTest, EverySoundPlaysThroughTheAudioEngine) {
    // SDL looks up the driver name when audio starts, so this has to come before the Audio object
    // is built. The dummy driver needs no sound device, which lets the test run on a machine
    // without one.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        engine::Audio audio;
        for (const assets::Asset& a : assets::All()) {
            if (a.kind == Kind::Sound) {
                EXPECT_GT(audio.PlayEffect(Generated() + a.path), 0) << a.path;
                // Stopping after each file keeps effects that are still playing from piling up
                // over the whole catalogue.
                audio.StopAllEffects();
            }
        }
        audio.Shutdown();
    }
    // The environment belongs to the whole process, so the variable is removed for later tests,
    // after the inner block has already destroyed the Audio object.
    unsetenv("SDL_AUDIODRIVER");
}

TEST(CAssetsTest, BothSheetsHoldEveryFrameTheWidgetsNameAtItsSize) {
    // The sheets are named by relative paths, so the loader has to search the generated folder.
    engine::FileUtils::Instance().SetResourceRoot(Generated());
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::Instance();
    for (const std::string sheet : {asset::SHEET_CARDS, asset::SHEET_CHESS}) {
        SCOPED_TRACE(sheet);
        ASSERT_NE(assets::Find(sheet), nullptr);
        EXPECT_EQ(assets::Find(sheet)->kind, Kind::Sheet);
        // The cache is emptied for each sheet, so that a frame left from the previous one cannot
        // satisfy a lookup by name.
        cache.RemoveSpriteFrames();
        ASSERT_TRUE(cache.AddSpriteFramesWithFile(sheet, assets::SheetPicture(sheet)));
        ASSERT_FALSE(assets::SheetFrames(sheet).empty());
        for (const sprite::Frame& f : assets::SheetFrames(sheet)) {
            const engine::SpriteFrame* frame = cache.GetSpriteFrameByName(f.name);
            ASSERT_NE(frame, nullptr) << f.name;
            EXPECT_EQ(frame->GetRect().size,
                      engine::Size(static_cast<float>(f.width), static_cast<float>(f.height)))
                << f.name;
        }
        // The sheet is kept for a person to look at.
        const std::string picture = assets::SheetPicture(sheet);
        // The copy is named after the part behind the last slash, so "gui/a.png" would be kept as
        // "art-a.png".
        const std::string kept =
            support::ArtifactDir() + "art-" + picture.substr(picture.find_last_of('/') + 1);
        // Without overwrite_existing, a second run would throw on the copy left by the first.
        fs::copy_file(Generated() + picture, kept, fs::copy_options::overwrite_existing);
    }
    // The cache and the file utilities are single shared instances, so the frames loaded here must
    // not stay behind for later tests.
    cache.RemoveSpriteFrames();
    engine::FileUtils::Instance().SetResourceRoot("");
}

TEST(CAssetsTest, BitmapFontsCarryTheLettersOfTheSystemsTexts) {
    std::string texts =
        std::string(CFunction::TRADE_ERROR_TEXT) + CFunction::NO_NETWORK_TEXT +
        "ạảãàáâậầấẩẫăắằặẳẵóòọõỏôộổỗồốơờớợởỡéèẻẹẽêếềệểễúùụủũưựữửừứíìịỉĩýỳỷỵỹđ"
        "ẠẢÃÀÁÂẬẦẤẨẪĂẮẰẶẲẴÓÒỌÕỎÔỘỔỖỒỐƠỜỚỢỞỠÉÈẺẸẼÊẾỀỆỂỄÚÙỤỦŨƯỰỮỬỪỨÍÌỊỈĨÝỲỶỴỸĐ0123456789$%.,:!?";
    // Game names are added from the list itself, so a new game whose name uses a letter the fonts
    // lack fails here.
    for (const std::string& zone : CGameZones::CountedZones()) {
        texts += CGameZones::GetGameName(zone);
    }
    for (const assets::Asset& a : assets::All()) {
        if (a.kind != Kind::BitmapFont) {
            continue;
        }
        SCOPED_TRACE(a.path);
        const engine::RefPtr<engine::BitmapFont> font = engine::BitmapFont::Get(Generated() + a.path);
        ASSERT_NE(font, nullptr);
        ASSERT_EQ(font->GetPagePaths().size(), 1u);
        EXPECT_TRUE(fs::is_regular_file(font->GetPagePaths()[0])) << font->GetPagePaths()[0];
        // The text is decoded to code points first, because a Vietnamese letter takes two or three
        // bytes in UTF-8 while a glyph is looked up by its whole code point.
        for (const char32_t letter : engine::DecodeUtf8(texts)) {
            EXPECT_NE(font->FindGlyph(letter), nullptr) << engine::EncodeUtf8(letter);
        }
    }
}

// Maps each regular file below the folder, at any depth, to its last write time. With the path as
// key, two snapshots can be matched file by file; directories are left out because they are not
// output files.
std::map<std::string, fs::file_time_type> FileTimes(const std::string& folder) {
    std::map<std::string, fs::file_time_type> times;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            times[entry.path().string()] = entry.last_write_time();
        }
    }
    return times;
}

TEST(CAssetsTest, ARunOverUnchangedInputsRewritesNothing) {
    const std::string generator = Generated() + "../artgen";
    ASSERT_TRUE(fs::is_regular_file(generator));
    support::TempFolder out;
    // The log lies outside the output folder, so it does not appear in the snapshots. The shell's
    // > empties it on each run, so what is read at the end comes from the second run alone.
    const std::string logFile = test_support::UniqueTestDir() + "artgen.txt";
    const std::string run = generator + " " + out.Path() + " > " + logFile;
    ASSERT_EQ(std::system(run.c_str()), 0);
    // The first run fills an empty folder; its snapshot has to be taken before the second run,
    // since that run works on the same folder.
    const auto first = FileTimes(out.Path());
    ASSERT_EQ(std::system(run.c_str()), 0);
    const auto second = FileTimes(out.Path());
    EXPECT_EQ(second.size(), first.size());
    for (const auto& [file, time] : first) {
        // The count is tested before at, which would throw for a file that has vanished. Files
        // added by the second run are caught by the size comparison above.
        EXPECT_TRUE(second.count(file) == 1 && second.at(file) == time) << file << " was rewritten";
    }
    std::string log;
    ASSERT_TRUE(engine::FileUtils::Instance().ReadFile(logFile, log));
    // The generator's own tally is checked as well, since a file rewritten within the resolution
    // of the file system's clock would keep the same time.
    EXPECT_NE(log.find("(0 files written"), std::string::npos) << log;
}

}  // namespace
