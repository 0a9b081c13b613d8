/*
 * Runs one turn's clock: Start arms it, Tick drains it and reports expiry.
 */
#include "table/CTurnCountdown.h"

#include <algorithm>
#include <cmath>

void CTurnCountdown::Start(float length, float remaining) {
    length_ = std::isfinite(length) ? std::max(length, 0.0f) : 0.0f;
    // Clamping needs length_ set first. A non-finite remaining time becomes 0, so the next Tick
    // fires.
    remaining_ = std::isfinite(remaining) ? std::clamp(remaining, 0.0f, length_) : 0.0f;
    running_ = true;
}

bool CTurnCountdown::Tick(float dt) {
    if (!running_) {
        return false;
    }
    remaining_ -= std::max(dt, 0.0f);
    if (remaining_ > 0.0f) {
        return false;
    }
    remaining_ = 0.0f;
    running_ = false;
    return true;
}

float CTurnCountdown::GetPercent() const {
    if (length_ <= 0.0f) {
        return 0.0f;
    }
    // With 5 of 20 seconds left this gives 25.
    return std::clamp(remaining_ * 100.0f / length_, 0.0f, 100.0f);
}
