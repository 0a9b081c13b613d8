#pragma once
// The lobby screen (stage 2): the game's tables with the quick-play, go-to-table, create-table and
// rules buttons, and the lobby controller inside it. Built once by Create; the stage switch shows it.

#include "app/CGlobal.h"
#include "ui/CFrame.h"

class CFrameLobby : public CGlobal, public CFrame {
public:
    // Builds the screen, hidden.
    void Create();
    // Sets the button captions.
    void InitLang();
    // The per-frame step while visible: pumps the server's events.
    void OnUpdate(float dt);
    // Shows or hides the screen.
    void SetVisible(bool visible);
    // Back to the main menu (the header's back button in the lobby).
    void BackGameList();
    // Joins the table whose number the go-to-table window holds, then hides that window.
    void SearchRoom();
};
