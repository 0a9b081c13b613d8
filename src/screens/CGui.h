#pragma once
// The screen manager (CGlobal::Gui): one frame above the table stages that owns every screen and
// window, the busy overlay and the floating mini-game button.
//
// Start-up stand-in: the frame itself, the mini-game button and panel the root layer drags, a
// message box that only logs, and what the stage switch shows and hides: the screen background, the
// header bar with its event button, and plain frames in the places of the login, main-menu and lobby
// screens. The screens, windows and the header's contents are filled in with the account, menu and
// lobby screens.

#include <string>

#include "app/CGlobal.h"
#include "ui/CButton.h"
#include "ui/CFrame.h"
#include "ui/CImage.h"

class CGui : public CGlobal, public CFrame {
public:
    // Set by the root layer while a press that began on the mini-game button is held.
    bool miniGameHeld = false;
    // The floating mini-game button and the panel that follows it.
    CButton btnMiniGame;
    CFrame frameMiniGame;

    // What the stage switch shows and hides.
    CImage imgBackground;  // the screen background: login, main menu and lobby
    CFrame frameHeader;    // the header bar: main menu and lobby
    CButton btnEvent;      // the header's event button: main menu only
    CFrame frameLogin;     // stage 0
    CFrame frameMainMenu;  // stage 1
    CFrame frameLobby;     // stage 2

    // Builds the user interface once.
    void Init();
    // The per-frame step: the visible windows, then the visible screen.
    void OnUpdate(float dt);
    // Shows `text` in the message box (type 0 a plain notice); a non-empty URL opens on OK.
    void ShowMessage(const std::string& text, int type = 0, const std::string& url = std::string());
    // The last text shown, for the flows that check what the player was told.
    const std::string& GetLastMessage() const { return lastMessage_; }

private:
    std::string lastMessage_;
};
