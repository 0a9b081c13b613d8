#include "platform/engine/ActionManager.h"

#include <algorithm>
#include <iterator>

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"

namespace engine {

void ActionManager::AddAction(const RefPtr<Action>& action, Node* target) {
    if (!action || target == nullptr) {
        return;
    }
    // One action object drives one node at a time; running it again while it is still listed would
    // restart it under the running copy's feet.
    for (const auto& existing : entries_) {
        if (existing.action == action) {
            Log("ActionManager::AddAction - the action is already running; run a Clone() instead");
            return;
        }
    }
    Entry entry;
    entry.action = action;
    entry.target = target;
    entry.startFrame = currentFrame_;
    entries_.push_back(entry);
    target->NoteActionStarted();
    action->StartWithTarget(target);
}

void ActionManager::MarkRemoved(Entry& entry) {
    if (entry.removed) {
        return;
    }
    entry.removed = true;
    entry.target->NoteActionFinished();
    needsCompact_ = true;
    // During a frame the action may be the one stepping right now: it is stopped by Compact, after the
    // loop, so that it never loses its target half-way through a step.
    if (!updating_) {
        entry.action->Stop();
        entry.stopped = true;
    }
}

void ActionManager::RemoveAction(Action* action) {
    for (auto& entry : entries_) {
        if (entry.action.get() == action && !entry.removed) {
            MarkRemoved(entry);
            break;
        }
    }
    if (!updating_) {
        Compact();
    }
}

void ActionManager::RemoveAllActionsFromTarget(Node* target) {
    for (auto& entry : entries_) {
        if (entry.target == target && !entry.removed) {
            MarkRemoved(entry);
        }
    }
    if (!updating_) {
        Compact();
    }
}

void ActionManager::RemoveActionByTag(int tag, Node* target) {
    for (auto& entry : entries_) {
        if (entry.target == target && !entry.removed && entry.action->GetTag() == tag) {
            MarkRemoved(entry);
            break;
        }
    }
    if (!updating_) {
        Compact();
    }
}

void ActionManager::RemoveAllActionsByTag(int tag, Node* target) {
    for (auto& entry : entries_) {
        if (entry.target == target && !entry.removed && entry.action->GetTag() == tag) {
            MarkRemoved(entry);
        }
    }
    if (!updating_) {
        Compact();
    }
}

Action* ActionManager::GetActionByTag(int tag, const Node* target) const {
    for (const auto& entry : entries_) {
        if (entry.target == target && !entry.removed && entry.action->GetTag() == tag) {
            return entry.action.get();
        }
    }
    return nullptr;
}

size_t ActionManager::GetRunningActionCount() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed; }));
}

void ActionManager::RemoveAll() {
    for (auto& entry : entries_) {
        MarkRemoved(entry);
    }
    if (!updating_) {
        Compact();
    }
}

void ActionManager::Update(float dt, uint64_t frame) {
    updating_ = true;
    // Actions started by a step of this loop are appended and wait for the next frame.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].removed) {
            continue;
        }
        const RefPtr<Action> action = entries_[i].action;
        const RefPtr<Node> keepAlive(entries_[i].target);
        action->Step(entries_[i].startFrame == frame ? 0.0f : dt);
        // The vector may have grown during the step: index again instead of holding a reference.
        Entry& entry = entries_[i];
        if (!entry.removed && action->IsDone()) {
            MarkRemoved(entry);
        }
    }
    updating_ = false;
    Compact();
}

void ActionManager::Compact() {
    if (!needsCompact_) {
        return;
    }
    // Finished actions leave the list before they are stopped and released: releasing one may destroy a
    // node held by its call-back, and that node's destructor calls back into this manager.
    const auto firstDead =
        std::stable_partition(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed; });
    std::vector<Entry> dead(std::make_move_iterator(firstDead), std::make_move_iterator(entries_.end()));
    entries_.erase(firstDead, entries_.end());
    needsCompact_ = false;
    for (auto& entry : dead) {
        if (!entry.stopped) {
            entry.stopped = true;
            entry.action->Stop();
        }
    }
}

}  // namespace engine
