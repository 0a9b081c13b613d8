#pragma once
// The Mau Binh table stage (stage 9): one single object, CGlobal::GameStageBinh, a frame shown and
// hidden by the stage switch. It holds the table's widgets (four seats, 52 cards, 39 face-down
// pictures for the opponents' arranged hands, the row names, texts and buttons) and the manager by
// value; every showing empties the table, replaces the manager by a fresh one and starts it. Every tap
// on the table goes to the manager.

#include "app/CGlobal.h"
#include "games/maubinh/CBinhView.h"
#include "games/maubinh/CCardBinh.h"
#include "games/maubinh/CGameMannagerBinh.h"
#include "games/maubinh/CPlayerBinh.h"
#include "games/maubinh/BinhLayout.h"
#include "table/CButtonOnlineGift.h"
#include "ui/CBox.h"
#include "ui/CButton.h"
#include "ui/CFrame.h"
#include "ui/CImage.h"
#include "ui/CText.h"

class CGameStageBinh : public CGlobal, public CFrame {
public:
    static constexpr int SEAT_COUNT = binh::SEAT_COUNT;
    static constexpr int CARD_COUNT = binh::CARD_COUNT;
    static constexpr int BACK_COUNT = binh::BACKS_PER_SEAT * (binh::SEAT_COUNT - 1);

    // Creates the stage's engine node and every widget, hidden; called once by the root layer.
    void Init();
    void InitStage();
    void InitLang();
    // The manager's tick, then the connection's event pump.
    void OnUpdate(float dt);
    // Showing empties the table and starts a fresh manager.
    void SetVisible(bool visible);
    // Every seat emptied.
    void ClearStage();
    void OnClickButton(CButton* button) override;

    int seatCount = SEAT_COUNT;
    CCardBinh cards[CARD_COUNT];
    CImage backs[BACK_COUNT];
    CPlayerBinh seats[SEAT_COUNT];
    CText textTitle;
    CText textWaiting;
    CText textRowNames[4];
    CText textTimer;
    CText textNotice;
    CText textEffect;
    CBox boxNotice;
    CButton btnBack, btnSetting, btnChat, btnBuy;
    CButton btnReady, btnXepBai, btnDoiChi, btnSoBai, btnXepLai;
    CButtonOnlineGift btnOnlineGift;
    CGameMannagerBinh manager;
    CBinhView view;
};
