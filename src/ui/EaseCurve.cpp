#include "ui/EaseCurve.h"

#include <cmath>

namespace ease {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 1.0f;

// Builds the out and in-out forms of a family from its in form.
using Curve = float (*)(float);
float Out(Curve in, float t) {
    return 1.0f - in(1.0f - t);
}
float InOut(Curve in, float t) {
    return t < 0.5f ? in(t * 2.0f) * 0.5f : 1.0f - in((1.0f - t) * 2.0f) * 0.5f;
}

float SineIn(float t) {
    return 1.0f - std::cos(t * kPi / 2.0f);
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
float ExpoIn(float t) {
    return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
}
float CircIn(float t) {
    return 1.0f - std::sqrt(std::fmax(0.0f, 1.0f - t * t));
}
float BackIn(float t) {
    return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot);
}

float ElasticIn(float t) {
    if (t <= 0.0f || t >= 1.0f) {
        return t;
    }
    const float s = kElasticPeriod / 4.0f;
    const float u = t - 1.0f;
    return -std::pow(2.0f, 10.0f * u) * std::sin((u - s) * 2.0f * kPi / kElasticPeriod);
}

float BounceOut(float t) {
    if (t < 1.0f / 2.75f) {
        return 7.5625f * t * t;
    }
    if (t < 2.0f / 2.75f) {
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
float BounceIn(float t) {
    return 1.0f - BounceOut(1.0f - t);
}

// Back in-out overshoots a little more on each side, as in the standard equations.
float BackInOut(float t) {
    const float s = kBackOvershoot * 1.525f;
    t *= 2.0f;
    if (t < 1.0f) {
        return 0.5f * (t * t * ((s + 1.0f) * t - s));
    }
    t -= 2.0f;
    return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
}

float Family(Curve in, int form, float t) {
    switch (form) {
        case 0:
            return in(t);
        case 1:
            return Out(in, t);
        default:
            return InOut(in, t);
    }
}

}  // namespace

float Apply(int id, float t) {
    if (id < 1 || id > 30) {
        return t;
    }
    static constexpr Curve kFamilies[] = {SineIn, QuadIn, CubicIn,   QuartIn, QuintIn,
                                          ExpoIn, CircIn, ElasticIn, BackIn,  BounceIn};
    const int family = (id - 1) / 3;
    const int form = (id - 1) % 3;
    if (family == 8 && form == 2) {
        return BackInOut(t);
    }
    return Family(kFamilies[family], form, t);
}

}  // namespace ease
