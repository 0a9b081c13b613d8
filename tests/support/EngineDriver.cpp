/*
 * Advances the Director singleton from tests and feeds it input. Touch and key events are queued
 * first and then carried by a Tick, so the helpers that run a frame give each event its own; Tap
 * and Drag are built from those. The fixture resets the Director on both sides of a test, because
 * its state is shared by the whole process.
 */
#include "support/EngineDriver.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/engine/Log.h"

namespace test_support {

using engine::Director;
using engine::TouchPhase;

void RunFrames(int count, float dt) {
    for (int i = 0; i < count; ++i) {
        Director::Instance().Tick(dt);
    }
}

void RunFor(float seconds, float dt) {
    // The remainder is a double so that repeated subtraction gathers little rounding error, and
    // the tiny threshold stops leftover error from adding a frame. For 0.04 seconds at 1/60 this
    // runs two full frames and one of about 0.0067. `dt` must be positive, or the remainder would
    // not shrink.
    double left = seconds;
    while (left > 1e-9) {
        const float step = static_cast<float>(std::min<double>(dt, left));
        Director::Instance().Tick(step);
        left -= step;
    }
}

engine::Vec2 FromTopLeft(float x, float y) {
    // In a window 720 high, y = 20 from the top becomes 700.
    return {x, Director::Instance().GetWindowSize().height - y};
}

void QueueTouch(TouchPhase phase, int id, float x, float y) {
    Director::Instance().QueueTouches(phase, {engine::TouchPoint{id, x, y}});
}

void TouchDown(int id, float x, float y) {
    QueueTouch(TouchPhase::Began, id, x, y);
    RunFrames(1);
}

void TouchMove(int id, float x, float y) {
    QueueTouch(TouchPhase::Moved, id, x, y);
    RunFrames(1);
}

void TouchUp(int id, float x, float y) {
    QueueTouch(TouchPhase::Ended, id, x, y);
    RunFrames(1);
}

void TouchCancel(int id, float x, float y) {
    QueueTouch(TouchPhase::Cancelled, id, x, y);
    RunFrames(1);
}

void Tap(float x, float y, int id) {
    TouchDown(id, x, y);
    TouchUp(id, x, y);
}

void Drag(float fromX, float fromY, float toX, float toY, int steps, int id) {
    TouchDown(id, fromX, fromY);
    for (int i = 1; i <= steps; ++i) {
        // With 5 steps t goes 0.2, 0.4 and so on up to 1, so the last move already reaches the end
        // point and the release adds no movement.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        TouchMove(id, fromX + (toX - fromX) * t, fromY + (toY - fromY) * t);
    }
    TouchUp(id, toX, toY);
}

void PressKey(engine::KeyCode key) {
    Director::Instance().QueueKey(key, true);
    RunFrames(1);
    Director::Instance().QueueKey(key, false);
    RunFrames(1);
}

LogCapture::LogCapture() {
    // The sink keeps this object's address, so the destructor must detach it before `lines_` goes
    // away.
    engine::SetLogSink([this](const std::string& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() {
    engine::SetLogSink(nullptr);
}

bool LogCapture::Contains(const std::string& text) const {
    for (const auto& line : lines_) {
        if (line.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::string TestOutputDir() {
    const char* configured = std::getenv("LUMO24_TEST_OUTPUT");
    // An unset and an empty variable both take the fallback, so `dir` has a last character for
    // back() to read.
    std::string dir = (configured != nullptr && *configured != '\0') ? configured : "/tmp/lumo24-test-output";
    if (dir.back() != '/') {
        dir += '/';
    }
    ::mkdir(dir.c_str(), 0755);
    return dir;
}

std::string UniqueTestDir() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name =
        info != nullptr ? std::string(info->test_suite_name()) + "." + info->name() : "no-test";
    for (char& c : name) {
        // Parameterised tests have slashes in their names; "Sizes/A.Fits/0" becomes
        // "Sizes_A.Fits_0", a single level, which is all that one mkdir call can create.
        if (c == '/') {
            c = '_';
        }
    }
    const std::string dir = TestOutputDir() + name + "-" + std::to_string(::getpid()) + "/";
    ::mkdir(dir.c_str(), 0755);
    return dir;
}

void EngineTest::SetUp() {
    Director& director = Director::Instance();
    director.Reset();
    director.SetWindowSize({1280, 720});
    scene_ = engine::Scene::Create();
    director.RunWithScene(scene_);
}

void EngineTest::TearDown() {
    scene_.reset();
    Director::Instance().Reset();
}

}  // namespace test_support
