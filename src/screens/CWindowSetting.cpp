#include "screens/CWindowSetting.h"

#include "util/Layout.h"

void CWindowSetting::Create() {
    CWindow::Create(static_cast<int>(950 * c::GUI_SCALE), static_cast<int>(550 * c::GUI_SCALE), nullptr,
                    c::GUI_SCALE, false, true, true, false, false, false);
}

void CWindowSetting::InitLang() {
    SetTitle("Cài đặt");
}

void CWindowSetting::ShowSetting() {
    Show();
}
