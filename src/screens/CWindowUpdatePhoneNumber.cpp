/*
 * Lays out a small window for typing a code and passes that code to the zone. Create positions the
 * controls and makes the window the listener of the three buttons, while InitLang only writes
 * texts. A tap comes in through OnClickButton, which either hides the window or hands over to
 * Register, where the box is read and checked before anything is sent.
 */
#include "screens/CWindowUpdatePhoneNumber.h"

#include "net/ConstantCommon.h"
#include "screens/CGui.h"
#include "screens/ScreenAssets.h"
#include "screens/ServerTalk.h"
#include "util/Helpers.h"
#include "util/Layout.h"

void CWindowUpdatePhoneNumber::Create() {
    const int w = c::Scaled(1500);
    const int h = c::Scaled(800);
    CWindow::Create(w, h, nullptr, c::GUI_SCALE, true, true, true, false, false, false);
    const int panelW = GetContentPanel().GetWidth();
    const int panelH = GetContentPanel().GetHeight();
    info_.Create(c::Scaled(30), 0, 0, 0, 2, 0xffffff);
    info_.SetWidth(w - c::Scaled(30), true);
    info_.Move(w / 2, h / 2 - c::Scaled(150));
    AddChild(&info_);
    code_.Create(c::Scaled(350), c::Scaled(100), asset::IMG_EDITBOX, c::Scaled(35), CText::FONT_NORMAL);
    code_.Move(panelW / 2 - code_.GetWidth() / 2 + c::Scaled(15), panelH - c::Scaled(230));
    AddChild(&code_);
    // The three buttons side by side under the panel, "Đăng ký" in the middle.
    CButton* const row[] = {&skip_, &register_, &message_};
    const char* const pictures[] = {asset::BTN_RED_SMALL, asset::BTN_BLUE_SMALL, asset::BTN_BLUE_SMALL};
    for (int i = 0; i < 3; ++i) {
        row[i]->Load(pictures[i], 30, c::GUI_SCALE);
    }
    const int gap = c::Scaled(40);
    const int bw = register_.GetWidth();
    for (int i = 0; i < 3; ++i) {
        // The factor (i - 1) gives -1, 0 and 1, so register_ stands in the centre and its
        // neighbours one button width plus the gap to either side. The width is read after Load
        // has given the button its picture.
        row[i]->Move(panelW / 2 + c::Scaled(15) + (i - 1) * (bw + gap), panelH + c::Scaled(60));
        AddChild(row[i]);
        row[i]->HandleEventCallback(this);
    }
}

void CWindowUpdatePhoneNumber::InitLang() {
    SetTitle("Cập nhật SDT");
    code_.SetPalaceHoder("Mã đăng ký", c::Scaled(35), 0xffffff);
    skip_.SetText("Bỏ qua");
    register_.SetText("Đăng ký");
    message_.SetText("Nhắn tin");
}

void CWindowUpdatePhoneNumber::OnClickButton(CButton* button) {
    CWindow::OnClickButton(button);
    if (button == &skip_) {
        Hide();
    } else if (button == &register_) {
        Register();
    }
}

void CWindowUpdatePhoneNumber::Register() {
    // Trimmed before the test, so a text of blanks alone counts as no code.
    const std::string code = e::Trim(code_.GetText());
    if (code.empty()) {
        Gui.ShowMessage(NO_CODE_TEXT);
        return;
    }
    talk::Object params = talk::NewObject();
    params->PutUtfString("giftCode", code);
    talk::SendZone(ACITVE_MOBILE, params);
}
