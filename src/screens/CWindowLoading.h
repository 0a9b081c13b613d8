#pragma once
// The busy overlay: a spinning picture over the dimmed screen, shown while a request waits for its
// answer and hidden by the answer's handler. It has no time limit of its own. While shown it takes
// every press that reaches it; releases and moves pass through. In the popup layer it lies below the
// message box and above every other window.

#include "ui/CFrameAnimate.h"
#include "ui/CImage.h"

class CWindowLoading : public CFrameAnimate {
public:
    // Builds the overlay at the window's centre.
    void Create();
    // Shows the overlay with its opening animation; nothing happens when it is already visible.
    void Show();
    // Hides at once, without animation.
    void Hide();
    // Resets scale and opacity, then shows or hides; the spinner turns while visible.
    void SetVisible(bool visible);
    // Steps the dim layer's tweens, then its own.
    void OnUpdate(float dt);
    // Offers the press to the children, then takes it whatever they answered.
    bool OnTouchBegin(int id, float x, float y, bool repeat) override;

    CImage& GetSpinner() { return spinner_; }
    CFrameAnimate& GetDimLayer() { return dim_; }

private:
    CImage spinner_;
    CFrameAnimate dim_;
};
