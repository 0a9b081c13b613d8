#pragma once
// The persisted settings store (CGlobal::GameUserData): typed getters and setters over the engine's
// key-value store, keys "mavix_" followed by a name.
//
// Start-up stand-in: only the three switches the device services load at start-up exist yet; the
// rest of the store (and the review gate on the invitation switch) is filled in with the server link.

#include "app/CGlobal.h"

class CGameUserData : public CGlobal {
public:
    bool IsSoundOn();
    bool IsVibrateOn();
    bool IsBlockInvite();
};
