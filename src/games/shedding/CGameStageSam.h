#pragma once
// The Sam table stage (stage 10): one single object, CGlobal::GameStageSam, a frame shown and
// hidden by the stage switch. Its table view and game manager are built with the table itself; until
// then the stage is an empty frame that pumps the server's events while it is visible.

#include "app/CGlobal.h"
#include "ui/CFrame.h"

class CGameStageSam : public CGlobal, public CFrame {
public:
    // Creates the stage's engine node, hidden; called once by the root layer at start-up.
    void Init();
    // The per-frame step of the visible stage.
    void OnUpdate(float dt);
    // Shows or hides the stage.
    void SetVisible(bool visible);
};
