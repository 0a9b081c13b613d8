#pragma once
// The stage both chess tables are: the board picture and the board frame holding the board's widgets,
// the two seats, the top bar, the ready, draw and resign buttons, the title, centre, effect and notice
// texts, and the manager by value. Every showing empties the table, replaces the manager by a fresh
// one and starts it; every tap on the table goes to the manager.

#include "app/CGlobal.h"
#include "games/chess/CBanCoView.h"
#include "games/chess/CChessManager.h"
#include "games/chess/CPlayerCoTuong.h"
#include "net/CNetwork.h"
#include "table/CButtonOnlineGift.h"
#include "table/CTableStage.h"
#include "ui/CBox.h"
#include "ui/CButton.h"
#include "ui/CFrame.h"
#include "ui/CImage.h"
#include "ui/CText.h"

class CChessStageBase : public CGlobal, public CFrame {
public:
    static constexpr int SEAT_COUNT = 2;

    // Every seat emptied, the board reset, the texts emptied and the game buttons hidden.
    void ClearStage();
    void InitLang();

    int seatCount = SEAT_COUNT;
    CImage boardPicture;
    CFrame boardFrame;
    CButton btnReady, btnXinHoa, btnXinThua;
    CButton btnBack, btnSetting, btnChat, btnBuy;
    CText textTitle, textCentre, textEffect, textNotice;
    CBox boxNotice;
    CPlayerCoTuong seats[SEAT_COUNT];
    CButtonOnlineGift btnOnlineGift;
    CChessView view;

protected:
    // The stage's node and every widget, hidden; the board's widgets into the board frame.
    void InitStage(CBanCoView& board, const char* titleName, bool coUp);
};

template <class Manager>
class CChessStage : public CChessStageBase {
public:
    // The manager's tick, then the connection's event pump.
    void OnUpdate(float dt) { tablestage::UpdateStage(manager, dt); }
    // Showing empties the table and starts a fresh manager.
    void SetVisible(bool visible) { tablestage::ShowStage(*this, visible); }
    void OnClickButton(CButton* button) override { manager.OnClickButton(button); }

    Manager manager;
};
