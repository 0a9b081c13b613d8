#pragma once
// The scene-graph node: placement, appearance, children, actions and timers.
//
// Conventions (the toolkit's arithmetic relies on them):
// - Engine space has its origin at the bottom-left, y up, one unit = one pixel.
// - `position` is where the node's anchor point sits in its parent's space. The anchor is a free
//   fraction of the content size (negative and >1 allowed); plain nodes default to (0, 0).
// - Rotation is in degrees, clockwise positive. Scale applies around the anchor.
// - Siblings draw by local z, then by the order in which they were added; z < 0 draws before the
//   parent's own content.
// - Opacity is a byte per node. It reaches children only when the node opts in with
//   SetCascadeOpacityEnabled; the colour tint likewise with SetCascadeColorEnabled.
// - Invisible nodes are not drawn, but hit tests and conversions ignore visibility.
// - Nodes are reference counted (Ref.h) and survive removal from their parent. Removing "with cleanup"
//   stops the node's actions and timers and those of its whole subtree. A destroyed node's actions,
//   timers and input listeners are dropped with it.
//
// Index: placement · appearance · tree · conversions · actions · scheduling · drawing support.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/NodeKind.h"
#include "platform/engine/Ref.h"

namespace engine {

class Action;

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    Node();
    ~Node() override;

    static RefPtr<Node> Create();

    // Subclass initialisation hook; the engine's layers call it from their owner's init.
    virtual bool Init() { return true; }
    virtual NodeKind GetKind() const { return NodeKind::Node; }

    // --- placement
    void SetPosition(const Vec2& position);
    void SetPosition(float x, float y) { SetPosition(Vec2(x, y)); }
    const Vec2& GetPosition() const { return position_; }
    void SetPositionX(float x) { SetPosition(Vec2(x, position_.y)); }
    void SetPositionY(float y) { SetPosition(Vec2(position_.x, y)); }
    virtual void SetContentSize(const Size& size);
    const Size& GetContentSize() const { return contentSize_; }
    void SetAnchorPoint(const Vec2& anchor);
    const Vec2& GetAnchorPoint() const { return anchor_; }
    Vec2 GetAnchorPointInPoints() const;
    void SetScale(float scale) { SetScale(scale, scale); }
    void SetScale(float scaleX, float scaleY);
    void SetScaleX(float scaleX) { SetScale(scaleX, scaleY_); }
    void SetScaleY(float scaleY) { SetScale(scaleX_, scaleY); }
    float GetScaleX() const { return scaleX_; }
    float GetScaleY() const { return scaleY_; }
    // The horizontal factor; the toolkit reads it for uniformly scaled nodes.
    float GetScale() const { return scaleX_; }
    void SetRotation(float degreesClockwise);
    float GetRotation() const { return rotation_; }
    // The node's rectangle in its parent's space (axis-aligned bounds of the transformed content).
    Rect GetBoundingBox() const;

    // --- appearance
    void SetVisible(bool visible) { visible_ = visible; }
    bool IsVisible() const { return visible_; }
    void SetLocalZOrder(int z);
    int GetLocalZOrder() const { return localZ_; }
    void SetOpacity(uint8_t opacity) { opacity_ = opacity; }
    uint8_t GetOpacity() const { return opacity_; }
    void SetCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
    bool IsCascadeOpacityEnabled() const { return cascadeOpacity_; }
    // Own opacity times that of every cascading ancestor chain directly above it.
    uint8_t GetDisplayedOpacity() const;
    void SetColor(const Color3B& color) { color_ = color; }
    const Color3B& GetColor() const { return color_; }
    void SetCascadeColorEnabled(bool enabled) { cascadeColor_ = enabled; }
    bool IsCascadeColorEnabled() const { return cascadeColor_; }
    Color3B GetDisplayedColor() const;
    void SetTag(int tag) { tag_ = tag; }
    int GetTag() const { return tag_; }
    void SetName(const std::string& name) { name_ = name; }
    const std::string& GetName() const { return name_; }

    // --- tree
    // Adds `child` (retained) at z `localZ`; a child that has a parent already is left where it is and
    // the call is logged, as adding it twice would corrupt both trees.
    virtual void AddChild(Node* child);
    virtual void AddChild(Node* child, int localZ);
    virtual void AddChild(Node* child, int localZ, int tag);
    // Removes `child` if it is one of ours; with cleanup its actions and timers (and its subtree's) stop.
    virtual void RemoveChild(Node* child, bool cleanup = true);
    virtual void RemoveAllChildren(bool cleanup = true);
    void RemoveFromParent(bool cleanup = true);
    void RemoveChildByTag(int tag, bool cleanup = true);
    // Children in draw order once sorted (by z, then order of adding); SortAllChildren sorts them.
    virtual const std::vector<RefPtr<Node>>& GetChildren() const { return children_; }
    virtual size_t GetChildrenCount() const { return children_.size(); }
    Node* GetChildByTag(int tag) const;
    Node* GetChildByName(const std::string& name) const;
    Node* GetParent() const { return parent_; }
    // Sets only the parent link, for nodes that a subclass holds outside its child list.
    void SetParent(Node* parent) { parent_ = parent; }
    void SortAllChildren();
    // The children held by this very node, whatever a subclass lists in GetChildren (a scroll view lists
    // its container's); tree walks use this.
    const std::vector<RefPtr<Node>>& GetOwnChildren() const { return children_; }
    // Engine-owned children (a scroll view's container, an edit box's text) that are drawn with the
    // children but are not listed, counted or removed by the child operations above.
    const std::vector<RefPtr<Node>>& GetProtectedChildren() const { return protectedChildren_; }
    void SortProtectedChildren();
    // Stops the actions and timers of this node and of its whole subtree.
    virtual void Cleanup();
    // The root of the tree this node hangs in (itself when it has no parent).
    Node* GetRoot();
    // True when an ancestor chain up to `ancestor` exists (a node is not its own descendant).
    bool IsDescendantOf(const Node* ancestor) const;
    // True when this node and all its ancestors are visible.
    bool IsVisibleInTree() const;
    uint64_t GetOrderOfArrival() const { return orderOfArrival_; }

    // --- conversions (visibility plays no part)
    const AffineTransform& GetNodeToParentTransform() const;
    AffineTransform GetNodeToWorldTransform() const;
    AffineTransform GetWorldToNodeTransform() const;
    Vec2 ConvertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 ConvertToWorldSpace(const Vec2& nodePoint) const;

    // --- actions
    // Runs `action` on this node and returns it (the action manager holds it while it runs).
    Action* RunAction(const RefPtr<Action>& action);
    void StopAllActions();
    void StopAction(Action* action);
    // Stops the first running action with `tag`.
    void StopActionByTag(int tag);
    void StopAllActionsByTag(int tag);
    Action* GetActionByTag(int tag) const;
    // Top-level actions still running on this node.
    size_t GetNumberOfRunningActions() const { return runningActions_; }

    // --- scheduling (keyed by (key, this node); see Scheduler.h for the timing rules)
    // Calls the virtual Update(dt) once per frame.
    void ScheduleUpdate();
    void UnscheduleUpdate();
    virtual void Update(float /*dt*/) {}
    void Schedule(const std::function<void(float)>& callback, const std::string& key, float interval = 0,
                  unsigned repeat = kRepeatForever, float delay = 0);
    void ScheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
    void Unschedule(const std::string& key);
    bool IsScheduled(const std::string& key) const;
    void UnscheduleAllCallbacks();
    static constexpr unsigned kRepeatForever = 0xfffffffeu;

    // --- drawing support
    // Horizontal squash applied around the content centre when drawing (cos of the card-flip angle;
    // negative shows the mirrored back). Hit tests and conversions ignore it.
    void SetFlipSquash(float squash) { flipSquash_ = squash; }
    float GetFlipSquash() const { return flipSquash_; }
    // The transform a renderer uses for this node's content and children, relative to the parent:
    // the node-to-parent transform with the flip squash applied.
    AffineTransform GetDrawTransform() const;
    // Nodes that clip their children to their own content rectangle (scroll views).
    virtual bool ClipsChildrenToBounds() const { return false; }

    // Book-keeping used by the engine's managers.
    void NoteActionStarted() { ++runningActions_; }
    void NoteActionFinished() {
        if (runningActions_ > 0) {
            --runningActions_;
        }
    }
    void NoteScheduled() { hasSchedules_ = true; }
    void NoteListenerAdded() { hasListeners_ = true; }

protected:
    void AddProtectedChild(Node* child, int localZ = 0);
    void RemoveProtectedChild(Node* child, bool cleanup = true);
    // Called when the content size changes, so subclasses can lay out again.
    virtual void OnContentSizeChanged() {}

private:
    void InsertChild(std::vector<RefPtr<Node>>& list, bool& dirty, Node* child, int localZ);
    void MarkTransformDirty() { transformDirty_ = true; }

    // placement
    Vec2 position_;
    Size contentSize_;
    Vec2 anchor_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    float flipSquash_ = 1;
    mutable AffineTransform localTransform_;
    mutable bool transformDirty_ = true;

    // appearance
    bool visible_ = true;
    int localZ_ = 0;
    uint8_t opacity_ = 255;
    bool cascadeOpacity_ = false;
    Color3B color_;
    bool cascadeColor_ = false;
    int tag_ = kInvalidTag;
    std::string name_;

    // tree
    Node* parent_ = nullptr;
    std::vector<RefPtr<Node>> children_;
    std::vector<RefPtr<Node>> protectedChildren_;
    bool childrenDirty_ = false;
    bool protectedDirty_ = false;
    uint64_t orderOfArrival_ = 0;

    // managers' book-keeping
    size_t runningActions_ = 0;
    bool hasSchedules_ = false;
    bool hasListeners_ = false;
};

}  // namespace engine
