/*
 * Gives the chat window its size and title and leaves all showing and hiding to the base CWindow.
 */
#include "social/CWindowChat.h"

#include "util/Layout.h"

void CWindowChat::Create() {
    CWindow::Create(static_cast<int>(1700 * c::GUI_SCALE), static_cast<int>(950 * c::GUI_SCALE), nullptr,
                    c::GUI_SCALE, true, true, true, false, false, false);
}

void CWindowChat::InitLang() {
    SetTitle("Tán gẫu");
}

void CWindowChat::SetVisible(bool visible) {
    CWindow::SetVisible(visible);
}
