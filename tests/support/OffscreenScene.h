#pragma once
// A 1280 by 720 scene of the engine for the table benchmarks: the director reset and running it, the
// card sheet and the screen manager's windows loaded, and with `drawing` the SDL software renderer
// drawing off-screen with real text metrics. A stage added to it sits at the window's top-left corner.
// The engine's log is silent while it lives.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include <memory>
#include <string>

#include "app/AppAssets.h"
#include "net/ConstantCommon.h"
#include "platform/desktop/Canvas.h"
#include "platform/desktop/FontCache.h"
#include "platform/desktop/SdlRenderer.h"
#include "platform/desktop/TtfTextMetrics.h"
#include "platform/engine/Director.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SpriteFrameCache.h"
#include "platform/engine/TextMetrics.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "screens/CGui.h"
#include "ui/CNode.h"
#include "util/CAssets.h"
#include "util/Layout.h"

namespace support {

class OffscreenScene {
public:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;
    static constexpr float kFrame = 1.0f / 60;
    using ObjectPtr = boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject>;

    // A server answer's parameters: "status" true, nothing else yet.
    static ObjectPtr Answer() {
        auto answer = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
        answer->PutBool(Params::STATUS, true);
        return answer;
    }

    explicit OffscreenScene(bool drawing) {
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
            asset::SHEET_CARDS, assets::SheetPicture(asset::SHEET_CARDS));
        // The screen manager's windows, which the tables hand the snapshot's quick phrases to.
        CGlobal::Gui.Init();
    }
    ~OffscreenScene() {
        engine::Director::Instance().Reset();
        engine::SetTextMetrics(nullptr);
        renderer_.reset();
        canvas_.reset();
        fonts_.reset();
        engine::SetLogSink(nullptr);
    }
    OffscreenScene(const OffscreenScene&) = delete;
    OffscreenScene& operator=(const OffscreenScene&) = delete;

    // A built stage, shown at the window's top-left corner.
    void Add(CNode& stage) {
        stage.Move(0, -kHeight);
        stage.CNode::SetVisible(true);
        scene_->AddChild(stage.GetEngineNode());
    }
    // Builds the stage and adds it.
    template <class Stage>
    void Place(Stage& stage) {
        stage.Init();
        Add(stage);
    }
    void Tick() { engine::Director::Instance().Tick(kFrame); }
    // One frame of the shown stage: its manager's tick and the engine's.
    template <class Stage>
    void Update(Stage& stage) {
        stage.OnUpdate(kFrame);
        Tick();
    }
    void Draw() { renderer_->DrawTree(*scene_); }

private:
    engine::RefPtr<engine::Scene> scene_;
    std::shared_ptr<desktop::FontCache> fonts_;
    std::unique_ptr<desktop::Canvas> canvas_;
    std::unique_ptr<desktop::SdlRenderer> renderer_;
};

// The timed frames of a table benchmark: each iteration times `frame`; every `framesPerRestart`
// iterations `restart` runs first, untimed.
template <class State, class Restart, class Frame>
void TimeFrames(State& state, int framesPerRestart, const Restart& restart, const Frame& frame) {
    int count = 0;
    for (auto _ : state) {
        if (++count % framesPerRestart == 0) {
            state.PauseTiming();
            restart();
            state.ResumeTiming();
        }
        frame();
    }
}

// The timed drawing of a table benchmark's frames. The first frames are drawn untimed (they load the
// pictures and render the texts, as early in a run); then each iteration, untimed, hands `beforeFrame`
// whether this is the table's restart (every `framesPerRestart` frames) and runs the table's Update,
// and times the table's Draw.
template <class State, class Table, class BeforeFrame>
void TimeDraws(State& state, Table& table, int framesPerRestart, const BeforeFrame& beforeFrame) {
    table.Update();
    table.Draw();
    table.Draw();
    int frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        beforeFrame(++frame % framesPerRestart == 0);
        table.Update();
        state.ResumeTiming();
        table.Draw();
    }
}

}  // namespace support
