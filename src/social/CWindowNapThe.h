#pragma once
// The phone-card top-up form. A permanent window of the screen manager:
// built once by Create, captioned by InitLang, then only shown and hidden.

#include "ui/CWindow.h"

class CWindowNapThe : public CWindow {
public:
    // Builds the window, hidden.
    void Create();
    // Sets the captions.
    void InitLang();
    // Shows or hides at once.
    void SetVisible(bool visible) override;
};
