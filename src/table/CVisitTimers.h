#pragma once
// The timers and delayed steps of one visit to a table. A table schedules a callback once (Schedule)
// or again and again (Repeat), optionally under a name that replaces a running timer of that name;
// the manager advances them by each frame's duration from its tick. Leaving the table, a lost
// connection and the fresh manager of the next visit drop every timer, so no callback of an earlier
// visit ever runs: the timers are a value member of the manager, and the stage replaces the manager.
//
// A callback may schedule, cancel or clear timers (and leave the table, or have the manager replaced)
// while it runs: Advance walks a snapshot of the due timers and skips every one that is gone
// meanwhile. Ids are unique over the whole run, so a timer of the next visit is never taken for one
// of this visit. All of it runs on the main thread.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CVisitTimers {
public:
    using Callback = std::function<void()>;
    using Id = std::uint64_t;

    // Runs `callback` once, `delay` seconds from now (at the next tick for 0 or less). A non-empty
    // `name` first cancels the running timer of that name.
    Id Schedule(float delay, Callback callback, const std::string& name = std::string());
    // Runs `callback` every `interval` seconds (every tick for 0 or less) until cancelled.
    Id Repeat(float interval, Callback callback, const std::string& name = std::string());
    void Cancel(Id id);
    void Cancel(const std::string& name);
    // Drops every timer, including the ones due in the tick that is running.
    void Clear();
    bool IsScheduled(const std::string& name) const;
    bool IsScheduled(Id id) const;
    bool IsEmpty() const { return timers_.empty(); }

    // Advances every timer by dt and runs the ones that came due, in the order they were scheduled.
    // A repeating timer runs at most once per tick, however long the frame.
    void Advance(float dt);

private:
    struct Timer {
        Id id = 0;
        std::string name;
        float left = 0;
        float interval = -1;  // below 0: runs once
        Callback callback;
    };

    Id Add(float delay, float interval, Callback callback, const std::string& name);
    Timer* Find(Id id);

    std::vector<Timer> timers_;
};
