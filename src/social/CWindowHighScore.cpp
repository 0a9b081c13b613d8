#include "social/CWindowHighScore.h"

#include "util/Layout.h"

void CWindowHighScore::Create() {
    CWindow::Create(static_cast<int>(1700 * c::GUI_SCALE), static_cast<int>(950 * c::GUI_SCALE), nullptr,
                    c::GUI_SCALE, true, true, true, false, false, false);
}

void CWindowHighScore::InitLang() {
    SetTitle("Xếp hạng");
}

void CWindowHighScore::Show() {
    CWindow::Show();
}
