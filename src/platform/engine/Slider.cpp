/*
 * Turns a finger's x into a whole-number value and places the thumb to match. Create connects a
 * touch listener to the handlers, which follow one finger by touchId_ from press to release.
 * Touches and outside calls both store through SetPercent, which clamps and moves the thumb, but
 * only touches report onPercentChanged.
 */
#include "platform/engine/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Director.h"
#include "platform/engine/EventListener.h"
#include "platform/engine/Log.h"

namespace engine {

RefPtr<Slider> Slider::Create(const std::string& barFile, const std::string& thumbFile) {
    RefPtr<Sprite> bar = Sprite::Create(barFile);
    RefPtr<Sprite> thumb = Sprite::Create(thumbFile);
    if (!bar || !thumb) {
        Log("Slider::Create - pictures %s / %s not loaded", barFile.c_str(), thumbFile.c_str());
        return nullptr;
    }
    RefPtr<Slider> slider = Make<Slider>(bar, thumb);
    // Registered after construction: the dispatcher must not see a node still being built.
    slider->listener_ = EventListenerTouchOneByOne::Create();
    slider->listener_->SetSwallowTouches(true);
    // The callbacks hold a raw pointer, so the destructor has to remove the listener.
    Slider* self = slider.get();
    slider->listener_->onTouchBegan = [self](Touch* t, Event*) { return self->OnTouchBegan(t); };
    slider->listener_->onTouchMoved = [self](Touch* t, Event*) { self->OnTouchMoved(t); };
    slider->listener_->onTouchEnded = [self](Touch* t, Event*) { self->OnTouchEnded(t); };
    slider->listener_->onTouchCancelled = [self](Touch* t, Event*) { self->OnTouchEnded(t); };
    Director::Instance().GetEventDispatcher().AddEventListenerWithSceneGraphPriority(slider->listener_, self);
    return slider;
}

Slider::Slider(const RefPtr<Sprite>& bar, const RefPtr<Sprite>& thumb) : bar_(bar), thumb_(thumb) {
    SetAnchorPoint({0.5f, 0.5f});
    // With its corner at the origin, the bar fills the content rectangle, so a local x is directly
    // a distance along the bar.
    bar_->SetAnchorPoint({0, 0});
    bar_->SetPosition(0, 0);
    AddProtectedChild(bar_.get(), 0);
    AddProtectedChild(thumb_.get(), 1);
    SetContentSize(bar_->GetContentSize());
    PlaceThumb();
}

Slider::~Slider() {
    if (listener_ && Director::IsAlive()) {
        Director::Instance().GetEventDispatcher().RemoveEventListener(listener_.get());
    }
}

void Slider::SetPercent(int percent) {
    percent_ = std::min(maxPercent_, std::max(0, percent));
    PlaceThumb();
}

void Slider::SetMaxPercent(int maxPercent) {
    // At least 1, because PlaceThumb divides by it. The value is then clamped, not rescaled: 80 of
    // 100 becomes 50 when the maximum drops to 50.
    maxPercent_ = std::max(1, maxPercent);
    SetPercent(percent_);
}

void Slider::PlaceThumb() {
    const Size& size = GetContentSize();
    thumb_->SetPosition(size.width * static_cast<float>(percent_) / static_cast<float>(maxPercent_),
                        size.height / 2);
}

bool Slider::HitTest(const Vec2& worldPoint) const {
    const Vec2 local = ConvertToNodeSpace(worldPoint);
    const Size& size = GetContentSize();
    const bool onBar = local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
    // The thumb's centre reaches the bar's ends, so part of it can lie outside the bar and must
    // still take a press.
    const Rect thumb = thumb_->GetBoundingBox();
    return onBar || thumb.ContainsPoint(local);
}

void Slider::SetPercentFromTouch(const Vec2& worldPoint) {
    const Vec2 local = ConvertToNodeSpace(worldPoint);
    const float width = GetContentSize().width;
    const float fraction = width > 0 ? local.x / width : 0;
    // On a bar 200 wide with maximum 100, x 51 gives 25.5 and rounds to 26. A finger beyond the
    // bar gives a value out of range, which SetPercent clamps.
    SetPercent(static_cast<int>(std::lround(fraction * static_cast<float>(maxPercent_))));
    if (onPercentChanged) {
        onPercentChanged(*this);
    }
}

bool Slider::OnTouchBegan(Touch* touch) {
    // A touchId_ of 0 or more means a finger already holds the slider, so a second one is refused.
    if (touch == nullptr || !enabled_ || touchId_ >= 0 || !IsVisibleInTree() ||
        !HitTest(touch->GetLocation())) {
        return false;
    }
    touchId_ = touch->GetId();
    SetPercentFromTouch(touch->GetLocation());
    return true;
}

void Slider::OnTouchMoved(Touch* touch) {
    if (touch != nullptr && touch->GetId() == touchId_) {
        SetPercentFromTouch(touch->GetLocation());
    }
}

void Slider::OnTouchEnded(Touch* touch) {
    if (touch != nullptr && touch->GetId() == touchId_) {
        touchId_ = -1;
    }
}

}  // namespace engine
