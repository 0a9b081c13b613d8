// The lobby's table grid: building it from an answer of 48 rooms (sorted by stake, every table made
// anew, as each room change does), and one frame of the started application showing the lobby with
// 48 tables, headless and drawn off-screen by the SDL software renderer.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <boost/make_shared.hpp>

#include <memory>

#include "app/AppDelegate.h"
#include "net/CClient.h"
#include "platform/desktop/Canvas.h"
#include "platform/desktop/FontCache.h"
#include "platform/desktop/SdlRenderer.h"
#include "platform/desktop/TtfTextMetrics.h"
#include "platform/engine/Director.h"
#include "platform/engine/Log.h"
#include "platform/engine/TextMetrics.h"
#include "platform/sfs2x/Entities/Room.h"
#include "platform/sfs2x/Entities/Variables/Variable.h"
#include "screens/CFrameLobby.h"
#include "screens/CGui.h"
#include "support/IsolatedStorage.h"
#include "support/TestPictures.h"
#include "util/CAssets.h"

namespace {

using Sfs2X::Entities::Room;
using Sfs2X::Entities::Data::SFSDataType;
using Sfs2X::Entities::Data::SFSDataWrapper;
using Sfs2X::Entities::Variables::RoomVariable;
using Sfs2X::Entities::Variables::VariableType;

constexpr float kFrame = 1.0f / 60;
constexpr int kRooms = 48;

// Rooms as a subscription answer brings them: stakes out of order, some players, a few locked.
lobby::RoomList MakeRooms() {
    lobby::RoomList rooms;
    for (int id = 1; id <= kRooms; ++id) {
        auto room = boost::make_shared<Room>(id, "table" + std::to_string(id), "1");
        room->SetVariable(boost::make_shared<RoomVariable>(
            "cash", VariableType::Double,
            SFSDataWrapper::Make<SFSDataType::Double>(1000.0 * ((id * 37) % kRooms))));
        room->SetVariable(boost::make_shared<RoomVariable>("totalUser", VariableType::Int,
                                                           SFSDataWrapper::Make<SFSDataType::Int>(id % 5)));
        room->SetVariable(boost::make_shared<RoomVariable>(
            "roomname", VariableType::String, SFSDataWrapper::Make<SFSDataType::UtfString>("Bàn vui")));
        rooms.push_back(room);
    }
    return rooms;
}

// The started application, quiet, with stand-in pictures, showing the lobby.
struct LobbyApplication {
    LobbyApplication() {
        engine::SetLogSink([](const std::string&) {});
        for (const assets::Asset& asset : assets::All()) {
            if (asset.width > 0 && asset.height > 0) {
                // Whole pictures (a grey face at the design size), so the drawn frame draws them.
                pictures.AddText(asset.path, support::TestPictures::PngBytes(asset.width, asset.height));
            }
        }
        engine::Director& director = engine::Director::Instance();
        director.Reset();
        director.SetWindowSize({1280, 720});
        director.SetApplicationDelegate(&delegate);
        director.Launch();
        director.Tick(kFrame);
        CGlobal::Client.SetStage(StageType::Lobby);
        director.Tick(kFrame);
    }
    ~LobbyApplication() {
        engine::Director::Instance().Reset();
        engine::SetLogSink(nullptr);
    }
    support::IsolatedStorage storage;
    support::TestPictures pictures;
    AppDelegate delegate;
};

void BM_BuildGridFrom48Rooms(benchmark::State& state) {
    LobbyApplication application;
    const lobby::RoomList rooms = MakeRooms();
    for (auto _ : state) {
        CGlobal::Gui.frameLobby.CreateTable(rooms);
        benchmark::DoNotOptimize(CGlobal::Gui.frameLobby.GetTableCount());
    }
}
BENCHMARK(BM_BuildGridFrom48Rooms)->Unit(benchmark::kMicrosecond);

void BM_LobbyFrameWith48TablesHeadless(benchmark::State& state) {
    LobbyApplication application;
    CGlobal::Gui.frameLobby.CreateTable(MakeRooms());
    engine::Director& director = engine::Director::Instance();
    director.Tick(kFrame);
    for (auto _ : state) {
        director.Tick(kFrame);
    }
}
BENCHMARK(BM_LobbyFrameWith48TablesHeadless)->Unit(benchmark::kMicrosecond);

void BM_LobbyFrameWith48TablesDrawn(benchmark::State& state) {
    SDL_Init(SDL_INIT_EVENTS);
    TTF_Init();
    IMG_Init(IMG_INIT_PNG);
    {
        auto fonts = std::make_shared<desktop::FontCache>();
        engine::SetTextMetrics(std::make_shared<desktop::TtfTextMetrics>(fonts));
        auto canvas = desktop::Canvas::CreateOffscreen(1280, 720);
        desktop::SdlRenderer renderer(*canvas, fonts);
        LobbyApplication application;
        CGlobal::Gui.frameLobby.CreateTable(MakeRooms());
        engine::Director& director = engine::Director::Instance();
        director.SetRenderer(&renderer);
        // The first frames load the pictures and render the texts; the figure is a frame after that.
        director.Tick(kFrame);
        director.Tick(kFrame);
        for (auto _ : state) {
            director.Tick(kFrame);
        }
        director.SetRenderer(nullptr);
        engine::SetTextMetrics(nullptr);
    }
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}
BENCHMARK(BM_LobbyFrameWith48TablesDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
