#pragma once
// The Xi To table stage (stage 4): one single object, CGlobal::GameStageXiTo, a frame shown and hidden
// by the stage switch. It holds the table's widgets (five seats, the betting buttons, the pot panel,
// the dealer and the deck) and the manager by value; every showing empties the table, replaces the
// manager by a fresh one and starts it.

#include "games/betting/CBettingStage.h"
#include "games/betting/CGameManagerXiTo.h"

class CGameStageXiTo : public CBettingStage {
public:
    static constexpr int SEAT_COUNT = 5;

    // Creates the stage's engine node and every widget, hidden; called once by the root layer.
    void Init();
    void InitStage();
    void InitLang();
    // The manager's tick, then the connection's event pump.
    void OnUpdate(float dt);
    // Showing empties the table and starts a fresh manager.
    void SetVisible(bool visible);
    void OnClickButton(CButton* button) override;
    // Every seat emptied, the waiting text empty, the buttons hidden.
    void ClearStage();

    int seatCount = SEAT_COUNT;
    CPlayerXiTo seats[SEAT_COUNT];
    CButton btnTo, btnNhuongTo, btnTheo, btnUpBo;
    CImage imgDealer;
    CImage imgDeck;
    CGameManagerXiTo manager;
};
