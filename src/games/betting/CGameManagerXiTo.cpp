/*
 * Runs a hand that opens with a card choice and continues in betting rounds. GameStart stores the
 * two own cards in hand_ and opens the choice window, OnTableUpdate runs its clock, and SelectCard
 * sends the answer once, whether it came from a click or from the time running out. GameAddCard
 * ends the choice, deals one more card to each listed seat and begins a round, in which each bet,
 * check or fold starts the next turn. choosing_ means that the clock is running, chosen_ that the
 * answer has gone out. StopChoice closes the choice without answering and is called wherever the
 * hand moves on or is rebuilt.
 */
#include "games/betting/CGameManagerXiTo.h"

#include <utility>

#include "games/betting/CGameStageXiTo.h"
#include "games/betting/rules/BettingCards.h"
#include "games/betting/rules/ConstantXiTo.h"
#include "games/betting/rules/XiToRules.h"
#include "platform/sfs2x/Entities/Variables/Variable.h"
#include "table/TableValues.h"

namespace {

// Room variable that, when true, gives the title its traditional wording.
constexpr const char* kTraditional = "TruyenThong";

}  // namespace

CGameManagerXiTo::CGameManagerXiTo() : CPotManager(CTableTraits{ZONE_XI_TO}, nullptr) {}

CGameManagerXiTo::CGameManagerXiTo(CGameStageXiTo* stage) : CPotManager(CTableTraits{ZONE_XI_TO}, stage), stage_(stage) {}

// ---- the table pattern

bool CGameManagerXiTo::DoOwnCommand(const std::string& command, const ObjectPtr& params) {
    if (command == GAME_ADD_CARD) {
        GameAddCard(params);
    } else if (command == PLAYER_SELECT_CARD) {
        PlayerSelectCard(params);
    } else if (command == PLAYER_TO || command == PLAYER_THEO) {
        // Raise and call share a handler, because the message's ACTION_TYPE tells the seat which
        // of them it was.
        PlayerTo(params);
    } else if (command == PLAYER_NHUONG_TO) {
        PlayerNhuongTo(params);
    } else if (command == PLAYER_UP_BO) {
        PlayerUpBo(params);
    } else {
        return false;
    }
    return true;
}

void CGameManagerXiTo::OnTableUpdate(float dt) {
    if (choosing_) {
        choiceRemain_ -= dt;
        // The share of time left, scaled for the window's bar: 4 of 10 seconds gives 0.4 *
        // FULL_PERCENT. A choiceTime_ of 0 counts as expired instead of being divided by.
        const float percent = choiceTime_ > 0 ? choiceRemain_ / choiceTime_ * CWindowXiToSelectCard::FULL_PERCENT : 0;
        CGlobal::Gui.windowXiToSelectCard.SetTimePercent(percent);
        // SelectCard clears choosing_, so the expiry is acted on once and not again on the next
        // update.
        if (percent <= 0) {
            // The time is up and nothing was chosen: the second card.
            SelectCard(1);
        }
    }
}

bool CGameManagerXiTo::OnTableButton(CButton* button) {
    if (stage_ == nullptr) {
        return false;
    }
    if (button == &stage_->btnTo) {
        ActiveBetButton();
    } else if (button == &stage_->btnTheo) {
        Theo_OnClick();
    } else if (button == &stage_->btnNhuongTo) {
        NhuongTo_OnClick();
    } else if (button == &stage_->btnUpBo) {
        UpBo_OnClick();
    } else {
        return false;
    }
    return true;
}

void CGameManagerXiTo::BeforeStart() {
    CGlobal::Gui.HideAllPopup();
}

void CGameManagerXiTo::reset() {
    // The choice clock and window belong to this class, so they are stopped here before the base
    // state is reset.
    StopChoice();
    CTableCore::reset();
}

void CGameManagerXiTo::ClearTable() {
    HideBetButtons();
    StopChoice();
    ShowPotPanel(false);
    // Folding darkens a seat's cards, and this lifts it again for the next hand.
    for (CBettingSeat* seat : BView().seats) {
        seat->DarkenCards(false);
    }
}

// ---- the title

void CGameManagerXiTo::SetTitle(double stake) {
    CText* title = BView().title;
    // The title can be requested before its label exists; the request is then dropped.
    if (title == nullptr || !title->IsCreated()) {
        return;
    }
    const auto room = CGlobal::Network.LastJoinedRoom();
    // A missing room or variable reads as not traditional, and a missing room also gives table
    // number 0.
    const auto variable = room ? room->GetVariable(kTraditional) : nullptr;
    const bool traditional = variable && e::GetValueOfSmartPointer(variable->GetBoolValue());
    const long id = room ? room->Id() : 0;
    title->SetText(std::string(traditional ? "XÌ TỐ - B" : "XÌ TỐ - B") + std::to_string(id) +
                   (traditional ? " - TRUYỀN THỐNG - CƯỢC " : " - CÂY BÀI TẨY - CƯỢC ") +
                   table::StakeText(stake));
}

// ---- buttons

void CGameManagerXiTo::ShowBetButtons(const betting::BetButtons& b) {
    if (stage_ == nullptr) {
        return;
    }
    ShowButton(&stage_->btnNhuongTo, b.check);
    ShowButton(&stage_->btnTheo, b.call);
    ShowButton(&stage_->btnTo, b.raise);
    ShowButton(&stage_->btnUpBo, b.fold);
}

// `turn` says what has just happened, and together with follow_ it decides the buttons. StartTurn
// and any change to the follow amount must therefore come first. On another player's turn the
// buttons are left as they are.
void CGameManagerXiTo::ShowTurnButtons(betting::XiToTurn turn) {
    if (IsOwnTurn()) {
        ShowBetButtons(betting::XiToButtons(turn, follow_));
        CGlobal::Function.Vibrate();
    }
}

void CGameManagerXiTo::ActiveBetButton() {
    // Unlike a stake multiple, the choices here also depend on the pot, so they are worked out
    // afresh each time the picker opens.
    OpenRaisePicker(XiToRules::GetRaiseList(stake_, pot_, follow_));
}

void CGameManagerXiTo::Bet_OnClick() {
    if (!CanBet()) {
        return;
    }
    const double chosen = CGlobal::Gui.windowSelectBet.GetChosenAmount();
    HideBetButtons();
    ObjectPtr params = NewParams();
    // The chosen money is translated back into a kind of raise using pot_ and follow_; the server
    // is sent that kind, not the amount.
    params->PutInt(Params::ACTION_TYPE, XiToRules::GetRaiseActionType(chosen, pot_, follow_));
    SendBet(PLAYER_TO, params);
}

void CGameManagerXiTo::NhuongTo_OnClick() {
    HideBetButtons();
    SendBet(PLAYER_NHUONG_TO, NewParams());
}

// ---- the card choice

void CGameManagerXiTo::StopChoice() {
    // Cleared first, so OnTableUpdate no longer counts down for a window that is closing.
    choosing_ = false;
    CWindowXiToSelectCard& window = CGlobal::Gui.windowXiToSelectCard;
    // The window may never have been opened, so its creation is tested before its visibility.
    if (window.IsCreated() && window.GetVisible()) {
        window.Close();
    }
}

// `seconds` is the full time for the choice; the time left is expected in choiceRemain_, which
// callers set beforehand.
void CGameManagerXiTo::ShowSelectCard(float seconds) {
    CWindowXiToSelectCard& window = CGlobal::Gui.windowXiToSelectCard;
    // A new choice may be answered again, although an earlier one already was.
    chosen_ = false;
    choosing_ = false;
    // The window belongs to the global Gui, not to this table, and keeps the callback. The weak
    // pointer makes a late click do nothing once the session has ended, so the raw manager pointer
    // is not used after that.
    std::weak_ptr<char> session = Session();
    CGameManagerXiTo* manager = this;
    window.Open([session, manager](int index) {
        if (!session.expired()) {
            manager->SelectCard(index);
        }
    });
    // Without two cards there is nothing to choose, and choosing_ stays false so the clock cannot
    // answer.
    if (hand_.size() < 2) {
        return;
    }
    window.SetCard(static_cast<int>(hand_[0]), static_cast<int>(hand_[1]));
    choiceTime_ = seconds;
    // Written as a negation so that a value that is not a number is also treated as no time.
    if (!(seconds > 0)) {
        // No time to choose: the second card at once.
        window.SetTimePercent(0);
        SelectCard(1);
        return;
    }
    // A missing or too large rest becomes the full time. With 10 seconds in all, a rest of 0 or 25
    // becomes 10, while a rest of 4 stays and the bar starts at 40 percent.
    if (!(choiceRemain_ > 0) || choiceRemain_ > seconds) {
        choiceRemain_ = seconds;
    }
    choosing_ = true;
    window.SetTimePercent(choiceRemain_ / choiceTime_ * CWindowXiToSelectCard::FULL_PERCENT);
}

void CGameManagerXiTo::SelectCard(int index) {
    // A click and the expiry can both arrive; only the first is sent.
    if (chosen_) {
        return;
    }
    // Stands before the index test, so the window closes and the clock stops even for an index
    // that is not accepted.
    StopChoice();
    if (hand_.size() < 2 || (index != 0 && index != 1)) {
        return;
    }
    chosen_ = true;
    // The picked card always ends in place 1, where it stays bright, and the other goes dark in
    // place 0. With hand_ {5, 20}, index 0 gives {20, 5}, while index 1 changes nothing.
    if (index == 0) {
        std::swap(hand_[0], hand_[1]);
    }
    if (CPlayerXiTo* own = SeatAt(0)) {
        own->Card(0).SetCardNumber(static_cast<int>(hand_[0]));
        own->Card(0).CardFadeToDark(true);
        own->Card(1).SetCardNumber(static_cast<int>(hand_[1]));
        own->Card(1).CardFadeToDark(false);
    }
    ObjectPtr params = NewParams();
    // The index refers to the order in which the cards were dealt, not to hand_ after the swap.
    params->PutInt(Params::CARD_INDEX, index);
    Send(PLAYER_SELECT_CARD, params);
}

// ---- commands

void CGameManagerXiTo::OnSeatListed(const CListedSeat& listed) {
    CPlayerXiTo* seat = SeatAt(listed.index);
    if (seat == nullptr) {
        return;
    }
    seat->DarkenCards(false);
    if (listed.fromSnapshot) {
        const std::vector<long> cards = betting::ReadCodes(listed.player, Params::CARD_IN_HAND);
        if (listed.index == 0) {
            // Kept for LoadTableSnapshot, which falls back on these when the snapshot has no
            // separate own hand.
            ownListedCards_ = cards;
        }
        seat->SetPlayerExtraInfo(listed.number, cards, Double(listed.player, Params::TOTAL_BET),
                                 Int(listed.player, Params::ACTION_TYPE));
    } else if (listed.inHand) {
        // Two cards of unknown face and the stake as first bet; the player's own codes appear in
        // the seat once he has chosen.
        seat->SetPlayerExtraInfo(listed.number, {0, 0}, stake_, ConstantXiTo::ACTION_NONE);
        MoveCardToPos(*seat, 0);
        MoveCardToPos(*seat, 1);
    } else {
        seat->SetPlayerExtraInfo(listed.number, {}, -1, ConstantXiTo::ACTION_NONE);
    }
}

void CGameManagerXiTo::GameWaiting(const ObjectPtr& params) {
    StopChoice();
    EnterReadyPhase(params);
}

void CGameManagerXiTo::GameStart(const ObjectPtr& params) {
    StopChoice();
    BeginDeal(params, STATE_CHOICE);
    hand_ = betting::ReadCodes(params, Params::CARD_IN_HAND);
    // Must be set before ShowSelectCard, which reads it; otherwise the rest of an earlier choice
    // would count.
    choiceRemain_ = table::ReadSeconds(params, Params::TIME_REMAIN);
    ShowSelectCard(table::ReadSeconds(params, Params::TIME_SELECT));
}

// Cards fly from the deck image, or from the middle of the window if there is none. The seat's
// position is subtracted because card positions are relative to the seat.
void CGameManagerXiTo::MoveCardToPos(CPlayerXiTo& seat, int index) {
    CImage* deck = BView().deck;
    const int fromX = deck != nullptr ? deck->GetX() - seat.GetX() : c::WINDOW_WIDTH / 2 - seat.GetX();
    const int fromY = deck != nullptr ? deck->GetY() - seat.GetY() : c::WINDOW_HEIGHT / 2 - seat.GetY();
    seat.MoveCardToPos(index, fromX, fromY, DEAL_SECONDS);
}

void CGameManagerXiTo::PlayerSelectCard(const ObjectPtr& params) {
    const int index = GetPlayerIndex(Int(params, Params::NO_PLAYER));
    // Index 0 is the player's own seat, whose cards SelectCard has already placed. For the others
    // the announced card goes to place 1, the same place as the player's own pick.
    if (index > 0) {
        if (CPlayerXiTo* seat = SeatAt(index)) {
            seat->Card(1).SetCardNumber(Int(params, Params::CARD_NUMBER));
        }
    }
}

void CGameManagerXiTo::GameAddCard(const ObjectPtr& params) {
    // The round begins for everyone, so a choice still open here is closed without an answer.
    StopChoice();
    state_ = STATE_BETTING;
    HideBetButtons();
    // Nobody has bet in the new round yet, so there is nothing to follow. This precedes
    // ShowTurnButtons, which reads the amount.
    SetFollowCash(0);
    const int cardIndex = Int(params, Params::CARD_INDEX);
    const ArrayPtr list = params->GetSFSArray(Params::PLAYER_IN_GAME);
    for (size_t i = 0; i < Size(list); ++i) {
        const ObjectPtr entry = Entry(list, i);
        CPlayerXiTo* seat = SeatByNumber(Int(entry, Params::NO_PLAYER));
        // A card index outside the seat's places is skipped, so no card beyond the seat's count is
        // touched.
        if (seat == nullptr || cardIndex < 0 || cardIndex >= seat->GetCardCount()) {
            continue;
        }
        // The last round's action no longer applies once a new card is dealt.
        seat->SetActionTypeValue(ConstantXiTo::ACTION_NONE);
        seat->Card(cardIndex).SetCardNumber(Int(entry, Params::CARD_NUMBER));
        MoveCardToPos(*seat, cardIndex);
    }
    StartTurn(params);
    ShowTurnButtons(betting::XiToTurn::NewRound);
}

void CGameManagerXiTo::PlayerTo(const ObjectPtr& params) {
    if (CPlayerXiTo* seat = ApplyBet(params)) {
        seat->SetActionType(Int(params, Params::ACTION_TYPE));
    }
    // Done even without a seat from ApplyBet, so the turn still passes on.
    StartTurn(params);
    ShowTurnButtons(betting::XiToTurn::RaisedOrCalled);
}

void CGameManagerXiTo::PlayerNhuongTo(const ObjectPtr& params) {
    if (CPlayerXiTo* seat = SeatByNumber(Int(params, Params::NO_PLAYER))) {
        seat->SetActionType(ConstantXiTo::ACTION_NHUONG_TO);
    }
    StartTurn(params);
    ShowTurnButtons(betting::XiToTurn::Checked);
}

void CGameManagerXiTo::PlayerUpBo(const ObjectPtr& params) {
    // Set before the buttons are chosen at the end, since they depend on the amount to follow.
    SetFollowCash(Double(params, Params::FOLLOW_CASH));
    if (CPlayerXiTo* seat = SeatByNumber(Int(params, Params::NO_PLAYER))) {
        seat->SetActionType(ConstantXiTo::ACTION_UP_BO);
        for (int i = 0; i < seat->GetCardCount(); ++i) {
            // Only shown cards with a known code are turned down; empty places stay empty.
            if (seat->Card(i).GetVisible() && seat->Card(i).GetCardNumber() > 0) {
                seat->Card(i).SetCardNumber(CBettingCard::FACE_DOWN);
            }
        }
        seat->DarkenCards(true);
    }
    StartTurn(params);
    ShowTurnButtons(betting::XiToTurn::Folded);
}

void CGameManagerXiTo::GameFinished(const ObjectPtr& params) {
    CountOwnHand();
    state_ = STATE_FINISHED;
    StopTurnClock();
    StopChoice();
    const ArrayPtr list = params->GetSFSArray(Params::USER_AFFECT);
    for (size_t i = 0; i < Size(list); ++i) {
        const ObjectPtr affect = Entry(list, i);
        CPlayerXiTo* seat = SeatByNumber(Int(affect, Params::NO_PLAYER));
        if (seat == nullptr) {
            continue;
        }
        if (affect->ContainsKey(Params::CARD_IN_HAND)) {
            const std::vector<long> codes = betting::ReadCodes(affect, Params::CARD_IN_HAND);
            // Stops at the shorter of the two counts, so a partial hand reveals only the cards
            // that were sent.
            for (int c = 0; c < seat->GetCardCount() && static_cast<size_t>(c) < codes.size(); ++c) {
                seat->Card(c).SetCardNumber(static_cast<int>(codes[static_cast<size_t>(c)]));
                // Lifts the shade from the choice or from a fold, so the revealed hand is fully
                // readable.
                seat->Card(c).CardFadeToDark(false);
            }
            // A hand with a face-down, repeated or unknown card has no name.
            if (codes.size() >= 2 && BettingCards::IsDeck52Hand(codes)) {
                seat->ShowAction(ConstantXiTo::ConstantXiTo::TEN_PAIR[XiToRules::GetPairType(codes)],
                                 HAND_NAME_COLOR, 2.0f);
            }
        }
        // -1 takes the bet off the seat before its cash change is shown.
        seat->SetTotalBet(-1);
        ChangeSeatCash(affect, true);
    }
    HideBetButtons();
}

// ---- the snapshot

void CGameManagerXiTo::LoadTableSnapshot(const ObjectPtr& params) {
    StopChoice();
    // Emptied before the seats are listed again, so cards from an earlier snapshot cannot end up
    // in a new choice.
    ownListedCards_.clear();
    BeginSnapshot(params);
    SetTitle(stake_);
    if (LoadWaitingSnapshot()) {
        return;
    }
    if (state_ == STATE_CHOICE) {
        // The window reopens only for a player in the hand who has not answered yet; otherwise a
        // second answer would be sent.
        if (IsLocalInGame() && !Bool(params, Params::PLAYER_SELECTED)) {
            // The snapshot's own hand comes first; without it, the cards listed for seat 0 are
            // used.
            hand_ = params->ContainsKey(Params::CARD_IN_HAND) ? betting::ReadCodes(params, Params::CARD_IN_HAND)
                                                               : ownListedCards_;
            choiceRemain_ = table::ReadSeconds(params, Params::TIME_REMAIN);
            ShowSelectCard(table::ReadSeconds(params, Params::TIME_SELECT));
        }
    } else if (state_ == STATE_BETTING) {
        StartTurn(params);
        if (IsOwnTurn()) {
            // A snapshot does not follow from a particular move, so the buttons are decided by the
            // amount to follow alone.
            ShowBetButtons(betting::XiToSnapshotButtons(follow_));
        }
    }
}
