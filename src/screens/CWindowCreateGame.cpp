#include "screens/CWindowCreateGame.h"

#include <utility>

#include "util/Layout.h"

void CWindowCreateGame::Create() {
    CWindow::Create(static_cast<int>(1100 * c::GUI_SCALE), static_cast<int>(850 * c::GUI_SCALE), nullptr,
                    c::GUI_SCALE, true, true, true, false, false, false);
}

void CWindowCreateGame::InitLang() {
    SetTitle("TẠO BÀN CHƠI");
}

void CWindowCreateGame::SetData(int /*maxPlayers*/, const std::vector<std::string>& /*names*/,
                                const std::vector<std::string>& /*keys*/,
                                const std::vector<double>& /*stakes*/, std::function<void()> onOk) {
    onOk_ = std::move(onOk);
    Show();
}
