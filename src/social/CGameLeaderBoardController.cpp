#include "social/CGameLeaderBoardController.h"

#include "net/ConstantCommon.h"
#include "screens/CGui.h"
#include "social/CFrameSingleHighScore.h"
#include "social/SocialRules.h"

using social::At;

namespace {

CWindowHighScore& Window() {
    return CGlobal::Gui.windowHighScore;
}

}  // namespace

void CGameLeaderBoardController::OnActiveTab(int period) {
    ChangeTab(tab_, period, tab_ >= social::FIRST_GAME_TAB ? game_ : std::string());
}

int CGameLeaderBoardController::TabOfGame(const std::string& game) const {
    for (size_t i = 0; i < games_.size(); ++i) {
        if (games_[i] == game) {
            return social::FIRST_GAME_TAB + static_cast<int>(i);
        }
    }
    return -1;
}

void CGameLeaderBoardController::ChangeTab(int tab, int period, const std::string& game) {
    game_ = game;
    tab_ = tab;
    const bool periods = tab == social::TAB_THAN_TAI || tab >= social::FIRST_GAME_TAB;
    if (Window().PageHasRows(tab, periods ? period : -1)) {
        return;
    }
    const std::string type = social::LeaderboardType(tab, period);
    if (!type.empty()) {
        GetLeaderBoard(type);
    }
}

void CGameLeaderBoardController::GetLeaderBoard(const std::string& type) {
    const talk::Object cached = Window().FindCached(social::LeaderboardKey(type, game_));
    if (cached) {
        if (game_.empty()) {
            BindLeaderBoard(cached);
        } else {
            BindLeaderBoardInGame(cached);
        }
        return;
    }
    talk::Object params = talk::NewObject();
    params->PutUtfString("type", type);
    params->PutUtfString("game_type", game_);
    talk::SendZone(GET_LEADER_BOARD, params);
}

void CGameLeaderBoardController::BindGameTypes(const talk::Object& p) {
    if (Window().GetTabs().GetCount() != social::FIRST_GAME_TAB) {
        return;
    }
    const auto ids = talk::Texts(p, "gameTypeID");
    const auto names = talk::Texts(p, "gameTypeName");
    for (size_t i = 0; i < ids.size() && i < names.size(); ++i) {
        if (!Window().AddGameTab(names[i])) {
            break;
        }
        games_.push_back(ids[i]);
    }
}

void CGameLeaderBoardController::BindLeaderBoard(const talk::Object& p) {
    const std::string type = talk::Text(p, "leaderboardType");
    const int period = social::PeriodOfType(type);
    int tab = -1;
    if (type == "daigia") {
        tab = social::TAB_DAI_GIA;
    } else if (type == "topvip") {
        tab = social::TAB_DANH_VONG;
    } else if (period >= 0) {
        tab = social::TAB_THAN_TAI;
    }
    if (tab < 0) {
        return;
    }
    const auto names = talk::Texts(p, "leaderboardUserName");
    const auto vips = talk::Texts(p, "leaderboardVipName");
    const auto avatars = talk::Texts(p, "leaderboardAvatar");
    const auto amounts = talk::Amounts(p, "leaderboardAmt_K");
    // The rich boards list only players holding more than 1; the period boards list everyone.
    const bool onlyRich = type == "daigia" || type == "mavix";
    const int kind =
        tab == social::TAB_DANH_VONG ? CFrameSingleHighScore::KIND_VIP : CFrameSingleHighScore::KIND_MONEY;
    Window().ClearPage(tab, period);
    int rows = 0;
    for (size_t j = 0; j < names.size(); ++j) {
        const double amount = At(amounts, j);
        if (onlyRich && !(amount > 1)) {
            continue;
        }
        const int index = kind == CFrameSingleHighScore::KIND_VIP ? static_cast<int>(j) : rows;
        CFrameSingleHighScore& row = Window().CreateItemHighScore(kind, period, tab, index);
        row.SetName(names[j]);
        row.SetAvatar(At(avatars, j));
        if (kind == CFrameSingleHighScore::KIND_VIP) {
            row.SetBagde(At(vips, j));
        } else {
            row.SetTotalCash(amount);
        }
        ++rows;
    }
}

void CGameLeaderBoardController::BindLeaderBoardInGame(const talk::Object& p) {
    const int tab = TabOfGame(talk::Text(p, "leaderboardGame"));
    const int period = social::PeriodOfType(talk::Text(p, "leaderboardType"));
    if (tab < 0 || period < 0) {
        return;
    }
    const auto names = talk::Texts(p, "leaderboardUserName");
    const auto avatars = talk::Texts(p, "leaderboardAvatar");
    const auto totals = talk::Ints(p, "leaderboardTotalGame");
    const auto wins = talk::Ints(p, "leaderboardWinGame");
    Window().ClearPage(tab, period);
    for (size_t i = 0; i < names.size(); ++i) {
        CFrameSingleHighScore& row =
            Window().CreateItemHighScore(CFrameSingleHighScore::KIND_GAME, period, tab, static_cast<int>(i));
        row.SetName(names[i]);
        row.SetAvatar(At(avatars, i));
        row.SetWinCount(At(wins, i), At(totals, i));
    }
}
