/*
 * Builds a fixed window with a title and three buttons once, then on each call swaps in a picture
 * read from a file and deletes that file.
 */
#include "screens/CWindowCaptureScreen.h"

#include <cstdio>

#include "screens/ScreenAssets.h"
#include "util/Layout.h"

void CWindowCaptureScreen::Create() {
    const int w = c::Scaled(1300);
    const int h = c::Scaled(750);
    CWindow::Create(w, h, nullptr, c::GUI_SCALE, true, true, true, false, false, false);
    save_.Load(asset::BTN_BLUE_SMALL, 30, c::GUI_SCALE);
    save_.Move(c::Scaled(120) + save_.GetWidth() / 2, h - c::Scaled(100));
    AddChild(&save_);
    share_.Load(asset::BTN_BLUE_SMALL, 30, c::GUI_SCALE);
    share_.Move(save_.GetX() + c::Scaled(400), save_.GetY());
    AddChild(&share_);
    report_.Load(asset::BTN_RED_SMALL, 30, c::GUI_SCALE);
    report_.Move(share_.GetX() + c::Scaled(400), save_.GetY());
    AddChild(&report_);
}

void CWindowCaptureScreen::InitLang() {
    SetTitle("CHIA SẺ");
    save_.SetText("Lưu lại");
    share_.SetText("Share Facebook");
    report_.SetText("Báo lỗi");
}

void CWindowCaptureScreen::ShowCapturedImage(const std::string& path) {
    Show();
    // The one picture member serves every capture, so it leaves the window before it is loaded
    // again and added back.
    if (picture_.IsCreated()) {
        RemoveChild(&picture_);
    }
    picture_.Load(path);
    picture_.SetAnchorPointCenter();
    // Fits a full-width capture into three quarters of the window: with a 1000 wide window, a
    // WINDOW_WIDTH of 2000 and a GUI_SCALE of 1 the scale is 0.375, which draws 2000 pixels as
    // 750.
    const float scale = c::GUI_SCALE * (GetWidth() * 0.75f) / static_cast<float>(c::WINDOW_WIDTH);
    picture_.SetScale(scale);
    picture_.Move(c::Scaled(50) + picture_.GetWidth() / 2, c::Scaled(150) + picture_.GetHeight() / 2);
    AddChild(&picture_);
    std::remove(path.c_str());
}
