/*
 * Walks the stage, background, header and event-button callbacks in a fixed order, giving up once
 * a nested call has taken a newer number.
 */
#include "net/CStageSwitch.h"

bool CStageSwitch::Apply(const Show& show, bool visible, unsigned generation) {
    // A copy runs: a nested switch may replace the targets while this one is running.
    const Show run = show;
    // An unset target is skipped, since calling an empty std::function throws.
    if (run) {
        run(visible);
    }
    return generation == generation_;
}

void CStageSwitch::Switch(int stage) {
    // Counted first: if this is 5 and a callback switches, generation_ becomes 6 and Apply returns
    // false.
    const unsigned generation = ++generation_;
    stage_ = stage;
    for (int n = 0; n < StageType::COUNT; ++n) {
        if (!Apply(targets_.stages[static_cast<size_t>(n)], stage == n, generation)) {
            return;
        }
    }
    if (!Apply(targets_.background, HasBackground(stage), generation)) {
        return;
    }
    if (!HasHeader(stage)) {
        Apply(targets_.header, false, generation);
        return;
    }
    if (!Apply(targets_.header, true, generation)) {
        return;
    }
    Apply(targets_.eventButton, stage == StageType::MainMenu, generation);
}
