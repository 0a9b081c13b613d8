/*
 * Blends a node property from a start value to an end value, with t as the fraction covered.
 * StartWithTarget passes the node to the base class and then records its current value; Update
 * computes from that record, so StartWithTarget has to come first and needs a non-null node.
 * Nothing accumulates between updates, so skipped or uneven steps cause no drift. Clone copies the
 * Create arguments but not the recorded start, so a copy can run on another node. OrbitCamera
 * records nothing, as its angles come from its arguments.
 */
#include "platform/engine/IntervalActions.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Node.h"

namespace engine {
namespace {

// The delta is a signed int because a channel may fall as well as rise. The clamp comes before the
// cast, since converting a float outside the byte's range is undefined. The fraction is cut off:
// from 0 with delta 255 at t 0.5 gives 127.5, stored as 127.
uint8_t MixByte(uint8_t from, int delta, float t) {
    const float value = from + delta * t;
    return static_cast<uint8_t>(std::min(255.0f, std::max(0.0f, value)));
}

}  // namespace

RefPtr<DelayTime> DelayTime::Create(float duration) {
    return Make<DelayTime>(duration);
}
RefPtr<Action> DelayTime::Clone() const {
    return Create(duration_);
}

RefPtr<MoveTo> MoveTo::Create(float duration, const Vec2& position) {
    return Make<MoveTo>(duration, position);
}
RefPtr<Action> MoveTo::Clone() const {
    return Create(duration_, end_);
}
void MoveTo::StartWithTarget(Node* target) {
    ActionInterval::StartWithTarget(target);
    start_ = target->GetPosition();
}
// From x 10 to x 30, t 0.25 gives 15. A position set by other code during the move is overwritten
// at the next update.
void MoveTo::Update(float t) {
    if (target_ != nullptr) {
        target_->SetPosition(start_ + (end_ - start_) * t);
    }
}

RefPtr<MoveBy> MoveBy::Create(float duration, const Vec2& delta) {
    return Make<MoveBy>(duration, delta);
}
RefPtr<Action> MoveBy::Clone() const {
    return Create(duration_, delta_);
}
void MoveBy::StartWithTarget(Node* target) {
    ActionInterval::StartWithTarget(target);
    start_ = target->GetPosition();
}
void MoveBy::Update(float t) {
    if (target_ != nullptr) {
        target_->SetPosition(start_ + delta_ * t);
    }
}

RefPtr<ScaleTo> ScaleTo::Create(float duration, float scaleX, float scaleY) {
    return Make<ScaleTo>(duration, scaleX, scaleY);
}
RefPtr<Action> ScaleTo::Clone() const {
    return Create(duration_, endX_, endY_);
}
void ScaleTo::StartWithTarget(Node* target) {
    ActionInterval::StartWithTarget(target);
    startX_ = target->GetScaleX();
    startY_ = target->GetScaleY();
}
void ScaleTo::Update(float t) {
    if (target_ != nullptr) {
        target_->SetScale(startX_ + (endX_ - startX_) * t, startY_ + (endY_ - startY_) * t);
    }
}

RefPtr<ScaleBy> ScaleBy::Create(float duration, float factorX, float factorY) {
    return Make<ScaleBy>(duration, factorX, factorY);
}
RefPtr<Action> ScaleBy::Clone() const {
    return Create(duration_, factorX_, factorY_);
}
void ScaleBy::StartWithTarget(Node* target) {
    ActionInterval::StartWithTarget(target);
    startX_ = target->GetScaleX();
    startY_ = target->GetScaleY();
}
// The factors apply to the recorded scale, not the current one, which would compound at each
// update. Scale 2 with factor 1.5 ends at 3 and passes 2.5 at t 0.5.
void ScaleBy::Update(float t) {
    if (target_ != nullptr) {
        const float endX = startX_ * factorX_;
        const float endY = startY_ * factorY_;
        target_->SetScale(startX_ + (endX - startX_) * t, startY_ + (endY - startY_) * t);
    }
}

RefPtr<FadeTo> FadeTo::Create(float duration, uint8_t opacity) {
    return Make<FadeTo>(duration, opacity);
}
RefPtr<Action> FadeTo::Clone() const {
    return Create(duration_, end_);
}
void FadeTo::StartWithTarget(Node* target) {
    ActionInterval::StartWithTarget(target);
    start_ = target->GetOpacity();
}
void FadeTo::Update(float t) {
    if (target_ != nullptr) {
        // From t 1 on the exact end value is set, so a t above 1 cannot carry the opacity past it.
        target_->SetOpacity(t >= 1 ? end_ : MixByte(start_, end_ - start_, t));
    }
}

RefPtr<RotateBy> RotateBy::Create(float duration, float degrees) {
    return Make<RotateBy>(duration, degrees);
}
RefPtr<Action> RotateBy::Clone() const {
    return Create(duration_, delta_);
}
void RotateBy::StartWithTarget(Node* target) {
    ActionInterval::StartWithTarget(target);
    start_ = target->GetRotation();
}
void RotateBy::Update(float t) {
    if (target_ != nullptr) {
        target_->SetRotation(start_ + delta_ * t);
    }
}

RefPtr<RotateTo> RotateTo::Create(float duration, float degrees) {
    return Make<RotateTo>(duration, degrees);
}
RefPtr<Action> RotateTo::Clone() const {
    return Create(duration_, end_);
}
void RotateTo::StartWithTarget(Node* target) {
    ActionInterval::StartWithTarget(target);
    start_ = target->GetRotation();
}
// Blends the plain numbers without looking for the shorter way round: from 350 to 10 the node
// turns back through 180.
void RotateTo::Update(float t) {
    if (target_ != nullptr) {
        target_->SetRotation(start_ + (end_ - start_) * t);
    }
}

RefPtr<TintTo> TintTo::Create(float duration, const Color3B& color) {
    return Make<TintTo>(duration, color);
}
RefPtr<Action> TintTo::Clone() const {
    return Create(duration_, end_);
}
void TintTo::StartWithTarget(Node* target) {
    ActionInterval::StartWithTarget(target);
    start_ = target->GetColor();
}
void TintTo::Update(float t) {
    if (target_ == nullptr) {
        return;
    }
    // Holds the end colour when t exceeds 1; blending a channel from 0 to 100 at t 1.2 would give
    // 120.
    if (t >= 1) {
        target_->SetColor(end_);
        return;
    }
    target_->SetColor({MixByte(start_.r, end_.r - start_.r, t), MixByte(start_.g, end_.g - start_.g, t),
                       MixByte(start_.b, end_.b - start_.b, t)});
}

RefPtr<TintBy> TintBy::Create(float duration, int deltaRed, int deltaGreen, int deltaBlue) {
    return Make<TintBy>(duration, deltaRed, deltaGreen, deltaBlue);
}
RefPtr<Action> TintBy::Clone() const {
    return Create(duration_, dr_, dg_, db_);
}
void TintBy::StartWithTarget(Node* target) {
    ActionInterval::StartWithTarget(target);
    start_ = target->GetColor();
}
// Clamping affects the colour shown, not the stored deltas. A channel at 200 with delta 100
// reaches 255 at t 0.55 and stays there, so a following TintBy of -100 ends at 155, not 200.
void TintBy::Update(float t) {
    if (target_ != nullptr) {
        target_->SetColor({MixByte(start_.r, dr_, t), MixByte(start_.g, dg_, t), MixByte(start_.b, db_, t)});
    }
}

RefPtr<OrbitCamera> OrbitCamera::Create(float duration, float radius, float deltaRadius, float startAngleZ,
                                        float deltaAngleZ, float angleX, float deltaAngleX) {
    return Make<OrbitCamera>(duration, radius, deltaRadius, startAngleZ, deltaAngleZ, angleX, deltaAngleX);
}
RefPtr<Action> OrbitCamera::Clone() const {
    return Create(duration_, radius_, deltaRadius_, startAngleZ_, deltaAngleZ_, angleX_, deltaAngleX_);
}
// From 0 by 180 degrees the factor runs from 1 through 0 at t 0.5 to -1, negative once past
// edge-on.
void OrbitCamera::Update(float t) {
    if (target_ == nullptr) {
        return;
    }
    constexpr double kDegreesToRadians = 3.14159265358979323846 / 180.0;
    const double angle = (startAngleZ_ + deltaAngleZ_ * t) * kDegreesToRadians;
    double squash = std::cos(angle);
    // cos(90°) in floating point is 6e-17, not 0: snap the edge-on pose so it is exactly invisible.
    if (std::fabs(squash) < 1e-6) {
        squash = 0;
    }
    target_->SetFlipSquash(static_cast<float>(squash));
}

}  // namespace engine
