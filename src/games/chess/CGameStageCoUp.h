#pragma once
// The Co Up table stage (stage 6): one single object, CGlobal::GameStageCoUp, a frame shown and hidden
// by the stage switch, on the board CGlobal::BanCoCoUp with its face-down pieces.

#include "games/chess/CChessStage.h"
#include "games/chess/CGameManagerCoTuong.h"

class CGameStageCoUp : public CChessStage<CGameManagerCoUp> {
public:
    static constexpr const char* TITLE = "CỜ ÚP";
    // Creates the stage's engine node and every widget, hidden; called once by the root layer.
    void Init();
};
