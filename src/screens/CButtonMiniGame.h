#pragma once
// A button with its own panel behind it: a dark background and an inner button. Kept for later use.

#include <string>

#include "ui/CButton.h"
#include "ui/CFrame.h"
#include "ui/CImage.h"

class CButtonMiniGame : public CButton {
public:
    // The button from `file`, then the panel (three buttons wide, one high) at scale `scale` behind it.
    void Load(const std::string& file, int textSize, float scale);

    CFrame& GetPanel() { return panel_; }
    CButton& GetInnerButton() { return inner_; }

private:
    CFrame panel_;
    CImage background_;
    CButton inner_;
};
