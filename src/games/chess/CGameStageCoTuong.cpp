#include "games/chess/CGameStageCoTuong.h"

#include "net/CNetwork.h"

void CGameStageCoTuong::Init() {
    Create();
    CNode::SetVisible(false);
}

void CGameStageCoTuong::OnUpdate(float /*dt*/) {
    Network.ProcessEvents();
}

void CGameStageCoTuong::SetVisible(bool visible) {
    CNode::SetVisible(visible);
}
