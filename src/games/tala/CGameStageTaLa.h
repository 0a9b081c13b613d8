#pragma once
// The Ta La table stage (stage 12): one single object, CGlobal::GameStageTaLa, a frame shown and hidden
// by the stage switch. It holds the table's widgets (four seats, 52 cards, the stock and the flying
// card, texts, the top bar and the turn buttons) and the manager by value; every showing empties the
// table, replaces the manager by a fresh one and starts it. Every tap on the table goes to the manager.

#include "app/CGlobal.h"
#include "games/tala/CCardTala.h"
#include "games/tala/CGameManagerTaLa.h"
#include "games/tala/CPlayerTaLa.h"
#include "games/tala/CTaLaBoard.h"
#include "table/CButtonOnlineGift.h"
#include "ui/CBox.h"
#include "ui/CButton.h"
#include "ui/CFrame.h"
#include "ui/CText.h"

class CGameStageTaLa : public CGlobal, public CFrame {
public:
    static constexpr int CARD_COUNT = 52;

    // Creates the stage's engine node and every widget, hidden; called once by the root layer.
    void Init();
    void InitStage();
    void InitLang();
    // The manager's tick, then the connection's event pump.
    void OnUpdate(float dt);
    // Showing empties the table and starts a fresh manager; hiding only hides.
    void SetVisible(bool visible);
    // Every seat emptied, every card back at the centre, the texts emptied and the buttons hidden.
    void ClearStage();
    void OnClickButton(CButton* button) override;

    int seatCount = tala::kSeatCount;
    CCardTala cards[CARD_COUNT];
    CCardTala stockCard;
    CCardTala flyingCard;
    CText textStockCount;
    CPlayerTaLa seats[tala::kSeatCount];
    CGameManagerTaLa manager;
    CText textTitle;
    CText textWaiting;
    CText textNotice;
    CText textEffect;
    CButtonOnlineGift btnOnlineGift;
    CBox boxNotice;
    CButton btnBack, btnSetting, btnBuy, btnReady, btnChat;
    CButton btnXepBai, btnDanhBai, btnBocBai, btnAnBai, btnGuiBai, btnHaPhom;
    CTaLaView view;

private:
    void BuildCards();
    void BuildSeats();
    void BuildButtons();
};
