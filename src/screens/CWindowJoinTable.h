#pragma once
// The go-to-table window, in two modes. Number mode (opened by the lobby's go-to-table button): the
// player types a table number and the lobby joins it. Password mode (EnterPassword, when a table asks
// for one): confirm runs the pending callback, which joins with the typed password. The window is in
// password mode exactly while a callback is pending; every way of closing it returns to number mode.

#include <functional>
#include <string>

#include "ui/CButton.h"
#include "ui/CEditbox.h"
#include "ui/CWindow.h"

class CWindowJoinTable : public CWindow {
public:
    static constexpr int FIELD_LENGTH = 15;

    void Create();
    // Sets number mode.
    void InitLang();
    // Shows the window as the table-password prompt.
    void EnterPassword();
    void SetPendingConfirm(std::function<void()> onConfirm) { pending_ = std::move(onConfirm); }
    bool IsPasswordMode() const { return static_cast<bool>(pending_); }
    std::string GetFieldText() const { return field_.GetText(); }
    void OnClickButton(CButton* button) override;
    // Hiding the window, whoever does it (HideAllPopup too), returns it to number mode and drops
    // the pending callback, so a number typed later never goes out as a password.
    void SetVisible(bool visible) override;

    CEditbox& GetField() { return field_; }
    CButton& GetConfirmButton() { return confirm_; }
    CButton& GetCancelButton() { return cancel_; }

private:
    void NumberMode(const char* placeholder);

    CEditbox field_;
    CButton confirm_;
    CButton cancel_;
    std::function<void()> pending_;
};
