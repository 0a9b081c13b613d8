#pragma once
// The settings window: sound, vibration and invitation switches, quit and support. A permanent window of the
// screen manager: built once by Create, captioned by InitLang, then only shown and hidden.

#include "ui/CWindow.h"

class CWindowSetting : public CWindow {
public:
    // Builds the window, hidden.
    void Create();
    // Sets the captions.
    void InitLang();
    // Sets the switches from the settings store, then shows the window.
    void ShowSetting();
};
