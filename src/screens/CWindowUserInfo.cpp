#include "screens/CWindowUserInfo.h"

#include "util/Layout.h"

void CWindowUserInfo::Create() {
    CWindow::Create(static_cast<int>(1700 * c::GUI_SCALE), static_cast<int>(950 * c::GUI_SCALE), nullptr,
                    c::GUI_SCALE, true, true, true, false, false, false);
}

void CWindowUserInfo::InitLang() {}

void CWindowUserInfo::SetVisible(bool visible) {
    CWindow::SetVisible(visible);
}

void CWindowUserInfo::ShowUserInfo() {
    Show();
}
