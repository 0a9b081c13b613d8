#pragma once
// Actions that change one property of their node over time.

#include "platform/engine/Action.h"
#include "platform/engine/Color.h"
#include "platform/engine/Geometry.h"

namespace engine {

// Waits; used between the steps of a sequence.
class DelayTime : public ActionInterval {
public:
    static RefPtr<DelayTime> Create(float duration);
    RefPtr<Action> Clone() const override;
    void Update(float) override {}

protected:
    explicit DelayTime(float duration) : ActionInterval(duration) {}
    template <class T, class... A>
    friend RefPtr<T> Make(A&&...);
};

// Moves to an absolute position in the parent's space.
class MoveTo : public ActionInterval {
public:
    static RefPtr<MoveTo> Create(float duration, const Vec2& position);
    RefPtr<Action> Clone() const override;
    void StartWithTarget(Node* target) override;
    void Update(float t) override;

private:
    MoveTo(float duration, const Vec2& position) : ActionInterval(duration), end_(position) {}
    template <class T, class... A>
    friend RefPtr<T> Make(A&&...);

    Vec2 end_;
    Vec2 start_;
};

// Moves by `delta` from wherever the node is when the action starts.
class MoveBy : public ActionInterval {
public:
    static RefPtr<MoveBy> Create(float duration, const Vec2& delta);
    RefPtr<Action> Clone() const override;
    void StartWithTarget(Node* target) override;
    void Update(float t) override;

private:
    MoveBy(float duration, const Vec2& delta) : ActionInterval(duration), delta_(delta) {}
    template <class T, class... A>
    friend RefPtr<T> Make(A&&...);

    Vec2 delta_;
    Vec2 start_;
};

class ScaleTo : public ActionInterval {
public:
    static RefPtr<ScaleTo> Create(float duration, float scale) { return Create(duration, scale, scale); }
    static RefPtr<ScaleTo> Create(float duration, float scaleX, float scaleY);
    RefPtr<Action> Clone() const override;
    void StartWithTarget(Node* target) override;
    void Update(float t) override;

private:
    ScaleTo(float duration, float sx, float sy) : ActionInterval(duration), endX_(sx), endY_(sy) {}
    template <class T, class... A>
    friend RefPtr<T> Make(A&&...);

    float endX_;
    float endY_;
    float startX_ = 1;
    float startY_ = 1;
};

// Multiplies the scale the node has when the action starts.
class ScaleBy : public ActionInterval {
public:
    static RefPtr<ScaleBy> Create(float duration, float factor) { return Create(duration, factor, factor); }
    static RefPtr<ScaleBy> Create(float duration, float factorX, float factorY);
    RefPtr<Action> Clone() const override;
    void StartWithTarget(Node* target) override;
    void Update(float t) override;

private:
    ScaleBy(float duration, float fx, float fy) : ActionInterval(duration), factorX_(fx), factorY_(fy) {}
    template <class T, class... A>
    friend RefPtr<T> Make(A&&...);

    float factorX_;
    float factorY_;
    float startX_ = 1;
    float startY_ = 1;
};

// Changes the opacity byte to `opacity`; FadeIn and FadeOut are FadeTo 255 and FadeTo 0.
class FadeTo : public ActionInterval {
public:
    static RefPtr<FadeTo> Create(float duration, uint8_t opacity);
    RefPtr<Action> Clone() const override;
    void StartWithTarget(Node* target) override;
    void Update(float t) override;

protected:
    FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), end_(opacity) {}
    template <class T, class... A>
    friend RefPtr<T> Make(A&&...);

private:
    uint8_t end_;
    uint8_t start_ = 255;
};

struct FadeIn {
    static RefPtr<FadeTo> Create(float duration) { return FadeTo::Create(duration, 255); }
};
struct FadeOut {
    static RefPtr<FadeTo> Create(float duration) { return FadeTo::Create(duration, 0); }
};

// Rotates by `degrees`, clockwise positive, from the rotation at the start.
class RotateBy : public ActionInterval {
public:
    static RefPtr<RotateBy> Create(float duration, float degrees);
    RefPtr<Action> Clone() const override;
    void StartWithTarget(Node* target) override;
    void Update(float t) override;

private:
    RotateBy(float duration, float degrees) : ActionInterval(duration), delta_(degrees) {}
    template <class T, class... A>
    friend RefPtr<T> Make(A&&...);

    float delta_;
    float start_ = 0;
};

class RotateTo : public ActionInterval {
public:
    static RefPtr<RotateTo> Create(float duration, float degrees);
    RefPtr<Action> Clone() const override;
    void StartWithTarget(Node* target) override;
    void Update(float t) override;

private:
    RotateTo(float duration, float degrees) : ActionInterval(duration), end_(degrees) {}
    template <class T, class... A>
    friend RefPtr<T> Make(A&&...);

    float end_;
    float start_ = 0;
};

// Changes the colour tint to `color`.
class TintTo : public ActionInterval {
public:
    static RefPtr<TintTo> Create(float duration, const Color3B& color);
    RefPtr<Action> Clone() const override;
    void StartWithTarget(Node* target) override;
    void Update(float t) override;

private:
    TintTo(float duration, const Color3B& color) : ActionInterval(duration), end_(color) {}
    template <class T, class... A>
    friend RefPtr<T> Make(A&&...);

    Color3B end_;
    Color3B start_;
};

// Changes the colour tint by signed amounts per channel (results clamp to 0..255).
class TintBy : public ActionInterval {
public:
    static RefPtr<TintBy> Create(float duration, int deltaRed, int deltaGreen, int deltaBlue);
    RefPtr<Action> Clone() const override;
    void StartWithTarget(Node* target) override;
    void Update(float t) override;

private:
    TintBy(float duration, int dr, int dg, int db) : ActionInterval(duration), dr_(dr), dg_(dg), db_(db) {}
    template <class T, class... A>
    friend RefPtr<T> Make(A&&...);

    int dr_;
    int dg_;
    int db_;
    Color3B start_;
};

// The card flip of an orbiting camera, reduced to what a flat 2-D view shows: the node is squashed
// horizontally by cos(angle) around its centre while angle goes from `startAngleZ` by `deltaAngleZ`
// degrees. Radius and the second angle do not change a flat view and are kept only for the record.
class OrbitCamera : public ActionInterval {
public:
    static RefPtr<OrbitCamera> Create(float duration, float radius, float deltaRadius, float startAngleZ,
                                      float deltaAngleZ, float angleX, float deltaAngleX);
    RefPtr<Action> Clone() const override;
    void Update(float t) override;

private:
    OrbitCamera(float duration, float radius, float deltaRadius, float startAngleZ, float deltaAngleZ,
                float angleX, float deltaAngleX)
        : ActionInterval(duration),
          radius_(radius),
          deltaRadius_(deltaRadius),
          startAngleZ_(startAngleZ),
          deltaAngleZ_(deltaAngleZ),
          angleX_(angleX),
          deltaAngleX_(deltaAngleX) {}
    template <class T, class... A>
    friend RefPtr<T> Make(A&&...);

    float radius_;
    float deltaRadius_;
    float startAngleZ_;
    float deltaAngleZ_;
    float angleX_;
    float deltaAngleX_;
};

}  // namespace engine
