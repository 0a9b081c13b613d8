#include "games/betting/CGameStageXiTo.h"

#include "net/CNetwork.h"

void CGameStageXiTo::Init() {
    Create();
    CNode::SetVisible(false);
}

void CGameStageXiTo::OnUpdate(float /*dt*/) {
    Network.ProcessEvents();
}

void CGameStageXiTo::SetVisible(bool visible) {
    CNode::SetVisible(visible);
}
