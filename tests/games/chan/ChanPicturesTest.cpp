// The Chan table drawn off-screen with the build's generated art: a 19-card fan with every seat's
// piles and the turn ring, and the declaration window over a laid-down winning hand. The pictures are
// kept for a person to look at ($LUMO24_TEST_ARTIFACTS) and checked by a few regions against the
// empty table drawn first: where cards, rings and the window must be, and where nothing may be.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "games/chan/CGameStageChan.h"
#include "games/chan/rules/ChanTable.h"
#include "games/chan/rules/ConstantChan.h"
#include "platform/desktop/Canvas.h"
#include "platform/desktop/FontCache.h"
#include "platform/desktop/SdlRenderer.h"
#include "platform/desktop/TtfTextMetrics.h"
#include "platform/engine/Director.h"
#include "platform/engine/TextMetrics.h"
#include "platform/engine/TextureCache.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "screens/CGui.h"
#include "support/EngineDriver.h"
#include "util/Layout.h"

namespace {

namespace key = ConstantChan::Constants;
using ObjectPtr = boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject>;
using Codes = std::vector<std::int32_t>;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

std::string ArtifactDir() {
    const char* configured = std::getenv("LUMO24_TEST_ARTIFACTS");
    const std::string dir = configured != nullptr && *configured != '\0' ? std::string(configured) + "/"
                                                                         : test_support::TestOutputDir();
    std::filesystem::create_directories(dir);
    return dir;
}

// A captured frame in top-left coordinates, compared with another one pixel by pixel.
class Frame {
public:
    explicit Frame(const std::string& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Frame() { SDL_FreeSurface(surface_); }
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
    bool IsLoaded() const { return surface_ != nullptr; }
    // The share, in percent, of the rectangle's pixels that differ from `base`.
    int Changed(const Frame& base, int x0, int y0, int x1, int y1) const {
        int changed = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const Uint8* p = Pixel(x, y);
                const Uint8* q = base.Pixel(x, y);
                changed += (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 30) ? 1 : 0;
            }
        }
        return changed * 100 / std::max(1, (x1 - x0) * (y1 - y0));
    }

private:
    const Uint8* Pixel(int x, int y) const {
        return static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
    }
    SDL_Surface* surface_ = nullptr;
};

class ChanPicturesTest : public test_support::EngineTest {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    }
    static void TearDownTestSuite() {
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }
    void SetUp() override {
        EngineTest::SetUp();
        engine::Director::Instance().SetWindowSize({kWidth, kHeight});
        c::SetWindowSize(kWidth, kHeight);
        fonts_ = std::make_shared<desktop::FontCache>();
        canvas_ = desktop::Canvas::CreateOffscreen(kWidth, kHeight);
        ASSERT_NE(canvas_, nullptr);
        renderer_ = std::make_unique<desktop::SdlRenderer>(*canvas_, fonts_);
        engine::SetTextMetrics(std::make_shared<desktop::TtfTextMetrics>(fonts_));
        engine::Director::Instance().SetRenderer(renderer_.get());
        CGlobal::Gui.Init();
        // No one runs the windows' own tweens here: they open at once.
        CWindow::IsShowHideEffect = false;
        stage.Init();
        stage.Move(0, -c::WINDOW_HEIGHT);
        stage.CNode::SetVisible(true);
        GetScene().AddChild(stage.GetEngineNode());
        // Of the screen manager only its popup layer, which holds the declaration window.
        CGlobal::Gui.Move(0, -c::WINDOW_HEIGHT);
        for (CNode* layer : OtherLayers()) {
            shown_.push_back(layer->GetVisible());
            layer->SetVisible(false);
        }
        GetScene().AddChild(CGlobal::Gui.GetEngineNode());
        stage.manager = CGameManagerChan(&stage.view);
        // Each test keeps its own empty table: the tests may run at the same time.
        empty_ = Capture(std::string("chan-empty-") +
                         ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");
    }
    // The screen manager's layers besides its popups, which the pictures leave out.
    static std::vector<CNode*> OtherLayers() {
        CGui& gui = CGlobal::Gui;
        return {&gui.frameHeader, &gui.frameLog,   &gui.frameMiniGame, &gui.imgBackground,
                &gui.frameLogin,  &gui.frameMainMenu, &gui.frameLobby};
    }
    void TearDown() override {
        // The screen manager is a single object: the next test finds it as it was.
        const std::vector<CNode*> layers = OtherLayers();
        for (size_t i = 0; i < layers.size() && i < shown_.size(); ++i) {
            layers[i]->SetVisible(shown_[i]);
        }
        CGlobal::Gui.Move(0, 0);
        CWindow::IsShowHideEffect = true;
        empty_.reset();
        engine::Director::Instance().SetRenderer(nullptr);
        EngineTest::TearDown();
        engine::SetTextMetrics(nullptr);
        engine::TextureCache::Instance().RemoveAllTextures();
        renderer_.reset();
        canvas_.reset();
        fonts_.reset();
    }
    std::unique_ptr<Frame> Capture(const std::string& name) {
        // The hand's fan lands in 1 + 0.07 x 18 + 0.3 seconds.
        test_support::RunFor(3.0f);
        const std::string path = ArtifactDir() + name;
        bool captured = false;
        engine::Director::Instance().CaptureScreen(path, [&captured](bool ok, const std::string&) { captured = ok; });
        test_support::RunFrames(1);
        EXPECT_TRUE(captured) << path;
        auto frame = std::make_unique<Frame>(path);
        EXPECT_TRUE(frame->IsLoaded()) << path;
        return frame;
    }
    static ObjectPtr Player(const std::string& name, int index, const Codes& eaten, const Codes& drawn) {
        auto p = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
        p->PutUtfString(key::PARS_USER_NAME, name);
        p->PutUtfString(key::PARS_DISPLAY_NAME, "Người " + std::to_string(index + 1));
        p->PutInt(key::PARS_PLAYER_INDEX, index);
        p->PutDouble(key::PARS_USER_CASH, 25000);
        p->PutUtfString(key::PARS_USER_AVATAR, std::to_string(index + 1));
        p->PutBool(key::PARS_IS_READY, true);
        p->PutIntArray(key::PARS_CARD_LEFT, eaten);
        p->PutIntArray(key::PARS_CARD_RIGHT, drawn);
        return p;
    }
    // A hand in play: the local player ("toi", index 0, to act) and three others with their piles.
    ObjectPtr Playing(int playerState, const Codes& hand) {
        stage.seats[0].SetPlayerInfo("1", "toi", "Tôi", 25000, "1", 1, 0, 0, true);
        auto s = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
        s->PutBool(key::PARS_STATUS, true);
        s->PutInt(key::PARS_GAME_STATE, 2);
        s->PutDouble(key::PARS_GAME_CASH, 500);
        s->PutBool(key::USER_VAR_CO_GA, true);
        s->PutDouble(key::PARS_GOP_GA, 2000);
        s->PutInt(key::PARS_CURRENT_PLAYER, 0);
        s->PutInt(key::PARS_PLAYER_STATE, playerState);
        s->PutInt(key::PARS_TURNING_CARD, 99);
        s->PutInt(key::PARS_CARDS_REMAIN, 17);
        s->PutFloat(key::PARS_TIME_REMAIN, 12);
        s->PutInt(key::PARS_TIME_WAITING, 20);
        auto players = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
        ObjectPtr me = Player("toi", 0, {60, 61, 64, 65}, {98});
        me->PutIntArray(key::PARS_CARD_IN_HAND, hand);
        players->AddSFSObject(me);
        players->AddSFSObject(Player("an", 1, {68, 69}, {72, 76, 80}));
        players->AddSFSObject(Player("binh", 2, {84, 85, 88, 89}, {92}));
        players->AddSFSObject(Player("chi", 3, {2, 3}, {94, 95, 97, 99}));
        s->PutSFSArray(key::PARS_LIST_PLAYER, players);
        return s;
    }

    CGameStageChan& stage = CGlobal::GameStageChan;
    std::vector<bool> shown_;
    std::unique_ptr<Frame> empty_;
    std::shared_ptr<desktop::FontCache> fonts_;
    std::unique_ptr<desktop::Canvas> canvas_;
    std::unique_ptr<desktop::SdlRenderer> renderer_;
};

const Codes kHand = {0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48, 52, 56, 1, 5, 9, 13};

TEST_F(ChanPicturesTest, ANineteenCardFanWithEverySeatsPilesAndTheTurnRing) {
    stage.manager.LoadCurrentGame(Playing(3, kHand));
    ASSERT_EQ(stage.manager.Hand().size(), 19u);
    const auto shot = Capture("chan-fan-and-piles.png");
    ASSERT_TRUE(shot->IsLoaded());
    const float s = c::GUI_SCALE;
    // The fan: its middle above the local seat, and both its ends far out to the sides.
    const int fanY = static_cast<int>(kHeight - 290 * s - 240 * s);
    EXPECT_GT(shot->Changed(*empty_, kWidth / 2 - 20, fanY - 20, kWidth / 2 + 20, fanY + 20), 60);
    for (int i : {0, 18}) {
        const chan::Place p = chan::FanPlace(19, i, kWidth, kHeight, s);
        EXPECT_GT(shot->Changed(*empty_, static_cast<int>(p.x) - 8, static_cast<int>(p.y) - 8,
                                static_cast<int>(p.x) + 8, static_cast<int>(p.y) + 8),
                  60)
            << i;
    }
    // Every seat's piles: a card at the first place of its eaten area and of its drawn area.
    for (int seat = 0; seat < 4; ++seat) {
        CPlayerChan& player = stage.seats[seat];
        for (int id : {player.Eaten().front(), player.Drawn().front()}) {
            CCardChan& card = stage.cards[id];
            ASSERT_TRUE(card.GetVisible()) << seat << " " << id;
            EXPECT_GT(shot->Changed(*empty_, card.GetX() - 6, card.GetY() - 6, card.GetX() + 6, card.GetY() + 6), 60)
                << seat << " " << id;
        }
    }
    // The throw button of the local turn, and an empty table between the top seat and the right one.
    CButton& dealt = stage.btnDanhBai;
    EXPECT_GT(shot->Changed(*empty_, dealt.GetX() - 20, dealt.GetY() - 10, dealt.GetX() + 20, dealt.GetY() + 10), 60);
    EXPECT_LT(shot->Changed(*empty_, kWidth - 330, 120, kWidth - 250, 170), 5);
}

TEST_F(ChanPicturesTest, TheDeclarationWindowOverALaidDownHand) {
    ObjectPtr snapshot = Playing(8, kHand);
    snapshot->PutInt(key::PARS_GAME_STATE, 3);
    snapshot->PutIntArray(key::PARS_LIST_CUOC_ID, Codes{1, 2, 3, 4});
    snapshot->PutUtfStringArray(key::PARS_LIST_CUOC_TITLE, {"Thông", "Chì", "Bạch thủ", "Thập thành"});
    snapshot->PutIntArray(key::PARS_LIST_CUOC_MAX_COUNT, Codes{1, 3, 2, 1});
    snapshot->PutIntArray(key::PARS_LIST_CUOC_ORDER, Codes{1, 2, 3, 4});
    snapshot->PutIntArray(key::PARS_LIST_CHAN, Codes{0, 1, 4, 5, 8, 9, 12, 13, 16, 17, 20, 21});
    snapshot->PutIntArray(key::PARS_LIST_CA, Codes{24, 28, 32, 36});
    snapshot->PutIntArray(key::PARS_LIST_U, Codes{40, 41});
    stage.manager.LoadCurrentGame(snapshot);
    // The table's own steps (the hand laid down after half a second) run in the manager's tick.
    for (int frame = 0; frame < 60; ++frame) {
        stage.manager.Update(test_support::kFrameTime);
        test_support::RunFrames(1);
    }
    CWindowChanXuongU& window = CGlobal::Gui.windowChanXuongU;
    ASSERT_TRUE(window.GetVisible());
    window.OnClickButton(&window.Row(1)->plus);
    window.OnClickButton(&window.Row(1)->plus);
    const auto shot = Capture("chan-declaration.png");
    ASSERT_TRUE(shot->IsLoaded());
    // The window's rows and its summary, and the hand's three rows of cards inside it.
    CFrameSingleCuocU& row = *window.Row(0);
    const CVec2 rowCentre = row.ConvertToWorldPos(row.GetWidth() / 2, row.GetHeight() / 2);
    EXPECT_GT(shot->Changed(*empty_, static_cast<int>(rowCentre.x) - 5, static_cast<int>(rowCentre.y) - 5,
                            static_cast<int>(rowCentre.x) + 5, static_cast<int>(rowCentre.y) + 5),
              30);
    for (CNode* node : {static_cast<CNode*>(&window.HandCard(0, 0)), static_cast<CNode*>(&window.HandCard(1, 3)),
                        static_cast<CNode*>(&window.HandCard(2, 1))}) {
        const CVec2 at = node->ConvertToWorldPos(0, 0);
        const int x = static_cast<int>(at.x);
        const int y = static_cast<int>(at.y);
        EXPECT_GT(shot->Changed(*empty_, x - 5, y - 5, x + 5, y + 5), 60) << x << "," << y;
    }
    EXPECT_EQ(window.GetSummaryText().GetText(), " Thông 2-Chì");
}

}  // namespace
