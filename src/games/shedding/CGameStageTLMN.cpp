#include "games/shedding/CGameStageTLMN.h"

#include "net/CNetwork.h"

void CGameStageTLMN::Init() {
    Create();
    CNode::SetVisible(false);
}

void CGameStageTLMN::OnUpdate(float /*dt*/) {
    Network.ProcessEvents();
}

void CGameStageTLMN::SetVisible(bool visible) {
    CNode::SetVisible(visible);
}
