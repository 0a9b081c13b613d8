#pragma once
// Per-frame updates and named timers.
//
// Timers are keyed by (key, target); scheduling the same key for the same target again replaces the
// timer. Targets are any object address (nodes unschedule themselves when cleaned up or destroyed;
// other owners must call UnscheduleAllForTarget before they go away).
//
// Timing rules, on the scheduler's own clock (the sum of the frames' dt):
// - A timer first fires `delay` seconds after it was scheduled when delay > 0, else `interval` seconds
//   after; then every `interval` seconds, `repeat + 1` times in all (kRepeatForever: without end).
//   Fire times are multiples of the interval from the first one, so timers do not drift.
// - A frame longer than an interval fires the timer several times, and the fires of all timers within
//   one frame run in time order (ties: the order they were scheduled). The call-back gets the interval.
// - An interval of 0 fires once per frame with that frame's dt.
// - A timer scheduled during a frame counts from that frame's time and fires at the earliest in the next.
// - A timer unscheduled (or whose target is cleaned up) during a frame never fires again, even within
//   that frame.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Scheduler {
public:
    static constexpr unsigned kRepeatForever = 0xfffffffeu;
    using Callback = std::function<void(float)>;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Per-frame updates run in the order they were scheduled; one per target.
    void ScheduleUpdate(const void* target, Callback callback);
    void UnscheduleUpdate(const void* target);
    bool IsUpdateScheduled(const void* target) const;

    void Schedule(const std::string& key, const void* target, Callback callback, float interval,
                  unsigned repeat = kRepeatForever, float delay = 0);
    void Unschedule(const std::string& key, const void* target);
    bool IsScheduled(const std::string& key, const void* target) const;
    // Drops the target's timers and its per-frame update.
    void UnscheduleAllForTarget(const void* target);
    void UnscheduleAll();

    // Director steps: advance the clock at the start of a frame, then run updates, then timers.
    void AdvanceClock(float dt);
    void RunUpdates(float dt);
    void RunTimers(float dt);
    double GetTime() const { return now_; }

private:
    struct Timer {
        std::string key;
        const void* target = nullptr;
        Callback callback;
        double interval = 0;
        double firstFire = 0;
        uint64_t firesDone = 0;
        uint64_t firesTotal = 0;  // 0: without end
        uint64_t sequence = 0;
        uint64_t armedFrame = 0;  // the frame whose fire pass may first fire it
        bool removed = false;
        bool firedThisFrame = false;

        double NextFire() const { return firstFire + static_cast<double>(firesDone) * interval; }
    };
    struct Update {
        const void* target = nullptr;
        Callback callback;
        bool removed = false;
    };

    Timer* FindNextDue();
    void FireTimer(Timer& timer, float dt);
    void CompactTimers();
    void CompactUpdates();

    std::vector<Timer> timers_;
    std::vector<Update> updates_;
    double now_ = 0;
    uint64_t frame_ = 0;
    uint64_t nextSequence_ = 0;
    bool firing_ = false;
    bool updating_ = false;
};

}  // namespace engine
