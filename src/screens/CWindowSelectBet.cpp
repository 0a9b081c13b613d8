#include "screens/CWindowSelectBet.h"

#include <utility>

#include "util/Layout.h"

void CWindowSelectBet::Create() {
    CWindow::Create(static_cast<int>(900 * c::GUI_SCALE), static_cast<int>(650 * c::GUI_SCALE), nullptr,
                    c::GUI_SCALE, true, true, true, false, false, false);
}

void CWindowSelectBet::InitLang() {
    SetTitle("CƯỢC");
}

void CWindowSelectBet::SetBetList(const std::vector<double>& /*amounts*/, std::function<void()> onOk) {
    Show();
    chosen_ = 0;
    onOk_ = std::move(onOk);
}
