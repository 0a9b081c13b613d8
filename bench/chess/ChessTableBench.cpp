// The Co Tuong table at 1280 x 720 with the full start position on the board: a tap that selects a
// piece and marks its targets (the board model's move check for every point and the markers shown),
// then one frame of the whole table with the selection ring turning and the general's check blinking.
// The update (the tap, the manager's tick, the scheduler and the actions) and the off-screen draw by
// the SDL software renderer are measured apart.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <boost/make_shared.hpp>

#include <memory>

#include "app/AppAssets.h"
#include "games/chess/CGameStageCoTuong.h"
#include "games/chess/ChessPositions.h"
#include "platform/desktop/Canvas.h"
#include "platform/desktop/FontCache.h"
#include "platform/desktop/SdlRenderer.h"
#include "platform/desktop/TtfTextMetrics.h"
#include "platform/engine/Director.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SpriteFrameCache.h"
#include "platform/engine/TextMetrics.h"
#include "screens/CGui.h"
#include "support/IsolatedStorage.h"
#include "util/CAssets.h"
#include "util/Layout.h"

namespace {

using ObjectPtr = ChessPositions::ObjectPtr;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr float kFrame = 1.0f / 60;

class FullBoard {
public:
    explicit FullBoard(bool drawing) {
        engine::SetLogSink([](const std::string&) {});
        engine::Director& director = engine::Director::Instance();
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
            engine::SetTextMetrics(std::make_shared<desktop::TtfTextMetrics>(fonts_));
        }
        engine::SpriteFrameCache::Instance().AddSpriteFramesWithFile(
            asset::SHEET_CHESS, assets::SheetPicture(asset::SHEET_CHESS));
        CGlobal::Gui.Init();
        stage_.Init();
        stage_.Move(0, -kHeight);
        stage_.CNode::SetVisible(true);
        scene_->AddChild(stage_.GetEngineNode());
        stage_.manager = CGameManagerCoTuong(&stage_.view);
        ObjectPtr snapshot = ChessPositions::Start(ChessPositions::RED, ChessPositions::RED,
                                                   ChessPositions::Board(ChessPositions::StartPosition()));
        snapshot->PutInt(Params::GAME_STATE, CChessManager::STATE_PLAYING);
        snapshot->PutFloat(Params::TIME_WAITING, 90);
        snapshot->PutSFSArray(Params::PLAYER_IN_GAME, ChessPositions::Players(ChessPositions::RED, true));
        stage_.manager.LoadCurrentGame(snapshot);
        CGlobal::BanCoCoTuong.SetEatThreaten(ChessPositions::RED, true);
    }
    ~FullBoard() {
        engine::Director::Instance().Reset();
        engine::SetTextMetrics(nullptr);
        renderer_.reset();
        canvas_.reset();
        fonts_.reset();
        engine::SetLogSink(nullptr);
    }

    // A tap on the red cannon (a piece with the most targets at the start): it is selected and its
    // targets marked; every other tap deselects it again, as a player's taps alternate.
    void Tap() { stage_.manager.OnClickButton(CGlobal::BanCoCoTuong.Piece(ChessPositions::RED, 7)); }
    void Update() {
        stage_.OnUpdate(kFrame);
        engine::Director::Instance().Tick(kFrame);
    }
    void Draw() { renderer_->DrawTree(*scene_); }

private:
    support::IsolatedStorage storage_;
    engine::RefPtr<engine::Scene> scene_;
    CGameStageCoTuong& stage_ = CGlobal::GameStageCoTuong;
    std::shared_ptr<desktop::FontCache> fonts_;
    std::unique_ptr<desktop::Canvas> canvas_;
    std::unique_ptr<desktop::SdlRenderer> renderer_;
};

void BM_CoTuongTapAndFrameUpdate(benchmark::State& state) {
    FullBoard board(false);
    for (auto _ : state) {
        board.Tap();
        board.Update();
    }
}
BENCHMARK(BM_CoTuongTapAndFrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_CoTuongFullBoardDraw(benchmark::State& state) {
    FullBoard board(true);
    board.Tap();
    board.Update();
    board.Draw();
    for (auto _ : state) {
        state.PauseTiming();
        board.Update();
        state.ResumeTiming();
        board.Draw();
    }
}
BENCHMARK(BM_CoTuongFullBoardDraw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
