/*
 * Puts a text box, a send button and a picture on one window and turns a press of the button into
 * a zone request that carries the typed text. Create places the widgets and InitLang captions
 * them; OnClickButton hands the send button to SendCode.
 */
#include "social/CWindowGift.h"

#include "net/ConstantCommon.h"
#include "screens/ServerTalk.h"
#include "social/SocialAssets.h"
#include "util/Layout.h"

void CWindowGift::Create() {
    const int w = c::Scaled(1000);
    const int h = c::Scaled(700);
    CWindow::Create(w, h, nullptr, c::GUI_SCALE, true, true, true, false, false, false);
    const int boxW = c::Scaled(400);
    const int boxH = c::Scaled(100);
    // Before scaling the box goes to x 1000 - 500 = 500 and y 250 - 50 = 200, the button to x 500
    // + 200 - 10 = 690 and y 400.
    code_.Create(boxW, boxH, asset::IMG_EDITBOX, c::Scaled(35), CText::FONT_NORMAL);
    code_.SetLength(50);
    code_.Move(w - c::Scaled(500), c::Scaled(250) - boxH / 2);
    AddChild(&code_);
    send_.Load(asset::BTN_GIFTCODE, c::Scaled(35), c::GUI_SCALE);
    send_.Move(w - c::Scaled(500) + boxW / 2 - c::Scaled(10), c::Scaled(250) + c::Scaled(150));
    AddChild(&send_);
    girl_.Load(asset::IMG_GIRL_3);
    girl_.SetScale(c::GUI_SCALE * 0.75f);
    // The picture stands on the content panel's lower edge, inside the window's frame.
    const int panelBottom = GetContentPanel().GetY() + GetContentPanel().GetHeight();
    girl_.Move(c::Scaled(40), panelBottom - girl_.GetHeight());
    AddChild(&girl_);
}

void CWindowGift::InitLang() {
    SetTitle("QUÀ TẶNG");
    code_.SetPalaceHoder("Mã quà tặng", c::Scaled(30), 0xffffff);
}

void CWindowGift::OnClickButton(CButton* button) {
    if (button == &send_) {
        SendCode();
        return;
    }
    // Other buttons belong to the base window.
    CWindow::OnClickButton(button);
}

void CWindowGift::SendCode() {
    const std::string code = code_.GetText();
    // Nothing is sent for an empty box.
    if (code.empty()) {
        return;
    }
    talk::Object params = talk::NewObject();
    params->PutUtfString(Params::GIFT_CODE, code);
    talk::SendZone(RECEIVE_GIFT_CODE, params);
}
