#pragma once
// Delivers the host's touch and key events to the registered listeners, at the start of each frame.
//
// Order: fixed-priority listeners with a negative priority (lowest first), then scene-graph listeners
// whose node is in the running scene, the node drawn topmost first, then fixed priorities above 0.
// Scene-graph listeners of nodes outside the running scene hear nothing. For touches, one-by-one
// listeners hear each touch before the all-at-once listeners hear what they did not swallow.

#include <cstdint>
#include <map>
#include <vector>

#include "platform/engine/EventListener.h"

namespace engine {

class Node;

class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    void AddEventListenerWithSceneGraphPriority(const RefPtr<EventListener>& listener, Node* node);
    // `priority` must not be 0 (0 is the scene graph's place in the order); 0 is taken as 1.
    void AddEventListenerWithFixedPriority(const RefPtr<EventListener>& listener, int priority);
    void RemoveEventListener(EventListener* listener);
    void RemoveEventListenersForTarget(const Node* node);
    void RemoveAllEventListeners();
    size_t GetListenerCount() const { return listeners_.size(); }

    // `scene` is the running scene (may be null: then only fixed-priority listeners hear).
    void DispatchTouches(TouchPhase phase, const std::vector<TouchPoint>& points, Node* scene);
    void DispatchKey(KeyCode key, bool pressed, Node* scene);
    // Touches currently down, by id.
    const std::map<int, RefPtr<Touch>>& GetActiveTouches() const { return activeTouches_; }

private:
    std::vector<RefPtr<EventListener>> OrderedListeners(EventListener::Type type, Node* scene) const;
    std::vector<RefPtr<Touch>> ResolveTouches(TouchPhase phase, const std::vector<TouchPoint>& points);
    bool DispatchOneByOne(TouchPhase phase, Touch* touch,
                          const std::vector<RefPtr<EventListener>>& listeners);
    void DispatchAllAtOnce(TouchPhase phase, const std::vector<Touch*>& touches,
                           const std::vector<RefPtr<EventListener>>& listeners);

    std::vector<RefPtr<EventListener>> listeners_;
    std::map<int, RefPtr<Touch>> activeTouches_;
    uint64_t nextSequence_ = 0;
};

}  // namespace engine
