#pragma once
// The settings window: switches for sound, vibration and accepting table invitations, a quit button
// and a support button. A switch is a two-picture button whose enabled state is its setting; the
// invitation switch stores the refusal, so its pictures are the other way round and it reads as
// "accepting invitations". The settings store holds the three settings and the device services a
// copy of each, which is what sound and vibration read.

#include "ui/CButton.h"
#include "ui/CText.h"
#include "ui/CWindow.h"

class CWindowSetting : public CWindow {
public:
    static constexpr const char* QUIT_QUESTION = "Bạn xác nhận muốn thoát trò chơi?";

    void Create();
    void InitLang();
    // Sets the switches from the settings store, then shows the window.
    void ShowSetting();
    void OnClickButton(CButton* button) override;
    void TogggleButton() {}

    CButton& GetSoundSwitch() { return sound_; }
    CButton& GetVibrationSwitch() { return vibration_; }
    CButton& GetInvitationSwitch() { return invitation_; }
    CButton& GetSupportButton() { return support_; }
    CButton& GetQuitButton() { return quit_; }

private:
    void CreateSwitch(CButton& button, CText& label, int y, bool reversed, bool enabled);

    CText soundLabel_;
    CText vibrationLabel_;
    CText invitationLabel_;
    CButton sound_;
    CButton vibration_;
    CButton invitation_;
    CButton support_;
    CButton quit_;
};
