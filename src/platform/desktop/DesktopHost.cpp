/*
 * Joins SDL to the engine and drives the frames. Start builds the canvas, fonts, renderer and
 * input feeder and registers them with the engine; Run launches the delegate and then repeats
 * scripted events, live events and one frame; the destructor takes the registrations back. Run
 * uses what Start creates, so it may follow only a Start that returned true. The count in
 * framesRun_ times the script, the pictures and the frame limit.
 */
#include "platform/desktop/DesktopHost.h"

#include <algorithm>

#include "platform/desktop/TtfTextMetrics.h"
#include "platform/engine/ApplicationDelegate.h"
#include "platform/engine/Director.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/Log.h"
#include "platform/engine/TextMetrics.h"
#include "platform/engine/TextureCache.h"

namespace desktop {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
// A frame after a long stall (a debugger, a suspended laptop) advances the clock by this much at most,
// so timers and animations do not jump.
constexpr double kMaxFrameStep = 0.1;

double Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

DesktopHost::~DesktopHost() {
    // Set at the end of Start, so after a failed Start the engine is not touched here. sdl_ is a
    // member and is destroyed after this body, when the renderer and the canvas are already gone.
    if (attached_) {
        engine::Director& director = engine::Director::Instance();
        director.SetRenderer(nullptr);
        engine::TextureCache::Instance().SetPlaceholdersForMissingFiles(false);
        // The scene and its nodes go now, while the rest of the program still stands.
        director.Reset();
        engine::SetTextMetrics(nullptr);
    }
    renderer_.reset();
    canvas_.reset();
    fonts_.reset();
}

bool DesktopHost::Start() {
    if (!options_.resources.empty()) {
        engine::FileUtils::Instance().SetResourceRoot(options_.resources);
    }
    if (!options_.input.empty()) {
        std::string error;
        if (!LoadInputScript(options_.input, script_, error)) {
            engine::Log("DesktopHost::Start - %s", error.c_str());
            return false;
        }
    }
    if (!sdl_.Start(options_.headless ? SdlRuntime::Video::NotWanted : SdlRuntime::Video::Wanted)) {
        return false;
    }
    // A window that cannot be made is not fatal: canvas_ stays null and the off-screen canvas
    // takes its place. Start gives up only when that fails as well.
    if (sdl_.HasVideo()) {
        canvas_ = Canvas::CreateWindowed(kWindowTitle, options_.width, options_.height);
        if (!canvas_) {
            engine::Log("DesktopHost::Start - no window; drawing off-screen");
        }
    }
    if (!canvas_) {
        canvas_ = Canvas::CreateOffscreen(options_.width, options_.height);
    }
    if (!canvas_) {
        return false;
    }
    fonts_ = std::make_shared<FontCache>();
    renderer_ = std::make_unique<SdlRenderer>(*canvas_, fonts_);
    // The size comes from the canvas, not from options_, so that input and engine work with the
    // size really drawn on.
    input_ = std::make_unique<InputFeeder>(canvas_->GetWidth(), canvas_->GetHeight());
    engine::SetTextMetrics(std::make_shared<TtfTextMetrics>(fonts_));
    engine::Director& director = engine::Director::Instance();
    // The application takes every size from the real window, so the engine learns it before launch.
    director.SetWindowSize(
        engine::Size(static_cast<float>(canvas_->GetWidth()), static_cast<float>(canvas_->GetHeight())));
    director.SetRenderer(renderer_.get());
    engine::TextureCache::Instance().SetPlaceholdersForMissingFiles(true);
    attached_ = true;
    engine::Log("DesktopHost - %s %dx%d", canvas_->HasWindow() ? "window" : "off-screen", canvas_->GetWidth(),
                canvas_->GetHeight());
    return true;
}

int DesktopHost::Run(engine::ApplicationDelegate& delegate) {
    engine::Director& director = engine::Director::Instance();
    director.SetApplicationDelegate(&delegate);
    if (!director.Launch()) {
        engine::Log("DesktopHost::Run - the application did not start");
        director.SetApplicationDelegate(nullptr);
        return 1;
    }
    FollowViewName();
    // Set one frame back, so the first step is about a sixtieth of a second instead of zero.
    double last = Now() - kFrameSeconds;
    while (!input_->IsQuitRequested() && !director.IsEnding() &&
           (options_.frames == 0 || framesRun_ < options_.frames)) {
        ReplayScript();
        PollEvents();
        // False means that no frame ran. The wait gets a null event, so it leaves what arrives in
        // the queue for the next PollEvents, and its 100 ms limit lets the loop test its
        // conditions again.
        if (!RunOneFrame(last)) {
            // In the background: nothing runs until the window comes back.
            SDL_WaitEventTimeout(nullptr, 100);
        }
    }
    const int code = Finish();
    // The delegate belongs to the caller and may be gone after Run, so the engine must not keep
    // the pointer.
    director.SetApplicationDelegate(nullptr);
    return code;
}

void DesktopHost::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) == 1) {
        input_->Handle(event);
    }
    // Comes after the queue is drained, since an event just handled may have given the keyboard to
    // an edit box or taken it away.
    input_->SyncTextInput();
}

bool DesktopHost::RunOneFrame(double& last) {
    const double now = Now();
    const double step = std::clamp(now - last, 0.0, kMaxFrameStep);
    // Updated even when Tick refuses the frame, so time spent in the background is not added to
    // the first step afterwards. Time cut off by the clamp is dropped, not caught up: a stall of 5
    // s advances the clock by 0.1 s.
    last = now;
    if (!engine::Director::Instance().Tick(static_cast<float>(step))) {
        return false;
    }
    ++framesRun_;
    canvas_->Present();
    // The call stands first in the expression so that an earlier failure cannot skip it; once set,
    // the flag stays set for the exit code.
    shotFailed_ = !WriteFrameShots() || shotFailed_;
    // Real time: the next frame starts a sixtieth of a second after this one did.
    const double spent = Now() - now;
    // A frame that took 4 ms leaves 12.67 ms, which the cast cuts to a delay of 12.
    if (spent < kFrameSeconds) {
        SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000));
    }
    return true;
}

// The script's events of the frame about to run, in their order.
void DesktopHost::ReplayScript() {
    // framesRun_ counts finished frames, so events of frame 0 come before the first frame and
    // those of frame 5 after five have run. The single index works because ParseInputScript sorts
    // by frame.
    while (nextScripted_ < script_.size() && script_[nextScripted_].frame <= framesRun_) {
        input_->Handle(script_[nextScripted_].event);
        ++nextScripted_;
    }
}

bool DesktopHost::WriteFrameShots() {
    bool written = true;
    for (const FrameShot& shot : options_.screenshotsAt) {
        // RunOneFrame has already raised the count, so the first frame is number 1 here. Several
        // entries may name the same frame; each gets its file.
        if (shot.frame != framesRun_) {
            continue;
        }
        if (renderer_->CaptureLastFrame(shot.file)) {
            engine::Log("DesktopHost - frame %d written to %s", framesRun_, shot.file.c_str());
        } else {
            engine::Log("DesktopHost - no picture written to %s", shot.file.c_str());
            written = false;
        }
    }
    return written;
}

void DesktopHost::FollowViewName() {
    const std::string& name = engine::Director::Instance().GetViewName();
    if (canvas_->HasWindow() && !name.empty()) {
        SDL_SetWindowTitle(canvas_->GetWindow(), name.c_str());
    }
}

// Gives the exit code: 1 when the last picture or an earlier one could not be written. A good last
// picture does not clear an earlier failure.
int DesktopHost::Finish() {
    engine::Log("DesktopHost - %d frames run", framesRun_);
    if (options_.screenshot.empty()) {
        return shotFailed_ ? 1 : 0;
    }
    if (!renderer_->CaptureLastFrame(options_.screenshot)) {
        engine::Log("DesktopHost - no picture written to %s", options_.screenshot.c_str());
        return 1;
    }
    engine::Log("DesktopHost - last frame written to %s", options_.screenshot.c_str());
    return shotFailed_ ? 1 : 0;
}

}  // namespace desktop
