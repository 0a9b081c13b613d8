#include "screens/CWindowInvite.h"

#include "util/Layout.h"

void CWindowInvite::Create() {
    CWindow::Create(static_cast<int>(1000 * c::GUI_SCALE), static_cast<int>(850 * c::GUI_SCALE), nullptr,
                    c::GUI_SCALE, true, true, true, false, false, false);
}

void CWindowInvite::InitLang() {
    SetTitle("MỜI CHƠI");
}

void CWindowInvite::LoadInviteList(boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject> /*params*/) {}
