#pragma once
// The container widget. Besides its engine children it keeps the touch list: the children that take
// part in touch handling (buttons and frames, subclasses included), in the order they were added.
// A press is offered to the visible ones from the last added down until one takes it; releases and
// moves go to every visible one. Each child makes its own hit test.
//
// The frame does not own its children (they are members of its owner). A child is listed by one frame
// at a time: added to a second frame it leaves the first, in the engine tree too, and when it dies it
// leaves the frame's lists itself. A frame is never copied: a copy's lists would hold the same children
// while each child knows only of the original.

#include <vector>

#include "ui/CNode.h"

class CFrame : public CNode {
public:
    // A frame walks at most this many entries when it empties a removed sub-frame's touch list.
    static constexpr size_t REMOVE_WALK_LIMIT = 500;

    CFrame() = default;
    // Children still listed outlive their frame without a link back to it.
    ~CFrame() override;
    CFrame(const CFrame&) = delete;
    CFrame& operator=(const CFrame&) = delete;

    // Adds the child to the engine tree and, for a button or a frame, to the touch list. A child of
    // another frame is taken from it first; a child already listed here moves to the end of the list.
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
    // Drops `node` from every list this frame keeps and clears its link: the node is being destroyed
    // or moves to another frame. Its own touch list is left alone. A frame with lists of its own
    // extends both this and Lists.
    virtual void Unlist(CNode* node);
    // Whether any list of this frame holds `node`.
    virtual bool Lists(const CNode* node) const;
    // Takes `node` out of the lists of the frame that lists it, this one included.
    static void LeaveFrame(CNode* node);
    // Records that this frame lists `node`; call it once a list of this frame holds the node.
    void Link(CNode* node);
    // Clears the node's link to this frame once no list of it holds the node any more.
    void Release(CNode* node);

    // Calls `visit` on each visible touch child, last added first, until it returns true.
    template <typename Visit>
    bool WalkVisibleFromLast(Visit visit);

    std::vector<CNode*> touchList_;

private:
    friend class CNode;
    // Puts the child's engine node under this frame's, out of any other parent.
    void AdoptEngineNode(CNode* child);
};
