#pragma once
// The message box: a notice with one OK button, the topmost window of the popup layer. The screen
// manager's ShowMessage fills it. Its type decides what OK does besides closing it:
//   0 a plain notice (close button, a tap beside it closes it too);
//   1 OK also replaces the game-server client object by a fresh one;
//   2 (and any other value) OK only closes.
// With every type a non-empty address is opened in the browser on OK. Type 1 replaces only the client
// object the notice is about (the current one when it was shown, or the one named with
// SetReplaceableClient): one that a controller has made since, and listens to, stays.

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include <string>

#include "platform/sfs2x/SmartFox.h"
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
    // The client object that OK of a type 1 notice replaces.
    void SetReplaceableClient(const boost::shared_ptr<Sfs2X::SmartFox>& client) { replaceable_ = client; }

    int GetType() const { return type_; }
    const std::string& GetUrl() const { return url_; }
    CText& GetText() { return text_; }
    CButton& GetOkButton() { return ok_; }

private:
    int type_ = NOTICE;
    std::string url_;
    boost::weak_ptr<Sfs2X::SmartFox> replaceable_;
    CText text_;
    CButton ok_;
};
