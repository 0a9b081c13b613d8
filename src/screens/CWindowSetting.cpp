/*
 * Offers three switches and two action buttons. A click on a switch changes GameUserData first,
 * then copies the stored value to the button and to Function, so all three agree. Create takes the
 * first states from Function, while ShowSetting reads the store again at each opening.
 */
#include "screens/CWindowSetting.h"

#include "net/CGameUserData.h"
#include "screens/CGui.h"
#include "screens/ScreenAssets.h"
#include "util/CFunction.h"
#include "util/Layout.h"

void CWindowSetting::CreateSwitch(CButton& button, CText& label, int y, bool reversed, bool enabled) {
    // The first picture stands for the enabled state, the second for the disabled one. For the
    // reversed switch, enabled means invitations are refused, so true shows the "off" picture.
    button.Load(reversed ? asset::BTN_SWITCH_OFF : asset::BTN_SWITCH_ON,
                reversed ? asset::BTN_SWITCH_ON : asset::BTN_SWITCH_OFF, 17, c::GUI_SCALE);
    button.Move(c::Scaled(150), y);
    button.pressEffect = false;
    // A switch that is off is a disabled button; without this flag it could not be turned on
    // again.
    button.clickWhenDisabled = true;
    button.SetEnable(enabled);
    AddChild(&button);
    label.Create(c::Scaled(40), 1, 0, 0, 2, 0xffffff);
    label.Move(button.GetX() + c::Scaled(70), y - c::Scaled(5));
    AddChild(&label);
}

void CWindowSetting::Create() {
    const int w = c::Scaled(950);
    const int h = c::Scaled(550);
    CWindow::Create(w, h, nullptr, c::GUI_SCALE, false, true, true, false, false, false);
    CreateSwitch(sound_, soundLabel_, c::Scaled(200), false, Function.soundOn);
    // Each row is placed 120 below the one before, giving 200, 320 and 440 at scale 1. Moving the
    // first row moves everything else too.
    CreateSwitch(vibration_, vibrationLabel_, sound_.GetY() + c::Scaled(120), false, Function.vibrateOn);
    CreateSwitch(invitation_, invitationLabel_, vibration_.GetY() + c::Scaled(120), true,
                 Function.blockInvite);
    quit_.Load(asset::BTN_RED_SMALL, 40, c::GUI_SCALE);
    // Quit and support sit 55 below and above the middle row, at 375 and 265 at scale 1.
    quit_.Move(w / 2 + c::Scaled(240), vibration_.GetY() + c::Scaled(55));
    AddChild(&quit_);
    support_.Load(asset::BTN_BLUE_SMALL, 40, c::GUI_SCALE);
    support_.Move(quit_.GetX(), vibration_.GetY() - c::Scaled(55));
    AddChild(&support_);
}

void CWindowSetting::InitLang() {
    SetTitle("Cài đặt");
    soundLabel_.SetText(std::string("Âm thanh"));
    vibrationLabel_.SetText(std::string("Rung"));
    invitationLabel_.SetText(std::string("Nhận lời mời"));
    quit_.SetText("Thoát game");
    support_.SetText("Hỗ Trợ");
}

void CWindowSetting::ShowSetting() {
    invitation_.SetEnable(GameUserData.IsBlockInvite());
    vibration_.SetEnable(GameUserData.IsVibrateOn());
    sound_.SetEnable(GameUserData.IsSoundOn());
    // Shown last, so the window never opens with outdated switches.
    Show();
}

void CWindowSetting::OnClickButton(CButton* button) {
    CWindow::OnClickButton(button);
    if (button == &sound_) {
        // The setter takes no value, so the result is read back from the store instead of being
        // worked out here. The other two switches follow the same order.
        GameUserData.SetSound();
        sound_.SetEnable(GameUserData.IsSoundOn());
        Function.soundOn = GameUserData.IsSoundOn();
    } else if (button == &vibration_) {
        GameUserData.SetVibrate();
        vibration_.SetEnable(GameUserData.IsVibrateOn());
        Function.vibrateOn = GameUserData.IsVibrateOn();
    } else if (button == &invitation_) {
        GameUserData.SetBlockInvite();
        invitation_.SetEnable(GameUserData.IsBlockInvite());
        Function.blockInvite = GameUserData.IsBlockInvite();
    } else if (button == &quit_) {
        // Nothing is closed here; the click only puts the question to the player.
        Gui.ShowConfirm(QUIT_QUESTION, 1);
    } else if (button == &support_) {
        const std::string number = GameUserData.GetCSKHNumber();
        // Without a support number there is nothing to dial, so the player gets a notice instead.
        if (number.empty()) {
            Gui.ShowMessage("Chưa có số điện thoại hỗ trợ.", 0, "");
        } else {
            Function.MakeCall(number);
        }
    }
}
