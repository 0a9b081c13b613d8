// Off-screen pictures of the lobby with a full grid of tables and of the own profile's information
// page, drawn by the SDL software renderer over stand-in art (each catalogued picture a framed panel
// coloured by its kind), kept as test artefacts and checked by a few regions.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <memory>
#include <string>

#include <boost/make_shared.hpp>

#include "net/CClient.h"
#include "net/ConstantCommon.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/desktop/Canvas.h"
#include "platform/desktop/FontCache.h"
#include "platform/desktop/SdlRenderer.h"
#include "platform/desktop/TtfTextMetrics.h"
#include "platform/engine/Director.h"
#include "platform/engine/TextMetrics.h"
#include "platform/engine/TextureCache.h"
#include "screens/CFrameLobby.h"
#include "screens/CGui.h"
#include "screens/CWindowUserInfo.h"
#include "screens/LobbyFlowFixture.h"
#include "screens/LobbyGui.h"
#include "support/EngineDriver.h"
#include "support/LayoutCheck.h"
#include "util/CAssets.h"
#include "util/Layout.h"

namespace lobby_test {
namespace {

// Draws real screens onto an off-screen canvas, saves one frame as a PNG, loads it back and counts
// pixels of known colours around chosen widgets. The catalogued pictures are painted in one flat
// colour per kind, and the same colour function serves the painting and the checking, so a hit
// shows that a picture of that kind was drawn there. The fixture has to put fonts, canvas,
// renderer and text metrics in place around the base lobby setup and take them down in the
// opposite direction. Each capture also reports layout faults.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// Returns a directory that ends in a slash, since callers append the file name directly. An
// environment variable that is set but empty counts as unset.
std::string ArtifactDir() {
    const char* configured = std::getenv("LUMO24_TEST_ARTIFACTS");
    std::string dir =
        configured != nullptr && *configured != '\0' ? configured : test_support::TestOutputDir();
    // back() needs a non-empty string: the first branch has checked for that, and the second
    // relies on TestOutputDir returning one. For example "out" becomes "out/".
    if (dir.back() != '/') {
        dir += '/';
    }
    ::mkdir(dir.c_str(), 0755);
    return dir;
}

// Colours must differ by at least 12 in one channel, the tolerance of CountNear, or two kinds
// would be counted as one. Icon and Coin are the closest pair: red and green differ by 10, and
// only blue, 40 against 60, tells them apart.
SDL_Color KindColour(assets::Kind kind) {
    switch (kind) {
        case assets::Kind::Background:
            return {40, 60, 110, 255};
        case assets::Kind::Button:
            return {40, 150, 220, 255};
        case assets::Kind::Icon:
            return {240, 200, 40, 255};
        case assets::Kind::Dialog:
            return {90, 70, 140, 255};
        case assets::Kind::Avatar:
            return {230, 140, 90, 255};
        case assets::Kind::Coin:
            return {250, 210, 60, 255};
        default:
            return {120, 160, 120, 255};
    }
}

// A framed panel of the asset's kind: a darker two-pixel frame around a flat face.
void WriteStandIn(const std::string& path, int w, int h, SDL_Color face) {
    // RGBA32 fixes the byte order in memory as red, green, blue, alpha on either endianness, which
    // the writes to p[0] to p[3] depend on.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    auto* pixels = static_cast<Uint8*>(surface->pixels);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // A picture four pixels wide or high, or less, is all frame and has no face colour at
            // all.
            const bool frame = x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
            // Rows are stepped by the pitch, because a surface may pad its rows beyond w * 4
            // bytes.
            Uint8* p = pixels + y * surface->pitch + x * 4;
            // Halving puts the frame outside the tolerance of the face: Button's 40, 150, 220
            // becomes 20, 75, 110. Frame pixels are therefore not counted as face.
            p[0] = static_cast<Uint8>(frame ? face.r / 2 : face.r);
            p[1] = static_cast<Uint8>(frame ? face.g / 2 : face.g);
            p[2] = static_cast<Uint8>(frame ? face.b / 2 : face.b);
            p[3] = 255;
        }
    }
    IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
}

// Owns the drawing side of the test, while the base fixture provides the lobby and the server.
class LobbyPicture : public LobbyFlowTest {
protected:
    // Runs once for the suite, before the first SetUp, because the fonts and the canvas made there
    // need the libraries started. Only SDL's event subsystem is requested; the drawing goes to an
    // off-screen canvas.
    static void SetUpTestSuite() {
        SDL_Init(SDL_INIT_EVENTS);
        TTF_Init();
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    }
    // SDL itself goes last, as the font and image libraries are built on it.
    static void TearDownTestSuite() {
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }
    void AddPictures() override {
        // The base pictures go in first, so where both write the same path the painted one
        // remains.
        LobbyFlowTest::AddPictures();
        for (const assets::Asset& asset : assets::All()) {
            // Assets without a size in the catalogue are skipped, as there is no surface to make
            // for them.
            if (asset.width > 0 && asset.height > 0) {
                WriteStandIn(pictures.Root() + "/" + asset.path, asset.width, asset.height,
                             KindColour(asset.kind));
            }
        }
    }
    void SetUp() override {
        // Pictures an earlier test loaded under the same names carry no pixels.
        engine::TextureCache::Instance().RemoveAllTextures();
        // One font cache serves both the renderer and the text metrics, so text is measured with
        // the same fonts it is drawn with.
        fonts_ = std::make_shared<desktop::FontCache>();
        canvas_ = desktop::Canvas::CreateOffscreen(kWidth, kHeight);
        ASSERT_NE(canvas_, nullptr);
        renderer_ = std::make_unique<desktop::SdlRenderer>(*canvas_, fonts_);
        // Installed before the base SetUp, so that text laid out there is already measured with
        // real fonts.
        engine::SetTextMetrics(std::make_shared<desktop::TtfTextMetrics>(fonts_));
        LobbyFlowTest::SetUp();
        // The director gets a raw pointer while renderer_ keeps ownership, so it must be detached
        // before renderer_ is reset.
        engine::Director::Instance().SetRenderer(renderer_.get());
    }
    void TearDown() override {
        // Detached first, so nothing in the teardown that follows can draw through a renderer
        // about to be destroyed.
        engine::Director::Instance().SetRenderer(nullptr);
        LobbyFlowTest::TearDown();
        engine::SetTextMetrics(nullptr);
        // The textures are dropped while the renderer still exists. The renderer then goes before
        // the canvas it was built on, and the fonts they shared go last.
        engine::TextureCache::Instance().RemoveAllTextures();
        renderer_.reset();
        canvas_.reset();
        fonts_.reset();
    }
    // Draws a frame into the artefact `name` and reads it back (top-left origin).
    SDL_Surface* Capture(const std::string& name) {
        const std::string path = ArtifactDir() + name;
        bool captured = false;
        engine::Director::Instance().CaptureScreen(
            path, [&captured](bool ok, const std::string&) { captured = ok; });
        // CaptureScreen only places the request; the frame run here fulfils it. The callback
        // writes to a local by reference, so it has to run before this method returns.
        test_support::RunFrames(1);
        EXPECT_TRUE(captured) << path;
        // Faults are added as non-fatal failures, so the picture is still read back and all faults
        // of the frame are listed.
        for (const std::string& fault : support::LayoutFaults({})) {
            ADD_FAILURE() << name << ": " << fault;
        }
        // Null means the file could not be loaded, and callers must test for it. Otherwise the
        // caller owns the surface and frees it with SDL_FreeSurface.
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (loaded == nullptr) {
            return nullptr;
        }
        // A loaded PNG may come in another layout, such as three bytes per pixel, while CountNear
        // steps four bytes per pixel.
        SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        return picture;
    }
    // Pixels near `colour` in the top-left rectangle [x0, x1) x [y0, y1).
    static int CountNear(SDL_Surface* picture, int x0, int y0, int x1, int y1, SDL_Color colour) {
        int count = 0;
        // The rectangle is clipped to the picture, so a widget near an edge is counted over its
        // visible part; a rectangle wholly outside gives 0.
        for (int y = std::max(0, y0); y < std::min(picture->h, y1); ++y) {
            for (int x = std::max(0, x0); x < std::min(picture->w, x1); ++x) {
                const Uint8* p = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + x * 4;
                // Each channel may be off by at most 11, so a red of 40 accepts 29 to 51. Alpha is
                // not compared.
                count += std::abs(p[0] - colour.r) < 12 && std::abs(p[1] - colour.g) < 12 &&
                         std::abs(p[2] - colour.b) < 12;
            }
        }
        return count;
    }

    // Members are destroyed in reverse order of declaration, so renderer, canvas and fonts would
    // go in the same order TearDown resets them.
    std::shared_ptr<desktop::FontCache> fonts_;
    std::unique_ptr<desktop::Canvas> canvas_;
    std::unique_ptr<desktop::SdlRenderer> renderer_;
};

TEST_F(LobbyPicture, ALobbyWithAFullGridOfTables) {
    for (int id = 1; id <= 48; ++id) {
        // The values vary so that the grid shows different tables: the second argument falls from
        // 48000 for id 1 to 1000 for id 48, the fourth runs through 2 to 9, and the last is true
        // for ids 7, 14 and so on up to 42.
        AddTable(id, 1000.0 * (49 - id), id % 5, 2 + id % 8, "g1", id % 7 == 0);
    }
    EnterLobby(ZONE_TLMN);
    // Stops the test before GetTable(0) and GetTable(5) are used on a grid that was not filled.
    ASSERT_EQ(lobbygui::Lobby().GetTableCount(), 48);
    SDL_Surface* picture = Capture("lobby-grid.png");
    ASSERT_NE(picture, nullptr);
    const SDL_Color table = KindColour(assets::Kind::Button);
    // The first column of tables, below the buttons, at the left of the grid.
    CButtonTable& first = lobbygui::Lobby().GetTable(0);
    // The widget's own origin, turned into a screen position, is used unscaled as a pixel position
    // in the picture.
    const CVec2 at = first.ConvertToWorldPos(0, 0);
    const int x = static_cast<int>(at.x);
    const int y = static_cast<int>(at.y);
    // The square holds 40 x 40 = 1600 pixels. Asking for just over 100 leaves room for seats,
    // texts and a lock drawn over the table's face.
    EXPECT_GT(CountNear(picture, x - 20, y - 20, x + 20, y + 20, table), 100)
        << "a table at the grid's start";
    // A table of the second row, further right.
    const CVec2 later = lobbygui::Lobby().GetTable(5).ConvertToWorldPos(0, 0);
    EXPECT_GT(CountNear(picture, static_cast<int>(later.x) - 20, static_cast<int>(later.y) - 20,
                        static_cast<int>(later.x) + 20, static_cast<int>(later.y) + 20, table),
              100);
    // The top buttons stand on the title row.
    const CVec2 rules = lobbygui::Lobby().GetRulesButton().ConvertToWorldPos(0, 0);
    EXPECT_GT(CountNear(picture, static_cast<int>(rules.x) - 10, static_cast<int>(rules.y) - 10,
                        static_cast<int>(rules.x) + 10, static_cast<int>(rules.y) + 10, table),
              50);
    SDL_FreeSurface(picture);
}

TEST_F(LobbyPicture, TheOwnProfilesInformationPage) {
    OpenProfile(ProfileAnswer("an", true));
    CWindowUserInfo& window = CGlobal::Gui.windowUserInfo;
    SDL_Surface* picture = Capture("profile-information.png");
    ASSERT_NE(picture, nullptr);
    // Builds a square centred on the widget; a half of 8 gives 16 x 16 = 256 pixels.
    auto around = [](CNode& widget, int half) {
        const CVec2 at = widget.ConvertToWorldPos(0, 0);
        return SDL_Rect{static_cast<int>(at.x) - half, static_cast<int>(at.y) - half, 2 * half, 2 * half};
    };
    const struct {
        const char* name;
        CNode* widget;
        assets::Kind kind;
    } regions[] = {
        {"the first account button", &window.GetEditInfoButton(), assets::Kind::Button},
        {"the transfer button", &window.GetTransferButton(), assets::Kind::Button},
    };
    for (const auto& r : regions) {
        const SDL_Rect box = around(*r.widget, 8);
        // More than 20 of the 256 pixels are enough, since a label may cover much of the button's
        // face.
        EXPECT_GT(CountNear(picture, box.x, box.y, box.x + box.w, box.y + box.h, KindColour(r.kind)), 20)
            << r.name;
    }
    // The avatar, under its ring, covers the panel where it stands.
    const SDL_Rect face = around(window.GetAvatar(), 8);
    EXPECT_EQ(CountNear(picture, face.x, face.y, face.x + face.w, face.y + face.h,
                        KindColour(assets::Kind::Dialog)),
              0);
    // The window's panel covers the middle of the screen.
    EXPECT_GT(CountNear(picture, kWidth / 2 - 50, kHeight / 2 - 50, kWidth / 2 + 50, kHeight / 2 + 50,
                        KindColour(assets::Kind::Dialog)),
              500);
    SDL_FreeSurface(picture);
}

TEST_F(LobbyPicture, TheOwnProfilesHistoryPage) {
    OpenProfile(ProfileAnswer("an", true));
    CWindowUserInfo& window = CGlobal::Gui.windowUserInfo;
    ObjectPtr history = Status(true);
    auto list = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
    // Gives three rows with amounts of -15000, -30000 and -45000 at 10:00, 10:01 and 10:02, so the
    // page has to show negative sums and distinct lines.
    for (int i = 0; i < 3; ++i) {
        ObjectPtr row = Params();
        row->PutUtfString(KEY_TRANS_DATE, "01/01/2027 10:0" + std::to_string(i));
        row->PutDouble(KEY_TRANS_CASH, -15000.0 * (i + 1));
        row->PutUtfString(KEY_TRANS_CC, "QXV");
        row->PutUtfString(KEY_TRANS_REASON, "Thua ván Tiến lên");
        row->PutUtfString(KEY_TRANS_GAME, "Mavix_TLMN");
        list->AddSFSObject(row);
    }
    history->PutSFSArray(KEY_TRANS_LIST, list);
    // Registered before the tabs are opened, because opening them sends the request. The lambda
    // holds its own shared pointer, so the answer lives as long as the handler.
    server.OnExtension(GET_GIAO_DICH, [history](const sfstest::ExtensionCall& call) { call.Reply(history); });
    // The history page is opened first, then the list inside it that asks for these rows.
    window.GetTabs().ActiveTab(CWindowUserInfo::TAB_HISTORY, true);
    window.GetHistoryTabs().ActiveTab(2, true);
    // The rows alone are not enough: a busy overlay still showing would be drawn over them in the
    // picture.
    ASSERT_TRUE(RunUntil([&window] { return window.GetHistoryRowCount() == 3 && !lobbygui::IsBusyShown(); }));
    SDL_Surface* picture = Capture("profile-history.png");
    ASSERT_NE(picture, nullptr);
    SDL_FreeSurface(picture);
}

}  // namespace
}  // namespace lobby_test
