#include "games/chan/CWindowChanResult.h"

#include "util/Layout.h"

void CWindowChanResult::Create() {
    CWindow::Create(static_cast<int>(650 * c::GUI_SCALE), static_cast<int>(450 * c::GUI_SCALE), nullptr,
                    c::GUI_SCALE, true, true, true, false, false, false);
}

void CWindowChanResult::InitLang() {
    SetTitle("CƯỚC XƯỚNG");
}
