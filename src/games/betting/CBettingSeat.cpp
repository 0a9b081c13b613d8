/*
 * Builds, lays out and refreshes a player's seat at the betting tables: cards, bet box, action
 * label and each table's extras. CreatePlayer calls CreateSeat to make the parts, then SetStyle
 * places them and fills slots_, the card positions that later slides, labels and resets read. A
 * server snapshot enters through SetPlayerExtraInfo, which overwrites the cards, bet and marks.
 * ClearGameInfo takes the seat back to an empty hand, and Leave runs it before the base class lets
 * the player go.
 */
#include "games/betting/CBettingSeat.h"

#include <algorithm>
#include <cmath>

#include "games/betting/BettingAssets.h"
#include "games/betting/BettingTables.h"
#include "games/betting/rules/ConstantLieng.h"
#include "games/betting/rules/LiengRules.h"
#include "platform/engine/CompositeActions.h"
#include "platform/engine/IntervalActions.h"
#include "screens/ScreenAssets.h"
#include "util/CAssets.h"
#include "util/Helpers.h"
#include "util/Layout.h"

namespace betting {

// Fractions are cut towards zero, not rounded: 1999.9 gives "1999". NaN and infinity give "0".
std::string WholeAmount(double amount) {
    if (!std::isfinite(amount)) {
        return "0";
    }
    const double whole = std::trunc(amount);
    // An amount such as -0.4 truncates to negative zero, which would print as "-0"; the test swaps
    // in plain zero.
    return e::Format("%.0f", whole == 0 ? 0.0 : whole);
}

}  // namespace betting

namespace {

// Truncates towards zero, so 10.8 gives 10 and -10.8 gives -10.
int Px(double v) {
    return static_cast<int>(v);
}

// A hidden centred picture of the seat at `scale`.
void AddPicture(CBettingSeat& seat, CImage& image, const char* path, float scale) {
    image.Load(path);
    image.SetAnchorPointCenter();
    image.CNode::SetScale(scale);
    image.SetVisible(false);
    seat.AddChild(&image);
}

}  // namespace

// ---- the shared seat

void CBettingSeat::CreateSeat(float scale, betting::Table table, int cards, float cardScale) {
    const float g = c::GUI_SCALE;
    table_ = table;
    Create(scale);
    AddPicture(*this, betBox_, asset::IMG_BET_BOX, g);
    betIcon_.Load(asset::IMG_BET_MONEY);
    betIcon_.SetAnchorPointCenter();
    betBox_.AddChild(&betIcon_);
    betText_.Create(35, 0, 0, 0, 2, 0xFFFFFF);
    betBox_.AddChild(&betText_);
    // Needs the icon and the text to exist already, as it scales and moves both.
    PlaceBetParts();
    // The cap keeps every later loop over cards_ within MAX_CARDS, whatever count the table asks
    // for.
    cardCount_ = std::min(cards, MAX_CARDS);
    cardScale_ = cardScale;
    for (int i = 0; i < cardCount_; ++i) {
        // The table is set before loading because the card's face pictures depend on it.
        cards_[i].SetTable(table);
        cards_[i].Load(9 + i, cardScale);
        cards_[i].SetAnchorPointCenter();
        cards_[i].SetVisible(false);
        AddChild(&cards_[i]);
    }
    actionText_.CreateWithBMFont(Px(60 * g), 0, 2);
    actionText_.SetColor(0xF5F5F5);
    // The label starts transparent; ShowAction fades it in.
    actionText_.SetOpacity(0);
    actionText_.SetZOrder(10);
    AddChild(&actionText_);
    totalBet_ = -1;
}

// Must follow CreateSeat, since it needs the card count and the card widths. It rebuilds slots_
// with one entry per card, in seat coordinates; until it has run, slots_ is empty and the methods
// reading it fall back or do nothing.
void CBettingSeat::SetStyle(int style) {
    CBasePlayer::SetStyle(style);
    const float g = c::GUI_SCALE;
    const int ay = GetAvatarButton().GetY();
    const int ax = GetAvatarButton().GetX();
    const int aw = GetAvatarButton().GetWidth();
    const int w = cardCount_ > 0 ? cards_[0].GetWidth() : 0;
    // The window's centre seen from the seat, because children are placed relative to it. It holds
    // only for the seat's present x, so the seat has to be in place first.
    const int mid = c::WINDOW_WIDTH / 2 - GetX();
    slots_.clear();
    switch (style) {
        case 0: {
            betBox_.Move(mid, ay - Px(280 * g));
            const float own = table_ == betting::Table::XiTo ? 1.4f : 1.3f;
            for (int i = 0; i < cardCount_; ++i) {
                cards_[i].SetScale(own * g);
            }
            // Measured again because the cards have just been rescaled; w still holds the width
            // from before.
            const int w2 = cardCount_ > 0 ? cards_[0].GetWidth() : 0;
            // The hand centred under the bet box.
            const int first = mid - (cardCount_ - 1) * w2 / 2;
            // With three cards of width 100 and mid at 640, first is 640 - 2 * 100 / 2 = 540, so
            // the slots are 540, 640 and 740.
            for (int i = 0; i < cardCount_; ++i) {
                slots_.push_back({first + i * w2, ay - Px(160 * g)});
            }
            break;
        }
        case 1:
            betBox_.Move(ax - aw / 2 - Px(10 * g) - betBox_.GetWidth() / 2, ay);
            // Card 1 takes the avatar's x, with card 0 one width to its left and card 2 one width
            // to its right.
            for (int i = 0; i < cardCount_; ++i) {
                slots_.push_back({ax + i * w - w, ay + Px(160 * g)});
            }
            break;
        case 2:
            betBox_.Move(Px(180 * g), Px(90 * g));
            for (int i = 0; i < cardCount_; ++i) {
                slots_.push_back({Px(100 * g) + i * w, ay + Px(10 * g)});
            }
            break;
        default:
            betBox_.Move(Px(-320 * g), Px(90 * g));
            // The row runs the opposite way to style 2: each further card goes one width to the
            // left, so card 0 is the rightmost.
            for (int i = 0; i < cardCount_; ++i) {
                slots_.push_back({Px(-230 * g) - i * w, ay + Px(10 * g)});
            }
            break;
    }
    for (int i = 0; i < cardCount_; ++i) {
        cards_[i].Move(slots_[static_cast<size_t>(i)].x, slots_[static_cast<size_t>(i)].y);
    }
}

void CBettingSeat::PlaceBetParts() {
    // The money sign at the box's right end, the amount in the room left of it. The pictures' own
    // sizes come from the catalogue: a picture still loading has none yet.
    const assets::Asset* box = assets::Find(asset::IMG_BET_BOX);
    const assets::Asset* icon = assets::Find(asset::IMG_BET_MONEY);
    const int boxWidth = box != nullptr ? box->width : betBox_.GetWidth();
    const int boxHeight = box != nullptr ? box->height : betBox_.GetHeight();
    const int iconHeight = icon != nullptr ? icon->height : betIcon_.GetHeight();
    const int iconImageWidth = icon != nullptr ? icon->width : betIcon_.GetWidth();
    // The icon is scaled to 80% of the box height; the floor of 1 avoids dividing by zero while no
    // height is known. For a 200 by 50 box and an 80 by 80 icon the scale is 0.5 and the icon 40
    // wide, so its centre lands at 200 - 20 - 8 = 172 and the text's at (200 - 40 - 8) / 2 = 76.
    const float iconScale = 0.8f * static_cast<float>(boxHeight) / static_cast<float>(std::max(1, iconHeight));
    betIcon_.CNode::SetScale(iconScale);
    const int iconWidth = static_cast<int>(iconImageWidth * iconScale);
    betIcon_.Move(boxWidth - iconWidth / 2 - 8, -boxHeight / 2);
    betText_.Move((boxWidth - iconWidth - 8) / 2, -boxHeight / 2 - 2);
}

void CBettingSeat::SetTotalBet(double amount) {
    // Written as a negated test so that NaN also counts as no bet, along with negative amounts.
    // Zero is a real bet and shows the box.
    if (!(amount >= 0)) {
        totalBet_ = -1;
        betBox_.SetVisible(false);
        return;
    }
    totalBet_ = amount;
    betText_.SetText(betting::WholeAmount(amount));
    PlaceBetParts();
    betBox_.SetVisible(true);
}

// Halfway between the first and last visible cards, so the label sits over what is shown: visible
// cards at 540 to 740 give 640. With no card visible it is the first slot, and before SetStyle the
// seat's origin.
betting::SlotPoint CBettingSeat::ActionPoint() {
    int first = -1;
    int last = -1;
    for (int i = 0; i < cardCount_; ++i) {
        if (cards_[i].GetVisible()) {
            first = first < 0 ? i : first;
            last = i;
        }
    }
    if (slots_.empty()) {
        return {0, 0};
    }
    if (first < 0) {
        return slots_[0];
    }
    const betting::SlotPoint a = slots_[static_cast<size_t>(first)];
    const betting::SlotPoint b = slots_[static_cast<size_t>(last)];
    return {(a.x + b.x) / 2, a.y};
}

void CBettingSeat::ShowAction(const std::string& text, int colour, float hold) {
    // An empty text leaves the label as it is, including one still fading.
    if (text.empty()) {
        return;
    }
    actionText_.SetText(text);
    actionText_.SetColor(colour);
    const betting::SlotPoint at = ActionPoint();
    actionText_.Move(at.x, at.y);
    // An earlier sequence has to stop first, or its fade-out would hide the new text.
    actionText_.StopAllAction();
    actionText_.SetOpacity(0);
    // A positive hold gives a passing label: 2.0 lasts 2.6 seconds with both fades. Zero or less
    // keeps it up until something else changes it.
    if (hold > 0) {
        actionText_.RunAction(engine::Sequence::Create(
            {engine::FadeIn::Create(0.3f), engine::DelayTime::Create(hold), engine::FadeOut::Create(0.3f)}));
    } else {
        actionText_.RunAction(engine::FadeIn::Create(0.3f));
    }
}

// The start point is in seat coordinates, like the slots. An index without a card or a slot is
// ignored, so nothing moves before SetStyle.
void CBettingSeat::MoveCardToPos(int index, int fromX, int fromY, float seconds, float delay) {
    if (index < 0 || index >= cardCount_ || static_cast<size_t>(index) >= slots_.size()) {
        return;
    }
    CBettingCard& card = cards_[index];
    card.Move(fromX, fromY);
    card.CardMove(slots_[static_cast<size_t>(index)].x, slots_[static_cast<size_t>(index)].y, seconds, delay);
}

// Hidden cards keep their place as -1, so an index here matches the index in cards_.
std::vector<long> CBettingSeat::CardCodes() const {
    std::vector<long> codes;
    for (int i = 0; i < cardCount_; ++i) {
        codes.push_back(cards_[i].GetVisible() ? cards_[i].GetCardNumber() : -1);
    }
    return codes;
}

void CBettingSeat::DarkenCards(bool dark) {
    for (int i = 0; i < cardCount_; ++i) {
        cards_[i].CardFadeToDark(dark);
    }
}

// Adds the seat, name box and effect text offsets to get a point in the space the seat itself is
// placed in: x values of 100, 20 and 5 give 125.
betting::SlotPoint CBettingSeat::SeatPoint() {
    CBox& box = GetNameBox();
    CText& effect = GetEffectText();
    return {GetX() + box.GetX() + effect.GetX(), GetY() + box.GetY() + effect.GetY()};
}

betting::SlotPoint CBettingSeat::BetBoxPoint() {
    return {GetX() + betBox_.GetX() + Px(30 * c::GUI_SCALE), GetY() + betBox_.GetY()};
}

void CBettingSeat::ClearGameInfo() {
    for (int i = 0; i < cardCount_; ++i) {
        cards_[i].SetCardNumber(CBettingCard::NO_CARD);
        cards_[i].CardFadeToDark(false);
        if (static_cast<size_t>(i) < slots_.size()) {
            // A slide may have left the card away from its slot, so it is put back for the next
            // hand.
            cards_[i].Move(slots_[static_cast<size_t>(i)].x, slots_[static_cast<size_t>(i)].y);
        }
    }
    // The fade is stopped before the opacity is set, otherwise its next step would bring the text
    // back.
    actionText_.StopAllAction();
    actionText_.SetOpacity(0);
    actionText_.SetText(std::string());
    actionType_ = 0;
    SetTurnPercent(0);
    SetTotalBet(-1);
}

void CBettingSeat::Leave() {
    ClearGameInfo();
    CBasePlayer::Leave();
}

// ---- Xi To

void CPlayerXiTo::CreatePlayer(float scale) {
    CreateSeat(scale, betting::Table::XiTo, 5, 1.2f * c::GUI_SCALE);
}

// Codes beyond the end of the list become NO_CARD, so a short or empty list hides the remaining
// cards left from before.
void CPlayerXiTo::SetPlayerExtraInfo(int number, const std::vector<long>& cards, double bet, int action) {
    SetSeatNumber(number);
    for (int i = 0; i < cardCount_; ++i) {
        if (static_cast<size_t>(i) < cards.size()) {
            const long code = cards[static_cast<size_t>(i)];
            cards_[i].SetCardNumber(static_cast<int>(code));
            // Only the first card is greyed, and only with a real code: a first code of 17 is
            // dark, while 0 shows an undimmed back.
            cards_[i].CardFadeToDark(i == 0 && code > 0);
        } else {
            cards_[i].SetCardNumber(CBettingCard::NO_CARD);
            cards_[i].CardFadeToDark(false);
        }
    }
    SetTotalBet(bet);
    // Comes after the cards because the label's place depends on which of them are visible.
    SetActionType(action);
}

// The action is stored even when it has no text to show.
void CPlayerXiTo::SetActionType(int action) {
    actionType_ = action;
    ShowAction(betting::ActionText(betting::Table::XiTo, action), betting::ActionColor(betting::Table::XiTo, action),
               2.0f);
}

// ---- Lieng

void CPlayerLieng::CreatePlayer(float scale) {
    CreateSeat(scale, betting::Table::Lieng, 3, 1.3f * c::GUI_SCALE);
    scoreText_.CreateWithBMFont(Px(50 * c::GUI_SCALE), 0, 2);
    scoreText_.SetColor(0xF5F5F5);
    scoreText_.SetOpacity(0);
    // One above the action label's 10, so the score is drawn over it where the two share a place.
    scoreText_.SetZOrder(11);
    AddChild(&scoreText_);
}

// The middle slot of the three, whichever cards are visible, so the action and the score share one
// steady place.
betting::SlotPoint CPlayerLieng::ActionPoint() {
    return slots_.size() > 1 ? slots_[1] : betting::SlotPoint();
}

void CPlayerLieng::SetPlayerExtraInfo(int number, const std::vector<long>& cards, double bet, int action) {
    SetSeatNumber(number);
    for (int i = 0; i < cardCount_; ++i) {
        if (static_cast<size_t>(i) < cards.size()) {
            cards_[i].SetCardNumber(static_cast<int>(cards[static_cast<size_t>(i)]));
        } else {
            cards_[i].SetCardNumber(CBettingCard::NO_CARD);
            // A missing card means the hand is not complete, so an old score is wiped; a full list
            // leaves the score alone.
            scoreText_.StopAllAction();
            scoreText_.SetText(std::string());
            scoreText_.SetOpacity(0);
        }
    }
    SetTotalBet(bet);
    actionType_ = action;
    ShowAction(betting::ActionText(betting::Table::Lieng, action),
               betting::ActionColor(betting::Table::Lieng, action), 3.0f);
    // Runs for every action, so any action other than the fold lights the cards again.
    SetIsUpBo(action == ConstantLieng::ACTION_UP_BO);
}

void CPlayerLieng::SetIsUpBo(bool folded) {
    DarkenCards(folded);
}

// Unlike a timed action label, the score only fades in and stays until ClearGameInfo or a snapshot
// with missing cards removes it.
void CPlayerLieng::ShowScore(const std::vector<long>& cards) {
    const LiengRules::ScoreText score = LiengRules::GetScoreText(cards);
    if (score.text.empty()) {
        return;
    }
    scoreText_.SetText(score.text);
    scoreText_.SetColor(score.color);
    const betting::SlotPoint at = ActionPoint();
    scoreText_.Move(at.x, at.y);
    // A long name is narrowed to the seat's cards, so it never reaches a neighbour's.
    const int span = cardCount_ * cards_[0].GetWidth();
    const int width = std::max(1, scoreText_.GetWidth());
    // Cards spanning 180 and a text measuring 240 give a scale of 0.75; a text of 180 or less gets
    // 1.0.
    scoreText_.SetScale(width > span ? static_cast<float>(span) / static_cast<float>(width) : 1.0f);
    scoreText_.StopAllAction();
    scoreText_.SetOpacity(0);
    scoreText_.RunAction(engine::FadeIn::Create(0.3f));
}

// The shared reset does not touch the score text, so it is cleared here in the same order: stop
// the fade, then hide.
void CPlayerLieng::ClearGameInfo() {
    CBettingSeat::ClearGameInfo();
    scoreText_.StopAllAction();
    scoreText_.SetOpacity(0);
    scoreText_.SetText(std::string());
}


// ---- Ba Cay

void CPlayerBaCay::CreatePlayer(float scale) {
    const float g = c::GUI_SCALE;
    CreateSeat(scale, betting::Table::BaCay, 3, 1.3f * g);
    AddPicture(*this, potImage_, asset::IMG_GA, scale);
    AddPicture(*this, dealerImage_, asset::IMG_CHUONG, scale);
    const int ax = GetAvatarButton().GetX();
    const int ay = GetAvatarButton().GetY();
    const int aw = GetAvatarButton().GetWidth();
    // The pot and dealer marks sit at opposite sides of the avatar; its width also serves for the
    // vertical offset, treating it as square.
    potImage_.Move(ax - aw / 2, ay - aw / 2);
    dealerImage_.Move(ax + aw / 2, ay - aw / 2);
    for (CButton* button : {&sideBetButton_, &joinBetButton_}) {
        button->Load(button == &sideBetButton_ ? asset::BTN_BET_GREEN : asset::BTN_BET_PURPLE, 40, g * 0.7f);
        button->SetText(std::string(button == &sideBetButton_ ? "Cược biên" : "Ké cửa"));
        // Hidden until a snapshot offers bets.
        button->SetVisible(false);
        AddChild(button);
    }
}

void CPlayerBaCay::SetStyle(int style) {
    // The shared layout goes first, because the buttons hang from the bet box and style 0 then
    // moves that box again.
    CBettingSeat::SetStyle(style);
    const float g = c::GUI_SCALE;
    const int ay = GetAvatarButton().GetY();
    if (style == 0) {
        betBox_.Move(Px(700 * g), ay - Px(280 * g));
    }
    // Both are chained to the box: at GUI scale 1 a box at y 90 puts the join button at 20 and the
    // side-bet button at -70.
    joinBetButton_.Move(betBox_.GetX(), betBox_.GetY() - Px(70 * g));
    sideBetButton_.Move(joinBetButton_.GetX(), joinBetButton_.GetY() - Px(90 * g));
}

betting::SlotPoint CPlayerBaCay::ActionPoint() {
    return slots_.empty() ? betting::SlotPoint() : slots_[0];
}

void CPlayerBaCay::SetPlayerExtraInfo(int number, bool dealer, bool pot, double bet,
                                      const std::vector<long>& cards, bool sideBet, bool offerBets) {
    SetSeatNumber(number);
    SetChuong(dealer);
    SetVaoGa(pot);
    SetTotalBet(bet);
    for (int i = 0; i < cardCount_; ++i) {
        if (static_cast<size_t>(i) < cards.size()) {
            const long code = cards[static_cast<size_t>(i)];
            cards_[i].SetCardNumber(static_cast<int>(code));
            if (code > 0) {
                // At this table SetCardNumber changes the face without turning the card, so a real
                // code is flipped here; 0 stays face down.
                cards_[i].FlipCard();
            }
        } else {
            cards_[i].SetCardNumber(CBettingCard::NO_CARD);
            actionText_.SetText(std::string());
        }
    }
    joinBetButton_.SetVisible(offerBets);
    // The side-bet button needs an open offer and no side bet yet; joining depends on the offer
    // alone.
    sideBetButton_.SetVisible(offerBets && !sideBet);
}

void CPlayerBaCay::SetChuong(bool dealer) {
    dealer_ = dealer;
    dealerImage_.SetVisible(dealer);
}

void CPlayerBaCay::SetVaoGa(bool pot) {
    pot_ = pot;
    potImage_.SetVisible(pot);
}

void CPlayerBaCay::HideBetButtons() {
    joinBetButton_.SetVisible(false);
    sideBetButton_.SetVisible(false);
}

// Adds the table's own parts to the shared reset, so no bet button, pot mark or dealer mark
// carries over into the next hand.
void CPlayerBaCay::ClearGameInfo() {
    CBettingSeat::ClearGameInfo();
    HideBetButtons();
    SetVaoGa(false);
    SetChuong(false);
}
