#include "social/CWindowShop.h"

#include "util/Layout.h"

void CWindowShop::Create() {
    CWindow::Create(static_cast<int>(1700 * c::GUI_SCALE), static_cast<int>(950 * c::GUI_SCALE), nullptr,
                    c::GUI_SCALE, true, true, true, false, false, false);
}

void CWindowShop::InitLang() {
    SetTitle("NẠP TIỀN");
}

void CWindowShop::SetVisible(bool visible) {
    CWindow::SetVisible(visible);
}
