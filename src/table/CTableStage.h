#pragma once
// The widgets every table stage builds the same way: the top bar (back and settings at the left; buy,
// chat and the online gift at the right) and the notice line's box near the top of the table. A
// stage declares the widgets as its own members, hands them here in its InitStage and gets them
// listed in its CTableView.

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

}  // namespace table
