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

#include "games/betting/CPotManager.h"

class CGameStageXiTo;

class CGameManagerXiTo : public CPotManager<CGameManagerXiTo, CPlayerXiTo> {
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
    bool DoOwnCommand(const std::string& command, const ObjectPtr& params);
    void LoadTableSnapshot(const ObjectPtr& params);
    bool IsHandRunning() const { return state_ == STATE_CHOICE || state_ == STATE_BETTING; }
    bool IsBettingState() const { return state_ == STATE_BETTING; }
    void OnTableUpdate(float dt);
    bool OnTableButton(CButton* button);
    void ClearTable();
    void OnSeatListed(const CListedSeat& listed);
    void ShowBetButtons(const betting::BetButtons& buttons);
    // Every popup closed before the table starts.
    void BeforeStart();
    // Removes the listeners and ends the card choice (a lost connection, leaving).
    void reset();

    // ---- the player's own actions
    void ActiveBetButton();
    void Bet_OnClick();
    void NhuongTo_OnClick();
    void ShowSelectCard(float seconds);
    void SelectCard(int index);

    // ---- state, for the stage and the tests
    const std::vector<long>& GetOwnHand() const { return hand_; }
    bool IsChoosing() const { return choosing_; }
    float GetChoiceRemaining() const { return choiceRemain_; }

    // ---- the hand's commands
    void GameWaitPlayer() { WaitForPlayers(); }
    void GameWaiting(const ObjectPtr& params);
    void GameStart(const ObjectPtr& params);
    void GameFinished(const ObjectPtr& params);

private:
    void GameAddCard(const ObjectPtr& params);
    void PlayerSelectCard(const ObjectPtr& params);
    void PlayerTo(const ObjectPtr& params);
    void PlayerNhuongTo(const ObjectPtr& params);
    void PlayerUpBo(const ObjectPtr& params);
    void SetTitle(double stake);
    void StopChoice();
    void MoveCardToPos(CPlayerXiTo& seat, int index);
    void ShowTurnButtons(betting::XiToTurn turn);

    CGameStageXiTo* stage_ = nullptr;
    std::vector<long> hand_;
    bool choosing_ = false;
    bool chosen_ = false;
    float choiceTime_ = 0;
    float choiceRemain_ = 0;
    std::vector<long> ownListedCards_;
};
