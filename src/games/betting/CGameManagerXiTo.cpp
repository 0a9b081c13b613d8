#include "games/betting/CGameManagerXiTo.h"

#include <utility>

#include "games/betting/CGameStageXiTo.h"
#include "games/betting/rules/BettingCards.h"
#include "games/betting/rules/ConstantXiTo.h"
#include "games/betting/rules/XiToRules.h"
#include "platform/sfs2x/Entities/Variables/Variable.h"

namespace {

constexpr const char* kTraditional = "TruyenThong";

}  // namespace

CGameManagerXiTo::CGameManagerXiTo() : CBettingManager(CTableTraits{ZONE_XI_TO}, nullptr) {}

CGameManagerXiTo::CGameManagerXiTo(CGameStageXiTo* stage)
    : CBettingManager(CTableTraits{ZONE_XI_TO}, stage != nullptr ? &stage->view : nullptr), stage_(stage) {}

// ---- the table pattern

bool CGameManagerXiTo::DoTableCommand(const std::string& command, const ObjectPtr& params) {
    if (command == GAME_WAIT_PLAYER) {
        GameWaitPlayer();
    } else if (command == GAME_WAITING) {
        GameWaiting(params);
    } else if (command == GAME_START) {
        GameStart(params);
    } else if (command == GAME_ADD_CARD) {
        GameAddCard(params);
    } else if (command == GAME_FINISH) {
        GameFinished(params);
    } else if (command == PLAYER_SELECT_CARD) {
        PlayerSelectCard(params);
    } else if (command == PLAYER_TO || command == PLAYER_THEO) {
        PlayerTo(params);
    } else if (command == PLAYER_NHUONG_TO) {
        PlayerNhuongTo(params);
    } else if (command == PLAYER_UP_BO) {
        PlayerUpBo(params);
    } else {
        return DoSharedBettingCommand(command, params);
    }
    return true;
}

void CGameManagerXiTo::OnTableUpdate(float dt) {
    UpdateWaiting(dt);
    if (choosing_) {
        choiceRemain_ -= dt;
        const float percent = choiceTime_ > 0 ? choiceRemain_ / choiceTime_ * CWindowXiToSelectCard::FULL_PERCENT : 0;
        CGlobal::Gui.windowXiToSelectCard.SetTimePercent(percent);
        if (percent <= 0) {
            // The time is up and nothing was chosen: the second card.
            SelectCard(1);
        }
    }
    if (state_ == STATE_BETTING) {
        UpdateTurn(dt);
    }
}

bool CGameManagerXiTo::OnTableButton(CButton* button) {
    if (stage_ == nullptr) {
        return false;
    }
    if (button == &stage_->btnReady) {
        Ready_OnClick();
    } else if (button == &stage_->btnTo) {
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

void CGameManagerXiTo::reset() {
    StopChoice();
    CTableCore::reset();
}

void CGameManagerXiTo::ClearTable() {
    DisActiveButton();
    StopChoice();
    if (stage_ != nullptr) {
        stage_->ShowPotPanel(false);
    }
    for (CBettingSeat* seat : BView().seats) {
        seat->DarkenCards(false);
    }
}

// ---- accessors

void CGameManagerXiTo::SetTotalCash(double amount) {
    pot_ = amount;
    if (stage_ != nullptr) {
        stage_->SetTotalBet(amount);
    }
}

void CGameManagerXiTo::SetFollowCash(double amount) {
    follow_ = amount;
    if (stage_ != nullptr) {
        stage_->SetFollowBet(amount);
    }
}

void CGameManagerXiTo::SetTitle(double stake) {
    CText* title = BView().title;
    if (title == nullptr || !title->IsCreated()) {
        return;
    }
    const auto room = CGlobal::Network.LastJoinedRoom();
    const auto variable = room ? room->GetVariable(kTraditional) : nullptr;
    const bool traditional = variable && e::GetValueOfSmartPointer(variable->GetBoolValue());
    const long id = room ? room->Id() : 0;
    title->SetText(std::string(traditional ? "XÌ TỐ - B" : "XÌ TỐ - B") + std::to_string(id) +
                   (traditional ? " - TRUYỀN THỐNG - CƯỢC " : " - CÂY BÀI TẨY - CƯỢC ") +
                   betting::FullAmount(stake));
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

void CGameManagerXiTo::DisActiveButton() {
    ShowBetButtons(betting::BetButtons());
}

void CGameManagerXiTo::SendBet(const char* command, const ObjectPtr& params) {
    ownActionSent_ = true;
    Send(command, params);
}

void CGameManagerXiTo::ActiveBetButton() {
    if (state_ != STATE_BETTING || !IsOwnTurn()) {
        return;
    }
    raiseList_ = XiToRules::GetRaiseList(stake_, pot_, follow_);
    if (raiseList_.empty()) {
        return;
    }
    std::weak_ptr<char> session = Session();
    CGameManagerXiTo* manager = this;
    CGlobal::Gui.windowSelectBet.SetBetList(raiseList_, [session, manager] {
        if (!session.expired()) {
            manager->Bet_OnClick();
        }
    });
}

void CGameManagerXiTo::Bet_OnClick() {
    if (state_ != STATE_BETTING || !IsOwnTurn() || ownActionSent_) {
        return;
    }
    const double chosen = CGlobal::Gui.windowSelectBet.GetChosenAmount();
    DisActiveButton();
    ObjectPtr params = NewParams();
    params->PutInt(Params::ACTION_TYPE, XiToRules::GetRaiseActionType(chosen, pot_, follow_));
    SendBet(PLAYER_TO, params);
}

void CGameManagerXiTo::Theo_OnClick() {
    SendBet(PLAYER_THEO, NewParams());
    DisActiveButton();
}

void CGameManagerXiTo::NhuongTo_OnClick() {
    SendBet(PLAYER_NHUONG_TO, NewParams());
    DisActiveButton();
}

void CGameManagerXiTo::UpBo_OnClick() {
    DisActiveButton();
    SendBet(PLAYER_UP_BO, NewParams());
}

void CGameManagerXiTo::PlayerAutoUpBai() {
    CGlobal::Gui.windowSelectBet.SetVisible(false);
    DisActiveButton();
    SendBet(PLAYER_UP_BO, NewParams());
}

// ---- the card choice

void CGameManagerXiTo::StopChoice() {
    choosing_ = false;
    CWindowXiToSelectCard& window = CGlobal::Gui.windowXiToSelectCard;
    if (window.IsCreated() && window.GetVisible()) {
        window.Close();
    }
}

void CGameManagerXiTo::ShowSelectCard(float seconds) {
    CWindowXiToSelectCard& window = CGlobal::Gui.windowXiToSelectCard;
    chosen_ = false;
    choosing_ = false;
    std::weak_ptr<char> session = Session();
    CGameManagerXiTo* manager = this;
    window.Open([session, manager](int index) {
        if (!session.expired()) {
            manager->SelectCard(index);
        }
    });
    if (hand_.size() < 2) {
        return;
    }
    window.SetCard(static_cast<int>(hand_[0]), static_cast<int>(hand_[1]));
    choiceTime_ = seconds;
    if (!(seconds > 0)) {
        // No time to choose: the second card at once.
        window.SetTimePercent(0);
        SelectCard(1);
        return;
    }
    if (!(choiceRemain_ > 0) || choiceRemain_ > seconds) {
        choiceRemain_ = seconds;
    }
    choosing_ = true;
    window.SetTimePercent(choiceRemain_ / choiceTime_ * CWindowXiToSelectCard::FULL_PERCENT);
}

void CGameManagerXiTo::SelectCard(int index) {
    if (chosen_) {
        return;
    }
    StopChoice();
    if (hand_.size() < 2 || (index != 0 && index != 1)) {
        return;
    }
    chosen_ = true;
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
    params->PutInt(Params::CARD_INDEX, index);
    Send(PLAYER_SELECT_CARD, params);
}

// ---- commands

void CGameManagerXiTo::GameWaitPlayer() {
    if (EnterWaitingState()) {
        SetTotalCash(0);
        SetFollowCash(0);
    }
}

void CGameManagerXiTo::GameWaiting(const ObjectPtr& params) {
    if (this->IsLeaveRegistered()) {
        this->OnWaitingState();
        return;
    }
    state_ = STATE_READY_PHASE;
    countdown_.Stop();
    StopChoice();
    DisActiveButton();
    ownSeat_ = Int(params, Params::NO_PLAYER);
    players_ = 0;
    const ArrayPtr list = params->GetSFSArray(Params::NO_PLAYER_LIST);
    waiters_ = static_cast<int>(Size(list));
    FillFromList(list, waiters_, false, false, [](CPlayerXiTo& seat, const ObjectPtr&, int number) {
        seat.SetPlayerExtraInfo(number, {}, -1, ConstantXiTo::ACTION_NONE);
        seat.DarkenCards(false);
    });
    if (stage_ != nullptr) {
        stage_->ShowPotPanel(false);
    }
    CButton* ready = BView().ready;
    if (ready != nullptr && ready->IsCreated()) {
        ready->SetText(std::string(TEXT_READY));
        ready->SetVisible(true);
    }
}

void CGameManagerXiTo::GameStart(const ObjectPtr& params) {
    StopChoice();
    DisActiveButton();
    if (stage_ != nullptr) {
        stage_->ShowPotPanel(true);
    }
    state_ = STATE_CHOICE;
    countdown_.Stop();
    ownSeat_ = Int(params, Params::NO_PLAYER);
    players_ = ClampCount(Int(params, Params::TOTAL_PLAYER));
    waiters_ = 0;
    SetTotalCash(Double(params, Params::TOTAL_CASH));
    SetFollowCash(Double(params, Params::FOLLOW_CASH));
    const double stake = stake_;
    FillFromList(params->GetSFSArray(Params::NO_PLAYER_LIST), players_, true, false,
                 [this, stake](CPlayerXiTo& seat, const ObjectPtr&, int number) {
                     seat.DarkenCards(false);
                     seat.SetPlayerExtraInfo(number, {0, 0}, stake, ConstantXiTo::ACTION_NONE);
                     MoveCardToPos(seat, 0);
                     MoveCardToPos(seat, 1);
                 });
    hand_ = betting::ReadCodes(params, Params::CARD_IN_HAND);
    choiceRemain_ = betting::ReadSeconds(params, Params::TIME_REMAIN);
    ShowButton(BView().ready, false);
    ShowSelectCard(betting::ReadSeconds(params, Params::TIME_SELECT));
}

void CGameManagerXiTo::MoveCardToPos(CPlayerXiTo& seat, int index) {
    CImage* deck = BView().deck;
    const int fromX = deck != nullptr ? deck->GetX() - seat.GetX() : c::WINDOW_WIDTH / 2 - seat.GetX();
    const int fromY = deck != nullptr ? deck->GetY() - seat.GetY() : c::WINDOW_HEIGHT / 2 - seat.GetY();
    seat.MoveCardToPos(index, fromX, fromY, DEAL_SECONDS);
}

void CGameManagerXiTo::PlayerSelectCard(const ObjectPtr& params) {
    const int index = GetPlayerIndex(Int(params, Params::NO_PLAYER));
    if (index > 0) {
        if (CPlayerXiTo* seat = SeatAt(index)) {
            seat->Card(1).SetCardNumber(Int(params, Params::CARD_NUMBER));
        }
    }
}

void CGameManagerXiTo::GameAddCard(const ObjectPtr& params) {
    StopChoice();
    state_ = STATE_BETTING;
    DisActiveButton();
    SetFollowCash(0);
    const int cardIndex = Int(params, Params::CARD_INDEX);
    const ArrayPtr list = params->GetSFSArray(Params::PLAYER_IN_GAME);
    for (size_t i = 0; i < Size(list); ++i) {
        const ObjectPtr entry = Entry(list, i);
        CPlayerXiTo* seat = SeatByNumber(Int(entry, Params::NO_PLAYER));
        if (seat == nullptr || cardIndex < 0 || cardIndex >= seat->GetCardCount()) {
            continue;
        }
        seat->SetActionTypeValue(ConstantXiTo::ACTION_NONE);
        seat->Card(cardIndex).SetCardNumber(Int(entry, Params::CARD_NUMBER));
        MoveCardToPos(*seat, cardIndex);
    }
    StartTurn(params);
    if (IsOwnTurn()) {
        ShowBetButtons(betting::XiToButtons(betting::XiToTurn::NewRound, follow_));
        CGlobal::Function.Vibrate();
    }
}

void CGameManagerXiTo::PlayerTo(const ObjectPtr& params) {
    SetTotalCash(Double(params, Params::TOTAL_CASH));
    SetFollowCash(Double(params, Params::FOLLOW_CASH));
    if (CPlayerXiTo* seat = SeatByNumber(Int(params, Params::NO_PLAYER))) {
        seat->SetUserCash(Double(params, Params::USER_CASH));
        seat->SetTotalBet(Double(params, Params::TOTAL_BET));
        seat->SetActionType(Int(params, Params::ACTION_TYPE));
        seat->SetTurnPercent(0);
    }
    StartTurn(params);
    if (IsOwnTurn()) {
        ShowBetButtons(betting::XiToButtons(betting::XiToTurn::RaisedOrCalled, follow_));
        CGlobal::Function.Vibrate();
    }
}

void CGameManagerXiTo::PlayerNhuongTo(const ObjectPtr& params) {
    if (CPlayerXiTo* seat = SeatByNumber(Int(params, Params::NO_PLAYER))) {
        seat->SetActionType(ConstantXiTo::ACTION_NHUONG_TO);
        seat->SetTurnPercent(0);
    }
    StartTurn(params);
    if (IsOwnTurn()) {
        ShowBetButtons(betting::XiToButtons(betting::XiToTurn::Checked, follow_));
        CGlobal::Function.Vibrate();
    }
}

void CGameManagerXiTo::PlayerUpBo(const ObjectPtr& params) {
    SetFollowCash(Double(params, Params::FOLLOW_CASH));
    if (CPlayerXiTo* seat = SeatByNumber(Int(params, Params::NO_PLAYER))) {
        seat->SetActionType(ConstantXiTo::ACTION_UP_BO);
        for (int i = 0; i < seat->GetCardCount(); ++i) {
            if (seat->Card(i).GetVisible() && seat->Card(i).GetCardNumber() > 0) {
                seat->Card(i).SetCardNumber(CBettingCard::FACE_DOWN);
            }
        }
        seat->DarkenCards(true);
        seat->SetTurnPercent(0);
    }
    StartTurn(params);
    if (IsOwnTurn()) {
        ShowBetButtons(betting::XiToButtons(betting::XiToTurn::Folded, follow_));
        CGlobal::Function.Vibrate();
    }
}

void CGameManagerXiTo::GameFinished(const ObjectPtr& params) {
    CountFinishedHand();
    state_ = STATE_FINISHED;
    countdown_.Stop();
    StopChoice();
    const ArrayPtr list = params->GetSFSArray(Params::USER_AFFECT);
    for (size_t i = 0; i < Size(list); ++i) {
        const ObjectPtr affect = Entry(list, i);
        const int index = GetPlayerIndex(Int(affect, Params::NO_PLAYER));
        CPlayerXiTo* seat = SeatAt(index);
        if (seat == nullptr) {
            continue;
        }
        seat->SetTurnPercent(0);
        if (affect->ContainsKey(Params::CARD_IN_HAND)) {
            const std::vector<long> codes = betting::ReadCodes(affect, Params::CARD_IN_HAND);
            for (int c = 0; c < seat->GetCardCount() && static_cast<size_t>(c) < codes.size(); ++c) {
                seat->Card(c).SetCardNumber(static_cast<int>(codes[static_cast<size_t>(c)]));
                seat->Card(c).CardFadeToDark(false);
            }
            // A hand with a face-down, repeated or unknown card has no name.
            if (codes.size() >= 2 && BettingCards::IsDeck52Hand(codes)) {
                seat->ShowAction(ConstantXiTo::ConstantXiTo::TEN_PAIR[XiToRules::GetPairType(codes)],
                                 HAND_NAME_COLOR, 2.0f);
            }
        }
        seat->SetUserCash(Double(affect, Params::USER_CASH));
        seat->SetTotalBet(-1);
        ShowCashAffect(index, Utf(affect, Params::USER_MESSAGE_AFFECT), Double(affect, Params::USER_CASH_AFFECT));
    }
    DisActiveButton();
}

// ---- the snapshot

void CGameManagerXiTo::LoadTableSnapshot(const ObjectPtr& params) {
    StopChoice();
    DisActiveButton();
    countdown_.Stop();
    if (stage_ != nullptr) {
        stage_->ShowPotPanel(true);
    }
    stake_ = Double(params, Params::GAME_CASH);
    SetTitle(stake_);
    turnLength_ = Int(params, Params::TIME_WAITING);
    state_ = Int(params, Params::GAME_STATE);
    ownSeat_ = Int(params, Params::NO_PLAYER);
    players_ = ClampCount(Int(params, Params::TOTAL_PLAYER));
    waiters_ = ClampCount(Int(params, Params::TOTAL_WAITER));
    SetTotalCash(Double(params, Params::TOTAL_CASH));
    SetFollowCash(Double(params, Params::FOLLOW_CASH));
    std::vector<long> ownCards;
    FillFromList(params->GetSFSArray(Params::PLAYER_IN_GAME), players_ + waiters_, false, true,
                 [this, &ownCards](CPlayerXiTo& seat, const ObjectPtr& player, int number) {
                     seat.DarkenCards(false);
                     const std::vector<long> cards = betting::ReadCodes(player, Params::CARD_IN_HAND);
                     if (number == ownSeat_) {
                         ownCards = cards;
                     }
                     seat.SetPlayerExtraInfo(number, cards, Double(player, Params::TOTAL_BET),
                                             Int(player, Params::ACTION_TYPE));
                 });
    if (state_ == STATE_WAITING_PLAYERS) {
        GameWaitPlayer();
    } else if (state_ == STATE_READY_PHASE) {
        if (stage_ != nullptr) {
            stage_->ShowPotPanel(false);
        }
        ShowReadyButton();
    } else if (state_ == STATE_CHOICE) {
        if (IsLocalInGame() && !Bool(params, Params::PLAYER_SELECTED)) {
            hand_ = params->ContainsKey(Params::CARD_IN_HAND) ? betting::ReadCodes(params, Params::CARD_IN_HAND)
                                                               : ownCards;
            choiceRemain_ = betting::ReadSeconds(params, Params::TIME_REMAIN);
            ShowSelectCard(betting::ReadSeconds(params, Params::TIME_SELECT));
        }
    } else if (state_ == STATE_BETTING) {
        StartTurn(params);
        if (IsOwnTurn()) {
            ShowBetButtons(betting::XiToSnapshotButtons(follow_));
        }
    }
}
