#pragma once
// The engine of a table benchmark: a scene of 1280 x 720 with the card sheet and the screen manager's
// windows, a table stage placed on it at the top-left corner, and with `drawing` the SDL software
// renderer drawing into an off-screen canvas. The engine's log is silent while it lives.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include <memory>
#include <string>

#include "app/AppAssets.h"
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
#include "net/ConstantCommon.h"
#include "screens/CGui.h"
#include "util/CAssets.h"
#include "util/Layout.h"

namespace support {

class BenchTable {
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

    explicit BenchTable(bool drawing) {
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
        // The screen manager's windows, which the table hands the snapshot's quick phrases to.
        CGlobal::Gui.Init();
    }
    ~BenchTable() {
        engine::Director::Instance().Reset();
        engine::SetTextMetrics(nullptr);
        renderer_.reset();
        canvas_.reset();
        fonts_.reset();
        engine::SetLogSink(nullptr);
    }
    BenchTable(const BenchTable&) = delete;
    BenchTable& operator=(const BenchTable&) = delete;

    // Builds the stage and shows it on the scene.
    template <class Stage>
    void Place(Stage& stage) {
        stage.Init();
        stage.Move(0, -kHeight);
        stage.CNode::SetVisible(true);
        scene_->AddChild(stage.GetEngineNode());
    }
    // One frame of the visible stage: its manager's tick and the engine's.
    template <class Stage>
    static void Update(Stage& stage) {
        stage.OnUpdate(kFrame);
        engine::Director::Instance().Tick(kFrame);
    }
    void Draw() { renderer_->DrawTree(*scene_); }

private:
    engine::RefPtr<engine::Scene> scene_;
    std::shared_ptr<desktop::FontCache> fonts_;
    std::unique_ptr<desktop::Canvas> canvas_;
    std::unique_ptr<desktop::SdlRenderer> renderer_;
};

}  // namespace support
