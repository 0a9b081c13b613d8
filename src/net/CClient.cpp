#include "net/CClient.h"

#include "games/betting/CGameStageBaCay.h"
#include "games/betting/CGameStageLieng.h"
#include "games/betting/CGameStageXiTo.h"
#include "games/chan/CGameStageChan.h"
#include "games/chess/CGameStageCoTuong.h"
#include "games/chess/CGameStageCoUp.h"
#include "games/maubinh/CGameStageBinh.h"
#include "games/shedding/CGameStageSam.h"
#include "games/shedding/CGameStageTLMN.h"
#include "games/tala/CGameStageTaLa.h"
#include "games/xocdia/CGameStageXocDia.h"

void CClient::SetStage(int stage) {
    stage_ = stage;
    GameStageTLMN.SetVisible(stage == 3);
    GameStageXiTo.SetVisible(stage == 4);
    GameStageCoTuong.SetVisible(stage == 5);
    GameStageCoUp.SetVisible(stage == 6);
    GameStageChan.SetVisible(stage == 7);
    GameStageXocDia.SetVisible(stage == 8);
    GameStageBinh.SetVisible(stage == 9);
    GameStageSam.SetVisible(stage == 10);
    GameStageLieng.SetVisible(stage == 11);
    GameStageTaLa.SetVisible(stage == 12);
    GameStageBaCay.SetVisible(stage == 13);
}
