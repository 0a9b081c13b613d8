#include "games/shedding/CGameStageSam.h"

#include "net/CNetwork.h"

void CGameStageSam::Init() {
    Create();
    CNode::SetVisible(false);
}

void CGameStageSam::OnUpdate(float /*dt*/) {
    Network.ProcessEvents();
}

void CGameStageSam::SetVisible(bool visible) {
    CNode::SetVisible(visible);
}
