/*
 * Keeps the node tree, computes transforms on demand and links nodes to the director's managers.
 * Placement setters store a value and mark the matrix for rebuilding at its next read; child lists
 * are likewise sorted only when a sort method is called. Additions to both lists go through
 * InsertChild, which sets the parent link, z and arrival number that sorting and upward walks rely
 * on. A parent owns its children through RefPtr, but the link back is a plain pointer, so removal
 * and destruction must clear it. Actions, timers and listeners sit in the managers, and the node
 * keeps a count and flags about them.
 */
#include "platform/engine/Node.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Action.h"
#include "platform/engine/Director.h"
#include "platform/engine/Log.h"

namespace engine {
namespace {

// One counter serves all parents, starting at 1. A node that is removed and added again gets a
// higher number, so it draws last among siblings of equal z.
uint64_t NextOrderOfArrival() {
    static uint64_t counter = 0;
    return ++counter;
}

// Pairs of z and arrival (0, 5), (-1, 9), (0, 2) come out as (-1, 9), (0, 2), (0, 5).
void SortByDrawOrder(std::vector<RefPtr<Node>>& list) {
    std::stable_sort(list.begin(), list.end(), [](const RefPtr<Node>& a, const RefPtr<Node>& b) {
        if (a->GetLocalZOrder() != b->GetLocalZOrder()) {
            return a->GetLocalZOrder() < b->GetLocalZOrder();
        }
        return a->GetOrderOfArrival() < b->GetOrderOfArrival();
    });
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    // The managers are reached through the director, so a node destroyed after it must skip them.
    // While it lives, entries have to go now, because the scheduled callbacks hold a plain pointer
    // to this node.
    if (Director::IsAlive()) {
        Director& director = Director::Instance();
        if (runningActions_ > 0) {
            director.GetActionManager().RemoveAllActionsFromTarget(this);
        }
        if (hasSchedules_) {
            director.GetScheduler().UnscheduleAllForTarget(this);
        }
        if (hasListeners_) {
            director.GetEventDispatcher().RemoveEventListenersForTarget(this);
        }
    }
    // Children that others still hold outlive us; they must not point back at a dead parent.
    for (auto& child : children_) {
        child->parent_ = nullptr;
    }
    for (auto& child : protectedChildren_) {
        child->parent_ = nullptr;
    }
}

RefPtr<Node> Node::Create() {
    return Make<Node>();
}

// --- placement

void Node::SetPosition(const Vec2& position) {
    if (position == position_) {
        return;
    }
    position_ = position;
    MarkTransformDirty();
}

void Node::SetContentSize(const Size& size) {
    // An equal size returns before the hook, so a subclass that sets the same size again from
    // OnContentSizeChanged does not recurse. A new size needs a new matrix because the anchor
    // offset is a fraction of it.
    if (size == contentSize_) {
        return;
    }
    contentSize_ = size;
    MarkTransformDirty();
    // Called last, so that the hook sees the new size and a transform already marked for
    // rebuilding.
    OnContentSizeChanged();
}

void Node::SetAnchorPoint(const Vec2& anchor) {
    if (anchor == anchor_) {
        return;
    }
    anchor_ = anchor;
    MarkTransformDirty();
}

Vec2 Node::GetAnchorPointInPoints() const {
    return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
}

void Node::SetScale(float scaleX, float scaleY) {
    if (scaleX == scaleX_ && scaleY == scaleY_) {
        return;
    }
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    MarkTransformDirty();
}

void Node::SetRotation(float degreesClockwise) {
    if (degreesClockwise == rotation_) {
        return;
    }
    rotation_ = degreesClockwise;
    MarkTransformDirty();
}

// The result depends on this node's own placement alone, so moving a parent leaves the cache
// valid. The reference points at that cache: its contents change with the next rebuild, so copy it
// to keep an old value.
const AffineTransform& Node::GetNodeToParentTransform() const {
    if (!transformDirty_) {
        return localTransform_;
    }
    // parent point = position + R(S(p - anchor)), R turning clockwise by `rotation_` degrees.
    const double radians = rotation_ * 3.14159265358979323846 / 180.0;
    const float cosine = static_cast<float>(std::cos(radians));
    const float sine = static_cast<float>(std::sin(radians));
    AffineTransform t;
    // At 90 degrees and scale 1 this gives a = 0, b = -1, c = 1, d = 0: the point (1, 0) goes to
    // (0, -1), which is clockwise with y up.
    t.a = scaleX_ * cosine;
    t.b = -scaleX_ * sine;
    t.c = scaleY_ * sine;
    t.d = scaleY_ * cosine;
    const Vec2 anchor = GetAnchorPointInPoints();
    // The translation is chosen so that the anchor point lands exactly on `position_`. With no
    // rotation, scale 2, anchor point (10, 5) and position (100, 100) it is (80, 90).
    t.tx = position_.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = position_.y - (t.b * anchor.x + t.d * anchor.y);
    localTransform_ = t;
    transformDirty_ = false;
    return localTransform_;
}

// Walks to the root on each call; only the single steps are cached, not the product.
AffineTransform Node::GetNodeToWorldTransform() const {
    AffineTransform world = GetNodeToParentTransform();
    for (const Node* p = parent_; p != nullptr; p = p->parent_) {
        // The parent goes on the left because its transform applies after those collected so far.
        world = p->GetNodeToParentTransform() * world;
    }
    return world;
}

AffineTransform Node::GetWorldToNodeTransform() const {
    return GetNodeToWorldTransform().Inverse();
}

Vec2 Node::ConvertToNodeSpace(const Vec2& worldPoint) const {
    return GetWorldToNodeTransform().Apply(worldPoint);
}

Vec2 Node::ConvertToWorldSpace(const Vec2& nodePoint) const {
    return GetNodeToWorldTransform().Apply(nodePoint);
}

// Rotation or a negative scale can make any corner the extreme one, so all four are compared. A
// 100 by 50 node turned by 90 degrees, with anchor and position at zero, gives x 0, y -100, width
// 50, height 100.
Rect Node::GetBoundingBox() const {
    const AffineTransform& t = GetNodeToParentTransform();
    const Vec2 corners[4] = {t.Apply({0, 0}), t.Apply({contentSize_.width, 0}),
                             t.Apply({0, contentSize_.height}),
                             t.Apply({contentSize_.width, contentSize_.height})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const auto& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

AffineTransform Node::GetDrawTransform() const {
    const AffineTransform& local = GetNodeToParentTransform();
    if (flipSquash_ == 1) {
        return local;
    }
    const float cx = contentSize_.width / 2;
    const float cy = contentSize_.height / 2;
    // Read from right to left: move the centre to the origin, squash x, move back, then place the
    // node. At width 100 and squash 0.5 the edges 0 and 100 become 25 and 75, so the centre stays
    // put.
    return local * AffineTransform::Translation(cx, cy) * AffineTransform::Scaling(flipSquash_, 1) *
           AffineTransform::Translation(-cx, -cy);
}

// --- appearance

void Node::SetLocalZOrder(int z) {
    if (z == localZ_) {
        return;
    }
    localZ_ = z;
    // The node does not know which of its parent's two lists holds it, so both are marked. Sorting
    // the unaffected one again leaves its order unchanged.
    if (parent_ != nullptr) {
        parent_->childrenDirty_ = true;
        parent_->protectedDirty_ = true;
    }
}

// The walk ends at the first ancestor that does not cascade, even if one above it does. With 128
// here and on a cascading parent the result is 128 * 128 / 255 = 64.25, rounded to 64. Rounding
// happens once, at the end, so deep trees do not add up errors.
uint8_t Node::GetDisplayedOpacity() const {
    float opacity = opacity_;
    for (const Node* p = parent_; p != nullptr && p->cascadeOpacity_; p = p->parent_) {
        opacity = opacity * p->opacity_ / 255.0f;
    }
    return static_cast<uint8_t>(std::lround(opacity));
}

// Works per channel as the opacity does, but follows the colour cascade flags; a white ancestor
// (255, 255, 255) leaves the colour unchanged.
Color3B Node::GetDisplayedColor() const {
    float r = color_.r, g = color_.g, b = color_.b;
    for (const Node* p = parent_; p != nullptr && p->cascadeColor_; p = p->parent_) {
        r = r * p->color_.r / 255.0f;
        g = g * p->color_.g / 255.0f;
        b = b * p->color_.b / 255.0f;
    }
    return {static_cast<uint8_t>(std::lround(r)), static_cast<uint8_t>(std::lround(g)),
            static_cast<uint8_t>(std::lround(b))};
}

// --- tree

void Node::AddChild(Node* child) {
    // The shorter overloads pass on the child's present z and tag and end in the three-argument
    // one through a virtual call, so a subclass overriding that one sees these additions too.
    if (child != nullptr) {
        AddChild(child, child->localZ_, child->tag_);
    }
}

void Node::AddChild(Node* child, int localZ) {
    if (child != nullptr) {
        AddChild(child, localZ, child->tag_);
    }
}

void Node::AddChild(Node* child, int localZ, int tag) {
    if (child == nullptr) {
        Log("Node::AddChild - null child ignored");
        return;
    }
    InsertChild(children_, childrenDirty_, child, localZ);
    child->tag_ = tag;
}

void Node::AddProtectedChild(Node* child, int localZ) {
    if (child != nullptr) {
        InsertChild(protectedChildren_, protectedDirty_, child, localZ);
    }
}

// `dirty` must be the flag that belongs to `list`. A refused child keeps its parent, z and arrival
// number, and neither list changes.
void Node::InsertChild(std::vector<RefPtr<Node>>& list, bool& dirty, Node* child, int localZ) {
    if (child->parent_ != nullptr) {
        Log("Node::AddChild - the child already has a parent; remove it first");
        return;
    }
    // If A holds B, adding A to B would close a loop, and the walks up the parent links would
    // never end.
    if (child == this || IsDescendantOf(child)) {
        Log("Node::AddChild - adding a node below itself ignored");
        return;
    }
    child->parent_ = this;
    child->localZ_ = localZ;
    child->orderOfArrival_ = NextOrderOfArrival();
    // The list takes its own reference, so the caller may drop its one afterwards.
    list.emplace_back(child);
    dirty = true;
}

void Node::RemoveChild(Node* child, bool cleanup) {
    const auto found = std::find_if(children_.begin(), children_.end(),
                                    [child](const RefPtr<Node>& c) { return c.get() == child; });
    if (found == children_.end()) {
        return;
    }
    // Held until the end: cleanup may release the last other reference.
    const RefPtr<Node> keep = *found;
    // Taken out before the cleanup, so code run by Cleanup no longer finds the child in this list
    // and may change the list without upsetting `found`.
    children_.erase(found);
    if (cleanup) {
        keep->Cleanup();
    }
    // Cleared only after Cleanup, which can therefore still reach the parent.
    keep->parent_ = nullptr;
}

// Follows the same order as RemoveChild, on the list that RemoveChild does not search.
void Node::RemoveProtectedChild(Node* child, bool cleanup) {
    const auto found = std::find_if(protectedChildren_.begin(), protectedChildren_.end(),
                                    [child](const RefPtr<Node>& c) { return c.get() == child; });
    if (found == protectedChildren_.end()) {
        return;
    }
    const RefPtr<Node> keep = *found;
    protectedChildren_.erase(found);
    if (cleanup) {
        keep->Cleanup();
    }
    keep->parent_ = nullptr;
}

void Node::RemoveAllChildren(bool cleanup) {
    std::vector<RefPtr<Node>> removed;
    // The swap empties `children_` first: children added or removed during a cleanup touch the new
    // list, not the one being walked. Protected children stay.
    removed.swap(children_);
    for (auto& child : removed) {
        if (cleanup) {
            child->Cleanup();
        }
        child->parent_ = nullptr;
    }
}

void Node::RemoveFromParent(bool cleanup) {
    if (parent_ != nullptr) {
        parent_->RemoveChild(this, cleanup);
        // Engine-owned children are removed through the protected list.
        if (parent_ != nullptr) {
            parent_->RemoveProtectedChild(this, cleanup);
        }
    }
}

void Node::RemoveChildByTag(int tag, bool cleanup) {
    if (Node* child = GetChildByTag(tag)) {
        RemoveChild(child, cleanup);
    }
}

Node* Node::GetChildByTag(int tag) const {
    // Goes through the virtual GetChildren, so a subclass that lists other nodes has those
    // searched. The first match in list order wins, and grandchildren are not looked at.
    for (const auto& child : GetChildren()) {
        if (child->tag_ == tag) {
            return child.get();
        }
    }
    return nullptr;
}

Node* Node::GetChildByName(const std::string& name) const {
    for (const auto& child : GetChildren()) {
        if (child->name_ == name) {
            return child.get();
        }
    }
    return nullptr;
}

void Node::SortAllChildren() {
    // Any number of additions and z changes since the last call cost one sort. Until this runs,
    // the list may be out of draw order.
    if (childrenDirty_) {
        SortByDrawOrder(children_);
        childrenDirty_ = false;
    }
}

void Node::SortProtectedChildren() {
    if (protectedDirty_) {
        SortByDrawOrder(protectedChildren_);
        protectedDirty_ = false;
    }
}

void Node::Cleanup() {
    StopAllActions();
    UnscheduleAllCallbacks();
    // A snapshot: stopping an action may run nothing, but a subclass's cleanup may change the children.
    std::vector<RefPtr<Node>> children = children_;
    // The copied references also keep a child alive if another child's cleanup removes it, and it
    // still gets its own Cleanup call.
    children.insert(children.end(), protectedChildren_.begin(), protectedChildren_.end());
    for (auto& child : children) {
        child->Cleanup();
    }
}

Node* Node::GetRoot() {
    Node* node = this;
    while (node->parent_ != nullptr) {
        node = node->parent_;
    }
    return node;
}

// Starts at the parent, so a node is not its own descendant; a null `ancestor` gives false.
bool Node::IsDescendantOf(const Node* ancestor) const {
    for (const Node* p = parent_; p != nullptr; p = p->parent_) {
        if (p == ancestor) {
            return true;
        }
    }
    return false;
}

bool Node::IsVisibleInTree() const {
    for (const Node* n = this; n != nullptr; n = n->parent_) {
        if (!n->visible_) {
            return false;
        }
    }
    return true;
}

// --- actions

Action* Node::RunAction(const RefPtr<Action>& action) {
    if (!action) {
        return nullptr;
    }
    Director::Instance().GetActionManager().AddAction(action, this);
    // The returned pointer carries no ownership; a caller that needs the action after it ends must
    // hold a RefPtr.
    return action.get();
}

void Node::StopAllActions() {
    // The count moves through NoteActionStarted and NoteActionFinished. At zero the manager is not
    // asked, which keeps Cleanup cheap for the many nodes that run nothing.
    if (runningActions_ > 0) {
        Director::Instance().GetActionManager().RemoveAllActionsFromTarget(this);
    }
}

void Node::StopAction(Action* action) {
    if (action != nullptr && runningActions_ > 0) {
        Director::Instance().GetActionManager().RemoveAction(action);
    }
}

void Node::StopActionByTag(int tag) {
    if (runningActions_ > 0) {
        Director::Instance().GetActionManager().RemoveActionByTag(tag, this);
    }
}

void Node::StopAllActionsByTag(int tag) {
    if (runningActions_ > 0) {
        Director::Instance().GetActionManager().RemoveAllActionsByTag(tag, this);
    }
}

Action* Node::GetActionByTag(int tag) const {
    if (runningActions_ == 0) {
        return nullptr;
    }
    return Director::Instance().GetActionManager().GetActionByTag(tag, this);
}

// --- scheduling

void Node::ScheduleUpdate() {
    // Must be set whenever something is scheduled, since the destructor unschedules only when it
    // sees this flag.
    hasSchedules_ = true;
    // Captures a plain pointer: a RefPtr stored in the scheduler would keep the node alive for as
    // long as it is scheduled.
    Director::Instance().GetScheduler().ScheduleUpdate(this, [this](float dt) {
        const RefPtr<Node> keep(this);  // an update may remove its own node
        Update(dt);
    });
}

void Node::UnscheduleUpdate() {
    Director::Instance().GetScheduler().UnscheduleUpdate(this);
}

void Node::Schedule(const std::function<void(float)>& callback, const std::string& key, float interval,
                    unsigned repeat, float delay) {
    // An empty function is dropped here, as calling it later would throw.
    if (!callback) {
        return;
    }
    hasSchedules_ = true;
    Director::Instance().GetScheduler().Schedule(
        key, this,
        [this, callback](float dt) {
            // The callback may release the last other reference to this node; this one delays the
            // destruction until it has returned.
            const RefPtr<Node> keep(this);
            callback(dt);
        },
        interval, repeat, delay);
}

void Node::ScheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key) {
    // A one-shot timer is a schedule with no repeats, so it shares its keys with Schedule and can
    // be stopped by Unschedule.
    Schedule(callback, key, 0, 0, delay);
}

void Node::Unschedule(const std::string& key) {
    Director::Instance().GetScheduler().Unschedule(key, this);
}

bool Node::IsScheduled(const std::string& key) const {
    return Director::Instance().GetScheduler().IsScheduled(key, this);
}

void Node::UnscheduleAllCallbacks() {
    // The flag tells that something was scheduled at some time, not that it still is; a second
    // call merely asks the scheduler again.
    if (hasSchedules_) {
        Director::Instance().GetScheduler().UnscheduleAllForTarget(this);
    }
}

}  // namespace engine
