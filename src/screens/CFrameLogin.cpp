#include "screens/CFrameLogin.h"

#include "net/CNetwork.h"

void CFrameLogin::Create() {
    CFrame::Create();
    CFrame::SetVisible(false);
}

void CFrameLogin::InitLang() {}

void CFrameLogin::OnUpdate(float /*dt*/) {
    Network.ProcessEvents();
}

void CFrameLogin::SetVisible(bool visible) {
    CFrame::SetVisible(visible);
}

void CFrameLogin::ShowLoginForm(bool /*show*/) {}
