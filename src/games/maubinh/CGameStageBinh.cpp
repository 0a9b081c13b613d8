#include "games/maubinh/CGameStageBinh.h"

#include "net/CNetwork.h"

void CGameStageBinh::Init() {
    Create();
    CNode::SetVisible(false);
}

void CGameStageBinh::OnUpdate(float /*dt*/) {
    Network.ProcessEvents();
}

void CGameStageBinh::SetVisible(bool visible) {
    CNode::SetVisible(visible);
}
