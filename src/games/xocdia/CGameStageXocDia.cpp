#include "games/xocdia/CGameStageXocDia.h"

#include "net/CNetwork.h"

void CGameStageXocDia::Init() {
    Create();
    CNode::SetVisible(false);
}

void CGameStageXocDia::OnUpdate(float /*dt*/) {
    Network.ProcessEvents();
}

void CGameStageXocDia::SetVisible(bool visible) {
    CNode::SetVisible(visible);
}
