#pragma once
// The Lieng table on the client: the snapshot, the deal of three cards face down, which the player
// turns up on his own device (nothing is sent for that), one betting phase (raise by a multiple of the
// stake or all in, call, fold) with the turn countdown that folds automatically, and the finish with
// the hands' scores and money effects. The server decides the hand; this shows it.

#include <string>
#include <vector>

#include "games/betting/CPotManager.h"

class CGameStageLieng;

class CGameManagerLieng : public CPotManager<CGameManagerLieng, CPlayerLieng> {
public:
    static constexpr betting::Table TABLE = betting::Table::Lieng;
    static constexpr int STATE_PLAYING = 2;
    static constexpr int STATE_FINISHED = 3;
    static constexpr float DEAL_SECONDS = 0.3f;
    static constexpr int ALL_CARDS = 99;

    CGameManagerLieng();
    explicit CGameManagerLieng(CGameStageLieng* stage);

    bool DoOwnCommand(const std::string& command, const ObjectPtr& params);
    void LoadTableSnapshot(const ObjectPtr& params);
    bool IsHandRunning() const { return state_ == STATE_PLAYING; }
    bool IsBettingState() const { return state_ == STATE_PLAYING; }
    bool OnTableButton(CButton* button);
    void ClearTable();
    void OnSeatListed(const CListedSeat& listed);
    void ShowBetButtons(const betting::BetButtons& buttons);

    // ---- the player's own actions
    void ActiveBetButton();
    void Bet_OnClick();
    // Turns own card `index` (1 to 3) face up, or all three for ALL_CARDS; nothing is sent.
    void FlipCard(int index);

    // ---- the hand's commands
    void GameWaitPlayer() { WaitForPlayers(); }
    void GameWaiting(const ObjectPtr& params);
    void GameStart(const ObjectPtr& params);
    void GameFinished(const ObjectPtr& params);

private:
    void PlayerBet(const ObjectPtr& params, int action, bool withAmount);
    void PlayerUpBo(const ObjectPtr& params);
    void DisActiveButton();
    void DisActiveFlipCardButton();
    void OfferOwnTurn();

    CGameStageLieng* stage_ = nullptr;
};
