#include "games/xocdia/CWindowOtherPlayer.h"

#include "util/Layout.h"

void CWindowOtherPlayer::Create() {
    CWindow::Create(static_cast<int>(950 * c::GUI_SCALE), static_cast<int>(850 * c::GUI_SCALE), nullptr,
                    c::GUI_SCALE, true, true, true, false, false, false);
}

void CWindowOtherPlayer::InitLang() {
    SetTitle("NGƯỜI CHƠI");
}
