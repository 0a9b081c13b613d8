#pragma once
// The Chan table stage (stage 7): one single object, CGlobal::GameStageChan, a frame shown and hidden
// by the stage switch. It holds the table's widgets (the disc, the stock, the pot, four seats, the 100
// cards and a spare, texts and buttons) and the manager by value; every showing empties the table,
// replaces the manager by a fresh one and starts it. Every tap on the table goes to the manager.

#include "app/CGlobal.h"
#include "games/chan/CCardChan.h"
#include "games/chan/CChanView.h"
#include "games/chan/CGameManagerChan.h"
#include "games/chan/CPlayerChan.h"
#include "table/CButtonOnlineGift.h"
#include "ui/CBox.h"
#include "ui/CButton.h"
#include "ui/CFrame.h"
#include "ui/CImage.h"
#include "ui/CText.h"

class CGameStageChan : public CGlobal, public CFrame {
public:
    static constexpr int SEAT_COUNT = 4;
    static constexpr int CARD_WIDGETS = CChanView::CARD_COUNT + 1;

    // Creates the stage's engine node and every widget, hidden; called once by the root layer.
    void Init();
    void InitStage();
    void InitLang();
    // The manager's tick, then the connection's event pump.
    void OnUpdate(float dt);
    // Showing empties the table and starts a fresh manager.
    void SetVisible(bool visible);
    void OnClickButton(CButton* button) override;
    // Every seat emptied; "SẴN SÀNG", "BỐC BÀI", "ĂN" and "XEM NỌC" hidden.
    void ClearStage();
    // The hand fan, animated and in place.
    void XepBai();
    void XepLai();

    // images
    CImage imgDisc, imgStock, imgPot, imgBackground;
    // texts
    CText textTitle, textStockCount, textPot, textNotice, textEffect;
    CBox boxNotice;
    CButtonOnlineGift btnOnlineGift;
    CButton btnXemNoc, btnReady, btnBocBai, btnAn, btnChiu, btnU, btnDanhBai, btnDuoi, btnBoChiu, btnBoU;
    CButton btnBack, btnSetting, btnChat, btnBuy;
    CCardChan cards[CARD_WIDGETS];
    CPlayerChan seats[SEAT_COUNT];
    CGameManagerChan manager;
    int seatCount = SEAT_COUNT;
    CChanView view;

private:
    void BuildPictures();
    void BuildButtons();
    void BuildCards();
    void BuildSeats();
    void BuildTexts();
    void ResetView();
};
