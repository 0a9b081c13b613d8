/*
 * Turns the seats' card lists into places for the shared card widgets. A layout walks a list,
 * finds the widget by card id, sets its scale, asks the layout arithmetic for a slot from the
 * resulting size, starts the slide and flip, and refreshes the stage's child order once at the
 * end. The board owns neither lists nor widgets, only a pointer to the view, so Attach has to come
 * before a layout. One widget serves hand, discards, eaten cards and melds in turn, and keeps the
 * dimming, border or drag flag of an earlier layout unless the next one changes it.
 */
#include "games/tala/CTaLaBoard.h"

#include <algorithm>

#include "games/tala/rules/ConstantTaLa.h"
#include "platform/engine/CompositeActions.h"
#include "platform/engine/InstantActions.h"
#include "platform/engine/IntervalActions.h"
#include "ui/CButton.h"
#include "ui/CFrame.h"
#include "ui/CText.h"
#include "util/Layout.h"

using tala::CPoint;
using tala::CSlot;

namespace {

// Ends only the action under the move tag, so that a movement still running can't override a
// position set right after. A card without an engine node is passed over.
void StopSlide(CCardTala* card) {
    if (engine::Node* node = card->GetEngineNode()) {
        node->StopActionByTag(CCardTLMN::MOVE_TAG);
    }
}

void ShowButton(CButton* button, bool shown) {
    if (button != nullptr && button->IsCreated()) {
        button->SetVisible(shown);
    }
}

}  // namespace

tala::CScreen CTaLaBoard::Screen() const {
    return {c::WINDOW_WIDTH, c::WINDOW_HEIGHT, c::GUI_SCALE};
}

CCardTala* CTaLaBoard::Card(long id) const {
    if (view_ == nullptr || !ConstantTaLa::IsCard(id)) {
        return nullptr;
    }
    // Ids start at 1 and the list at 0: card 1 is entry 0, card 52 entry 51. The size check covers
    // a view holding fewer cards.
    const size_t index = static_cast<size_t>(id - ConstantTaLa::kFirstCard);
    return index < view_->cards.size() ? view_->cards[index] : nullptr;
}

CPlayerTaLa* CTaLaBoard::Seat(int index) const {
    if (view_ == nullptr || index < 0 || index >= static_cast<int>(view_->seats.size())) {
        return nullptr;
    }
    return view_->seats[static_cast<size_t>(index)];
}

CPoint CTaLaBoard::CardPlace(int index) const {
    CPlayerTaLa* seat = Seat(index);
    if (seat == nullptr) {
        return {};
    }
    // The badge's position is relative to its seat, so the two are added to get a place on the
    // stage.
    return {seat->GetX() + seat->GetCardBadge().GetX(), seat->GetY() + seat->GetCardBadge().GetY()};
}

CPoint CTaLaBoard::AvatarPlace(int index) const {
    CPlayerTaLa* seat = Seat(index);
    if (seat == nullptr) {
        return {};
    }
    return {seat->GetX() + seat->GetAvatarButton().GetX(), seat->GetY() + seat->GetAvatarButton().GetY()};
}

void CTaLaBoard::UpdateZ() const {
    if (view_ != nullptr && view_->stage != nullptr) {
        view_->stage->UpdateChildZOder();
    }
}

// ---- layouts

void CTaLaBoard::LayOutHand(int index, bool dim) {
    CPlayerTaLa* seat = Seat(index);
    if (seat == nullptr) {
        return;
    }
    const tala::CScreen screen = Screen();
    const std::vector<long>& hand = seat->Hand();
    const int n = static_cast<int>(hand.size());
    const CPoint at{seat->GetX(), seat->GetY()};
    const CPoint place = CardPlace(index);
    for (int i = 0; i < n; ++i) {
        CCardTala* card = Card(hand[static_cast<size_t>(i)]);
        // A skipped id still counts in i and n, so its slot stays open as a gap and the other
        // cards keep their places.
        if (card == nullptr) {
            continue;
        }
        CSlot slot;
        if (index == 0) {
            // The scale comes before HandSlot because the slot's step is taken from GetWidth,
            // which has to be the width at this scale.
            card->SetScale(tala::kHandScale * screen.scale);
            card->CardFadeToDark(dim);
            card->draggable = true;
            // Passing the selected flag keeps a raised card raised when the fan is laid out again.
            slot = tala::HandSlot(screen, i, n, card->GetWidth(), card->selected);
        } else {
            card->SetScale(tala::kTableScale * screen.scale);
            card->CardFadeToDark(true);
            card->draggable = false;
            slot = tala::RevealSlot(screen, index, at, place, i, n, card->GetWidth(), card->GetHeight());
        }
        card->SetZOrder(static_cast<float>(slot.z));
        card->SetVisible(true);
        card->CardMove(slot.at.x, slot.at.y, MOVE_SECONDS, 0);
        card->FlipCard(CCardTala::FLIP_SLOW);
    }
    UpdateZ();
}

void CTaLaBoard::LayOutDiscards(bool dim) {
    const tala::CScreen screen = Screen();
    // The loop uses the view and its seats directly: the view must be attached and each seat entry
    // set.
    for (int index = 0; index < static_cast<int>(view_->seats.size()); ++index) {
        CPlayerTaLa* seat = Seat(index);
        const std::vector<long>& row = seat->Discards();
        const int n = static_cast<int>(row.size());
        for (int i = 0; i < n; ++i) {
            CCardTala* card = Card(row[static_cast<size_t>(i)]);
            if (card == nullptr) {
                continue;
            }
            card->SetScale(tala::kTableScale * screen.scale);
            card->CardFadeToDark(dim);
            card->draggable = false;
            const CSlot slot =
                tala::DiscardSlot(screen, index, {seat->GetX(), seat->GetY()}, i, n, card->GetWidth());
            card->SetZOrder(static_cast<float>(slot.z));
            card->SetVisible(true);
            card->CardMove(slot.at.x, slot.at.y, MOVE_SECONDS, 0);
            card->FlipCard(CCardTala::FLIP_FAST);
        }
    }
    UpdateZ();
}

void CTaLaBoard::LayOutEaten() {
    const tala::CScreen screen = Screen();
    for (int index = 1; index < static_cast<int>(view_->seats.size()); ++index) {
        const std::vector<long>& eaten = Seat(index)->Eaten();
        const CPoint place = CardPlace(index);
        for (size_t j = 0; j < eaten.size(); ++j) {
            CCardTala* card = Card(eaten[j]);
            if (card == nullptr) {
                continue;
            }
            card->SetScale(tala::kEatenScale * screen.scale);
            // The mark outlasts this layout; LayOutMelds takes it off at the own seat only.
            card->ShowEatenBorder(true);
            card->draggable = false;
            const CSlot slot = tala::EatenSlot(place, static_cast<int>(j), card->GetHeight());
            card->SetZOrder(static_cast<float>(slot.z));
            card->SetVisible(true);
            card->CardMove(slot.at.x, slot.at.y, MOVE_SECONDS, 0);
            card->FlipCard(CCardTala::FLIP_FAST);
        }
    }
    UpdateZ();
}

void CTaLaBoard::LayOutMelds() {
    const tala::CScreen screen = Screen();
    for (int index = 0; index < static_cast<int>(view_->seats.size()); ++index) {
        CPlayerTaLa* seat = Seat(index);
        const ConstantTaLa::Melds& laid = seat->Laid();
        for (size_t m = 0; m < laid.size(); ++m) {
            const int n = static_cast<int>(laid[m].size());
            for (int j = 0; j < n; ++j) {
                CCardTala* card = Card(laid[m][static_cast<size_t>(j)]);
                if (card == nullptr) {
                    continue;
                }
                card->SetVisible(true);
                card->SetScale(tala::kTableScale * screen.scale);
                // Own cards come out of the fan, where LayOutHand made them draggable, so that is
                // undone here. At the other seats an eaten card keeps its border inside the meld.
                if (index == 0) {
                    card->draggable = false;
                    card->ShowEatenBorder(false);
                }
                const CSlot slot =
                    tala::MeldSlot(screen, index, {seat->GetX(), seat->GetY()}, static_cast<int>(m), j, n,
                                   card->GetWidth(), card->GetHeight());
                card->SetZOrder(static_cast<float>(slot.z));
                card->CardMove(slot.at.x, slot.at.y, MOVE_SECONDS, 0);
                card->FlipCard(CCardTala::FLIP_SLOW);
            }
        }
    }
    UpdateZ();
}

void CTaLaBoard::FlyTo(int index) {
    CCardTala* flying = view_ != nullptr ? view_->flying : nullptr;
    if (flying == nullptr || !flying->IsCreated() || Seat(index) == nullptr) {
        return;
    }
    const tala::CScreen screen = Screen();
    const CPoint to = AvatarPlace(index);
    engine::Node* node = flying->GetEngineNode();
    // An earlier flight is stopped before the card returns to the centre; otherwise it would go on
    // pulling the card to the old seat, and its callback would hide the card in the middle of the
    // new flight.
    node->StopActionByTag(CCardTLMN::MOVE_TAG);
    flying->Move(screen.width / 2, screen.height / 2);
    flying->SetVisible(true);
    // The callback holds the engine node, never the widget.
    engine::RefPtr<engine::Node> held(node);
    // Layout y grows downward and engine y upward, hence the minus: an avatar at y 540 is flown to
    // at -540.
    auto fly = engine::Sequence::Create(
        {engine::MoveTo::Create(FLY_SECONDS,
                                engine::Vec2(static_cast<float>(to.x), static_cast<float>(-to.y))),
         engine::CallFunc::Create([held]() { held->SetVisible(false); })});
    // Through this tag StopSlide and the next FlyTo can end the whole sequence, the hiding
    // callback included.
    fly->SetTag(CCardTLMN::MOVE_TAG);
    node->RunAction(fly);
}

void CTaLaBoard::ShowAtSeat(long id, int index) {
    CCardTala* card = Card(id);
    if (card == nullptr || Seat(index) == nullptr) {
        return;
    }
    const CPoint place = CardPlace(index);
    // Stopping comes first, or a slide still under way would carry the card off the place it is
    // given here.
    StopSlide(card);
    card->Move(place.x, place.y);
    card->SetVisible(true);
}

void CTaLaBoard::HideAllCards() {
    if (view_ == nullptr) {
        return;
    }
    const tala::CScreen screen = Screen();
    for (CCardTala* card : view_->cards) {
        // The same order as in ShowAtSeat: stop, then move, so that no card drifts away from the
        // centre while hidden.
        StopSlide(card);
        card->Move(screen.width / 2, screen.height / 2);
        card->Reset();
        card->SetVisible(false);
    }
    // Stopping the flight also drops the callback that would have hidden the card, so it is hidden
    // here. Its position can stay, since FlyTo begins by moving it to the centre.
    if (view_->flying != nullptr && view_->flying->IsCreated()) {
        StopSlide(view_->flying);
        view_->flying->SetVisible(false);
    }
    HideStock();
    UpdateZ();
}

void CTaLaBoard::ShowStock(int cards) {
    if (cards <= 0) {
        HideStock();
        return;
    }
    if (view_->stock != nullptr && view_->stock->IsCreated()) {
        view_->stock->SetVisible(true);
    }
    if (view_->stockCount != nullptr && view_->stockCount->IsCreated()) {
        view_->stockCount->SetText(cards);
        view_->stockCount->SetVisible(true);
    }
}

void CTaLaBoard::HideStock() {
    if (view_ == nullptr) {
        return;
    }
    // The stock and its count are checked separately, so one that is not created yet doesn't keep
    // the other on show.
    if (view_->stock != nullptr && view_->stock->IsCreated()) {
        view_->stock->SetVisible(false);
    }
    if (view_->stockCount != nullptr && view_->stockCount->IsCreated()) {
        view_->stockCount->SetText(std::string());
        view_->stockCount->SetVisible(false);
    }
}

void CTaLaBoard::ShowTurnButtons(const tala::CTurnButtons& shown) {
    if (view_ == nullptr) {
        return;
    }
    // All five are set on each call, so a default CTurnButtons hides them all. The ready and
    // arrange buttons are left as they are.
    ShowButton(view_->eat, shown.eat);
    ShowButton(view_->draw, shown.draw);
    ShowButton(view_->discard, shown.discard);
    ShowButton(view_->send, shown.send);
    ShowButton(view_->layDown, shown.layDown);
}

// ---- the own hand

std::vector<long> CTaLaBoard::Selection() const {
    // Walks the hand and not all the widgets: a card that left the hand with its selected flag
    // still set is not returned.
    std::vector<long> selection;
    if (CPlayerTaLa* seat = Seat(0)) {
        for (long id : seat->Hand()) {
            const CCardTala* card = Card(id);
            if (card != nullptr && card->selected) {
                selection.push_back(id);
            }
        }
    }
    return selection;
}

// Changes the flags only; the cards rise or sink at the next LayOutHand. An empty list deselects
// the whole hand.
void CTaLaBoard::Select(const std::vector<long>& cards) {
    if (CPlayerTaLa* seat = Seat(0)) {
        for (long id : seat->Hand()) {
            if (CCardTala* card = Card(id)) {
                card->selected = std::find(cards.begin(), cards.end(), id) != cards.end();
            }
        }
    }
}

bool CTaLaBoard::OnCardTapped(CButton* button) {
    if (view_ == nullptr) {
        return false;
    }
    const auto found = std::find(view_->cards.begin(), view_->cards.end(), button);
    if (found == view_->cards.end()) {
        return false;
    }
    CCardTala* card = *found;
    CPlayerTaLa* seat = Seat(0);
    std::vector<long>& hand = seat->Hand();
    const auto at = std::find(hand.begin(), hand.end(), static_cast<long>(card->GetCardNumber()));
    // The button was a card, but not one of the own hand, such as a discard: the tap counts as
    // handled and changes nothing.
    if (at == hand.end()) {
        return true;
    }
    if (card->IsDragged()) {
        // The position is taken as an index before the hand is replaced below, which ends the
        // validity of the iterator.
        const int from = static_cast<int>(at - hand.begin());
        for (int j = 0; j < static_cast<int>(hand.size()); ++j) {
            CCardTala* other = Card(hand[static_cast<size_t>(j)]);
            // The dragged card's own position is the test point. Neighbours overlap, so two cards
            // may contain it; the first in hand order wins, and the loop must stop there because
            // the order has just changed.
            if (j != from && other != nullptr && other->IsContaintPoint(card->GetX(), card->GetY())) {
                hand = tala::ReorderHand(hand, from, j);
                break;
            }
        }
        // Runs without a hit too, which sends a card dropped on empty table back to its slot. It
        // also lifts any dimming of the hand.
        LayOutHand(0, false);
        return true;
    }
    // Tested after the drag branch, so a card that can't be selected can still be moved within the
    // hand.
    if (!card->selectable) {
        return true;
    }
    // The card goes to its row, raised or not, wherever a slide still in progress has it now: a quick
    // second tap never leaves it between the rows.
    card->selected = !card->selected;
    card->CardMove(card->GetX(), tala::HandRow(Screen(), card->selected), MOVE_SECONDS, 0);
    return true;
}
