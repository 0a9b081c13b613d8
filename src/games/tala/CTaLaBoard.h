#pragma once
// The card board of the Ta La table: the 52 card widgets, the stock and the flying card, the seats and
// the turn buttons of the stage, and what the manager does with them that needs no game state: laying
// out a seat's hand, every seat's discards, eaten cards and laid melds, flying a drawn card to its
// drawer, sending every card back to the centre, and the own hand's taps and drags. The stage fills a
// CTaLaView once in its Init; the widgets stay where they are for the whole run.

#include <vector>

#include "games/tala/CCardTala.h"
#include "games/tala/CPlayerTaLa.h"
#include "games/tala/TaLaLayout.h"
#include "games/tala/TaLaTurns.h"
#include "table/CTableCore.h"

class CButton;
class CFrame;
class CText;

// The parts of the Ta La stage the manager drives.
struct CTaLaView {
    CTableView table;                 // what the table core drives (seats, gift, notice, shared bar)
    std::vector<CPlayerTaLa*> seats;  // seat 0 is the own seat
    std::vector<CCardTala*> cards;    // the card of id c at c - 1
    CCardTala* stock = nullptr;       // stands for the stock
    CCardTala* flying = nullptr;      // carries a drawn card to its drawer
    CText* stockCount = nullptr;
    CFrame* stage = nullptr;
    CButton* ready = nullptr;
    CButton* arrange = nullptr;  // "Xếp Bài"
    CButton* discard = nullptr;  // "Đánh Bài"
    CButton* draw = nullptr;     // "Bốc Bài"
    CButton* eat = nullptr;      // "Ăn Bài"
    CButton* send = nullptr;     // "Gửi Bài"
    CButton* layDown = nullptr;  // "Hạ Phỏm"
    CText* title = nullptr;
    CText* waiting = nullptr;
    CText* effect = nullptr;
};

class CTaLaBoard {
public:
    static constexpr float MOVE_SECONDS = 0.3f;
    static constexpr float FLY_SECONDS = 0.5f;

    void Attach(const CTaLaView* view) { view_ = view; }
    bool IsAttached() const { return view_ != nullptr; }
    const CTaLaView& View() const { return *view_; }
    tala::CScreen Screen() const;

    // The widget of card id 1 to 52; null for any other id.
    CCardTala* Card(long id) const;
    // The seat at `index`; null outside the seats.
    CPlayerTaLa* Seat(int index) const;
    // Where a seat's cards come from and go to, and where its avatar is.
    tala::CPoint CardPlace(int index) const;
    tala::CPoint AvatarPlace(int index) const;

    // The hand of seat `index`: the own fan (draggable, `dim` greys it), or another seat's revealed
    // hand face up and grey.
    void LayOutHand(int index, bool dim);
    // Every seat's discards in its row, grey when `dim`.
    void LayOutDiscards(bool dim);
    // The eaten cards of seats 1 to 3 with their borders (the own ones stay in the hand).
    void LayOutEaten();
    // Every seat's laid melds.
    void LayOutMelds();
    // The flying card from the centre to the avatar of seat `index`; nothing for a seat not shown.
    void FlyTo(int index);
    // The card shown at once at seat `index`'s card place, from where a layout slides it.
    void ShowAtSeat(long id, int index);
    // Every card back at the centre, face down, undimmed, unmarked and hidden; the stock hidden.
    void HideAllCards();
    // The stock and its count (hidden at 0 cards).
    void ShowStock(int cards);
    void HideStock();
    // The turn buttons of a phase; every other turn button hidden.
    void ShowTurnButtons(const tala::CTurnButtons& shown);

    // The own hand's cards that are selected, in hand order.
    std::vector<long> Selection() const;
    // Exactly the listed cards of the own hand selected.
    void Select(const std::vector<long>& cards);
    // A tap on a card: a drop reorders the own hand when it lands on another of its cards, a tap on a
    // selectable own card raises or lowers it. True when it was one of the 52 cards.
    bool OnCardTapped(CButton* button);

private:
    void UpdateZ() const;

    const CTaLaView* view_ = nullptr;
};
