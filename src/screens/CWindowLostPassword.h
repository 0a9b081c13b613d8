#pragma once
// The forgotten-password window: a guide text, a user-name field, OK (asks for a new password by SMS)
// and a button that calls customer service. The login controller fills the guide and carries out
// both buttons; the window stays open after either.

#include <string>

#include "ui/CButton.h"
#include "ui/CEditbox.h"
#include "ui/CText.h"
#include "ui/CWindow.h"

class CWindowLostPassword : public CWindow {
public:
    static constexpr int FIELD_LENGTH = 15;

    void Create();
    void InitLang();
    // The guide shown above the field (plain text).
    void SetGuide(const std::string& text) { guide_.SetText(text); }
    std::string GetGuide() const { return guide_.GetText(); }
    void ClearField() { field_.SetText(std::string()); }
    void OnClickButton(CButton* button) override;

    CEditbox& GetField() { return field_; }
    CButton& GetOkButton() { return ok_; }
    CButton& GetSupportButton() { return support_; }

private:
    CText guide_;
    CButton ok_;
    CButton support_;
    CEditbox field_;
};
