/*
 * Runs per-frame updates and timers against a clock that advances with the frames. A frame calls
 * AdvanceClock, RunUpdates and RunTimers in that order. Unscheduling marks an entry as removed and
 * then compacts the list; while a pass over that list is running, compaction waits until its end,
 * so call-backs may freely schedule and unschedule.
 */
#include "platform/engine/Scheduler.h"

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

// Frame times are sums of float steps; a fire due within this margin of "now" is due now.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

void Scheduler::ScheduleUpdate(const void* target, Callback callback) {
    for (auto& update : updates_) {
        if (update.target == target && !update.removed) {
            // Replacing the call-back in place keeps the target's position in the running order.
            update.callback = std::move(callback);
            return;
        }
    }
    Update update;
    update.target = target;
    update.callback = std::move(callback);
    updates_.push_back(std::move(update));
}

void Scheduler::UnscheduleUpdate(const void* target) {
    for (auto& update : updates_) {
        if (update.target == target) {
            update.removed = true;
        }
    }
    CompactUpdates();
}

bool Scheduler::IsUpdateScheduled(const void* target) const {
    return std::any_of(updates_.begin(), updates_.end(),
                       [target](const Update& u) { return u.target == target && !u.removed; });
}

void Scheduler::Schedule(const std::string& key, const void* target, Callback callback, float interval,
                         unsigned repeat, float delay) {
    Unschedule(key, target);
    Timer timer;
    timer.key = key;
    timer.target = target;
    timer.callback = std::move(callback);
    timer.interval = interval > 0 ? interval : 0;
    timer.firstFire = now_ + (delay > 0 ? delay : timer.interval);
    // The count includes the first fire: repeat 2 gives 3. Widening before the addition avoids
    // wrapping, and 0 is left to mean endless.
    timer.firesTotal = repeat >= kRepeatForever ? 0 : static_cast<uint64_t>(repeat) + 1;
    timer.sequence = nextSequence_++;
    timer.armedFrame = frame_ + 1;
    timers_.push_back(std::move(timer));
}

void Scheduler::Unschedule(const std::string& key, const void* target) {
    for (auto& timer : timers_) {
        if (timer.target == target && !timer.removed && timer.key == key) {
            timer.removed = true;
        }
    }
    CompactTimers();
}

bool Scheduler::IsScheduled(const std::string& key, const void* target) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& t) { return t.target == target && !t.removed && t.key == key; });
}

void Scheduler::UnscheduleAllForTarget(const void* target) {
    for (auto& timer : timers_) {
        if (timer.target == target) {
            timer.removed = true;
        }
    }
    CompactTimers();
    UnscheduleUpdate(target);
}

void Scheduler::UnscheduleAll() {
    for (auto& timer : timers_) {
        timer.removed = true;
    }
    for (auto& update : updates_) {
        update.removed = true;
    }
    CompactTimers();
    CompactUpdates();
}

void Scheduler::AdvanceClock(float dt) {
    // A negative or NaN dt leaves the clock where it is, but the frame still counts, so
    // zero-interval timers fire again.
    now_ += dt > 0 ? dt : 0;
    ++frame_;
    for (auto& timer : timers_) {
        timer.firedThisFrame = false;
    }
}

void Scheduler::RunUpdates(float dt) {
    updating_ = true;
    // The count is fixed up front, so updates added by a call-back first run in the next frame.
    const size_t count = updates_.size();
    for (size_t i = 0; i < count; ++i) {
        if (updates_[i].removed) {
            continue;
        }
        // A copy: the call-back may schedule updates (growing the vector) or unschedule itself.
        const Callback callback = updates_[i].callback;
        callback(dt);
    }
    updating_ = false;
    CompactUpdates();
}

void Scheduler::CompactUpdates() {
    if (updating_) {
        return;
    }
    const auto firstDead =
        std::stable_partition(updates_.begin(), updates_.end(), [](const Update& u) { return !u.removed; });
    if (firstDead == updates_.end()) {
        return;
    }
    // Dead call-backs move out and are destroyed after the erase, so a destructor that unschedules
    // itself meets a consistent list.
    std::vector<Update> dead(std::make_move_iterator(firstDead), std::make_move_iterator(updates_.end()));
    updates_.erase(firstDead, updates_.end());
}

// Rescans the list after each fire, which merges timers by time. With intervals 0.25 and 0.5 and a
// frame of 0.5, the first fires at 0.25; at 0.5 both are due and the lower sequence goes first.
Scheduler::Timer* Scheduler::FindNextDue() {
    Timer* best = nullptr;
    for (auto& timer : timers_) {
        if (timer.removed || timer.armedFrame > frame_ || timer.firedThisFrame) {
            continue;
        }
        const double due = timer.NextFire();
        if (due > now_ + kTimeEpsilon) {
            continue;
        }
        if (best == nullptr || due < best->NextFire() ||
            (due == best->NextFire() && timer.sequence < best->sequence)) {
            best = &timer;
        }
    }
    return best;
}

void Scheduler::FireTimer(Timer& timer, float dt) {
    // Counting and marking come before the call-back, so in its last fire the timer is already
    // unscheduled and the same key can be scheduled again.
    ++timer.firesDone;
    if (timer.firesTotal != 0 && timer.firesDone >= timer.firesTotal) {
        timer.removed = true;
    }
    if (timer.interval <= 0) {
        // NextFire does not move when the interval is 0; without this flag the loop in RunTimers
        // would find the timer due forever.
        timer.firedThisFrame = true;
    }
    const float argument = timer.interval > 0 ? static_cast<float>(timer.interval) : dt;
    // The call-back may schedule (growing the vector) or unschedule: nothing of `timer` is used after it.
    const Callback callback = timer.callback;
    callback(argument);
}

void Scheduler::RunTimers(float dt) {
    // Blocks compaction during the pass. Growth of the vector is harmless, as the pointer is
    // looked up again after each fire.
    firing_ = true;
    for (Timer* timer = FindNextDue(); timer != nullptr; timer = FindNextDue()) {
        FireTimer(*timer, dt);
    }
    firing_ = false;
    CompactTimers();
}

void Scheduler::CompactTimers() {
    if (firing_) {
        return;
    }
    // Call-backs leave the list before they are released: a released lambda may destroy a node whose
    // destructor unschedules its own timers here.
    const auto firstDead =
        std::stable_partition(timers_.begin(), timers_.end(), [](const Timer& t) { return !t.removed; });
    if (firstDead == timers_.end()) {
        return;
    }
    std::vector<Timer> dead(std::make_move_iterator(firstDead), std::make_move_iterator(timers_.end()));
    timers_.erase(firstDead, timers_.end());
}

}  // namespace engine
