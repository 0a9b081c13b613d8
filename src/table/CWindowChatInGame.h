#pragma once
// The in-table chat window. A permanent window of the screen manager:
// built once by Create, captioned by InitLang, then only shown and hidden.

#include "ui/CWindow.h"

class CWindowChatInGame : public CWindow {
public:
    // Builds the window, hidden.
    void Create();
    // Sets the captions.
    void InitLang();
};
