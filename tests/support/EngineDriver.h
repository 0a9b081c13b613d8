#pragma once
// Drives the headless engine from tests: fresh engine state, frames on the virtual clock, injected
// touches and keys, captured log lines.
//
// Touch positions are in engine coordinates (origin bottom-left, y up) unless a helper says top-left;
// FromTopLeft converts the toolkit's top-left window coordinates.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Director.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/Scene.h"

namespace test_support {

constexpr float kFrameTime = 1.0f / 60;

// Runs `count` frames of `dt` seconds each.
void RunFrames(int count, float dt = kFrameTime);
// Runs frames of `dt` until at least `seconds` have passed (the last frame is shortened to land on it).
void RunFor(float seconds, float dt = kFrameTime);

// The engine position of the top-left window point (x, y).
engine::Vec2 FromTopLeft(float x, float y);

// Queue one touch event (dispatched at the start of the next frame) without running a frame.
void QueueTouch(engine::TouchPhase phase, int id, float x, float y);
// Queue a touch event and run one frame.
void TouchDown(int id, float x, float y);
void TouchMove(int id, float x, float y);
void TouchUp(int id, float x, float y);
void TouchCancel(int id, float x, float y);
// Press and release at one point, one frame each.
void Tap(float x, float y, int id = 0);
// Press, then `steps` moves along the straight line to (toX, toY), then release; one frame per event.
void Drag(float fromX, float fromY, float toX, float toY, int steps = 5, int id = 0);
// Key pressed and released, one frame each.
void PressKey(engine::KeyCode key);

// Collects the engine's log lines while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    // True when some line contains `text`.
    bool Contains(const std::string& text) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
};

// A folder for files a test writes (LUMO24_TEST_OUTPUT from ctest, else the system's temporary folder),
// created when missing; ends with '/'.
std::string TestOutputDir();

// A fresh folder below TestOutputDir() for the running test alone (ctest runs tests in parallel),
// named after the test and the process; ends with '/'.
std::string UniqueTestDir();

// Base fixture: a reset Director with a 1280 x 720 window and a running empty scene.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Scene& GetScene() { return *scene_; }

    engine::RefPtr<engine::Scene> scene_;
};

}  // namespace test_support
