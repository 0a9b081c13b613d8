#pragma once
// The Ba Cay table stage (stage 13): one single object, CGlobal::GameStageBaCay, a frame shown and
// hidden by the stage switch. It holds the table's widgets (six seats with their side-bet and join-bet
// buttons, the countdown ring, the pot, the dealer-draw card and its arrow, the bet, reveal and bet-
// information buttons, the bet-information panel and the side-bet dialog) and the manager by value;
// every showing empties the table, replaces the manager by a fresh one and starts it.

#include "games/betting/CBaCayMenus.h"
#include "games/betting/CBettingStage.h"
#include "games/betting/CGameManagerBaCay.h"
#include "ui/CProgress.h"

class CGameStageBaCay : public CBettingStage {
public:
    static constexpr int SEAT_COUNT = 6;

    void Init();
    void InitStage();
    void InitLang();
    // The manager's tick, the two pop-ups' tweens while they are visible, then the event pump.
    void OnUpdate(float dt);
    void SetVisible(bool visible);
    void OnClickButton(CButton* button) override;
    void ClearStage();
    // The pot: its picture, amount, currency icon and the "Vào gà" button.
    void SetVaoGa(bool shown);
    // The arrow over the dealer-draw card, bobbing while shown.
    void ShowArrow(bool shown);
    // The pot's amount, right of the pot picture and its currency icon.
    void SetPotText(const std::string& text);

    int seatCount = SEAT_COUNT;
    CPlayerBaCay seats[SEAT_COUNT];
    CProgress countdownRing;
    CText textCountdown;
    CImage imgCurrency, imgPot, imgArrow;
    CText textPot;
    CButton btnVaoGa, btnDatCuoc, btnNguaBai, btnBetInfo;
    CCardBaCay cardBocCai;
    CBaCayBetMenu betMenu;
    CCuocBienMenu cuocBienMenu;
    CGameManagerBaCay manager;
};
