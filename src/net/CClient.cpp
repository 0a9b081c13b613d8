#include "net/CClient.h"

#include <algorithm>
#include <climits>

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
#include "net/CGameUserData.h"
#include "net/CGameUserFriend.h"
#include "net/CGameZones.h"
#include "net/CNetwork.h"
#include "net/CRemoteConfig.h"
#include "net/ConstantCommon.h"
#include "platform/engine/Director.h"
#include "screens/CGui.h"
#include "util/CFunction.h"
#include "util/Helpers.h"

namespace {

template <typename Object>
CStageSwitch::Show ShowOf(Object& object) {
    return [&object](bool visible) { object.SetVisible(visible); };
}

}  // namespace

CClient::CClient() : configAddress(CRemoteConfig::ConfigAddress()) {}

void CClient::Init() {
    Function.SetWebRoute(CRemoteConfig::TAG, [this](const std::string& text) { LoadConfigSuccess(text); });
    Function.SetWebRoute(TAG_FRIEND_LIST, [](const std::string& text) { GameUserFriend.BindFriends(text); });
}

// ---- stage switch

CStageSwitch::Targets CClient::StageTargets() {
    CStageSwitch::Targets targets;
    targets.stages = {
        ShowOf(Gui.frameLogin),  ShowOf(Gui.frameMainMenu), ShowOf(Gui.frameLobby), ShowOf(GameStageTLMN),
        ShowOf(GameStageXiTo),   ShowOf(GameStageCoTuong),  ShowOf(GameStageCoUp),  ShowOf(GameStageChan),
        ShowOf(GameStageXocDia), ShowOf(GameStageBinh),     ShowOf(GameStageSam),   ShowOf(GameStageLieng),
        ShowOf(GameStageTaLa),   ShowOf(GameStageBaCay),
    };
    targets.background = ShowOf(Gui.imgBackground);
    targets.header = ShowOf(Gui.frameHeader);
    targets.eventButton = ShowOf(Gui.btnEvent);
    return targets;
}

void CClient::SetStage(int stage) {
    if (!targetsSet_) {
        stageSwitch_.SetTargets(StageTargets());
        targetsSet_ = true;
    }
    stageSwitch_.Switch(stage);
}

// ---- zones

void CClient::LoadTableGame(const std::string& zone) {
    const int stage = CGameZones::StageOfZone(zone);
    if (stage != CGameZones::NO_STAGE) {
        SetStage(stage);
    } else if (CGameZones::IsNotOpen(zone)) {
        Gui.ShowMessage(CGameZones::GAME_NOT_OPEN_TEXT, 0, "");
    }
}

std::string CClient::GetGameName(const std::string& zone) const {
    return CGameZones::GetGameName(zone);
}

std::string CClient::GetGameIcon(const std::string& zone) const {
    return CGameZones::GetGameIcon(zone);
}

void CClient::ExitGame() {
    Network.Disconnect();
    engine::Director::Instance().End();
}

// ---- remote configuration

void CClient::LoadConfig() {
    const std::string url = CRemoteConfig::RequestAddress(configAddress, e::GetTime());
    Function.HttpRequest(url, CRemoteConfig::TAG, {}, nullptr, false, "image.jpg");
}

void CClient::LoadConfigSuccess(std::string text) {
    CRemoteConfig::Apply(text, GameUserData);
}

// ---- played-game counters and leftovers

int CClient::CountTotalGamePlayed() {
    // In 64 bits: thirteen counters near the int limit must not wrap.
    long long total = 0;
    for (const std::string& zone : CGameZones::CountedZones()) {
        total += GameUserData.GetInt(zone, 0);
    }
    return static_cast<int>(std::clamp<long long>(total, INT_MIN, INT_MAX));
}

int CClient::CountMaxGamePlayed() {
    int most = 0;
    for (const std::string& zone : CGameZones::CountedZones()) {
        most = std::max(most, GameUserData.GetInt(zone, 0));
    }
    return most;
}

std::vector<UserEntity> CClient::GetFriendsByRelationType(int /*relationType*/) {
    return {};
}
