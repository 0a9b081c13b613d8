#include "screens/CWindowNotification.h"

#include "util/Layout.h"

void CWindowNotification::Create() {
    CWindow::Create(static_cast<int>(1750 * c::GUI_SCALE), static_cast<int>(950 * c::GUI_SCALE), nullptr,
                    c::GUI_SCALE, false, true, true, false, false, false);
}

void CWindowNotification::InitLang() {
    SetTitle("THÔNG BÁO");
}
