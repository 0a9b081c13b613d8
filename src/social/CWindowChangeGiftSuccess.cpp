/*
 * Builds the success popup around a dim child frame and restores full scale and opacity on each
 * visibility change, so an interrupted tween leaves no trace.
 */
#include "social/CWindowChangeGiftSuccess.h"

#include "util/Layout.h"

void CWindowChangeGiftSuccess::Create() {
    CFrameAnimate::Create();
    dim_.Create();
    AddChild(&dim_);
    Move(c::WINDOW_WIDTH / 2, c::WINDOW_HEIGHT / 2);
    SetVisible(false);
}

void CWindowChangeGiftSuccess::SetVisible(bool visible) {
    SetScale(1.0f);
    SetOpacity(1.0f);
    dim_.SetOpacity(1.0f);
    CFrameAnimate::SetVisible(visible);
}

void CWindowChangeGiftSuccess::OnUpdate(float dt) {
    dim_.OnUpdate(dt);
    CFrameAnimate::OnUpdate(dt);
}
