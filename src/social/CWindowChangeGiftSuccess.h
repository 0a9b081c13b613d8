#pragma once
// The reward-exchange success popup: a dimmed panel that shows what the exchange delivered. A
// permanent member of the screen manager, built once by Create and then only shown and hidden.

#include "ui/CFrameAnimate.h"

class CWindowChangeGiftSuccess : public CFrameAnimate {
public:
    // Builds the popup, hidden.
    void Create();
    // Resets scale and opacity (its dim layer's too) to 1, then shows or hides it.
    void SetVisible(bool visible);
    // Steps the dim layer's tweens, then its own.
    void OnUpdate(float dt);

private:
    CFrameAnimate dim_;
};
