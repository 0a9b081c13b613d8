#pragma once
// The engine's director: the running scene, the window, the frame loop and its virtual clock.
//
// One frame, `Tick(dt)`, runs in this fixed order:
//   1. queued input events (touches and keys, in the order the host queued them);
//   2. the HTTP client's completions, then the frame pumps (AddFramePump);
//   3. scheduled per-frame updates;
//   4. named timers;
//   5. actions;
//   6. drawing, only when a renderer is attached.
// Tests drive frames with Tick and a virtual clock; the desktop loop drives it with real time. While the
// animation loop is stopped (the application is in the background) Tick runs nothing and keeps the
// queued input for later.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/ActionManager.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Touch.h"

namespace engine {

class ApplicationDelegate;
class Renderer;
class Scene;

class Director {
public:
    static Director& Instance();
    // False once the Director has been destroyed at exit; nodes released later skip their unregistering.
    static bool IsAlive();

    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // --- application life cycle
    // The delegate is not owned; it must outlive its use.
    void SetApplicationDelegate(ApplicationDelegate* delegate) { delegate_ = delegate; }
    // Calls the delegate's launch callback; false when there is none or it fails.
    bool Launch();
    void EnterBackground();
    void EnterForeground();
    void StopAnimation() { animating_ = false; }
    void StartAnimation() { animating_ = true; }
    bool IsAnimating() const { return animating_; }
    // Asks the host to end the program (the host loop checks IsEnding).
    void End() { ending_ = true; }
    bool IsEnding() const { return ending_; }

    // --- window (set by the host: the desktop window, or a fixed size in tests)
    void SetWindowSize(const Size& size) { windowSize_ = size; }
    const Size& GetWindowSize() const { return windowSize_; }
    // The application's view: created once by the launch callback with the window's name.
    bool HasView() const { return hasView_; }
    void CreateView(const std::string& name);
    const std::string& GetViewName() const { return viewName_; }

    // --- scenes
    void RunWithScene(const RefPtr<Scene>& scene);
    void ReplaceScene(const RefPtr<Scene>& scene) { RunWithScene(scene); }
    Scene* GetRunningScene() const { return runningScene_.get(); }

    // --- frames
    // Runs one frame of `dt` seconds; false when the loop is stopped and nothing ran.
    bool Tick(float dt);
    // Adds a function run at the frame-pump step of every frame, in the order added.
    void AddFramePump(std::function<void()> pump);
    uint64_t GetFrameCount() const { return frame_; }
    double GetTotalTime() const { return totalTime_; }
    float GetDeltaTime() const { return lastDelta_; }
    bool IsInFrame() const { return inFrame_; }

    // --- input, queued by the host and dispatched at the start of the next frame
    void QueueTouches(TouchPhase phase, const std::vector<TouchPoint>& points);
    void QueueKey(KeyCode key, bool pressed);
    size_t GetQueuedInputCount() const { return input_.size(); }

    // --- drawing
    // The renderer is not owned; null detaches it.
    void SetRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* GetRenderer() const { return renderer_; }
    // Captures the next drawn frame into `path` and then calls `done(success, path)`. Without a renderer
    // the capture fails at once.
    void CaptureScreen(const std::string& path, std::function<void(bool, const std::string&)> done);

    // --- managers
    Scheduler& GetScheduler() { return scheduler_; }
    ActionManager& GetActionManager() { return actionManager_; }
    EventDispatcher& GetEventDispatcher() { return eventDispatcher_; }

    // Returns to the state of a fresh start (no scene, timers, actions, listeners, pumps or queued
    // input; loop running; window kept). Tests call it between cases.
    void Reset();

private:
    Director();
    ~Director();

    struct InputEvent {
        bool isKey = false;
        TouchPhase phase = TouchPhase::Began;
        std::vector<TouchPoint> points;
        KeyCode key = KeyCode::None;
        bool pressed = false;
    };
    struct PendingCapture {
        std::string path;
        std::function<void(bool, const std::string&)> done;
    };

    void DispatchInput();
    void Draw();

    ApplicationDelegate* delegate_ = nullptr;
    Renderer* renderer_ = nullptr;
    RefPtr<Scene> runningScene_;
    Size windowSize_{1280, 720};
    std::string viewName_;
    bool hasView_ = false;
    bool animating_ = true;
    bool ending_ = false;
    bool inFrame_ = false;
    uint64_t frame_ = 0;
    double totalTime_ = 0;
    float lastDelta_ = 0;
    std::vector<InputEvent> input_;
    std::vector<std::function<void()>> pumps_;
    std::vector<PendingCapture> captures_;
    Scheduler scheduler_;
    ActionManager actionManager_;
    EventDispatcher eventDispatcher_;
};

}  // namespace engine
