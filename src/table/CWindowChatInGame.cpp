#include "table/CWindowChatInGame.h"

#include "util/Layout.h"

void CWindowChatInGame::Create() {
    CWindow::Create(static_cast<int>(1300 * c::GUI_SCALE), static_cast<int>(850 * c::GUI_SCALE), nullptr,
                    c::GUI_SCALE, true, true, true, false, false, false);
}

void CWindowChatInGame::InitLang() {}
