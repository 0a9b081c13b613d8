/*
 * Dims the screen and turns a spinner at its centre. Show and Hide both go through SetVisible,
 * which first puts scale and opacity back to full and restarts or stops the spinner. Show
 * therefore adds its fade and opening scale only afterwards.
 */
#include "screens/CWindowLoading.h"

#include "platform/engine/CompositeActions.h"
#include "platform/engine/IntervalActions.h"
#include "screens/ScreenAssets.h"
#include "ui/UiAssets.h"
#include "ui/EaseCurve.h"
#include "ui/UiAssets.h"
#include "util/Layout.h"

namespace {

// The spinner turns 60 degrees every 0.2 seconds.
constexpr float kSpinStep = 0.2f;
constexpr float kSpinDegrees = 60.0f;
// The ease of the opening scale.
constexpr int kOpenEase = ease::BACK_OUT;

}  // namespace

void CWindowLoading::Create() {
    CFrameAnimate::Create();
    dim_.LoadImage(asset::IMG_BLACK);
    dim_.SetScale(static_cast<float>(c::WINDOW_WIDTH), static_cast<float>(c::WINDOW_HEIGHT));
    // The overlay's own origin is the window's centre, so the dim layer starts half its size to
    // the left and above: a width of 1280 gives x = -640.
    dim_.SetPosition(static_cast<float>(-dim_.GetWidth() / 2), static_cast<float>(-dim_.GetHeight() / 2));
    dim_.SetZOrder(-1);
    AddChild(&dim_);
    spinner_.Load(asset::IMG_LOADING);
    spinner_.SetAnchorPointCenter();
    spinner_.SetScale(c::GUI_SCALE);
    spinner_.Move(0, 0);
    AddChild(&spinner_);
    SetPosition(static_cast<float>(c::WINDOW_WIDTH / 2), static_cast<float>(c::WINDOW_HEIGHT / 2));
}

void CWindowLoading::Show() {
    // A second request during the wait must not restart the opening animation.
    if (GetVisible()) {
        return;
    }
    RemoveAllAction();
    SetVisible(true);
    // SetVisible has just made the layer opaque; it must be clear again before the fade begins.
    dim_.SetOpacity(0.0f);
    dim_.RemoveAllAction();
    dim_.AddActionFade(0.0f, 0.5f, 0.1f, 0.1f);
    AddActionScale(0.6f, 1.0f, 0.0f, 0.2f)->SetEase(kOpenEase);
}

void CWindowLoading::Hide() {
    SetVisible(false);
}

void CWindowLoading::SetVisible(bool visible) {
    SetScale(1.0f);
    SetOpacity(1.0f);
    dim_.SetOpacity(1.0f);
    CFrameAnimate::SetVisible(visible);
    // RepeatForever does not end by itself, so without this stop a repeated SetVisible(true) would
    // add a second rotation.
    spinner_.StopAllAction();
    if (visible) {
        spinner_.RunAction(engine::RepeatForever::Create(engine::RotateBy::Create(kSpinStep, kSpinDegrees)));
    }
}

void CWindowLoading::OnUpdate(float dt) {
    dim_.OnUpdate(dt);
    CFrameAnimate::OnUpdate(dt);
}

bool CWindowLoading::OnTouchBegin(int id, float x, float y, bool repeat) {
    CFrameAnimate::OnTouchBegin(id, x, y, repeat);
    return true;
}
