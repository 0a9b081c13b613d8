/*
 * Applies the server's messages to the seats, cards, pot and buttons of a three-card hand, and
 * turns the player's clicks into bet requests or local card flips. GameStart opens the single
 * betting phase. From then on each bet or fold updates the acting seat, starts the next turn and
 * offers buttons if that turn is the player's own. GameFinished closes the phase, shows the hands
 * and settles the cash. A snapshot can enter at any of these points, so it rebuilds the turn only
 * while a hand is being played.
 */
#include "games/betting/CGameManagerLieng.h"

#include "games/betting/CGameStageLieng.h"
#include "games/betting/rules/BettingCards.h"
#include "games/betting/rules/ConstantLieng.h"
#include "games/betting/rules/LiengRules.h"

namespace {

// The busy overlay stays from the start to the first answer.
CTableTraits Traits() {
    CTableTraits traits{ZONE_LIENG};
    traits.busyUntilFirstAnswer = true;
    return traits;
}

}  // namespace

// stage_ stays null here, so code that reaches for a stage button has to test it first.
CGameManagerLieng::CGameManagerLieng() : CPotManager(Traits(), nullptr) {}

CGameManagerLieng::CGameManagerLieng(CGameStageLieng* stage) : CPotManager(Traits(), stage), stage_(stage) {}

// Returns true only for a command handled here; false tells the caller that it is still open.
bool CGameManagerLieng::DoOwnCommand(const std::string& command, const ObjectPtr& params) {
    if (command == PLAYER_TO) {
        PlayerBet(params, ConstantLieng::ACTION_TO, true);
    } else if (command == PLAYER_THEO) {
        PlayerBet(params, ConstantLieng::ACTION_THEO, true);
    } else if (command == CHOI_TOI_BEN) {
        // An all in is labelled with the action name alone, so the amount is switched off.
        PlayerBet(params, ConstantLieng::ACTION_ALL_IN, false);
    } else if (command == PLAYER_UP_BO) {
        PlayerUpBo(params);
    } else {
        return false;
    }
    return true;
}

// Buttons are recognised by address, and the cards count as buttons too. True means that the click
// is used up, even when it changes nothing.
bool CGameManagerLieng::OnTableButton(CButton* button) {
    if (stage_ == nullptr) {
        return false;
    }
    if (button == &stage_->btnTo) {
        ActiveBetButton();
    } else if (button == &stage_->btnTheo) {
        Theo_OnClick();
    } else if (button == &stage_->btnUpBo) {
        UpBo_OnClick();
    } else if (button == &stage_->btnLatBai) {
        FlipCard(ALL_CARDS);
    } else {
        CPlayerLieng& own = stage_->seats[0];
        for (int i = 0; i < own.GetCardCount(); ++i) {
            if (button == &own.Card(i)) {
                // FlipCard counts cards from 1, so the card at loop index 0 is passed as 1.
                FlipCard(i + 1);
                return true;
            }
        }
        // Another seat's card turns nothing.
        for (CPlayerLieng& seat : stage_->seats) {
            for (int i = 0; i < seat.GetCardCount(); ++i) {
                if (button == &seat.Card(i)) {
                    return true;
                }
            }
        }
        return false;
    }
    return true;
}

void CGameManagerLieng::ClearTable() {
    DisActiveButton();
    ShowPotPanel(false);
    for (CBettingSeat* s : BView().seats) {
        // The cast relies on the view holding nothing but CPlayerLieng seats.
        CPlayerLieng* seat = static_cast<CPlayerLieng*>(s);
        if (seat->IsActive()) {
            // The seat gets its own number back, so only its hand, bet and action are emptied; -1
            // stands for no bet.
            seat->SetPlayerExtraInfo(seat->GetSeatNumber(), {}, -1, ConstantLieng::ACTION_NONE);
        }
        seat->DarkenCards(false);
    }
}

// ---- buttons

void CGameManagerLieng::ShowBetButtons(const betting::BetButtons& b) {
    if (stage_ == nullptr) {
        return;
    }
    ShowButton(&stage_->btnTheo, b.call);
    ShowButton(&stage_->btnTo, b.raise);
    ShowButton(&stage_->btnUpBo, b.fold);
}

// ShowBetButtons does not cover btnLatBai, so the flip button has to be hidden separately.
void CGameManagerLieng::DisActiveButton() {
    HideBetButtons();
    if (stage_ != nullptr) {
        ShowButton(&stage_->btnLatBai, false);
    }
}

// Hides the flip button only when no own card is left face down. One unturned card is enough to
// keep it, so a player may turn some cards singly and the rest together.
void CGameManagerLieng::DisActiveFlipCardButton() {
    if (stage_ == nullptr) {
        return;
    }
    const CPlayerLieng& own = stage_->seats[0];
    for (int i = 0; i < own.GetCardCount(); ++i) {
        if (!own.Card(i).IsFaceUp()) {
            return;
        }
    }
    ShowButton(&stage_->btnLatBai, false);
}

// Callers run StartTurn first, so that IsOwnTurn is asked about the new turn. The buttons depend
// on the player's last action, and a missing seat counts as action 0.
void CGameManagerLieng::OfferOwnTurn() {
    if (!IsOwnTurn()) {
        return;
    }
    const CPlayerLieng* own = SeatAt(0);
    ShowBetButtons(betting::LiengButtons(own != nullptr ? own->GetActionType() : 0));
    CGlobal::Function.Vibrate();
}

void CGameManagerLieng::ActiveBetButton() {
    const CPlayerLieng* own = SeatAt(0);
    // The choices are limited by the stake, the amount to follow and the player's cash; a missing
    // seat counts as having no cash.
    OpenRaisePicker(LiengRules::GetRaiseList(stake_, follow_, own != nullptr ? own->GetUserCash() : 0));
}

void CGameManagerLieng::Bet_OnClick() {
    if (!CanBet()) {
        return;
    }
    // The slider level is only a position in raiseList_. GetRaiseRequest turns it into a raise, an
    // all in or nothing at all.
    const LiengRules::RaiseRequest request =
        LiengRules::GetRaiseRequest(raiseList_, CGlobal::Gui.windowSelectBet.GetSlider().level);
    if (request.kind == LiengRules::RaiseRequest::kNone) {
        return;
    }
    // Hidden only after the checks have passed, so a pick that yields no request leaves the
    // buttons usable.
    HideBetButtons();
    if (request.kind == LiengRules::RaiseRequest::kRaise) {
        ObjectPtr params = NewParams();
        // The server receives the index of the multiple, not an amount of money.
        params->PutInt(Params::BET_RATE_INDEX, request.betRateIndex);
        SendBet(PLAYER_TO, params);
    } else {
        SendBet(CHOI_TOI_BEN, NewParams());
    }
    CGlobal::Function.HideBusy();
}

// Index 2 turns Card(1), while ALL_CARDS turns each card that qualifies. Hidden cards and cards
// without a known code are passed over.
void CGameManagerLieng::FlipCard(int index) {
    CPlayerLieng* own = SeatAt(0);
    if (own == nullptr) {
        return;
    }
    for (int i = 0; i < own->GetCardCount(); ++i) {
        if ((index == ALL_CARDS || index == i + 1) && own->Card(i).GetVisible() &&
            own->Card(i).GetCardNumber() > 0) {
            own->Card(i).FlipCard();
        }
    }
    // The button goes at once here, because a card passed over above would still be face down and
    // make DisActiveFlipCardButton keep it.
    if (index == ALL_CARDS && stage_ != nullptr) {
        ShowButton(&stage_->btnLatBai, false);
    }
    DisActiveFlipCardButton();
}

// ---- commands

void CGameManagerLieng::OnSeatListed(const CListedSeat& listed) {
    CPlayerLieng* seat = SeatAt(listed.index);
    if (seat == nullptr) {
        return;
    }
    // A snapshot restores cards, bet and last action as sent. A new deal starts from blank cards,
    // and the remaining case empties the seat.
    if (listed.fromSnapshot) {
        seat->SetPlayerExtraInfo(listed.number, betting::ReadCodes(listed.player, Params::CARD_IN_HAND),
                                 Double(listed.player, Params::TOTAL_BET), Int(listed.player, Params::ACTION_TYPE));
    } else if (listed.inHand) {
        // Zero codes are cards whose face is not known yet, and the stake is the seat's first bet.
        seat->SetPlayerExtraInfo(listed.number, {0, 0, 0}, stake_, ConstantLieng::ACTION_NONE);
        for (int i = 0; i < seat->GetCardCount(); ++i) {
            // Positions are relative to the seat, so its own place is subtracted. With a window
            // 1000 wide and a seat at x 200, the cards start at 500 - 200 = 300.
            seat->MoveCardToPos(i, c::WINDOW_WIDTH / 2 - seat->GetX(), c::WINDOW_HEIGHT / 2 - seat->GetY(),
                                DEAL_SECONDS);
        }
    } else {
        // The seats keep their numbers in the ready phase, so no command lands on an emptied seat.
        seat->SetPlayerExtraInfo(listed.number, {}, -1, ConstantLieng::ACTION_NONE);
    }
}

void CGameManagerLieng::GameWaiting(const ObjectPtr& params) {
    DisActiveButton();
    EnterReadyPhase(params);
}

void CGameManagerLieng::GameStart(const ObjectPtr& params) {
    DisActiveButton();
    // A leave registered before the deal stays registered for the next waiting state.
    BeginDeal(params, STATE_PLAYING);
    // OnSeatListed gives each dealt seat zero codes, the player's own included, so the real codes
    // must be written after the seats are listed.
    const std::vector<long> hand = betting::ReadCodes(params, Params::CARD_IN_HAND);
    if (CPlayerLieng* own = SeatAt(0)) {
        // Bounded by both counts: a short list leaves the remaining cards unknown, and extra codes
        // are ignored.
        for (int i = 0; i < own->GetCardCount() && static_cast<size_t>(i) < hand.size(); ++i) {
            own->Card(i).SetCardNumber(static_cast<int>(hand[static_cast<size_t>(i)]));
        }
    }
    StartTurn(params);
    // Someone who only watches has no hand to turn up and gets no flip button.
    if (stage_ != nullptr && IsLocalInGame()) {
        ShowButton(&stage_->btnLatBai, true);
    }
    OfferOwnTurn();
}

// Shared by raise, call and all in. The turn moves on even if ApplyBet finds no seat, so the clock
// and buttons keep up with the server.
void CGameManagerLieng::PlayerBet(const ObjectPtr& params, int action, bool withAmount) {
    if (CPlayerLieng* seat = ApplyBet(params)) {
        seat->SetActionTypeValue(action);
        std::string text = betting::ActionText(TABLE, action);
        const double amount = withAmount ? Double(params, Params::BET_CASH) : 0;
        // An amount below 1 adds nothing, so a call with BET_CASH 0 shows just the action name.
        if (amount >= 1) {
            text += " " + e::GetFrendlyNumber(amount) + " Lumo";
        }
        seat->ShowAction(text, betting::ActionColor(TABLE, action), 3.0f);
    }
    StartTurn(params);
    OfferOwnTurn();
}

void CGameManagerLieng::PlayerUpBo(const ObjectPtr& params) {
    // Taken over before the seat lookup, so the raise list uses the current amount even when the
    // folding seat is not found.
    SetFollowCash(Double(params, Params::FOLLOW_CASH));
    if (CPlayerLieng* seat = SeatByNumber(Int(params, Params::NO_PLAYER))) {
        seat->SetActionTypeValue(ConstantLieng::ACTION_UP_BO);
        seat->SetIsUpBo(true);
        seat->ShowAction(betting::ActionText(TABLE, ConstantLieng::ACTION_UP_BO),
                         betting::ActionColor(TABLE, ConstantLieng::ACTION_UP_BO), 3.0f);
    }
    StartTurn(params);
    OfferOwnTurn();
}

void CGameManagerLieng::GameFinished(const ObjectPtr& params) {
    CountOwnHand();
    state_ = STATE_FINISHED;
    StopTurnClock();
    const ArrayPtr list = params->GetSFSArray(Params::USER_AFFECT);
    for (size_t i = 0; i < Size(list); ++i) {
        const ObjectPtr affect = Entry(list, i);
        CPlayerLieng* seat = SeatByNumber(Int(affect, Params::NO_PLAYER));
        if (seat == nullptr) {
            continue;
        }
        // Entries without cards still reach ChangeSeatCash below; only the reveal is skipped.
        if (affect->ContainsKey(Params::CARD_IN_HAND)) {
            const std::vector<long> codes = betting::ReadCodes(affect, Params::CARD_IN_HAND);
            for (int c = 0; c < seat->GetCardCount() && static_cast<size_t>(c) < codes.size(); ++c) {
                // The code is set before the flip, so that the turned card shows the right face.
                seat->Card(c).SetCardNumber(static_cast<int>(codes[static_cast<size_t>(c)]));
                seat->Card(c).FlipCard();
            }
            // Clears a bet label that may still be showing, so it does not mix with the score.
            seat->GetActionText().StopAllAction();
            seat->GetActionText().SetOpacity(0);
            seat->GetActionText().SetText(std::string());
            // Only a whole hand of three known cards is named.
            if (codes.size() == 3 && BettingCards::IsDeck52Hand(codes)) {
                seat->ShowScore(codes);
            }
        }
        ChangeSeatCash(affect, true);
    }
    DisActiveButton();
}

// ---- the snapshot

void CGameManagerLieng::LoadTableSnapshot(const ObjectPtr& params) {
    DisActiveButton();
    // Comes before the title and the state test, which read stake_ and state_.
    BeginSnapshot(params);
    if (CText* title = BView().title) {
        const auto room = CGlobal::Network.LastJoinedRoom();
        // Without a joined room the table number is shown as 0.
        title->SetText("Liêng - B" + std::to_string(room ? room->Id() : 0) + " - cược 1:" +
                       e::GetFrendlyNumber(stake_));
    }
    // A snapshot of a waiting table or a finished hand starts no turn and offers no buttons.
    if (!LoadWaitingSnapshot() && state_ == STATE_PLAYING) {
        StartTurn(params);
        OfferOwnTurn();
    }
}
