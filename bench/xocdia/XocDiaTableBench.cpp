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
#include "support/IsolatedStorage.h"
#include "support/OffscreenScene.h"

namespace {

using namespace xocdia_test;

constexpr int kFramesPerRestart = 60;
const char* const kNames[] = {"toi", "an", "binh", "chi", "dung", "em", "giang", "hoa", "khanh", "lan"};

class RoundEnd {
public:
    explicit RoundEnd(bool drawing) : scene_(drawing) {
        stage_.Init();
        scene_.Add(stage_);
        stage_.manager = CGameManagerXocDia(&stage_);
        Restart();
    }
    void Update() {
        stage_.OnUpdate(support::OffscreenScene::kFrame);
        scene_.Tick();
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
    support::IsolatedStorage storage_;
    support::OffscreenScene scene_;
    CGameStageXocDia& stage_ = CGlobal::GameStageXocDia;
};

void BM_XocDiaRoundEndUpdate(benchmark::State& state) {
    RoundEnd table(false);
    int frame = 0;
    for (auto _ : state) {
        if (++frame % kFramesPerRestart == 0) {
            state.PauseTiming();
            table.Restart();
            state.ResumeTiming();
        }
        table.Update();
    }
}
BENCHMARK(BM_XocDiaRoundEndUpdate)->Unit(benchmark::kMicrosecond);

void BM_XocDiaRoundEndDraw(benchmark::State& state) {
    RoundEnd table(true);
    // The first frames load the pictures and render the texts, as early in a run.
    table.Update();
    table.Draw();
    table.Draw();
    int frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (++frame % kFramesPerRestart == 0) {
            table.Restart();
        }
        table.Update();
        state.ResumeTiming();
        table.Draw();
    }
}
BENCHMARK(BM_XocDiaRoundEndDraw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
