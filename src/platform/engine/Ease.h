#pragma once
// Easing curves (Robert Penner's equations with their usual constants) and the action that applies one
// to an interval action. `Ease(kind, t)` is also what the toolkit's own tweens call.

#include "platform/engine/Action.h"

namespace engine {

enum class EaseKind {
    Linear,
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuartIn,
    QuartOut,
    QuartInOut,
    QuintIn,
    QuintOut,
    QuintInOut,
    ExpoIn,
    ExpoOut,
    ExpoInOut,
    CircIn,
    CircOut,
    CircInOut,
    ElasticIn,  // parameter: period (0.3 when 0 or less)
    ElasticOut,
    ElasticInOut,
    BackIn,  // overshoot 1.70158 (x 1.525 for in-out)
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    RateIn,  // t^rate; parameter: rate
    RateOut,
    RateInOut,
};

// The eased value of `t` in [0, 1]: 0 maps to 0 and 1 to 1; elastic and back curves leave [0, 1] between.
float Ease(EaseKind kind, float t, float parameter = 0);

// Runs `inner` with its time bent by an easing curve.
class EaseAction : public ActionInterval {
public:
    static RefPtr<EaseAction> Create(const RefPtr<ActionInterval>& inner, EaseKind kind, float parameter = 0);
    RefPtr<Action> Clone() const override;
    void StartWithTarget(Node* target) override;
    void Stop() override;
    void Update(float t) override;
    EaseKind GetEaseKind() const { return kind_; }

private:
    EaseAction(const RefPtr<ActionInterval>& inner, EaseKind kind, float parameter);
    template <class T, class... A>
    friend RefPtr<T> Make(A&&...);

    RefPtr<ActionInterval> inner_;
    EaseKind kind_;
    float parameter_;
};

}  // namespace engine
