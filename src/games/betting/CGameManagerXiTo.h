#pragma once
// The Xi To table on the client: the snapshot, the deal of two cards face down and the choice of the
// one to show, the rounds of "GAME_ADD_CARD" with their betting (raise, call, check, fold) and the
// turn countdown that folds automatically, the finish with the hands' names and money effects. The
// server decides the hand; this shows it and sends the player's choices.
//
// The stage holds the manager by value and replaces it on every showing. The card choice's countdown
// belongs to the visit: it ends with the first choice, with the next hand, with leaving and with a
// lost connection, so no second or stale "PLAYER_SELECT_CARD" ever goes out.

#include <string>
#include <vector>

#include "games/betting/CBettingManager.h"

class CGameStageXiTo;

class CGameManagerXiTo : public CBettingManager<CGameManagerXiTo, CPlayerXiTo> {
public:
    static constexpr betting::Table TABLE = betting::Table::XiTo;
    static constexpr int STATE_CHOICE = 2;
    static constexpr int STATE_BETTING = 3;
    static constexpr int STATE_FINISHED = 4;
    static constexpr int HAND_NAME_COLOR = 0xFFA300;
    static constexpr float DEAL_SECONDS = 0.3f;

    CGameManagerXiTo();
    explicit CGameManagerXiTo(CGameStageXiTo* stage);

    // ---- the table pattern
    bool DoTableCommand(const std::string& command, const ObjectPtr& params);
    void LoadTableSnapshot(const ObjectPtr& params);
    bool IsHandRunning() const { return state_ == STATE_CHOICE || state_ == STATE_BETTING; }
    void OnTableUpdate(float dt);
    bool OnTableButton(CButton* button);
    void ClearTable();
    void OnTurnExpired() { PlayerAutoUpBai(); }
    void OnSeatListed(const CListedSeat& listed);
    // Every popup closed before the table starts.
    void BeforeStart();
    // Removes the listeners and ends the card choice (a lost connection, leaving).
    void reset();

    // ---- the player's own actions
    void ActiveBetButton();
    void Bet_OnClick();
    void Theo_OnClick();
    void NhuongTo_OnClick();
    void UpBo_OnClick();
    void PlayerAutoUpBai();
    void ShowSelectCard(float seconds);
    void SelectCard(int index);

    // ---- state, for the stage and the tests
    const std::vector<long>& GetOwnHand() const { return hand_; }
    double GetTotalCash() const { return pot_; }
    double GetFollowCash() const { return follow_; }
    void SetTotalCash(double amount);
    void SetFollowCash(double amount);
    bool IsChoosing() const { return choosing_; }
    float GetChoiceRemaining() const { return choiceRemain_; }
    const std::vector<double>& GetRaiseList() const { return raiseList_; }

private:
    void GameWaitPlayer();
    void GameWaiting(const ObjectPtr& params);
    void GameStart(const ObjectPtr& params);
    void GameAddCard(const ObjectPtr& params);
    void GameFinished(const ObjectPtr& params);
    void PlayerSelectCard(const ObjectPtr& params);
    void PlayerTo(const ObjectPtr& params);
    void PlayerNhuongTo(const ObjectPtr& params);
    void PlayerUpBo(const ObjectPtr& params);
    void SetTitle(double stake);
    void ShowBetButtons(const betting::BetButtons& buttons);
    void DisActiveButton();
    void StopChoice();
    void MoveCardToPos(CPlayerXiTo& seat, int index);
    void SendBet(const char* command, const ObjectPtr& params);
    void ShowTurnButtons(betting::XiToTurn turn);

    CGameStageXiTo* stage_ = nullptr;
    std::vector<long> hand_;
    std::vector<double> raiseList_;
    double pot_ = 0;
    double follow_ = 0;
    bool choosing_ = false;
    bool chosen_ = false;
    float choiceTime_ = 0;
    float choiceRemain_ = 0;
    std::vector<long> ownListedCards_;
};
