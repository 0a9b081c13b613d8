/*
 * Tracks one finger from Press through Move to Release, while Step, called with the current time,
 * turns a long hold into alternating synthetic presses and releases.
 */
#include "ui/CTouchSlot.h"

#include <cmath>

void CTouchSlot::Press(float px, float py, int64_t now) {
    pressed = true;
    moved = false;
    repeatFired = false;
    startX = x = px;
    startY = y = py;
    repeatCount = 0;
    time = now;
}

bool CTouchSlot::Move(float px, float py) {
    x = px;
    y = py;
    // The limit itself is not a drag: 9 across and 12 down is exactly 15 and leaves moved false.
    if (!moved && std::hypot(x - startX, y - startY) > MOVE_THRESHOLD) {
        moved = true;
    }
    return moved;
}

void CTouchSlot::Release() {
    // The start position is left as it was; only a new press sets it again.
    repeatCount = 0;
    x = 0;
    y = 0;
    moved = false;
    time = 0;
    repeatFired = false;
    pressed = false;
}

CTouchSlot::Repeat CTouchSlot::Step(int64_t now) {
    if (!pressed) {
        return Repeat::None;
    }
    const int64_t elapsed = now - time;
    const int64_t wait = repeatCount == 0 ? FIRST_REPEAT_SECONDS : NEXT_REPEAT_SECONDS;
    // time restarts at each event. A finger down at 1000 yields a press at 1300, a release at 1360
    // and the next press at 1400.
    if (!repeatFired && elapsed >= wait) {
        ++repeatCount;
        repeatFired = true;
        time = now;
        return Repeat::Press;
    }
    if (repeatFired && elapsed >= REPEAT_RELEASE_SECONDS) {
        repeatFired = false;
        time = now;
        return Repeat::Release;
    }
    return Repeat::None;
}
