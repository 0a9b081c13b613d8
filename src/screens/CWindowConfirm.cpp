/*
 * Asks one question at a time and turns the answer into an action. SetMessage records the type,
 * the text and, in its second form, two callbacks, then shows the box; a later press on OK reaches
 * RunOk, which switches on the recorded type. Cancel matters only for the callback type. One box
 * serves the whole interface, so a new question overwrites the type and text of the previous one.
 */
#include "screens/CWindowConfirm.h"

#include <utility>

#include "net/CClient.h"
#include "net/CGameUserData.h"
#include "net/CNetwork.h"
#include "net/ConstantCommon.h"
#include "screens/CGui.h"
#include "screens/ScreenAssets.h"
#include "util/Layout.h"

void CWindowConfirm::Create() {
    const int w = c::Scaled(790);
    const int h = c::Scaled(550);
    CWindow::Create(w, h, nullptr, c::GUI_SCALE, true, true, true, false, false, false);
    type_ = PLAIN;
    text_.Create(c::Scaled(40), 0, 0);
    text_.SetWidth(GetContentPanel().GetWidth() - c::Scaled(60), true);
    text_.Move(w / 2, h / 2 - c::Scaled(40));
    AddChild(&text_);
    const int panelW = GetContentPanel().GetWidth();
    const int panelH = GetContentPanel().GetHeight();
    ok_.Load(asset::BTN_BLUE_SMALL, 35, c::GUI_SCALE);
    ok_.Move(panelW / 2 - ok_.GetWidth() / 2 - c::Scaled(5), panelH + c::Scaled(60));
    AddChild(&ok_);
    cancel_.Load(asset::BTN_RED_SMALL, 35, c::GUI_SCALE);
    cancel_.Move(panelW / 2 + cancel_.GetWidth() / 2 + c::Scaled(20), ok_.GetY());
    AddChild(&cancel_);
}

void CWindowConfirm::InitLang() {
    SetTitle(GAME_TITLE);
    ok_.SetText("Xác nhận");
    cancel_.SetText("Hủy bỏ");
}

// This form leaves the stored callbacks alone, so with RUN_CALLBACK it would run whatever the
// other form stored last.
void CWindowConfirm::SetMessage(const std::string& text, int type) {
    type_ = type;
    text_.SetText(text);
    Show();
}

void CWindowConfirm::SetMessage(const std::string& text, std::function<void()> onOk,
                                std::function<void()> onCancel) {
    type_ = RUN_CALLBACK;
    text_.SetText(text);
    onOk_ = std::move(onOk);
    onCancel_ = std::move(onCancel);
    Show();
}

void CWindowConfirm::OnClickButton(CButton* button) {
    // The close button goes to the base class alone and returns before the type is looked at.
    if (button == &GetCloseButton()) {
        CWindow::OnClickButton(button);
        return;
    }
    if (button == &ok_) {
        // The box is hidden before the action, since a callback may ask the next question in this
        // same box and a later Hide would close it.
        Hide();
        RunOk();
    } else if (button == &cancel_) {
        Hide();
        if (type_ == RUN_CALLBACK && onCancel_) {
            // A copy: the callback may set a new question, which replaces the stored one.
            std::function<void()> run = onCancel_;
            run();
        }
    }
}

void CWindowConfirm::RunOk() {
    switch (type_) {
        case QUIT:
            Client.ExitGame();
            break;
        case LOGOUT:
            Network.Disconnect();
            Client.SetStage(0);
            GameUserData.SetIsAutoLogin(false);
            Gui.frameLogin.ShowLoginForm(true);
            break;
        case RUN_CALLBACK:
            if (onOk_) {
                // Run from a copy for the same reason as in Cancel: assigning onOk_ while it
                // executes would destroy the running function.
                std::function<void()> run = onOk_;
                run();
            }
            break;
        case SHOP:
            Gui.windowShop.Show();
            break;
        default:
            break;
    }
}
