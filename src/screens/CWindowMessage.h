#pragma once
// The message box: a notice with one OK button, the topmost window of the popup layer. The screen
// manager's ShowMessage fills it. Its type decides what OK does besides closing it:
//   0 a plain notice (close button, a tap beside it closes it too);
//   1 OK also replaces the game-server client object by a fresh one;
//   2 (and any other value) OK only closes.
// With every type a non-empty address is opened in the browser on OK.

#include <string>

#include "ui/CButton.h"
#include "ui/CText.h"
#include "ui/CWindow.h"

class CWindowMessage : public CWindow {
public:
    // The message types.
    enum Type { NOTICE = 0, RESET_CLIENT = 1, CLOSE_ONLY = 2 };

    // Builds the box, hidden.
    void Create();
    void InitLang();
    // Stores the type and the address, shows the box, then sets its text (plain text, never a format).
    void SetMessage(const std::string& text, int type, const std::string& url);
    void OnClickButton(CButton* button) override;

    int GetType() const { return type_; }
    const std::string& GetUrl() const { return url_; }
    CText& GetText() { return text_; }
    CButton& GetOkButton() { return ok_; }

private:
    int type_ = NOTICE;
    std::string url_;
    CText text_;
    CButton ok_;
};
