#include "platform/engine/ProgressTimer.h"

#include <algorithm>

namespace engine {

RefPtr<ProgressTimer> ProgressTimer::Create(Sprite* sprite) {
    if (sprite == nullptr) {
        return nullptr;
    }
    return Make<ProgressTimer>(sprite);
}

ProgressTimer::ProgressTimer(Sprite* sprite) {
    SetAnchorPoint({0.5f, 0.5f});
    SetSprite(sprite);
}

void ProgressTimer::SetPercentage(float percentage) {
    // NaN from a division by a zero maximum shows as empty.
    percentage_ = percentage > 0 ? std::min(100.0f, percentage) : 0;
}

void ProgressTimer::SetSprite(Sprite* sprite) {
    sprite_.reset(sprite);
    SetContentSize(sprite_ ? sprite_->GetContentSize() : Size());
}

}  // namespace engine
