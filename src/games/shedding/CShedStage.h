#pragma once
// The widgets both shedding stages have, built the same way: the top bar (back, settings, buy, chat,
// gift), the game buttons, the title, waiting, effect and notice texts, the seats and the 52 cards.
// A stage declares them as its own members and hands them here in its InitStage; CShedView then
// lists them for the manager.
//
// ResetView puts the stage back to an empty table: it runs before every start and when the table is
// left, so nothing of an earlier visit (a trick, a revealed hand, a seat's mark) is ever shown again.

#include <vector>

#include "games/shedding/CShedBoard.h"
#include "table/CButtonOnlineGift.h"
#include "ui/CBox.h"
#include "ui/CButton.h"
#include "ui/CFrame.h"
#include "ui/CText.h"

struct CShedTopBar {
    CButton* back = nullptr;
    CButton* setting = nullptr;
    CButton* buy = nullptr;
    CButton* chat = nullptr;
    CButtonOnlineGift* gift = nullptr;
};

struct CShedTexts {
    CText* title = nullptr;
    CText* waiting = nullptr;
    CText* effect = nullptr;
    CBox* noticeBox = nullptr;
    CText* notice = nullptr;
};

namespace shedstage {

void BuildTopBar(CFrame& stage, const CShedTopBar& bar, CShedView& view);
// A hidden game button centred at (x, y) with the caption.
void BuildGameButton(CFrame& stage, CButton& button, const char* picture, int textSize, int x, int y,
                     const char* caption);
void BuildTexts(CFrame& stage, const CShedTexts& texts, CShedView& view);
// Seats at their places of `table`, at 0.7 of the layout scale.
void BuildSeats(CFrame& stage, const std::vector<CPlayerShed*>& seats, shedding::Table table,
                CShedView& view);
// Codes 9 to 60, hidden and face down at the centre.
void BuildCards(CFrame& stage, const std::vector<CCardTLMN*>& cards, CShedView& view);
// The notice line's box, hidden, above everything built before it.
void BuildNotice(CFrame& stage, const CShedTexts& texts, CShedView& view);
// Every seat emptied, every card hidden face down with its flags cleared, the texts emptied and the
// game buttons hidden.
void ResetView(const CShedView& view);

}  // namespace shedstage
