#pragma once
// The scene a table benchmark measures: the headless engine reset to a 1280 by 720 window with the
// layout globals, one scene run by the director, the log silenced, and (when drawing) the SDL software
// renderer drawing into an off-screen canvas with its fonts and text metrics. The screen manager's
// windows are built, as the tables hand them their lists and phrases. Undone on destruction.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/desktop/Canvas.h"
#include "platform/desktop/FontCache.h"
#include "platform/desktop/SdlRenderer.h"
#include "platform/desktop/TtfTextMetrics.h"
#include "platform/engine/Director.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TextMetrics.h"
#include "screens/CGui.h"
#include "support/IsolatedStorage.h"
#include "ui/CNode.h"
#include "util/Layout.h"

namespace test_support {

class BenchScene {
public:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;
    static constexpr float kFrame = 1.0f / 60;

    // `beforeGui` runs once the engine is ready and before the windows are built (a sprite sheet).
    template <class BeforeGui>
    BenchScene(bool drawing, BeforeGui beforeGui) {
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
        beforeGui();
        CGlobal::Gui.Init();
    }
    explicit BenchScene(bool drawing) : BenchScene(drawing, [] {}) {}
    ~BenchScene() {
        engine::Director::Instance().Reset();
        engine::SetTextMetrics(nullptr);
        renderer_.reset();
        canvas_.reset();
        fonts_.reset();
        engine::SetLogSink(nullptr);
    }
    BenchScene(const BenchScene&) = delete;
    BenchScene& operator=(const BenchScene&) = delete;

    // Puts a stage on the scene at the window's top-left corner, shown.
    template <class Stage>
    void Place(Stage& stage) {
        stage.Init();
        stage.Move(0, -kHeight);
        stage.CNode::SetVisible(true);
        scene_->AddChild(stage.GetEngineNode());
    }
    // The engine's frame after the stage's own.
    static void Tick() { engine::Director::Instance().Tick(kFrame); }
    void Draw() { renderer_->DrawTree(*scene_); }

private:
    support::IsolatedStorage storage_;
    engine::RefPtr<engine::Scene> scene_;
    std::shared_ptr<desktop::FontCache> fonts_;
    std::unique_ptr<desktop::Canvas> canvas_;
    std::unique_ptr<desktop::SdlRenderer> renderer_;
};

// The update of a table (its Update()) frame by frame. Every `restartEvery` frames the table starts its
// effects again (its Restart() and the frame after it, which may write the settings store), outside
// the timing, so every measured frame has them running.
template <class Table>
void MeasureUpdate(benchmark::State& state, Table& table, int restartEvery) {
    int frame = 0;
    for (auto _ : state) {
        if (++frame % restartEvery == 0) {
            state.PauseTiming();
            table.Restart();
            table.Update();
            state.ResumeTiming();
        }
        table.Update();
    }
}

// The draw of a table (its Draw()) after an untimed update, restarted the same way; the first frames
// load the pictures and render the texts, as early in a run, before the timing.
template <class Table>
void MeasureDraw(benchmark::State& state, Table& table, int restartEvery) {
    table.Update();
    table.Draw();
    table.Draw();
    int frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (++frame % restartEvery == 0) {
            table.Restart();
        }
        table.Update();
        state.ResumeTiming();
        table.Draw();
    }
}

}  // namespace test_support
