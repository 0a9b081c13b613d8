#pragma once
// Shows part of a sprite by a percentage: radial (a clockwise sweep from 12 o'clock around the midpoint;
// counter-clockwise when reversed) or bar (growing from the midpoint along the bar change rate's axes).
// The sprite is not a child: the renderer draws its texture rectangle clipped to the shown part, with
// this node's transform, colour and opacity.

#include "platform/engine/Node.h"
#include "platform/engine/Sprite.h"

namespace engine {

class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    // Null when `sprite` is null.
    static RefPtr<ProgressTimer> Create(Sprite* sprite);

    NodeKind GetKind() const override { return NodeKind::ProgressTimer; }

    void SetType(Type type) { type_ = type; }
    Type GetType() const { return type_; }
    // Clamped to 0..100.
    void SetPercentage(float percentage);
    float GetPercentage() const { return percentage_; }
    void SetReverseDirection(bool reverse) { reverse_ = reverse; }
    bool IsReverseDirection() const { return reverse_; }
    // Fractions of the content size: the radial centre, or where a bar starts growing.
    void SetMidpoint(const Vec2& midpoint) { midpoint_ = midpoint; }
    const Vec2& GetMidpoint() const { return midpoint_; }
    // Bars: (1, 0) grows horizontally only, (0, 1) vertically only.
    void SetBarChangeRate(const Vec2& rate) { barChangeRate_ = rate; }
    const Vec2& GetBarChangeRate() const { return barChangeRate_; }
    void SetSprite(Sprite* sprite);
    Sprite* GetSprite() const { return sprite_.get(); }

    explicit ProgressTimer(Sprite* sprite);

private:
    RefPtr<Sprite> sprite_;
    Type type_ = Type::Radial;
    float percentage_ = 0;
    bool reverse_ = false;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
};

}  // namespace engine
