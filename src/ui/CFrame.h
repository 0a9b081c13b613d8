#pragma once
// The container widget. Besides its engine children it keeps the touch list: the children that take
// part in touch handling (buttons and frames, subclasses included), in the order they were added.
// A press is offered to the visible ones from the last added down until one takes it; releases and
// moves go to every visible one. Each child makes its own hit test.

#include <vector>

#include "ui/CNode.h"

class CFrame : public CNode {
public:
    // A frame walks at most this many entries when it empties a removed sub-frame's touch list.
    static constexpr size_t REMOVE_WALK_LIMIT = 500;

    CFrame() = default;
    // Children still listed for touches outlive their frame without a link back to it.
    ~CFrame() override;
    CFrame(const CFrame&) = default;
    CFrame& operator=(const CFrame&) = default;

    // Adds the child to the engine tree and, for a button or a frame, to the touch list.
    void AddChild(CNode* child);
    // Removes the child from the engine tree and from the touch handling.
    void RemoveChild(CNode* child);
    // Takes `node` out of the touch list and empties its own touch list, recursively.
    void RemoveHandleTouch(CNode* node);
    void RemoveAllChild();
    // Sorts the touch list by z-order, lowest first, so the highest is asked first.
    void UpdateChildZOder();
    const std::vector<CNode*>& GetTouchList() const { return touchList_; }

    bool OnTouchBegin(int id, float x, float y, bool repeat) override;
    void OnTouchEnd(int id, float x, float y, bool repeat) override;
    void OnTouchMove(int id, float x, float y) override;

protected:
    // Calls `visit` on each visible touch child, last added first, until it returns true.
    template <typename Visit>
    bool WalkVisibleFromLast(Visit visit);

    std::vector<CNode*> touchList_;

private:
    friend class CNode;
    // Drops `node` from the touch list without touching its own list (the node is being destroyed).
    void ForgetTouchChild(CNode* node);
};
