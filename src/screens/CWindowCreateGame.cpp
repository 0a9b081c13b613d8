/*
 * Collects the settings for a new table and hands them over through a callback. Create builds the
 * fixed fields once; each SetData then refills the sliders, rebuilds the option check boxes,
 * stores the callback and shows the window. Presses on a check box go through ToggleButton, which
 * keeps the check marks and the selected key in step. OK passes no values: the callback reads them
 * from the window through its getters, so they must still be in place while it runs.
 */
#include "screens/CWindowCreateGame.h"

#include <algorithm>
#include <utility>

#include "screens/ScreenAssets.h"
#include "util/Layout.h"

namespace {

void CreateLabel(CText& label, int x, int y, CFrame& parent) {
    label.Create(c::Scaled(35), 2, 0, 0, 2, 0xffffff);
    label.Move(x, y);
    parent.AddChild(&label);
}

// The anchor sits at the left edge, halfway up, so x is where the bar starts and y is the line it
// shares with its label.
void LoadSlider(CSlider& slider, int x, int y, CFrame& parent) {
    slider.Load(asset::IMG_SLIDER_BAR, asset::IMG_SLIDER_BUTTON, 45, c::GUI_SCALE);
    slider.SetAnchorPointScale(0, 0.5f);
    slider.Move(x, y);
    parent.AddChild(&slider);
}

}  // namespace

void CWindowCreateGame::Create() {
    const int w = c::Scaled(1100);
    const int h = c::Scaled(850);
    CWindow::Create(w, h, nullptr, c::GUI_SCALE, true, true, true, false, false, false);
    optionCount_ = 0;
    CreateLabel(passwordLabel_, c::Scaled(280), c::Scaled(250), *this);
    password_.Create(c::Scaled(450), c::Scaled(90), asset::IMG_EDITBOX, c::Scaled(30), CText::FONT_NORMAL);
    password_.SetAnchorPointScale(0, 0.5f);
    password_.SetLength(PASSWORD_LENGTH);
    password_.SetInputType(2);
    password_.Move(passwordLabel_.GetX() + c::Scaled(80), passwordLabel_.GetY());
    AddChild(&password_);
    CreateLabel(stakeLabel_, passwordLabel_.GetX(), passwordLabel_.GetY() + c::Scaled(150), *this);
    LoadSlider(stake_, password_.GetX(), stakeLabel_.GetY(), *this);
    CreateLabel(playerLabel_, stakeLabel_.GetX(), stakeLabel_.GetY() + c::Scaled(150), *this);
    LoadSlider(players_, stake_.GetX(), playerLabel_.GetY(), *this);
    const int panelW = GetContentPanel().GetWidth();
    const int panelH = GetContentPanel().GetHeight();
    ok_.Load(asset::BTN_BLUE_SMALL, 35, c::GUI_SCALE);
    ok_.Move(panelW / 2 - ok_.GetWidth() / 2 - c::Scaled(25), panelH + c::Scaled(60));
    AddChild(&ok_);
    cancel_.Load(asset::BTN_RED_SMALL, 35, c::GUI_SCALE);
    cancel_.Move(panelW / 2 + cancel_.GetWidth() / 2 + c::Scaled(50), ok_.GetY());
    AddChild(&cancel_);
}

void CWindowCreateGame::InitLang() {
    SetTitle("TẠO BÀN CHƠI");
    passwordLabel_.SetText(std::string("Mật khẩu:"));
    stakeLabel_.SetText(std::string("Mức cược:"));
    playerLabel_.SetText(std::string("Số người:"));
    ok_.SetText("Xác nhận");
    cancel_.SetText("Hủy bỏ");
}

// The toggles, names and keys are parallel lists with one index per option, so they are emptied
// together. Clearing the selected key as well means that an answer without options leaves it empty
// instead of keeping the one from the last time.
void CWindowCreateGame::ClearOptions() {
    for (size_t i = 0; i < toggles_.size(); ++i) {
        RemoveChild(toggles_[i].get());
        RemoveChild(&names_[i]);
    }
    toggles_.clear();
    names_.clear();
    keys_.clear();
    optionCount_ = 0;
    selectedKey_.clear();
}

void CWindowCreateGame::SetData(int maxPlayers, const std::vector<std::string>& names,
                                const std::vector<std::string>& keys, const std::vector<double>& stakes,
                                std::function<void()> onOk) {
    std::vector<double> counts;
    // A maximum of 4 gives the levels 2, 3 and 4, and level index 2 then preselects 4, the largest
    // table. A maximum of 1 gives an empty list, and the check below keeps SetLevel from getting
    // -1.
    for (int n = 2; n <= maxPlayers; ++n) {
        counts.push_back(n);
    }
    players_.SetLevelList(counts);
    if (!counts.empty()) {
        players_.SetLevel(static_cast<int>(counts.size()) - 1);
    }
    stake_.SetLevelList(stakes);
    ClearOptions();
    // Surplus names or keys are dropped: three names with two keys make two options, so the lists
    // can share an index.
    const size_t count = std::min(names.size(), keys.size());
    optionCount_ = static_cast<int>(count);
    keys_.assign(keys.begin(), keys.begin() + static_cast<long>(count));
    onOk_ = std::move(onOk);
    // Storage first, then the widgets: nothing moves once it has been added to the window.
    names_.resize(count);
    const int w = GetWidth();
    for (size_t i = 0; i < count; ++i) {
        toggles_.push_back(std::make_unique<CButton>());
        CButton& toggle = *toggles_.back();
        toggle.Load(asset::BTN_CHECKED_BOX, asset::BTN_CHECK_EMPTY, 35, c::GUI_SCALE);
        // The enabled state doubles as the check mark: enabled is checked, disabled is unchecked.
        // An unchecked box must still take presses, or the player could never choose it, hence
        // clickWhenDisabled.
        toggle.SetEnable(false);
        toggle.clickWhenDisabled = true;
        // The key is kept as the button's own text but hidden; the player reads the separate name
        // beside the box.
        toggle.SetText(keys_[i]);
        toggle.GetLabel().SetVisible(false);
        AddChild(&toggle);
        CText& name = names_[i];
        name.Create(c::Scaled(35), 1, 0, 0, 2, 0xffffff);
        name.SetText(names[i]);
        AddChild(&name);
        const int y = players_.GetY() + c::Scaled(100);
        // One or two options start 150 units left of the middle and stand 300 apart. From three
        // on, each box and name is centred as a group on a quarter line: in the 1100 wide window
        // the first three groups centre on 275, 550 and 825. The name's width enters the sum, so
        // its text has to be set before this.
        const int x = count < 3 ? (w / 2 - c::Scaled(150)) + static_cast<int>(i) * c::Scaled(300)
                                : static_cast<int>(i + 1) * (w / 4) -
                                      (toggle.GetWidth() + c::Scaled(40) + name.GetWidth()) / 2;
        toggle.Move(x, y);
        name.Move(x + c::Scaled(40), y - c::Scaled(3));
    }
    // The first option is preselected, so a window with options has a selected key before any
    // press.
    if (count > 0) {
        ToggleButton(0);
    }
    // Empties the field so that a password typed for an earlier table is not carried over.
    password_.SetText(std::string());
    Show();
}

void CWindowCreateGame::ToggleButton(int index) {
    for (size_t i = 0; i < toggles_.size(); ++i) {
        // Every box is set on each call, which is what turns the previously checked one off.
        toggles_[i]->SetEnable(static_cast<int>(i) == index);
    }
    if (index >= 0 && static_cast<size_t>(index) < keys_.size()) {
        selectedKey_ = keys_[static_cast<size_t>(index)];
    }
}

void CWindowCreateGame::OnClickButton(CButton* button) {
    CWindow::OnClickButton(button);
    if (button == &cancel_) {
        Hide();
        return;
    }
    if (button == &ok_) {
        if (onOk_) {
            // The callback runs from a copy, because a SetData call inside it would replace onOk_
            // during its own execution. It also runs before Hide, while the window it reads from
            // is still up.
            std::function<void()> run = onOk_;
            run();
        }
        Hide();
        return;
    }
    for (size_t i = 0; i < toggles_.size(); ++i) {
        if (button == toggles_[i].get()) {
            ToggleButton(static_cast<int>(i));
            return;
        }
    }
}
