#pragma once
// A turn's countdown as every table runs it: a length, the time left, decremented by each frame's
// duration. Tick reports the moment the time crosses zero exactly once, however long the frame that
// crosses it (a long frame never skips the automatic action). The ring's percentage is the share of
// the length left, 0 to 100; a turn of no length shows an empty ring.

class CTurnCountdown {
public:
    // A turn of `length` seconds of which `remaining` are left (negative lengths count as 0).
    void Start(float length, float remaining);
    void Start(float length) { Start(length, length); }
    // Stops without firing.
    void Stop() { running_ = false; }
    // Advances by dt; true in the one call in which the time left reaches zero.
    bool Tick(float dt);

    bool IsRunning() const { return running_; }
    float GetRemaining() const { return remaining_; }
    float GetLength() const { return length_; }
    // The share of the turn left, in percent: 0 for a turn of no length, never below 0.
    float GetPercent() const;

private:
    float length_ = 0.0f;
    float remaining_ = 0.0f;
    bool running_ = false;
};
