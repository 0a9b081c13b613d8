// Off-screen pictures of the shop's card tab, the reward catalogue's items and the richest-players
// board, drawn by the SDL software renderer over stand-in art (each catalogued picture a framed panel
// coloured by its kind), kept as test artefacts and checked by a few regions.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <memory>

#include "net/ConstantCommon.h"
#include "platform/desktop/Canvas.h"
#include "platform/desktop/FontCache.h"
#include "platform/desktop/SdlRenderer.h"
#include "platform/desktop/TtfTextMetrics.h"
#include "platform/engine/Director.h"
#include "platform/engine/TextMetrics.h"
#include "platform/engine/TextureCache.h"
#include "screens/CGui.h"
#include "social/SocialFlowFixture.h"
#include "support/EngineDriver.h"
#include "support/LayoutCheck.h"
#include "util/CAssets.h"
#include "util/Layout.h"

namespace social_test {
namespace {

// The same size goes to the off-screen canvas for each test, so a captured picture is kWidth by
// kHeight pixels.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// Around() later looks for these colours, so two kinds must differ by 12 or more in at least one
// channel; Background and Button, for instance, share red 40 but lie 90 apart in green.
// Kind::Picture has no case of its own and takes the default green. A new kind that a test wants
// to recognise needs its own case here.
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
        default:
            return {120, 160, 120, 255};
    }
}

// Base for the picture tests. A test shows a window, binds an answer to it directly instead of
// waiting for the scripted server, calls Capture() and counts coloured pixels with Around(). The
// SDL libraries live for the whole suite, while the fonts, canvas and renderer are made anew for
// each test.
class SocialPicture : public SocialFlowTest {
protected:
    static void SetUpTestSuite() {
        // Only the event subsystem is started, not video. SDL_ttf has to be up before a test opens
        // a font and stay up until the last font is closed, which is why TTF_Quit waits for the
        // end of the suite.
        SDL_Init(SDL_INIT_EVENTS);
        TTF_Init();
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    }
    static void TearDownTestSuite() {
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }
    // Every catalogued picture as a framed panel of its kind's colour.
    void AddPictures() override {
        SocialFlowTest::AddPictures();
        for (const assets::Asset& asset : assets::All()) {
            if (asset.width <= 0 || asset.height <= 0) {
                continue;
            }
            const SDL_Color face = KindColour(asset.kind);
            SDL_Surface* s =
                SDL_CreateRGBSurfaceWithFormat(0, asset.width, asset.height, 32, SDL_PIXELFORMAT_RGBA32);
            ASSERT_NE(s, nullptr);
            for (int y = 0; y < s->h; ++y) {
                for (int x = 0; x < s->w; ++x) {
                    // The frame is two pixels wide on each side: in a 100 by 40 picture the face
                    // covers x 2 to 97 and y 2 to 37. A picture four pixels wide or less is all
                    // frame and shows no face colour.
                    const bool frame = x < 2 || y < 2 || x >= s->w - 2 || y >= s->h - 2;
                    // Rows are stepped by pitch, which may be larger than four bytes times the
                    // width. RGBA32 puts red, green, blue and alpha in that byte order on any
                    // machine.
                    Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
                    p[0] = static_cast<Uint8>(frame ? face.r / 2 : face.r);
                    p[1] = static_cast<Uint8>(frame ? face.g / 2 : face.g);
                    p[2] = static_cast<Uint8>(frame ? face.b / 2 : face.b);
                    p[3] = 255;
                }
            }
            IMG_SavePNG(s, (pictures.Root() + "/" + asset.path).c_str());
            SDL_FreeSurface(s);
        }
    }
    // Fonts and text metrics are in place before the base starts the application, so texts built
    // from then on are measured with the real fonts. The menu is entered last, with the renderer
    // already set.
    void SetUp() override {
        engine::TextureCache::Instance().RemoveAllTextures();
        fonts_ = std::make_shared<desktop::FontCache>();
        canvas_ = desktop::Canvas::CreateOffscreen(kWidth, kHeight);
        // The next line dereferences the canvas. A fatal failure here also keeps the test body
        // from running.
        ASSERT_NE(canvas_, nullptr);
        renderer_ = std::make_unique<desktop::SdlRenderer>(*canvas_, fonts_);
        engine::SetTextMetrics(std::make_shared<desktop::TtfTextMetrics>(fonts_));
        SocialFlowTest::SetUp();
        engine::Director::Instance().SetRenderer(renderer_.get());
        EnterMenu();
    }
    // The director was given a bare pointer, so it lets go of the renderer before anything is
    // destroyed. The renderer was built on a reference to the canvas and has to go before it. The
    // fonts go last, after the text metrics that share them.
    void TearDown() override {
        engine::Director::Instance().SetRenderer(nullptr);
        SocialFlowTest::TearDown();
        engine::SetTextMetrics(nullptr);
        engine::TextureCache::Instance().RemoveAllTextures();
        renderer_.reset();
        canvas_.reset();
        fonts_.reset();
    }
    // Draws a frame into the artefact `name` and reads it back (top-left origin).
    SDL_Surface* Capture(const std::string& name) {
        // An empty variable counts as unset. The result belongs to the caller, who frees it with
        // SDL_FreeSurface, and is null when the written file can't be loaded or converted.
        const char* configured = std::getenv("LUMO24_TEST_ARTIFACTS");
        std::string dir =
            configured != nullptr && *configured != '\0' ? configured : test_support::TestOutputDir();
        if (dir.back() != '/') {
            dir += '/';
        }
        ::mkdir(dir.c_str(), 0755);
        CGlobal::Gui.HideLoading();  // nothing here waits for the server
        bool captured = false;
        // The callback writes to a local variable, so it has to run within the single frame below,
        // before this function returns. If it doesn't run, captured stays false and is reported.
        engine::Director::Instance().CaptureScreen(
            dir + name, [&captured](bool ok, const std::string&) { captured = ok; });
        test_support::RunFrames(1);
        // Every capture doubles as a layout check. Faults are added as non-fatal failures, so the
        // picture is still read back for the caller to look at.
        for (const std::string& fault : support::LayoutFaults({})) {
            ADD_FAILURE() << name << ": " << fault;
        }
        // GoogleTest's fatal assertions need a void function, so this one only records the failure
        // and callers assert on the returned surface.
        EXPECT_TRUE(captured) << dir + name;
        SDL_Surface* loaded = IMG_Load((dir + name).c_str());
        if (loaded == nullptr) {
            return nullptr;
        }
        // The loader picks the surface format from the file; converting it lets Around() read four
        // bytes per pixel in a known order.
        SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        return picture;
    }
    // Pixels near the colour of `kind` in a square of half-side `half` around the widget's centre.
    static int Around(SDL_Surface* picture, const CNode& widget, int half, assets::Kind kind, int dx = 0,
                      int dy = 0) {
        // The widget's local origin serves as the centre of the square. Where that isn't the spot
        // wanted, dx and dy move it, in pixels: dy is added here, dx in the column bounds.
        // Clamping to the picture means a widget off the edge gives a low count or 0, not a read
        // outside the pixels.
        CVec2 at = widget.ConvertToWorldPos(0, 0);
        at.y += static_cast<float>(dy);
        const SDL_Color colour = KindColour(kind);
        int count = 0;
        for (int y = std::max(0, static_cast<int>(at.y) - half);
             y < std::min(picture->h, static_cast<int>(at.y) + half); ++y) {
            for (int x = std::max(0, static_cast<int>(at.x) + dx - half);
                 x < std::min(picture->w, static_cast<int>(at.x) + dx + half); ++x) {
                const Uint8* p = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + x * 4;
                // All three channels must lie within 11 of the face colour, so Button red 40
                // matches 29 to 51. The halved frame shades match no face.
                count += std::abs(p[0] - colour.r) < 12 && std::abs(p[1] - colour.g) < 12 &&
                         std::abs(p[2] - colour.b) < 12;
            }
        }
        return count;
    }

    std::shared_ptr<desktop::FontCache> fonts_;
    std::unique_ptr<desktop::Canvas> canvas_;
    std::unique_ptr<desktop::SdlRenderer> renderer_;
};

TEST_F(SocialPicture, TheShopsCardTab) {
    CWindowShop& shop = CGlobal::Gui.windowShop;
    shop.Show();
    ObjectPtr p = Status(true);
    // The four arrays run in parallel: index 1 of each describes the MB card of 50000. Two
    // networks are present, so there is more than one network button.
    p->PutUtfStringArray("arrLoaiThe", {"MB", "MB", "VT"});
    p->PutDoubleArray("arrTyGia", {10000, 50000, 20000});
    p->PutDoubleArray("arrMenhGiaThe", {10000, 50000, 20000});
    p->PutUtfStringArray("arrDonViTien", {"VND", "VND", "VND"});
    shop.CreateCardList(p);
    SDL_Surface* picture = Capture("social-shop-cards.png");
    ASSERT_NE(picture, nullptr);
    // A half-side of 10 samples 20 by 20, or 400 pixels. Asking for more than 50 leaves room for a
    // label drawn over the face.
    EXPECT_GT(Around(picture, *shop.GetCardButtons()[1], 10, assets::Kind::Button), 50) << "a rate";
    EXPECT_GT(Around(picture, shop.GetCardNetworkButton(1), 10, assets::Kind::Icon), 50)
        << "the chosen network";
    SDL_FreeSurface(picture);
}

TEST_F(SocialPicture, TheRewardCatalogueItems) {
    CWindowChangeGift& window = CGlobal::Gui.windowChangeGift;
    window.Show();
    window.GetTabs().ActiveTab(CWindowChangeGift::TAB_ITEM, false);
    window.BindProduct(R"([{"description":{"title":"Điện thoại"},"prices":{"QXV":500000},"commodityCode":"A"},
                          {"description":{"title":"Tai nghe"},"prices":{"QXV":90000},"commodityCode":"B"}])");
    SDL_Surface* picture = Capture("social-reward-items.png");
    ASSERT_NE(picture, nullptr);
    for (const auto& item : window.GetItems()) {
        // The item's picture covers the middle of the button, so the panel's own colour is sought
        // a third of the width to the right.
        EXPECT_GT(Around(picture, *item.button, 12, assets::Kind::Button, item.button->GetWidth() / 3), 50)
            << item.data.title;
        // The item's picture (the stand-in until one arrives) in the middle of its panel.
        EXPECT_GT(Around(picture, *item.button, 6, assets::Kind::Picture), 20) << item.data.title;
    }
    SDL_FreeSurface(picture);
}

TEST_F(SocialPicture, TheRichestPlayersBoard) {
    CWindowHighScore& window = CGlobal::Gui.windowHighScore;
    window.Show();
    ObjectPtr p = Status(true);
    p->PutUtfString("leaderboardType", "daigia");
    p->PutUtfString("leaderboardGame", "");
    p->PutUtfStringArray("leaderboardUserName", {"An", "Bình", "Chi", "Dũng", "Em"});
    p->PutUtfStringArray("leaderboardAvatar", {"1", "1", "1", "1", "1"});
    // Amounts from billions down to 12 put long and short figures into one picture.
    p->PutDoubleArray("leaderboardAmt_K", {9e9, 5e8, 7e6, 30000, 12});
    window.controller.BindLeaderBoard(p);
    SDL_Surface* picture = Capture("social-leaderboard.png");
    ASSERT_NE(picture, nullptr);
    // The period is -1 because this board has none, the value PeriodOfType gives for "daigia".
    const auto& rows = *window.GetRows(0, -1);
    // Fatal, since rows 0 and 4 are indexed below.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_GT(Around(picture, rows[0]->GetRankImage(), 6, assets::Kind::Icon), 20) << "the first medal";
    // The round avatar's middle, 130 design pixels into the row.
    EXPECT_GT(Around(picture, *rows[4], 6, assets::Kind::Avatar, c::Scaled(130), rows[4]->GetHeight() / 2),
              20)
        << "an avatar";
    SDL_FreeSurface(picture);
}

TEST_F(SocialPicture, TheWinnersBoardWithItsPeriodsAndGameTabs) {
    CWindowHighScore& window = CGlobal::Gui.windowHighScore;
    ObjectPtr games = Status(true);
    games->PutUtfStringArray("gameTypeID", {"Mavix_TLMN", "Mavix_XiTo", "Mavix_MauBinh", "Mavix_CoTuong"});
    games->PutUtfStringArray("gameTypeName", {"Tiến lên", "Xì tố", "Mậu binh", "Cờ tướng"});
    // The game types are bound before the window is shown, and the tab is chosen before its board
    // arrives.
    window.controller.BindGameTypes(games);
    window.Show();
    window.GetTabs().ActiveTab(social::TAB_THAN_TAI, true);
    ObjectPtr p = Status(true);
    p->PutUtfString("leaderboardType", "day");
    p->PutUtfString("leaderboardGame", "");
    p->PutUtfStringArray("leaderboardUserName", {"An", "Bình", "Chi"});
    p->PutUtfStringArray("leaderboardAvatar", {"1", "1", "1"});
    p->PutDoubleArray("leaderboardAmt_K", {9e9, 5e8, 7e6});
    window.controller.BindLeaderBoard(p);
    // No region is sampled here; the test rests on the capture and the layout check inside
    // Capture().
    SDL_Surface* picture = Capture("social-leaderboard-periods.png");
    ASSERT_NE(picture, nullptr);
    SDL_FreeSurface(picture);
}

TEST_F(SocialPicture, TheMailboxAndTheGiftCode) {
    CWindowMail& mail = CGlobal::Gui.windowMail;
    mail.Show();
    mail.GetTabs().ActiveTab(CWindowMail::TAB_MAILBOX, false);
    ObjectPtr p = Status(true);
    // One long and one short title, so the picture shows how the list treats both.
    p->PutUtfStringArray("arrTitle", {"Chúc mừng bạn đã nhận được quà tặng tháng mười hai", "Xin chào"});
    p->PutUtfStringArray("arrContent", {"Nội dung", "Nội dung"});
    p->PutUtfStringArray("arrFromUserName", {"Bình", "Hệ thống"});
    p->PutUtfStringArray("arrCreatedTime", {"29/12/2026", "28/12/2026"});
    p->PutIntArray("arrEmailID", {11, 12});
    p->PutIntArray("arrEmailStatus", {0, 1});
    mail.controller.BindEmails(p);
    SDL_Surface* picture = Capture("social-mailbox.png");
    ASSERT_NE(picture, nullptr);
    SDL_FreeSurface(picture);
    // Hidden so that the mailbox doesn't appear in the gift window's picture.
    mail.SetVisible(false);

    CWindowGift& gift = CGlobal::Gui.windowGift;
    gift.Show();
    test_support::RunFrames(20);
    picture = Capture("social-gift-code.png");
    ASSERT_NE(picture, nullptr);
    SDL_FreeSurface(picture);
}

}  // namespace
}  // namespace social_test
