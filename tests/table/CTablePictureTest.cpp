// The minimal table drawn off-screen with the desktop renderer: four occupied seats, a chat bubble, a
// turn ring and the other-player popup open. The picture is kept as a test artefact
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
#include "platform/engine/TextMetrics.h"
#include "platform/engine/TextureCache.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "screens/CGui.h"
#include "table/CWindowPlayerInfo.h"
#include "table/TableFlowTest.h"

namespace {

using Sfs2X::Entities::Data::SFSObject;

std::string ArtifactDir() {
    const char* configured = std::getenv("LUMO24_TEST_ARTIFACTS");
    std::string dir =
        configured != nullptr && *configured != '\0' ? configured : test_support::TestOutputDir();
    if (dir.back() != '/') {
        dir += '/';
    }
    ::mkdir(dir.c_str(), 0755);
    return dir;
}

SDL_Color KindColor(const assets::Asset& a) {
    const std::string path = a.path;
    // The bubble and name plates are light under dark text; window frames are dark under light text.
    if (path.find("box_menu") != std::string::npos) {
        return {245, 242, 230, 255};
    }
    switch (a.kind) {
        case assets::Kind::Background:
            return {28, 78, 60, 255};
        case assets::Kind::Button:
            return {40, 110, 200, 255};
        case assets::Kind::Dialog:
            return {52, 44, 78, 255};
        case assets::Kind::Avatar:
            return {230, 170, 120, 255};
        case assets::Kind::Coin:
            return {240, 200, 40, 255};
        case assets::Kind::Icon:
            return {250, 250, 250, 255};
        default:
            return {150, 120, 200, 255};
    }
}

// A placeholder of the catalogue entry: a framed panel, a rounded button, or a disc for faces, coins and
// icons (a ring for the turn ring and the avatar border), so the drawn table reads as a table.
void WritePlaceholder(const std::string& path, const assets::Asset& a) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, a.width, a.height, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    const SDL_Color c = KindColor(a);
    const bool disc =
        a.kind == assets::Kind::Avatar || a.kind == assets::Kind::Coin || a.kind == assets::Kind::Icon;
    const std::string name = a.path;
    const bool ring =
        name.find("progress") != std::string::npos || name.find("avatar_border") != std::string::npos;
    const float cx = a.width / 2.0f;
    const float cy = a.height / 2.0f;
    const float r = std::min(cx, cy);
    auto* pixels = static_cast<Uint8*>(surface->pixels);
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            const bool edge = x < 3 || y < 3 || x >= a.width - 3 || y >= a.height - 3;
            SDL_Color p = c;
            if (ring) {
                p.a = d <= r && d >= r * 0.82f ? 255 : 0;
            } else if (disc) {
                p.a = d <= r ? 255 : 0;
                if (d > r - 4 && d <= r) {
                    p = {60, 40, 30, 255};
                }
            } else if (edge) {
                p = {static_cast<Uint8>(c.r / 2), static_cast<Uint8>(c.g / 2), static_cast<Uint8>(c.b / 2),
                     255};
            }
            Uint8* q = pixels + y * surface->pitch + x * 4;
            q[0] = p.r;
            q[1] = p.g;
            q[2] = p.b;
            q[3] = p.a;
        }
    }
    EXPECT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
}

class CTablePictureTest : public TableFlowTest {
protected:
    void BeforeLaunch() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        for (const assets::Asset& a : assets::All()) {
            if (a.width > 0 && a.height > 0) {
                pictures.Add(a.path, a.width, a.height);  // makes the folders
                WritePlaceholder(pictures.Root() + "/" + a.path, a);
            }
        }
        fonts_ = std::make_shared<desktop::FontCache>();
        canvas_ = desktop::Canvas::CreateOffscreen(1280, 720);
        ASSERT_NE(canvas_, nullptr);
        renderer_ = std::make_unique<desktop::SdlRenderer>(*canvas_, fonts_);
        engine::SetTextMetrics(std::make_shared<desktop::TtfTextMetrics>(fonts_));
        engine::Director::Instance().SetRenderer(renderer_.get());
    }

    void TearDown() override {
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
    auto info = boost::make_shared<SFSObject>();
    auto steps = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
    auto step = boost::make_shared<SFSObject>();
    step->PutInt(Params::ONLINE_GIFT_TIME, 60);
    step->PutDouble(Params::ONLINE_GIFT_CASH, 2000);
    steps->AddSFSObject(step);
    info->PutSFSArray(Params::ONLINE_GIFT_CONFIG_LIST, steps);
    info->PutInt(Params::ONLINE_GIFT_TIME_COUNT, 75);
    gift->PutSFSObject(Params::ONLINE_GIFT_INFO, info);
    Push(ONLINE_GIFT_START, gift);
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
    data->PutBool("isIcon", false);
    server.SendPublicMessage(kRoom, 901, "Đen vãi!", data);
    ASSERT_TRUE(FramesUntil([this] { return stage.seats[1].GetChatBox().GetVisible(); }));
    stage.seats[2].SetTurnPercent(65);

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
    bool captured = false;
    engine::Director::Instance().CaptureScreen(path,
                                               [&captured](bool ok, const std::string&) { captured = ok; });
    test_support::RunFrames(1);
    ASSERT_TRUE(captured) << path;

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 1280);
    EXPECT_EQ(shot->h, 720);
    const auto at = [shot](int x, int y) {
        const Uint8* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
        return SDL_Color{p[0], p[1], p[2], p[3]};
    };
    const auto near = [](SDL_Color c, int r, int g, int b) {
        return std::abs(c.r - r) < 40 && std::abs(c.g - g) < 40 && std::abs(c.b - b) < 40;
    };
    const auto brightness = [](SDL_Color c) { return c.r + c.g + c.b; };
    // The popup's panel in the middle; behind its dimming, the bubble's light box beside the right
    // seat and the ring's yellow (65 % left) around the top seat's avatar.
    EXPECT_TRUE(near(at(640, 540), 52, 44, 78)) << "the popup's panel";
    const int bubbleX = stage.seats[1].GetX() + stage.seats[1].GetChatBox().GetX() +
                        stage.seats[1].GetChatBox().GetWidth() - 8;
    const int bubbleY = stage.seats[1].GetY() + stage.seats[1].GetChatBox().GetY() + 8;
    EXPECT_GT(brightness(at(bubbleX, bubbleY)), brightness(at(1270, 700)) + 150) << "the chat bubble";
    const int ringX = stage.seats[2].GetX() + stage.seats[2].GetAvatarButton().GetX();
    const int ringY = stage.seats[2].GetY() + stage.seats[2].GetAvatarButton().GetY();
    const int radius = stage.seats[2].GetTurnRing().GetWidth() / 2;
    int yellow = 0;
    for (int dy = -radius; dy <= radius; ++dy) {
        const SDL_Color c = at(ringX - radius + 3, std::clamp(ringY + dy, 0, 719));
        yellow += c.r > c.b + 50 && c.g > c.b + 50 ? 1 : 0;
    }
    EXPECT_GT(yellow, 0) << "the turn ring";
    SDL_FreeSurface(shot);
}

}  // namespace
