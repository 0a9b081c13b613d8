#include "screens/CFrameLobby.h"

#include "net/CNetwork.h"

void CFrameLobby::Create() {
    CFrame::Create();
    CFrame::SetVisible(false);
}

void CFrameLobby::InitLang() {}

void CFrameLobby::OnUpdate(float /*dt*/) {
    Network.ProcessEvents();
}

void CFrameLobby::SetVisible(bool visible) {
    CFrame::SetVisible(visible);
}

void CFrameLobby::BackGameList() {}

void CFrameLobby::SearchRoom() {}
