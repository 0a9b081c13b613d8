#include "social/CWindowNapThe.h"

#include "screens/CGui.h"
#include "social/SocialAssets.h"
#include "util/Layout.h"

void CWindowNapThe::Create() {
    const int w = c::Scaled(750);
    const int h = c::Scaled(600);
    CWindow::Create(w, h, nullptr, c::GUI_SCALE, true, true, true, false, false, false);
    const int boxW = c::Scaled(500);
    const int boxH = c::Scaled(100);
    serial_.Create(boxW, boxH, asset::IMG_EDITBOX, c::Scaled(35), CText::FONT_NORMAL);
    serial_.SetLength(15);
    serial_.Move((w - boxW) / 2, c::Scaled(200) - boxH / 2);
    AddChild(&serial_);
    code_.Create(boxW, boxH, asset::IMG_EDITBOX, c::Scaled(35), CText::FONT_NORMAL);
    code_.SetLength(15);
    code_.Move((w - boxW) / 2, c::Scaled(320) - boxH / 2);
    AddChild(&code_);
    ok_.Load(asset::BTN_BLUE_SMALL, c::Scaled(35), c::GUI_SCALE);
    ok_.Move(w / 2 - c::Scaled(170), c::Scaled(480));
    AddChild(&ok_);
    cancel_.Load(asset::BTN_RED_SMALL, c::Scaled(35), c::GUI_SCALE);
    cancel_.Move(w / 2 + c::Scaled(170), c::Scaled(480));
    AddChild(&cancel_);
    built_ = true;
}

void CWindowNapThe::InitLang() {
    SetTitle("NẠP THẺ");
    serial_.SetPalaceHoder("Nhập số Serial", c::Scaled(35), 0xffffff);
    code_.SetPalaceHoder("Nhập mã thẻ cào", c::Scaled(35), 0xffffff);
    ok_.SetText("Đồng ý");
    cancel_.SetText("Hủy bỏ");
}

void CWindowNapThe::Show(std::function<void()> action) {
    action_ = std::move(action);
    CWindow::Show();
}

void CWindowNapThe::SetVisible(bool visible) {
    CWindow::SetVisible(visible);
    if (!visible && built_) {
        serial_.SetText(std::string());
        code_.SetText(std::string());
    }
}

void CWindowNapThe::OnClickButton(CButton* button) {
    if (button == &ok_) {
        Gui.windowShop.controller.BtnSubmitNapThe_Click();
    } else if (button == &cancel_) {
        SetVisible(false);
    } else {
        CWindow::OnClickButton(button);
    }
}
