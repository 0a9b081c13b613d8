#pragma once
// The stage switch's algorithm over the objects it shows and hides, so that the order of calls and
// the chrome (background picture, header bar, its event button) are one small piece of logic.
//
// Switch(stage):
//   1. stores the stage;
//   2. tells each of the fourteen stage objects, in stage order, whether it is the one shown (every
//      one is told, also when unchanged; the one shown starts its controller or manager inside that
//      call, after those before it were hidden and before those after it are);
//   3. shows the background picture for stages 0 to 2 and hides it elsewhere;
//   4. shows the header bar for stages 1 and 2 with its event button shown on 1 and hidden on 2;
//      elsewhere hides the header bar and leaves the event button as it was.
// A stage outside 0 to 13 hides every stage, the background and the header.
//
// A stage object that starts may itself switch (a controller that finds no connection goes back to
// the login stage). The inner switch then runs to its end and the outer one stops where it was, so
// what shows is the inner stage with its own chrome, never a half-applied outer stage.

#include <array>
#include <functional>

#include "net/StageType.h"

class CStageSwitch {
public:
    using Show = std::function<void(bool visible)>;

    struct Targets {
        std::array<Show, StageType::COUNT> stages;
        Show background;
        Show header;
        Show eventButton;
    };

    void SetTargets(Targets targets) { targets_ = std::move(targets); }
    void Switch(int stage);
    int GetStage() const { return stage_; }
    void SetStageValue(int stage) { stage_ = stage; }

    static bool HasBackground(int stage) { return stage >= StageType::Login && stage <= StageType::Lobby; }
    static bool HasHeader(int stage) { return stage == StageType::MainMenu || stage == StageType::Lobby; }

private:
    // Runs `show` and tells whether the switch numbered `generation` is still the latest one.
    bool Apply(const Show& show, bool visible, unsigned generation);

    Targets targets_;
    int stage_ = StageType::Login;
    unsigned generation_ = 0;
};
