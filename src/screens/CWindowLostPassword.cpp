#include "screens/CWindowLostPassword.h"

#include "util/Layout.h"

void CWindowLostPassword::Create() {
    CWindow::Create(static_cast<int>(1000 * c::GUI_SCALE), static_cast<int>(660 * c::GUI_SCALE), nullptr,
                    c::GUI_SCALE, true, true, true, false, false, false);
}

void CWindowLostPassword::InitLang() {
    SetTitle("QUÊN MẬT KHẨU");
}
