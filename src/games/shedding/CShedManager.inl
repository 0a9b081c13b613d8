// The bodies of CShedManager (included by CShedManager.h).
//
// Index: frame · buttons · seats · layout · shared commands · the trick.

#include "net/ConstantCommon.h"
#include "util/CFunction.h"
#include "util/Helpers.h"

// ---- frame

template <class Manager>
void CShedManager<Manager>::OnTableUpdate(float dt) {
    if (waitingShown_) {
        board_.UpdateWaiting(state_ == STATE_WAITING_PLAYERS, dt, dotsTime_);
    }
    if (countdown_.Tick(dt)) {
        if (state_ == Manager::STATE_PLAYING) {
            if (IsLocalTurn()) {
                if (trickPlays_.empty()) {
                    PlayerAutoDanhBai();
                } else {
                    PlayerAutoBoLuot();
                }
            }
        } else {
            self().OnCountdownFired();
        }
    }
    if (state_ == Manager::STATE_PLAYING) {
        SetRing(GetPlayerIndex(currentSeat_), countdown_.GetPercent());
    } else {
        self().UpdateOtherRings(countdown_.GetPercent());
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
    const float remain = shedding::ReadSeconds(params, Params::TIME_REMAIN);
    countdown_.Start(std::max(static_cast<float>(turnLength_), remain), remain);
}

// ---- buttons

template <class Manager>
void CShedManager<Manager>::Send(const char* command, const ObjectPtr& params) {
    CGlobal::Network.SendRequest(boost::make_shared<Sfs2X::Requests::ExtensionRequest>(
                                     command, params, CGlobal::Network.LastJoinedRoom()),
                                 true);
}

template <class Manager>
void CShedManager<Manager>::ShowButton(CButton* button, bool shown) {
    if (button != nullptr && button->IsCreated()) {
        button->SetVisible(shown);
    }
}

template <class Manager>
void CShedManager<Manager>::ShowReadyButton() {
    CButton* ready = View().ready;
    const CPlayerShed* seat = board_.Seat(0);
    if (ready != nullptr && ready->IsCreated()) {
        ready->SetText(std::string(seat != nullptr && seat->IsReady() ? TEXT_UNREADY : TEXT_READY));
        ready->SetVisible(true);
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
        Ready_OnClick();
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
void CShedManager<Manager>::Ready_OnClick() {
    HideButton(View().ready);
    ObjectPtr params = NewParams();
    const CPlayerShed* seat = board_.Seat(0);
    params->PutBool(Params::IS_READY, !(seat != nullptr && seat->IsReady()));
    Send(PLAYER_READY, params);
}

template <class Manager>
void CShedManager<Manager>::BoLuot_OnClick() {
    if (state_ != Manager::STATE_PLAYING || !IsLocalTurn()) {
        return;
    }
    Send(PLAYER_BO_LUOT, NewParams());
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
    Send(PLAYER_DANH_BAI, params);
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
    Send(PLAYER_DANH_BAI, params);
}

template <class Manager>
void CShedManager<Manager>::GuideCardToThrow() {
    shedding::CPlaySuggestion suggestion = self().Suggest();
    if (suggestion.leaveHand) {
        return;
    }
    CardList picked = suggestion.PickedCards();
    if (!picked.empty() && !self().CanThrowNow(picked)) {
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
void CShedManager<Manager>::FillSeat(int index, const ObjectPtr& player, bool ready) {
    using e::GetValueOfSmartPointer;
    CPlayerShed* seat = board_.Seat(index);
    if (seat == nullptr || !player) {
        return;
    }
    seat->SetActive(true);
    seat->SetPlayerInfo(GetValueOfSmartPointer(player->GetUtfString(Params::USER_ID)),
                        GetValueOfSmartPointer(player->GetUtfString(Params::USER_NAME)),
                        GetValueOfSmartPointer(player->GetUtfString(Params::USER_DISPLAY_NAME)),
                        GetValueOfSmartPointer(player->GetDouble(Params::USER_CASH)),
                        GetValueOfSmartPointer(player->GetUtfString(Params::USER_AVATAR)),
                        GetValueOfSmartPointer(player->GetInt(Params::USER_SEX)),
                        GetValueOfSmartPointer(player->GetInt(Params::VIP_ID)),
                        GetValueOfSmartPointer(player->GetDouble(Params::USER_STAR)), ready);
}

template <class Manager>
int CShedManager<Manager>::SeatOfListed(int seatNumber, int count, const std::vector<bool>& filled) const {
    int index = SetPlayerIndex(seatNumber, count);
    // Seat 0 is the local player's whatever the list says: another number landing on it (a local
    // player who is not in the list) takes the first free seat instead.
    const bool local = seatNumber == localSeat_;
    if (index < 0 || (index == 0) != local || filled[static_cast<size_t>(index)]) {
        if (local) {
            return 0;
        }
        index = -1;
        for (int i = 1; i < static_cast<int>(filled.size()); ++i) {
            if (!filled[static_cast<size_t>(i)]) {
                index = i;
                break;
            }
        }
        engine::Log("CShedManager seat number %d (local %d, %d in the list) placed at seat %d", seatNumber,
                    localSeat_, count, index);
    }
    return index;
}

template <class Manager>
void CShedManager<Manager>::FillFromList(const ObjectPtr& params, bool ready, bool badges) {
    const auto list = params->GetSFSArray(Params::NO_PLAYER_LIST);
    const int count = list ? static_cast<int>(list->Size()) : 0;
    std::vector<bool> filled(View().seats.size(), false);
    for (int i = 0; i < count; ++i) {
        const ObjectPtr player = list->GetSFSObject(static_cast<size_t>(i));
        if (!player) {
            continue;
        }
        const int number = e::GetValueOfSmartPointer(player->GetInt(Params::NO_PLAYER));
        const int index = SeatOfListed(number, count, filled);
        if (index < 0) {
            continue;
        }
        filled[static_cast<size_t>(index)] = true;
        FillSeat(index, player, ready);
        CPlayerShed* seat = board_.Seat(index);
        seat->SetPlayerExtraInfo(number, false, false, false);
        if (badges && index != 0) {
            seat->GetCardBadge().SetVisible(true);
        }
    }
    filled[0] = true;
    EmptyUnfilled(filled);
}

template <class Manager>
void CShedManager<Manager>::LoadSnapshotSeats(const ObjectPtr& params) {
    using e::GetValueOfSmartPointer;
    turnLength_ = GetValueOfSmartPointer(params->GetInt(Params::TIME_WAITING));
    localSeat_ = GetValueOfSmartPointer(params->GetInt(Params::NO_PLAYER));
    playerCount_ = ClampCount(GetValueOfSmartPointer(params->GetInt(Params::TOTAL_PLAYER)));
    waiterCount_ = ClampCount(GetValueOfSmartPointer(params->GetInt(Params::TOTAL_WAITER)));
    passCount_ = 0;
    const auto list = params->GetSFSArray(Params::PLAYER_IN_GAME);
    const size_t count = list ? list->Size() : 0;
    std::vector<bool> filled(View().seats.size(), false);
    for (size_t i = 0; i < count; ++i) {
        const ObjectPtr player = list->GetSFSObject(i);
        if (!player) {
            continue;
        }
        const int number = GetValueOfSmartPointer(player->GetInt(Params::NO_PLAYER));
        const int index = SeatOfListed(number, playerCount_ + waiterCount_, filled);
        if (index < 0) {
            continue;
        }
        filled[static_cast<size_t>(index)] = true;
        CPlayerShed* seat = board_.Seat(index);
        if (number >= 1 && number <= playerCount_) {
            FillSeat(index, player, GetValueOfSmartPointer(player->GetBool(Params::IS_READY)));
            seat->SetPlayerExtraInfo(number, GetValueOfSmartPointer(player->GetBool(Params::IS_CONFIRM)),
                                     GetValueOfSmartPointer(player->GetBool(Params::BO_LUOT)),
                                     GetValueOfSmartPointer(player->GetBool(Params::BAO_1)));
            if (state_ == Manager::STATE_PLAYING && index != 0) {
                seat->GetCardBadge().SetVisible(true);
            }
            passCount_ += seat->GetBoLuot() ? 1 : 0;
        } else {
            FillSeat(index, player, false);
            seat->SetPlayerExtraInfo(number, false, false, false);
        }
    }
    if (!filled[0]) {
        CPlayerShed* local = board_.Seat(0);
        local->SetPlayerInfo(CGlobal::Network.MySelf(), false);
        local->SetPlayerExtraInfo(localSeat_, false, false, false);
        filled[0] = true;
    }
    EmptyUnfilled(filled);
}

template <class Manager>
void CShedManager<Manager>::EmptyUnfilled(const std::vector<bool>& filled) {
    for (size_t i = 0; i < filled.size(); ++i) {
        if (!filled[i]) {
            View().seats[i]->Leave();
        }
    }
}

template <class Manager>
void CShedManager<Manager>::OnSeatFilled(int seat, const typename Base::UserPtr& /*user*/) {
    CPlayerShed* s = board_.Seat(seat);
    if (s == nullptr) {
        return;
    }
    // The lowest number above the players that no seat holds.
    int number = playerCount_ + 1;
    while (GetPlayerIndex(number) >= 0) {
        ++number;
    }
    s->SetPlayerExtraInfo(number, false, false, false);
    ++waiterCount_;
}

template <class Manager>
void CShedManager<Manager>::OnSeatLeft(int seat) {
    if (CPlayerShed* s = board_.Seat(seat)) {
        s->Leave();
    }
    waiterCount_ = std::max(0, waiterCount_ - 1);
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
    countdown_.Stop();
    HidePlayButtons();
    self().HideOwnButtons();
    HideButton(View().ready);
    state_ = e::GetValueOfSmartPointer(params->GetInt(Params::GAME_STATE));
    LoadSnapshotSeats(params);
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
        ShowReadyButton();
    } else if (state_ == STATE_WAITING_PLAYERS) {
        GameWaitPlayer();
    } else {
        return false;
    }
    return true;
}

template <class Manager>
void CShedManager<Manager>::ShowCashAffect(int seat, const std::string& text, double amount) {
    CPlayerShed* s = board_.Seat(seat);
    if (s == nullptr) {
        return;
    }
    const shedding::CCashEffect effect =
        shedding::CashEffectOf(amount, text, seat, state_ == Manager::STATE_FINISHED);
    if (effect.effect >= 0) {
        s->SetEffect(static_cast<CBasePlayer::PlayerEffectType>(effect.effect), text);
    }
    if (!effect.sound.empty()) {
        CGlobal::Function.PlaySound(assets::SoundFile(effect.sound));
    }
    s->ShowCashAffect(amount);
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
        PlayerEarnExp(params);
    } else if (command == PLAYER_CHANGE_CASH) {
        PlayerChangeCash(params);
    } else {
        return false;
    }
    return true;
}

template <class Manager>
void CShedManager<Manager>::GameWaitPlayer() {
    if (this->IsLeaveRegistered()) {
        this->OnWaitingState();
        return;
    }
    state_ = STATE_WAITING_PLAYERS;
    countdown_.Stop();
    for (size_t i = 1; i < View().seats.size(); ++i) {
        if (View().seats[i]->IsActive()) {
            View().seats[i]->Leave();
        }
    }
    waiterCount_ = 0;
    board_.Seat(0)->ClearGameInfo();
    HideButton(View().ready);
    HidePlayButtons();
    waitingShown_ = true;
    ClearBoardOnce();
}

template <class Manager>
void CShedManager<Manager>::GameWaiting(const ObjectPtr& params) {
    if (this->IsLeaveRegistered()) {
        this->PlayerLeaveRoom();
        return;
    }
    state_ = STATE_READY_PHASE;
    countdown_.Stop();
    localSeat_ = e::GetValueOfSmartPointer(params->GetInt(Params::NO_PLAYER));
    playerCount_ = 0;
    const auto list = params->GetSFSArray(Params::NO_PLAYER_LIST);
    waiterCount_ = list ? static_cast<int>(list->Size()) : 0;
    FillFromList(params, false, false);
    HidePlayButtons();
    self().HideOwnButtons();
    CButton* ready = View().ready;
    if (ready != nullptr && ready->IsCreated()) {
        ready->SetText(std::string(TEXT_READY));
        ready->SetVisible(true);
    }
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
        ShowReadyButton();
        ClearBoardOnce();
    }
}

template <class Manager>
void CShedManager<Manager>::ApplyCash(const ObjectPtr& affect, bool withText) {
    using e::GetValueOfSmartPointer;
    const int seat = GetPlayerIndex(GetValueOfSmartPointer(affect->GetInt(Params::NO_PLAYER)));
    CPlayerShed* s = board_.Seat(seat);
    if (s == nullptr) {
        return;
    }
    s->SetUserCash(GetValueOfSmartPointer(affect->GetDouble(Params::USER_CASH)));
    ShowCashAffect(seat,
                   withText ? GetValueOfSmartPointer(affect->GetUtfString(Params::USER_MESSAGE_AFFECT)) : "",
                   GetValueOfSmartPointer(affect->GetDouble(Params::USER_CASH_AFFECT)));
}

template <class Manager>
void CShedManager<Manager>::PlayerChangeCash(const ObjectPtr& params) {
    ApplyCash(params, true);
}

template <class Manager>
void CShedManager<Manager>::PlayerEarnExp(const ObjectPtr& params) {
    using e::GetValueOfSmartPointer;
    const double exp = GetValueOfSmartPointer(params->GetDouble(Params::EXP_EARN));
    if (exp > 0) {
        board_.Seat(0)->SetEarnExp("+" + e::GetFrendlyNumber(exp) + "Exp");
    }
    if (GetValueOfSmartPointer(params->GetBool(Params::IS_LEVEL_UP))) {
        ShowTextEffect(View().effect, TEXT_LEVEL_UP);
    }
    if (params->ContainsKey(Params::LEVEL)) {
        this->PublicMessage(e::Format("Chúc mừng bạn đã lên level %d",
                                      GetValueOfSmartPointer(params->GetInt(Params::LEVEL))));
    }
}

template <class Manager>
void CShedManager<Manager>::GameFinished(const ObjectPtr& params) {
    if (board_.Seat(0)->IsReady()) {
        const std::string& zone = this->GetTraits().zone;
        CGlobal::GameUserData.SetInt(zone, CGlobal::GameUserData.GetInt(zone) + 1);
    }
    state_ = Manager::STATE_FINISHED;
    countdown_.Stop();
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
        ApplyCash(affect, true);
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
                ApplyCash(affect, false);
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
    if (passCount_ >= playerCount_ - 1) {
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
        if (seat->GetSeatNumber() >= 1 && seat->GetSeatNumber() <= playerCount_) {
            seat->SetBoLuot(false);
        }
    }
    passCount_ = 0;
}
