/*
 * Runs the shared set-up with the Co Up flag on.
 */
#include "games/chess/CGameStageCoUp.h"

void CGameStageCoUp::Init() {
    InitStage(BanCoCoUp, TITLE, true);
}
