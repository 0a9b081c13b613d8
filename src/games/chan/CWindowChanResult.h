#pragma once
// The Chan declared-result popup, a permanent window of the screen manager: built once by Create,
// captioned by InitLang. Show puts the server's verdict up for SHOW_SECONDS, whatever the player does.

#include <string>

#include "ui/CBox.h"
#include "ui/CText.h"
#include "ui/CWindow.h"

class CWindowChanResult : public CWindow {
public:
    static constexpr float SHOW_SECONDS = 4.0f;

    // Builds the window, hidden.
    void Create();
    // Sets the captions.
    void InitLang();
    void SetMessage(const std::string& text);
    // Shows the popup and hides it SHOW_SECONDS later (a new Show starts the time again).
    void Show() override;
    CText& GetText() { return text_; }

private:
    CBox box_;
    CText text_;
};
