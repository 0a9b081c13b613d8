// The screens drawn off-screen with the build's generated art: from the engine's launch callback to
// the end of the first frame of the login screen, and one frame of the main menu with its tiles.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "net/CClient.h"
#include "net/CNetwork.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/engine/Director.h"
#include "platform/engine/Log.h"
#include "screens/CGui.h"
#include "support/IsolatedStorage.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// A quiet log, a private writable folder and an off-screen 1280 x 720 renderer for the whole run.
struct BenchEnvironment {
    BenchEnvironment() {
        engine::SetLogSink([](const std::string&) {});
        desktop::RunOptions options;
        options.headless = true;
        host = std::make_unique<desktop::DesktopHost>(options);
        host->Start();
    }
    ~BenchEnvironment() {
        engine::Director::Instance().SetApplicationDelegate(nullptr);
        host.reset();
        engine::SetLogSink(nullptr);
    }
    support::IsolatedStorage storage;
    std::unique_ptr<desktop::DesktopHost> host;
};

void Launch(AppDelegate& delegate) {
    engine::Director& director = engine::Director::Instance();
    director.SetApplicationDelegate(&delegate);
    director.Launch();
}

void BM_LaunchToFirstLoginFrame(benchmark::State& state) {
    BenchEnvironment environment;
    AppDelegate delegate;
    for (auto _ : state) {
        Launch(delegate);
        engine::Director::Instance().Tick(kFrame);
    }
}
BENCHMARK(BM_LaunchToFirstLoginFrame)->Unit(benchmark::kMillisecond);

void BM_MainMenuFrameWithTiles(benchmark::State& state) {
    BenchEnvironment environment;
    AppDelegate delegate;
    Launch(delegate);
    engine::Director& director = engine::Director::Instance();
    director.Tick(kFrame);
    CGlobal::Client.SetStage(1);
    std::vector<GameInfo> games;
    for (const char* icon :
         {"icon_tienlen", "icon_sam", "icon_xito", "icon_lieng", "icon_bacay", "icon_maubinh", "icon_tala",
          "icon_chan", "icon_cotuong", "icon_coup", "icon_xocdia"}) {
        games.push_back(GameInfo{std::string("Mavix_") + icon, icon, icon, "sv1", "127.0.0.1", 9933});
    }
    CGlobal::Gui.frameMainMenu.CreateButtonGame(games);
    director.Tick(kFrame);
    for (auto _ : state) {
        director.Tick(kFrame);
    }
    state.counters["tiles"] = static_cast<double>(CGlobal::Gui.frameMainMenu.GetTiles().size());
}
BENCHMARK(BM_MainMenuFrameWithTiles)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
