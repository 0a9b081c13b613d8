#include "games/maubinh/CWindowGameResult.h"

#include "util/Layout.h"

void CWindowGameResult::Create() {
    CWindow::Create(static_cast<int>(1150 * c::GUI_SCALE), static_cast<int>(850 * c::GUI_SCALE), nullptr,
                    c::GUI_SCALE, true, true, true, false, false, false);
}

void CWindowGameResult::InitLang() {
    SetTitle("KẾT QUẢ");
}
