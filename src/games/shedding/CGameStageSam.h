#pragma once
// The Sam table stage (stage 10): one single object, CGlobal::GameStageSam, a frame shown and hidden
// by the stage switch. It holds the table's widgets (five seats, 52 cards, texts and buttons, the
// declaration's "SÂM" and "KHÔNG SÂM" among them) and the manager by value; every showing empties the
// table, replaces the manager by a fresh one and starts it. Every tap on the table goes to the manager.

#include "games/shedding/CCardTLMN.h"
#include "games/shedding/CGameManagerSam.h"
#include "games/shedding/CPlayerShed.h"
#include "games/shedding/CShedStage.h"

class CGameStageSam : public CShedStageBase<CGameManagerSam, CPlayerSam, CCardSam, 5> {
public:
    // Creates the stage's engine node and every widget, hidden; called once by the root layer.
    void Init();
    void InitStage();
    void InitLang();

    CButton btnSam;
    CButton btnKhongSam;
};
