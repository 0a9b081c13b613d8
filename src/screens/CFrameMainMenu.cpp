#include "screens/CFrameMainMenu.h"

#include "net/CNetwork.h"

void CFrameMainMenu::Create() {
    CFrame::Create();
    CFrame::SetVisible(false);
}

void CFrameMainMenu::InitLang() {}

void CFrameMainMenu::OnUpdate(float /*dt*/) {
    Network.ProcessEvents();
}

void CFrameMainMenu::SetVisible(bool visible) {
    CFrame::SetVisible(visible);
}

void CFrameMainMenu::SetEmailUnread(int /*count*/) {}
