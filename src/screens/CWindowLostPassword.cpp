/*
 * Stacks a guide text, a name field and two buttons, and hands both clicks to the login
 * controller. InitLang writes its texts into the widgets that Create builds, while the guide is
 * filled from outside through SetGuide.
 */
#include "screens/CWindowLostPassword.h"

#include "screens/CGui.h"
#include "screens/ScreenAssets.h"
#include "util/Layout.h"

void CWindowLostPassword::Create() {
    const int w = c::Scaled(1000);
    const int h = c::Scaled(660);
    CWindow::Create(w, h, nullptr, c::GUI_SCALE, true, true, true, false, false, false);
    const int panelW = GetContentPanel().GetWidth();
    const int panelH = GetContentPanel().GetHeight();
    guide_.Create(c::Scaled(35), 0, 0, 0, 2, 0xffffff);
    guide_.SetWidth(panelW - c::Scaled(170), true);
    guide_.Move(w / 2, h / 2 - c::Scaled(60));
    AddChild(&guide_);
    field_.Create(c::Scaled(500), c::Scaled(100), asset::IMG_BOX_TITLE_2, c::Scaled(35), CText::FONT_NORMAL);
    field_.SetLength(FIELD_LENGTH);
    field_.Move(panelW / 2 - field_.GetWidth() / 2 + c::Scaled(15), panelH - c::Scaled(130));
    AddChild(&field_);
    ok_.Load(asset::BTN_BLUE_SMALL, 30, c::GUI_SCALE);
    // Each button is shifted from the middle by half its own width plus a gap. With both 200 wide
    // at scale 1, they land at -105 and +120 from the middle.
    ok_.Move(panelW / 2 - ok_.GetWidth() / 2 - c::Scaled(5), panelH + c::Scaled(60));
    AddChild(&ok_);
    support_.Load(asset::BTN_RED_SMALL, 30, c::GUI_SCALE);
    support_.Move(panelW / 2 + support_.GetWidth() / 2 + c::Scaled(20), ok_.GetY());
    AddChild(&support_);
}

void CWindowLostPassword::InitLang() {
    field_.SetPalaceHoder("Tên đăng nhập", c::Scaled(35), 0xffffff);
    SetTitle("QUÊN MẬT KHẨU");
    ok_.SetText("OK");
    support_.SetText("Gọi CSKH");
}

void CWindowLostPassword::OnClickButton(CButton* button) {
    CWindow::OnClickButton(button);
    if (button == &support_) {
        Gui.frameLogin.loginController.CallCSKH();
    } else if (button == &ok_) {
        // The name goes out exactly as typed, an empty string included, because no check is made
        // before this call.
        Gui.frameLogin.loginController.SubmitFogotPass(field_.GetText());
    }
}
