#include "games/chan/CGameStageChan.h"

#include "net/CNetwork.h"

void CGameStageChan::Init() {
    Create();
    CNode::SetVisible(false);
}

void CGameStageChan::OnUpdate(float /*dt*/) {
    Network.ProcessEvents();
}

void CGameStageChan::SetVisible(bool visible) {
    CNode::SetVisible(visible);
}
