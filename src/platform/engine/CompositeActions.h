#pragma once
// Actions made of other actions: one after another, side by side, repeated.

#include <initializer_list>
#include <vector>

#include "platform/engine/Action.h"

namespace engine {

// Runs its actions one after another. The time left over when one ends goes to the next within the same
// frame, and instant actions at a boundary run in the frame the boundary is reached.
class Sequence : public ActionInterval {
public:
    static RefPtr<Sequence> Create(std::initializer_list<RefPtr<FiniteTimeAction>> actions);
    static RefPtr<Sequence> Create(const std::vector<RefPtr<FiniteTimeAction>>& actions);
    RefPtr<Action> Clone() const override;
    void StartWithTarget(Node* target) override;
    void Stop() override;
    void Update(float t) override;

private:
    explicit Sequence(const std::vector<RefPtr<FiniteTimeAction>>& actions);
    template <class T, class... A>
    friend RefPtr<T> Make(A&&...);

    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<double> ends_;  // cumulative end time of each action
    size_t current_ = 0;
    bool currentStarted_ = false;
};

// Runs its actions side by side; it lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    static RefPtr<Spawn> Create(std::initializer_list<RefPtr<FiniteTimeAction>> actions);
    static RefPtr<Spawn> Create(const std::vector<RefPtr<FiniteTimeAction>>& actions);
    RefPtr<Action> Clone() const override;
    void StartWithTarget(Node* target) override;
    void Stop() override;
    void Update(float t) override;

private:
    explicit Spawn(const std::vector<RefPtr<FiniteTimeAction>>& actions);
    template <class T, class... A>
    friend RefPtr<T> Make(A&&...);

    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<bool> finished_;
};

// Runs an action `times` times, restarting it from the node's state at each round.
class Repeat : public ActionInterval {
public:
    static RefPtr<Repeat> Create(const RefPtr<FiniteTimeAction>& action, unsigned times);
    RefPtr<Action> Clone() const override;
    void StartWithTarget(Node* target) override;
    void Stop() override;
    void Update(float t) override;

private:
    Repeat(const RefPtr<FiniteTimeAction>& action, unsigned times);
    template <class T, class... A>
    friend RefPtr<T> Make(A&&...);

    RefPtr<FiniteTimeAction> inner_;
    unsigned times_;
    unsigned completed_ = 0;
    bool innerRunning_ = false;
};

// Runs an action again and again; each round starts with the time the last one left over, so the
// rounds keep their rhythm however the frames fall.
class RepeatForever : public Action {
public:
    static RefPtr<RepeatForever> Create(const RefPtr<ActionInterval>& action);
    RefPtr<Action> Clone() const override;
    void StartWithTarget(Node* target) override;
    void Stop() override;
    bool IsDone() const override { return false; }
    void Step(float dt) override;
    void Update(float t) override;

private:
    explicit RepeatForever(const RefPtr<ActionInterval>& action) : inner_(action) {}
    template <class T, class... A>
    friend RefPtr<T> Make(A&&...);

    RefPtr<ActionInterval> inner_;
};

}  // namespace engine
