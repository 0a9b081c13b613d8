/*
 * Each Update ignores its progress argument and applies the whole effect at once, so a second call
 * applies it again. Without a target the node actions do nothing, while CallFunc needs no target.
 * Clone goes back through Create with the stored arguments.
 */
#include "platform/engine/InstantActions.h"

#include "platform/engine/Node.h"

namespace engine {

RefPtr<Show> Show::Create() {
    return Make<Show>();
}
RefPtr<Action> Show::Clone() const {
    return Create();
}
void Show::Update(float) {
    if (target_ != nullptr) {
        target_->SetVisible(true);
    }
}

RefPtr<Hide> Hide::Create() {
    return Make<Hide>();
}
RefPtr<Action> Hide::Clone() const {
    return Create();
}
void Hide::Update(float) {
    if (target_ != nullptr) {
        target_->SetVisible(false);
    }
}

RefPtr<Place> Place::Create(const Vec2& position) {
    return Make<Place>(position);
}
RefPtr<Action> Place::Clone() const {
    return Create(position_);
}
void Place::Update(float) {
    if (target_ != nullptr) {
        target_->SetPosition(position_);
    }
}

RefPtr<CallFunc> CallFunc::Create(std::function<void()> function) {
    return Make<CallFunc>(std::move(function));
}
// Copies the function object: values captured by copy are duplicated, while captured pointers and
// references still lead to the same objects.
RefPtr<Action> CallFunc::Clone() const {
    return Create(function_);
}
void CallFunc::Update(float) {
    // Calling an empty std::function would throw std::bad_function_call.
    if (function_) {
        function_();
    }
}

RefPtr<RemoveSelf> RemoveSelf::Create() {
    return Make<RemoveSelf>();
}
RefPtr<Action> RemoveSelf::Clone() const {
    return Create();
}
void RemoveSelf::Update(float) {
    if (target_ != nullptr) {
        target_->RemoveFromParent(true);
    }
}

}  // namespace engine
