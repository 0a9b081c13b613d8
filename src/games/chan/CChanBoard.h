#pragma once
// The card board of the Chan table: what the manager does with the 100 card widgets that needs no game
// state. The hand fan (animated or in place), the selection of the hand, the piles in front of a seat,
// the stock shown in a row, the laid-down winning hand, the deal's face-down cards, and hiding every
// card. Places come from the rule core (chan::FanPlace, chan::PileAnchors, chan::EatenPlaces, ...);
// the board only puts widgets there. Ids from the server that are no card are skipped.

#include <string>
#include <vector>

#include "games/chan/CChanView.h"

class CChanBoard {
public:
    static constexpr float MOVE_SECONDS = 0.3f;
    static constexpr float FAN_DELAY = 1.0f;
    static constexpr float FAN_STEP = 0.07f;

    void Attach(const CChanView* view) { view_ = view; }
    bool IsAttached() const { return view_ != nullptr; }
    const CChanView& View() const { return *view_; }

    // The widget of card `id`, null for an id that is no card.
    CCardChan* Card(int id) const;
    // The spare widget, for sizes.
    CCardChan* Spare() const;
    CPlayerChan* Seat(int index) const;
    // The size of a card at the layout scale.
    float CardWidth() const;
    float CardHeight() const;

    // ---- the hand
    // The fan with the cards flying in one after another; the seconds until the last has arrived.
    float FanHand(const std::vector<int>& hand);
    // The fan at once, a selected card standing out.
    void RelayHand(const std::vector<int>& hand);
    void SetHandSelectable(const std::vector<int>& hand, bool selectable);
    // Exactly the card `id` selected (none for -1).
    void SelectOnly(const std::vector<int>& hand, int id);
    void ApplySelection(const std::vector<int>& hand, const std::vector<bool>& selected);
    std::vector<bool> Selection(const std::vector<int>& hand) const;
    // The first selected card of the hand, or -1.
    int SelectedCard(const std::vector<int>& hand) const;

    // ---- piles
    // How the turn card arrives at its pile: from the seat that played it when `fromSeat` is set.
    struct TurnMotion {
        int turnCard = -1;
        bool fromSeat = false;
        int fromX = 0;
        int fromY = 0;
    };
    // Lays out seat `seat`'s eaten, chíu and drawn cards; `z` is the next z-order.
    void LayPiles(int seat, const TurnMotion& motion, int& z);

    // ---- the table
    // Every card hidden at the "XEM NỌC" button, unselectable, z-order 0, at the layout scale.
    void HideAll();
    // The stock in one row above the "XEM NỌC" button.
    void ShowStockRow(const std::vector<int>& stock);
    void HideCards(const std::vector<int>& cards);
    // The winning hand's three groups as rows across the table; `z` is the next z-order.
    void LayWinningHand(const std::vector<std::vector<int>>& rows, int& z);

    // ---- the deal
    static constexpr int DEAL_CARDS = 40;
    // The first 40 widgets face down flying to the four pile points.
    void DealFaceDown();
    // Piles 1 and 3 slide 100 s outward and hide.
    void DealSlideAway();
    // Widget 40 shows the turn card at pile point `point`, then shrinks.
    void DealShowTurnCard(int turnCard, int point);
    // The widgets of the deal back to their own ids, hidden.
    void DealReset();

private:
    void LayPileCard(CCardChan& card, float x, float y, bool highlight, const TurnMotion& motion, int& z);
    int StockX() const;
    int StockY() const;

    const CChanView* view_ = nullptr;
};
