/*
 * Sets the mail window's size, 1700 by 950 scaled and cut to whole units, and title.
 */
#include "social/CWindowMail.h"

#include "util/Layout.h"

void CWindowMail::Create() {
    CWindow::Create(static_cast<int>(1700 * c::GUI_SCALE), static_cast<int>(950 * c::GUI_SCALE), nullptr,
                    c::GUI_SCALE, true, true, true, false, false, false);
}

void CWindowMail::InitLang() {
    SetTitle("Thông tin");
}
