#include "games/betting/CWindowXiToSelectCard.h"

#include "util/Layout.h"

void CWindowXiToSelectCard::Create() {
    CWindow::Create(static_cast<int>(600 * c::GUI_SCALE), static_cast<int>(500 * c::GUI_SCALE), nullptr,
                    c::GUI_SCALE, true, true, true, false, false, false);
}

void CWindowXiToSelectCard::InitLang() {
    SetTitle("CHỌN LÁ BÀI");
}
