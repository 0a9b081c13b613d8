#pragma once
// The main menu (stage 1): the game tiles and the menu bar, with the main-menu controller inside it.
// Built once by Create; the stage switch shows it.

#include <string>

#include "app/CGlobal.h"
#include "ui/CFrame.h"

class CFrameMainMenu : public CGlobal, public CFrame {
public:
    // Builds the screen, hidden.
    void Create();
    // Sets the captions.
    void InitLang();
    // The per-frame step while visible: pumps the server's events.
    void OnUpdate(float dt);
    // Shows or hides the screen; showing starts the main-menu controller.
    void SetVisible(bool visible);
    // Shows the number of unread mails on the mail button.
    void SetEmailUnread(int count);
    // The customer-service number the header's support button dials.
    const std::string& GetSupportNumber() const { return supportNumber_; }

private:
    std::string supportNumber_;
};
