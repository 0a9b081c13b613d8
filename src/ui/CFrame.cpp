#include "ui/CFrame.h"

#include <algorithm>

#include "ui/CButton.h"

namespace {

bool TakesTouches(CNode* node) {
    return dynamic_cast<CButton*>(node) != nullptr || dynamic_cast<CFrame*>(node) != nullptr;
}

}  // namespace

CFrame::~CFrame() {
    for (CNode* child : touchList_) {
        if (child->listedBy_.frame == this) {
            child->listedBy_.frame = nullptr;
        }
    }
}

void CFrame::Unlist(CNode* node) {
    touchList_.erase(std::remove(touchList_.begin(), touchList_.end(), node), touchList_.end());
    if (node->listedBy_.frame == this) {
        node->listedBy_.frame = nullptr;
    }
}

bool CFrame::Lists(const CNode* node) const {
    return std::find(touchList_.begin(), touchList_.end(), node) != touchList_.end();
}

void CFrame::LeaveFrame(CNode* node) {
    if (CFrame* previous = node->listedBy_.frame) {
        previous->Unlist(node);
    }
}

void CFrame::Link(CNode* node) {
    node->listedBy_.frame = this;
}

void CFrame::Release(CNode* node) {
    if (node->listedBy_.frame == this && !Lists(node)) {
        node->listedBy_.frame = nullptr;
    }
}

void CFrame::AdoptEngineNode(CNode* child) {
    engine::Node* engineChild = child->GetEngineNode();
    engine::Node* engineParent = engineChild->GetParent();
    if (engineParent == GetEngineNode()) {
        child->parent_ = this;
        return;
    }
    if (engineParent != nullptr) {
        // The engine adds no node that has a parent; running actions go on in the new place.
        engineChild->RemoveFromParent(false);
    }
    CNode::AddChild(child);
}

void CFrame::AddChild(CNode* child) {
    // A child without its engine node yet cannot be placed or hit; it is added once it is loaded.
    if (child == nullptr || !child->IsCreated() || !IsCreated()) {
        return;
    }
    LeaveFrame(child);
    AdoptEngineNode(child);
    if (TakesTouches(child)) {
        touchList_.push_back(child);
        Link(child);
    }
}

void CFrame::RemoveChild(CNode* child) {
    CNode::RemoveChild(child);
    RemoveHandleTouch(child);
}

void CFrame::RemoveHandleTouch(CNode* node) {
    const auto found = std::find(touchList_.begin(), touchList_.end(), node);
    if (found != touchList_.end()) {
        touchList_.erase(found);
        Release(node);
    }
    auto* frame = dynamic_cast<CFrame*>(node);
    if (frame == nullptr || frame == this) {
        return;
    }
    // Each call removes the sub-frame's first entry, so the walk reads the front each time.
    for (size_t i = 0; i < REMOVE_WALK_LIMIT && !frame->touchList_.empty(); ++i) {
        frame->RemoveHandleTouch(frame->touchList_.front());
    }
}

void CFrame::RemoveAllChild() {
    CNode::RemoveAllChild();
    while (!touchList_.empty()) {
        RemoveHandleTouch(touchList_.front());
    }
}

void CFrame::UpdateChildZOder() {
    std::stable_sort(touchList_.begin(), touchList_.end(),
                     [](CNode* a, CNode* b) { return a->GetZOrder() < b->GetZOrder(); });
}

// A child's handler may change this touch list while we walk it (a click that empties a list of rows),
// so every step re-reads the list's current size and never reads past its end. After a removal the
// walk goes on from the new end; a child that hears a release twice ignores the second (its press is
// already over).
template <typename Visit>
bool CFrame::WalkVisibleFromLast(Visit visit) {
    size_t i = touchList_.size();
    while (i > 0) {
        i = std::min(i, touchList_.size());
        if (i == 0) {
            break;
        }
        CNode* child = touchList_[--i];
        if (child->GetVisible() && visit(child)) {
            return true;
        }
    }
    return false;
}

bool CFrame::OnTouchBegin(int id, float x, float y, bool repeat) {
    return WalkVisibleFromLast([&](CNode* child) { return child->OnTouchBegin(id, x, y, repeat); });
}

void CFrame::OnTouchEnd(int id, float x, float y, bool repeat) {
    WalkVisibleFromLast([&](CNode* child) {
        child->OnTouchEnd(id, x, y, repeat);
        return false;
    });
}

void CFrame::OnTouchMove(int id, float x, float y) {
    WalkVisibleFromLast([&](CNode* child) {
        child->OnTouchMove(id, x, y);
        return false;
    });
}
