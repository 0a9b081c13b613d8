#pragma once
// Actions that happen at once, usually as steps of a sequence.

#include <functional>

#include "platform/engine/Action.h"
#include "platform/engine/Geometry.h"

namespace engine {

class Show : public ActionInstant {
public:
    static RefPtr<Show> Create();
    RefPtr<Action> Clone() const override;
    void Update(float t) override;

private:
    Show() = default;
    template <class T, class... A>
    friend RefPtr<T> Make(A&&...);
};

class Hide : public ActionInstant {
public:
    static RefPtr<Hide> Create();
    RefPtr<Action> Clone() const override;
    void Update(float t) override;

private:
    Hide() = default;
    template <class T, class... A>
    friend RefPtr<T> Make(A&&...);
};

// Places the node at a position.
class Place : public ActionInstant {
public:
    static RefPtr<Place> Create(const Vec2& position);
    RefPtr<Action> Clone() const override;
    void Update(float t) override;

private:
    explicit Place(const Vec2& position) : position_(position) {}
    template <class T, class... A>
    friend RefPtr<T> Make(A&&...);

    Vec2 position_;
};

// Calls a function once. The function may remove or stop the node it runs on.
class CallFunc : public ActionInstant {
public:
    static RefPtr<CallFunc> Create(std::function<void()> function);
    RefPtr<Action> Clone() const override;
    void Update(float t) override;

private:
    explicit CallFunc(std::function<void()> function) : function_(std::move(function)) {}
    template <class T, class... A>
    friend RefPtr<T> Make(A&&...);

    std::function<void()> function_;
};

// Removes the node from its parent with cleanup.
class RemoveSelf : public ActionInstant {
public:
    static RefPtr<RemoveSelf> Create();
    RefPtr<Action> Clone() const override;
    void Update(float t) override;

private:
    RemoveSelf() = default;
    template <class T, class... A>
    friend RefPtr<T> Make(A&&...);
};

}  // namespace engine
