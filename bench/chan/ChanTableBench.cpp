// One frame of a full Chan table in play at 1280 x 720: four seats with their turn rings, a 19-card
// fan in the local hand, every seat's eaten and drawn piles, the turn card's ring, and the pot label.
// The update (the manager's tick with its rings, the visit's timers, the scheduler and the actions)
// and the off-screen draw by the SDL software renderer are measured apart. The fan is laid out again
// every second of frames, outside the timing, so its slides run in the measured frames too.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <boost/make_shared.hpp>

#include <memory>

#include "games/chan/CGameStageChan.h"
#include "games/chan/rules/ConstantChan.h"
#include "platform/desktop/Canvas.h"
#include "platform/desktop/FontCache.h"
#include "platform/desktop/SdlRenderer.h"
#include "platform/desktop/TtfTextMetrics.h"
#include "platform/engine/Director.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TextMetrics.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "screens/CGui.h"
#include "support/IsolatedStorage.h"
#include "util/Layout.h"

namespace {

namespace key = ConstantChan::Constants;
using ObjectPtr = boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject>;
using Codes = std::vector<std::int32_t>;

// Window, layout and off-screen canvas all take this one size, so the drawn area and the positions
// computed for it agree.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr float kFrame = 1.0f / 60;
constexpr int kFramesPerRestart = 60;

// Builds one seat's entry of the snapshot. The index is sent as it stands, counted from 0, while
// the display name and the avatar use index + 1: index 0 is shown as player 1 with avatar "1".
// Eaten cards go under the left key and drawn cards under the right one.
ObjectPtr Player(const std::string& name, int index, const Codes& eaten, const Codes& drawn) {
    auto p = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
    p->PutUtfString(key::PARS_USER_NAME, name);
    p->PutUtfString(key::PARS_DISPLAY_NAME, "Người chơi " + std::to_string(index + 1));
    p->PutInt(key::PARS_PLAYER_INDEX, index);
    p->PutDouble(key::PARS_USER_CASH, 125000);
    p->PutUtfString(key::PARS_USER_AVATAR, std::to_string(index + 1));
    p->PutBool(key::PARS_IS_READY, true);
    p->PutIntArray(key::PARS_CARD_LEFT, eaten);
    p->PutIntArray(key::PARS_CARD_RIGHT, drawn);
    return p;
}

// Owns the scene and, for drawing, the renderer and its canvas; the stage itself is a global
// object that outlives the table. The constructor therefore initialises the stage and gives it a
// new manager each time a benchmark builds a table.
class FullTable {
public:
    // With drawing false the fonts, canvas and renderer stay null, so Draw() may be called only on
    // a table built with true.
    explicit FullTable(bool drawing) {
        engine::SetLogSink([](const std::string&) {});
        engine::Director& director = engine::Director::Instance();
        // The director is one instance for the whole process, so it is reset before it gets this
        // table's window size and scene.
        director.Reset();
        director.SetWindowSize({kWidth, kHeight});
        c::SetWindowSize(kWidth, kHeight);
        scene_ = engine::Scene::Create();
        director.RunWithScene(scene_);
        if (drawing) {
            SDL_Init(SDL_INIT_EVENTS);
            TTF_Init();
            IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
            fonts_ = std::make_shared<desktop::FontCache>();
            canvas_ = desktop::Canvas::CreateOffscreen(kWidth, kHeight);
            renderer_ = std::make_unique<desktop::SdlRenderer>(*canvas_, fonts_);
            // Installed before the interface and the stage are built, so that texts laid out there
            // are measured with the font cache the renderer draws from.
            engine::SetTextMetrics(std::make_shared<desktop::TtfTextMetrics>(fonts_));
        }
        CGlobal::Gui.Init();
        stage_.Init();
        stage_.Move(0, -kHeight);
        // The qualified call runs CNode's own SetVisible, past any override in the stage class.
        stage_.CNode::SetVisible(true);
        scene_->AddChild(stage_.GetEngineNode());
        stage_.manager = CGameManagerChan(&stage_.view);
        // Seat 0 gets the same user name as the snapshot entry that carries the hand, and gets it
        // before the snapshot is loaded.
        stage_.seats[0].SetPlayerInfo("1", "toi", "Tôi", 125000, "1", 1, 0, 0, true);
        stage_.manager.LoadCurrentGame(Snapshot());
    }
    // The renderer was built on the canvas, so it goes first. The fonts are shared with the
    // renderer and the text metrics, so this last reference is dropped after theirs.
    ~FullTable() {
        engine::Director::Instance().Reset();
        engine::SetTextMetrics(nullptr);
        renderer_.reset();
        canvas_.reset();
        fonts_.reset();
        engine::SetLogSink(nullptr);
    }

    void Update() {
        stage_.manager.Update(kFrame);
        engine::Director::Instance().Tick(kFrame);
    }
    void Draw() { renderer_->DrawTree(*scene_); }
    void Restart() { stage_.XepBai(); }

private:
    // A game in mid-turn: player 1 is on turn with 12 of 20 left on the clock, and the turned card
    // 99 is also the last of that player's drawn pile. Apart from that, no card code occurs twice
    // among the hand and the piles.
    static ObjectPtr Snapshot() {
        auto s = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
        s->PutBool(key::PARS_STATUS, true);
        s->PutInt(key::PARS_GAME_STATE, 2);
        s->PutDouble(key::PARS_GAME_CASH, 500);
        s->PutBool(key::USER_VAR_CO_GA, true);
        s->PutDouble(key::PARS_GOP_GA, 2000);
        s->PutInt(key::PARS_CURRENT_PLAYER, 1);
        s->PutInt(key::PARS_PLAYER_STATE, 2);
        s->PutInt(key::PARS_TURNING_CARD, 99);
        s->PutInt(key::PARS_CARDS_REMAIN, 17);
        s->PutFloat(key::PARS_TIME_REMAIN, 12);
        s->PutInt(key::PARS_TIME_WAITING, 20);
        auto players = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
        ObjectPtr me = Player("toi", 0, {60, 61, 64, 65, 68, 69}, {98, 70});
        // Only the local player gets a hand: fifteen codes from 0 to 56 in steps of 4, then 1, 5,
        // 9 and 13, which makes 19.
        me->PutIntArray(key::PARS_CARD_IN_HAND,
                        Codes{0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48, 52, 56, 1, 5, 9, 13});
        players->AddSFSObject(me);
        players->AddSFSObject(Player("an", 1, {72, 73, 76, 77}, {80, 81, 84, 99}));
        players->AddSFSObject(Player("binh", 2, {85, 86, 88, 89}, {92, 93}));
        players->AddSFSObject(Player("chi", 3, {2, 3, 6, 7}, {94, 95, 97}));
        s->PutSFSArray(key::PARS_LIST_PLAYER, players);
        return s;
    }

    // Declared first, so it exists before the constructor body touches the stage and is destroyed
    // after the other members.
    support::IsolatedStorage storage_;
    engine::RefPtr<engine::Scene> scene_;
    CGameStageChan& stage_ = CGlobal::GameStageChan;
    std::shared_ptr<desktop::FontCache> fonts_;
    std::unique_ptr<desktop::Canvas> canvas_;
    std::unique_ptr<desktop::SdlRenderer> renderer_;
};

void BM_ChanFullTableUpdate(benchmark::State& state) {
    FullTable table(false);
    int frame = 0;
    for (auto _ : state) {
        // The counter is raised before the test, so the first restart comes at frame 60. Pausing
        // inside the branch keeps the cost of stopping the clock out of the other 59 frames.
        if (++frame % kFramesPerRestart == 0) {
            state.PauseTiming();
            table.Restart();
            state.ResumeTiming();
        }
        table.Update();
    }
}
BENCHMARK(BM_ChanFullTableUpdate)->Unit(benchmark::kMicrosecond);

void BM_ChanFullTableDraw(benchmark::State& state) {
    FullTable table(true);
    // The first frames load the pictures and render the texts, as early in a run.
    table.Update();
    table.Draw();
    table.Draw();
    int frame = 0;
    for (auto _ : state) {
        // The update must run for the picture to move, but only the draw is wanted in the figure,
        // so the clock stands still for everything before it.
        state.PauseTiming();
        if (++frame % kFramesPerRestart == 0) {
            table.Restart();
        }
        table.Update();
        state.ResumeTiming();
        table.Draw();
    }
}
BENCHMARK(BM_ChanFullTableDraw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
