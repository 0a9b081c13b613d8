#pragma once
// The start-up notification window: the notice text in a scrolling panel, a picture, and a check box
// "not today" that closes the window. The login controller writes the notice into it; it has no
// lasting setting of its own.

#include <string>

#include "ui/CBox.h"
#include "ui/CButton.h"
#include "ui/CImage.h"
#include "ui/CScrollView.h"
#include "ui/CText.h"
#include "ui/CWindow.h"

class CWindowNotification : public CWindow {
public:
    void Create();
    void InitLang();
    // The notice text (plain text), laid out in the scroll view.
    void SetContent(const std::string& text);
    std::string GetContent() const { return content_.GetText(); }
    // Sets the heading and moves the sub-heading below it (neither is built, so this does nothing).
    void SetNotifiTitle(const std::string& text);
    void OnClickButton(CButton* button) override;

    CButton& GetCheckBox() { return notToday_; }

private:
    CBox panel_;
    CImage spare_;
    CImage picture_;
    CText heading_;
    CText subHeading_;
    CText content_;
    CScrollView scroll_;
    CButton notToday_;
};
