#pragma once
// The Chan seat: CBasePlayer with the table's own values. It keeps the player's server index (-1 when
// the seat is empty), pot share, the error mark ("PLAYER_ERROR": no action buttons until the game
// information is cleared), the left-during-game mark (emptied when the game finishes), and the card
// lists the server sends: the hand (seat 0 only), the eaten cards, the cards taken by chíu, the drawn and
// thrown cards, and the history of drawn cards. The message label over the avatar shows the error.
//
// Seats are rearranged by copying a player from one seat to another (CopyPlayerInfo), never by moving
// widgets: the screen seats stay where the stage built them.

#include <string>
#include <vector>

#include "table/CBasePlayer.h"
#include "ui/CText.h"

// One drawn card of a seat's history.
struct CCardChanHistory {
    enum HISTORY_CARD_CHAN : int { NONE = 0, DRAWN = 1 };
    int kind = NONE;
    int cardId = -1;
};

class CPlayerChan : public CBasePlayer {
public:
    // The base seat at `scale`, then the message label.
    void CreatePlayer(float scale);

    // The server index and the pot share.
    void SetPlayerExtraInfo(int serverIndex, double potShare);
    // Not ready, the card lists and the history emptied, the error mark and the message cleared.
    void ClearGameInfo();
    // Takes over `other`'s player: this seat's game information cleared, then the user id, server
    // index, names, money, pot share, avatar, VIP level, stars and ready mark copied; the
    // left-during-game mark cleared.
    void CopyPlayerInfo(const CPlayerChan& other);
    // Empties the seat: the base seat's Leave, server index -1, ring 0, pot share 0, every mark and list
    // cleared. Every emptying of the seat runs it (the table core's too).
    void Leave() override;
    void LeaveRoom() { Leave(); }
    // The message label, shown exactly when the text is not empty.
    void SetMessage(const std::string& text);
    // The result effects: sun with the text for a win, rain for a loss.
    void ShowWin(const std::string& text) { SetEffect(EFFECT_SUNNY, text); }
    void ShowLose(const std::string& text) { SetEffect(EFFECT_RAINY_WHITE, text); }

    int GetServerIndex() const { return serverIndex_; }
    void SetServerIndex(int index) { serverIndex_ = index; }
    double GetPotShare() const { return potShare_; }
    void SetPotShare(double share) { potShare_ = share; }
    bool HasError() const { return error_; }
    void SetError(bool error) { error_ = error; }
    bool HasLeftDuringGame() const { return leftDuringGame_; }
    void SetLeftDuringGame(bool left) { leftDuringGame_ = left; }
    int GetScreenIndex() const { return screenIndex_; }
    void SetScreenIndex(int index) { screenIndex_ = index; }

    std::vector<int>& Hand() { return hand_; }
    std::vector<int>& Eaten() { return eaten_; }
    std::vector<int>& Chiu() { return chiu_; }
    std::vector<int>& Drawn() { return drawn_; }
    std::vector<CCardChanHistory>& History() { return history_; }
    const std::vector<int>& Hand() const { return hand_; }
    const std::vector<int>& Eaten() const { return eaten_; }
    const std::vector<int>& Chiu() const { return chiu_; }
    const std::vector<int>& Drawn() const { return drawn_; }
    CText& GetMessageLabel() { return message_; }

private:
    CText message_;
    bool error_ = false;
    bool leftDuringGame_ = false;
    int screenIndex_ = 0;
    int serverIndex_ = -1;
    double potShare_ = 0;
    std::vector<int> hand_;
    std::vector<int> eaten_;
    std::vector<int> chiu_;
    std::vector<int> drawn_;
    std::vector<CCardChanHistory> history_;
};
