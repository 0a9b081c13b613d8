/*
 * Moves the card widgets of a shedding table and keeps their draggable, selectable and selected
 * flags, working only through the attached view. Card codes are turned into widgets by Card, which
 * gives null for an unknown code, so layouts and hand loops skip what they cannot draw. A seat's
 * card list is the source of truth for order: drags rewrite the list and LayOutSeat then draws
 * from it. Positions follow the flags only when a layout or a tap moves the card.
 */
#include "games/shedding/CShedBoard.h"

#include <algorithm>

#include "games/shedding/rules/ShedCard.h"
#include "platform/engine/CompositeActions.h"
#include "platform/engine/InstantActions.h"
#include "platform/engine/IntervalActions.h"
#include "ui/CFrame.h"
#include "ui/CText.h"
#include "util/Helpers.h"
#include "util/Layout.h"

using shedding::CPoint;

void CShedBoard::Attach(const CShedView* view, shedding::Table table) {
    view_ = view;
    table_ = table;
    handSlots_.clear();
}

shedding::CScreen CShedBoard::Screen() const {
    return {c::WINDOW_WIDTH, c::WINDOW_HEIGHT, c::GUI_SCALE};
}

// The range check comes before the subtraction is used as an index, so a code below the lowest
// never wraps round to a huge size_t. With the lowest code at 9, code 12 finds the widget at index
// 3. The second check covers a view that holds fewer widgets than there are codes.
CCardTLMN* CShedBoard::Card(long code) const {
    if (view_ == nullptr || !shedding::IsCardCode(code)) {
        return nullptr;
    }
    const size_t index = static_cast<size_t>(code - shedding::kLowestCode);
    return index < view_->cards.size() ? view_->cards[index] : nullptr;
}

CPlayerShed* CShedBoard::Seat(int index) const {
    if (view_ == nullptr || index < 0 || index >= static_cast<int>(view_->seats.size())) {
        return nullptr;
    }
    return view_->seats[static_cast<size_t>(index)];
}

namespace {

// Half the flip time, chosen by table because Sam's card class has its own value.
float FlipHalf(shedding::Table table) {
    return table == shedding::Table::Sam ? CCardSam::FLIP_HALF_SECONDS : CShedBoard::TIP_HALF_SECONDS;
}

}  // namespace

// ---- laying out

void CShedBoard::LayOutSeat(int index) {
    CPlayerShed* seat = Seat(index);
    if (seat == nullptr) {
        return;
    }
    const shedding::CScreen screen = Screen();
    const std::vector<long>& cards = seat->Cards();
    const int n = static_cast<int>(cards.size());
    if (index == 0) {
        handSlots_.clear();
        for (int i = 0; i < n; ++i) {
            CCardTLMN* card = Card(cards[static_cast<size_t>(i)]);
            if (card == nullptr) {
                handSlots_.push_back({});
                continue;
            }
            // Scale is set before the slot is worked out, since HandSlot takes the card's width
            // and height.
            card->SetScale(shedding::kHandCardScale * screen.scale);
            card->SetZOrder(static_cast<float>(i));
            card->draggable = true;
            // The selected flag goes into the slot, so a new layout keeps a raised card raised.
            const CPoint at =
                shedding::HandSlot(table_, screen, i, n, card->GetWidth(), card->GetHeight(), card->selected);
            handSlots_.push_back(at);
            card->CardMove(at.x, at.y, MOVE_SECONDS, 0);
            card->FlipCard(FlipHalf(table_));
        }
    } else {
        // One size serves the whole grid: the last card with a widget sets it, and it stays 0 by 0
        // when there is none.
        int w = 0;
        int h = 0;
        for (long code : cards) {
            if (CCardTLMN* card = Card(code)) {
                card->SetScale(screen.scale);
                w = card->GetWidth();
                h = card->GetHeight();
            }
        }
        const CPoint at{seat->GetX(), seat->GetY()};
        const auto slots = shedding::RevealSlots(table_, screen, index, at, n, w, h);
        for (size_t i = 0; i < slots.size(); ++i) {
            CCardTLMN* card = Card(cards[i]);
            if (card == nullptr) {
                continue;
            }
            card->FlipCard(FlipHalf(table_));
            card->draggable = false;
            card->SetZOrder(static_cast<float>(slots[i].z));
            // Move places the card at once, so a glide still running has to be stopped or it would
            // carry the card away from its slot.
            if (card->GetEngineNode() != nullptr) {
                card->GetEngineNode()->StopActionByTag(CCardTLMN::MOVE_TAG);
            }
            card->Move(slots[i].at.x, slots[i].at.y);
            card->SetEnable(true);
            card->SetVisible(true);
        }
        // The revealed cards take over from the card badge, so the badge is hidden even when the
        // list is empty.
        seat->GetCardBadge().SetVisible(false);
    }
    // The z-orders set above are applied to the stage's children in one go, after the last card.
    if (view_->stage != nullptr) {
        view_->stage->UpdateChildZOder();
    }
}

void CShedBoard::LayPlay(const std::vector<long>& listed, const std::string& text, int& z) {
    // Unknown codes are dropped before anything is measured, so the row is centred on the cards
    // really shown and the front card below is never null. If nothing remains, z and the text
    // effect are left untouched.
    std::vector<long> cards;
    for (long code : listed) {
        if (Card(code) != nullptr) {
            cards.push_back(code);
        }
    }
    if (cards.empty()) {
        return;
    }
    if (table_ == shedding::Table::Sam) {
        cards = shedding::SamShownOrder(cards);
    }
    // The extra step leaves a gap between plays. Starting from z = 0, three cards get 1, 2 and 3
    // and z ends at 4; the next play starts at 5 and lies above them all.
    ++z;
    const shedding::CScreen screen = Screen();
    CCardTLMN* first = Card(cards.front());
    const shedding::COffsetRange range = shedding::ThrowOffsetRange(first->GetWidth(), first->GetHeight());
    // The random shift is drawn once for the whole play, so its cards stay in line while
    // successive plays land a little apart.
    const CPoint centre{screen.width / 2 + e::Random(-range.maxDx, range.maxDx),
                        screen.height / 2 + e::Random(-range.maxDy, range.maxDy)};
    const int n = static_cast<int>(cards.size());
    for (int i = 0; i < n; ++i) {
        CCardTLMN* card = Card(cards[static_cast<size_t>(i)]);
        card->SetScale(shedding::kTableCardScale * screen.scale);
        const CPoint at = shedding::ThrowSlot(centre, i, n, card->GetWidth());
        card->CardMove(at.x, at.y, MOVE_SECONDS, 0);
        card->draggable = false;
        card->SetVisible(true);
        card->FlipCard(FlipHalf(table_));
        card->SetZOrder(static_cast<float>(z));
        ++z;
    }
    if (view_->stage != nullptr) {
        view_->stage->UpdateChildZOder();
    }
    if (!text.empty()) {
        ShowTextEffect(view_->effect, text);
    }
}

void CShedBoard::HideAllCards(bool faceDown) {
    if (view_ == nullptr) {
        return;
    }
    const shedding::CScreen screen = Screen();
    for (CCardTLMN* card : view_->cards) {
        // A glide left running would move the card off the centre again after it is parked there.
        // From the centre, the next CardMove starts its glide.
        if (card->GetEngineNode() != nullptr) {
            card->GetEngineNode()->StopActionByTag(CCardTLMN::MOVE_TAG);
        }
        card->Move(screen.width / 2, screen.height / 2);
        if (faceDown) {
            card->Reset();
        }
        card->SetScale(screen.scale);
        card->SetZOrder(0);
        card->draggable = false;
        card->selectable = false;
        card->selected = false;
        card->SetVisible(false);
    }
    handSlots_.clear();
}

void CShedBoard::HideCards(const std::vector<std::vector<long>>& plays) {
    for (const auto& play : plays) {
        for (long code : play) {
            if (CCardTLMN* card = Card(code)) {
                card->SetVisible(false);
            }
        }
    }
}

// ---- texts

void CShedBoard::ShowTextEffect(CText* label, const std::string& text) {
    CTableCore::ShowTextEffect(label, text);
}

// ---- the local hand

std::vector<long> CShedBoard::Selection() const {
    // The flag lives on the widget, but only the hand is walked, so a selected card that has left
    // the hand is not counted.
    std::vector<long> selection;
    if (CPlayerShed* seat = Seat(0)) {
        for (long code : seat->Cards()) {
            const CCardTLMN* card = Card(code);
            if (card != nullptr && card->selected) {
                selection.push_back(code);
            }
        }
    }
    return selection;
}

bool CShedBoard::AnySelected() const {
    return !Selection().empty();
}

// Changes flags only: raised cards stay up until LayOutSeat(0) reads the flags and lowers them.
void CShedBoard::UnselectHand() {
    if (CPlayerShed* seat = Seat(0)) {
        for (long code : seat->Cards()) {
            if (CCardTLMN* card = Card(code)) {
                card->selected = false;
            }
        }
    }
}

// Sets up the widgets without moving or flipping them; LayOutSeat(0) does that afterwards.
void CShedBoard::PrepareHand() {
    if (CPlayerShed* seat = Seat(0)) {
        for (long code : seat->Cards()) {
            if (CCardTLMN* card = Card(code)) {
                card->SetVisible(true);
                card->SetEnable(true);
                card->played = 0;
                card->selected = false;
                card->selectable = true;
            }
        }
    }
}

// The button is matched by pointer against the card widgets. False means it is none of them and
// the caller may try other buttons; once it is a card, the tap counts as handled even if nothing
// changes.
bool CShedBoard::OnCardTapped(CButton* button) {
    if (view_ == nullptr) {
        return false;
    }
    const auto found = std::find(view_->cards.begin(), view_->cards.end(), button);
    if (found == view_->cards.end()) {
        return false;
    }
    CCardTLMN* card = *found;
    CPlayerShed* seat = Seat(0);
    std::vector<long>& hand = seat->Cards();
    if (card->IsDragged()) {
        const auto from = std::find(hand.begin(), hand.end(), card->GetCardNumber());
        // A dragged card that is not in the hand changes no order and triggers no layout.
        if (from == hand.end()) {
            return true;
        }
        // The first other card of the hand under the dropped card's position takes its place.
        for (auto to = hand.begin(); to != hand.end(); ++to) {
            CCardTLMN* other = Card(*to);
            if (to == from || other == nullptr || !other->IsContaintPoint(card->GetX(), card->GetY())) {
                continue;
            }
            // The code and the target index are saved first because erase invalidates the
            // iterators. With hand A B C D, dropping A on C gives target 2: erasing leaves B C D,
            // inserting gives B C A D. Dropping D on B gives target 1 and A D B C. The loop must
            // end here for the same reason.
            const long moved = *from;
            const auto target = to - hand.begin();
            hand.erase(from);
            hand.insert(hand.begin() + target, moved);
            break;
        }
        // Runs even when no other card was hit, which sends the dropped card back to its own
        // place.
        LayOutSeat(0);
        return true;
    }
    if (!card->selectable) {
        return true;
    }
    card->selected = !card->selected;
    // Only the height changes; x is kept, so the fan does not shift on a tap.
    card->CardMove(card->GetX(), shedding::HandRow(Screen(), card->GetHeight(), card->selected), MOVE_SECONDS,
                   0);
    if (view_->deselect != nullptr) {
        // A card just raised settles the answer; after lowering one, the button stays only while
        // another card of the hand is selected.
        view_->deselect->SetVisible(card->selected || AnySelected());
    }
    return true;
}
