#pragma once
// The widgets every table stage builds alike: the top bar (back, settings, buy, chat and the gift
// button) and the notice line's box. A stage declares them as its own members and hands them here;
// the functions place them and list them in the stage's CTableView.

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

}  // namespace tablestage
