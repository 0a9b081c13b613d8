/*
 * Builds a dialog from panels, texts and buttons and controls how it opens, closes and takes
 * touches. Create has to run once before the rest and leaves the window centred and hidden. Show
 * and Hide both go through SetVisible, which restores full scale and opacity; Show then starts the
 * opening tweens that OnUpdate advances. Taps and the close button end in Hide.
 */
#include "ui/CWindow.h"

#include <algorithm>

#include "ui/EaseCurve.h"
#include "ui/UiAssets.h"
#include "util/Layout.h"

bool CWindow::IsShowHideEffect = true;

namespace {

constexpr const char* kWindowImage = asset::IMG_WINDOW;
constexpr const char* kContentImage = asset::IMG_BOX_WINDOW;
constexpr const char* kTitleImage = asset::IMG_BOX_TITLE;
constexpr const char* kDimImage = asset::IMG_BLACK;
constexpr const char* kCloseImage = asset::BTN_CLOSE;
constexpr const char* kBackImage = asset::BTN_BACK;
constexpr int kBoxTexture = 120;

}  // namespace

void CWindow::Create(int w, int h, const char* windowImage, float scale, bool contentPanel, bool dim,
                     bool closeButton, bool backButton, bool fullWidth, bool fullHeight) {
    CFrameAnimate::Create();
    const float p = static_cast<float>(c::WINDOW_WIDTH) / 1920.0f;
    // Only ever widens: on a screen 1920 wide with scale 1, any w below 1820 becomes 1820.
    if (fullWidth && c::WINDOW_WIDTH - scale * 100 > w) {
        w = static_cast<int>(c::WINDOW_WIDTH - scale * 100);
    }
    if (fullHeight) {
        // Uses w after the widening above. With w 1820 on a 1920 by 1080 screen the margin is 50,
        // so h becomes at least 1030.
        const int margin = (c::WINDOW_WIDTH - w) / 2;
        h = std::max(h, c::WINDOW_HEIGHT - margin);
    }
    windowPanel_.Create(w, h, windowImage != nullptr ? windowImage : kWindowImage, kBoxTexture, 40, p);
    AddChild(&windowPanel_);
    SetContentSize(w, h);
    // Move and OnTouchBegin work with half the width and height on either side of the position,
    // which holds only while the anchor is the centre.
    SetAnchorPointCenter();

    if (dim) {
        dim_.LoadImage(kDimImage);
        // The factors are the screen's size in pixels, so even a one-pixel picture would cover the
        // screen.
        dim_.SetScale(static_cast<float>(c::WINDOW_WIDTH), static_cast<float>(c::WINDOW_HEIGHT));
        dim_.SetPosition(static_cast<float>(w / 2 - dim_.GetWidth() / 2),
                         static_cast<float>(h / 2 - dim_.GetHeight() / 2));
        dim_.SetZOrder(-1);
        AddChild(&dim_);
    }
    if (contentPanel) {
        contentPanel_.Create(static_cast<int>(w - c::GUI_SCALE * 40), static_cast<int>(h - scale * 150),
                             kContentImage, kBoxTexture, 50, p);
        contentPanel_.Move(static_cast<int>(scale * 20), static_cast<int>(c::GUI_SCALE * 130));
        AddChild(&contentPanel_);
    }
    if (closeButton) {
        closeButton_.Load(kCloseImage, 15, scale * 1.2f);
        closeButton_.Move(static_cast<int>(w - closeButton_.GetWidth() / 2 - scale * 35),
                          static_cast<int>(scale * 65));
        AddChild(&closeButton_);
    }
    // A first size only; SetTitle fits the box to the text and makes it visible, so a window
    // without a title shows no empty box.
    titlePanel_.Create(static_cast<int>(c::GUI_SCALE * 100), static_cast<int>(c::GUI_SCALE * 120),
                       kTitleImage, kBoxTexture, 30, p);
    CenterTitlePanel();
    titlePanel_.SetVisible(false);
    windowPanel_.AddChild(&titlePanel_);
    title_.Create(static_cast<int>(scale * 55), 0, 0, 1, 2, 0xffffff);
    title_.Move(windowPanel_.GetWidth() / 2, static_cast<int>(scale * 60));
    windowPanel_.AddChild(&title_);
    if (backButton) {
        backButton_.Load(kBackImage, 22, scale);
        backButton_.Move(static_cast<int>(backButton_.GetWidth() / 2 + scale * 10),
                         static_cast<int>(backButton_.GetHeight() / 2 + scale * 15));
        backButton_.SetVisible(false);
        AddChild(&backButton_);
    }
    Center();
    SetVisible(false);
}

void CWindow::CenterTitlePanel() {
    titlePanel_.Move(windowPanel_.GetWidth() / 2 - titlePanel_.GetWidth() / 2, 0);
}

// The order matters: the box is sized from the width of the new text, then centred by its new
// width. A text 240 wide with a GUI_SCALE of 1 gives a box of 390.
void CWindow::SetTitle(const std::string& text) {
    title_.SetText(text);
    titlePanel_.ResizeBox(static_cast<int>(title_.GetWidth() + c::GUI_SCALE * 150),
                          static_cast<int>(c::GUI_SCALE * 120));
    CenterTitlePanel();
    titlePanel_.SetVisible(true);
}

void CWindow::Show() {
    if (GetVisible()) {
        return;
    }
    // Tweens left on the window would go on changing it and would make Hide ignore its calls, so
    // they are dropped first.
    RemoveAllAction();
    SetVisible(true);
    if (!IsShowHideEffect) {
        return;
    }
    // Has to follow SetVisible, which has just put the dim layer back to full opacity.
    dim_.SetOpacity(0);
    dim_.AddActionFade(0.0f, 0.5f, 0.1f, 0.1f);
    AddActionScale(0.6f, 1.0f, 0.0f, 0.2f)->SetEase(ease::BACK_OUT);
}

void CWindow::Hide() {
    // Any tween running on the window blocks closing. The fade belongs to dim_ and is not counted
    // here.
    if (!GetVisible() || GetActionCount() > 0) {
        return;
    }
    SetVisible(false);
}

// Tweens may have left scale and opacity part-way, so both are reset whether the window is being
// shown or hidden.
void CWindow::SetVisible(bool visible) {
    CFrameAnimate::SetScale(1.0f);
    CFrameAnimate::SetOpacity(1.0f);
    dim_.SetOpacity(1.0f);
    CNode::SetVisible(visible);
}

void CWindow::OnClickButton(CButton* button) {
    if (button == &closeButton_) {
        Hide();
    }
}

bool CWindow::OnTouchBegin(int id, float x, float y, bool repeat) {
    // Children get the press first. All paths return true, which is what makes the window modal,
    // and a synthetic repeat press never closes it.
    if (CFrame::OnTouchBegin(id, x, y, repeat) || !hideOnTapOutside || repeat) {
        return true;
    }
    const int halfW = width_ / 2;
    const int halfH = height_ / 2;
    // The edges count as inside: a window 600 wide centred at 960 covers 660 to 1260.
    const bool inside = x >= x_ - halfW && x <= x_ + halfW && y >= y_ - halfH && y <= y_ + halfH;
    if (!inside) {
        Hide();
    }
    return true;
}

void CWindow::OnUpdate(float dt) {
    dim_.OnUpdate(dt);
    CFrameAnimate::OnUpdate(dt);
}

void CWindow::Move(int x, int y) {
    // For a width of 600 on a 1920 screen the centre stays within 300 to 1620. If the window is
    // wider than the screen the right limit wins: 2000 wide gives 920, so the overhang is on the
    // left.
    x = std::min(std::max(x, width_ / 2), c::WINDOW_WIDTH - width_ / 2);
    y = std::min(std::max(y, height_ / 2), c::WINDOW_HEIGHT - height_ / 2);
    CNode::Move(x, y);
}

void CWindow::Center() {
    Move(c::WINDOW_WIDTH / 2, c::WINDOW_HEIGHT / 2);
}

void CWindow::ShowButtonBack(bool show) {
    if (backButton_.IsCreated()) {
        backButton_.SetVisible(show);
    }
}
