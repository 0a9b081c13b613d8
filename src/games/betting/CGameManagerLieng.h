#pragma once
// The Lieng table on the client: the snapshot, the deal of three cards face down, which the player
// turns up on his own device (nothing is sent for that), one betting phase (raise by a multiple of the
// stake or all in, call, fold) with the turn countdown that folds automatically, and the finish with
// the hands' scores and money effects. The server decides the hand; this shows it.

#include <string>
#include <vector>

#include "games/betting/CBettingManager.h"

class CGameStageLieng;

class CGameManagerLieng : public CBettingManager<CGameManagerLieng, CPlayerLieng> {
public:
    static constexpr betting::Table TABLE = betting::Table::Lieng;
    static constexpr int STATE_PLAYING = 2;
    static constexpr int STATE_FINISHED = 3;
    static constexpr float DEAL_SECONDS = 0.3f;
    static constexpr int ALL_CARDS = 99;

    CGameManagerLieng();
    explicit CGameManagerLieng(CGameStageLieng* stage);

    bool DoTableCommand(const std::string& command, const ObjectPtr& params);
    void LoadTableSnapshot(const ObjectPtr& params);
    bool IsHandRunning() const { return state_ == STATE_PLAYING; }
    void OnTableUpdate(float dt);
    bool OnTableButton(CButton* button);
    void ClearTable();
    void OnTurnExpired() { PlayerAutoUpBai(); }
    void OnSeatListed(const CListedSeat& listed);

    // ---- the player's own actions
    void ActiveBetButton();
    void Bet_OnClick();
    void Theo_OnClick();
    void UpBo_OnClick();
    void PlayerAutoUpBai();
    // Turns own card `index` (1 to 3) face up, or all three for ALL_CARDS; nothing is sent.
    void FlipCard(int index);

    double GetTotalCash() const { return pot_; }
    double GetFollowCash() const { return follow_; }
    void SetTotalCash(double amount);
    void SetFollowCash(double amount);
    const std::vector<double>& GetRaiseList() const { return raiseList_; }

private:
    void GameWaitPlayer();
    void GameWaiting(const ObjectPtr& params);
    void GameStart(const ObjectPtr& params);
    void GameFinished(const ObjectPtr& params);
    void PlayerBet(const ObjectPtr& params, int action, bool withAmount);
    void PlayerUpBo(const ObjectPtr& params);
    void ShowBetButtons(const betting::BetButtons& buttons);
    void DisActiveButton();
    void DisActiveFlipCardButton();
    void OfferOwnTurn();
    void SendBet(const char* command, const ObjectPtr& params);

    CGameStageLieng* stage_ = nullptr;
    std::vector<double> raiseList_;
    double pot_ = 0;
    double follow_ = 0;
};
