/*
 * Drives a Mau Binh table from server commands, button clicks and a frame tick. DoTableCommand
 * routes the commands it knows to handlers that update the table's state or the view's widgets.
 * The local hand lives in hand_ as codes in row order: clicks and drops reorder it,
 * MoveUserCardToPos lays it out and SendConfirm sends it. The reveal handlers place the same card
 * widgets at the seats, with labels owned here until PruneCompareLabels, CleanUpReveals or
 * ClearBoard removes them. LoadTableSnapshot clears the board first and then rebuilds it from the
 * server's data.
 */
#include "games/maubinh/CGameMannagerBinh.h"

#include <boost/make_shared.hpp>

#include <algorithm>
#include <cmath>

#include "games/maubinh/rules/BinhRules.h"
#include "net/CGameUserData.h"
#include "platform/engine/CompositeActions.h"
#include "platform/engine/InstantActions.h"
#include "platform/engine/IntervalActions.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Room.h"
#include "screens/CGui.h"
#include "table/TableValues.h"
#include "ui/CFrame.h"
#include "ui/CImage.h"
#include "ui/CText.h"
#include "util/CAssets.h"
#include "util/Layout.h"

// Index: construction · seats · frame · buttons and the drop · placement · reveals · commands.

namespace {

using ObjectPtr = CTableCore::ObjectPtr;
using e::GetValueOfSmartPointer;

// View() hands this out while no view is set. Its lists are empty and its widget pointers null, so
// the lookups below answer null instead of needing a check of view_ in each caller.
const CBinhView kNoView;
// Bitmap font of the labels and row names ("font/font.fnt").
constexpr int kLabelFont = 2;

// The codes of an int array that are cards, each once, at most `limit` of them.
std::vector<long> ReadCodes(const ObjectPtr& params, const char* key, size_t limit) {
    std::vector<long> codes;
    const auto list = params ? params->GetIntArray(key) : nullptr;
    if (!list) {
        return codes;
    }
    for (std::int32_t code : *list) {
        // Bad codes are dropped one by one and the rest keep their order. With a limit of 5, the
        // codes 9, 9, 70, 12 give 9, 12.
        if (codes.size() < limit && ConstantBinh::IsCardCode(code) &&
            std::find(codes.begin(), codes.end(), code) == codes.end()) {
            codes.push_back(code);
        } else {
            engine::Log("CGameMannagerBinh %s: %d left out (no card, repeated or too many)", key, code);
        }
    }
    return codes;
}

// A dealt or restored hand: the 13 codes in order when they are 13 distinct cards, else empty.
std::vector<long> ReadHand(const ObjectPtr& params) {
    const auto list = params ? params->GetIntArray(Params::CARD_IN_HAND) : nullptr;
    std::vector<long> hand;
    if (list) {
        hand.assign(list->begin(), list->end());
    }
    // Unlike ReadCodes, one bad code rejects the whole hand, because the place of a code in the
    // list decides its row and a gap would shift the codes after it. The callers treat the empty
    // result as no cards to lay out.
    if (!BinhRules::IsHand(hand)) {
        engine::Log("CGameMannagerBinh: a hand of %zu codes that are not 13 distinct cards; not laid out",
                    hand.size());
        hand.clear();
    }
    return hand;
}

std::vector<std::int32_t> ToInts(const std::vector<long>& codes) {
    return std::vector<std::int32_t>(codes.begin(), codes.end());
}

}  // namespace

// ---- construction

namespace {

CTableTraits Traits() {
    CTableTraits traits;
    traits.zone = ZONE_MAU_BINH;
    traits.seatPolicy = SeatPolicy::ByUserName;
    return traits;
}

}  // namespace

CGameMannagerBinh::CGameMannagerBinh() : CTableManager(Traits()) {}

CGameMannagerBinh::CGameMannagerBinh(const CBinhView* view) : CGameMannagerBinh() {
    // view_ has to be set before the next line: TableView() reads through it and would otherwise
    // hand over the table of the empty kNoView. The address passed on points into *view, which
    // this class does not own.
    view_ = view;
    BeginStart(&TableView());
}

const CBinhView& CGameMannagerBinh::View() const {
    return view_ != nullptr ? *view_ : kNoView;
}

const CTableView& CGameMannagerBinh::TableView() const {
    return View().table;
}

binh::CScreen CGameMannagerBinh::Screen() const {
    return {c::WINDOW_WIDTH, c::WINDOW_HEIGHT, c::GUI_SCALE};
}

// Takes any index, so the result of a name lookup can be passed in unchecked; a negative one
// simply gives null.
CPlayerBinh* CGameMannagerBinh::Seat(int index) const {
    if (index < 0 || index >= static_cast<int>(View().seats.size())) {
        return nullptr;
    }
    return View().seats[static_cast<size_t>(index)];
}

CCardBinh* CGameMannagerBinh::Card(long code) const {
    if (!ConstantBinh::IsCardCode(code)) {
        return nullptr;
    }
    const size_t index = static_cast<size_t>(code - ConstantBinh::FIRST_CARD_CODE);
    // Code 5 is at index 0 and code 56 at 51. The size check covers a view whose card list is
    // empty or shorter than that.
    return index < View().cards.size() ? View().cards[index] : nullptr;
}

CImage* CGameMannagerBinh::Back(int seat, int k) const {
    if (seat < 1 || seat >= binh::SEAT_COUNT || k < 0 || k >= binh::BACKS_PER_SEAT) {
        return nullptr;
    }
    // Seat 2 with k 3 gives 1 * 13 + 3 = 16. Seat 0 is refused above, since the own hand has no
    // face-down pictures.
    const size_t index = static_cast<size_t>((seat - 1) * binh::BACKS_PER_SEAT + k);
    return index < View().backs.size() ? View().backs[index] : nullptr;
}

binh::CPoint CGameMannagerBinh::SeatPoint(int seat) const {
    CPlayerBinh* s = Seat(seat);
    return s != nullptr ? binh::CPoint{s->GetX(), s->GetY()} : binh::CPoint{};
}

// ---- seats

bool CGameMannagerBinh::IsLocalInGame() const {
    const CPlayerBinh* own = Seat(0);
    return own != nullptr && own->IsReady();
}

// Looks for a seat but fills none. A name already seated at 1 or above keeps its seat, and
// otherwise the first inactive opponent seat is offered. With no free seat the lookup's own answer
// comes back, which can be 0 or negative, so callers have to check it before use.
int CGameMannagerBinh::SetPlayerIndex(const std::string& name) const {
    const int found = GetPlayerIndex(name);
    if (found >= 1) {
        return found;
    }
    for (int index = 1; index < static_cast<int>(View().seats.size()); ++index) {
        if (!View().seats[static_cast<size_t>(index)]->IsActive()) {
            return index;
        }
    }
    return found;
}

int CGameMannagerBinh::SeatOfUser(const ObjectPtr& params) const {
    return GetPlayerIndex(GetValueOfSmartPointer(params->GetUtfString(Params::USER_NAME)));
}

// A player who left during a hand still has a marked seat. Coming back only removes the mark, so
// the seat keeps its confirm state and its pictures, and -1 is returned because no seat was newly
// filled.
int CGameMannagerBinh::SeatNewcomer(const UserPtr& user) {
    const int seat = user ? GetPlayerIndex(user->Name()) : -1;
    if (CPlayerBinh* returning = seat >= 1 ? Seat(seat) : nullptr) {
        returning->SetLeaveMark(false);
        return -1;
    }
    return SeatNewcomerByPolicy(user);
}

void CGameMannagerBinh::OnSeatFilled(int seat, const UserPtr& /*user*/) {
    if (CPlayerBinh* s = Seat(seat)) {
        s->SetPlayerExtraInfo(false);
    }
}

void CGameMannagerBinh::SeatLeaver(const UserPtr& user) {
    const int seat = user ? GetPlayerIndex(user->Name()) : -1;
    if (IsSeatInGame(seat)) {
        // The seat stays occupied while the hand goes on, so that later commands naming this
        // player still find it. GameWaiting or GameWaitPlayer empties marked seats afterwards.
        Seat(seat)->SetLeaveMark(true);
        return;
    }
    SeatLeaverByPolicy(user);
}

bool CGameMannagerBinh::IsSeatInGame(int seat) const {
    const CPlayerBinh* s = Seat(seat);
    // A ready seat counts as in the game in all states but STATE_READY_PHASE, so a player who
    // leaves after the finish is also only marked, until the next waiting command.
    return s != nullptr && state_ != STATE_READY_PHASE && s->IsReady();
}

void CGameMannagerBinh::OnForceLeave() {
    if (CPlayerBinh* own = Seat(0)) {
        // The mark is read by GameWaiting, which empties the own seat and does not offer the ready
        // button again.
        own->SetLeaveMark(true);
    }
    HideReadyButton();
}

void CGameMannagerBinh::reset() {
    CTableCore::reset();
    ClearBoard();
}

void CGameMannagerBinh::FillSnapshotSeat(int seat, const ObjectPtr& player) {
    CPlayerBinh* s = Seat(seat);
    if (s == nullptr || !player) {
        return;
    }
    const bool ready = GetValueOfSmartPointer(player->GetBool(Params::IS_READY));
    FillSeat(seat, player, ready);
    // The badge stands for a hand that is still being arranged. It has to be shown before the
    // confirm check below, because MoveConfirmCardToPos hides it again for a seat that has already
    // confirmed. The state test relies on LoadTableSnapshot having set state_ before it fills the
    // seats.
    if (seat != 0 && state_ == STATE_ARRANGING && ready) {
        s->GetCardBadge().SetVisible(true);
    }
    s->SetPlayerExtraInfo(GetValueOfSmartPointer(player->GetBool(Params::IS_CONFIRM)));
    if (s->GetConfirm()) {
        MoveConfirmCardToPos(seat);
    }
}

// ---- frame

void CGameMannagerBinh::OnTableUpdate(float dt) {
    UpdateCountdown(dt);
}

// Counts down only while hands are being arranged. Callers that start the clock pass 0 to draw the
// first number at once instead of waiting for the next frame.
void CGameMannagerBinh::UpdateCountdown(float dt) {
    if (!countdownRunning_ || state_ != STATE_ARRANGING) {
        return;
    }
    timeRemaining_ = std::max(0.0f, timeRemaining_ - dt);
    CText* timer = View().timer;
    if (timeRemaining_ <= 0) {
        countdownRunning_ = false;
        if (timer != nullptr) {
            timer->SetText(std::string());
        }
    } else if (timer != nullptr) {
        // The number is rounded to the nearest second, so 9.6 shows 10 and 0.4 shows 0; the text
        // is emptied only when the time has run out.
        timer->SetText(static_cast<int>(std::lround(timeRemaining_)));
    }
}

// The whole hands stay while the comparison runs and go at the first frame after it, both kinds.
void CGameMannagerBinh::CleanUpReveals() {
    if (state_ == STATE_COMPARING) {
        return;
    }
    ClearWholeHands(lungReveals_);
    ClearWholeHands(specialReveals_);
    // The timer stops itself once both lists are empty. ShowWholeHand starts it again with the
    // next whole hand.
    Unschedule(TIMER_REVEALS);
}

// ---- buttons and the drop

void CGameMannagerBinh::Send(const char* command, const ObjectPtr& params) {
    Network.SendRequest(
        boost::make_shared<Sfs2X::Requests::ExtensionRequest>(command, params, Network.LastJoinedRoom()), true);
}

void CGameMannagerBinh::ShowButton(CButton* button, bool shown) {
    // A button may be absent from the view or not yet created, and both cases are passed over
    // silently.
    if (button != nullptr && button->IsCreated()) {
        button->SetVisible(shown);
    }
}

// The two sets exclude each other: a confirmed hand can only be taken back, and an open one can be
// sorted, have rows exchanged or be sent.
void CGameMannagerBinh::ShowArrangeButtons(bool confirmed) {
    ShowButton(View().xepLai, confirmed);
    ShowButton(View().xepBai, !confirmed);
    ShowButton(View().doiChi, !confirmed);
    ShowButton(View().soBai, !confirmed);
}

void CGameMannagerBinh::HideArrangeButtons() {
    for (CButton* button : {View().xepLai, View().xepBai, View().doiChi, View().soBai}) {
        HideButton(button);
    }
}

bool CGameMannagerBinh::OnTableButton(CButton* button) {
    const CBinhView& v = View();
    if (button == v.xepBai) {
        XepBai_OnClick();
    } else if (button == v.doiChi) {
        DoiChi_OnClick();
    } else if (button == v.soBai) {
        SoBai_OnClick();
    } else if (button == v.xepLai) {
        XepLai_OnClick();
    } else {
        // Cards are buttons too, so their releases arrive here. A press without a drag changes
        // nothing but still counts as handled, while a button that is neither a card nor one of
        // the four gives false.
        const auto card = std::find(v.cards.begin(), v.cards.end(), button);
        if (card == v.cards.end()) {
            return false;
        }
        if ((*card)->IsDragged()) {
            DropCard(*card);
        }
    }
    return true;
}

void CGameMannagerBinh::XepBai_OnClick() {
    // suggested_ comes from AutoSort at the deal or the snapshot. The texts and cards are redrawn
    // only when the rules report true.
    if (BinhRules::XepBai(hand_, suggested_)) {
        HienTen3Chi();
        MoveUserCardToPos(true);
    }
}

void CGameMannagerBinh::DoiChi_OnClick() {
    if (BinhRules::DoiChi(hand_)) {
        HienTen3Chi();
        MoveUserCardToPos(true);
    }
}

// Confirming has two steps. The hand is first laid out with dragging off, and the send waits for
// CONFIRM_DELAY_SECONDS. GamePlaying, GameFinished and ClearBoard remove the timer, so a confirm
// still waiting then is not sent for a hand that is already over.
void CGameMannagerBinh::SoBai_OnClick() {
    if (state_ != STATE_ARRANGING || !BinhRules::XepBaiConfirm(hand_)) {
        return;
    }
    HienTen3Chi();
    MoveUserCardToPos(false);
    Schedule(CONFIRM_DELAY_SECONDS, [this] { SendConfirm(); }, TIMER_CONFIRM);
}

void CGameMannagerBinh::SendConfirm() {
    ObjectPtr params = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
    // hand_ is read when the timer fires and not when the button was clicked, so what goes out is
    // the order held at that moment.
    params->PutIntArray(Params::CARD_IN_HAND, ToInts(hand_));
    Send(PLAYER_CONFIRM, params);
    // No button of the set is left until the server answers: PlayerConfirm for the own seat then
    // brings back the one for taking the hand back.
    HideArrangeButtons();
}

void CGameMannagerBinh::XepLai_OnClick() {
    // The cards are not released here. Dragging comes back when the server's PLAYER_UNCONFIRM
    // reaches PlayerUnConfirm for seat 0.
    Send(PLAYER_UNCONFIRM, boost::make_shared<Sfs2X::Entities::Data::SFSObject>());
    HideArrangeButtons();
}

// Finds which hand cards lie under the dropped card's centre and exchanges codes with them. While
// a confirm is waiting the drop is ignored, so the order about to be sent stays as it is.
void CGameMannagerBinh::DropCard(CCardBinh* card) {
    if (card == nullptr || IsConfirmPending()) {
        return;
    }
    const int x = card->GetX();
    const int y = card->GetY();
    // The callback receives positions in the old order, so it looks cards up in this copy and not
    // in the hand being replaced.
    const std::vector<long> before = hand_;
    hand_ = binh::DropOnHand(before, card->GetCardNumber(), [&](int position) {
        CCardBinh* other = Card(before[static_cast<size_t>(position)]);
        return other != nullptr && other->IsContaintPoint(x, y);
    });
    HienTen3Chi();
    // This also runs when nothing was hit, since the unchanged hand still has to pull the dragged
    // card back to its slot.
    MoveUserCardToPos(true);
}

// ---- placement

void CGameMannagerBinh::MoveUserCardToPos(bool draggable) {
    const binh::CScreen screen = Screen();
    for (size_t i = 0; i < hand_.size(); ++i) {
        CCardBinh* card = Card(hand_[i]);
        if (card == nullptr) {
            continue;
        }
        // The scale is set before the width and height are read, because HandSlot expects the size
        // of the card as it is scaled here.
        card->CButton::SetScale(binh::HAND_CARD_SCALE * c::GUI_SCALE);
        card->SetVisible(true);
        // A later position lies over an earlier one, so the lower rows cover the bottom of the
        // rows above. The stage is told to apply the new order after the loop.
        card->SetZOrder(static_cast<float>(i));
        card->draggable = draggable;
        const binh::CPoint at = binh::HandSlot(screen, static_cast<int>(i), card->GetWidth(), card->GetHeight());
        card->CardMove(at.x, at.y, 0.3f, 0);
        card->FlipCard();
    }
    if (View().stage != nullptr) {
        View().stage->UpdateChildZOder();
    }
}

void CGameMannagerBinh::ShowHandCards() {
    for (long code : hand_) {
        if (CCardBinh* card = Card(code)) {
            card->SetVisible(true);
        }
    }
}

void CGameMannagerBinh::SetHand(const std::vector<long>& hand) {
    // The cards of an earlier hand go first, so that none stays on the table under the new one.
    for (long code : hand_) {
        // A card that is in both hands is left alone. An empty new hand, which is what ReadHand
        // gives for a rejected list, hides all cards of the old one.
        if (CCardBinh* card = Card(code); card != nullptr && std::find(hand.begin(), hand.end(), code) == hand.end()) {
            card->SetVisible(false);
        }
    }
    hand_ = hand;
    ShowHandCards();
}

void CGameMannagerBinh::HienTen3Chi() {
    const BinhRules::RowTexts texts = BinhRules::HienTen3Chi(hand_);
    const std::string lines[4] = {texts.chi[0], texts.chi[1], texts.chi[2], texts.binhLung};
    const binh::CScreen screen = Screen();
    for (size_t i = 0; i < View().rowNames.size() && i < 4; ++i) {
        CText* text = View().rowNames[i];
        text->SetText(lines[i]);
        const binh::CPoint anchor = binh::RowNameAnchor(screen, static_cast<int>(i));
        // A text is placed by its centre, so half its width is added to keep the left ends
        // aligned: an anchor at 40 and a width of 120 give 100. The text must be set first, as the
        // width depends on it.
        text->Move(anchor.x + text->GetWidth() / 2, anchor.y);
    }
}

void CGameMannagerBinh::AnTenBaChi() {
    for (CText* text : View().rowNames) {
        text->SetText(std::string());
    }
}

// Swaps the seat's badge for thirteen face-down pictures. Seat 0 is refused, so handlers may call
// this for any seat without a check of their own.
void CGameMannagerBinh::MoveConfirmCardToPos(int seat) {
    if (seat < 1 || seat >= binh::SEAT_COUNT) {
        return;
    }
    if (CPlayerBinh* s = Seat(seat)) {
        s->GetCardBadge().SetVisible(false);
    }
    const binh::CScreen screen = Screen();
    for (int k = 0; k < binh::BACKS_PER_SEAT; ++k) {
        CImage* back = Back(seat, k);
        if (back == nullptr) {
            continue;
        }
        back->SetScale(c::GUI_SCALE);
        back->SetVisible(true);
        // The order runs on across the seats, 0 to 12 for seat 1, 13 to 25 for seat 2 and 26 to 38
        // for seat 3, so no two pictures share a place in the stacking.
        back->SetZOrder(static_cast<float>((seat - 1) * binh::BACKS_PER_SEAT + k));
        // For these pictures the scale is multiplied in by hand, whereas the card widgets' sizes
        // are passed on as they are read.
        const int w = static_cast<int>(back->GetWidth() * c::GUI_SCALE);
        const int h = static_cast<int>(back->GetHeight() * c::GUI_SCALE);
        const binh::CPoint at = binh::ConfirmSlot(screen, seat, SeatPoint(seat), k, w, h);
        back->Move(at.x, at.y);
    }
}

// Undoes MoveConfirmCardToPos for the pictures only. The badge stays hidden, and PlayerUnConfirm
// shows it again itself when the hand is still being arranged.
void CGameMannagerBinh::HideConfirmCard(int seat) {
    if (seat < 1 || seat >= binh::SEAT_COUNT) {
        return;
    }
    const binh::CPoint home = SeatPoint(seat);
    for (int k = 0; k < binh::BACKS_PER_SEAT; ++k) {
        if (CImage* back = Back(seat, k)) {
            back->SetVisible(false);
            back->Move(home.x, home.y);
        }
    }
}

// ---- reveals

std::unique_ptr<CText> CGameMannagerBinh::NewLabel(int color) const {
    auto label = std::make_unique<CText>();
    label->CreateWithBMFont(static_cast<int>(60 * c::GUI_SCALE), 0, kLabelFont);
    label->SetColor(color);
    // Cards are given orders 0 to 12 and the backs go up to 38, so 100 keeps a label above them.
    label->SetZOrder(100);
    if (View().stage != nullptr) {
        // The stage receives a plain pointer while the returned unique_ptr stays the owner. A
        // label therefore has to go through RemoveLabel, which detaches it before it is destroyed.
        View().stage->AddChild(label.get());
    }
    return label;
}

void CGameMannagerBinh::RemoveLabel(std::unique_ptr<CText>& label) const {
    if (!label) {
        return;
    }
    label->StopAllAction();
    if (View().stage != nullptr) {
        // Detaching must come before the reset below, or the stage would keep a pointer to a
        // destroyed text. The parameter is a reference, so the owner's pointer is null afterwards
        // and a second call does nothing.
        View().stage->RemoveChild(label.get());
    }
    label.reset();
}

// Labels whose time is over (hidden, nothing running) leave the stage.
void CGameMannagerBinh::PruneCompareLabels() {
    const auto done = [](const std::unique_ptr<CText>& label) {
        return !label || (!label->GetVisible() && label->GetNumberOfRunningAction() == 0);
    };
    auto it = compareLabels_.begin();
    while (it != compareLabels_.end()) {
        // The three labels of a reveal go together. The amount is finished after 3 seconds but the
        // names take 5, so an entry lasts until the slower pair is hidden.
        if (done(it->name) && done(it->lung) && done(it->amount)) {
            RemoveLabel(it->name);
            RemoveLabel(it->lung);
            RemoveLabel(it->amount);
            it = compareLabels_.erase(it);
        } else {
            ++it;
        }
    }
}

// Shows one compared row at a seat. The face-down pictures go first, even when there are no cards
// to show, so an entry without a row still clears them. Cards and labels then hide themselves by
// timed actions, and the finished labels are collected by a later call or by ClearBoard.
void CGameMannagerBinh::MoveCompareCardToPos(int seat, const std::vector<long>& cards, const std::string& rowName,
                                             double amount) {
    HideConfirmCard(seat);
    if (cards.empty() || Seat(seat) == nullptr) {
        return;
    }
    PruneCompareLabels();
    const binh::CScreen screen = Screen();
    const binh::CPoint seatAt = SeatPoint(seat);
    const int n = static_cast<int>(cards.size());
    int w = 0;
    for (int i = 0; i < n; ++i) {
        CCardBinh* card = Card(cards[static_cast<size_t>(i)]);
        if (card == nullptr) {
            continue;
        }
        card->CButton::SetScale(binh::COMPARE_CARD_SCALE * c::GUI_SCALE);
        card->draggable = false;
        // The last card found also supplies the width for the label's place. If none of the codes
        // has a widget, w stays 0 and the label stands at the row's starting point.
        w = card->GetWidth();
        const binh::CPoint at = binh::CompareSlot(screen, seat, seatAt, i, n, w);
        if (engine::Node* node = card->GetEngineNode()) {
            // A slide from MoveUserCardToPos may still be running on an own card, and it would
            // carry the card away from the place set by the next move.
            node->StopActionByTag(CCardBinh::MOVE_TAG);
        }
        card->Move(at.x, at.y);
        card->SetZOrder(static_cast<float>(i));
        card->SetVisible(true);
        card->FlipCard();
        // Each card carries its own timer, so a row for the same card placed again restarts its
        // five seconds.
        card->DelayAndHide(binh::COMPARE_CARD_SECONDS);
    }
    const binh::CRowLabels texts = binh::RowLabels(rowName, amount);
    const binh::CPoint point = binh::CompareLabelPoint(screen, seat, seatAt, n, w);
    CompareLabels labels;
    labels.name = NewLabel(binh::COLOR_ORANGE);
    labels.lung = NewLabel(binh::COLOR_RED);
    labels.amount = NewLabel(texts.amountColor);
    // Both texts get the same point and the same lifetime. RowLabels fills at most one of them, so
    // they do not overlap; the empty one runs the hide as well, which is what lets
    // PruneCompareLabels see it as finished.
    for (auto* label : {&labels.name, &labels.lung}) {
        (*label)->SetText(label == &labels.name ? texts.name : texts.lung);
        (*label)->Move(point.x, point.y);
        (*label)->RunAction(engine::Sequence::Create(
            {engine::DelayTime::Create(binh::COMPARE_NAME_SECONDS), engine::Hide::Create()}));
    }
    const float g = c::GUI_SCALE;
    CText& amountLabel = *labels.amount;
    amountLabel.SetText(texts.amount);
    // The label is transparent during the first 1.5 seconds, and FadeIn then brings it up.
    amountLabel.SetOpacity(0);
    amountLabel.Move(point.x, static_cast<int>(point.y - 50 * g));
    // Move counts y downwards, but the engine's MoveTo wants it negated. With point.y 400 at scale
    // 1 the label starts at 350 and the target is -300, which is 50 units further up the screen.
    amountLabel.RunAction(engine::Sequence::Create(
        {engine::DelayTime::Create(binh::AMOUNT_DELAY_SECONDS), engine::FadeIn::Create(binh::AMOUNT_FADE_SECONDS),
         engine::MoveTo::Create(binh::AMOUNT_RISE_SECONDS,
                                engine::Vec2(static_cast<float>(point.x), static_cast<float>(-(point.y - 100 * g)))),
         engine::Hide::Create()}));
    compareLabels_.push_back(std::move(labels));
}

// Lays out a whole hand at a seat and records it in the given list. Nothing here is timed: the
// cards and the label stay until CleanUpReveals finds that the state is no longer STATE_COMPARING,
// or until ClearBoard. The list owns the label and remembers the codes, so that the right cards
// can be hidden later.
void CGameMannagerBinh::ShowWholeHand(int seat, const std::vector<long>& cards, const std::string& text, int color,
                                      std::vector<BinhLungData>& list) {
    HideConfirmCard(seat);
    if (Seat(seat) == nullptr) {
        return;
    }
    const binh::CScreen screen = Screen();
    const binh::CPoint seatAt = SeatPoint(seat);
    BinhLungData data;
    data.seat = seat;
    data.cards = cards;
    // The seat's own point serves when the card that should carry the label has no widget or the
    // list is too short.
    binh::CPoint labelAt = seatAt;
    for (size_t k = 0; k < cards.size(); ++k) {
        CCardBinh* card = Card(cards[k]);
        if (card == nullptr) {
            continue;
        }
        card->CButton::SetScale(binh::WHOLE_CARD_SCALE * c::GUI_SCALE);
        card->draggable = false;
        const binh::CPoint at =
            binh::WholeHandSlot(screen, seat, seatAt, static_cast<int>(k), card->GetWidth(), card->GetHeight());
        if (engine::Node* node = card->GetEngineNode()) {
            node->StopActionByTag(CCardBinh::MOVE_TAG);
            // A card shown shortly before in a compared row may still have its five-second hide
            // running, and it would disappear from the middle of the whole hand.
            node->StopActionByTag(CCardBinh::HIDE_TAG);
        }
        card->Move(at.x, at.y);
        card->SetZOrder(static_cast<float>(k));
        card->SetVisible(true);
        card->FlipCard();
        if (static_cast<int>(k) == binh::WHOLE_LABEL_CARD) {
            labelAt = at;
        }
    }
    data.label = NewLabel(color);
    data.label->SetText(text);
    data.label->Move(labelAt.x, labelAt.y);
    list.push_back(std::move(data));
    // One timer serves both lists, so a second hand shown while it runs must not start another.
    if (!IsScheduled(TIMER_REVEALS)) {
        Repeat(0, [this] { CleanUpReveals(); }, TIMER_REVEALS);
    }
    if (View().stage != nullptr) {
        View().stage->UpdateChildZOder();
    }
}

void CGameMannagerBinh::MoveBinhLungCardToPos(int seat, const std::vector<long>& cards) {
    ShowWholeHand(seat, cards, binh::TEXT_BINH_LUNG, binh::COLOR_RED, lungReveals_);
}

void CGameMannagerBinh::MoveMauBinhCardToPos(int seat, const std::vector<long>& cards, const std::string& name) {
    ShowWholeHand(seat, cards, name, binh::COLOR_ORANGE, specialReveals_);
}

void CGameMannagerBinh::ClearWholeHands(std::vector<BinhLungData>& list) {
    for (BinhLungData& data : list) {
        for (long code : data.cards) {
            // Cards are shared widgets, one per code, so they are only hidden here; just the label
            // belongs to the entry and is destroyed.
            if (CCardBinh* card = Card(code)) {
                card->SetVisible(false);
            }
        }
        RemoveLabel(data.label);
    }
    list.clear();
}

// Takes away what a hand left behind, and can be called again on an empty table without harm. The
// timers go first, so that neither a waiting confirm nor the reveal check runs on the emptied
// lists.
void CGameMannagerBinh::ClearBoard() {
    countdownRunning_ = false;
    Unschedule(TIMER_CONFIRM);
    Unschedule(TIMER_REVEALS);
    ClearWholeHands(lungReveals_);
    ClearWholeHands(specialReveals_);
    for (CompareLabels& labels : compareLabels_) {
        RemoveLabel(labels.name);
        RemoveLabel(labels.lung);
        RemoveLabel(labels.amount);
    }
    compareLabels_.clear();
    for (int seat = 1; seat < binh::SEAT_COUNT; ++seat) {
        HideConfirmCard(seat);
    }
    for (CCardBinh* card : View().cards) {
        if (engine::Node* node = card->GetEngineNode()) {
            // Stops a slide that is still running, which would otherwise move the card off the
            // centre again.
            node->StopActionByTag(CCardBinh::MOVE_TAG);
        }
        // All cards wait hidden in the middle of the window, so the next deal slides them out from
        // there to their slots.
        card->Move(c::WINDOW_WIDTH / 2, c::WINDOW_HEIGHT / 2);
        card->SetVisible(false);
        card->draggable = false;
        card->Reset();
    }
    hand_.clear();
    for (CText* text : {View().table.waitingText, View().timer}) {
        if (text != nullptr) {
            text->SetText(std::string());
        }
    }
    AnTenBaChi();
    // The buttons are touched only by the first clearing after GameFinished or LoadTableSnapshot
    // lowered the flag. Repeated calls skip them, so a ready button shown since then remains.
    if (!boardCleared_) {
        boardCleared_ = true;
        HideButton(View().doiChi);
        HideReadyButton();
        HideButton(View().xepBai);
    }
}

// ---- commands

void CGameMannagerBinh::PlaySound(const char* name) const {
    Function.PlaySound(assets::SoundFile(name));
}

// The result tells the caller whether the command was one of this table's; an unknown one changes
// nothing and gives false.
bool CGameMannagerBinh::DoTableCommand(const std::string& command, const ObjectPtr& params) {
    if (command == PLAYER_READY) {
        PlayerReady(params);
    } else if (command == PLAYER_CONFIRM) {
        PlayerConfirm(params);
    } else if (command == PLAYER_UNCONFIRM) {
        PlayerUnConfirm(params);
    } else if (command == PLAYER_COMPARE) {
        PlayerCompare(params);
    } else if (command == PLAYER_BINH_LUNG) {
        PlayerBinhLung(params);
    } else if (command == PLAYER_MAU_BINH) {
        PlayerMauBinh(params);
    } else if (command == GAME_WAIT_PLAYER) {
        GameWaitPlayer();
    } else if (command == GAME_WAITING) {
        GameWaiting();
    } else if (command == GAME_START) {
        GameStart(params);
    } else if (command == GAME_PLAYING) {
        GamePlaying();
    } else if (command == GAME_FINISH) {
        GameFinished(params);
    } else if (command == PLAYER_EARN_EXP) {
        PlayerEarnExp(params);
    } else if (command == PLAYER_CHANGE_CASH) {
        PlayerChangeCash(params);
    } else {
        return false;
    }
    return true;
}

void CGameMannagerBinh::LoadTableSnapshot(const ObjectPtr& params) {
    // A snapshot draws the table from nothing: nothing of an earlier hand or visit stays under it.
    boardCleared_ = false;
    ClearBoard();
    HideArrangeButtons();
    if (CText* title = View().title; title != nullptr && title->IsCreated()) {
        const auto room = Network.LastJoinedRoom();
        title->SetText(e::Format("Mậu Binh - B%ld - CƯỢC %s", static_cast<long>(room ? room->Id() : 0),
                                 table::StakeText(GetValueOfSmartPointer(params->GetDouble(Params::GAME_CASH))).c_str()));
    }
    // The state is needed before the player loop, as FillSnapshotSeat and the reveal below decide
    // by it what to show.
    state_ = GetValueOfSmartPointer(params->GetInt(Params::GAME_STATE));
    smsNumber_ = GetValueOfSmartPointer(params->GetUtfString(Params::SMS_NUMBER));
    smsContent_ = GetValueOfSmartPointer(params->GetUtfString(Params::SMS_CONTENT));
    const auto list = params->GetSFSArray(Params::PLAYER_IN_GAME);
    const std::string me = Network.MySelf() ? Network.MySelf()->Name() : std::string();
    for (size_t i = 0; list && i < list->Size(); ++i) {
        const ObjectPtr player = list->GetSFSObject(i);
        if (!player) {
            continue;
        }
        const std::string name = GetValueOfSmartPointer(player->GetUtfString(Params::USER_NAME));
        // The own name goes to seat 0 and others keep their seat or take a free one. An empty own
        // name matches nobody, so no player is mistaken for the local one.
        const int seat = !me.empty() && name == me ? 0 : SetPlayerIndex(name);
        if (Seat(seat) == nullptr) {
            continue;
        }
        FillSnapshotSeat(seat, player);
        // Someone who arrives during the comparison gets the whole hands that are already on show.
        // An entry with a hand name is a special hand, and one without it is shown as \"Binh
        // lủng\".
        if (state_ == STATE_COMPARING && player->ContainsKey(Params::CARD_IN_HAND)) {
            const std::vector<long> cards = ReadCodes(player, Params::CARD_IN_HAND, ConstantBinh::HAND_SIZE);
            if (player->ContainsKey(Params::TEN_MAU_BINH)) {
                MoveMauBinhCardToPos(seat, cards, GetValueOfSmartPointer(player->GetUtfString(Params::TEN_MAU_BINH)));
            } else {
                MoveBinhLungCardToPos(seat, cards);
            }
        }
    }
    if (state_ == STATE_ARRANGING) {
        timeRemaining_ = table::ReadSeconds(params, Params::TIME_REMAIN);
        countdownRunning_ = true;
        UpdateCountdown(0);
        // This reads seat 0, which the loop above has just filled. For a spectator or a player who
        // is not ready, only the countdown is shown.
        if (IsLocalInGame()) {
            SetHand(ReadHand(params));
            // A hand confirmed before the snapshot comes back locked, with only the take-back
            // button, as it was.
            MoveUserCardToPos(!Seat(0)->GetConfirm());
            ShowArrangeButtons(Seat(0)->GetConfirm());
            suggested_ = BinhRules::AutoSort(hand_);
        }
    } else if (state_ == STATE_READY_PHASE) {
        ShowReadyButton();
    } else if (state_ == STATE_WAITING_PLAYERS) {
        GameWaitPlayer();
    }
}

void CGameMannagerBinh::GameWaitPlayer() {
    state_ = STATE_WAITING_PLAYERS;
    OnWaitingState();
    if (IsVisitOver()) {
        return;
    }
    // Only opponents are looked at here. The own seat keeps its player and just has its game
    // information cleared further down.
    for (int index = 1; index < static_cast<int>(View().seats.size()); ++index) {
        CPlayerBinh* seat = Seat(index);
        if (seat->IsActive() && seat->GetLeaveMark()) {
            seat->Leave();
        }
    }
    HideReadyButton();
    if (CPlayerBinh* own = Seat(0)) {
        own->ClearGameInfo();
    }
    ShowWaitingText();
    ClearBoard();
}

void CGameMannagerBinh::GameWaiting() {
    state_ = STATE_READY_PHASE;
    OnWaitingState();
    if (IsVisitOver()) {
        return;
    }
    // This is read before the loop because the loop includes seat 0 and calls Leave on it when it
    // is marked; the ready button decision afterwards needs the earlier value.
    const bool ownLeaving = Seat(0) != nullptr && Seat(0)->GetLeaveMark();
    for (CPlayerBinh* seat : View().seats) {
        if (!seat->IsActive()) {
            continue;
        }
        if (seat->GetLeaveMark()) {
            seat->Leave();
        } else {
            seat->ClearGameInfo();
        }
    }
    HideArrangeButtons();
    if (!ownLeaving) {
        ShowReadyButton(true);
    }
}

void CGameMannagerBinh::GameStart(const ObjectPtr& params) {
    state_ = STATE_ARRANGING;
    // The seats follow the room: who left it goes, who is in it without a seat takes a free one.
    if (const auto room = Network.LastJoinedRoom()) {
        // Departed players are removed before newcomers are seated, so that their seats are free
        // for the second loop.
        for (int index = 1; index < static_cast<int>(View().seats.size()); ++index) {
            CPlayerBinh* seat = Seat(index);
            if (seat->IsActive() && !room->GetUserByName(seat->_GetUserName())) {
                seat->Leave();
            }
        }
        for (const UserPtr& user : room->GetUserList()) {
            if (!user || IsLocalUser(user) || GetPlayerIndex(user->Name()) >= 0) {
                continue;
            }
            const int index = SetPlayerIndex(user->Name());
            CPlayerBinh* seat = Seat(index);
            // SetPlayerIndex may find no free seat. A missing seat, the own seat or an occupied
            // one is then refused, and the user goes without a seat.
            if (seat == nullptr || index == 0 || seat->IsActive()) {
                continue;
            }
            seat->SetActive(true);
            seat->SetPlayerInfo(user, true);
            seat->SetPlayerExtraInfo(false);
        }
    }
    for (int index = 1; index < static_cast<int>(View().seats.size()); ++index) {
        CPlayerBinh* seat = Seat(index);
        // Only ready opponents take part, so only they get a badge, and a confirm left from the
        // previous hand is taken back.
        if (seat->IsActive() && seat->IsReady()) {
            seat->GetCardBadge().SetVisible(true);
            seat->SetConfirm(false);
        }
    }
    SetHand(ReadHand(params));
    MoveUserCardToPos(true);
    PlaySound(SOUND_CHIA_BAI);
    timeRemaining_ = table::ReadSeconds(params, Params::TIME_REMAIN);
    HideReadyButton();
    ShowArrangeButtons(false);
    countdownRunning_ = true;
    UpdateCountdown(0);
    // The suggestion is worked out from the hand as dealt and must follow SetHand, as it would
    // otherwise belong to the previous cards.
    suggested_ = BinhRules::AutoSort(hand_);
    HienTen3Chi();
    Function.Vibrate();
}

// Ends the arranging. The own cards are hidden and locked but hand_ keeps its codes, and the
// reveals that follow show the same widgets again at the comparison places.
void CGameMannagerBinh::GamePlaying() {
    state_ = STATE_COMPARING;
    // The time for confirming has passed, so a send that is still waiting is dropped.
    Unschedule(TIMER_CONFIRM);
    for (long code : hand_) {
        if (CCardBinh* card = Card(code)) {
            card->SetVisible(false);
            card->draggable = false;
        }
    }
    HideArrangeButtons();
    AnTenBaChi();
    countdownRunning_ = false;
    if (View().timer != nullptr) {
        View().timer->SetText(std::string());
    }
    for (int index = 1; index < static_cast<int>(View().seats.size()); ++index) {
        Seat(index)->GetCardBadge().SetVisible(false);
    }
}

void CGameMannagerBinh::PlayerConfirm(const ObjectPtr& params) {
    const int seat = SeatOfUser(params);
    CPlayerBinh* s = Seat(seat);
    if (s == nullptr) {
        return;
    }
    s->SetConfirm(true);
    // This does nothing for seat 0: the own hand stays face up, and only its buttons change.
    MoveConfirmCardToPos(seat);
    if (seat == 0) {
        ShowArrangeButtons(true);
    }
}

void CGameMannagerBinh::PlayerUnConfirm(const ObjectPtr& params) {
    const int seat = SeatOfUser(params);
    CPlayerBinh* s = Seat(seat);
    if (s == nullptr) {
        return;
    }
    s->SetConfirm(false);
    HideConfirmCard(seat);
    if (seat == 0) {
        MoveUserCardToPos(true);
        ShowArrangeButtons(false);
    } else if (state_ == STATE_ARRANGING) {
        s->GetCardBadge().SetVisible(true);
    }
}

void CGameMannagerBinh::PlayerCompare(const ObjectPtr& params) {
    PlaySound(SOUND_HA_BAI);
    const auto list = params->GetSFSArray(Params::PLAYER_IN_GAME);
    for (size_t i = 0; list && i < list->Size(); ++i) {
        const ObjectPtr entry = list->GetSFSObject(i);
        if (!entry) {
            continue;
        }
        const int seat = SeatOfUser(entry);
        if (Seat(seat) == nullptr) {
            continue;
        }
        std::vector<long> cards;
        std::string rowName;
        // An entry without cards still goes to MoveCompareCardToPos, which then only removes that
        // seat's face-down pictures and shows neither cards nor an amount.
        if (entry->ContainsKey(Params::CARD_THROW)) {
            cards = ReadCodes(entry, Params::CARD_THROW, ConstantBinh::CHI5_SIZE);
            rowName = GetValueOfSmartPointer(entry->GetUtfString(Params::TEN_CHI));
        }
        MoveCompareCardToPos(seat, cards, rowName, GetValueOfSmartPointer(entry->GetDouble(Params::USER_CASH_AFFECT)));
    }
    // The stacking is applied once after the loop, as MoveCompareCardToPos sets the orders of its
    // cards without updating the stage.
    if (View().stage != nullptr) {
        View().stage->UpdateChildZOder();
    }
}

void CGameMannagerBinh::PlayerBinhLung(const ObjectPtr& params) {
    const int seat = SeatOfUser(params);
    if (Seat(seat) == nullptr) {
        return;
    }
    MoveBinhLungCardToPos(seat, ReadCodes(params, Params::CARD_IN_HAND, ConstantBinh::HAND_SIZE));
    // The view seats put the local player at 0, so the sound is heard only for the own hand.
    if (seat == 0) {
        PlaySound(SOUND_LOSE);
    }
}

void CGameMannagerBinh::PlayerMauBinh(const ObjectPtr& params) {
    const int seat = SeatOfUser(params);
    if (Seat(seat) == nullptr) {
        return;
    }
    MoveMauBinhCardToPos(seat, ReadCodes(params, Params::CARD_IN_HAND, ConstantBinh::HAND_SIZE),
                         GetValueOfSmartPointer(params->GetUtfString(Params::TEN_MAU_BINH)));
    if (seat == 0) {
        PlaySound(SOUND_WINER);
    }
}

void CGameMannagerBinh::GameFinished(const ObjectPtr& params) {
    if (IsLocalInGame()) {
        CountFinishedHand();
    }
    state_ = STATE_FINISHED;
    Unschedule(TIMER_CONFIRM);
    countdownRunning_ = false;
    const auto list = params->GetSFSArray(Params::USER_AFFECT);
    for (size_t i = 0; list && i < list->Size(); ++i) {
        const ObjectPtr affect = list->GetSFSObject(i);
        if (!affect) {
            continue;
        }
        const int seat = SeatOfUser(affect);
        CPlayerBinh* s = Seat(seat);
        if (s == nullptr) {
            continue;
        }
        s->SetUserCash(GetValueOfSmartPointer(affect->GetDouble(Params::USER_CASH)));
        const double amount = GetValueOfSmartPointer(affect->GetDouble(Params::USER_CASH_AFFECT));
        s->ShowCashAffect(amount);
        // An amount of 0 plays no sound, and opponents' amounts are shown without one.
        if (seat == 0 && amount != 0) {
            PlaySound(amount > 0 ? SOUND_WINER : SOUND_LOSE);
        }
    }
    ShowResult(list);
    HideArrangeButtons();
    // Lowers the flag so that the next ClearBoard also hides the buttons.
    boardCleared_ = false;
}

void CGameMannagerBinh::ShowResult(const boost::shared_ptr<Sfs2X::Entities::Data::ISFSArray>& rows) {
    CWindowGameResult& window = Gui.windowGameResult;
    window.ShowResult(rows);
    for (int i = 0; i < window.GetRowCount(); ++i) {
        CText& name = window.GetRow(i).name;
        // The row's text is used as a user name to find the seat, so it has to be read before it
        // is replaced. A row whose player has no seat keeps the text it had.
        const int seat = GetPlayerIndex(name.GetText());
        if (CPlayerBinh* s = Seat(seat)) {
            name.SetText(s->GetDisplayName());
        }
    }
}

void CGameMannagerBinh::PlayerReady(const ObjectPtr& params) {
    const int seat = SeatOfUser(params);
    CPlayerBinh* s = Seat(seat);
    if (s == nullptr) {
        return;
    }
    s->SetReady(GetValueOfSmartPointer(params->GetBool(Params::IS_READY)));
    // Becoming ready, or taking it back, clears the previous hand from the own table. Other
    // players' changes only update their seat.
    if (seat == 0) {
        ShowReadyButton();
        ClearBoard();
    }
}

void CGameMannagerBinh::PlayerChangeCash(const ObjectPtr& params) {
    CPlayerBinh* s = Seat(SeatOfUser(params));
    if (s == nullptr) {
        return;
    }
    s->SetUserCash(GetValueOfSmartPointer(params->GetDouble(Params::USER_CASH)));
    // The message is optional, and without the key only the cash changes.
    if (params->ContainsKey(Params::USER_MESSAGE_AFFECT)) {
        PublicMessage(GetValueOfSmartPointer(params->GetUtfString(Params::USER_MESSAGE_AFFECT)));
    }
}
