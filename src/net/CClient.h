#pragma once
// The client state and the stage switch (CGlobal::Client).
//
// Start-up stand-in: it keeps the current stage and shows exactly the table stage of stages 3 to 13,
// hiding the others. The screens of stages 0 to 2, the background and header, the remote
// configuration and the zone mapping are filled in with the server link.

#include "app/CGlobal.h"

class CClient : public CGlobal {
public:
    void Init() {}
    // Shows stage `stage` (0 login, 1 main menu, 2 lobby, 3..13 the tables) and hides every other.
    void SetStage(int stage);
    int GetStage() const { return stage_; }
    bool IsStageLogin() const { return stage_ == 0; }

private:
    int stage_ = -1;
};
