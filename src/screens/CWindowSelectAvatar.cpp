#include "screens/CWindowSelectAvatar.h"

#include "screens/CGui.h"
#include "screens/CWindowUserInfo.h"
#include "util/CAssets.h"
#include "util/Layout.h"

std::string CWindowSelectAvatar::AvatarValue(int index) {
    return "avatar" + std::to_string(index + 1);
}

void CWindowSelectAvatar::Create() {
    const float g = c::GUI_SCALE;
    const int w = static_cast<int>(900 * g);
    const int h = static_cast<int>(800 * g);
    CWindow::Create(w, h, nullptr, g, true, true, true, false, false, false);
    view_.Create(w - static_cast<int>(30 * g), h - static_cast<int>(165 * g), false);
    view_.Move(static_cast<int>(15 * g), static_cast<int>(140 * g));
    AddChild(&view_);
    for (size_t i = 0; i < avatars_.size(); ++i) {
        CButton& avatar = avatars_[i];
        avatar.Load(assets::AvatarPicture(static_cast<int>(i) + 1), 30, g);
        avatar.cancelOnMove = true;
        const int column = static_cast<int>(i % 4);
        const int row = static_cast<int>(i / 4);
        const int aw = avatar.GetWidth();
        const int ah = avatar.GetHeight();
        avatar.Move(aw / 2 + static_cast<int>(35 * g) + column * (aw + static_cast<int>(20 * g)),
                    ah / 2 + row * (ah + static_cast<int>(20 * g)));
        view_.AddChild(&avatar);
        avatar.HandleEventCallback(this);
    }
    view_.InitSizeAndPosition();
}

void CWindowSelectAvatar::InitLang() {
    SetTitle("CHỌN AVATAR");
}

void CWindowSelectAvatar::OnClickButton(CButton* button) {
    CWindow::OnClickButton(button);
    for (size_t i = 0; i < avatars_.size(); ++i) {
        if (button == &avatars_[i]) {
            Gui.windowUserInfo.GetController().ChangeAvatar(AvatarValue(static_cast<int>(i)));
            Hide();
            return;
        }
    }
}
