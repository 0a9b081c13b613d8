#pragma once
// The desktop program around the engine: starts SDL, opens the window "Lumo 24" (or draws off-screen
// when asked to or when there is no display), installs the TrueType metrics and the renderer, launches
// the application through its delegate and runs frames in real time until the window closes, the
// application ends or the asked number of frames has run. The last frame can be written as PNG, and
// chosen frames along the way; an input script's events are handed to the input before their frame.

#include <memory>
#include <vector>

#include "platform/desktop/Canvas.h"
#include "platform/desktop/CommandLine.h"
#include "platform/desktop/FontCache.h"
#include "platform/desktop/InputFeeder.h"
#include "platform/desktop/InputScript.h"
#include "platform/desktop/SdlRenderer.h"
#include "platform/desktop/SdlRuntime.h"

namespace engine {
class ApplicationDelegate;
}

namespace desktop {

class DesktopHost {
public:
    static constexpr const char* kWindowTitle = "Lumo 24";

    explicit DesktopHost(RunOptions options) : options_(std::move(options)) {}
    // Detaches the renderer and the metrics from the engine and drops the scene before SDL stops.
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // Starts SDL, the canvas, the metrics and the renderer; false (logged) when the program cannot run.
    bool Start();
    // Launches `delegate` and runs frames; the process exit code (0 when all went well).
    int Run(engine::ApplicationDelegate& delegate);

    bool IsHeadless() const { return canvas_ && !canvas_->HasWindow(); }
    Canvas* GetCanvas() const { return canvas_.get(); }

private:
    void PollEvents();
    void ReplayScript();
    bool WriteFrameShots();
    bool RunOneFrame(double& last);
    void FollowViewName();
    int Finish();

    RunOptions options_;
    SdlRuntime sdl_;
    std::shared_ptr<FontCache> fonts_;
    std::unique_ptr<Canvas> canvas_;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<InputFeeder> input_;
    bool attached_ = false;
    int framesRun_ = 0;
    std::vector<ScriptedEvent> script_;
    std::size_t nextScripted_ = 0;
    bool shotFailed_ = false;
};

}  // namespace desktop
