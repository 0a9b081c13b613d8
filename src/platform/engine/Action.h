#pragma once
// Timed actions: the base classes. An action runs on one node at a time (Node::RunAction); to run the
// same motion on several nodes, run a Clone() on each.
//
// Timing: the action manager calls Step(dt) once per frame. An interval action maps its elapsed time to
// Update(t) with t from 0 to 1; composite actions (Sequence, Spawn, Repeat, eases) drive their inner
// actions through Update(t) only, which is why a sequence carries the time left over by one action into
// the next one within the same frame.

#include "platform/engine/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    virtual RefPtr<Action> Clone() const = 0;
    // Binds the action to `target` and captures the start state (MoveBy its start position, ...).
    virtual void StartWithTarget(Node* target) { target_ = target; }
    virtual void Stop() { target_ = nullptr; }
    virtual bool IsDone() const = 0;
    // Advances by `dt` seconds.
    virtual void Step(float dt) = 0;
    // Applies the state at fraction `t` of the duration (0 start, 1 end; eases may leave [0, 1]).
    virtual void Update(float t) = 0;

    Node* GetTarget() const { return target_; }
    void SetTag(int tag) { tag_ = tag; }
    int GetTag() const { return tag_; }

protected:
    Action() = default;

    Node* target_ = nullptr;

private:
    int tag_ = kInvalidTag;
};

// An action with a known length in seconds (0 for instant ones).
class FiniteTimeAction : public Action {
public:
    float GetDuration() const { return duration_; }

protected:
    explicit FiniteTimeAction(float duration) : duration_(duration < 0 ? 0 : duration) {}

    float duration_ = 0;
};

// Base of the actions that take time: elapsed time is kept in double precision so that long repeats do
// not drift.
class ActionInterval : public FiniteTimeAction {
public:
    void StartWithTarget(Node* target) override;
    bool IsDone() const override { return elapsed_ >= duration_; }
    void Step(float dt) override;
    double GetElapsed() const { return elapsed_; }

protected:
    explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}

private:
    double elapsed_ = 0;
};

// Base of the actions that happen at once (show, hide, call a function).
class ActionInstant : public FiniteTimeAction {
public:
    void StartWithTarget(Node* target) override;
    bool IsDone() const override { return done_; }
    void Step(float dt) override;

protected:
    ActionInstant() : FiniteTimeAction(0) {}

private:
    bool done_ = false;
};

// A fresh copy of `action` with its own type (composite actions clone what they hold).
template <class T>
RefPtr<T> CloneAs(const T& action) {
    const RefPtr<Action> copy = action.Clone();
    return RefPtr<T>(static_cast<T*>(copy.get()));
}

}  // namespace engine
