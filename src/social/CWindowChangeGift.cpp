#include "social/CWindowChangeGift.h"

#include "util/Layout.h"

void CWindowChangeGift::Create() {
    CWindow::Create(static_cast<int>(1700 * c::GUI_SCALE), static_cast<int>(950 * c::GUI_SCALE), nullptr,
                    c::GUI_SCALE, true, true, true, false, false, false);
}

void CWindowChangeGift::InitLang() {
    SetTitle("ĐỔI THƯỞNG");
}

void CWindowChangeGift::SetVisible(bool visible) {
    CWindow::SetVisible(visible);
}
