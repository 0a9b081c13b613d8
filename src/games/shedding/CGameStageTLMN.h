#pragma once
// The Tien Len table stage (stage 3): one single object, CGlobal::GameStageTLMN, a frame shown and
// hidden by the stage switch. It holds the table's widgets (four seats, 52 cards, texts and buttons)
// and the manager by value; every showing empties the table, replaces the manager by a fresh one and
// starts it. Every tap on the table goes to the manager.

#include "app/CGlobal.h"
#include "games/shedding/CCardTLMN.h"
#include "games/shedding/CGameManagerTLMN.h"
#include "games/shedding/CPlayerShed.h"
#include "games/shedding/CShedBoard.h"
#include "table/CButtonOnlineGift.h"
#include "ui/CBox.h"
#include "ui/CButton.h"
#include "ui/CFrame.h"
#include "ui/CText.h"

class CGameStageTLMN : public CGlobal, public CFrame {
public:
    static constexpr int SEAT_COUNT = 4;
    static constexpr int CARD_COUNT = 52;

    // Creates the stage's engine node and every widget, hidden; called once by the root layer.
    void Init();
    void InitStage();
    void InitLang();
    // The manager's tick, then the connection's event pump.
    void OnUpdate(float dt);
    // Showing empties the table and starts a fresh manager.
    void SetVisible(bool visible);
    // Every seat emptied, the waiting text empty, the game buttons hidden.
    void ClearStage();
    void OnClickButton(CButton* button) override;

    int seatCount = SEAT_COUNT;
    CCardTLMN cards[CARD_COUNT];
    CPlayerTLMN seats[SEAT_COUNT];
    CGameManagerTLMN manager;
    CText textTitle;
    CText textWaiting;
    CText textNotice;
    CText textEffect;
    CBox boxNotice;
    CButton btnBack, btnSetting, btnChat, btnBuy;
    CButton btnReady, btnBoLuot, btnBoChon, btnDanhBai;
    CButtonOnlineGift btnOnlineGift;
    CShedView view;
};
