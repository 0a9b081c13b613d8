// One frame of a Xoc Dia round end at 1280 x 720: seven seats and three players without a seat, the
// round's flying chips removed, the four coins on the opened plate, both door glows turning, a full
// history of 32 rounds redrawn, the seats' money effects and the gain effects of the players without a
// seat running. The update (the manager's tick, the scheduler and the actions) and the off-screen draw
// are measured apart. The round is bet and ended again every second of frames, outside the timing, so
// every measured frame has its effects running.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "games/xocdia/CGameStageXocDia.h"
#include "games/xocdia/XocDiaCommands.h"
#include "support/BenchScene.h"

namespace {

using namespace xocdia_test;

constexpr int kFramesPerRestart = 60;
const char* const kNames[] = {"toi", "an", "binh", "chi", "dung", "em", "giang", "hoa", "khanh", "lan"};

class RoundEnd {
public:
    explicit RoundEnd(bool drawing) : scene_(drawing) {
        scene_.Place(stage_);
        stage_.manager = CGameManagerXocDia(&stage_);
        Restart();
    }
    void Update() {
        stage_.OnUpdate(test_support::BenchScene::kFrame);
        test_support::BenchScene::Tick();
    }
    void Draw() { scene_.Draw(); }
    // A betting round with bets of everybody, then its end paying everybody.
    void Restart() {
        std::vector<ObjectPtr> players;
        std::vector<Payout> payouts;
        for (int i = 0; i < 10; ++i) {
            players.push_back(Player(kNames[i], 100000, {{i % 2, 2, 2000}, {2 + i % 4, 5, 5000}}));
            payouts.push_back({kNames[i], 100000.0 + 1000 * i, i % 3 == 0 ? -7000.0 : 3000.0 * (i + 1)});
        }
        stage_.manager.LoadCurrentGame(Snapshot(2, players, std::vector<int>(32, 1), "an"));
        stage_.manager.DoCommand(GAME_FINISH, Finish({0, 0, 0, 0}, payouts));
    }

private:
    test_support::BenchScene scene_;
    CGameStageXocDia& stage_ = CGlobal::GameStageXocDia;
};

void BM_XocDiaRoundEndUpdate(benchmark::State& state) {
    RoundEnd table(false);
    test_support::MeasureUpdate(state, table, kFramesPerRestart);
}
BENCHMARK(BM_XocDiaRoundEndUpdate)->Unit(benchmark::kMicrosecond);

void BM_XocDiaRoundEndDraw(benchmark::State& state) {
    RoundEnd table(true);
    test_support::MeasureDraw(state, table, kFramesPerRestart);
}
BENCHMARK(BM_XocDiaRoundEndDraw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
