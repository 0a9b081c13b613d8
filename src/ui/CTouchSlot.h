#pragma once
// One touch slot of the root layer (touch ids 0 and 1): where the finger went down and is now, whether
// it has travelled far enough to count as a drag, and the held-touch repeat. A finger held down gets
// a synthetic press after FIRST_REPEAT_SECONDS, its synthetic release REPEAT_RELEASE_SECONDS later,
// and a further press NEXT_REPEAT_SECONDS after each release. The thresholds are whole seconds of
// e::GetTime, so a repeat needs the finger to rest for minutes.

#include <cstdint>

class CTouchSlot {
public:
    static constexpr int FIRST_REPEAT_SECONDS = 300;
    static constexpr int NEXT_REPEAT_SECONDS = 40;
    static constexpr int REPEAT_RELEASE_SECONDS = 60;
    // A touch is a drag once it is more than this many pixels from where it went down.
    static constexpr float MOVE_THRESHOLD = 15.0f;

    enum class Repeat { None, Press, Release };

    int repeatCount = 0;
    int64_t time = 0;
    float startX = 0;
    float startY = 0;
    float x = 0;
    float y = 0;
    bool moved = false;
    bool pressed = false;
    bool repeatFired = false;

    // A finger went down at (px, py) at `now`.
    void Press(float px, float py, int64_t now);
    // The finger is at (px, py); true when the touch counts as moved (it stays so until release).
    bool Move(float px, float py);
    // The finger went up: every field back to its idle value.
    void Release();
    // The held-touch repeat step of one frame: which synthetic event is due at `now`, if any.
    Repeat Step(int64_t now);
};
