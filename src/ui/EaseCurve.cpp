#include "ui/EaseCurve.h"

#include "platform/engine/Ease.h"

namespace ease {
namespace {

// The tweens' elastic curves use a period of 1.0, the engine's own default is 0.3.
constexpr float kElasticPeriod = 1.0f;

}  // namespace

// The engine numbers its curves in the toolkit's order (linear 0, sine in 1 ... bounce in-out 30).
float Apply(int id, float t) {
    if (id < 1 || id > 30) {
        return t;
    }
    return engine::Ease(static_cast<engine::EaseKind>(id), t, kElasticPeriod);
}

}  // namespace ease
