#pragma once
// The modal window base of every dialog: window panel, optional content panel, title, close and back
// buttons and a dimming layer, built once by Create and then only shown and hidden. It opens with a
// short scale-in (0.6 to 1 in 0.2 seconds, ease back-out) while the screen behind darkens, and closes
// on its close button or, when hideOnTapOutside is set, on a tap beside it. While visible it takes
// every press that reaches it, so nothing behind it reacts. Its position is its centre.

#include "app/CGlobal.h"
#include "ui/CBox.h"
#include "ui/CButton.h"
#include "ui/CFrameAnimate.h"
#include "ui/CText.h"

class CWindow : public CFrameAnimate, public CGlobal {
public:
    // Switches the opening animation.
    static bool IsShowHideEffect;

    bool hideOnTapOutside = true;

    CWindow() = default;
    ~CWindow() override = default;

    // Builds the dialog w by h (widened or heightened by the two full flags) from `windowImage`
    // ("gui/window.png" when null), at the caller's layout `scale`, centred and hidden.
    void Create(int w, int h, const char* windowImage, float scale, bool contentPanel, bool dim,
                bool closeButton, bool backButton, bool fullWidth, bool fullHeight);
    void SetTitle(const std::string& text);

    virtual void Show();
    // Ignored while the window is hidden or still opening.
    virtual void Hide();
    // Shows or hides at once, at full scale and opacity.
    virtual void SetVisible(bool visible);

    void OnClickButton(CButton* button) override;
    bool OnTouchBegin(int id, float x, float y, bool repeat) override;
    // Advances the dim layer's tweens, then the window's own.
    void OnUpdate(float dt);
    // Moves the centre, keeping the window on the screen.
    void Move(int x, int y);
    void Center();
    void ShowButtonBack(bool show);

    CBox& GetWindowPanel() { return windowPanel_; }
    CBox& GetContentPanel() { return contentPanel_; }
    CBox& GetTitlePanel() { return titlePanel_; }
    CText& GetTitle() { return title_; }
    CButton& GetCloseButton() { return closeButton_; }
    CButton& GetBackButton() { return backButton_; }
    CFrameAnimate& GetDimLayer() { return dim_; }

protected:
    CBox windowPanel_;
    CBox contentPanel_;
    CBox titlePanel_;
    CText title_;
    CButton closeButton_;
    CButton backButton_;
    CFrameAnimate dim_;

private:
    void CenterTitlePanel();
};
