#pragma once
// The login and registration screen (stage 0). A logo, in the middle with a looping loading bar until
// a form is shown and then on the right half, and on the left one of two forms: the login form (user
// name, password, login, quick play, Facebook and register buttons, the forgotten-password link) or
// the registration form (user name, password twice, submit and back buttons, the terms link). It owns
// the login and the registration controllers and hands every button to them; they read and write the
// three edit boxes.

#include "app/CGlobal.h"
#include "screens/CGameLoginController.h"
#include "screens/CGameRegisterController.h"
#include "ui/CButton.h"
#include "ui/CEditbox.h"
#include "ui/CFrame.h"
#include "ui/CImage.h"
#include "ui/CProgress.h"
#include "ui/CText.h"

class CFrameLogin : public CGlobal, public CFrame {
public:
    static constexpr const char* FILL_BOTH_TEXT = "Vui lòng điền đầy đủ tên đăng nhập hoặc mật khẩu";
    // Every edit box takes at most this many characters.
    static constexpr int BOX_LENGTH = 21;

    CImage imgLogo;
    CImage imgSpare;
    CText textForgot;
    CText textTerms;
    CEditbox editUser;
    CEditbox editPassword;
    CEditbox editRepeat;
    CButton btnFacebook;
    CButton btnLogin;
    CButton btnQuickPlay;
    CButton btnSpare;
    CButton btnSubmit;
    CButton btnRegister;
    CButton btnBack;
    CProgress progress;
    CGameLoginController loginController;
    CGameRegisterController registerController;
    float progressValue = 0;

    // Builds the screen, hidden.
    void Create();
    void InitLang();
    // Advances the loading bar, then pumps the server's events.
    void OnUpdate(float dt);
    // Shows or hides the screen; becoming visible sets the login background and starts the login.
    void SetVisible(bool visible);
    // The login form (true), or none of its widgets (false).
    void ShowLoginForm(bool show);
    // The registration form, its three boxes emptied (true), or none of its widgets (false).
    void ShowRegForm(bool show);

    void OnClickButton(CButton* button) override;
    void OnTouchEnd(int id, float x, float y, bool repeat) override;

private:
    void CreateBox(CEditbox& box, int inputType);
};
