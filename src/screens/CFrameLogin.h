#pragma once
// The login and registration screen (stage 0): the login form, the registration form and the social
// login buttons, with the login controller inside it. Built once by Create; the stage switch shows it.

#include "app/CGlobal.h"
#include "ui/CFrame.h"

class CFrameLogin : public CGlobal, public CFrame {
public:
    // Builds the screen, hidden.
    void Create();
    // Sets the captions.
    void InitLang();
    // The per-frame step while visible: pumps the server's events.
    void OnUpdate(float dt);
    // Shows or hides the screen; showing starts the login controller.
    void SetVisible(bool visible);
    // Shows the login form (true) or hides both forms (false).
    void ShowLoginForm(bool show);
};
