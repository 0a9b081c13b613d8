/*
 * Runs the Ba Cay table: server commands go through DoOwnCommand or the overridden game methods
 * and change the phase in state_, the seats, the bet panel and the countdown, while button presses
 * become requests to the server. Bets are shown as chip labels flying between seats, bet boxes,
 * the pot and the bet info button; these are decoration, and the money shown comes from the
 * server's values. The phase, dealer seat and player count decide which seats offer bets, so
 * handlers store them before they fill the seats. Methods that need the stage return early when
 * there is none.
 */
#include "games/betting/CGameManagerBaCay.h"

#include <cmath>

#include "games/betting/CGameStageBaCay.h"
#include "games/betting/rules/BaCayRules.h"
#include "games/betting/rules/BettingCards.h"
#include "platform/engine/InstantActions.h"
#include "table/TableValues.h"

namespace {

// Timing of the deal: the first card leaves after 0.7 s, each next one 0.1 s later, and every
// slide takes 0.5 s.
constexpr float kDealSeconds = 0.5f;
constexpr float kFirstDealDelay = 0.7f;
constexpr float kDealStep = 0.1f;

CTableTraits Traits() {
    CTableTraits traits{ZONE_BA_CAY};
    traits.busyUntilFirstAnswer = true;
    return traits;
}

}  // namespace

CGameManagerBaCay::CGameManagerBaCay() : CBettingManager(Traits(), nullptr) {}

// The stage is kept as a raw pointer, so it must outlive the manager.
CGameManagerBaCay::CGameManagerBaCay(CGameStageBaCay* stage)
    : CBettingManager(Traits(), stage != nullptr ? &stage->view : nullptr), stage_(stage) {}

// Handles the commands that exist only at this table. False tells the caller that the command is
// not one of them; the parameters are then untouched.
bool CGameManagerBaCay::DoOwnCommand(const std::string& command, const ObjectPtr& params) {
    if (command == GAME_PICK_FIRST) {
        GamePickFirst(params);
    } else if (command == GAME_COMPARE) {
        GameCompare(params);
    } else if (command == PLAYER_VAO_GA) {
        PlayerVaoGa(params);
    } else if (command == PLAYER_DAT_CUOC) {
        PlayerDatCuoc(params);
    } else if (command == PLAYER_KE_CUA) {
        PlayerKeCua(params);
    } else if (command == PLAYER_CUOC_BIEN_REQUEST) {
        PlayerCuocBienRequest(params);
    } else if (command == PLAYER_CUOC_BIEN_CONFIRM) {
        PlayerCuocBienConfirm(params);
    } else if (command == PLAYER_NGUA_BAI) {
        PlayerNguaBai(params);
    } else if (command == PLAYER_UP_BO) {
        PlayerUpBo(params);
    } else {
        return false;
    }
    return true;
}

// ---- the frame

void CGameManagerBaCay::OnTableUpdate(float dt) {
    // Only the betting and compare phases have a clock. Once it has stopped, the ring and the
    // number keep their last values.
    if (stage_ == nullptr || (state_ != STATE_BETTING && state_ != STATE_COMPARE) || !countdown_.IsRunning()) {
        return;
    }
    const bool ranOut = countdown_.Tick(dt);
    // On the frame the time runs out the remainder is forced to 0, so the text ends on zero and
    // not on a leftover fraction.
    const float left = ranOut ? 0.0f : countdown_.GetRemaining();
    stage_->countdownRing.SetTimerPercent(countdown_.GetPercent());
    stage_->textCountdown.SetText(betting::CountdownSeconds(left));
    if (ranOut) {
        // The countdown stops after showing 0; the server drives the next phase.
        countdown_.Stop();
    }
}

// Hiding also stops the clock, so it cannot run on unseen into the next phase. Showing does not
// start it: StartCountdown must follow.
void CGameManagerBaCay::ShowCountdown(bool shown) {
    if (stage_ == nullptr) {
        return;
    }
    stage_->countdownRing.SetVisible(shown);
    stage_->textCountdown.SetVisible(shown);
    if (!shown) {
        countdown_.Stop();
    }
}

void CGameManagerBaCay::StartCountdown(const ObjectPtr& params) {
    const float remain = table::ReadSeconds(params, Params::TIME_REMAIN);
    // The full length is the larger of the turn length and the time left, so the ring never starts
    // above full. A turn of 20 s with 8 left starts at 8 of 20; with 25 left it starts at 25 of
    // 25. GameStart and GameCompare store the turn length before they call this.
    countdown_.Start(std::max(static_cast<float>(GetTurnLength()), remain), remain);
    if (stage_ != nullptr) {
        // Drawn at once, so the previous countdown's values do not stay until the next frame.
        stage_->countdownRing.SetTimerPercent(countdown_.GetPercent());
        stage_->textCountdown.SetText(betting::CountdownSeconds(remain));
    }
}

// ---- buttons

bool CGameManagerBaCay::OnTableButton(CButton* button) {
    if (stage_ == nullptr) {
        return false;
    }
    CGameStageBaCay& s = *stage_;
    if (button == &s.btnDatCuoc) {
        // The seat is not used for the own bet, so 0 is only a filler.
        ActiveBetButton(KIND_DAT_CUOC, 0);
    } else if (button == &s.btnNguaBai) {
        // The buttons go before the request is sent, so the hand cannot be turned up twice.
        DisActiveButton();
        Send(PLAYER_NGUA_BAI, NewParams());
    } else if (button == &s.btnVaoGa) {
        Send(PLAYER_VAO_GA, NewParams());
    } else if (button == &s.cardBocCai) {
        s.ShowArrow(false);
        Send(PLAYER_BOC_CAI, NewParams());
    } else if (button == &s.cuocBienMenu.GetOkButton()) {
        // The accepted rate and requester are read from the dialog, so this runs before it is
        // closed.
        AceptCuocBien();
        s.cuocBienMenu.SetVisible(false);
    } else if (button == &s.cuocBienMenu.GetCancelButton()) {
        // Declining is local: no message goes to the server.
        s.cuocBienMenu.SetVisible(false);
    } else if (button == &s.btnBetInfo) {
        // The stage opened the panel.
    } else {
        for (CPlayerBaCay& seat : s.seats) {
            if (button == &seat.GetSideBetButton()) {
                // Passes the server's seat number, not the index in `seats`, because the request
                // names its target that way.
                ActiveBetButton(KIND_CUOC_BIEN, seat.GetSeatNumber());
                return true;
            }
            if (button == &seat.GetJoinBetButton()) {
                ActiveBetButton(KIND_KE_CUA, seat.GetSeatNumber());
                return true;
            }
        }
        // Not a button of this table: the caller may still handle it.
        return false;
    }
    return true;
}

void CGameManagerBaCay::DisActiveButton() {
    if (stage_ == nullptr) {
        return;
    }
    for (CButton* button : {&stage_->btnVaoGa, &stage_->btnDatCuoc, &stage_->btnNguaBai, &stage_->btnBetInfo}) {
        ShowButton(button, false);
    }
}

// Reads the dealer, phase and player count as they are now, so these have to be updated before the
// seats are filled, or the buttons follow the previous phase.
bool CGameManagerBaCay::OffersBets(int seatNumber) const {
    return betting::OffersSeatBets(seatNumber, GetLocalSeatNumber(), dealerSeat_, state_, GetPlayerCount());
}

// ---- the bets

void CGameManagerBaCay::ActiveBetButton(const std::string& kind, int seat) {
    const CPlayerBaCay* own = SeatAt(0);
    // The list is kept in a member because the slider gives only a level; the OK handlers turn
    // that level into a rate through the same list. Without an own seat the money counts as 0.
    betList_ = BaCayRules::GetBetList(stake_, own != nullptr ? own->GetUserCash() : 0);
    if (betList_.empty()) {
        // Below the stake there is nothing to pick: the picker stays closed.
        engine::Log("CGameManagerBaCay::ActiveBetButton no amount within the own money");
        return;
    }
    // The picker belongs to the global GUI and can still be open when this manager is gone. Each
    // handler holds the raw pointer together with a weak session and does nothing once the session
    // has expired.
    std::weak_ptr<char> session = Session();
    CGameManagerBaCay* manager = this;
    std::function<void()> onOk;
    if (kind == KIND_DAT_CUOC) {
        onOk = [session, manager] {
            if (!session.expired()) {
                manager->DatCuoc_OnClick();
            }
        };
    } else if (kind == KIND_KE_CUA) {
        onOk = [session, manager, seat] {
            if (!session.expired()) {
                manager->KeCua_OnClick(seat);
            }
        };
    } else if (kind == KIND_CUOC_BIEN) {
        onOk = [session, manager, seat] {
            if (!session.expired()) {
                manager->CuocBien_OnClick(seat);
            }
        };
    } else {
        // An unknown kind opens no picker, since OK would have nothing to do.
        return;
    }
    CGlobal::Gui.windowSelectBet.SetBetList(betList_, onOk);
}

void CGameManagerBaCay::DatCuoc_OnClick() {
    const int rate = BaCayRules::GetBetRate(betList_, CGlobal::Gui.windowSelectBet.GetSlider().level);
    // No valid rate for the slider's level: nothing is sent.
    if (rate <= 0) {
        return;
    }
    ObjectPtr params = NewParams();
    params->PutInt(Params::BET_RATE, rate);
    Send(PLAYER_DAT_CUOC, params);
}

// Shared by joining another seat's bet and by the side bet, which differ only in the command.
// `seat` is the server number of the other player.
void CGameManagerBaCay::SendSeatBet(const char* command, int seat) {
    const int rate = BaCayRules::GetBetRate(betList_, CGlobal::Gui.windowSelectBet.GetSlider().level);
    if (rate <= 0) {
        return;
    }
    ObjectPtr params = NewParams();
    params->PutInt(Params::NO_TO_PLAYER, seat);
    params->PutInt(Params::BET_RATE, rate);
    // These two go without the busy overlay: the player may go on betting while they travel.
    Send(command, params, false);
}

void CGameManagerBaCay::KeCua_OnClick(int seat) {
    SendSeatBet(PLAYER_KE_CUA, seat);
}

void CGameManagerBaCay::CuocBien_OnClick(int seat) {
    SendSeatBet(PLAYER_CUOC_BIEN_REQUEST, seat);
}

// Answers with the rate and requester stored in the dialog. A later request overwrites both, so
// what is accepted is always what the dialog shows at that moment.
void CGameManagerBaCay::AceptCuocBien() {
    if (stage_ == nullptr) {
        return;
    }
    ObjectPtr params = NewParams();
    params->PutInt(Params::BET_RATE, stage_->cuocBienMenu.GetRate());
    params->PutInt(Params::NO_FROM_PLAYER, stage_->cuocBienMenu.GetRequester());
    Send(PLAYER_CUOC_BIEN_CONFIRM, params);
    // Takes the busy overlay down right after sending, so the player need not wait for the answer.
    CGlobal::Function.HideBusy();
}

// ---- chip flights

size_t CGameManagerBaCay::GetFlightCount() const {
    // Landed labels stay in the list until the next flight, so its size would count too many. Only
    // labels still attached to a parent are in the air: of three entries with one landed, the
    // result is 2.
    size_t count = 0;
    for (const auto& node : flights_) {
        count += node && node->GetParent() != nullptr ? 1 : 0;
    }
    return count;
}

// Sends a label with the amount from one stage point to another; it removes itself on arrival.
// Nothing about the seats' money changes here.
void CGameManagerBaCay::CashFly(double amount, int fromX, int fromY, int toX, int toY, float seconds) {
    if (stage_ == nullptr || !stage_->IsCreated()) {
        return;
    }
    // Landed labels have removed themselves; forget them.
    flights_.erase(std::remove_if(flights_.begin(), flights_.end(),
                                  [](const engine::RefPtr<engine::Node>& n) { return !n || n->GetParent() == nullptr; }),
                   flights_.end());
    // The CText is local to this call. The stage's node and the reference stored in flights_ keep
    // the label's engine node alive afterwards.
    CText label;
    label.CreateWithBMFont(c::Scaled(50), 0, 2);
    label.SetText(e::GetFrendlyNumber(amount));
    label.SetZOrder(50);
    stage_->GetEngineNode()->AddChild(label.GetEngineNode());
    label.Move(fromX, fromY);
    // The action works in engine coordinates, where y grows upward, while the stage's y grows
    // downward; hence the minus. A target at y 300 becomes -300.
    label.RunAction(engine::Sequence::Create(
        {engine::MoveTo::Create(seconds, engine::Vec2(static_cast<float>(toX), static_cast<float>(-toY))),
         engine::RemoveSelf::Create()}));
    flights_.push_back(engine::RefPtr<engine::Node>(label.GetEngineNode()));
}

// Removes labels still in the air, so amounts from an earlier hand or snapshot do not land on the
// new board.
void CGameManagerBaCay::ClearFlights() {
    for (const auto& node : flights_) {
        if (node && node->GetParent() != nullptr) {
            node->RemoveFromParent(true);
        }
    }
    flights_.clear();
}

// `to` owns the bet box and `from` is the player whose chips move. With `intoBox` false the path
// is reversed, from that box back to the seat of `from`. A player's own bet passes the same seat
// twice. Callers may pass a null seat, for example a dealer not at the table, and nothing flies.
void CGameManagerBaCay::FlyBet(CPlayerBaCay* from, CPlayerBaCay* to, double amount, bool intoBox) {
    if (from == nullptr || to == nullptr) {
        return;
    }
    const betting::SlotPoint a = intoBox ? from->SeatPoint() : to->BetBoxPoint();
    const betting::SlotPoint b = intoBox ? to->BetBoxPoint() : from->SeatPoint();
    CashFly(amount, a.x, a.y, b.x, b.y, FLIGHT_SECONDS);
}

// The pot text's position, or (0, 0) without a stage, where CashFly draws nothing anyway.
betting::SlotPoint CGameManagerBaCay::PotPoint() const {
    return stage_ != nullptr ? betting::SlotPoint{stage_->textPot.GetX(), stage_->textPot.GetY()} : betting::SlotPoint();
}

betting::SlotPoint CGameManagerBaCay::BetInfoPoint() const {
    return stage_ != nullptr ? betting::SlotPoint{stage_->btnBetInfo.GetX(), stage_->btnBetInfo.GetY()}
                             : betting::SlotPoint();
}

void CGameManagerBaCay::SetTotalGa(double amount) {
    if (stage_ != nullptr) {
        stage_->SetPotText(betting::WholeAmount(amount));
    }
    // A zero changes only the text; pot_ keeps the last other amount. After 5000 and then 0 the
    // text reads "0" and pot_ is still 5000.
    if (amount != 0) {
        pot_ = amount;
    }
}

// ---- the board

void CGameManagerBaCay::ClearTable() {
    ClearFlights();
    if (stage_ == nullptr) {
        return;
    }
    CGameStageBaCay& s = *stage_;
    // An empty text, not "0": between hands there is no pot to show.
    s.SetPotText(std::string());
    DisActiveButton();
    s.SetVaoGa(false);
    s.betMenu.ClearItem();
    s.betMenu.SetVisible(false);
    s.cuocBienMenu.SetVisible(false);
    ShowCountdown(false);
    s.cardBocCai.Reset();
    s.cardBocCai.SetVisible(false);
    s.ShowArrow(false);
    for (CPlayerBaCay& seat : s.seats) {
        // Free seats are passed over; only occupied ones can hold cards or an action text.
        if (seat.IsActive()) {
            for (int i = 0; i < seat.GetCardCount(); ++i) {
                seat.Card(i).Reset();
                seat.Card(i).SetVisible(false);
            }
            seat.GetActionText().SetText(std::string());
        }
    }
    s.textWaiting.SetText(std::string());
    HideReadyButton();
}

// Fills one seat from a player list. How much is known depends on the source: a snapshot carries
// the whole seat, a hand's start list only dealer and bet, any other list neither.
void CGameManagerBaCay::OnSeatListed(const CListedSeat& listed) {
    CPlayerBaCay* seat = SeatAt(listed.index);
    if (seat == nullptr) {
        return;
    }
    if (listed.fromSnapshot) {
        const ObjectPtr& p = listed.player;
        // A bet missing from the snapshot becomes 0, so the bet box is shown with "0" and not
        // hidden.
        seat->SetPlayerExtraInfo(listed.number, Bool(p, Params::IS_CHUONG), Bool(p, Params::IS_VAO_GA),
                                 p && p->ContainsKey(Params::TOTAL_BET) ? Double(p, Params::TOTAL_BET) : 0,
                                 betting::ReadCodes(p, Params::CARD_IN_HAND), Bool(p, Params::IS_CUOC_BIEN),
                                 OffersBets(listed.number));
    } else if (listed.inHand) {
        const ObjectPtr& p = listed.player;
        // The hand has just begun: no cards, no pot entry and no side bet yet.
        seat->SetPlayerExtraInfo(listed.number, Bool(p, Params::IS_CHUONG), false, Double(p, Params::TOTAL_BET), {},
                                 false, OffersBets(listed.number));
    } else {
        // Outside a hand the dealer mark comes from dealerSeat_, and the bet of -1 hides the bet
        // box.
        seat->SetPlayerExtraInfo(listed.number, listed.number == dealerSeat_, false, -1, {}, false, false);
    }
}

// ---- commands

void CGameManagerBaCay::GameWaiting(const ObjectPtr& params) {
    state_ = STATE_READY_PHASE;
    // OnSeatListed takes the dealer mark from this value, so it is set before the ready phase
    // begins.
    dealerSeat_ = Int(params, Params::NO_PLAYER_CHUONG);
    // Done before the early return, so the old clock stops in either case.
    ShowCountdown(false);
    if (!BeginReadyPhase(params)) {
        return;
    }
    if (stage_ != nullptr) {
        stage_->SetVaoGa(false);
    }
}

void CGameManagerBaCay::GameStart(const ObjectPtr& params) {
    if (stage_ == nullptr) {
        return;
    }
    CGameStageBaCay& s = *stage_;
    s.betMenu.ClearItem();
    // Phase, dealer and counts come before FillFromList: OnSeatListed asks OffersBets, which
    // depends on all three.
    state_ = STATE_BETTING;
    dealerSeat_ = Int(params, Params::NO_PLAYER_CHUONG);
    SetSeatCounts(Int(params, Params::NO_PLAYER), Int(params, Params::TOTAL_PLAYER), 0);
    FillFromList(params, true);
    // The chips of every bet: from the player and from the dealer into the player's bet box.
    CPlayerBaCay* dealer = SeatByNumber(dealerSeat_);
    const ArrayPtr list = params->GetSFSArray(Params::NO_PLAYER_LIST);
    int row = 0;
    for (size_t i = 0; i < Size(list); ++i) {
        const ObjectPtr entry = Entry(list, i);
        const int number = Int(entry, Params::NO_PLAYER);
        CPlayerBaCay* seat = SeatByNumber(number);
        // The dealer has no bet of their own here; they play against each other player's bet.
        if (seat == nullptr || number == dealerSeat_) {
            continue;
        }
        const double bet = Double(entry, Params::TOTAL_BET);
        FlyBet(seat, seat, bet, true);
        // The dealer matches the bet: for 1000, one label of 1000 comes from the player and
        // another from the dealer, both into the player's box.
        FlyBet(dealer, seat, bet, true);
        // The bet panel lists the opponents a non-dealer can bet with. `row` counts apart from
        // `i`, so skipped entries leave no gaps: with dealer 1, local player 2 and others 3 and 4,
        // seat 3 gets row 0 and seat 4 row 1. Players beyond the last row still get their chip
        // flights.
        if (!IsDealer() && number != GetLocalSeatNumber() && row < CBaCayBetMenu::ROWS) {
            s.betMenu.AddItem(row++, seat->GetDisplayName(), 0, 0);
        }
    }
    SetTotalGa(0);
    // The common pot exists only with more than two players.
    s.SetVaoGa(GetPlayerCount() > 2);
    if (GetPlayerCount() > 2 && IsDealer()) {
        // Comes after SetVaoGa, so that the dealer's button ends up hidden whatever that call
        // shows.
        ShowButton(&s.btnVaoGa, false);
    }
    ShowButton(&s.btnDatCuoc, !IsDealer());
    ShowButton(&s.btnBetInfo, !IsDealer());
    ShowButton(&s.btnNguaBai, false);
    // Must come before StartCountdown, which measures the ring against this length.
    SetTurnLength(Int(params, Params::TIME_WAITING));
    ShowCountdown(true);
    StartCountdown(params);
    CGlobal::Function.Vibrate();
    HideReadyButton();
}

void CGameManagerBaCay::GamePickFirst(const ObjectPtr& params) {
    if (stage_ == nullptr) {
        return;
    }
    CGameStageBaCay& s = *stage_;
    state_ = STATE_DRAW;
    s.cardBocCai.SetVisible(true);
    ShowButton(&s.btnVaoGa, false);
    ShowButton(&s.btnDatCuoc, false);
    s.SetVaoGa(false);
    // Betting is over, so the side-bet and join-bet buttons leave every seat.
    for (CPlayerBaCay& seat : s.seats) {
        seat.HideBetButtons();
    }
    // One player draws the card; only on that player's screen do the card, its touch and the arrow
    // appear.
    const bool drawer = Int(params, Params::NO_PLAYER) == GetLocalSeatNumber();
    s.cardBocCai.SetEnableTouch(drawer);
    s.cardBocCai.SetVisible(drawer);
    s.ShowArrow(drawer);
    // Also stops the betting clock, which may still have time left.
    ShowCountdown(false);
}

void CGameManagerBaCay::GameCompare(const ObjectPtr& params) {
    if (stage_ == nullptr) {
        return;
    }
    CGameStageBaCay& s = *stage_;
    s.SetVaoGa(false);
    ShowCountdown(true);
    state_ = STATE_COMPARE;
    SetTurnLength(Int(params, Params::TIME_WAITING));
    StartCountdown(params);
    s.cardBocCai.SetVisible(true);
    // The code is set before the flip, so the turn reveals the drawn card and not the earlier one.
    s.cardBocCai.SetCardNumber(Int(params, Params::CARD_NUMBER));
    s.cardBocCai.FlipCard();
    // The deal: card by card, every listed player in turn, from the table's centre.
    const ArrayPtr list = params->GetSFSArray(Params::NO_PLAYER_LIST);
    float delay = kFirstDealDelay;
    // With two players the cards start at 0.7 and 0.8 s, then 0.9 and 1.0, then 1.1 and 1.2; the
    // last one lands at 1.7 s.
    for (int r = 0; r < 3; ++r) {
        for (size_t i = 0; i < Size(list); ++i) {
            CPlayerBaCay* seat = SeatByNumber(Int(Entry(list, i), Params::NO_PLAYER));
            // A player without a seat here takes no time slot, so the deal has no pause.
            if (seat == nullptr) {
                continue;
            }
            CBettingCard& card = seat->Card(r);
            card.SetVisible(true);
            card.Reset();
            // Dealt face down for everyone, the local player included; the own codes are filled in
            // after the loop.
            card.SetCardNumber(CBettingCard::FACE_DOWN);
            // The start point is relative to the seat, so the seat's position is subtracted from
            // the window's centre. In a window 1280 wide, a seat at x 1000 starts its card at 640
            // - 1000 = -360.
            seat->MoveCardToPos(r, c::WINDOW_WIDTH / 2 - seat->GetX(), c::WINDOW_HEIGHT / 2 - seat->GetY(),
                                kDealSeconds, delay);
            delay += kDealStep;
        }
    }
    s.ShowArrow(false);
    // Keeps the drawn card until just after the deal. Two players give 6 * 0.1 + 1.3 = 1.9 s, 0.2
    // s after the last card lands; the margin is the same for any number of players when all have
    // seats.
    const float hideAfter = static_cast<float>(Size(list) * 3) * kDealStep + 1.3f;
    CGameStageBaCay* stage = stage_;
    Schedule(hideAfter, [stage] { stage->cardBocCai.SetVisible(false); });
    s.SetVaoGa(GetPlayerCount() > 2);
    // The own hand is present only when the server sent one; without it the turn-up button is not
    // offered.
    if (params->ContainsKey(Params::CARD_IN_HAND)) {
        const std::vector<long> hand = betting::ReadCodes(params, Params::CARD_IN_HAND);
        if (CPlayerBaCay* own = SeatAt(0)) {
            for (int i = 0; i < own->GetCardCount() && static_cast<size_t>(i) < hand.size(); ++i) {
                // Has to follow the deal loop, which would overwrite the codes with the face-down
                // value. No flip happens here; PlayerNguaBai turns the cards.
                own->Card(i).SetCardNumber(static_cast<int>(hand[static_cast<size_t>(i)]));
            }
        }
        ShowButton(&s.btnNguaBai, true);
    }
}

void CGameManagerBaCay::PlayerNguaBai(const ObjectPtr& params) {
    CPlayerBaCay* seat = SeatByNumber(Int(params, Params::NO_PLAYER));
    if (seat == nullptr) {
        return;
    }
    const std::vector<long> codes = betting::ReadCodes(params, Params::CARD_IN_HAND);
    // Bounded by both the seat's cards and the codes received, so a short list turns only as many
    // cards as it names.
    for (int i = 0; i < seat->GetCardCount() && static_cast<size_t>(i) < codes.size(); ++i) {
        seat->Card(i).SetCardNumber(static_cast<int>(codes[static_cast<size_t>(i)]));
        seat->Card(i).FlipCard();
    }
    // Only three known cards are named.
    if (codes.size() == 3 && BettingCards::IsBaCayHand(codes)) {
        // A hold of 0 makes the score stay instead of fading out.
        seat->ShowAction(BaCayRules::GetScoreText(codes), CPlayerBaCay::ACTION_COLOR, 0);
    }
}

void CGameManagerBaCay::PlayerUpBo(const ObjectPtr& params) {
    if (CPlayerBaCay* seat = SeatByNumber(Int(params, Params::NO_PLAYER))) {
        // Only the text tells the others; the player's cards are left as they are.
        seat->ShowAction(TEXT_UP_BO, CPlayerBaCay::ACTION_COLOR, 0);
    }
}

// The dealer stands against every bet, so each change of a bet brings the dealer's new money
// along. In these messages the key holds one object, while GameFinished reads a list under the
// same key.
void CGameManagerBaCay::ApplyDealerCash(const ObjectPtr& params) {
    const ObjectPtr dealer = params->GetSFSObject(Params::CHUONG_AFFECT);
    if (CPlayerBaCay* seat = SeatByNumber(Int(dealer, Params::NO_PLAYER))) {
        seat->SetUserCash(Double(dealer, Params::USER_CASH));
    }
}

void CGameManagerBaCay::PlayerDatCuoc(const ObjectPtr& params) {
    CPlayerBaCay* bettor = SeatByNumber(Int(params, Params::NO_PLAYER));
    CPlayerBaCay* dealer = SeatByNumber(dealerSeat_);
    if (bettor != nullptr) {
        const double total = Double(params, Params::TOTAL_BET);
        // Compares the new total with the one still in the box, so it must run before SetTotalBet
        // replaces it.
        const BaCayRules::BetFlight flight = BaCayRules::GetBetFlight(total, bettor->GetTotalBet());
        if (flight.intoBetBox) {
            FlyBet(bettor, bettor, flight.amount, true);
            FlyBet(dealer, bettor, flight.amount, true);
        } else {
            // The bet went down: chips leave the box, one label back to the bettor and one to the
            // dealer.
            FlyBet(bettor, bettor, flight.amount, false);
            if (dealer != nullptr) {
                const betting::SlotPoint a = bettor->BetBoxPoint();
                const betting::SlotPoint b = dealer->SeatPoint();
                CashFly(flight.amount, a.x, a.y, b.x, b.y, FLIGHT_SECONDS);
            }
        }
        bettor->SetUserCash(Double(params, Params::USER_CASH));
        bettor->SetTotalBet(total);
    }
    // Outside the bettor's check, so the dealer's money is updated even when the bettor has no
    // seat here.
    ApplyDealerCash(params);
}

// One player adds to another's bet: the chips and the total belong to the joined seat's box, while
// the money paid is the joiner's.
void CGameManagerBaCay::PlayerKeCua(const ObjectPtr& params) {
    CPlayerBaCay* joiner = SeatByNumber(Int(params, Params::NO_FROM_PLAYER));
    CPlayerBaCay* joined = SeatByNumber(Int(params, Params::NO_TO_PLAYER));
    const double total = Double(params, Params::TOTAL_BET);
    if (joined != nullptr) {
        // Measured against the joined seat's old total, before the new one is stored.
        const BaCayRules::BetFlight flight = BaCayRules::GetBetFlight(total, joined->GetTotalBet());
        FlyBet(joiner, joined, flight.amount, flight.intoBetBox);
        joined->SetTotalBet(total);
    }
    if (joiner != nullptr) {
        joiner->SetUserCash(Double(params, Params::USER_CASH));
        if (stage_ != nullptr) {
            // The panel shows the joiner's whole share, earlier part plus this one: 1000 before
            // and 2000 now show 3000.
            stage_->betMenu.SetKe(joiner->GetDisplayName(),
                                  Double(params, Params::OLD_BET_CASH) + Double(params, Params::BET_CASH));
        }
    }
    ApplyDealerCash(params);
}

void CGameManagerBaCay::PlayerCuocBienRequest(const ObjectPtr& params) {
    if (stage_ == nullptr) {
        return;
    }
    const int requester = Int(params, Params::NO_FROM_PLAYER);
    const CPlayerBaCay* from = SeatByNumber(requester);
    const CPlayerBaCay* own = SeatAt(0);
    // The dialog needs the requester's name and the own seat's height, so without either seat it
    // is not opened.
    if (from == nullptr || own == nullptr) {
        return;
    }
    const int rate = Int(params, Params::BET_RATE);
    // A new request replaces the one the dialog shows.
    stage_->cuocBienMenu.SetData(from->GetDisplayName(), requester, rate, BaCayRules::GetSideBetAmount(stake_, rate));
    // The cast serves only to call GetY; the seat is not changed. The dialog opens level with the
    // own seat.
    stage_->cuocBienMenu.Show(c::Scaled(750), const_cast<CPlayerBaCay*>(own)->GetY());
}

// A side bet is agreed between two players and does not go into a bet box: both stakes fly to the
// bet info button, and the bet boxes keep their totals.
void CGameManagerBaCay::PlayerCuocBienConfirm(const ObjectPtr& params) {
    const int fromNumber = Int(params, Params::NO_FROM_PLAYER);
    const int toNumber = Int(params, Params::NO_TO_PLAYER);
    CPlayerBaCay* from = SeatByNumber(fromNumber);
    CPlayerBaCay* to = SeatByNumber(toNumber);
    const double amount = Double(params, Params::BET_CASH);
    const betting::SlotPoint info = BetInfoPoint();
    for (CPlayerBaCay* seat : {from, to}) {
        if (seat != nullptr) {
            const betting::SlotPoint a = seat->SeatPoint();
            CashFly(amount, a.x, a.y, info.x, info.y, FLIGHT_SECONDS);
        }
    }
    // Each side has its own cash field, so one missing seat does not keep the other from being
    // updated.
    if (from != nullptr) {
        from->SetUserCash(Double(params, Params::FROM_CASH));
    }
    if (to != nullptr) {
        to->SetUserCash(Double(params, Params::TO_CASH));
    }
    const CPlayerBaCay* named =
        SeatByNumber(BaCayRules::GetSideBetPanelSeat(fromNumber, toNumber, GetLocalSeatNumber()));
    // The panel names one of the two by the local player's view; when that seat is not found, no
    // row changes.
    if (named != nullptr && stage_ != nullptr) {
        stage_->betMenu.SetBien(named->GetDisplayName(), amount);
    }
}

void CGameManagerBaCay::PlayerVaoGa(const ObjectPtr& params) {
    if (CPlayerBaCay* seat = SeatByNumber(Int(params, Params::NO_PLAYER))) {
        const betting::SlotPoint a = seat->SeatPoint();
        const betting::SlotPoint b = PotPoint();
        // The flight shows the fixed entry computed from the stake, not the pot's new total, which
        // is set below.
        CashFly(BaCayRules::GetPotEntryAmount(stake_), a.x, a.y, b.x, b.y, POT_FLIGHT_SECONDS);
        seat->SetUserCash(Double(params, Params::USER_CASH));
        seat->SetVaoGa(true);
    }
    // Runs even for an unknown seat, so the pot text follows the server.
    SetTotalGa(Double(params, Params::TOTAL_GA));
}

// Ends the hand in three steps: the pot flies to its winner, the bets and side bets fly from payer
// to receiver, then every listed seat gets its final money.
void CGameManagerBaCay::GameFinished(const ObjectPtr& params) {
    CountOwnHand();
    state_ = STATE_FINISHED;
    ShowCountdown(false);
    // Without a pot result the pot text stays as it is.
    if (const ObjectPtr pot = params->GetSFSObject(Params::GA_AFFECT)) {
        if (CPlayerBaCay* winner = SeatByNumber(Int(pot, Params::NO_PLAYER))) {
            const betting::SlotPoint a = PotPoint();
            const betting::SlotPoint b = winner->SeatPoint();
            CashFly(Double(pot, Params::USER_CASH_AFFECT), a.x, a.y, b.x, b.y, FLIGHT_SECONDS);
        }
        // The flight's start point was read before; only the text goes to "0" here, as SetTotalGa
        // does not store a zero.
        SetTotalGa(0);
    }
    for (const char* key : {Params::CHUONG_AFFECT, Params::BIEN_AFFECT}) {
        // Compared as strings, since equal literals need not share an address. Bets against the
        // dealer start at the payer's bet box, side bets at the payer's seat, because they never
        // lay in a box.
        const bool fromBox = std::string(key) == Params::CHUONG_AFFECT;
        const ArrayPtr list = params->GetSFSArray(key);
        for (size_t i = 0; i < Size(list); ++i) {
            const ObjectPtr entry = Entry(list, i);
            CPlayerBaCay* payer = SeatByNumber(Int(entry, Params::NO_FROM_PLAYER));
            CPlayerBaCay* receiver = SeatByNumber(Int(entry, Params::NO_TO_PLAYER));
            // Only the flight is dropped; the money of the seat that is present still comes from
            // the list below.
            if (payer == nullptr || receiver == nullptr) {
                continue;
            }
            const betting::SlotPoint a = fromBox ? payer->BetBoxPoint() : payer->SeatPoint();
            const betting::SlotPoint b = receiver->SeatPoint();
            CashFly(Double(entry, Params::USER_CASH_AFFECT), a.x, a.y, b.x, b.y, FLIGHT_SECONDS);
        }
    }
    const ArrayPtr list = params->GetSFSArray(Params::USER_AFFECT);
    for (size_t i = 0; i < Size(list); ++i) {
        const ObjectPtr entry = Entry(list, i);
        const int number = Int(entry, Params::NO_PLAYER);
        if (CPlayerBaCay* seat = SeatByNumber(number)) {
            // The server's final amount, not a sum of the flights, so the shown money is right
            // even if a flight was skipped.
            seat->SetUserCash(Double(entry, Params::USER_CASH));
            if (!BaCayRules::KeepsTotalBetAtFinish(number, dealerSeat_)) {
                // Zero leaves the box visible with "0"; only a negative amount would hide it.
                seat->SetTotalBet(0);
            }
        }
    }
    DisActiveButton();
}

// ---- the snapshot

void CGameManagerBaCay::LoadTableSnapshot(const ObjectPtr& params) {
    if (stage_ == nullptr) {
        return;
    }
    CGameStageBaCay& s = *stage_;
    // The snapshot replaces the whole board, so chips of what was shown before must not land on
    // it.
    ClearFlights();
    // Stored first: the title below shows it, and the later bet lists and pot entries are computed
    // from it.
    stake_ = Double(params, Params::GAME_CASH);
    const auto room = CGlobal::Network.LastJoinedRoom();
    // Without a joined room the title shows number 0.
    s.textTitle.SetText("Ba Cây - B" + std::to_string(room ? room->Id() : 0) + " - cược " +
                        e::GetFrendlyNumber(stake_));
    // Phase and dealer are set before the seats are loaded, as OffersBets decides by them which
    // seats show bet buttons.
    state_ = Int(params, Params::GAME_STATE);
    dealerSeat_ = Int(params, Params::NO_PLAYER_CHUONG);
    s.cardBocCai.SetVisible(false);
    s.SetVaoGa(false);
    // Everything is hidden first; the switch below then shows only what the current phase needs.
    DisActiveButton();
    ShowCountdown(false);
    LoadSnapshotSeats(params);
    s.betMenu.ClearItem();
    const ArrayPtr info = params->GetSFSArray(Params::BET_INFO);
    // Rows beyond the panel's size are left out. Here the list index is the row itself, unlike in
    // GameStart, where entries can be skipped.
    for (size_t i = 0; i < Size(info) && i < static_cast<size_t>(CBaCayBetMenu::ROWS); ++i) {
        const ObjectPtr row = Entry(info, i);
        s.betMenu.AddItem(static_cast<int>(i), Utf(row, Params::USER_DISPLAY_NAME), Double(row, Params::BIEN_CASH),
                          Double(row, Params::KE_CASH));
    }
    switch (state_) {
        case STATE_WAITING_PLAYERS:
            GameWaitPlayer();
            break;
        case STATE_READY_PHASE:
            ShowReadyButton();
            break;
        case STATE_BETTING:
            ShowCountdown(true);
            StartCountdown(params);
            if (GetPlayerCount() > 2) {
                s.SetVaoGa(true);
                // Follows SetVaoGa and has the last word: someone only watching the hand gets no
                // pot button.
                ShowButton(&s.btnVaoGa, IsLocalInGame());
                SetTotalGa(Double(params, Params::TOTAL_GA));
            }
            // Both buttons are for players in the hand who bet against the dealer, so neither the
            // dealer nor a watcher sees them.
            ShowButton(&s.btnDatCuoc, !IsDealer() && IsLocalInGame());
            ShowButton(&s.btnBetInfo, !IsDealer() && IsLocalInGame());
            break;
        case STATE_DRAW:
            s.cardBocCai.SetVisible(true);
            // Only the player chosen to draw can touch the card.
            s.cardBocCai.SetEnableTouch(Int(params, Params::NO_PLAYER_BOC_CAI) == GetLocalSeatNumber());
            break;
        case STATE_COMPARE:
            ShowCountdown(true);
            // The snapshot gives the time left; if that exceeds the stored turn length,
            // StartCountdown uses it as the full length.
            StartCountdown(params);
            break;
        // The other phases need nothing beyond the seats and the bet panel loaded above.
        default:
            break;
    }
}
