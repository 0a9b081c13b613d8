/*
 * Opens a titled window frame of 1300 by 850 units, scaled by GUI_SCALE, and sets no texts.
 */
#include "screens/CWindowSelectAvatar.h"

#include "util/Layout.h"

void CWindowSelectAvatar::Create() {
    CWindow::Create(static_cast<int>(1300 * c::GUI_SCALE), static_cast<int>(850 * c::GUI_SCALE), nullptr,
                    c::GUI_SCALE, true, true, true, false, false, false);
}

void CWindowSelectAvatar::InitLang() {}
