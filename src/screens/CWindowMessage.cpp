/*
 * Shows a notice and, on OK, acts on the type and address that SetMessage stored. Each new message
 * overwrites both, along with the remembered client.
 */
#include "screens/CWindowMessage.h"

#include "net/CNetwork.h"
#include "net/ConstantCommon.h"
#include "screens/ScreenAssets.h"
#include "util/CFunction.h"
#include "util/Layout.h"

void CWindowMessage::Create() {
    const int w = c::Scaled(800);
    const int h = c::Scaled(600);
    CWindow::Create(w, h, nullptr, c::GUI_SCALE, true, true, true, false, false, false);
    type_ = NOTICE;
    text_.Create(c::Scaled(40), 0, 0);
    text_.SetWidth(GetContentPanel().GetWidth() - c::Scaled(170), true);
    text_.Move(w / 2, h / 2);
    AddChild(&text_);
    ok_.Load(asset::BTN_BLUE_SMALL, 35, c::GUI_SCALE);
    ok_.Move(w / 2, h - c::Scaled(95));
    AddChild(&ok_);
    Center();
}

void CWindowMessage::InitLang() {
    SetTitle(GAME_TITLE);
    ok_.SetText("Ok");
}

void CWindowMessage::SetMessage(const std::string& text, int type, const std::string& url) {
    url_ = url;
    type_ = type;
    // A weak reference, so a waiting notice does not keep an old client alive.
    // SetReplaceableClient must be called after SetMessage, or this line overwrites its choice.
    replaceable_ = Network.GetClient();
    Show();
    text_.SetText(text);
}

void CWindowMessage::OnClickButton(CButton* button) {
    CWindow::OnClickButton(button);
    if (button != &ok_) {
        return;
    }
    Hide();
    const boost::shared_ptr<Sfs2X::SmartFox> current = Network.GetClient();
    // With no client at all a new one is made; otherwise the current one must still be the
    // remembered object.
    if (type_ == RESET_CLIENT && (!current || current == replaceable_.lock())) {
        Network.Init();
    }
    if (!url_.empty()) {
        Function.OpenURL(url_);
    }
}
