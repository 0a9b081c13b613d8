/*
 * Runs the shared set-up with the Co Up flag off.
 */
#include "games/chess/CGameStageCoTuong.h"

void CGameStageCoTuong::Init() {
    InitStage(BanCoCoTuong, TITLE, false);
}
