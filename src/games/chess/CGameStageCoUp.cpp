#include "games/chess/CGameStageCoUp.h"

#include "net/CNetwork.h"

void CGameStageCoUp::Init() {
    Create();
    CNode::SetVisible(false);
}

void CGameStageCoUp::OnUpdate(float /*dt*/) {
    Network.ProcessEvents();
}

void CGameStageCoUp::SetVisible(bool visible) {
    CNode::SetVisible(visible);
}
