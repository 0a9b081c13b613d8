/*
 * Holds the registered listeners and the touches that are down, and delivers host events to them.
 * DispatchTouches turns raw points into Touch objects, offers each to the one-by-one listeners and
 * passes what is left to the all-at-once listeners; DispatchKey makes one pass over the keyboard
 * listeners. These passes run over an ordered copy built by OrderedListeners, so callbacks may add
 * or remove listeners meanwhile. The copy can still hold a listener removed after it was made,
 * which is why each loop tests IsRegistered first.
 */
#include "platform/engine/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "platform/engine/Node.h"

namespace engine {
namespace {

using DrawIndex = std::unordered_map<const Node*, size_t>;

// Numbers the nodes in `wanted` by the order in which they are drawn.
void NumberInDrawOrder(Node* node, const std::unordered_set<const Node*>& wanted, DrawIndex& index,
                       size_t& counter) {
    node->SortAllChildren();
    node->SortProtectedChildren();
    std::vector<Node*> children;
    for (const auto& child : node->GetOwnChildren()) {
        children.push_back(child.get());
    }
    for (const auto& child : node->GetProtectedChildren()) {
        children.push_back(child.get());
    }
    // Own and protected children are drawn as one sequence, so they are merged by z-order, then by
    // arrival.
    std::stable_sort(children.begin(), children.end(), [](const Node* a, const Node* b) {
        if (a->GetLocalZOrder() != b->GetLocalZOrder()) {
            return a->GetLocalZOrder() < b->GetLocalZOrder();
        }
        return a->GetOrderOfArrival() < b->GetOrderOfArrival();
    });
    size_t i = 0;
    // Children with negative z are drawn before their parent, the others after it. A scene with
    // childless children A at -1 and B at 0 numbers A 0, the scene 1 and B 2.
    for (; i < children.size() && children[i]->GetLocalZOrder() < 0; ++i) {
        NumberInDrawOrder(children[i], wanted, index, counter);
    }
    if (wanted.count(node) != 0) {
        index[node] = counter;
    }
    ++counter;
    for (; i < children.size(); ++i) {
        NumberInDrawOrder(children[i], wanted, index, counter);
    }
}

}  // namespace

void EventDispatcher::AddEventListenerWithSceneGraphPriority(const RefPtr<EventListener>& listener,
                                                             Node* node) {
    // A listener is in the list at most once: one already registered is ignored, and must be
    // removed before it can go to another node.
    if (!listener || node == nullptr || listener->IsRegistered()) {
        return;
    }
    listener->Register(node, 0);
    listener->SetSequence(nextSequence_++);
    node->NoteListenerAdded();
    listeners_.push_back(listener);
}

void EventDispatcher::AddEventListenerWithFixedPriority(const RefPtr<EventListener>& listener, int priority) {
    if (!listener || listener->IsRegistered()) {
        return;
    }
    listener->Register(nullptr, priority == 0 ? 1 : priority);
    listener->SetSequence(nextSequence_++);
    listeners_.push_back(listener);
}

void EventDispatcher::RemoveEventListener(EventListener* listener) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
        if (it->get() == listener) {
            // Keeps the listener alive until erase has finished. Destroying it also destroys what
            // its callbacks captured, which could call back into the dispatcher while the list is
            // changing.
            const RefPtr<EventListener> keep = *it;
            keep->Unregister();
            listeners_.erase(it);
            return;
        }
    }
}

// `node` is compared by address and not dereferenced. It must not be null, since fixed-priority
// listeners carry a null node and would match. `removed` delays their destruction until the loop
// is done with its iterators.
void EventDispatcher::RemoveEventListenersForTarget(const Node* node) {
    std::vector<RefPtr<EventListener>> removed;
    for (auto it = listeners_.begin(); it != listeners_.end();) {
        if ((*it)->GetSceneGraphNode() == node) {
            (*it)->Unregister();
            removed.push_back(*it);
            it = listeners_.erase(it);
        } else {
            ++it;
        }
    }
}

void EventDispatcher::RemoveAllEventListeners() {
    std::vector<RefPtr<EventListener>> removed;
    removed.swap(listeners_);
    for (auto& listener : removed) {
        listener->Unregister();
    }
    // Fingers still down are forgotten: ResolveTouches drops their moves and releases until they
    // press again.
    activeTouches_.clear();
}

// The result holds references, so the listeners outlive the dispatch. Fixed priorities 2, -5 and
// -1 with nodes numbered 0 and 2 come out as -5, -1, node 2, node 0, then 2.
std::vector<RefPtr<EventListener>> EventDispatcher::OrderedListeners(EventListener::Type type,
                                                                     Node* scene) const {
    std::vector<RefPtr<EventListener>> negative;
    std::vector<RefPtr<EventListener>> graph;
    std::vector<RefPtr<EventListener>> positive;
    std::unordered_set<const Node*> nodes;
    for (const auto& listener : listeners_) {
        if (listener->GetType() != type) {
            continue;
        }
        if (listener->GetSceneGraphNode() != nullptr) {
            graph.push_back(listener);
            nodes.insert(listener->GetSceneGraphNode());
        } else if (listener->GetFixedPriority() < 0) {
            negative.push_back(listener);
        } else {
            positive.push_back(listener);
        }
    }
    const auto byPriority = [](const RefPtr<EventListener>& a, const RefPtr<EventListener>& b) {
        return a->GetFixedPriority() < b->GetFixedPriority();
    };
    std::stable_sort(negative.begin(), negative.end(), byPriority);
    std::stable_sort(positive.begin(), positive.end(), byPriority);

    DrawIndex index;
    if (!graph.empty() && scene != nullptr) {
        size_t counter = 0;
        NumberInDrawOrder(scene, nodes, index, counter);
    }
    // Nodes the walk did not reach are outside the scene; with a null scene that is all of them.
    // They must go before the sort, because index.at throws for a missing node.
    graph.erase(std::remove_if(
                    graph.begin(), graph.end(),
                    [&](const RefPtr<EventListener>& l) { return index.count(l->GetSceneGraphNode()) == 0; }),
                graph.end());
    // Topmost first; listeners of one node in the order they were added.
    std::stable_sort(graph.begin(), graph.end(),
                     [&](const RefPtr<EventListener>& a, const RefPtr<EventListener>& b) {
                         return index.at(a->GetSceneGraphNode()) > index.at(b->GetSceneGraphNode());
                     });

    std::vector<RefPtr<EventListener>> ordered = negative;
    ordered.insert(ordered.end(), graph.begin(), graph.end());
    ordered.insert(ordered.end(), positive.begin(), positive.end());
    return ordered;
}

// A finger keeps one Touch object from Began to Ended or Cancelled, which lets DispatchOneByOne
// recognise claims by pointer. The returned references keep a touch alive for its last dispatch
// after it has left the map.
std::vector<RefPtr<Touch>> EventDispatcher::ResolveTouches(TouchPhase phase,
                                                           const std::vector<TouchPoint>& points) {
    std::vector<RefPtr<Touch>> touches;
    for (const auto& point : points) {
        const Vec2 location(point.x, point.y);
        if (phase == TouchPhase::Began) {
            auto touch = Make<Touch>(point.id, location);
            activeTouches_[point.id] = touch;
            touches.push_back(touch);
            continue;
        }
        // Moves and releases of a finger we never saw go down are dropped.
        const auto found = activeTouches_.find(point.id);
        if (found == activeTouches_.end()) {
            continue;
        }
        found->second->MoveTo(location);
        touches.push_back(found->second);
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
            activeTouches_.erase(found);
        }
    }
    return touches;
}

// Returns true when the touch must not reach the all-at-once listeners. A listener that accepts
// Began claims the touch, and a one-by-one listener without a claim hears none of the later
// phases. If a front listener claims finger 7 and swallows, those behind it hear neither the press
// nor the moves.
bool EventDispatcher::DispatchOneByOne(TouchPhase phase, Touch* touch,
                                       const std::vector<RefPtr<EventListener>>& listeners) {
    Event event;
    for (const auto& base : listeners) {
        auto* listener = static_cast<EventListenerTouchOneByOne*>(base.get());
        if (!listener->IsRegistered() || !listener->IsEnabled()) {
            continue;
        }
        auto& claimed = listener->claimed;
        const auto mine = std::find_if(claimed.begin(), claimed.end(),
                                       [touch](const RefPtr<Touch>& t) { return t.get() == touch; });
        bool handled = false;
        if (phase == TouchPhase::Began) {
            if (listener->onTouchBegan && listener->onTouchBegan(touch, &event)) {
                claimed.push_back(RefPtr<Touch>(touch));
                handled = true;
            }
        } else if (mine != claimed.end()) {
            handled = true;
            // Taken before erase, which invalidates `mine`. The claim is already gone when the
            // final callback runs.
            const RefPtr<Touch> keep = *mine;
            if (phase != TouchPhase::Moved) {
                claimed.erase(mine);
            }
            // This is a copy, so a handler may replace the listener's callback while it is
            // running.
            const auto callback = phase == TouchPhase::Moved   ? listener->onTouchMoved
                                  : phase == TouchPhase::Ended ? listener->onTouchEnded
                                                               : listener->onTouchCancelled;
            if (callback) {
                callback(touch, &event);
            }
        }
        if ((handled && listener->IsSwallowTouches()) || event.IsStopped()) {
            return true;
        }
    }
    return false;
}

// Each listener gets one call for the whole group: if one of three new touches was swallowed, the
// callback receives the other two. No claims are kept here, so hearing a move does not depend on
// having heard the press.
void EventDispatcher::DispatchAllAtOnce(TouchPhase phase, const std::vector<Touch*>& touches,
                                        const std::vector<RefPtr<EventListener>>& listeners) {
    Event event;
    for (const auto& base : listeners) {
        auto* listener = static_cast<EventListenerTouchAllAtOnce*>(base.get());
        if (!listener->IsRegistered() || !listener->IsEnabled()) {
            continue;
        }
        const auto callback = phase == TouchPhase::Began   ? listener->onTouchesBegan
                              : phase == TouchPhase::Moved ? listener->onTouchesMoved
                              : phase == TouchPhase::Ended ? listener->onTouchesEnded
                                                           : listener->onTouchesCancelled;
        if (callback) {
            callback(touches, &event);
        }
        if (event.IsStopped()) {
            return;
        }
    }
}

void EventDispatcher::DispatchTouches(TouchPhase phase, const std::vector<TouchPoint>& points, Node* scene) {
    const std::vector<RefPtr<Touch>> touches = ResolveTouches(phase, points);
    if (touches.empty()) {
        return;
    }
    // Callbacks may replace the running scene, and `scene` is walked again below for the
    // all-at-once order, so it is held until the end. That second order also reflects listeners
    // the first callbacks added or removed.
    const RefPtr<Node> keepScene(scene);
    const auto oneByOne = OrderedListeners(EventListener::Type::TouchOneByOne, scene);
    std::vector<Touch*> remaining;
    for (const auto& touch : touches) {
        if (!DispatchOneByOne(phase, touch.get(), oneByOne)) {
            remaining.push_back(touch.get());
        }
    }
    if (!remaining.empty()) {
        DispatchAllAtOnce(phase, remaining, OrderedListeners(EventListener::Type::TouchAllAtOnce, scene));
    }
}

// Keys have no claims or swallowing: enabled listeners hear them in order until one stops the
// event, and a release is sent whether or not a press came before.
void EventDispatcher::DispatchKey(KeyCode key, bool pressed, Node* scene) {
    const RefPtr<Node> keepScene(scene);
    Event event;
    for (const auto& base : OrderedListeners(EventListener::Type::Keyboard, scene)) {
        auto* listener = static_cast<EventListenerKeyboard*>(base.get());
        if (!listener->IsRegistered() || !listener->IsEnabled()) {
            continue;
        }
        const auto callback = pressed ? listener->onKeyPressed : listener->onKeyReleased;
        if (callback) {
            callback(key, &event);
        }
        if (event.IsStopped()) {
            return;
        }
    }
}

}  // namespace engine
