/*
 * Shows the start screen with its login and registration forms, which share the account and
 * password boxes. Create makes the controls for both and leaves only the logo and the loading bar
 * switched on; ShowLoginForm and ShowRegForm then swap the sets and place them. Showing the screen
 * sets the shared background and starts the login controller, and each update advances the bar and
 * pumps network events. Button clicks go to the login or registration controller or switch the
 * form, while the two text links are hit-tested on touch release.
 */
#include "screens/CFrameLogin.h"

#include "net/CGameUserData.h"
#include "net/CNetwork.h"
#include "screens/CGui.h"
#include "screens/ScreenAssets.h"
#include "util/CFunction.h"
#include "util/Layout.h"

namespace {

constexpr int kLinkColor = 0x00B3F5;
constexpr float kBoxOpacity = 175.0f / 255.0f;
// The bar measures no real progress: it climbs by 0.5 an update and returns to 0 when the next
// step would reach 98, so it runs from 0 to 97.5 in 196 values.
constexpr float kProgressStep = 0.5f;
constexpr float kProgressEnd = 98.0f;
// The loading bar's two pictures share this stem (PROGRESS_LOADING_BORDER and PROGRESS_LOADING_BAR).
constexpr const char* kLoadingBarBase = "gui/image_loading";

// Both links start hidden at the same provisional place; ShowLoginForm later moves textForgot and
// ShowRegForm moves textTerms.
void CreateLink(CText& link, CFrame& parent) {
    link.Create(c::Scaled(40), 0, 0, 0, 2, 0xffffff);
    link.SetColor(kLinkColor);
    link.SetVisible(false);
    link.Move(c::WINDOW_WIDTH - c::Scaled(290), c::Scaled(90));
    parent.AddChild(&link);
}

void LoadHidden(CButton& button, const char* picture, CFrame& parent, bool pressEffect) {
    button.Load(picture, 40, c::GUI_SCALE);
    button.pressEffect = pressEffect;
    button.SetVisible(false);
    button.SetZOrder(11);
    parent.AddChild(&button);
}

}  // namespace

void CFrameLogin::CreateBox(CEditbox& box, int inputType) {
    box.Create(c::Scaled(790), c::Scaled(120), asset::IMG_EDITBOX, c::Scaled(35), CText::FONT_NORMAL);
    box.SetAnchorPointCenter();
    box.SetLength(BOX_LENGTH);
    box.SetInputType(inputType);
    box.SetVisible(false);
    box.SetOpacity(kBoxOpacity);
    AddChild(&box);
}

void CFrameLogin::Create() {
    CFrame::Create();
    imgLogo.Load(asset::IMG_LOGO);
    imgLogo.SetAnchorPointCenter();
    imgLogo.SetScale(c::GUI_SCALE);
    imgLogo.Move(c::WINDOW_WIDTH / 2, c::WINDOW_HEIGHT / 2);
    AddChild(&imgLogo);

    CreateBox(editUser, 1);
    editUser.SetText(GameUserData.GetUserAccount());
    CreateBox(editPassword, 2);
    editPassword.SetText(GameUserData.GetPassword());
    CreateBox(editRepeat, 2);

    btnSubmit.Load(asset::BTN_REG_SUBMIT, 40, c::GUI_SCALE);
    btnSubmit.SetVisible(false);
    AddChild(&btnSubmit);
    CreateLink(textTerms, *this);

    progressValue = 0;
    progress.LoadHorizontal(kLoadingBarBase, true, c::Scaled(10), 0, 20, 0, 0, c::GUI_SCALE);
    // Only a starting picture: progressValue is 0, so the first OnUpdate puts the bar at 0.5.
    progress.SetPercent(30);
    progress.Move(c::WINDOW_WIDTH / 2, c::WINDOW_HEIGHT - c::Scaled(130));
    AddChild(&progress);

    LoadHidden(btnBack, asset::BTN_BACK_2, *this, true);
    LoadHidden(btnFacebook, asset::BTN_LOGIN_FB, *this, false);
    LoadHidden(btnLogin, asset::BTN_LOGIN, *this, true);
    LoadHidden(btnQuickPlay, asset::BTN_FASTPLAY, *this, false);
    LoadHidden(btnRegister, asset::BTN_REG, *this, false);
    CreateLink(textForgot, *this);
    // The screen must begin hidden: SetVisible returns early when nothing changes, so a first show
    // from a visible state would skip the background and the controller's start.
    CFrame::SetVisible(false);
}

void CFrameLogin::InitLang() {
    editUser.SetPalaceHoder("Tài khoản", c::Scaled(35), 0xffffff);
    editPassword.SetPalaceHoder("Mật khẩu", c::Scaled(35), 0xffffff);
    editRepeat.SetPalaceHoder("Nhập lại mật khẩu", c::Scaled(35), 0xffffff);
    textForgot.SetText(std::string("Quên mật khẩu ?"));
    textTerms.SetText(std::string("Điều Khoản & Quy Định"));
}

void CFrameLogin::OnUpdate(float /*dt*/) {
    progressValue = progressValue + kProgressStep >= kProgressEnd ? 0 : progressValue + kProgressStep;
    progress.SetPercent(progressValue);
    Network.ProcessEvents();
}

void CFrameLogin::SetVisible(bool visible) {
    // A repeated call with the same state must not start the controller a second time.
    if (visible == GetVisible()) {
        return;
    }
    CFrame::SetVisible(visible);
    if (!visible) {
        return;
    }
    CImage& background = Gui.imgBackground;
    background.SetTexture(asset::IMG_BACKGROUND_LOGIN);
    const float pictureHeight = background.GetEngineNode()->GetContentSize().height;
    if (pictureHeight > 0) {
        // One factor for both directions keeps the proportions: 1080 / 720 gives 1.5. The check
        // above keeps a picture without a height from dividing by zero.
        background.SetScale(static_cast<float>(c::WINDOW_HEIGHT) / pictureHeight);
    }
    loginController.Start();
}

void CFrameLogin::ShowLoginForm(bool show) {
    for (CNode* node : std::initializer_list<CNode*>{&editUser, &editPassword, &btnFacebook, &btnQuickPlay,
                                                     &btnRegister, &btnLogin, &textForgot}) {
        node->SetVisible(show);
    }
    for (CNode* node : std::initializer_list<CNode*>{&btnBack, &textTerms, &editRepeat, &btnSubmit}) {
        node->SetVisible(!show);
    }
    progress.SetVisible(false);
    imgLogo.Move(c::WINDOW_WIDTH - imgLogo.GetWidth() / 2 - c::Scaled(260), c::WINDOW_HEIGHT / 2);
    // The controls below take their place from this box or from one placed before them, so the
    // order of the moves matters.
    editUser.Move(c::Scaled(130) + editUser.GetWidth() / 2, c::Scaled(350));
    const int boxX = editUser.GetX();
    editPassword.Move(boxX, editUser.GetY() + c::Scaled(140));
    btnLogin.Move(boxX - btnLogin.GetWidth() / 2, editPassword.GetY() + c::Scaled(160));
    // Lines up the upper edges of two buttons placed by their centres: with btnLogin at 650 and
    // heights of 100 and 140, this one goes to 670 and both start at 600.
    btnQuickPlay.Move(boxX + btnLogin.GetWidth() / 2 + c::Scaled(10),
                      btnLogin.GetY() + btnQuickPlay.GetHeight() / 2 - btnLogin.GetHeight() / 2);
    textForgot.Move(btnLogin.GetX(), btnLogin.GetY() + c::Scaled(75));
    btnFacebook.Move(boxX - btnFacebook.GetWidth() / 2 - c::Scaled(15), btnQuickPlay.GetY() + c::Scaled(180));
    btnRegister.Move(boxX + btnSubmit.GetWidth() / 2 + c::Scaled(15), btnFacebook.GetY());
}

void CFrameLogin::ShowRegForm(bool show) {
    for (CNode* node : std::initializer_list<CNode*>{&editUser, &editPassword, &editRepeat, &btnSubmit,
                                                     &btnBack, &textTerms}) {
        node->SetVisible(show);
    }
    for (CNode* node :
         std::initializer_list<CNode*>{&btnFacebook, &btnLogin, &btnQuickPlay, &btnRegister, &textForgot}) {
        node->SetVisible(!show);
    }
    progress.SetVisible(false);
    // The login form uses the first two boxes as well; without this its account and password would
    // stand in the registration.
    editUser.SetText(std::string());
    editPassword.SetText(std::string());
    editRepeat.SetText(std::string());
    // Starts from the places ShowLoginForm gave editUser and editPassword, neither of which is
    // moved here, so that method must have run first.
    const int boxX = editUser.GetX();
    editRepeat.Move(boxX, editPassword.GetY() + c::Scaled(140));
    textTerms.Move(boxX, editRepeat.GetY() + c::Scaled(90));
    btnSubmit.Move(boxX - btnFacebook.GetWidth() / 2 - c::Scaled(15), editRepeat.GetY() + c::Scaled(200));
    btnBack.Move(boxX + btnSubmit.GetWidth() / 2 + c::Scaled(25), btnSubmit.GetY());
}

void CFrameLogin::OnClickButton(CButton* button) {
    CFrame::OnClickButton(button);
    if (button == &btnLogin) {
        if (!editUser.GetText().empty() && !editPassword.GetText().empty()) {
            loginController.LoginClickEvent();
        } else {
            Function.Vibrate();
            Gui.ShowMessage(FILL_BOTH_TEXT, 0, "");
        }
    } else if (button == &btnFacebook) {
        loginController.FacebookLogin();
    } else if (button == &btnSubmit) {
        registerController.RegisterAccount();
    } else if (button == &btnBack) {
        ShowLoginForm(true);
        loginController.Start();
    } else if (button == &btnQuickPlay) {
        loginController.btnQuickPlay_Click();
    } else if (button == &btnRegister) {
        ShowRegForm(true);
    }
}

void CFrameLogin::OnTouchEnd(int id, float x, float y, bool repeat) {
    CFrame::OnTouchEnd(id, x, y, repeat);
    const int px = static_cast<int>(x);
    const int py = static_cast<int>(y);
    // The links are texts, not buttons, so OnClickButton does not handle them. A hidden one keeps
    // its place, so visibility is checked first, or a tap there would open its window.
    if (textForgot.GetVisible() && textForgot.IsContaintPoint(px, py)) {
        loginController.ShowFogotPasswordWindow();
    }
    if (textTerms.GetVisible() && textTerms.IsContaintPoint(px, py)) {
        Gui.windowPolicy.ShowPolicy();
    }
}
