/*
 * Builds larger actions from smaller ones: one after another, side by side, or repeated. Sequence,
 * Spawn and Repeat receive progress t from 0 to 1 in Update, convert it to their own time or round
 * count and pass each inner action its share. RepeatForever has no end to measure against, so it
 * works in Step with real seconds. An inner action may stop the whole composite while it runs,
 * which clears target_; the loops therefore look at target_ again before going on.
 */
#include "platform/engine/CompositeActions.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Create filters with this so that the constructors and loops can dereference each entry
// unchecked.
std::vector<RefPtr<FiniteTimeAction>> WithoutNulls(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
    std::vector<RefPtr<FiniteTimeAction>> kept;
    for (const auto& action : actions) {
        if (action) {
            kept.push_back(action);
        }
    }
    return kept;
}

// Inner actions carry running state, so a clone needs its own copies rather than shared
// references.
std::vector<RefPtr<FiniteTimeAction>> CloneAll(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
    std::vector<RefPtr<FiniteTimeAction>> copies;
    copies.reserve(actions.size());
    for (const auto& action : actions) {
        copies.push_back(CloneAs(*action));
    }
    return copies;
}

double TotalDuration(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
    double total = 0;
    for (const auto& action : actions) {
        total += action->GetDuration();
    }
    return total;
}

double LongestDuration(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
    double longest = 0;
    for (const auto& action : actions) {
        longest = std::max(longest, static_cast<double>(action->GetDuration()));
    }
    return longest;
}

}  // namespace

// --- Sequence

RefPtr<Sequence> Sequence::Create(std::initializer_list<RefPtr<FiniteTimeAction>> actions) {
    return Create(std::vector<RefPtr<FiniteTimeAction>>(actions));
}

RefPtr<Sequence> Sequence::Create(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
    return Make<Sequence>(WithoutNulls(actions));
}

// ends_ holds the finishing time of each action: durations 1, 0 and 2 give 1, 1 and 3.
Sequence::Sequence(const std::vector<RefPtr<FiniteTimeAction>>& actions)
    : ActionInterval(static_cast<float>(TotalDuration(actions))), actions_(actions) {
    double end = 0;
    for (const auto& action : actions_) {
        end += action->GetDuration();
        ends_.push_back(end);
    }
}

RefPtr<Action> Sequence::Clone() const {
    return Make<Sequence>(CloneAll(actions_));
}

void Sequence::StartWithTarget(Node* target) {
    ActionInterval::StartWithTarget(target);
    // Only the position is reset here. Each action starts in Update when its turn comes, so it
    // begins from the node as the earlier ones left it.
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::Stop() {
    // At most one action is running at a time; those before current_ were stopped as they
    // finished.
    if (currentStarted_ && current_ < actions_.size()) {
        actions_[current_]->Stop();
    }
    currentStarted_ = false;
    ActionInterval::Stop();
}

void Sequence::Update(float t) {
    // Time is measured against the same cumulative sums as the durations, so t = 1 ends every action.
    const double now =
        (t >= 1) ? (ends_.empty() ? 0 : ends_.back()) : std::max(0.0, t * static_cast<double>(duration_));
    Node* target = target_;
    // One call can finish several actions when the frame is long. With durations 1 and 3 and t =
    // 0.5, now is 2: the first action ends and the second is updated to (2 - 1) / 3.
    while (current_ < actions_.size() && target != nullptr) {
        FiniteTimeAction& action = *actions_[current_];
        if (!currentStarted_) {
            action.StartWithTarget(target);
            currentStarted_ = true;
        }
        const double start = ends_[current_] - action.GetDuration();
        // An action of no length always ends here once reached, so the division below never sees a
        // zero duration.
        if (now >= ends_[current_]) {
            // The final state is applied exactly, however far the frame overshot the end.
            action.Update(1);
            action.Stop();
            ++current_;
            currentStarted_ = false;
            target = target_;  // a finished step may have stopped the whole sequence
            continue;
        }
        action.Update(static_cast<float>((now - start) / action.GetDuration()));
        break;
    }
}

// --- Spawn

RefPtr<Spawn> Spawn::Create(std::initializer_list<RefPtr<FiniteTimeAction>> actions) {
    return Create(std::vector<RefPtr<FiniteTimeAction>>(actions));
}

RefPtr<Spawn> Spawn::Create(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
    return Make<Spawn>(WithoutNulls(actions));
}

Spawn::Spawn(const std::vector<RefPtr<FiniteTimeAction>>& actions)
    : ActionInterval(static_cast<float>(LongestDuration(actions))), actions_(actions) {}

RefPtr<Action> Spawn::Clone() const {
    return Make<Spawn>(CloneAll(actions_));
}

void Spawn::StartWithTarget(Node* target) {
    ActionInterval::StartWithTarget(target);
    // finished_ stays empty until the first start, and the loops in Stop and Update then have
    // nothing to visit.
    finished_.assign(actions_.size(), false);
    for (auto& action : actions_) {
        action->StartWithTarget(target);
    }
}

void Spawn::Stop() {
    for (size_t i = 0; i < actions_.size(); ++i) {
        // Actions that ended early were already stopped in Update; marking the rest keeps a second
        // Stop from reaching them again.
        if (i < finished_.size() && !finished_[i]) {
            actions_[i]->Stop();
            finished_[i] = true;
        }
    }
    ActionInterval::Stop();
}

void Spawn::Update(float t) {
    const double now = t * static_cast<double>(duration_);
    for (size_t i = 0; i < actions_.size() && i < finished_.size() && target_ != nullptr; ++i) {
        if (finished_[i]) {
            continue;
        }
        FiniteTimeAction& action = *actions_[i];
        // With durations 1 and 4 and t = 0.5, now is 2: the first ends and the second is at 0.5.
        // Testing t as well ends everything at 1 despite rounding, and an action of no length ends
        // at once instead of dividing by zero.
        const bool ends = t >= 1 || now >= action.GetDuration();
        action.Update(ends ? 1.0f : static_cast<float>(now / action.GetDuration()));
        if (ends) {
            action.Stop();
            finished_[i] = true;
        }
    }
}

// --- Repeat

RefPtr<Repeat> Repeat::Create(const RefPtr<FiniteTimeAction>& action, unsigned times) {
    return Make<Repeat>(action, times);
}

// A null action turns into zero rounds, so Update never enters its loop and inner_ is not
// dereferenced.
Repeat::Repeat(const RefPtr<FiniteTimeAction>& action, unsigned times)
    : ActionInterval(action ? action->GetDuration() * static_cast<float>(times) : 0),
      inner_(action),
      times_(action ? times : 0) {}

RefPtr<Action> Repeat::Clone() const {
    return Create(inner_ ? CloneAs(*inner_) : nullptr, times_);
}

void Repeat::StartWithTarget(Node* target) {
    ActionInterval::StartWithTarget(target);
    completed_ = 0;
    innerRunning_ = false;
}

void Repeat::Stop() {
    if (innerRunning_) {
        inner_->Stop();
        innerRunning_ = false;
    }
    ActionInterval::Stop();
}

void Repeat::Update(float t) {
    // Progress counted in rounds: 3 times at t = 0.5 is 1.5, so one round completes and the second
    // stands at 0.5. At the end the exact count is used, so rounding cannot leave the last round
    // open.
    const double rounds = (t >= 1) ? times_ : std::max(0.0, static_cast<double>(t) * times_);
    while (completed_ < times_ && target_ != nullptr) {
        if (!innerRunning_) {
            // Every round starts the inner action afresh on the node as the previous round left
            // it.
            inner_->StartWithTarget(target_);
            innerRunning_ = true;
        }
        if (rounds >= completed_ + 1) {
            inner_->Update(1);
            inner_->Stop();
            innerRunning_ = false;
            ++completed_;
            continue;
        }
        inner_->Update(static_cast<float>(rounds - completed_));
        break;
    }
}

// --- RepeatForever

RefPtr<RepeatForever> RepeatForever::Create(const RefPtr<ActionInterval>& action) {
    return Make<RepeatForever>(action);
}

RefPtr<Action> RepeatForever::Clone() const {
    return Create(inner_ ? CloneAs(*inner_) : nullptr);
}

void RepeatForever::StartWithTarget(Node* target) {
    Action::StartWithTarget(target);
    if (inner_) {
        inner_->StartWithTarget(target);
    }
}

void RepeatForever::Stop() {
    // The inner action is stopped only while it has a target, that is, while it is running.
    if (inner_ && inner_->GetTarget() != nullptr) {
        inner_->Stop();
    }
    Action::Stop();
}

void RepeatForever::Step(float dt) {
    if (!inner_ || target_ == nullptr) {
        return;
    }
    inner_->Step(dt);
    // Read as a double so that the leftover below is computed in double precision.
    const double duration = inner_->GetDuration();
    if (duration <= 0) {
        // A round of no length runs once per frame rather than endlessly within one.
        if (target_ != nullptr) {
            inner_->StartWithTarget(target_);
        }
        return;
    }
    // Each new round starts with the time the previous one ran past its end. A frame far longer than a
    // round (a debugger pause) runs a bounded number of rounds and drops whole rounds beyond them.
    constexpr int kMaxRoundsPerFrame = 10000;
    for (int round = 0; round < kMaxRoundsPerFrame && inner_->IsDone() && target_ != nullptr; ++round) {
        // With a duration of 1 and 1.25 elapsed, 0.25 carries over, so the rhythm does not drift
        // with the frame rate.
        double leftover = inner_->GetElapsed() - duration;
        if (round + 1 == kMaxRoundsPerFrame) {
            // The last permitted round gets less than one duration, for example 0.25 from 7.25, so
            // no backlog reaches the next frame.
            leftover = std::fmod(leftover, duration);
        }
        inner_->StartWithTarget(target_);
        inner_->Step(static_cast<float>(leftover));
    }
}

void RepeatForever::Update(float t) {
    if (inner_) {
        inner_->Update(t);
    }
}

}  // namespace engine
