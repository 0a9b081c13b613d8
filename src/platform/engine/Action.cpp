/*
 * Turns frame time into Update fractions for interval actions, and into a single Update(1) per
 * step for instant ones. Starting resets progress, so an action can run again.
 */
#include "platform/engine/Action.h"

#include <algorithm>

namespace engine {

void ActionInterval::StartWithTarget(Node* target) {
    Action::StartWithTarget(target);
    elapsed_ = 0;
}

void ActionInterval::Step(float dt) {
    elapsed_ += dt;
    // Avoids dividing by zero.
    if (duration_ <= 0) {
        Update(1);
        return;
    }
    const double fraction = std::min(1.0, std::max(0.0, elapsed_ / duration_));
    Update(static_cast<float>(fraction));
}

void ActionInstant::StartWithTarget(Node* target) {
    Action::StartWithTarget(target);
    done_ = false;
}

void ActionInstant::Step(float) {
    done_ = true;
    Update(1);
}

}  // namespace engine
