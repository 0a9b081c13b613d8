#pragma once
// The Tien Len table stage (stage 3): one single object, CGlobal::GameStageTLMN, a frame shown and
// hidden by the stage switch. It holds the table's widgets (four seats, 52 cards, texts and buttons)
// and the manager by value; every showing empties the table, replaces the manager by a fresh one and
// starts it. Every tap on the table goes to the manager.

#include "games/shedding/CCardTLMN.h"
#include "games/shedding/CGameManagerTLMN.h"
#include "games/shedding/CPlayerShed.h"
#include "games/shedding/CShedStage.h"

class CGameStageTLMN : public CShedStageBase<CGameManagerTLMN, CPlayerTLMN, CCardTLMN, 4> {
public:
    // Creates the stage's engine node and every widget, hidden; called once by the root layer.
    void Init();
    void InitStage();
    void InitLang();
};
