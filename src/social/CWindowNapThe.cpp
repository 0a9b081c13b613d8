/*
 * Gives the top-up window its title and a 900 by 650 size, scaled and truncated; visibility goes
 * straight to CWindow.
 */
#include "social/CWindowNapThe.h"

#include "util/Layout.h"

void CWindowNapThe::Create() {
    CWindow::Create(static_cast<int>(900 * c::GUI_SCALE), static_cast<int>(650 * c::GUI_SCALE), nullptr,
                    c::GUI_SCALE, true, true, true, false, false, false);
}

void CWindowNapThe::InitLang() {
    SetTitle("NẠP THẺ");
}

void CWindowNapThe::SetVisible(bool visible) {
    CWindow::SetVisible(visible);
}
