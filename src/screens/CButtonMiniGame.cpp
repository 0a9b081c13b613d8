/*
 * Loads an ordinary button and places a wider panel behind it, which holds a stretched dark
 * picture and a second button.
 */
#include "screens/CButtonMiniGame.h"

#include "screens/ScreenAssets.h"
#include "ui/UiAssets.h"

void CButtonMiniGame::Load(const std::string& file, int textSize, float scale) {
    CButton::Load(file, textSize, scale);
    const int w = GetNormalImage().GetWidth() * 3;
    const int h = GetHeight();
    panel_.Create();
    panel_.SetSize(w, h);
    panel_.SetScale(scale);
    panel_.SetAnchorPointCenter();
    panel_.Move(GetX(), GetY());
    panel_.SetZOrder(-1);
    CNode::AddChild(&panel_);
    background_.Load(asset::IMG_BLACK);
    const int bw = background_.GetWidth();
    const int bh = background_.GetHeight();
    // A picture without a size would divide by zero, so it is not stretched. Otherwise it is
    // fitted to the panel: 100 wide for a panel of 300 gives 3.
    if (bw > 0 && bh > 0) {
        background_.SetScale(static_cast<float>(w) / bw, static_cast<float>(h) / bh);
    }
    background_.Move(0, 0);
    background_.SetZOrder(-1);
    panel_.AddChild(&background_);
    inner_.Load(asset::BTN_RANK, 22, 1.0f);
    inner_.SetScale(scale);
    inner_.Move(w / 2, inner_.GetHeight() / 2);
    panel_.AddChild(&inner_);
}
