/*
 * Uses one edit box and two buttons for two questions, swapping the title, hint and button text
 * between them. The confirm click looks only at pending_: if a callback is stored it runs that,
 * otherwise it starts the lobby's search. EnterPassword changes just what the player sees, so its
 * caller must also store the callback with SetPendingConfirm.
 */
#include "screens/CWindowJoinTable.h"

#include <utility>

#include "screens/CGui.h"
#include "screens/ScreenAssets.h"
#include "util/Layout.h"

namespace {

constexpr const char* kNumberHint = "Nhập số bàn";
// After a password the hint is shown further right, as the password hint is.
constexpr const char* kNumberHintAfterPassword = "             Nhập số bàn";
constexpr const char* kPasswordHint = "          Nhập mật khẩu";

}  // namespace

void CWindowJoinTable::Create() {
    const int w = c::Scaled(750);
    const int h = c::Scaled(550);
    CWindow::Create(w, h, nullptr, c::GUI_SCALE, true, true, true, false, false, false);
    const int panelW = GetContentPanel().GetWidth();
    const int panelH = GetContentPanel().GetHeight();
    confirm_.Load(asset::BTN_BLUE_SMALL, 35, c::GUI_SCALE);
    confirm_.Move(panelW / 2 - confirm_.GetWidth() / 2 - c::Scaled(5), panelH + c::Scaled(60));
    AddChild(&confirm_);
    field_.Create(c::Scaled(500), c::Scaled(120), asset::IMG_EDITBOX, c::Scaled(35), CText::FONT_NORMAL);
    field_.SetLength(FIELD_LENGTH);
    field_.Move(c::Scaled(130), c::Scaled(210));
    AddChild(&field_);
    cancel_.Load(asset::BTN_RED_SMALL, 35, c::GUI_SCALE);
    cancel_.Move(panelW / 2 + cancel_.GetWidth() / 2 + c::Scaled(20), confirm_.GetY());
    AddChild(&cancel_);
}

void CWindowJoinTable::InitLang() {
    NumberMode(kNumberHint);
    cancel_.SetText("Hủy");
}

void CWindowJoinTable::NumberMode(const char* placeholder) {
    SetTitle("ĐẾN BÀN CHƠI");
    field_.SetText(std::string());
    field_.SetPalaceHoder(placeholder, c::Scaled(35), 0xffffff);
    confirm_.SetText("Tìm bàn");
    pending_ = nullptr;
}

void CWindowJoinTable::EnterPassword() {
    Show();
    SetTitle("MẬT KHẨU");
    field_.SetText(std::string());
    field_.SetPalaceHoder(kPasswordHint, c::Scaled(35), 0xffffff);
    confirm_.SetText("Xác nhận");
}

void CWindowJoinTable::OnClickButton(CButton* button) {
    CWindow::OnClickButton(button);
    if (button == &GetCloseButton() || button == &cancel_) {
        Hide();
    } else if (button == &confirm_) {
        if (pending_) {
            // The callback is moved to a local first, because hiding the window resets pending_
            // and would otherwise destroy the function while it runs.
            std::function<void()> run = std::move(pending_);
            // Runs before Hide, since the reset on hiding empties the field that holds the typed
            // password.
            run();
            Hide();
            // Comes after Hide so that this hint replaces the plain one set by SetVisible.
            NumberMode(kNumberHintAfterPassword);
        } else {
            Gui.frameLobby.SearchRoom();
            field_.SetText(std::string());
        }
    }
}

void CWindowJoinTable::SetVisible(bool visible) {
    const bool wasVisible = GetVisible();
    CWindow::SetVisible(visible);
    // Hiding an already hidden window with nothing pending changes nothing, which keeps the
    // shifted hint. A stored callback forces the reset even if the window was never shown.
    if (!visible && IsCreated() && (wasVisible || pending_)) {
        NumberMode(kNumberHint);
    }
}
