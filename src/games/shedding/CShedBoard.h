#pragma once
// The card board of a shedding table: the 52 card widgets, the seats and the texts of the stage, and
// what the manager does with them that needs no game state: laying out a seat's cards, laying a play
// on the table, hiding every card, the big text effect, the waiting text and the hand's taps and drags.
// The stage fills a CShedView once in its Init; the widgets stay where they are for the whole run.

#include <string>
#include <vector>

#include "games/shedding/CCardTLMN.h"
#include "games/shedding/CPlayerShed.h"
#include "games/shedding/CardLayout.h"
#include "table/CTableCore.h"

class CFrame;
class CText;

// The parts of a shedding stage the manager drives.
struct CShedView {
    CTableView table;                 // what the table core drives (seats, gift, notice, shared bar)
    std::vector<CPlayerShed*> seats;  // seat 0 is the local player
    std::vector<CCardTLMN*> cards;    // the card of code c at c - 9
    CFrame* stage = nullptr;
    CButton* ready = nullptr;
    CButton* pass = nullptr;
    CButton* deselect = nullptr;
    CButton* play = nullptr;
    CButton* declare = nullptr;  // Sam only: "SÂM"
    CButton* decline = nullptr;  // Sam only: "KHÔNG SÂM"
    CText* title = nullptr;
    CText* waiting = nullptr;
    CText* effect = nullptr;
};

class CShedBoard {
public:
    static constexpr float MOVE_SECONDS = 0.3f;
    static constexpr float TIP_HALF_SECONDS = 0.1f;  // a Tien Len flip's half; Sam's cards keep theirs

    void Attach(const CShedView* view, shedding::Table table);
    bool IsAttached() const { return view_ != nullptr; }
    const CShedView& View() const { return *view_; }
    shedding::Table GetTable() const { return table_; }
    shedding::CScreen Screen() const;

    // The widget of a card code; null for a code that is no card.
    CCardTLMN* Card(long code) const;
    // The seat at `index`; null outside the seats.
    CPlayerShed* Seat(int index) const;

    // Lays out the cards of seat `index`: the hand fan at 0, the revealed grid at the others; the
    // resting slots of the hand are kept for the drag's return.
    void LayOutSeat(int index);
    // Lays a play near the middle of the table, above the plays before it; `z` is the next z-order.
    void LayPlay(const std::vector<long>& cards, const std::string& text, int& z);
    // Every card hidden at the centre at the layout scale, z-order 0, not draggable, its flags cleared;
    // `faceDown` also turns it face down (the Sam table).
    void HideAllCards(bool faceDown);
    // Hides the cards of the given plays (the trick that ended).
    void HideCards(const std::vector<std::vector<long>>& plays);
    // The table core's big text effect.
    void ShowTextEffect(CText* label, const std::string& text);

    // The local hand's codes whose cards are selected, in hand order.
    std::vector<long> Selection() const;
    bool AnySelected() const;
    // Every card of the hand unselected.
    void UnselectHand();
    // A tap on a card: a drop ends a drag (the hand reordered when it lands on another card), a tap on
    // a selectable card raises or lowers it. True when it was a card of this board.
    bool OnCardTapped(CButton* button);
    // The hand's cards shown, face up when laid out, selectable and unplayed.
    void PrepareHand();

private:
    const CShedView* view_ = nullptr;
    shedding::Table table_ = shedding::Table::TienLen;
    std::vector<shedding::CPoint> handSlots_;
};
