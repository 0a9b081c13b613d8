// The bodies of CShedManager (included by CShedManager.h).
//
// Index: frame · buttons · seats · layout · shared commands · the trick.

#include "net/ConstantCommon.h"
#include "util/CFunction.h"
#include "util/Helpers.h"

// ---- frame

template <class Manager>
void CShedManager<Manager>::OnTableUpdate(float /*dt*/) {
    if (state_ != Manager::STATE_PLAYING) {
        self().UpdateOtherRings(this->GetTurnClock().GetPercent());
    }
}

template <class Manager>
void CShedManager<Manager>::OnTurnTimeUp() {
    if (state_ != Manager::STATE_PLAYING) {
        self().OnCountdownFired();
    } else if (IsLocalTurn()) {
        if (trickPlays_.empty()) {
            PlayerAutoDanhBai();
        } else {
            PlayerAutoBoLuot();
        }
    }
}

template <class Manager>
void CShedManager<Manager>::SetRing(int seat, float percent) {
    if (CPlayerShed* s = board_.Seat(seat)) {
        s->SetTurnPercent(percent);
    }
}

template <class Manager>
void CShedManager<Manager>::StartTurn(const ObjectPtr& params) {
    currentSeat_ = e::GetValueOfSmartPointer(params->GetInt(Params::CURRENT_NO_PLAYER));
    this->StartTurnClock(GetPlayerIndex(currentSeat_), params);
}

// ---- buttons

template <class Manager>
void CShedManager<Manager>::ShowButton(CButton* button, bool shown) {
    if (button != nullptr && button->IsCreated()) {
        button->SetVisible(shown);
    }
}

template <class Manager>
void CShedManager<Manager>::HidePlayButtons() {
    HideButton(View().play);
    HideButton(View().deselect);
    HideButton(View().pass);
}

template <class Manager>
bool CShedManager<Manager>::OnTableButton(CButton* button) {
    const CShedView& v = View();
    if (button == v.ready) {
        this->Ready_OnClick();
    } else if (button == v.pass) {
        BoLuot_OnClick();
    } else if (button == v.deselect) {
        BoChon_OnClick();
    } else if (button == v.play) {
        DanhBai_OnClick();
    } else if (!self().OnOwnButton(button)) {
        return board_.OnCardTapped(button);
    }
    return true;
}

template <class Manager>
void CShedManager<Manager>::BoLuot_OnClick() {
    if (state_ != Manager::STATE_PLAYING || !IsLocalTurn()) {
        return;
    }
    this->SendOwnRequest(PLAYER_BO_LUOT, NewParams());
    HidePlayButtons();
}

template <class Manager>
void CShedManager<Manager>::BoChon_OnClick() {
    board_.UnselectHand();
    MoveUserCardToPos(0);
    HideButton(View().deselect);
}

template <class Manager>
void CShedManager<Manager>::DanhBai_OnClick() {
    if (state_ != Manager::STATE_PLAYING || !IsLocalTurn()) {
        return;
    }
    const CardList selection = board_.Selection();
    if (!self().CanThrowNow(selection)) {
        ShowModal(Manager::TEXT_REFUSED);
        return;
    }
    ObjectPtr params = NewParams();
    params->PutIntArray(Params::CARD_THROW, std::vector<std::int32_t>(selection.begin(), selection.end()));
    this->SendOwnRequest(PLAYER_DANH_BAI, params);
    HidePlayButtons();
}

template <class Manager>
void CShedManager<Manager>::PlayerAutoDanhBai() {
    // An empty hand has no first card to play: the server's own time-out decides then.
    if (Hand().empty()) {
        return;
    }
    ObjectPtr params = NewParams();
    params->PutIntArray(Params::CARD_THROW,
                        std::vector<std::int32_t>{static_cast<std::int32_t>(Hand().front())});
    this->SendOwnRequest(PLAYER_DANH_BAI, params);
}

template <class Manager>
void CShedManager<Manager>::GuideCardToThrow() {
    shedding::CPlaySuggestion suggestion = self().Suggest();
    if (suggestion.leaveHand) {
        return;
    }
    CardList picked = suggestion.PickedCards();
    if (Manager::MARKS_ONLY_PLAYABLE && !picked.empty() && !self().CanThrowNow(picked)) {
        picked.clear();
    }
    if (!picked.empty() && Manager::ADOPTS_SORTED_HAND) {
        Hand() = suggestion.sortedHand;
    }
    for (long code : Hand()) {
        if (CCardTLMN* card = board_.Card(code)) {
            card->selected = std::find(picked.begin(), picked.end(), code) != picked.end();
        }
    }
    if (!picked.empty()) {
        ShowButton(View().deselect);
    }
    MoveUserCardToPos(0);
}

// ---- seats

template <class Manager>
void CShedManager<Manager>::OnSeatListed(const CListedSeat& listed) {
    using e::GetValueOfSmartPointer;
    CPlayerShed* seat = board_.Seat(listed.index);
    if (seat == nullptr) {
        return;
    }
    // A player of the hand in the snapshot brings its flags; everyone else starts the hand clean.
    if (listed.fromSnapshot && listed.inHand && listed.player) {
        const ObjectPtr& player = listed.player;
        seat->SetPlayerExtraInfo(listed.number, GetValueOfSmartPointer(player->GetBool(Params::IS_CONFIRM)),
                                 GetValueOfSmartPointer(player->GetBool(Params::BO_LUOT)),
                                 GetValueOfSmartPointer(player->GetBool(Params::BAO_1)));
        passCount_ += seat->GetBoLuot() ? 1 : 0;
    } else {
        seat->SetPlayerExtraInfo(listed.number, false, false, false);
    }
    const bool holdsCards = listed.fromSnapshot ? state_ == Manager::STATE_PLAYING : true;
    if (listed.inHand && holdsCards && listed.index != 0) {
        seat->GetCardBadge().SetVisible(true);
    }
}

template <class Manager>
void CShedManager<Manager>::SeatStartPlayers(const ObjectPtr& params) {
    this->SetSeatCounts(e::GetValueOfSmartPointer(params->GetInt(Params::NO_PLAYER)),
                        e::GetValueOfSmartPointer(params->GetInt(Params::TOTAL_PLAYER)), 0);
    passCount_ = 0;
    this->FillFromList(params, true);
}

// ---- layout

template <class Manager>
void CShedManager<Manager>::ClearBoardOnce() {
    if (boardCleared_) {
        return;
    }
    boardCleared_ = true;
    board_.HideAllCards(Manager::TABLE == shedding::Table::Sam);
}

template <class Manager>
void CShedManager<Manager>::ResetBoard() {
    if (!board_.IsAttached()) {
        return;
    }
    board_.HideAllCards(Manager::TABLE == shedding::Table::Sam);
    trickPlays_.clear();
    zCounter_ = 0;
    passCount_ = 0;
    for (CPlayerShed* seat : View().seats) {
        seat->ClearGameInfo();
        seat->GetCardBadge().SetVisible(false);
    }
}

template <class Manager>
void CShedManager<Manager>::DealHand(const ObjectPtr& params) {
    CardList hand = shedding::ReadCards(params, Params::CARD_IN_HAND);
    std::sort(hand.begin(), hand.end());
    Hand() = hand;
    board_.PrepareHand();
    MoveUserCardToPos(0);
}

template <class Manager>
void CShedManager<Manager>::LoadTrick(const ObjectPtr& params) {
    const auto list = params->GetSFSArray(Params::CARD_THROW_LIST);
    const size_t count = list ? list->Size() : 0;
    for (size_t i = 0; i < count; ++i) {
        const CardList play = shedding::ReadCards(list, i);
        if (play.empty()) {
            continue;
        }
        trickPlays_.push_back(play);
        MoveThrowCardToPos(play, std::string());
    }
}

template <class Manager>
void CShedManager<Manager>::BeginSnapshot(const ObjectPtr& params) {
    ResetBoard();
    this->StopTurnClock();
    HidePlayButtons();
    self().HideOwnButtons();
    HideButton(View().ready);
    state_ = e::GetValueOfSmartPointer(params->GetInt(Params::GAME_STATE));
    this->LoadSnapshotSeats(params);
}

template <class Manager>
bool CShedManager<Manager>::LoadSharedSnapshotState(const ObjectPtr& params) {
    if (state_ == Manager::STATE_PLAYING) {
        StartTurn(params);
        if (IsLocalInGame()) {
            board_.Seat(0)->SetReady(true);
            DealHand(params);
            if (IsLocalTurn()) {
                ShowButton(View().play);
                ShowButton(View().pass);
            }
        }
        LoadTrick(params);
    } else if (state_ == STATE_READY_PHASE) {
        this->ShowReadyButton();
    } else if (state_ == STATE_WAITING_PLAYERS) {
        GameWaitPlayer();
    } else {
        return false;
    }
    return true;
}

// ---- shared commands

template <class Manager>
bool CShedManager<Manager>::DoShedCommand(const std::string& command, const ObjectPtr& params) {
    if (command == PLAYER_DANH_BAI) {
        PlayerDanhBai(params);
    } else if (command == PLAYER_BO_LUOT) {
        PlayerBoLuot(params);
    } else if (command == GAME_WAIT_PLAYER) {
        GameWaitPlayer();
    } else if (command == GAME_WAITING) {
        GameWaiting(params);
    } else if (command == GAME_FINISH) {
        GameFinished(params);
    } else if (command == PLAYER_READY) {
        PlayerReady(params);
    } else if (command == PLAYER_EARN_EXP) {
        this->PlayerEarnExp(params);
    } else if (command == PLAYER_CHANGE_CASH) {
        this->ChangeSeatCash(params, true);
    } else {
        return false;
    }
    return true;
}

template <class Manager>
void CShedManager<Manager>::GameWaitPlayer() {
    state_ = STATE_WAITING_PLAYERS;
    if (!this->BeginWaitingForPlayers()) {
        return;
    }
    board_.Seat(0)->ClearGameInfo();
    HidePlayButtons();
    ClearBoardOnce();
}

template <class Manager>
void CShedManager<Manager>::GameWaiting(const ObjectPtr& params) {
    if (!this->BeginReadyPhase(params)) {
        return;
    }
    state_ = STATE_READY_PHASE;
    HidePlayButtons();
    self().HideOwnButtons();
}

template <class Manager>
void CShedManager<Manager>::PlayerReady(const ObjectPtr& params) {
    const int seat = this->GetPlayerIndex(e::GetValueOfSmartPointer(params->GetUtfString(Params::USER_NAME)));
    CPlayerShed* s = board_.Seat(seat);
    if (s == nullptr) {
        return;
    }
    s->SetReady(e::GetValueOfSmartPointer(params->GetBool(Params::IS_READY)));
    if (seat == 0) {
        this->ShowReadyButton();
        ClearBoardOnce();
    }
}

template <class Manager>
void CShedManager<Manager>::GameFinished(const ObjectPtr& params) {
    if (board_.Seat(0)->IsReady()) {
        this->CountFinishedHand();
    }
    state_ = Manager::STATE_FINISHED;
    this->StopTurnClock();
    // The hand is over: no pass label, one-card call or turn ring of it stays over the results.
    for (int i = 0; CPlayerShed* s = board_.Seat(i); ++i) {
        s->SetBoLuot(false);
        s->SetBao1(false);
        s->SetTurnPercent(0);
    }
    const auto list = params->GetSFSArray(Params::USER_AFFECT);
    const size_t count = list ? list->Size() : 0;
    for (size_t i = 0; i < count; ++i) {
        const ObjectPtr affect = list->GetSFSObject(i);
        if (!affect) {
            continue;
        }
        const int seat = GetPlayerIndex(e::GetValueOfSmartPointer(affect->GetInt(Params::NO_PLAYER)));
        CPlayerShed* s = board_.Seat(seat);
        if (s == nullptr) {
            continue;
        }
        if (affect->ContainsKey(Params::CARD_IN_HAND)) {
            s->Cards() = shedding::ReadCards(affect, Params::CARD_IN_HAND);
        }
        this->ChangeSeatCash(affect, true);
        for (long code : s->Cards()) {
            if (CCardTLMN* card = board_.Card(code)) {
                if (seat == 0) {
                    card->selectable = false;
                    card->draggable = false;
                } else {
                    card->SetVisible(true);
                }
            }
        }
        s->GetCardBadge().SetVisible(false);
        MoveUserCardToPos(seat);
        if (seat == 0) {
            // The hand lays itself out draggable; at the end of a game nothing moves any more.
            for (long code : s->Cards()) {
                if (CCardTLMN* card = board_.Card(code)) {
                    card->draggable = false;
                }
            }
        }
    }
    HidePlayButtons();
    self().HideOwnButtons();
    trickPlays_.clear();
    boardCleared_ = false;
}

// ---- the trick

template <class Manager>
void CShedManager<Manager>::PlayerDanhBai(const ObjectPtr& params) {
    CGlobal::Function.PlaySound(assets::SoundFile(SOUND_HA_BAI));
    currentSeat_ = e::GetValueOfSmartPointer(params->GetInt(Params::NO_PLAYER));
    const CardList cards = shedding::ReadCards(params, Params::CARD_THROW);
    const int seat = GetPlayerIndex(currentSeat_);
    if (!cards.empty()) {
        trickPlays_.push_back(cards);
    }
    if (seat == 0) {
        CardList& hand = Hand();
        for (long code : cards) {
            hand.erase(std::remove(hand.begin(), hand.end(), code), hand.end());
            if (CCardTLMN* card = board_.Card(code)) {
                card->played = 1;
                card->selectable = false;
                card->selected = false;
            }
        }
        HidePlayButtons();
        MoveUserCardToPos(0);
        if (Manager::VIBRATES_ON_OWN_PLAY) {
            CGlobal::Function.Vibrate();
        }
    } else if (CPlayerShed* s = board_.Seat(seat)) {
        for (long code : cards) {
            if (CCardTLMN* card = board_.Card(code)) {
                card->Move(s->GetX(), s->GetY());
                card->SetVisible(true);
            }
        }
    }
    const std::string text = e::GetValueOfSmartPointer(params->GetUtfString(Params::USER_MESSAGE_AFFECT));
    MoveThrowCardToPos(cards, text);
    SetRing(seat, 0);
    StartTurn(params);
    if (IsLocalTurn() && !Hand().empty()) {
        ShowButton(View().play);
        ShowButton(View().pass);
        GuideCardToThrow();
        if (Manager::VIBRATES_ON_TURN) {
            CGlobal::Function.Vibrate();
        }
    }
}

template <class Manager>
void CShedManager<Manager>::PlayerBoLuot(const ObjectPtr& params) {
    currentSeat_ = e::GetValueOfSmartPointer(params->GetInt(Params::NO_PLAYER));
    const int seat = GetPlayerIndex(currentSeat_);
    if (const auto list = params->GetSFSArray(Params::USER_AFFECT)) {
        for (size_t i = 0; i < list->Size(); ++i) {
            if (const ObjectPtr affect = list->GetSFSObject(i)) {
                this->ChangeSeatCash(affect, false);
            }
        }
    }
    if (CPlayerShed* s = board_.Seat(seat)) {
        s->SetBoLuot(true);
    }
    if (seat == 0) {
        HidePlayButtons();
        board_.UnselectHand();
        MoveUserCardToPos(0);
    }
    ++passCount_;
    if (passCount_ >= this->GetPlayerCount() - 1) {
        EndTrick();
    }
    SetRing(seat, 0);
    StartTurn(params);
    if (IsLocalTurn() && !Hand().empty()) {
        ShowButton(View().play);
        if (trickPlays_.empty()) {
            HideButton(View().pass);
        } else {
            ShowButton(View().pass);
            GuideCardToThrow();
        }
        if (Manager::VIBRATES_ON_TURN) {
            CGlobal::Function.Vibrate();
        }
    }
}

template <class Manager>
void CShedManager<Manager>::EndTrick() {
    board_.HideCards(trickPlays_);
    trickPlays_.clear();
    zCounter_ = 0;
    for (CPlayerShed* seat : View().seats) {
        if (seat->GetSeatNumber() >= 1 && seat->GetSeatNumber() <= this->GetPlayerCount()) {
            seat->SetBoLuot(false);
        }
    }
    passCount_ = 0;
}
