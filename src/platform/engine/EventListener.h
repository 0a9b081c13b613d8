#pragma once
// Input listeners. Register them with the Director's EventDispatcher, either with a node (scene-graph
// priority: the node drawn topmost hears first; the listener goes away with the node) or with a fixed
// priority.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/KeyCode.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Touch.h"

namespace engine {

class Node;

class EventListener : public Ref {
public:
    enum class Type { TouchAllAtOnce, TouchOneByOne, Keyboard };

    Type GetType() const { return type_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool IsEnabled() const { return enabled_; }

    // Dispatcher book-keeping.
    Node* GetSceneGraphNode() const { return node_; }
    int GetFixedPriority() const { return fixedPriority_; }
    bool IsRegistered() const { return registered_; }
    void Register(Node* node, int fixedPriority) {
        node_ = node;
        fixedPriority_ = fixedPriority;
        registered_ = true;
    }
    void Unregister() {
        registered_ = false;
        node_ = nullptr;
    }
    uint64_t GetSequence() const { return sequence_; }
    void SetSequence(uint64_t sequence) { sequence_ = sequence; }

protected:
    explicit EventListener(Type type) : type_(type) {}

private:
    Type type_;
    bool enabled_ = true;
    bool registered_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
    uint64_t sequence_ = 0;
};

// Hears every touch of an event at once; touches swallowed by a one-by-one listener are left out.
class EventListenerTouchAllAtOnce : public EventListener {
public:
    using Callback = std::function<void(const std::vector<Touch*>&, Event*)>;
    static RefPtr<EventListenerTouchAllAtOnce> Create() { return Make<EventListenerTouchAllAtOnce>(); }
    EventListenerTouchAllAtOnce() : EventListener(Type::TouchAllAtOnce) {}

    Callback onTouchesBegan;
    Callback onTouchesMoved;
    Callback onTouchesEnded;
    Callback onTouchesCancelled;
};

// Hears touches one at a time; it gets a touch's moves and release only when its began call-back returned
// true for it. With swallowing on, a claimed touch reaches no later listener.
class EventListenerTouchOneByOne : public EventListener {
public:
    static RefPtr<EventListenerTouchOneByOne> Create() { return Make<EventListenerTouchOneByOne>(); }
    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}

    void SetSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool IsSwallowTouches() const { return swallow_; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    // Touches this listener claimed and has not yet seen end.
    std::vector<RefPtr<Touch>> claimed;

private:
    bool swallow_ = false;
};

class EventListenerKeyboard : public EventListener {
public:
    using Callback = std::function<void(KeyCode, Event*)>;
    static RefPtr<EventListenerKeyboard> Create() { return Make<EventListenerKeyboard>(); }
    EventListenerKeyboard() : EventListener(Type::Keyboard) {}

    Callback onKeyPressed;
    Callback onKeyReleased;
};

}  // namespace engine
