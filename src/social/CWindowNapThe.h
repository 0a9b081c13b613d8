#pragma once
// The phone-card top-up form: serial and card-code boxes, OK and cancel. A permanent window of the
// screen manager: built once by Create, captioned by InitLang, then only shown and hidden. OK asks
// the shop's controller to submit; hiding empties both boxes, so a card code never stays on screen.

#include <functional>
#include <string>

#include "ui/CButton.h"
#include "ui/CEditbox.h"
#include "ui/CWindow.h"

class CWindowNapThe : public CWindow {
public:
    void Create();
    void InitLang();
    // Shows the form and stores `action` (kept; OK goes to the shop's controller).
    void Show(std::function<void()> action);
    void SetVisible(bool visible) override;
    void OnClickButton(CButton* button) override;

    std::string GetSerial() const { return serial_.GetText(); }
    std::string GetCardCode() const { return code_.GetText(); }
    CEditbox& GetSerialBox() { return serial_; }
    CEditbox& GetCodeBox() { return code_; }
    CButton& GetOkButton() { return ok_; }
    CButton& GetCancelButton() { return cancel_; }

private:
    CEditbox serial_;
    CEditbox code_;
    CButton ok_;
    CButton cancel_;
    std::function<void()> action_;
    bool built_ = false;
};
