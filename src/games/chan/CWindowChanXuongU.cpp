#include "games/chan/CWindowChanXuongU.h"

#include "util/Layout.h"

void CWindowChanXuongU::Create() {
    CWindow::Create(static_cast<int>(1600 * c::GUI_SCALE), static_cast<int>(950 * c::GUI_SCALE), nullptr,
                    c::GUI_SCALE, true, true, true, false, false, false);
}

void CWindowChanXuongU::InitLang() {
    SetTitle("CHỌN CƯỚC");
}
