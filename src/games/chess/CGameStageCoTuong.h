#pragma once
// The Co Tuong table stage (stage 5): one single object, CGlobal::GameStageCoTuong, a frame shown and
// hidden by the stage switch, on the board CGlobal::BanCoCoTuong.

#include "games/chess/CChessStage.h"
#include "games/chess/CGameManagerCoTuong.h"

class CGameStageCoTuong : public CChessStage<CGameManagerCoTuong> {
public:
    static constexpr const char* TITLE = "CỜ TƯỚNG";
    // Creates the stage's engine node and every widget, hidden; called once by the root layer.
    void Init();
};
