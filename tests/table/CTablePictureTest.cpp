// The minimal table drawn off-screen with the desktop renderer over the build's placeholder art: four
// occupied seats, a chat bubble, a turn ring and the other-player popup open. The picture is kept as a test
// artefact
// ($LUMO24_TEST_ARTIFACTS/table_core.png) for a reviewer, and a few of its regions are checked.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "net/CGameUserData.h"
#include "platform/desktop/Canvas.h"
#include "platform/desktop/FontCache.h"
#include "platform/desktop/SdlRenderer.h"
#include "platform/desktop/TtfTextMetrics.h"
#include "platform/engine/ProgressTimer.h"
#include "platform/engine/TextMetrics.h"
#include "platform/engine/TextureCache.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "screens/CGui.h"
#include "table/CWindowPlayerInfo.h"
#include "table/GiftInfo.h"
#include "table/TableFlowTest.h"

namespace {

using Sfs2X::Entities::Data::SFSObject;

// Renders one scripted table scene to a PNG and samples a few of its pixels. The fixture gives the
// global engine objects a real off-screen renderer and real font metrics, so the scene goes
// through the same drawing path as on the desktop. The test then feeds the table through the fake
// server, taps a seat to open the popup, lets the animations finish and captures one frame. Setup
// order matters: SDL and the font library come up before the fonts, canvas and renderer, and
// teardown detaches the globals before destroying what they point to.
std::string ArtifactDir() {
    const char* configured = std::getenv("LUMO24_TEST_ARTIFACTS");
    // An unset and an empty variable both fall back to the test output directory, which also keeps
    // back() below from being called on an empty string. A value of "/tmp/out" becomes
    // "/tmp/out/", so callers can append a bare file name. The mkdir call creates only the last
    // path component, and its failure when the directory already exists is ignored.
    std::string dir =
        configured != nullptr && *configured != '\0' ? configured : test_support::TestOutputDir();
    if (dir.back() != '/') {
        dir += '/';
    }
    ::mkdir(dir.c_str(), 0755);
    return dir;
}

class CTablePictureTest : public TableFlowTest {
protected:
    void BeforeLaunch() override {
        // Only the event subsystem is started; the picture is drawn into memory, so no window or
        // display is needed.
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        // Every file comes from the placeholder art the build draws, except the windows' dimming picture:
        // the windows scale it by the window size, so it must be one pixel (the catalogue draws it
        // larger, which the software renderer cannot draw).
        pictures.Add("gui/black.png", 1, 1);
        SDL_Surface* black = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(black, nullptr);
        SDL_FillRect(black, nullptr, SDL_MapRGBA(black->format, 0, 0, 0, 255));
        ASSERT_EQ(IMG_SavePNG(black, (pictures.Root() + "/gui/black.png").c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(black);
        // The renderer and the text metrics share this one cache, so text is measured with the
        // same fonts it is drawn with.
        fonts_ = std::make_shared<desktop::FontCache>();
        canvas_ = desktop::Canvas::CreateOffscreen(1280, 720);
        ASSERT_NE(canvas_, nullptr);
        renderer_ = std::make_unique<desktop::SdlRenderer>(*canvas_, fonts_);
        engine::SetTextMetrics(std::make_shared<desktop::TtfTextMetrics>(fonts_));
        // The director receives a raw pointer while the fixture keeps ownership, so TearDown has
        // to unset it before the renderer is destroyed.
        engine::Director::Instance().SetRenderer(renderer_.get());
    }

    void TearDown() override {
        // The base teardown runs while the renderer is still registered. After it the globals are
        // detached and the cached textures dropped before the renderer and canvas go, and the
        // fonts are released before TTF_Quit, because a font must not be closed after the library
        // has shut down.
        TableFlowTest::TearDown();
        engine::Director::Instance().SetRenderer(nullptr);
        engine::SetTextMetrics(nullptr);
        engine::TextureCache::Instance().RemoveAllTextures();
        renderer_.reset();
        canvas_.reset();
        fonts_.reset();
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }

    std::shared_ptr<desktop::FontCache> fonts_;
    std::unique_ptr<desktop::Canvas> canvas_;
    std::unique_ptr<desktop::SdlRenderer> renderer_;
};

TEST_F(CTablePictureTest, FourSeatsAChatBubbleATurnRingAndThePopup) {
    CGlobal::GameUserData.SetAppInReviewStatus(true);
    CGlobal::GameUserData.SetOnlineGiftEnable(true);
    StartWithSnapshot();
    auto gift = Params();
    // One step at time 60 worth 2000, with an online time of 75 and nothing received: the step's
    // time has already been reached.
    gift->PutSFSObject(Params::ONLINE_GIFT_INFO, GiftInfo({{60, 2000}}, 75, 0));
    Push(ONLINE_GIFT_START, gift);
    // The avatars come in two forms, a bare number ("5", "12") and a name ("avatar9").
    const sfstest::UserSpec others[] = {
        {901,
         "binh",
         1,
         2,
         {sfstest::StringVar(Vars::USER_DISPLAY_NAME, "Bình"), sfstest::StringVar(Vars::USER_AVATAR, "5"),
          sfstest::DoubleVar(Vars::USER_CASH, 250000)}},
        {902,
         "chi",
         1,
         3,
         {sfstest::StringVar(Vars::USER_DISPLAY_NAME, "Chi Nguyễn"),
          sfstest::StringVar(Vars::USER_AVATAR, "avatar9"), sfstest::DoubleVar(Vars::USER_CASH, 1200000)}},
        {903,
         "dung",
         1,
         4,
         {sfstest::StringVar(Vars::USER_DISPLAY_NAME, "Dũng"), sfstest::StringVar(Vars::USER_AVATAR, "12"),
          sfstest::DoubleVar(Vars::USER_CASH, 9800)}},
    };
    for (const sfstest::UserSpec& user : others) {
        server.UserEnter(kRoom, user);
    }
    ASSERT_TRUE(FramesUntil([this] { return stage.seats[3].IsActive(); }));
    auto data = boost::make_shared<SFSObject>();
    // With isIcon false the message is shown as a line of text rather than as an emoji picture.
    data->PutBool("isIcon", false);
    server.SendPublicMessage(kRoom, 901, "Đen vãi!", data);
    ASSERT_TRUE(FramesUntil([this] { return stage.seats[1].GetChatBox().GetVisible(); }));
    // The ring is set directly, with no turn command from the server, so the picture has a known
    // value.
    stage.seats[2].SetTurnPercent(65);
    auto* ring = dynamic_cast<engine::ProgressTimer*>(stage.seats[2].GetTurnRing().GetEngineNode());
    ASSERT_NE(ring, nullptr);
    EXPECT_FLOAT_EQ(ring->GetPercentage(), 65);

    // The answer has to be registered before the tap below, which sends the request.
    server.OnExtension(GET_USER_INFO, [](const sfstest::ExtensionCall& call) {
        auto answer = boost::make_shared<SFSObject>();
        answer->PutBool(Params::STATUS, true);
        answer->PutUtfString(Params::VIP_NAME, "VIP 3");
        answer->PutUtfString(Params::USER_ID, "903");
        answer->PutUtfString(Params::DISPLAY_NAME, "Dũng");
        answer->PutDouble(Params::USER_CASH, 9800);
        answer->PutUtfString(Params::LEVEL, "8");
        answer->PutInt(Params::TOTAL_WIN, 3);
        answer->PutInt(Params::TOTAL_PLAY, 7);
        call.Reply(answer);
    });
    stage.seats[3].OnClickButton(&stage.seats[3].GetAvatarButton());
    CWindowPlayerInfo& popup = CGlobal::Gui.windowPlayerInfo;
    ASSERT_TRUE(FramesUntil([&popup] { return popup.GetVisible(); }));
    test_support::RunFor(0.6f);  // the opening animation and the money count-ups
    ASSERT_TRUE(stage.seats[1].GetChatBox().GetVisible());

    const std::string path = ArtifactDir() + "table_core.png";
    // The capture is completed by a later frame, not by the call itself, so the flag is set
    // through a reference while RunFrames draws.
    bool captured = false;
    engine::Director::Instance().CaptureScreen(path,
                                               [&captured](bool ok, const std::string&) { captured = ok; });
    test_support::RunFrames(1);
    ASSERT_TRUE(captured) << path;

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    // Converting to RGBA32 fixes the byte order to red, green, blue, alpha whatever format the PNG
    // loader chose; the pixel reader below depends on it.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 1280);
    EXPECT_EQ(shot->h, 720);
    // Rows are stepped by pitch, which may include padding, and pixels by 4 bytes. Coordinates are
    // not checked, so they must lie inside the picture.
    const auto at = [shot](int x, int y) {
        const Uint8* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
        return SDL_Color{p[0], p[1], p[2], p[3]};
    };
    const auto brightness = [](SDL_Color c) { return c.r + c.g + c.b; };
    // The channel differences are summed, so (10, 10, 10) against (30, 25, 20) gives 20 + 15 + 10
    // = 45 and counts as different, while small shading differences do not.
    const auto differs = [](SDL_Color a, SDL_Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 40;
    };
    const SDL_Color corner = at(20, 700);  // the dimmed table behind the popup
    EXPECT_GT(brightness(at(640, 540)), brightness(corner) + 60) << "the popup's panel above the dimming";
    // The avatar button's position is relative to its seat, so the two are added to get screen
    // coordinates. A negative y is clamped below to keep the read inside the picture.
    const int ax = stage.seats[2].GetX() + stage.seats[2].GetAvatarButton().GetX();
    const int ay = stage.seats[2].GetY() + stage.seats[2].GetAvatarButton().GetY();
    EXPECT_TRUE(differs(at(ax, std::max(ay, 0)), corner)) << "the top seat's avatar";
    SDL_FreeSurface(shot);
}

}  // namespace
