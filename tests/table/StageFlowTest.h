#pragma once
// Fixture of the flows of a real table: the application headless against the scripted game server
// (TableFlowTest: logged in, in game room kRoom), the table's own stage shown through the stage switch
// and driven by the root layer's frames, and the player's touches on its widgets.

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "support/EngineDriver.h"
#include "table/TableFlowTest.h"
#include "ui/CNode.h"

class StageFlowTest : public TableFlowTest {
protected:
    void SetUp() override {
        TableFlowTest::SetUp();
        // The table core's minimal table stands in the Tien Len stage; the real tables play here.
        CGlobal::GameStageTLMN.RemoveChild(&stage);
        stage.CNode::SetVisible(false);
    }

    // Frames of the root layer (which runs the visible table) until `done`.
    bool Until(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            test_support::RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    size_t Sent(const std::string& command) const { return server.ExtensionRequests(command).size(); }
    // The parameters of the last `command` the table sent.
    ObjectPtr LastSent(const std::string& command) const {
        const auto requests = server.ExtensionRequests(command);
        return requests.empty() ? ObjectPtr() : requests.back().ExtensionParams();
    }
    bool WaitSent(const std::string& command, size_t before) {
        return Until([&] { return Sent(command) > before; });
    }
    // A press and a release on a widget's centre, as the player's finger does it.
    static void TapOn(CNode& node) {
        const engine::Vec2 p =
            test_support::FromTopLeft(static_cast<float>(node.GetX()), static_cast<float>(node.GetY()));
        test_support::Tap(p.x, p.y);
    }
    static void DragTo(CNode& node, int x, int y) {
        const engine::Vec2 from =
            test_support::FromTopLeft(static_cast<float>(node.GetX()), static_cast<float>(node.GetY()));
        const engine::Vec2 to = test_support::FromTopLeft(static_cast<float>(x), static_cast<float>(y));
        test_support::Drag(from.x, from.y, to.x, to.y, 8);
    }
};
