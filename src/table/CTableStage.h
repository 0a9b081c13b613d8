#pragma once
// The widgets every table stage builds alike: the top bar (back, settings, buy, chat, gift), the hidden
// game buttons, the title, waiting and effect texts and the notice line's box. A stage declares them as
// its own members and hands them here once in its Init; the builders list the shared ones in the
// stage's CTableView for the table core. And what every stage does alike each frame and when it is
// shown.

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

// The bar along the top: back and settings at the left, buy, chat and the gift from the right.
void BuildTopBar(CFrame& stage, const CTableTopBar& bar, CTableView& view);
// A hidden game button centred at (x, y) with the caption.
void BuildGameButton(CFrame& stage, CButton& button, const char* picture, int textSize, int x, int y,
                     const char* caption);
// The title below the centre, the waiting text at the centre and the effect text (transparent until
// an effect runs) above them.
void BuildTexts(CFrame& stage, CText& title, CText& waiting, CText& effect);
// The title centred at `titleY` and the waiting text at the centre, for a stage that puts its own
// widgets between them and the effect text.
void BuildTitleTexts(CFrame& stage, CText& title, CText& waiting, int titleY);
// The effect text at the centre, transparent until an effect runs, above everything built before it.
void BuildEffectText(CFrame& stage, CText& effect);
// The notice line's box, hidden, above everything built before it, with its text.
void BuildNotice(CFrame& stage, CBox& box, CText& notice, CTableView& view);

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
