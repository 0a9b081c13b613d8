#pragma once
// What every table stage does the same way: the top bar (back and settings at the left; buy, chat and
// the online gift at the right) and the notice line's box near the top of the table, which a stage
// declares as its own members and hands here in its InitStage to get them listed in its CTableView;
// and the stage's frame and its showing with a fresh manager.

#include "net/CNetwork.h"
#include "table/CTableCore.h"

class CBox;
class CButton;
class CButtonOnlineGift;
class CFrame;
class CText;

namespace table {

struct CTopBar {
    CButton* back = nullptr;
    CButton* setting = nullptr;
    CButton* buy = nullptr;
    CButton* chat = nullptr;
    CButtonOnlineGift* gift = nullptr;
};

void BuildTopBar(CFrame& stage, const CTopBar& bar, CTableView& view);
// The notice line's box (900 by 80 design pixels, hidden) with its text, above everything built before.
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

}  // namespace table
