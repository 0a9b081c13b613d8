#include "games/betting/CGameStageLieng.h"

#include "net/CNetwork.h"

void CGameStageLieng::Init() {
    Create();
    CNode::SetVisible(false);
}

void CGameStageLieng::OnUpdate(float /*dt*/) {
    Network.ProcessEvents();
}

void CGameStageLieng::SetVisible(bool visible) {
    CNode::SetVisible(visible);
}
