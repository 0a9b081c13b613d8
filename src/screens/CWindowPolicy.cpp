#include "screens/CWindowPolicy.h"

#include "util/Layout.h"

void CWindowPolicy::Create() {
    CWindow::Create(static_cast<int>(1700 * c::GUI_SCALE), static_cast<int>(900 * c::GUI_SCALE), nullptr,
                    c::GUI_SCALE, true, true, true, false, false, false);
}

void CWindowPolicy::InitLang() {
    SetTitle("Điều Khoản");
}

void CWindowPolicy::ShowPolicy() {
    SetTitle("Điều Khoản");
    Show();
}

void CWindowPolicy::ShowGameRule() {
    Show();
}

void CWindowPolicy::BindGameType(boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject> /*params*/) {}

void CWindowPolicy::BindConfig(boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject> /*params*/) {}
