#include "table/TableEffects.h"

#include "platform/engine/CompositeActions.h"
#include "platform/engine/InstantActions.h"
#include "platform/engine/IntervalActions.h"
#include "ui/CText.h"
#include "util/Layout.h"

namespace table {

CDots WaitingDots(float t) {
    if (t > 2.0f) {
        return {"   ", true};
    }
    if (t > 1.5f && t < 2.0f) {
        return {"...", false};
    }
    if (t > 1.0f && t < 1.5f) {
        return {".. ", false};
    }
    if (t > 0.5f && t < 1.0f) {
        return {".  ", false};
    }
    return {"   ", false};
}

std::string WaitingText(float& dotsTime, float dt) {
    dotsTime += dt;
    const CDots dots = WaitingDots(dotsTime);
    if (dots.restart) {
        dotsTime = 0;
    }
    return std::string(TEXT_WAITING) + dots.tail;
}

float TextEffectScale(int windowWidth, int textWidth) {
    if (textWidth <= 0) {
        return 0.0f;
    }
    return static_cast<float>(windowWidth * 0.75 / textWidth);
}

void ShowTextEffect(CText* label, const std::string& text) {
    if (label == nullptr || !label->IsCreated()) {
        return;
    }
    const float layoutScale = c::GUI_SCALE;
    label->SetText(text);
    const float scale = TextEffectScale(c::WINDOW_WIDTH, label->GetWidth());
    if (scale > 0) {
        label->SetScale(scale);
    }
    label->SetZOrder(100);
    label->StopAllAction();
    CText target = *label;
    const float endScale = 1.5f * layoutScale;
    label->RunAction(engine::Sequence::Create(
        {engine::Spawn::Create({engine::FadeIn::Create(1.0f), engine::ScaleTo::Create(1.0f, 3 * layoutScale)}),
         engine::FadeOut::Create(0.3f),
         engine::CallFunc::Create([target, endScale]() mutable { target.SetScale(endScale); })}));
}

}  // namespace table
