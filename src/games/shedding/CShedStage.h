#pragma once
// The widgets both shedding stages have, built the same way: the top bar (back, settings, buy, chat,
// gift), the game buttons, the title, waiting, effect and notice texts, the seats and the 52 cards.
// A stage declares them as its own members and hands them here in its InitStage; CShedView then
// lists them for the manager.
//
// ResetView puts the stage back to an empty table: it runs before every start and when the table is
// left, so nothing of an earlier visit (a trick, a revealed hand, a seat's mark) is ever shown again.

#include <vector>

#include "app/CGlobal.h"
#include "games/shedding/CShedBoard.h"
#include "net/CNetwork.h"
#include "table/CButtonOnlineGift.h"
#include "table/CTableStage.h"
#include "ui/CBox.h"
#include "ui/CButton.h"
#include "ui/CFrame.h"
#include "ui/CText.h"

using CShedTopBar = CTableTopBar;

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

// The stage both shedding tables are: a frame holding the seats, the 52 cards, the texts, the top bar
// and the game buttons, and the manager by value. The table's own stage adds its buttons' places and
// captions in InitStage.
template <class Manager, class Seat, class Card, int Seats>
class CShedStageBase : public CGlobal, public CFrame {
public:
    static constexpr int SEAT_COUNT = Seats;
    static constexpr int CARD_COUNT = 52;

    // The manager's tick, then the connection's event pump.
    void OnUpdate(float dt) { tablestage::UpdateStage(manager, dt); }
    // Showing empties the table and starts a fresh manager.
    void SetVisible(bool visible) { tablestage::ShowStage(*this, visible); }
    // Every seat emptied, the waiting text empty, the game buttons hidden.
    void ClearStage() { shedstage::ResetView(view); }
    void OnClickButton(CButton* button) override { manager.OnClickButton(button); }

    int seatCount = Seats;
    Card cards[CARD_COUNT];
    Seat seats[Seats];
    Manager manager;
    CText textTitle;
    CText textWaiting;
    CText textNotice;
    CText textEffect;
    CBox boxNotice;
    CButton btnBack, btnSetting, btnChat, btnBuy;
    CButton btnReady, btnBoLuot, btnBoChon, btnDanhBai;
    CButtonOnlineGift btnOnlineGift;
    CShedView view;

protected:
    // The stage's node and the widgets both tables have; `buildButtons` places the game buttons
    // between the top bar and the texts, as the tables stack them.
    template <class BuildButtons>
    void BuildCommon(shedding::Table table, BuildButtons buildButtons) {
        seatCount = Seats;
        // Built again (a second start of the engine) the stage lists its widgets afresh.
        view = CShedView();
        shedstage::BuildTopBar(*this, {&btnBack, &btnSetting, &btnBuy, &btnChat, &btnOnlineGift}, view);
        buildButtons();
        const CShedTexts texts{&textTitle, &textWaiting, &textEffect, &boxNotice, &textNotice};
        shedstage::BuildTexts(*this, texts, view);
        std::vector<CPlayerShed*> seatList;
        for (Seat& seat : seats) {
            seatList.push_back(&seat);
        }
        shedstage::BuildSeats(*this, seatList, table, view);
        std::vector<CCardTLMN*> cardList;
        for (Card& card : cards) {
            cardList.push_back(&card);
        }
        shedstage::BuildCards(*this, cardList, view);
        shedstage::BuildNotice(*this, texts, view);
        view.ready = &btnReady;
        view.table.readyButton = &btnReady;
        view.pass = &btnBoLuot;
        view.deselect = &btnBoChon;
        view.play = &btnDanhBai;
    }
};
