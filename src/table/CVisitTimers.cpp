#include "table/CVisitTimers.h"

#include <algorithm>
#include <utility>

namespace {

// The next id of any visit's timer (main thread only).
CVisitTimers::Id nextId = 1;

}  // namespace

CVisitTimers::Id CVisitTimers::Add(float delay, float interval, Callback callback, const std::string& name) {
    if (!name.empty()) {
        Cancel(name);
    }
    Timer timer;
    timer.id = nextId++;
    timer.name = name;
    timer.left = delay;
    timer.interval = interval;
    timer.callback = std::move(callback);
    timers_.push_back(std::move(timer));
    return timers_.back().id;
}

CVisitTimers::Id CVisitTimers::Schedule(float delay, Callback callback, const std::string& name) {
    return Add(delay, -1.0f, std::move(callback), name);
}

CVisitTimers::Id CVisitTimers::Repeat(float interval, Callback callback, const std::string& name) {
    const float every = std::max(0.0f, interval);
    return Add(every, every, std::move(callback), name);
}

void CVisitTimers::Cancel(Id id) {
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id; }),
                  timers_.end());
}

void CVisitTimers::Cancel(const std::string& name) {
    if (name.empty()) {
        return;
    }
    timers_.erase(
        std::remove_if(timers_.begin(), timers_.end(), [&name](const Timer& t) { return t.name == name; }),
        timers_.end());
}

void CVisitTimers::Clear() {
    timers_.clear();
}

bool CVisitTimers::IsScheduled(const std::string& name) const {
    return !name.empty() &&
           std::any_of(timers_.begin(), timers_.end(), [&name](const Timer& t) { return t.name == name; });
}

bool CVisitTimers::IsScheduled(Id id) const {
    return std::any_of(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id; });
}

CVisitTimers::Timer* CVisitTimers::Find(Id id) {
    for (Timer& timer : timers_) {
        if (timer.id == id) {
            return &timer;
        }
    }
    return nullptr;
}

void CVisitTimers::Advance(float dt) {
    // Only the timers there before this tick count down; ones scheduled by a callback wait for the next.
    std::vector<Id> due;
    for (Timer& timer : timers_) {
        timer.left -= dt;
        if (timer.left <= 0) {
            due.push_back(timer.id);
        }
    }
    for (Id id : due) {
        Timer* timer = Find(id);
        if (timer == nullptr) {
            continue;  // cancelled by an earlier callback of this tick
        }
        Callback callback = timer->callback;
        if (timer->interval < 0) {
            Cancel(id);
        } else {
            // A long frame runs a repeat once, not once per period it spans.
            timer->left += timer->interval;
            if (timer->left <= 0) {
                timer->left = timer->interval;
            }
        }
        callback();
    }
}
