/*
 * Bends the pace of an interval action without changing its length. EaseAction takes the duration
 * of the action it wraps, and its Update sends the progress through Ease before passing it on.
 * Ease picks a curve by kind, and many "out" and "in-out" curves are derived from the "in" curve
 * by Out and InOut. Back and elastic curves leave the range 0 to 1 on the way, so the wrapped
 * action receives such values too.
 */
#include "platform/engine/Ease.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBackOvershoot = 1.70158f;

// Four pieces of one parabola, where 7.5625 is 2.75 squared, so the first reaches 1 at t = 1/2.75.
// The others are shifted and raised to meet at 1. For t = 0.5 the second piece applies: t becomes
// about -0.045 and the result is 0.765625.
float BounceOutCurve(float t) {
    if (t < 1 / 2.75f) {
        return 7.5625f * t * t;
    }
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// The period must not be zero; Ease ensures that. The quarter-period shift s puts the sine at -1
// when t reaches 1, so the swing arrives at exactly 1. The start is pinned because the power never
// quite falls to 0.
float ElasticInCurve(float t, float period) {
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0 : 1;
    }
    const float s = period / 4;
    t -= 1;
    return -std::pow(2.0f, 10 * t) * std::sin((t - s) * (2 * kPi) / period);
}

float ElasticOutCurve(float t, float period) {
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0 : 1;
    }
    const float s = period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPi) / period) + 1;
}

float ElasticInOutCurve(float t, float period) {
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0 : 1;
    }
    const float s = period / 4;
    // Progress now runs from -1 to 1, and both halves give 0.5 at the middle, so there is no jump.
    t = t * 2 - 1;
    if (t < 0) {
        return -0.5f * std::pow(2.0f, 10 * t) * std::sin((t - s) * (2 * kPi) / period);
    }
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPi) / period) * 0.5f + 1;
}

// Plays the curve at double speed and half height, then its mirror image. With QuadIn, 0.25 gives
// 0.125 and 0.75 gives 0.875. The halves join at 0.5 only if in(1) is 1.
float InOut(float t, float (*in)(float)) {
    return t < 0.5f ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2;
}

float PowerIn(float t, float power) {
    return std::pow(t, power);
}

float ExpoInCurve(float t) {
    // Without the pin the curve would start at 2^-10, about 0.001.
    return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
}
float CircInCurve(float t) {
    // The clamp keeps the root from turning into NaN should t go slightly past 1.
    return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
}
float SineInCurve(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float QuadIn(float t) {
    return t * t;
}
float CubicIn(float t) {
    return t * t * t;
}
float QuartIn(float t) {
    return t * t * t * t;
}
float QuintIn(float t) {
    return t * t * t * t * t;
}
// Negative until t is about 0.63, which is the pull back: t = 0.5 gives about -0.088.
float BackInCurve(float t) {
    return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}
float BounceInCurve(float t) {
    return 1 - BounceOutCurve(1 - t);
}

float Out(float t, float (*in)(float)) {
    return 1 - in(1 - t);
}

float BackInOutCurve(float t) {
    // Each half is scaled to half height, so the overshoot is enlarged to remain visible.
    const float s = kBackOvershoot * 1.525f;
    t *= 2;
    if (t < 1) {
        return (t * t * ((s + 1) * t - s)) / 2;
    }
    t -= 2;
    return (t * t * ((s + 1) * t + s)) / 2 + 1;
}

float ExpoInOutCurve(float t) {
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0 : 1;
    }
    return InOut(t, ExpoInCurve);
}

float RateCurve(EaseKind kind, float t, float rate) {
    // A rate of zero or less falls back to linear.
    if (rate <= 0) {
        return t;
    }
    if (kind == EaseKind::RateIn) {
        return PowerIn(t, rate);
    }
    if (kind == EaseKind::RateOut) {
        return 1 - PowerIn(1 - t, rate);
    }
    t *= 2;
    return t < 1 ? 0.5f * PowerIn(t, rate) : 1 - 0.5f * PowerIn(2 - t, rate);
}

float PolynomialCurve(EaseKind kind, float t) {
    switch (kind) {
        case EaseKind::SineIn:
            return SineInCurve(t);
        case EaseKind::SineOut:
            return std::sin(t * kPi / 2);
        case EaseKind::SineInOut:
            return -0.5f * (std::cos(kPi * t) - 1);
        case EaseKind::QuadIn:
            return QuadIn(t);
        case EaseKind::QuadOut:
            return Out(t, QuadIn);
        case EaseKind::QuadInOut:
            return InOut(t, QuadIn);
        case EaseKind::CubicIn:
            return CubicIn(t);
        case EaseKind::CubicOut:
            return Out(t, CubicIn);
        case EaseKind::CubicInOut:
            return InOut(t, CubicIn);
        case EaseKind::QuartIn:
            return QuartIn(t);
        case EaseKind::QuartOut:
            return Out(t, QuartIn);
        case EaseKind::QuartInOut:
            return InOut(t, QuartIn);
        case EaseKind::QuintIn:
            return QuintIn(t);
        case EaseKind::QuintOut:
            return Out(t, QuintIn);
        case EaseKind::QuintInOut:
            return InOut(t, QuintIn);
        default:
            // Any kind that neither switch lists runs linearly.
            return t;
    }
}

}  // namespace

float Ease(EaseKind kind, float t, float parameter) {
    // Only the elastic curves use this default; the rate kinds get the raw parameter, so 0 means
    // linear for them.
    const float period = parameter > 0 ? parameter : 0.3f;
    switch (kind) {
        case EaseKind::Linear:
            return t;
        case EaseKind::ExpoIn:
            return ExpoInCurve(t);
        case EaseKind::ExpoOut:
            // At t = 1 the formula gives about 0.999, so the end is pinned to land exactly.
            return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case EaseKind::ExpoInOut:
            return ExpoInOutCurve(t);
        case EaseKind::CircIn:
            return CircInCurve(t);
        case EaseKind::CircOut:
            return Out(t, CircInCurve);
        case EaseKind::CircInOut:
            return InOut(t, CircInCurve);
        case EaseKind::ElasticIn:
            return ElasticInCurve(t, period);
        case EaseKind::ElasticOut:
            return ElasticOutCurve(t, period);
        case EaseKind::ElasticInOut:
            return ElasticInOutCurve(t, period);
        case EaseKind::BackIn:
            return BackInCurve(t);
        case EaseKind::BackOut:
            return Out(t, BackInCurve);
        case EaseKind::BackInOut:
            return BackInOutCurve(t);
        case EaseKind::BounceIn:
            return BounceInCurve(t);
        case EaseKind::BounceOut:
            return BounceOutCurve(t);
        case EaseKind::BounceInOut:
            return t < 0.5f ? BounceInCurve(t * 2) / 2 : BounceOutCurve(t * 2 - 1) / 2 + 0.5f;
        case EaseKind::RateIn:
        case EaseKind::RateOut:
        case EaseKind::RateInOut:
            return RateCurve(kind, t, parameter);
        default:
            return PolynomialCurve(kind, t);
    }
}

RefPtr<EaseAction> EaseAction::Create(const RefPtr<ActionInterval>& inner, EaseKind kind, float parameter) {
    return Make<EaseAction>(inner, kind, parameter);
}

// A null inner action is allowed: the duration is then 0 and the methods below skip it.
EaseAction::EaseAction(const RefPtr<ActionInterval>& inner, EaseKind kind, float parameter)
    : ActionInterval(inner ? inner->GetDuration() : 0), inner_(inner), kind_(kind), parameter_(parameter) {}

RefPtr<Action> EaseAction::Clone() const {
    // The inner action is cloned as well, since two eases sharing one would disturb each other's
    // run.
    return Create(inner_ ? CloneAs(*inner_) : nullptr, kind_, parameter_);
}

void EaseAction::StartWithTarget(Node* target) {
    ActionInterval::StartWithTarget(target);
    if (inner_) {
        inner_->StartWithTarget(target);
    }
}

void EaseAction::Stop() {
    // Stops in the reverse order of StartWithTarget: the inner action first, then the base.
    if (inner_) {
        inner_->Stop();
    }
    ActionInterval::Stop();
}

void EaseAction::Update(float t) {
    if (inner_) {
        inner_->Update(Ease(kind_, t, parameter_));
    }
}

}  // namespace engine
