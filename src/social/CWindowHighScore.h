#pragma once
// The leaderboards, with their controller. A permanent window of the screen manager:
// built once by Create, captioned by InitLang, then only shown and hidden.

#include "ui/CWindow.h"

class CWindowHighScore : public CWindow {
public:
    // Builds the window, hidden.
    void Create();
    // Sets the captions.
    void InitLang();
    // Opens the window.
    void Show() override;
};
