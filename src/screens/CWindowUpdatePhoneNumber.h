#pragma once
// The phone-number window of the own profile: an information text, a box for the registration code
// and three buttons. "Đăng ký" sends the typed code to the zone ("ACITVE_MOBILE"); "Bỏ qua" closes the
// window; "Nhắn tin" does nothing. The screen manager does not build or open it.

#include <string>

#include "ui/CButton.h"
#include "ui/CEditbox.h"
#include "ui/CText.h"
#include "ui/CWindow.h"

class CWindowUpdatePhoneNumber : public CWindow {
public:
    static constexpr const char* NO_CODE_TEXT = "Chưa nhập mã đăng ký";

    void Create();
    void InitLang();
    void OnClickButton(CButton* button) override;

    void SetInformation(const std::string& text) { info_.SetText(text); }
    CEditbox& GetCodeBox() { return code_; }
    CButton& GetSkipButton() { return skip_; }
    CButton& GetRegisterButton() { return register_; }
    CButton& GetMessageButton() { return message_; }

private:
    void Register();

    CText info_;
    CEditbox code_;
    CButton skip_;
    CButton register_;
    CButton message_;
};
