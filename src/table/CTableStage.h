#pragma once
// The widgets every table stage builds alike: the top bar (back, settings, buy, chat and the gift
// button) and the notice line's box. A stage declares them as its own members and hands them here;
// the functions place them and list them in the stage's CTableView. And what every stage does alike
// each frame and when it is shown.

#include "net/CNetwork.h"
#include "table/CTableCore.h"

class CBox;
class CButton;
class CButtonOnlineGift;
class CFrame;
class CText;

struct CTableTopBar {
    CButton* back = nullptr;
    CButton* setting = nullptr;
    CButton* buy = nullptr;
    CButton* chat = nullptr;
    CButtonOnlineGift* gift = nullptr;
};

namespace tablestage {

// Back at (90, 70), settings 130 to its right, buy at the right edge less 90, chat 130 left of the buy
// button and the gift 130 left of the chat button (design units).
void BuildTopBar(CFrame& stage, const CTableTopBar& bar, CTableView& view);
// The notice line: a 900 by 80 box centred at y 250, hidden, with its text in the middle.
void BuildNotice(CFrame& stage, CBox& box, CText& text, CTableView& view);

// A visible stage's frame: the manager's tick, then the connection's event pump.
template <class Manager>
void UpdateStage(Manager& manager, float dt) {
    manager.Update(dt);
    CGlobal::Network.ProcessEvents();
}
// A stage shown or hidden; showing empties the table (the stage's ClearStage) and starts a fresh
// manager on the stage's view.
template <class Stage>
void ShowStage(Stage& stage, bool visible) {
    stage.CNode::SetVisible(visible);
    if (visible) {
        stage.ClearStage();
        stage.manager = decltype(stage.manager)(&stage.view);
        stage.manager.Start();
    }
}

}  // namespace tablestage
