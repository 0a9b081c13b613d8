#include "table/CWindowPlayerInfo.h"

#include "util/Layout.h"

void CWindowPlayerInfo::Create() {
    CWindow::Create(static_cast<int>(1300 * c::GUI_SCALE), static_cast<int>(750 * c::GUI_SCALE), nullptr,
                    c::GUI_SCALE, true, true, true, false, false, false);
}

void CWindowPlayerInfo::InitLang() {}

void CWindowPlayerInfo::SetVisible(bool visible) {
    CWindow::SetVisible(visible);
}
