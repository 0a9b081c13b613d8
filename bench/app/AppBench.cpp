// Start-up of the whole application, headless: from the engine's launch callback to the end of the
// first frame; and one idle frame of the started application (the login stage, nothing moving).

#include <benchmark/benchmark.h>

#include "app/AppDelegate.h"
#include "platform/engine/Director.h"
#include "platform/engine/Log.h"
#include "support/IsolatedStorage.h"
#include "support/TestPictures.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// Quiet log, stand-in pictures and a private writable folder for the whole run.
struct BenchEnvironment {
    BenchEnvironment() {
        engine::SetLogSink([](const std::string&) {});
        pictures.Add("gui/image_background_2.jpg", 1920, 1200);
    }
    ~BenchEnvironment() { engine::SetLogSink(nullptr); }
    support::IsolatedStorage storage;
    support::TestPictures pictures;
};

void Launch(AppDelegate& delegate) {
    engine::Director& director = engine::Director::Instance();
    director.Reset();
    director.SetWindowSize({1280, 720});
    director.SetApplicationDelegate(&delegate);
    director.Launch();
}

void BM_StartUpToFirstFrame(benchmark::State& state) {
    BenchEnvironment environment;
    AppDelegate delegate;
    for (auto _ : state) {
        Launch(delegate);
        engine::Director::Instance().Tick(kFrame);
    }
    engine::Director::Instance().Reset();
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMicrosecond);

void BM_IdleFrame(benchmark::State& state) {
    BenchEnvironment environment;
    AppDelegate delegate;
    Launch(delegate);
    engine::Director& director = engine::Director::Instance();
    director.Tick(kFrame);
    for (auto _ : state) {
        director.Tick(kFrame);
    }
    director.Reset();
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
