#pragma once
// A scrolling view: an inner container, at least the view's size, moves inside the view (the content
// size) and is clipped to it. Children added to the scroll view go into the container.
//
// Container position ranges: x from (view width - inner width) to 0, y from (view height - inner
// height) to 0. A new or resized container is top-aligned (its top edge on the view's top edge), so a
// short list sits at the top. Dragging moves the container along the scroll direction; with bounce on
// it may be pulled past the ends (at half speed, up to half the view) and springs back on release; with
// inertia on a flick keeps it moving and slowing down. Scrolling "to" a place eases out over the given
// time; "jumping" goes there at once. Percentages: vertical 0 = top, 100 = bottom; horizontal 0 = left,
// 100 = right.
//
// Touches are forwarded by the owner (OnTouchBegan/Moved/Ended/Cancelled) unless SetTouchEnabled(true)
// lets the view listen for itself.

#include <functional>
#include <vector>

#include "platform/engine/Node.h"
#include "platform/engine/Touch.h"

namespace engine {

class EventListenerTouchOneByOne;

class ScrollView : public Node {
public:
    enum class Direction { None, Vertical, Horizontal, Both };
    enum class EventType {
        ScrollToTop,
        ScrollToBottom,
        ScrollToLeft,
        ScrollToRight,
        Scrolling,
        BounceTop,
        BounceBottom,
        BounceLeft,
        BounceRight,
        ContainerMoved,
        AutoscrollEnded,
    };

    static RefPtr<ScrollView> Create();

    NodeKind GetKind() const override { return NodeKind::ScrollView; }
    bool ClipsChildrenToBounds() const override { return clipping_; }

    void SetDirection(Direction direction) { direction_ = direction; }
    Direction GetDirection() const { return direction_; }
    // The view size; the container grows to at least this size.
    void SetContentSize(const Size& size) override;
    void SetInnerContainerSize(const Size& size);
    const Size& GetInnerContainerSize() const;
    Node* GetInnerContainer() const { return container_.get(); }
    Vec2 GetInnerContainerPosition() const;
    // Places the container without clamping (a renderer or test may want an overscrolled state).
    void SetInnerContainerPosition(const Vec2& position);

    void SetBounceEnabled(bool enabled) { bounce_ = enabled; }
    bool IsBounceEnabled() const { return bounce_; }
    void SetInertiaScrollEnabled(bool enabled) { inertia_ = enabled; }
    bool IsInertiaScrollEnabled() const { return inertia_; }
    void SetClippingEnabled(bool enabled) { clipping_ = enabled; }
    void SetScrollBarEnabled(bool enabled) { scrollBar_ = enabled; }
    bool IsScrollBarEnabled() const { return scrollBar_; }
    void SetSwallowTouches(bool swallow) { swallowTouches_ = swallow; }
    // A solid background behind the content (the toolkit's debug grey), or none.
    void SetBackgroundColor(const Color3B& color, bool enabled = true);
    bool HasBackgroundColor() const { return hasBackground_; }
    const Color3B& GetBackgroundColor() const { return background_; }

    // --- children go into the container
    void AddChild(Node* child) override;
    void AddChild(Node* child, int localZ) override;
    void AddChild(Node* child, int localZ, int tag) override;
    void RemoveChild(Node* child, bool cleanup = true) override;
    void RemoveAllChildren(bool cleanup = true) override;
    const std::vector<RefPtr<Node>>& GetChildren() const override;
    size_t GetChildrenCount() const override;

    // --- moving
    void ScrollToTop(float seconds, bool attenuated = true);
    void ScrollToBottom(float seconds, bool attenuated = true);
    void ScrollToLeft(float seconds, bool attenuated = true);
    void ScrollToRight(float seconds, bool attenuated = true);
    void ScrollToPercentVertical(float percent, float seconds, bool attenuated = true);
    void ScrollToPercentHorizontal(float percent, float seconds, bool attenuated = true);
    void JumpToTop();
    void JumpToBottom();
    void JumpToLeft();
    void JumpToRight();
    void JumpToPercentVertical(float percent);
    void JumpToPercentHorizontal(float percent);
    void StopAutoScroll();
    bool IsAutoScrolling() const { return autoScrolling_; }
    bool IsDragging() const { return dragging_; }

    // --- touches
    bool OnTouchBegan(Touch* touch);
    void OnTouchMoved(Touch* touch);
    void OnTouchEnded(Touch* touch);
    void OnTouchCancelled(Touch* touch);
    bool HitTest(const Vec2& worldPoint) const;
    void SetTouchEnabled(bool enabled);

    std::function<void(ScrollView&, EventType)> onEvent;

    void Update(float dt) override;

    ScrollView();
    ~ScrollView() override;

private:
    struct Sample {
        Vec2 delta;
        double time = 0;
    };

    Vec2 MinPosition() const;
    Vec2 Clamp(const Vec2& position) const;
    bool IsOutOfBounds(const Vec2& position) const;
    Vec2 LimitToDirection(const Vec2& delta) const;
    void MoveContainer(const Vec2& position);
    void StartAutoScroll(const Vec2& target, float seconds, bool attenuated);
    void StartBounceBack();
    void Release(Touch* touch);
    void Report(EventType type);
    void ReportEdges(const Vec2& position);

    RefPtr<Node> container_;
    RefPtr<EventListenerTouchOneByOne> listener_;
    Direction direction_ = Direction::Vertical;
    bool bounce_ = false;
    bool inertia_ = true;
    bool clipping_ = true;
    bool scrollBar_ = true;
    bool swallowTouches_ = true;
    bool hasBackground_ = false;
    Color3B background_;

    bool dragging_ = false;
    int touchId_ = -1;
    std::vector<Sample> samples_;
    bool autoScrolling_ = false;
    Vec2 autoStart_;
    Vec2 autoTarget_;
    float autoDuration_ = 0;
    float autoElapsed_ = 0;
    bool autoAttenuated_ = true;
    bool inertiaMoving_ = false;
    Vec2 velocity_;
};

}  // namespace engine
