/*
 * Arranges a Chan table's card widgets as a hand fan, as piles beside the seats, as a stock row or
 * winning hand, and through the opening deal. Ids become widgets through one checked lookup on the
 * shared view, and ids without a widget are skipped. The chan rules supply most positions, while
 * this code sets scale, stacking order, visibility and motion. The deal borrows the low-numbered
 * widgets under other ids, so DealReset or HideAll has to run before they serve as ordinary cards
 * again. Callers pass the stacking counter z by reference, so whatever is laid later lies on top.
 */
#include "games/chan/CChanBoard.h"

#include <algorithm>

#include "games/chan/rules/ChanCard.h"
#include "games/chan/rules/ChanRules.h"
#include "games/chan/rules/ChanTable.h"
#include "platform/engine/CompositeActions.h"
#include "platform/engine/InstantActions.h"
#include "platform/engine/IntervalActions.h"
#include "util/Layout.h"

namespace {

constexpr float kPileScale = 0.8f;
constexpr float kDealScale = 0.4f;

int Px(float v) {
    return static_cast<int>(v);
}

}  // namespace

// Looks a widget up by its slot, which stays valid while the widget shows another card during the
// deal. The result is null without a view, for an id that is no card, or when the view holds too
// few widgets.
CCardChan* CChanBoard::Card(int id) const {
    if (view_ == nullptr || !chan::IsCardId(id) || static_cast<size_t>(id) >= view_->cards.size()) {
        return nullptr;
    }
    return view_->cards[static_cast<size_t>(id)];
}

// The spare sits directly after the numbered cards, so the list must be longer than CARD_COUNT for
// it to exist.
CCardChan* CChanBoard::Spare() const {
    if (view_ == nullptr || view_->cards.size() <= static_cast<size_t>(CChanView::CARD_COUNT)) {
        return nullptr;
    }
    return view_->cards[CChanView::CARD_COUNT];
}

CPlayerChan* CChanBoard::Seat(int index) const {
    if (view_ == nullptr || index < 0 || static_cast<size_t>(index) >= view_->seats.size()) {
        return nullptr;
    }
    return view_->seats[static_cast<size_t>(index)];
}

// Measured on the spare, which the hand, pile and deal layouts never rescale because they reach
// widgets by card id. Without a spare a fixed size, 90 by 330 times the GUI scale, stands in.
float CChanBoard::CardWidth() const {
    CCardChan* spare = Spare();
    return spare != nullptr ? static_cast<float>(spare->GetWidth()) : 90 * c::GUI_SCALE;
}

float CChanBoard::CardHeight() const {
    CCardChan* spare = Spare();
    return spare != nullptr ? static_cast<float>(spare->GetHeight()) : 330 * c::GUI_SCALE;
}

int CChanBoard::StockX() const {
    return view_ != nullptr && view_->stock != nullptr ? view_->stock->GetX() : 0;
}

int CChanBoard::StockY() const {
    return view_ != nullptr && view_->stock != nullptr ? view_->stock->GetY() : 0;
}

// ---- the hand

float CChanBoard::FanHand(const std::vector<int>& hand) {
    const float s = c::GUI_SCALE;
    const int n = static_cast<int>(hand.size());
    float last = 0;
    chan::Place previous{};
    for (int i = 0; i < n; ++i) {
        CCardChan* card = Card(hand[static_cast<size_t>(i)]);
        const chan::Place place = chan::FanPlace(n, i, static_cast<float>(c::WINDOW_WIDTH),
                                                 static_cast<float>(c::WINDOW_HEIGHT), s);
        // Each card starts on its left neighbour's place and slides one step to its own, so the
        // fan opens card by card; the first starts where it ends.
        const chan::Place from = i == 0 ? place : previous;
        // Stored before the null check, so a missing widget leaves a gap without disturbing the
        // cards after it.
        previous = place;
        if (card == nullptr) {
            continue;
        }
        card->SetCardId(card->GetCardId());
        card->SetSelected(false);
        card->selectable = true;
        card->SetRing(0);
        card->CButton::SetScale(1.2f * s);
        card->SetZOrder(static_cast<float>(i));
        card->Place(Px(from.x), Px(from.y), from.rotation);
        // Stays hidden until the Show inside CardMove runs, after this card's own delay.
        card->SetVisible(false);
        const float delay = FAN_DELAY + FAN_STEP * static_cast<float>(i);
        card->CardMove(Px(place.x), Px(place.y), MOVE_SECONDS, delay);
        // The turn is a separate action with the same delay and duration as the slide, so position
        // and angle arrive together.
        card->RunAction(engine::Sequence::Create(
            {engine::DelayTime::Create(delay), engine::RotateTo::Create(MOVE_SECONDS, place.rotation)}));
        last = delay + MOVE_SECONDS;
    }
    // The time at which the last card lands, which a caller can wait for; 0 when no card was
    // fanned.
    return last;
}

// Puts the hand straight into its fan without animation. The selection is not cleared, so a
// selected card is placed with its offset again.
void CChanBoard::RelayHand(const std::vector<int>& hand) {
    const float s = c::GUI_SCALE;
    const int n = static_cast<int>(hand.size());
    for (int i = 0; i < n; ++i) {
        CCardChan* card = Card(hand[static_cast<size_t>(i)]);
        if (card == nullptr) {
            continue;
        }
        const chan::Place place = chan::FanPlace(n, i, static_cast<float>(c::WINDOW_WIDTH),
                                                 static_cast<float>(c::WINDOW_HEIGHT), s);
        // Place cancels only the tagged slide; this also stops the turn started by FanHand, which
        // would go on rotating the card.
        card->StopAllAction();
        card->selectable = true;
        card->SetRing(0);
        card->CButton::SetScale(1.2f * s);
        card->SetZOrder(static_cast<float>(i));
        card->Place(Px(place.x), Px(place.y), place.rotation);
        card->SetVisible(true);
    }
}

void CChanBoard::SetHandSelectable(const std::vector<int>& hand, bool selectable) {
    for (int id : hand) {
        if (CCardChan* card = Card(id)) {
            card->selectable = selectable;
        }
    }
}

// An id that is not in the hand, such as -1, deselects everything.
void CChanBoard::SelectOnly(const std::vector<int>& hand, int id) {
    for (int other : hand) {
        if (CCardChan* card = Card(other)) {
            card->SetSelected(other == id);
        }
    }
}

void CChanBoard::ApplySelection(const std::vector<int>& hand, const std::vector<bool>& selected) {
    for (size_t i = 0; i < hand.size(); ++i) {
        if (CCardChan* card = Card(hand[i])) {
            // Entries missing from a shorter `selected` count as not selected.
            card->SetSelected(i < selected.size() && selected[i]);
        }
    }
}

std::vector<bool> CChanBoard::Selection(const std::vector<int>& hand) const {
    std::vector<bool> selected;
    for (int id : hand) {
        const CCardChan* card = Card(id);
        // A missing widget still adds an entry, keeping index i of the result on hand[i].
        // ApplySelection depends on that, so the hand must have the same order in both calls.
        selected.push_back(card != nullptr && card->WasSelected());
    }
    return selected;
}

// Returns the first selected id in hand order, or -1 when none is selected.
int CChanBoard::SelectedCard(const std::vector<int>& hand) const {
    for (int id : hand) {
        const CCardChan* card = Card(id);
        if (card != nullptr && card->WasSelected()) {
            return id;
        }
    }
    return -1;
}

// ---- piles

void CChanBoard::LayPileCard(CCardChan& card, float x, float y, bool highlight, const TurnMotion& motion,
                             int& z) {
    const float s = c::GUI_SCALE;
    card.SetCardId(card.GetCardId());
    card.CButton::SetScale(kPileScale * s);
    card.SetZOrder(static_cast<float>(z++));
    card.SetRotation(0);
    // Deselect before clearing `selectable`: SetSelected moves a card back home only while it is
    // selectable, and a turn card without a seat to start from slides from where it stands.
    card.SetSelected(false);
    card.selectable = false;
    card.SetVisible(true);
    card.SetRing(0);
    // Only the card of the current turn is animated; all others jump to their places, which also
    // ends any slide left from an earlier layout.
    if (card.GetCardId() != motion.turnCard) {
        card.StopAllAction();
        card.Place(Px(x), Px(y), 0);
        return;
    }
    // With a seat given, the slide starts there; otherwise it starts at the card's present
    // position.
    if (motion.fromSeat) {
        card.Place(motion.fromX, motion.fromY, 0);
    }
    if (highlight) {
        // The highlighted card gets a full ring and full size, replacing the pile scale set above.
        // Only drawn cards ask for this.
        card.SetRing(100);
        card.CButton::SetScale(s);
    }
    card.CardMove(Px(x), Px(y), MOVE_SECONDS, 0);
}

void CChanBoard::LayPiles(int seat, const TurnMotion& motion, int& z) {
    CPlayerChan* player = Seat(seat);
    if (player == nullptr) {
        return;
    }
    const float s = c::GUI_SCALE;
    const float stepX = kPileScale * CardWidth();
    // Pile cards overlap vertically: at a height of 330 the step is 0.8 * 330 / 3.5, about 75.
    const float stepY = kPileScale * CardHeight() / 3.5f;
    const bool chiuGroup = chan::CoChiu(player->Eaten(), player->Chiu());
    const chan::SeatPiles piles = chan::PileAnchors(
        seat, static_cast<float>(player->GetX()), static_cast<float>(player->GetY()),
        static_cast<float>(c::WINDOW_WIDTH), s, player->Eaten().size(), chiuGroup, player->Drawn().size(), stepY);
    const std::vector<chan::Place> eaten =
        chan::EatenPlaces(player->Eaten(), !player->Chiu().empty(), piles.eaten, stepX, stepY);
    // Place i belongs to Eaten()[i], so the places must follow the order of the eaten cards and
    // not outnumber them. The drawn cards below pair up the same way, and being laid later they
    // get higher z values.
    for (size_t i = 0; i < eaten.size(); ++i) {
        if (CCardChan* card = Card(player->Eaten()[i])) {
            LayPileCard(*card, eaten[i].x, eaten[i].y, false, motion, z);
        }
    }
    const std::vector<chan::Place> drawn = chan::DrawnPlaces(player->Drawn().size(), piles.drawn, stepX, stepY);
    for (size_t i = 0; i < drawn.size(); ++i) {
        if (CCardChan* card = Card(player->Drawn()[i])) {
            LayPileCard(*card, drawn[i].x, drawn[i].y, true, motion, z);
        }
    }
}

// ---- the table

void CChanBoard::HideAll() {
    if (view_ == nullptr) {
        return;
    }
    const int x = StockX();
    const int y = StockY();
    for (size_t i = 0; i < view_->cards.size(); ++i) {
        CCardChan* card = view_->cards[i];
        card->StopAllAction();
        // The turn card's shrink runs on the picture, not on the card, so it has to be stopped
        // separately.
        card->GetNormalImage().StopAllAction();
        // A widget that showed another card (the deal's turn card) shows its own again; the spare none.
        card->SetCardId(i < static_cast<size_t>(CChanView::CARD_COUNT) ? static_cast<int>(i) : chan::kFaceDown);
        card->SetSelected(false);
        card->selectable = false;
        card->SetVisible(false);
        card->SetZOrder(0);
        card->SetRing(0);
        card->CButton::SetScale(c::GUI_SCALE);
        card->Place(x, y, 0);
    }
}

void CChanBoard::ShowStockRow(const std::vector<int>& stock) {
    const float s = c::GUI_SCALE;
    const float width = kPileScale * CardWidth();
    float x = 80 * s;
    const int y = StockY() - Px(200 * s);
    int i = 0;
    for (int id : stock) {
        CCardChan* card = Card(id);
        if (card == nullptr) {
            continue;
        }
        card->StopAllAction();
        card->CButton::SetScale(kPileScale * s);
        card->SetSelected(false);
        card->selectable = false;
        // Both the counter and x advance only for cards that exist, so the row has no gaps, and
        // the base of 100 keeps it above low-numbered layers.
        card->SetZOrder(static_cast<float>(100 + i++));
        card->Place(Px(x), y, 0);
        card->SetVisible(true);
        x += width;
    }
}

void CChanBoard::HideCards(const std::vector<int>& cards) {
    for (int id : cards) {
        if (CCardChan* card = Card(id)) {
            card->SetVisible(false);
            card->SetZOrder(0);
        }
    }
}

void CChanBoard::LayWinningHand(const std::vector<std::vector<int>>& rows, int& z) {
    const float s = c::GUI_SCALE;
    const float width = CardWidth();
    float y = 250 * s + CardHeight() / 2;
    for (const std::vector<int>& row : rows) {
        // Places are card centres, hence the extra half width: four cards of width 90 start 180 -
        // 45 = 135 left of the window's middle.
        const float start = static_cast<float>(c::WINDOW_WIDTH) / 2 - width * static_cast<float>(row.size()) / 2 + width / 2;
        for (size_t i = 0; i < row.size(); ++i) {
            CCardChan* card = Card(row[i]);
            if (card == nullptr) {
                continue;
            }
            card->StopAllAction();
            card->CButton::SetScale(s);
            card->SetSelected(false);
            card->selectable = false;
            card->SetRing(0);
            card->SetZOrder(static_cast<float>(z++));
            card->Place(Px(start + width * static_cast<float>(i)), Px(y), 0);
            card->SetVisible(true);
        }
        // Rows are half a card apart, so each covers the lower half of the one above; the rising z
        // keeps the later row in front.
        y += CardHeight() / 2;
    }
}

// ---- the deal

void CChanBoard::DealFaceDown() {
    if (view_ == nullptr) {
        return;
    }
    const float s = c::GUI_SCALE;
    for (int i = 0; i < DEAL_CARDS; ++i) {
        CCardChan* card = Card(i);
        if (card == nullptr) {
            continue;
        }
        // Cards go round the four piles in turn, so card 5 lands on pile 1.
        const auto& point = view_->pilePoints[static_cast<size_t>(i % 4)];
        card->StopAllAction();
        // The widget gives up its own id here; the later deal steps find it by slot, and DealReset
        // restores the id.
        card->SetCardId(chan::kFaceDown);
        card->SetZOrder(static_cast<float>(i));
        card->SetRing(0);
        card->CButton::SetScale(kDealScale * s);
        card->SetVisible(false);
        // Every card starts at the centre, turned 5 degrees further than the one before, from
        // -22.5 for card 0 to -7.5 for card 3. CardMove leaves that angle unchanged.
        card->Place(view_->centerX, view_->centerY, -22.5f + 5.0f * static_cast<float>(i));
        card->CardMove(point[0], point[1], MOVE_SECONDS, FAN_STEP * static_cast<float>(i));
    }
}

void CChanBoard::DealSlideAway() {
    const float s = c::GUI_SCALE;
    for (int i = 0; i < DEAL_CARDS; ++i) {
        const int pile = i % 4;
        CCardChan* card = Card(i);
        // Piles 0 and 2 stay where they are; pile 1 leaves to the right and pile 3 to the left.
        if (card == nullptr || (pile != 1 && pile != 3)) {
            continue;
        }
        const int dx = Px((pile == 1 ? 100 : -100) * s);
        // CardMove records the shifted point as the new home, so a second call would push the
        // cards out further.
        card->CardMove(card->GetHomeX() + dx, card->GetHomeY(), MOVE_SECONDS, 0);
        card->RunAction(engine::Sequence::Create({engine::DelayTime::Create(0.35f), engine::Hide::Create()}));
    }
}

void CChanBoard::DealShowTurnCard(int turnCard, int point) {
    // The slot after the dealt cards is borrowed to show the turn card, whatever its id, so no
    // pile loses a card.
    CCardChan* card = Card(DEAL_CARDS);
    if (card == nullptr || view_ == nullptr) {
        return;
    }
    const float s = c::GUI_SCALE;
    // Clamped because the point indexes the four pile positions: -1 uses the first and 7 the last.
    const auto& at = view_->pilePoints[static_cast<size_t>(std::clamp(point, 0, 3))];
    card->StopAllAction();
    card->SetCardId(turnCard);
    // Has to follow SetCardId, which resets the scale when the picture changes.
    card->CButton::SetScale(s);
    card->SetZOrder(DEAL_CARDS);
    card->Place(at[0], at[1], 0);
    card->SetVisible(true);
    CImage face = card->GetNormalImage();
    const float shrunk = 0.6f * s;
    // After one move time only the picture shrinks, to 0.6 of the GUI scale; the widget keeps its
    // own. The callback captures its own CImage copy, not a reference to the local, because it
    // runs after this function has returned.
    card->RunAction(engine::Sequence::Create(
        {engine::DelayTime::Create(MOVE_SECONDS), engine::CallFunc::Create([face, shrunk]() mutable {
             face.RunAction(engine::ScaleTo::Create(MOVE_SECONDS, shrunk));
         })}));
}

void CChanBoard::DealReset() {
    const int x = StockX();
    const int y = StockY();
    // The inclusive bound also covers the slot borrowed for the turn card.
    for (int i = 0; i <= DEAL_CARDS; ++i) {
        CCardChan* card = Card(i);
        if (card == nullptr) {
            continue;
        }
        card->StopAllAction();
        // A shrink still running on the picture would otherwise carry on after the scale is
        // restored below.
        card->GetNormalImage().StopAllAction();
        card->SetCardId(i);
        card->CButton::SetScale(c::GUI_SCALE);
        card->SetZOrder(0);
        card->Place(x, y, 0);
        card->SetVisible(false);
    }
}
