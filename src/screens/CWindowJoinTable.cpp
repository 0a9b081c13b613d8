#include "screens/CWindowJoinTable.h"

#include <utility>

#include "util/Layout.h"

void CWindowJoinTable::Create() {
    CWindow::Create(static_cast<int>(750 * c::GUI_SCALE), static_cast<int>(550 * c::GUI_SCALE), nullptr,
                    c::GUI_SCALE, true, true, true, false, false, false);
}

void CWindowJoinTable::InitLang() {
    SetTitle("ĐẾN BÀN CHƠI");
}

void CWindowJoinTable::EnterPassword() {
    Show();
    SetTitle("MẬT KHẨU");
}

std::string CWindowJoinTable::GetFieldText() const {
    return std::string();
}
