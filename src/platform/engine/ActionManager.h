#pragma once
// Runs the actions of all nodes, once per frame, in the order they were started.
//
// The manager does not keep nodes alive: a node that is destroyed drops its actions (Node's destructor
// calls RemoveAllActionsFromTarget). While an action steps, its node is held, so an action that removes
// its own node (a call-back, RemoveSelf) finishes its step safely. Actions started during a frame first
// advance in the next frame; they are applied at their start state in the frame they were started.

#include <cstdint>
#include <vector>

#include "platform/engine/Action.h"

namespace engine {

class Node;

class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void AddAction(const RefPtr<Action>& action, Node* target);
    void RemoveAction(Action* action);
    void RemoveAllActionsFromTarget(Node* target);
    // Removes the first (or every) running action of `target` with `tag`.
    void RemoveActionByTag(int tag, Node* target);
    void RemoveAllActionsByTag(int tag, Node* target);
    Action* GetActionByTag(int tag, const Node* target) const;
    size_t GetRunningActionCount() const;
    void RemoveAll();

    // Steps every action by `dt`; `frame` is the number of the frame being run.
    void Update(float dt, uint64_t frame);
    // Frame number that actions started now belong to (set by the Director for the frame in progress).
    void SetCurrentFrame(uint64_t frame) { currentFrame_ = frame; }

private:
    struct Entry {
        RefPtr<Action> action;
        Node* target = nullptr;
        uint64_t startFrame = 0;
        bool removed = false;
        bool stopped = false;
    };

    void MarkRemoved(Entry& entry);
    void Compact();

    std::vector<Entry> entries_;
    uint64_t currentFrame_ = 0;
    bool updating_ = false;
    bool needsCompact_ = false;
};

}  // namespace engine
