#include "games/betting/CGameManagerLieng.h"

#include "games/betting/CGameStageLieng.h"
#include "games/betting/rules/BettingCards.h"
#include "games/betting/rules/ConstantLieng.h"
#include "games/betting/rules/LiengRules.h"

CGameManagerLieng::CGameManagerLieng() : CBettingManager(CTableTraits{ZONE_LIENG}, nullptr) {}

CGameManagerLieng::CGameManagerLieng(CGameStageLieng* stage)
    : CBettingManager(CTableTraits{ZONE_LIENG}, stage != nullptr ? &stage->view : nullptr), stage_(stage) {}

bool CGameManagerLieng::DoTableCommand(const std::string& command, const ObjectPtr& params) {
    if (command == GAME_WAIT_PLAYER) {
        GameWaitPlayer();
    } else if (command == GAME_WAITING) {
        GameWaiting(params);
    } else if (command == GAME_START) {
        GameStart(params);
    } else if (command == GAME_FINISH) {
        GameFinished(params);
    } else if (command == PLAYER_TO) {
        PlayerBet(params, ConstantLieng::ACTION_TO, true);
    } else if (command == PLAYER_THEO) {
        PlayerBet(params, ConstantLieng::ACTION_THEO, true);
    } else if (command == CHOI_TOI_BEN) {
        PlayerBet(params, ConstantLieng::ACTION_ALL_IN, false);
    } else if (command == PLAYER_UP_BO) {
        PlayerUpBo(params);
    } else {
        return DoSharedBettingCommand(command, params);
    }
    return true;
}

void CGameManagerLieng::OnTableUpdate(float /*dt*/) {}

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
    if (stage_ != nullptr) {
        stage_->ShowPotPanel(false);
    }
    for (CBettingSeat* s : BView().seats) {
        CPlayerLieng* seat = static_cast<CPlayerLieng*>(s);
        if (seat->IsActive()) {
            seat->SetPlayerExtraInfo(seat->GetSeatNumber(), {}, -1, ConstantLieng::ACTION_NONE);
        }
        seat->DarkenCards(false);
    }
}

void CGameManagerLieng::SetTotalCash(double amount) {
    pot_ = amount;
    if (stage_ != nullptr) {
        stage_->SetTotalBet(amount);
    }
}

void CGameManagerLieng::SetFollowCash(double amount) {
    follow_ = amount;
    if (stage_ != nullptr) {
        stage_->SetFollowBet(amount);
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

void CGameManagerLieng::DisActiveButton() {
    ShowBetButtons(betting::BetButtons());
    if (stage_ != nullptr) {
        ShowButton(&stage_->btnLatBai, false);
    }
}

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

void CGameManagerLieng::OfferOwnTurn() {
    if (!IsOwnTurn()) {
        return;
    }
    const CPlayerLieng* own = SeatAt(0);
    ShowBetButtons(betting::LiengButtons(own != nullptr ? own->GetActionType() : 0));
    CGlobal::Function.Vibrate();
}

void CGameManagerLieng::SendBet(const char* command, const ObjectPtr& params) {
    SendOwnRequest(command, params);
}

void CGameManagerLieng::ActiveBetButton() {
    if (state_ != STATE_PLAYING || !IsOwnTurn()) {
        return;
    }
    const CPlayerLieng* own = SeatAt(0);
    raiseList_ = LiengRules::GetRaiseList(stake_, follow_, own != nullptr ? own->GetUserCash() : 0);
    std::weak_ptr<char> session = Session();
    CGameManagerLieng* manager = this;
    CGlobal::Gui.windowSelectBet.SetBetList(raiseList_, [session, manager] {
        if (!session.expired()) {
            manager->Bet_OnClick();
        }
    });
}

void CGameManagerLieng::Bet_OnClick() {
    if (state_ != STATE_PLAYING || !IsOwnTurn() || IsOwnRequestPending()) {
        return;
    }
    const LiengRules::RaiseRequest request =
        LiengRules::GetRaiseRequest(raiseList_, CGlobal::Gui.windowSelectBet.GetSlider().level);
    if (request.kind == LiengRules::RaiseRequest::kNone) {
        return;
    }
    ShowBetButtons(betting::BetButtons());
    if (request.kind == LiengRules::RaiseRequest::kRaise) {
        ObjectPtr params = NewParams();
        params->PutInt(Params::BET_RATE_INDEX, request.betRateIndex);
        SendBet(PLAYER_TO, params);
    } else {
        SendBet(CHOI_TOI_BEN, NewParams());
    }
    CGlobal::Function.HideBusy();
}

void CGameManagerLieng::Theo_OnClick() {
    ShowBetButtons(betting::BetButtons());
    SendBet(PLAYER_THEO, NewParams());
}

void CGameManagerLieng::UpBo_OnClick() {
    ShowBetButtons(betting::BetButtons());
    SendBet(PLAYER_UP_BO, NewParams());
}

void CGameManagerLieng::PlayerAutoUpBai() {
    CGlobal::Gui.windowSelectBet.SetVisible(false);
    ShowBetButtons(betting::BetButtons());
    SendBet(PLAYER_UP_BO, NewParams());
}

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
    if (listed.fromSnapshot) {
        seat->SetPlayerExtraInfo(listed.number, betting::ReadCodes(listed.player, Params::CARD_IN_HAND),
                                 Double(listed.player, Params::TOTAL_BET), Int(listed.player, Params::ACTION_TYPE));
    } else if (listed.inHand) {
        seat->SetPlayerExtraInfo(listed.number, {0, 0, 0}, stake_, ConstantLieng::ACTION_NONE);
        for (int i = 0; i < seat->GetCardCount(); ++i) {
            seat->MoveCardToPos(i, c::WINDOW_WIDTH / 2 - seat->GetX(), c::WINDOW_HEIGHT / 2 - seat->GetY(),
                                DEAL_SECONDS);
        }
    } else {
        // The seats keep their numbers in the ready phase, so no command lands on an emptied seat.
        seat->SetPlayerExtraInfo(listed.number, {}, -1, ConstantLieng::ACTION_NONE);
    }
}

void CGameManagerLieng::GameWaitPlayer() {
    if (EnterWaitingState()) {
        if (stage_ != nullptr) {
            stage_->ShowPotPanel(false);
        }
    }
}

void CGameManagerLieng::GameWaiting(const ObjectPtr& params) {
    state_ = STATE_READY_PHASE;
    DisActiveButton();
    if (!BeginReadyPhase(params)) {
        return;
    }
    if (stage_ != nullptr) {
        stage_->ShowPotPanel(false);
    }
}

void CGameManagerLieng::GameStart(const ObjectPtr& params) {
    DisActiveButton();
    StopTurnClock();
    if (stage_ != nullptr) {
        stage_->ShowPotPanel(true);
    }
    state_ = STATE_PLAYING;
    // A leave registered before the deal stays registered for the next waiting state.
    SetSeatCounts(Int(params, Params::NO_PLAYER), Int(params, Params::TOTAL_PLAYER), 0);
    SetTotalCash(Double(params, Params::TOTAL_CASH));
    SetFollowCash(Double(params, Params::FOLLOW_CASH));
    FillFromList(params, true);
    const std::vector<long> hand = betting::ReadCodes(params, Params::CARD_IN_HAND);
    if (CPlayerLieng* own = SeatAt(0)) {
        for (int i = 0; i < own->GetCardCount() && static_cast<size_t>(i) < hand.size(); ++i) {
            own->Card(i).SetCardNumber(static_cast<int>(hand[static_cast<size_t>(i)]));
        }
    }
    StartTurn(params);
    HideReadyButton();
    if (stage_ != nullptr && IsLocalInGame()) {
        ShowButton(&stage_->btnLatBai, true);
    }
    OfferOwnTurn();
}

void CGameManagerLieng::PlayerBet(const ObjectPtr& params, int action, bool withAmount) {
    SetTotalCash(Double(params, Params::TOTAL_CASH));
    SetFollowCash(Double(params, Params::FOLLOW_CASH));
    if (CPlayerLieng* seat = SeatByNumber(Int(params, Params::NO_PLAYER))) {
        seat->SetUserCash(Double(params, Params::USER_CASH));
        seat->SetTotalBet(Double(params, Params::TOTAL_BET));
        seat->SetActionTypeValue(action);
        std::string text = betting::ActionText(TABLE, action);
        const double amount = withAmount ? Double(params, Params::BET_CASH) : 0;
        if (amount >= 1) {
            text += " " + e::GetFrendlyNumber(amount) + " Lumo";
        }
        seat->ShowAction(text, betting::ActionColor(TABLE, action), 3.0f);
    }
    StartTurn(params);
    OfferOwnTurn();
}

void CGameManagerLieng::PlayerUpBo(const ObjectPtr& params) {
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
        if (affect->ContainsKey(Params::CARD_IN_HAND)) {
            const std::vector<long> codes = betting::ReadCodes(affect, Params::CARD_IN_HAND);
            for (int c = 0; c < seat->GetCardCount() && static_cast<size_t>(c) < codes.size(); ++c) {
                seat->Card(c).SetCardNumber(static_cast<int>(codes[static_cast<size_t>(c)]));
                seat->Card(c).FlipCard();
            }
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
    StopTurnClock();
    stake_ = Double(params, Params::GAME_CASH);
    if (CText* title = BView().title) {
        const auto room = CGlobal::Network.LastJoinedRoom();
        title->SetText("Liêng - B" + std::to_string(room ? room->Id() : 0) + " - cược 1:" +
                       e::GetFrendlyNumber(stake_));
    }
    state_ = Int(params, Params::GAME_STATE);
    if (stage_ != nullptr) {
        stage_->ShowPotPanel(true);
    }
    SetTotalCash(Double(params, Params::TOTAL_CASH));
    SetFollowCash(Double(params, Params::FOLLOW_CASH));
    LoadSnapshotSeats(params);
    if (state_ == STATE_PLAYING) {
        StartTurn(params);
        OfferOwnTurn();
    } else if (state_ == STATE_READY_PHASE) {
        if (stage_ != nullptr) {
            stage_->ShowPotPanel(false);
        }
        ShowReadyButton();
    } else if (state_ == STATE_WAITING_PLAYERS) {
        GameWaitPlayer();
    }
}
