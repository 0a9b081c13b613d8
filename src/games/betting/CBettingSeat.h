#pragma once
// The seats of the betting tables: CBasePlayer with the hand's cards, the bet box (the seat's total
// bet; hidden while it is negative), the action text over the cards and the server seat number (-1
// when the seat is free). Xi To deals five cards, Lieng and Ba Cay three. CPlayerXiTo, CPlayerLieng and
// CPlayerBaCay add their table's own marks.
//
// Amounts are written whole from the double ("1000000"), never through a 32-bit conversion.

#include <string>
#include <vector>

#include "games/betting/CBettingCard.h"
#include "table/CBasePlayer.h"
#include "ui/CButton.h"
#include "ui/CImage.h"
#include "ui/CText.h"

namespace betting {

// A whole amount as the bet box and the pot write it: the double truncated, in full; "0" for a value
// that is not a number.
std::string WholeAmount(double amount);

struct SlotPoint {
    int x = 0;
    int y = 0;
};

}  // namespace betting

class CBettingSeat : public CBasePlayer {
public:
    static constexpr int MAX_CARDS = 5;

    // The seat's widgets at `scale`: `cards` cards of `table` at `cardScale`, hidden.
    void CreateSeat(float scale, betting::Table table, int cards, float cardScale);
    // The table's seat widgets at `scale`.
    virtual void CreatePlayer(float scale) = 0;
    // The base's name box, then the bet box and the card slots of the style; every card moves to its slot.
    virtual void SetStyle(int style);

    int GetActionType() const { return actionType_; }
    void SetActionTypeValue(int type) { actionType_ = type; }

    // A negative amount hides the bet box; anything else shows it with the whole amount.
    void SetTotalBet(double amount);
    double GetTotalBet() const { return totalBet_; }
    bool IsBetShown() const { return betBox_.GetVisible(); }
    // The text over the cards in `colour`: it fades in, holds `hold` seconds (none: it stays) and fades
    // out. An empty text changes nothing.
    void ShowAction(const std::string& text, int colour, float hold);
    // Card `index` jumps to (fromX, fromY) of the seat and slides to its slot in `seconds` after `delay`.
    void MoveCardToPos(int index, int fromX, int fromY, float seconds, float delay = 0);
    // The codes of the hand (the shown cards' codes, -1 for none), for the tables' bookkeeping.
    std::vector<long> CardCodes() const;
    // Every card's darkness.
    void DarkenCards(bool dark);

    // Every card hidden, the action text cleared, the ring empty, the bet box hidden; a table's seat
    // clears its own marks too.
    virtual void ClearGameInfo();
    // The seat emptied: the game information, then the base's Leave (the seat number -1).
    void Leave() override;

    int GetCardCount() const { return cardCount_; }
    CBettingCard& Card(int index) { return cards_[index]; }
    const CBettingCard& Card(int index) const { return cards_[index]; }
    const std::vector<betting::SlotPoint>& Slots() const { return slots_; }
    CImage& GetBetBox() { return betBox_; }
    CText& GetBetText() { return betText_; }
    CText& GetActionText() { return actionText_; }
    // The seat's point where chips leave and land: its name-and-money box's first effect text, in the
    // stage's coordinates.
    betting::SlotPoint SeatPoint();
    // The bet box's point in the stage's coordinates, 30 design units right of the box.
    betting::SlotPoint BetBoxPoint();

protected:
    // Where the action text stands: over the middle of the shown cards (the first card's slot when
    // none is shown).
    virtual betting::SlotPoint ActionPoint();
    void PlaceBetParts();

    betting::Table table_ = betting::Table::XiTo;
    CImage betBox_;
    CImage betIcon_;
    CText betText_;
    CText actionText_;
    CBettingCard cards_[MAX_CARDS];
    int cardCount_ = 0;
    float cardScale_ = 1.0f;
    std::vector<betting::SlotPoint> slots_;
    int actionType_ = 0;
    double totalBet_ = -1;
};

class CPlayerXiTo : public CBettingSeat {
public:
    void CreatePlayer(float scale) override;
    // The seat's number, its cards (the first darkened when it shows a code: the own hidden card), its
    // bet and its last action.
    void SetPlayerExtraInfo(int number, const std::vector<long>& cards, double bet, int action);
    // Stores the action and shows its text in its colour.
    void SetActionType(int action);
};

class CPlayerLieng : public CBettingSeat {
public:
    void CreatePlayer(float scale) override;
    void SetPlayerExtraInfo(int number, const std::vector<long>& cards, double bet, int action);
    // Darkens (a folded hand) or lights the three cards.
    void SetIsUpBo(bool folded);
    // The hand's name or points over the middle card, in the kind's colour; nothing for an empty or
    // unknown hand.
    void ShowScore(const std::vector<long>& cards);
    CText& GetScoreText() { return scoreText_; }
    void ClearGameInfo() override;

protected:
    betting::SlotPoint ActionPoint() override;

private:
    CText scoreText_;
};

class CPlayerBaCay : public CBettingSeat {
public:
    static constexpr int ACTION_COLOR = 0xffa400;

    void CreatePlayer(float scale) override;
    void SetStyle(int style) override;
    // The seat's number, dealer and pot flags, bet and cards (shown, face up when above 0); the side-bet
    // and join-bet buttons as `offerBets` says, the side bet not while `sideBet` is set.
    void SetPlayerExtraInfo(int number, bool dealer, bool pot, double bet, const std::vector<long>& cards,
                            bool sideBet, bool offerBets);
    void SetChuong(bool dealer);
    bool IsChuong() const { return dealer_; }
    void SetVaoGa(bool pot);
    bool IsVaoGa() const { return pot_; }
    void HideBetButtons();
    void ClearGameInfo() override;

    CButton& GetSideBetButton() { return sideBetButton_; }
    CButton& GetJoinBetButton() { return joinBetButton_; }
    CImage& GetDealerImage() { return dealerImage_; }
    CImage& GetPotImage() { return potImage_; }

protected:
    betting::SlotPoint ActionPoint() override;

private:
    CImage potImage_;
    CImage dealerImage_;
    CButton sideBetButton_;
    CButton joinBetButton_;
    bool dealer_ = false;
    bool pot_ = false;
};
