#pragma once
// The go-to-table window, also the table-password prompt. A permanent window of the screen manager:
// built once by Create, captioned by InitLang, then only shown and hidden.

#include <functional>
#include <string>
#include <utility>
#include "ui/CWindow.h"

class CWindowJoinTable : public CWindow {
public:
    // Builds the window, hidden.
    void Create();
    // Sets the captions.
    void InitLang();
    // Shows the window as the table-password prompt; `onConfirm` runs on confirm and reads the field.
    void EnterPassword();
    void SetPendingConfirm(std::function<void()> onConfirm) { pending_ = std::move(onConfirm); }
    std::string GetFieldText() const;

private:
    std::function<void()> pending_;
};
