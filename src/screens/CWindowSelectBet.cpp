/*
 * Lets the player pick one amount from a list by slider or by plus and minus. SetBetList loads the
 * list and keeps the callback; from then on the slider's level is an index into that list, and the
 * two buttons move it by one. OK turns the index into an amount before it runs the callback, so
 * the callback can already read it.
 */
#include "screens/CWindowSelectBet.h"

#include <cmath>
#include <utility>

#include "screens/ScreenAssets.h"
#include "util/Layout.h"

void CWindowSelectBet::Create() {
    const int w = c::Scaled(900);
    const int h = c::Scaled(650);
    CWindow::Create(w, h, nullptr, c::GUI_SCALE, true, true, true, false, false, false);
    panel_.Create(w / 2, c::Scaled(170), asset::IMG_BOX_CONTENT, 120, 50, c::GUI_SCALE);
    // The panel is half as wide as the window and centred: 900 gives a width of 450 at x = 225.
    panel_.Move(w / 2 - panel_.GetWidth() / 2, c::Scaled(210));
    AddChild(&panel_);
    money_.Load(asset::IMG_BET_MONEY);
    money_.SetAnchorPointCenter();
    money_.SetScale(c::GUI_SCALE);
    money_.Move(panel_.GetWidth() / 2, panel_.GetHeight() / 2 - c::Scaled(25));
    panel_.AddChild(&money_);
    value_.Create(c::Scaled(50), 0, 1, 0, 2, 0xffffff);
    value_.Move(money_.GetX(), money_.GetY() + c::Scaled(30));
    panel_.AddChild(&value_);
    plus_.Load(asset::BTN_INCREASE, 30, c::GUI_SCALE);
    plus_.Move(panel_.GetX() + panel_.GetWidth() + c::Scaled(50), panel_.GetY() + panel_.GetHeight() / 2);
    AddChild(&plus_);
    minus_.Load(asset::BTN_DECREASE, 30, c::GUI_SCALE);
    minus_.Move(panel_.GetX() - c::Scaled(50), plus_.GetY());
    AddChild(&minus_);
    slider_.Load(asset::IMG_SLIDER_BAR, asset::IMG_SLIDER_BUTTON, 50, c::GUI_SCALE);
    slider_.SetAnchorPointCenter();
    slider_.Move(panel_.GetX() + panel_.GetWidth() / 2, panel_.GetY() + panel_.GetHeight() + c::Scaled(100));
    AddChild(&slider_);
    ok_.Load(asset::BTN_BLUE_SMALL, 35, c::GUI_SCALE);
    ok_.Move(slider_.GetX(), slider_.GetY() + c::Scaled(90));
    AddChild(&ok_);
}

void CWindowSelectBet::InitLang() {
    SetTitle("CƯỢC");
    ok_.SetText("Ok");
}

void CWindowSelectBet::SetBetList(const std::vector<double>& amounts, std::function<void()> onOk) {
    Show();
    chosen_ = 0;
    onOk_ = std::move(onOk);
    // The slider gets the label as well, but the first amount is written separately below; an
    // empty list leaves the label blank.
    slider_.SetLevelList(amounts, &value_);
    // The first amount as a whole number, in 64 bits: amounts past 2^31 stay whole.
    value_.SetText(amounts.empty() ? std::string()
                                   : std::to_string(static_cast<long long>(std::llround(amounts[0]))));
}

void CWindowSelectBet::OnClickButton(CButton* button) {
    CWindow::OnClickButton(button);
    const std::vector<double>& levels = slider_.GetLevels();
    if (button == &ok_) {
        // A negative level becomes a huge unsigned number, so the single test below catches both
        // ends. With 100, 500 and 1000, level 2 gives 1000; a level outside the list gives 0.
        const size_t at = static_cast<size_t>(slider_.level);
        chosen_ = at < levels.size() ? levels[at] : 0;
        if (onOk_) {
            // Runs a copy, because a callback that calls SetBetList again would replace onOk_
            // while it is still running.
            std::function<void()> run = onOk_;
            run();
        }
        Hide();
    } else if (button == &plus_) {
        // Adding one on the left avoids size() - 1, which would wrap round for an empty list. With
        // three amounts the level stops at 2.
        if (static_cast<size_t>(slider_.level) + 1 < levels.size()) {
            slider_.SetLevel(slider_.level + 1);
        }
    } else if (button == &minus_) {
        if (slider_.level > 0) {
            slider_.SetLevel(slider_.level - 1);
        }
    }
}
