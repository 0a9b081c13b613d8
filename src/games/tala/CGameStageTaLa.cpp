#include "games/tala/CGameStageTaLa.h"

#include "net/CNetwork.h"

void CGameStageTaLa::Init() {
    Create();
    CNode::SetVisible(false);
}

void CGameStageTaLa::OnUpdate(float /*dt*/) {
    Network.ProcessEvents();
}

void CGameStageTaLa::SetVisible(bool visible) {
    CNode::SetVisible(visible);
}
