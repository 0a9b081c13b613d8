#pragma once
// Fixture of the table flows: the whole application started headless, the scripted game server with
// one game room holding the logged-in player, and the minimal table on top, driven frame by frame the
// way the root layer drives a table (the manager's tick, then the event pump).

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "app/AppDelegate.h"
#include "app/CMavix.h"
#include "games/shedding/CGameStageTLMN.h"
#include "net/CClient.h"
#include "net/CNetwork.h"
#include "net/ConstantCommon.h"
#include "platform/engine/Director.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "platform/sfs2x/Requests/LoginRequest.h"
#include "support/EngineDriver.h"
#include "support/IsolatedStorage.h"
#include "support/ScriptedGameServer.h"
#include "support/TestPictures.h"
#include "table/MiniTable.h"
#include "util/CAssets.h"

class TableFlowTest : public ::testing::Test {
protected:
    static constexpr int kRoom = 5;
    static constexpr const char* kMe = "toi";
    using ObjectPtr = boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject>;

    // The resources the application loads: a stand-in of its catalogue size for every picture.
    virtual void BeforeLaunch() {
        for (const assets::Asset& a : assets::All()) {
            if (a.width > 0 && a.height > 0) {
                pictures.Add(a.path, a.width, a.height);
            }
        }
    }

    void SetUp() override {
        engine::Director& director = engine::Director::Instance();
        director.Reset();
        director.SetWindowSize({1280, 720});
        BeforeLaunch();
        director.SetApplicationDelegate(&delegate);
        ASSERT_TRUE(director.Launch());
        test_support::RunFrames(1);
        // The minimal table takes the Tien Len stage's place in the root layer, below the screen manager.
        stage.Init();
        CGlobal::GameStageTLMN.AddChild(&stage);
        CGlobal::Client.SetStage(StageType::TLMN);

        server.SetLoginHandler(CGameManagerMini::ZONE, [](const sfstest::LoginCall&) {
            sfstest::LoginAnswer answer;
            answer.variables = {
                sfstest::StringVar(Vars::USER_ID, "77"), sfstest::StringVar(Vars::USER_DISPLAY_NAME, "Tôi"),
                sfstest::DoubleVar(Vars::USER_CASH, 5000), sfstest::StringVar(Vars::USER_AVATAR, "3")};
            return answer;
        });
        sfstest::RoomSpec room;
        room.id = kRoom;
        room.name = "Bàn 5";
        room.isGame = true;
        room.variables = {sfstest::StringVar(Vars::CURRENCY_CODE, CURRENCY_QXV)};
        server.AddRoom(room);
        ASSERT_TRUE(LogIn());
        ASSERT_TRUE(Rejoin());
    }

    // Pumps until the server's notice of the player's own exit has arrived.
    static bool WaitUntilOutOfRoom() {
        return PumpUntil([] {
            const auto joined = CGlobal::Network.LastJoinedRoom();
            return !joined || !joined->IsJoined();
        });
    }
    // The server puts the player into the game room again.
    bool Rejoin() {
        server.JoinRoom(myId, kRoom);
        return PumpUntil([] {
            const auto joined = CGlobal::Network.LastJoinedRoom();
            return joined && joined->Id() == kRoom && joined->IsJoined();
        });
    }

    void TearDown() override {
        CGlobal::Network.Disconnect();
        engine::Director::Instance().Reset();
    }

    // Connects the program's connection to the scripted server and logs in.
    bool LogIn() {
        using Sfs2X::Core::SFSEvent;
        CNetwork& network = CGlobal::Network;
        network.Init();
        bool loggedIn = false;
        network.AddEventListener(SFSEvent::CONNECTION, Listener([](const EventPtr&) {
                                     CGlobal::Network.SendRequest(
                                         boost::make_shared<Sfs2X::Requests::LoginRequest>(kMe, "pw"), false);
                                 }));
        network.AddEventListener(SFSEvent::LOGIN,
                                 Listener([&loggedIn](const EventPtr&) { loggedIn = true; }));
        auto config = boost::make_shared<Sfs2X::Util::ConfigData>();
        config->Host = server.Host();
        config->Port = server.Port();
        config->Zone = CGameManagerMini::ZONE;
        network.Connect(config, false);
        const bool done = PumpUntil([&loggedIn] { return loggedIn; });
        myId = server.UserIdOf(kMe);
        network.RemoveAllEventListeners();
        return done && myId != 0;
    }

    using EventPtr = boost::shared_ptr<Sfs2X::Core::BaseEvent>;
    static CNetwork::Listener Listener(std::function<void(const EventPtr&)> call) {
        return boost::make_shared<Sfs2X::Util::EventListenerDelegate>(
            [call](boost::shared_ptr<Sfs2X::Core::BaseEvent> event) { call(event); });
    }

    // Pumps the connection (outside a table) until `done`.
    static bool PumpUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            CGlobal::Network.ProcessEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    // One frame of the visible table, then one of the engine.
    void Frame(float dt = test_support::kFrameTime) {
        stage.OnUpdate(dt);
        test_support::RunFrames(1, dt);
    }
    // Frames until `done` holds (the server answers on its own thread).
    bool FramesUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    static ObjectPtr Params(bool status = true) {
        auto params = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
        params->PutBool(Params::STATUS, status);
        return params;
    }
    static ObjectPtr Move(int n, bool status = true) {
        ObjectPtr params = Params(status);
        params->PutInt("n", n);
        return params;
    }
    void Push(const std::string& command, const ObjectPtr& params) {
        server.SendExtension(myId, command, params, kRoom);
    }
    // Starts the table and applies a snapshot; the gate is open afterwards.
    void StartWithSnapshot(bool playing = false) {
        stage.Show();
        ObjectPtr snapshot = Params();
        snapshot->PutBool("playing", playing);
        Push(GAME_STATE, snapshot);
        ASSERT_TRUE(FramesUntil([this] { return stage.manager.IsGateOpen(); }));
    }
    // Pushes a marker move and runs frames until it has run: everything sent before it has arrived.
    bool Settle(int marker = 999) {
        Push(CGameManagerMini::MOVE, Move(marker));
        return FramesUntil(
            [this, marker] { return !stage.manager.ran.empty() && stage.manager.ran.back() == marker; });
    }
    // Waits until the server has recorded more than `before` requests of `action`.
    bool WaitForMore(std::int16_t action, size_t before) const {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (RequestCount(action) <= before) {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    size_t RequestCount(std::int16_t action) const {
        size_t count = 0;
        for (const sfstest::Request& r : server.Requests()) {
            count += (r.controller == 0 && r.action == action) ? 1 : 0;
        }
        return count;
    }

    support::IsolatedStorage storage;
    support::TestPictures pictures;
    AppDelegate delegate;
    sfstest::ScriptedGameServer server;
    std::int32_t myId = 0;
    CMiniStage stage;
};
