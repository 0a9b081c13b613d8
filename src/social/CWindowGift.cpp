#include "social/CWindowGift.h"

#include "util/Layout.h"

void CWindowGift::Create() {
    CWindow::Create(static_cast<int>(1000 * c::GUI_SCALE), static_cast<int>(600 * c::GUI_SCALE), nullptr,
                    c::GUI_SCALE, true, true, true, false, false, false);
}

void CWindowGift::InitLang() {
    SetTitle("QUÀ TẶNG");
}
