#pragma once
// The confirm box: a question with OK and Cancel. Its type decides what OK does:
//   0 nothing more; 1 quit the application; 2 log out to the login form;
//   3 run the stored OK callback (Cancel runs the Cancel callback); 4 open the shop.
// Both buttons hide the box first. The close button and HideAllPopup run no action and no callback.
// The callbacks stay stored until the next callback form of SetMessage replaces them.

#include <functional>
#include <string>

#include "ui/CButton.h"
#include "ui/CText.h"
#include "ui/CWindow.h"

class CWindowConfirm : public CWindow {
public:
    // The confirm types.
    enum Type { PLAIN = 0, QUIT = 1, LOGOUT = 2, RUN_CALLBACK = 3, SHOP = 4 };

    // Builds the box, hidden.
    void Create();
    void InitLang();
    // Stores the type, sets the question (plain text) and shows the box.
    void SetMessage(const std::string& text, int type);
    // Type 3: the question with the two callbacks, which replace the stored ones; other windows stay.
    void SetMessage(const std::string& text, std::function<void()> onOk, std::function<void()> onCancel);
    void OnClickButton(CButton* button) override;

    int GetType() const { return type_; }
    CText& GetText() { return text_; }
    CButton& GetOkButton() { return ok_; }
    CButton& GetCancelButton() { return cancel_; }

private:
    // What OK does for the stored type, after the box has been hidden.
    void RunOk();

    int type_ = PLAIN;
    CText text_;
    CButton ok_;
    CButton cancel_;
    std::function<void()> onOk_;
    std::function<void()> onCancel_;
};
