#pragma once
// The Lieng table stage (stage 11): one single object, CGlobal::GameStageLieng, a frame shown and
// hidden by the stage switch. It holds the table's widgets (six seats, the betting buttons, "XEM BÀI",
// the pot panel) and the manager by value; every showing empties the table, replaces the manager by a
// fresh one and starts it. Taps on the own cards reach the manager through the stage.

#include "games/betting/CBettingStage.h"
#include "games/betting/CGameManagerLieng.h"

class CGameStageLieng : public CBettingStage {
public:
    static constexpr int SEAT_COUNT = 6;

    void Init();
    void InitStage();
    void InitLang();
    void OnUpdate(float dt);
    void SetVisible(bool visible);
    void OnClickButton(CButton* button) override;
    void ClearStage();

    int seatCount = SEAT_COUNT;
    CPlayerLieng seats[SEAT_COUNT];
    CButton btnTo, btnUpBo, btnTheo, btnLatBai;
    CGameManagerLieng manager;
};
