/*
 * Builds a wide window with scrolling text on the left, a picture on the right and a check box
 * below. SetContent replaces the text and lays the scroll view out again. Clicking the check box
 * just hides the window; no choice is recorded here.
 */
#include "screens/CWindowNotification.h"

#include "screens/ScreenAssets.h"
#include "util/Layout.h"

void CWindowNotification::Create() {
    const int w = c::Scaled(1750);
    const int h = c::Scaled(950);
    CWindow::Create(w, h, nullptr, c::GUI_SCALE, false, true, true, false, false, false);
    panel_.Create(w - c::Scaled(80), h - c::Scaled(240), asset::IMG_BOX_CONTENT, 120, 50, c::GUI_SCALE);
    panel_.Move(c::Scaled(40), c::Scaled(140));
    AddChild(&panel_);
    // The view is 420 units narrower than the panel to leave room for the picture: 1750 gives a
    // panel of 1670 and a view of 1250.
    scroll_.Create(panel_.GetWidth() - c::Scaled(420), panel_.GetHeight() - c::Scaled(20), false);
    scroll_.Move(c::Scaled(10), c::Scaled(10));
    panel_.AddChild(&scroll_);
    picture_.Load(asset::IMG_GIRL_3);
    picture_.SetScale(0.65f * c::GUI_SCALE);
    picture_.Move(w - picture_.GetWidth() - c::Scaled(80), panel_.GetHeight() - picture_.GetHeight());
    panel_.AddChild(&picture_);
    content_.Create(c::Scaled(35), 1, 1, 0, 2, 0xffffff);
    content_.Move(0, c::Scaled(5));
    content_.SetWidth(scroll_.GetWidth(), true);
    scroll_.AddChild(&content_);
    notToday_.Load(asset::BTN_CHECKED_BOX, asset::BTN_CHECK_EMPTY, 30, c::GUI_SCALE);
    notToday_.SetEnable(false);
    notToday_.Move(panel_.GetX() + c::Scaled(50), h - c::Scaled(60));
    notToday_.pressEffect = false;
    // The unticked box is a disabled button, so without this flag it would not take the click.
    notToday_.clickWhenDisabled = true;
    AddChild(&notToday_);
}

void CWindowNotification::InitLang() {
    SetTitle("THÔNG BÁO");
    notToday_.SetText("Không nhận thông báo ngày hôm nay");
    const int labelWidth = notToday_.GetLabel().GetWidth();
    // Half the label's width is added so that a longer text does not run back over the box; a
    // width of 400 gives 250 at scale 1. The text must be set before it is measured.
    notToday_.SetTextPos(labelWidth / 2 + c::Scaled(50), c::Scaled(-5));
}

void CWindowNotification::SetContent(const std::string& text) {
    content_.SetText(text);
    // The scroll range depends on the text's height, so it is worked out again after every change.
    scroll_.InitSizeAndPosition();
}

void CWindowNotification::SetNotifiTitle(const std::string& text) {
    if (!heading_.IsCreated() || !subHeading_.IsCreated()) {
        return;
    }
    heading_.SetText(text);
    subHeading_.Move(subHeading_.GetX(), heading_.GetY() + heading_.GetHeight() + c::Scaled(40));
}

void CWindowNotification::OnClickButton(CButton* button) {
    CWindow::OnClickButton(button);
    if (button == &notToday_) {
        Hide();
    }
}
