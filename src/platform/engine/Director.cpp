#include "platform/engine/Director.h"

#include "platform/engine/ApplicationDelegate.h"
#include "platform/engine/HttpClient.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/Log.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Scene.h"

namespace engine {
namespace {

bool& AliveFlag() {
    static bool alive = false;
    return alive;
}

}  // namespace

Director& Director::Instance() {
    static Director director;
    return director;
}

bool Director::IsAlive() {
    return AliveFlag();
}

Director::Director() {
    AliveFlag() = true;
}

Director::~Director() {
    // Nodes released now still unregister from the managers, which are alive until the body ends;
    // anything released after that (static objects destroyed later) skips unregistering.
    runningScene_.reset();
    pumps_.clear();
    captures_.clear();
    input_.clear();
    eventDispatcher_.RemoveAllEventListeners();
    actionManager_.RemoveAll();
    scheduler_.UnscheduleAll();
    AliveFlag() = false;
}

bool Director::Launch() {
    if (delegate_ == nullptr) {
        Log("Director::Launch - no application delegate");
        return false;
    }
    return delegate_->ApplicationDidFinishLaunching();
}

void Director::EnterBackground() {
    // A phone may end a backgrounded application without notice.
    KeyValueStore::Instance().Flush();
    if (delegate_ != nullptr) {
        delegate_->ApplicationDidEnterBackground();
    }
}

void Director::EnterForeground() {
    if (delegate_ != nullptr) {
        delegate_->ApplicationWillEnterForeground();
    }
}

void Director::CreateView(const std::string& name) {
    viewName_ = name;
    hasView_ = true;
}

void Director::RunWithScene(const RefPtr<Scene>& scene) {
    const RefPtr<Scene> previous = runningScene_;
    runningScene_ = scene;
    if (previous && previous != scene) {
        previous->Cleanup();
    }
}

void Director::AddFramePump(std::function<void()> pump) {
    if (pump) {
        pumps_.push_back(std::move(pump));
    }
}

void Director::QueueTouches(TouchPhase phase, const std::vector<TouchPoint>& points) {
    InputEvent event;
    event.phase = phase;
    event.points = points;
    input_.push_back(std::move(event));
}

void Director::QueueKey(KeyCode key, bool pressed) {
    InputEvent event;
    event.isKey = true;
    event.key = key;
    event.pressed = pressed;
    input_.push_back(std::move(event));
}

void Director::CaptureScreen(const std::string& path, std::function<void(bool, const std::string&)> done) {
    if (renderer_ == nullptr) {
        Log("Director::CaptureScreen - no renderer attached, nothing captured");
        if (done) {
            done(false, path);
        }
        return;
    }
    captures_.push_back({path, std::move(done)});
}

void Director::DispatchInput() {
    // Handlers may queue more input (tests do); that input waits for the next frame.
    std::vector<InputEvent> events;
    events.swap(input_);
    for (const auto& event : events) {
        if (event.isKey) {
            eventDispatcher_.DispatchKey(event.key, event.pressed, runningScene_.get());
        } else {
            eventDispatcher_.DispatchTouches(event.phase, event.points, runningScene_.get());
        }
    }
}

void Director::Draw() {
    if (renderer_ == nullptr || !runningScene_) {
        return;
    }
    renderer_->DrawScene(*runningScene_);
    std::vector<PendingCapture> captures;
    captures.swap(captures_);
    for (auto& capture : captures) {
        const bool ok = renderer_->CaptureLastFrame(capture.path);
        if (!ok) {
            Log("Director::CaptureScreen - capture into %s failed", capture.path.c_str());
        }
        if (capture.done) {
            capture.done(ok, capture.path);
        }
    }
}

bool Director::Tick(float dt) {
    if (!animating_ || inFrame_) {
        return false;
    }
    if (!(dt >= 0)) {
        dt = 0;  // a negative or NaN step from a confused host clock must not run time backwards
    }
    inFrame_ = true;
    ++frame_;
    totalTime_ += dt;
    lastDelta_ = dt;
    actionManager_.SetCurrentFrame(frame_);
    scheduler_.AdvanceClock(dt);
    const RefPtr<Scene> keepScene = runningScene_;

    DispatchInput();
    HttpClient::Instance().DispatchCompleted();
    // A pump may add pumps; those run from the next frame on.
    const size_t pumpCount = pumps_.size();
    for (size_t i = 0; i < pumpCount; ++i) {
        const auto pump = pumps_[i];
        pump();
    }
    scheduler_.RunUpdates(dt);
    scheduler_.RunTimers(dt);
    actionManager_.Update(dt, frame_);
    Draw();
    // Settings changed during the frame reach the disk now, so a crash later loses none of them; a
    // frame that changed nothing writes nothing.
    KeyValueStore::Instance().Flush();
    inFrame_ = false;
    return true;
}

void Director::Reset() {
    runningScene_.reset();
    input_.clear();
    pumps_.clear();
    captures_.clear();
    eventDispatcher_.RemoveAllEventListeners();
    actionManager_.RemoveAll();
    scheduler_.UnscheduleAll();
    renderer_ = nullptr;
    delegate_ = nullptr;
    animating_ = true;
    ending_ = false;
    hasView_ = false;
    viewName_.clear();
}

}  // namespace engine
