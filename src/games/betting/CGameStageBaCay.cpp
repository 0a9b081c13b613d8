#include "games/betting/CGameStageBaCay.h"

#include "net/CNetwork.h"

void CGameStageBaCay::Init() {
    Create();
    CNode::SetVisible(false);
}

void CGameStageBaCay::OnUpdate(float /*dt*/) {
    Network.ProcessEvents();
}

void CGameStageBaCay::SetVisible(bool visible) {
    CNode::SetVisible(visible);
}
