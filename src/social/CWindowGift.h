#pragma once
// The gift-code window: a code box and a send button. A permanent window of the screen manager:
// built once by Create, captioned by InitLang, then only shown and hidden. The code is sent as typed;
// the server's answer is shown by the main menu's router.

#include "ui/CButton.h"
#include "ui/CEditbox.h"
#include "ui/CImage.h"
#include "ui/CWindow.h"

class CWindowGift : public CWindow {
public:
    void Create();
    void InitLang();
    void OnClickButton(CButton* button) override;
    // Sends the box's text, unless it is empty.
    void SendCode();

    CEditbox& GetCodeBox() { return code_; }
    CButton& GetSendButton() { return send_; }

private:
    CEditbox code_;
    CButton send_;
    CImage girl_;
};
