#pragma once
// The start-up notification window. A permanent window of the screen manager:
// built once by Create, captioned by InitLang, then only shown and hidden.

#include "ui/CWindow.h"

class CWindowNotification : public CWindow {
public:
    // Builds the window, hidden.
    void Create();
    // Sets the captions.
    void InitLang();
};
