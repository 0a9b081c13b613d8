/*
 * Moves an inner container inside the view in answer to drags, flicks and scroll calls, and tells
 * the owner through onEvent. Touch handlers move the container directly and collect motion
 * samples. On release those samples become a flick velocity, or a container past an end springs
 * back. Update then advances the timed scroll or the flick each frame, the timed scroll first.
 * Every position change goes through MoveContainer, and the range checks rest on MinPosition,
 * which is worked out afresh from the two current sizes.
 */
#include "platform/engine/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Director.h"
#include "platform/engine/Ease.h"
#include "platform/engine/EventListener.h"

namespace engine {
namespace {

// A flick slows down by this factor per second; below the stop speed the container rests.
constexpr float kInertiaDecay = 4.0f;
constexpr float kInertiaStopSpeed = 10.0f;
// Only the last moments of a drag make a flick: older samples are dropped.
constexpr double kVelocityWindow = 0.1;
constexpr float kBounceBackSeconds = 0.3f;
// Past an end, a drag moves the content at this fraction of the finger's motion.
constexpr float kOverscrollFactor = 0.5f;

}  // namespace

// Scheduling happens here and not in the constructor. Without Update calls, drags still work but
// timed scrolls, flicks and spring-backs stand still.
RefPtr<ScrollView> ScrollView::Create() {
    RefPtr<ScrollView> view = Make<ScrollView>();
    view->ScheduleUpdate();
    return view;
}

// Zero anchors make the container's position its bottom-left corner, which the range arithmetic
// relies on. AddProtectedChild is needed because this class's AddChild forwards into the container
// itself.
ScrollView::ScrollView() : container_(Node::Create()) {
    SetAnchorPoint({0, 0});
    container_->SetAnchorPoint({0, 0});
    AddProtectedChild(container_.get());
}

// The listener's callbacks hold a raw pointer to this view, so it must leave the dispatcher first.
// At shutdown the Director may already be gone.
ScrollView::~ScrollView() {
    if (listener_ && Director::IsAlive()) {
        Director::Instance().GetEventDispatcher().RemoveEventListener(listener_.get());
    }
}

// --- sizes and places

void ScrollView::SetContentSize(const Size& size) {
    Node::SetContentSize(size);
    // Passing the current inner size again makes it grow to the new view if needed and brings the
    // position back into the new range.
    SetInnerContainerSize(container_->GetContentSize());
}

void ScrollView::SetInnerContainerSize(const Size& size) {
    const Size& view = GetContentSize();
    const Size old = container_->GetContentSize();
    const Size inner(std::max(size.width, view.width), std::max(size.height, view.height));
    // Keep the content's top edge where it was in the view (a new container starts top-aligned).
    const float top = old.height > 0 ? container_->GetPosition().y + old.height : view.height;
    // The size must be set before Clamp, since MinPosition reads it. Example: view height 100,
    // inner height 300 at y -200 has its top at 100; grown to 500 it moves to y -400, and the top
    // is still at 100.
    container_->SetContentSize(inner);
    MoveContainer(Clamp(Vec2(container_->GetPosition().x, top - inner.height)));
}

const Size& ScrollView::GetInnerContainerSize() const {
    return container_->GetContentSize();
}

Vec2 ScrollView::GetInnerContainerPosition() const {
    return container_->GetPosition();
}

void ScrollView::SetInnerContainerPosition(const Vec2& position) {
    // A running timed scroll is not stopped and overwrites this position on the next Update; a
    // flick carries on from it.
    MoveContainer(position);
}

void ScrollView::SetBackgroundColor(const Color3B& color, bool enabled) {
    background_ = color;
    hasBackground_ = enabled;
}

// The lowest allowed position; the highest is 0 on both axes. A view of 200 with an inner length
// of 500 gives -300. Content that fits gives 0, so it cannot move on that axis.
Vec2 ScrollView::MinPosition() const {
    const Size& view = GetContentSize();
    const Size& inner = container_->GetContentSize();
    return {std::min(0.0f, view.width - inner.width), std::min(0.0f, view.height - inner.height)};
}

Vec2 ScrollView::Clamp(const Vec2& p) const {
    const Vec2 low = MinPosition();
    return {std::min(0.0f, std::max(low.x, p.x)), std::min(0.0f, std::max(low.y, p.y))};
}

bool ScrollView::IsOutOfBounds(const Vec2& p) const {
    // Clamp leaves a point within range unchanged, so a difference means at least one axis is past
    // an end.
    return Clamp(p) != p;
}

Vec2 ScrollView::LimitToDirection(const Vec2& d) const {
    switch (direction_) {
        case Direction::Vertical:
            return {0, d.y};
        case Direction::Horizontal:
            return {d.x, 0};
        case Direction::Both:
            return d;
        default:
            return {0, 0};
    }
}

// An unchanged position reports nothing. The move comes before the report, so a handler reads the
// new position.
void ScrollView::MoveContainer(const Vec2& position) {
    if (position == container_->GetPosition()) {
        return;
    }
    container_->SetPosition(position);
    Report(EventType::ContainerMoved);
}

void ScrollView::Report(EventType type) {
    if (onEvent) {
        onEvent(*this, type);
    }
}

// Called when a timed scroll arrives, spring-backs included; drags and jumps do not come here. The
// lowest y is the top, because y points up. When the content fits, low is 0 and both ends of the
// axis are reported.
void ScrollView::ReportEdges(const Vec2& p) {
    const Vec2 low = MinPosition();
    if (direction_ != Direction::Horizontal) {
        if (p.y <= low.y) {
            Report(EventType::ScrollToTop);
        }
        if (p.y >= 0) {
            Report(EventType::ScrollToBottom);
        }
    }
    if (direction_ != Direction::Vertical) {
        if (p.x >= 0) {
            Report(EventType::ScrollToLeft);
        }
        if (p.x <= low.x) {
            Report(EventType::ScrollToRight);
        }
    }
}

// --- children

void ScrollView::AddChild(Node* child) {
    container_->AddChild(child);
}
void ScrollView::AddChild(Node* child, int localZ) {
    container_->AddChild(child, localZ);
}
void ScrollView::AddChild(Node* child, int localZ, int tag) {
    container_->AddChild(child, localZ, tag);
}
void ScrollView::RemoveChild(Node* child, bool cleanup) {
    container_->RemoveChild(child, cleanup);
}
void ScrollView::RemoveAllChildren(bool cleanup) {
    container_->RemoveAllChildren(cleanup);
}
const std::vector<RefPtr<Node>>& ScrollView::GetChildren() const {
    // Callers see the nodes they added, not the container that holds them.
    return container_->GetChildren();
}
size_t ScrollView::GetChildrenCount() const {
    return container_->GetChildrenCount();
}

// --- scrolling to places

void ScrollView::StartAutoScroll(const Vec2& target, float seconds, bool attenuated) {
    // Drops any flick, so it cannot resume once the timed scroll is over.
    inertiaMoving_ = false;
    // An immediate move reports ContainerMoved at most: no edge events and no AutoscrollEnded.
    if (seconds <= 0) {
        autoScrolling_ = false;
        MoveContainer(target);
        return;
    }
    autoScrolling_ = true;
    // Starting from the current position lets a new call replace a running scroll without a
    // visible jump.
    autoStart_ = container_->GetPosition();
    autoTarget_ = target;
    autoDuration_ = seconds;
    autoElapsed_ = 0;
    autoAttenuated_ = attenuated;
}

// Ends timed scrolls and flicks alike, with no event. The container stays where it is, even past
// an end if a spring-back was under way.
void ScrollView::StopAutoScroll() {
    autoScrolling_ = false;
    inertiaMoving_ = false;
}

void ScrollView::ScrollToTop(float seconds, bool attenuated) {
    ScrollToPercentVertical(0, seconds, attenuated);
}
void ScrollView::ScrollToBottom(float seconds, bool attenuated) {
    ScrollToPercentVertical(100, seconds, attenuated);
}
void ScrollView::ScrollToLeft(float seconds, bool attenuated) {
    ScrollToPercentHorizontal(0, seconds, attenuated);
}
void ScrollView::ScrollToRight(float seconds, bool attenuated) {
    ScrollToPercentHorizontal(100, seconds, attenuated);
}

void ScrollView::ScrollToPercentVertical(float percent, float seconds, bool attenuated) {
    const float low = MinPosition().y;
    const float p = std::min(100.0f, std::max(0.0f, percent));
    // Vertical percentages run from low up to 0. With low at -300, 0 gives -300, 25 gives -225 and
    // 100 gives 0.
    StartAutoScroll({container_->GetPosition().x, low - low * p / 100}, seconds, attenuated);
}

void ScrollView::ScrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
    const float low = MinPosition().x;
    const float p = std::min(100.0f, std::max(0.0f, percent));
    // Horizontal percentages run from 0 down to low: with low at -300, 25 gives -75.
    StartAutoScroll({low * p / 100, container_->GetPosition().y}, seconds, attenuated);
}

void ScrollView::JumpToTop() {
    JumpToPercentVertical(0);
}
void ScrollView::JumpToBottom() {
    JumpToPercentVertical(100);
}
void ScrollView::JumpToLeft() {
    JumpToPercentHorizontal(0);
}
void ScrollView::JumpToRight() {
    JumpToPercentHorizontal(100);
}
void ScrollView::JumpToPercentVertical(float percent) {
    // Zero seconds takes the immediate branch of StartAutoScroll.
    ScrollToPercentVertical(percent, 0);
}
void ScrollView::JumpToPercentHorizontal(float percent) {
    ScrollToPercentHorizontal(percent, 0);
}

// Reports which ends were passed, one per axis at most, then starts the return. A y below the
// range means the content's top edge was pulled down from the view's top. The return starts after
// the reports, so it replaces a scroll that a handler begins.
void ScrollView::StartBounceBack() {
    const Vec2 p = container_->GetPosition();
    const Vec2 target = Clamp(p);
    if (target == p) {
        return;
    }
    if (p.y < target.y) {
        Report(EventType::BounceTop);
    } else if (p.y > target.y) {
        Report(EventType::BounceBottom);
    }
    if (p.x > target.x) {
        Report(EventType::BounceLeft);
    } else if (p.x < target.x) {
        Report(EventType::BounceRight);
    }
    StartAutoScroll(target, kBounceBackSeconds, true);
}

// --- frames

void ScrollView::Update(float dt) {
    if (autoScrolling_) {
        autoElapsed_ += dt;
        // Capped at 1, so a long frame cannot carry the content past the target.
        const float t = std::min(1.0f, autoDuration_ > 0 ? autoElapsed_ / autoDuration_ : 1.0f);
        const float e = autoAttenuated_ ? Ease(EaseKind::CubicOut, t) : t;
        // The last step uses the target itself, so rounding cannot leave the container slightly
        // off.
        MoveContainer(t >= 1 ? autoTarget_ : autoStart_ + (autoTarget_ - autoStart_) * e);
        if (t >= 1) {
            // Cleared before the reports, so a handler can start another scroll without having it
            // cancelled here.
            autoScrolling_ = false;
            ReportEdges(autoTarget_);
            Report(EventType::AutoscrollEnded);
        }
        return;
    }
    if (!inertiaMoving_) {
        return;
    }
    Vec2 next = container_->GetPosition() + velocity_ * dt;
    // The exponential makes the slowdown independent of frame rate: two steps of 1/60 s equal one
    // of 1/30 s. At 60 frames per second about 94% of the speed is left after each frame.
    velocity_ = velocity_ * std::exp(-kInertiaDecay * dt);
    if (IsOutOfBounds(next)) {
        // A flick past an end stops there: with bounce it springs back, without it rests on the end.
        inertiaMoving_ = false;
        // With bounce, the overshoot is at most one frame's travel: up to 50 units at 3000 per
        // second and 60 frames per second.
        MoveContainer(bounce_ ? next : Clamp(next));
        if (bounce_) {
            StartBounceBack();
        }
        return;
    }
    MoveContainer(next);
    Report(EventType::Scrolling);
    if (velocity_.Length() < kInertiaStopSpeed) {
        inertiaMoving_ = false;
    }
}

// --- touches

bool ScrollView::HitTest(const Vec2& worldPoint) const {
    // Testing in the view's own space keeps the hit area right when the view is scaled or turned.
    // The edges count as inside.
    const Vec2 local = ConvertToNodeSpace(worldPoint);
    const Size& size = GetContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

bool ScrollView::OnTouchBegan(Touch* touch) {
    if (touch == nullptr || direction_ == Direction::None || !HitTest(touch->GetLocation())) {
        return false;
    }
    // A touch catches moving content at once. Old samples are cleared below so that an earlier
    // drag cannot add to this one's flick.
    StopAutoScroll();
    dragging_ = true;
    touchId_ = touch->GetId();
    samples_.clear();
    return true;
}

void ScrollView::OnTouchMoved(Touch* touch) {
    if (!dragging_ || touch == nullptr || touch->GetId() != touchId_) {
        return;
    }
    // The finger's motion in the view's own space, so a scaled or turned view scrolls the right way.
    const Vec2 now = ConvertToNodeSpace(touch->GetLocation());
    const Vec2 before = ConvertToNodeSpace(touch->GetPreviousLocation());
    const Vec2 delta = LimitToDirection(now - before);
    const double time = Director::Instance().GetTotalTime();
    // Stores the finger's motion before clamping or overscroll damping, so a flick follows the
    // finger's speed.
    samples_.push_back({delta, time});
    // Samples are in time order, so the oldest is in front. The one just added has age 0 and
    // always stays.
    while (!samples_.empty() && time - samples_.front().time > kVelocityWindow) {
        samples_.erase(samples_.begin());
    }
    const Vec2 p = container_->GetPosition();
    Vec2 next = p + delta;
    if (IsOutOfBounds(next)) {
        if (!bounce_) {
            next = Clamp(next);
        } else {
            // Pulled past an end: half speed, and no further than half the view.
            next = p + delta * kOverscrollFactor;
            const Vec2 low = MinPosition();
            const Size& view = GetContentSize();
            next.x = std::min(view.width / 2, std::max(low.x - view.width / 2, next.x));
            next.y = std::min(view.height / 2, std::max(low.y - view.height / 2, next.y));
        }
    }
    MoveContainer(next);
    Report(EventType::Scrolling);
}

void ScrollView::Release(Touch* touch) {
    if (!dragging_ || touch == nullptr || touch->GetId() != touchId_) {
        return;
    }
    dragging_ = false;
    touchId_ = -1;
    // Springing back takes precedence: a drag released past an end makes no flick.
    if (IsOutOfBounds(container_->GetPosition())) {
        StartBounceBack();
        return;
    }
    if (!inertia_ || samples_.empty()) {
        return;
    }
    const double now = Director::Instance().GetTotalTime();
    Vec2 sum;
    for (const auto& sample : samples_) {
        // Time may have passed since the last motion. A finger held still for longer than the
        // window adds nothing, so the content stays put.
        if (now - sample.time <= kVelocityWindow) {
            sum += sample.delta;
        }
    }
    // The floor of 1/60 s avoids dividing by zero when the release comes in the same frame as the
    // only sample: 5 units then give 300 per second. Normally 30 units over 0.05 s give 600.
    const double span = std::max(now - samples_.front().time, 1.0 / 60);
    velocity_ = sum * static_cast<float>(1.0 / span);
    inertiaMoving_ = velocity_.Length() >= kInertiaStopSpeed;
    samples_.clear();
}

void ScrollView::OnTouchEnded(Touch* touch) {
    Release(touch);
}

void ScrollView::OnTouchCancelled(Touch* touch) {
    // A cancelled touch ends the drag as a lift does, with the same spring-back or flick.
    Release(touch);
}

void ScrollView::SetTouchEnabled(bool enabled) {
    EventDispatcher& dispatcher = Director::Instance().GetEventDispatcher();
    if (!enabled) {
        if (listener_) {
            dispatcher.RemoveEventListener(listener_.get());
            listener_.reset();
        }
        return;
    }
    if (listener_) {
        return;
    }
    listener_ = EventListenerTouchOneByOne::Create();
    // The swallow setting is read only here, so it must be chosen before touches are enabled.
    listener_->SetSwallowTouches(swallowTouches_);
    // Visibility is checked only at the press; a drag already begun goes on if the view is hidden.
    listener_->onTouchBegan = [this](Touch* t, Event*) { return IsVisibleInTree() && OnTouchBegan(t); };
    listener_->onTouchMoved = [this](Touch* t, Event*) { OnTouchMoved(t); };
    listener_->onTouchEnded = [this](Touch* t, Event*) { OnTouchEnded(t); };
    listener_->onTouchCancelled = [this](Touch* t, Event*) { OnTouchCancelled(t); };
    dispatcher.AddEventListenerWithSceneGraphPriority(listener_, this);
}

}  // namespace engine
