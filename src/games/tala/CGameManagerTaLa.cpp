/*
 * Keeps the local picture of a Ta La game in step with the server. Commands arrive in
 * DoTableCommand, change the card lists of the seats and then have the widgets laid out from those
 * lists. Button taps and expired turns go the other way and become requests, whose effect shows
 * when the matching command returns. A snapshot or a deal sets the shared phase, turn and stock
 * fields anew. The server counts seats from 1, while index 0 is the local player. Arrangements
 * derive from the own hand and must be recomputed before rules or buttons use them.
 */
#include "games/tala/CGameManagerTaLa.h"

// Index: building · frame · seats · snapshot · the rule core · requests · commands of the game ·
// clearing.

#include <boost/make_shared.hpp>

#include <algorithm>

#include "games/tala/rules/DiscardRows.h"
#include "games/tala/rules/TaLaMelds.h"
#include "net/CNetwork.h"
#include "platform/engine/Log.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "table/TableValues.h"
#include "util/CAssets.h"

using ConstantTaLa::CardSend;
using ConstantTaLa::Melds;
using e::GetValueOfSmartPointer;
using ArrayPtr = boost::shared_ptr<Sfs2X::Entities::Data::ISFSArray>;

namespace {

// These two answer for a manager without a view or an attached board. gNoSeat is one shared,
// writable object, so anything stored through Own() in that situation lands there and not on a
// table seat.
const CTaLaView kNoView;
CPlayerTaLa gNoSeat;

std::vector<long> ReadCards(const CTableCore::ObjectPtr& params, const char* key) {
    std::vector<long> cards;
    // Missing parameters and a missing key both give an empty list. The numbers are taken as sent,
    // so users of the list look up the widget and test it for null.
    if (params) {
        if (const auto list = params->GetIntArray(key)) {
            cards.assign(list->begin(), list->end());
        }
    }
    return cards;
}

// The melds of an array of objects holding "cardFlipPhom".
Melds ReadMelds(const ArrayPtr& list) {
    Melds melds;
    const size_t n = list ? list->Size() : 0;
    for (size_t i = 0; i < n; ++i) {
        if (const auto object = list->GetSFSObject(i)) {
            // An object without the key still adds an empty meld, which keeps the places of the
            // melds after it; sends refer to melds by place.
            melds.push_back(ReadCards(object, Params::CARD_FLIP_PHOM));
        }
    }
    return melds;
}

std::vector<CardSend> ReadSends(const ArrayPtr& list) {
    std::vector<CardSend> sends;
    const size_t n = list ? list->Size() : 0;
    for (size_t i = 0; i < n; ++i) {
        if (const auto object = list->GetSFSObject(i)) {
            CardSend send;
            send.card = GetValueOfSmartPointer(object->GetInt(Params::CARD_TO_SEND));
            send.seat = GetValueOfSmartPointer(object->GetInt(Params::SEND_TO_NO_PLAYER));
            send.meldIndex = GetValueOfSmartPointer(object->GetInt(Params::INDEX_OF_PHOM));
            sends.push_back(send);
        }
    }
    return sends;
}

void Erase(std::vector<long>& list, long card) {
    // Removes every copy and does nothing for an absent card, so callers need not look first.
    list.erase(std::remove(list.begin(), list.end(), card), list.end());
}

}  // namespace

// ---- building

namespace {

CTableTraits Traits() {
    CTableTraits traits;
    traits.zone = ZONE_TA_LA;
    // An entry beyond the four seats is left out (and logged), never moved onto another seat.
    traits.seatsStrayListed = false;
    return traits;
}

}  // namespace

CGameManagerTaLa::CGameManagerTaLa() : CTableManager(Traits()) {}

CGameManagerTaLa::CGameManagerTaLa(const CTaLaView* view) : CTableManager(Traits()), view_(view) {
    // The board is attached before the start begins, because seats and cards are reached through
    // it.
    board_.Attach(view);
    BeginStart(&TableView());
}

const CTableView& CGameManagerTaLa::TableView() const {
    return (view_ != nullptr ? *view_ : kNoView).table;
}

CPlayerTaLa& CGameManagerTaLa::Own() const {
    // Callers use the result without a null test, which is why a seat comes back even when the
    // board is not attached.
    CPlayerTaLa* seat = board_.IsAttached() ? board_.Seat(0) : nullptr;
    return seat != nullptr ? *seat : gNoSeat;
}

void CGameManagerTaLa::ShowButton(CButton* button, bool shown) const {
    // Accepts a null or not yet created button, so callers may pass a view's button without
    // testing it.
    if (button != nullptr && button->IsCreated()) {
        button->SetVisible(shown);
    }
}

// ---- frame

void CGameManagerTaLa::OnTurnTimeUp() {
    // turnsOver_ is set by the last discard and by a full win, after which no move is due. A full
    // win waiting on its timer also blocks the automatic move, which would otherwise discard from
    // the winning hand.
    if (state_ != STATE_PLAYING || !IsOwnTurn() || turnsOver_ || IsFullWinPending()) {
        return;
    }
    if (playerState_ == PHASE_DRAW) {
        PlayerAutoAddCard();
    } else {
        PlayerAutoThrowCard();
    }
}

void CGameManagerTaLa::TakeTurn(const ObjectPtr& params, bool keepLength) {
    // Replaces the acting seat with the next one to move, so a handler that still needs the acting
    // seat must read it before this call.
    currentSeat_ = GetValueOfSmartPointer(params->GetInt(Params::CURRENT_NO_PLAYER));
    playerState_ = GetValueOfSmartPointer(params->GetInt(Params::PLAYER_STATE));
    const float remain = table::ReadSeconds(params, Params::TIME_REMAIN);
    // Laying down and sending keep the turn going. With a clock of 20 seconds and 12 left,
    // keepLength gives 12 of 20; without it the clock would restart as a full 12 of 12.
    const float length = keepLength ? std::max(GetTurnClock().GetLength(), remain) : remain;
    StartTurnClock(GetPlayerIndex(currentSeat_), length, remain);
}

bool CGameManagerTaLa::OnTableButton(CButton* button) {
    if (view_ == nullptr) {
        return false;
    }
    const CTaLaView& v = *view_;
    if (button == v.arrange) {
        buttons_.XepBai_OnClick(*this);
    } else if (button == v.discard) {
        buttons_.DanhBai_OnClick(*this);
    } else if (button == v.draw) {
        buttons_.BocBai_OnClick(*this);
    } else if (button == v.eat) {
        buttons_.AnBai_OnClick(*this);
    } else if (button == v.send) {
        buttons_.GuiBai_OnClick(*this);
    } else if (button == v.layDown) {
        buttons_.HaBai_OnClick(*this);
    } else {
        // Whatever is no table button may be a card; the board's answer tells the caller whether
        // the tap was used.
        return board_.OnCardTapped(button);
    }
    return true;
}

// ---- seats

bool CGameManagerTaLa::IsSeatInGame(int seat) const {
    const CPlayerTaLa* s = board_.Seat(seat);
    // Numbers 1 to the player count take part in the running game; a higher number is outside it.
    return state_ == STATE_PLAYING && s != nullptr && s->GetSeatNumber() >= 1 &&
           s->GetSeatNumber() <= GetPlayerCount();
}

void CGameManagerTaLa::OnSeatListed(const CListedSeat& listed) {
    CPlayerTaLa* seat = board_.Seat(listed.index);
    if (seat == nullptr) {
        return;
    }
    seat->SetPlayerExtraInfo(listed.number);
    if (listed.fromSnapshot) {
        // The players of the running game are ready, the waiters not.
        seat->SetReady(listed.inHand);
        // Cards are loaded only for a player in the hand of a running game; a waiter's entry sets
        // readiness and nothing else.
        if (state_ == STATE_PLAYING && listed.inHand && listed.player) {
            LoadSeatCards(listed.index, listed.player);
        }
    }
}

// ---- snapshot

void CGameManagerTaLa::SetTitle(const ObjectPtr& params) {
    CText* title = view_ != nullptr ? view_->title : nullptr;
    if (title == nullptr || !title->IsCreated()) {
        return;
    }
    const auto room = CGlobal::Network.LastJoinedRoom();
    // Without a joined room the title shows 0 as the table number.
    const long id = room ? room->Id() : 0;
    const std::string stake = table::StakeText(GetValueOfSmartPointer(params->GetDouble(Params::GAME_CASH)));
    title->SetText("PHỎM - B%ld - CƯỢC %s", id, stake.c_str());
}

void CGameManagerTaLa::LoadSeatCards(int index, const ObjectPtr& player) {
    // The caller has already made sure that this seat exists, so the pointer is used untested.
    CPlayerTaLa* seat = board_.Seat(index);
    seat->Discards() = ReadCards(player, Params::CARD_THROW);
    seat->Eaten() = ReadCards(player, Params::CARD_EAT);
    seat->Laid() = ReadMelds(player->GetSFSArray(Params::CARD_FLIP));
    // Gathers discards, eaten cards and laid melds, the cards that lie open, so that their widgets
    // are shown at this seat before the layout moves them.
    std::vector<long> shown = seat->Discards();
    shown.insert(shown.end(), seat->Eaten().begin(), seat->Eaten().end());
    for (const auto& meld : seat->Laid()) {
        shown.insert(shown.end(), meld.begin(), meld.end());
    }
    for (long id : shown) {
        board_.ShowAtSeat(id, index);
    }
    // The eaten border marks cards within the own hand; the eaten cards of other seats go without
    // it here.
    if (index == 0) {
        for (long id : seat->Eaten()) {
            if (CCardTala* card = board_.Card(id)) {
                card->ShowEatenBorder(true);
            }
        }
    }
}

void CGameManagerTaLa::LoadOwnHand(const ObjectPtr& params) {
    // Replaces the hand outright. An id without a widget stays in the list but has nothing to show
    // or select.
    Own().Hand() = ReadCards(params, Params::CARD_IN_HAND);
    for (long id : Own().Hand()) {
        if (CCardTala* card = board_.Card(id)) {
            card->SetVisible(true);
            card->selectable = true;
            card->selected = false;
        }
    }
}

void CGameManagerTaLa::LoadTableSnapshot(const ObjectPtr& params) {
    // A visit starts from an empty table, whatever an earlier game left on it.
    boardCleared_ = false;
    ClearBoardOnce();
    // A full win held back from before the snapshot would send melds of a state that is gone.
    Unschedule(FULL_WIN_TIMER);
    turnsOver_ = false;
    StopTurnClock();
    DisableButton();
    HideReadyButton();
    ShowButton(view_ != nullptr ? view_->arrange : nullptr, false);
    SetTitle(params);
    // Set before the seats are loaded, because OnSeatListed reads state_ to decide whether a seat
    // has cards to show.
    state_ = GetValueOfSmartPointer(params->GetInt(Params::GAME_STATE));
    smsNumber_ = GetValueOfSmartPointer(params->GetUtfString(Params::SMS_NUMBER));
    smsContent_ = GetValueOfSmartPointer(params->GetUtfString(Params::SMS_CONTENT));
    LoadSnapshotSeats(params);
    if (state_ == STATE_PLAYING) {
        currentSeat_ = GetValueOfSmartPointer(params->GetInt(Params::CURRENT_NO_PLAYER));
        playerState_ = GetValueOfSmartPointer(params->GetInt(Params::PLAYER_STATE));
        // The snapshot's time left counts against the table's whole turn.
        StartTurnClock(GetPlayerIndex(currentSeat_), params);
        cardsRemaining_ = GetValueOfSmartPointer(params->GetInt(Params::CARDS_REMAIN));
        board_.ShowStock(cardsRemaining_);
        // A watcher has no hand, so the own turn, its buttons and the arrangements are left out.
        if (IsLocalInGame()) {
            LoadOwnTurn(params);
        }
        // The lists of the seats are complete by now; these calls place the widgets that the lists
        // name.
        MoveThrowCardToPos(false);
        MoveEatCardToPos();
        MoveFlipCardToPos();
    } else if (state_ == STATE_READY_PHASE) {
        ShowReadyButton();
    } else if (state_ == STATE_WAITING_PLAYERS) {
        GameWaitPlayer();
    }
}

void CGameManagerTaLa::LoadOwnTurn(const ObjectPtr& params) {
    LoadOwnHand(params);
    RecomputeArrangements();
    ShowButton(view_->arrange, true);
    const int discards = static_cast<int>(Own().Discards().size());
    const long eatable = EatableCard();
    // In the draw phase the card in question is the one that may be eaten, or -1 when there is
    // none.
    if (IsOwnTurn() && playerState_ == PHASE_DRAW) {
        actionCard_ = eatable;
    }
    board_.ShowTurnButtons(
        tala::TurnButtons(IsOwnTurn(), playerState_, eatable > 0 && CheckCanEat(eatable) == 1, discards));
    // Three own discards mark the turn on which melds are laid down; AfterOwnPick and
    // PlayerAutoThrowCard use the same count.
    if (IsOwnTurn() && playerState_ == PHASE_DISCARD && discards == 3) {
        GuideCard();
    }
    // Laid out last, after GuideCard may have changed the selection.
    MoveUserCardToPos(0, false);
}

// ---- the rule core

ConstantTaLa::TableMelds CGameManagerTaLa::TableMelds() {
    // Slot number - 1 belongs to seat number. A seat that cannot be found keeps an empty slot, so
    // the others do not shift. The clamp keeps a negative count from becoming a huge size.
    ConstantTaLa::TableMelds table(static_cast<size_t>(std::max(0, GetPlayerCount())));
    for (int number = 1; number <= GetPlayerCount(); ++number) {
        if (CPlayerTaLa* seat = board_.Seat(GetPlayerIndex(number))) {
            // Sorts the seat's own list, not a copy. The meld places handed to the rule core
            // therefore match the places ApplySends looks up later.
            TaLaRules::SortLaidMelds(seat->Laid());
            table[static_cast<size_t>(number - 1)] = seat->Laid();
        }
    }
    return table;
}

long CGameManagerTaLa::EatableCard() const {
    const CPlayerTaLa* before =
        board_.Seat(GetPlayerIndex(TaLaRules::PreviousSeat(GetLocalSeatNumber(), GetPlayerCount())));
    // The own seat can turn up as the one before, and a player cannot eat from himself; this case
    // and an empty discard row both give -1.
    if (before == nullptr || before == &Own() || before->Cards().discards.empty()) {
        return -1;
    }
    return before->Cards().discards.back();
}

int CGameManagerTaLa::CheckCanEat(long card) const {
    // Callers treat 1 as permission to eat and any other value as a refusal.
    return TaLaRules::CheckCanEat(card, Own().Cards().hand, Own().Cards().eaten);
}

void CGameManagerTaLa::RecomputeArrangements() {
    Own().Arrangements() = TaLaRules::XepCacPhom(Own().Hand(), Own().Eaten());
    // Both cursors belong to the old arrangements, so a new list sets them back to their starting
    // values. This is needed after any change of the hand or the eaten cards, before AutoCardSort
    // steps on.
    arrangementCursor_ = static_cast<int>(Own().Arrangements().size());
    orderingCursor_ = 0;
}

void CGameManagerTaLa::AutoCardSort() {
    const TaLaRules::SortPress press =
        TaLaRules::AutoCardSort(Own().Hand(), Own().Arrangements(), arrangementCursor_, orderingCursor_);
    Own().Hand() = press.hand;
    MoveUserCardToPos(0, false);
    if (press.arranged) {
        // The sound goes with a press that produced an arrangement; other presses still lay out
        // the returned hand in silence.
        CGlobal::Function.PlaySound(assets::SoundFile(SOUND_XEP_BAI));
    }
}

void CGameManagerTaLa::GuideCard() {
    // Reads the arrangements as they stand, so they must be recomputed first when the hand has
    // changed.
    board_.Select(TaLaRules::GuideCard(Own().Cards(), Own().Arrangements(), TableMelds()));
}

int CGameManagerTaLa::CheckU() {
    const TaLaRules::FullWin win = TaLaRules::CheckU(Own().Cards(), Own().Arrangements(), TableMelds());
    if (!win.found) {
        return 0;
    }
    MoveUserCardToPos(0, false);
    // The 1 returned below means that a full win was found. UserFullWin sends nothing when the
    // turn is another player's, yet the result is still 1.
    UserFullWin(win.melds, win.sends);
    return 1;
}

void CGameManagerTaLa::UserFullWin(const Melds& melds, const std::vector<CardSend>& sends) {
    if (!IsOwnTurn()) {
        return;
    }
    // Built now and captured with the timer, so the request carries the melds and sends found at
    // this moment even if the hand is rearranged during the delay.
    ObjectPtr params = SendsObject(sends, MeldsObject(melds, NewParams()));
    // Held back for a moment; a result, a new snapshot or the end of the visit drops it.
    Schedule(
        FULL_WIN_DELAY, [this, params] { SendOwnRequest(PLAYER_FULL_WIN, params); }, FULL_WIN_TIMER);
}

// ---- requests

CTableCore::ObjectPtr CGameManagerTaLa::NewParams() {
    return boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
}

CTableCore::ObjectPtr CGameManagerTaLa::MeldsObject(const Melds& melds, ObjectPtr params) {
    auto list = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
    for (const auto& meld : melds) {
        auto object = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
        // The protocol takes 32-bit numbers while cards are kept as long, hence the copy into a
        // new vector.
        object->PutIntArray(Params::CARD_FLIP_PHOM, std::vector<std::int32_t>(meld.begin(), meld.end()));
        list->AddSFSObject(object);
    }
    // Adds to the parameters passed in and returns the same object, which lets UserFullWin put
    // melds and sends into one request.
    params->PutSFSArray(Params::CARD_FLIP, list);
    return params;
}

CTableCore::ObjectPtr CGameManagerTaLa::SendsObject(const std::vector<CardSend>& sends, ObjectPtr params) {
    auto list = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
    for (const CardSend& send : sends) {
        auto object = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
        // Writes the same three keys that ReadSends reads; a change to one has to be made in the
        // other.
        object->PutInt(Params::CARD_TO_SEND, static_cast<std::int32_t>(send.card));
        object->PutInt(Params::SEND_TO_NO_PLAYER, send.seat);
        object->PutInt(Params::INDEX_OF_PHOM, send.meldIndex);
        list->AddSFSObject(object);
    }
    params->PutSFSArray(Params::CARD_SEND, list);
    return params;
}

void CGameManagerTaLa::PlayerAutoAddCard() {
    board_.ShowTurnButtons({});
    SendOwnRequest(PLAYER_ADD_CARD, NewParams());
}

void CGameManagerTaLa::PlayerAutoThrowCard() {
    board_.ShowTurnButtons({});
    // On the lay-down turn the melds are requested ahead of the discard. The call only sends: the
    // hand itself changes when PlayerFlipCard comes back.
    if (Own().Discards().size() == 3) {
        PlayerAutoFlipCard();
    }
    RecomputeArrangements();
    const long card = TaLaRules::GetAutoThrowCard(Own().Arrangements());
    // A negative card means the arrangements offer none to throw, so the turn ends here without a
    // discard request.
    if (card < 0) {
        engine::Log("CGameManagerTaLa::PlayerAutoThrowCard no card to discard");
        return;
    }
    actionCard_ = card;
    ObjectPtr params = NewParams();
    params->PutInt(Params::CARD_IN_ACTION, static_cast<std::int32_t>(card));
    SendOwnRequest(PLAYER_THROW_CARD, params);
}

void CGameManagerTaLa::PlayerAutoFlipCard() {
    const Melds melds = TaLaRules::GetAutoFlipMelds(Own().Arrangements());
    // Without a meld there is nothing to lay down and no empty request goes out.
    if (!melds.empty()) {
        SendOwnRequest(PLAYER_FLIP_CARD, MeldsObject(melds, NewParams()));
    }
}

// ---- commands of the game

bool CGameManagerTaLa::DoTableCommand(const std::string& command, const ObjectPtr& params) {
    if (command == PLAYER_THROW_CARD) {
        PlayerThrowCard(params);
    } else if (command == PLAYER_EAT_CARD) {
        PlayerEatCard(params);
    } else if (command == PLAYER_ADD_CARD) {
        PlayerAddCard(params);
    } else if (command == PLAYER_FLIP_CARD) {
        PlayerFlipCard(params);
    } else if (command == PLAYER_SEND_CARD) {
        PlayerSendCard(params);
    } else if (command == PLAYER_FULL_WIN) {
        PlayerFullWin(params);
    } else if (command == GAME_WAIT_PLAYER) {
        GameWaitPlayer();
    } else if (command == GAME_WAITING) {
        GameWaiting(params);
    } else if (command == GAME_START) {
        GameStart(params);
    } else if (command == GAME_FINISH) {
        GameFinished(params);
    } else if (command == PLAYER_READY) {
        PlayerReady(params);
    } else if (command == PLAYER_EARN_EXP) {
        PlayerEarnExp(params);
    } else if (command == PLAYER_CHANGE_CASH) {
        ChangeSeatCash(params, true);
    } else {
        // Any other name is reported as not handled and leaves the state untouched.
        return false;
    }
    return true;
}

void CGameManagerTaLa::GameWaitPlayer() {
    state_ = STATE_WAITING_PLAYERS;
    StopTurnClock();
    // The state and the clock have changed already; a false result only leaves the cards on the
    // table as they are.
    if (!BeginWaitingForPlayers()) {
        return;
    }
    // Done separately because ClearBoardOnce does nothing when the board has been cleared before.
    Own().ClearGameInfo();
    ClearBoardOnce();
}

void CGameManagerTaLa::GameWaiting(const ObjectPtr& params) {
    // Unlike the wait for players, a refused ready phase leaves state_ as it was.
    if (!BeginReadyPhase(params)) {
        return;
    }
    state_ = STATE_READY_PHASE;
    DisableButton();
}

bool CGameManagerTaLa::AfterOwnPick() {
    RecomputeArrangements();
    // Tested before any button appears: a found full win takes the place of the discard. CheckU
    // has laid the hand out by then, so callers skip their own layout when this returns true.
    if (CheckU() == 1) {
        DisableButton();
        return true;
    }
    const int discards = static_cast<int>(Own().Discards().size());
    board_.ShowTurnButtons(tala::TurnButtons(true, PHASE_DISCARD, false, discards));
    if (discards == 3) {
        GuideCard();
    }
    return false;
}

void CGameManagerTaLa::GameStart(const ObjectPtr& params) {
    // A finished game still on the table goes before the deal.
    ClearBoardOnce();
    // A full win still held back belongs to the previous deal.
    Unschedule(FULL_WIN_TIMER);
    turnsOver_ = false;
    state_ = STATE_PLAYING;
    // The player count is needed further down: CheckU reads the table's melds through TableMelds,
    // which walks seats 1 to that count.
    SetSeatCounts(GetValueOfSmartPointer(params->GetInt(Params::NO_PLAYER)),
                  GetValueOfSmartPointer(params->GetInt(Params::TOTAL_PLAYER)), 0);
    cardsRemaining_ = GetValueOfSmartPointer(params->GetInt(Params::CARDS_REMAIN));
    board_.ShowStock(cardsRemaining_);
    currentSeat_ = GetValueOfSmartPointer(params->GetInt(Params::CURRENT_NO_PLAYER));
    FillFromList(params, true);
    LoadOwnHand(params);
    CGlobal::Function.PlaySound(assets::SoundFile(SOUND_CHIA_BAI));
    // AutoCardSort steps through the arrangements, so they are worked out from the new hand first.
    RecomputeArrangements();
    AutoCardSort();
    HideReadyButton();
    ShowButton(view_ != nullptr ? view_->arrange : nullptr, true);
    DisableButton();
    // The starter discards first: the deal's turn is its discard phase.
    const float remain = table::ReadSeconds(params, Params::TIME_REMAIN);
    playerState_ = PHASE_DISCARD;
    StartTurnClock(GetPlayerIndex(currentSeat_), remain, remain);
    // With a full win in the dealt hand the discard button stays hidden, whether or not the local
    // player is the starter.
    if (CheckU() == 0 && IsOwnTurn()) {
        ShowButton(view_ != nullptr ? view_->discard : nullptr, true);
        CGlobal::Function.Vibrate();
    }
}

void CGameManagerTaLa::PlayerReady(const ObjectPtr& params) {
    const int index = GetPlayerIndex(GetValueOfSmartPointer(params->GetUtfString(Params::USER_NAME)));
    CPlayerTaLa* seat = board_.Seat(index);
    if (seat == nullptr) {
        return;
    }
    seat->SetReady(GetValueOfSmartPointer(params->GetBool(Params::IS_READY)));
    // The finished game stays on view until the local player is ready; other players' readiness
    // does not clear it.
    if (index == 0) {
        ShowReadyButton();
        ClearBoardOnce();
    }
}

void CGameManagerTaLa::TakeFromOwnHand(long id) {
    Erase(Own().Hand(), id);
    // The widget is left visible because the card moves on to the table; it merely stops answering
    // as a hand card.
    if (CCardTala* card = board_.Card(id)) {
        card->selectable = false;
        card->selected = false;
    }
}

void CGameManagerTaLa::PlayerThrowCard(const ObjectPtr& params) {
    CGlobal::Function.PlaySound(assets::SoundFile(SOUND_HA_BAI));
    // This is the seat that threw; TakeTurn below overwrites it with the seat whose turn comes
    // next.
    currentSeat_ = GetValueOfSmartPointer(params->GetInt(Params::NO_PLAYER));
    actionCard_ = GetValueOfSmartPointer(params->GetInt(Params::CARD_IN_ACTION));
    const int index = GetPlayerIndex(currentSeat_);
    if (CPlayerTaLa* seat = board_.Seat(index)) {
        seat->Discards().push_back(actionCard_);
        seat->SetTurnPercent(0);
        // The own card is on view in the hand already. Another player's card has to be brought up
        // at that seat before it can move to the discards.
        if (index == 0) {
            TakeFromOwnHand(actionCard_);
        } else {
            board_.ShowAtSeat(actionCard_, index);
        }
    }
    MoveThrowCardToPos(false);
    if (index == 0) {
        // The thrown card has left the hand, so arrangements that still contain it are replaced
        // before the next check reads them.
        RecomputeArrangements();
        MoveUserCardToPos(0, false);
    }
    // The count comes from the latest draw, deal or snapshot; a discard brings no new one. At 0
    // the return also skips TakeTurn, and turnsOver_ keeps an expiring clock from acting.
    if (cardsRemaining_ < 1) {
        // The last discard ends the game; its result follows.
        turnsOver_ = true;
        DisableButton();
        return;
    }
    TakeTurn(params, false);
    // Asked after TakeTurn, when currentSeat_ names the next player and the new discard is already
    // in its row for EatableCard.
    if (IsOwnTurn()) {
        const long eatable = EatableCard();
        // With nothing to eat, actionCard_ keeps the card just thrown.
        actionCard_ = eatable > 0 ? eatable : actionCard_;
        board_.ShowTurnButtons(
            tala::TurnButtons(true, PHASE_DRAW, eatable > 0 && CheckCanEat(eatable) == 1, 0));
        CGlobal::Function.Vibrate();
    } else {
        DisableButton();
    }
}

void CGameManagerTaLa::PlayerAddCard(const ObjectPtr& params) {
    CGlobal::Function.PlaySound(assets::SoundFile(SOUND_BOC_BAI));
    currentSeat_ = GetValueOfSmartPointer(params->GetInt(Params::CURRENT_NO_PLAYER));
    // currentSeat_ has just been set to the player who drew. For another seat the drawn id is not
    // read and no card joins a list; just the movement is shown.
    if (IsOwnTurn()) {
        actionCard_ = GetValueOfSmartPointer(params->GetInt(Params::CARD_IN_ACTION));
        Own().Hand().push_back(actionCard_);
        if (CCardTala* card = board_.Card(actionCard_)) {
            card->SetVisible(true);
            card->selectable = true;
            card->selected = false;
        }
        // A full win has laid the hand out within CheckU, so the layout runs only when there was
        // none.
        if (!AfterOwnPick()) {
            MoveUserCardToPos(0, false);
        }
    } else {
        DisableButton();
        MoveCloneCardToPos();
    }
    TakeTurn(params, false);
    cardsRemaining_ = GetValueOfSmartPointer(params->GetInt(Params::CARDS_REMAIN));
    board_.ShowStock(cardsRemaining_);
}

void CGameManagerTaLa::PlayerEatCard(const ObjectPtr& params) {
    CGlobal::Function.PlaySound(assets::SoundFile(SOUND_AN_BAI));
    const int eater = GetValueOfSmartPointer(params->GetInt(Params::NO_PLAYER));
    const int players = GetPlayerCount();
    currentSeat_ = eater;
    actionCard_ = GetValueOfSmartPointer(params->GetInt(Params::CARD_IN_ACTION));
    const int loser = TaLaRules::PreviousSeat(eater, players);
    if (CPlayerTaLa* before = board_.Seat(GetPlayerIndex(loser))) {
        // The card leaves the discards of the seat before the eater, so the rows balanced below no
        // longer count it.
        Erase(before->Discards(), actionCard_);
    }
    const int eaterIndex = GetPlayerIndex(eater);
    if (CPlayerTaLa* seat = board_.Seat(eaterIndex)) {
        seat->Eaten().push_back(actionCard_);
    }
    if (const ArrayPtr affects = params->GetSFSArray(Params::USER_AFFECT)) {
        for (size_t i = 0; i < affects->Size(); ++i) {
            if (const ObjectPtr affect = affects->GetSFSObject(i)) {
                ChangeSeatCash(affect, true);
            }
        }
    }
    if (eaterIndex == 0) {
        // An own eaten card is held in both Eaten and Hand until its meld is laid down: the rules
        // must know it as eaten while it is arranged with the rest. For other seats Eaten alone
        // holds it.
        Own().Hand().push_back(actionCard_);
        if (CCardTala* card = board_.Card(actionCard_)) {
            card->selectable = true;
            card->selected = false;
            card->SetVisible(true);
            card->ShowEatenBorder(true);
        }
    }
    MoveDiscardsOn(loser);
    MoveThrowCardToPos(false);
    if (eaterIndex == 0) {
        if (!AfterOwnPick()) {
            // Sorting brings the eaten card into an arrangement and lays out the hand in the same
            // step.
            AutoCardSort();
        }
    } else {
        DisableButton();
        MoveEatCardToPos();
    }
    TakeTurn(params, false);
}

void CGameManagerTaLa::MoveDiscardsOn(int loser) {
    // The rows stay level in turn order: the discards before the loser move on by one.
    const int players = GetPlayerCount();
    std::vector<std::vector<long>> rows(static_cast<size_t>(players));
    for (int number = 1; number <= players; ++number) {
        if (CPlayerTaLa* seat = board_.Seat(GetPlayerIndex(number))) {
            rows[static_cast<size_t>(number - 1)] = seat->Discards();
        }
    }
    // Works on copies of the rows, indexed by seat number - 1. An empty answer means that nothing
    // moved, and the seats keep their lists.
    if (TaLaRules::RebalanceDiscards(rows, loser, players).empty()) {
        return;
    }
    for (int number = 1; number <= players; ++number) {
        if (CPlayerTaLa* seat = board_.Seat(GetPlayerIndex(number))) {
            seat->Discards() = rows[static_cast<size_t>(number - 1)];
        }
    }
}

void CGameManagerTaLa::PlayerFlipCard(const ObjectPtr& params) {
    CGlobal::Function.PlaySound(assets::SoundFile(SOUND_HA_BAI));
    currentSeat_ = GetValueOfSmartPointer(params->GetInt(Params::CURRENT_NO_PLAYER));
    const int index = GetPlayerIndex(currentSeat_);
    const Melds melds = ReadMelds(params->GetSFSArray(Params::CARD_FLIP));
    if (CPlayerTaLa* seat = board_.Seat(index)) {
        for (const auto& meld : melds) {
            seat->Laid().push_back(meld);
            for (long id : meld) {
                board_.ShowAtSeat(id, index);
                if (index == 0) {
                    TakeFromOwnHand(id);
                }
                // An eaten card that has been laid leaves Eaten; otherwise it would be listed
                // twice on the table and would still bind the arrangements of the remaining hand.
                Erase(seat->Eaten(), id);
            }
        }
    }
    if (index == 0) {
        // The order matters: the arrangements must describe the hand without the laid cards before
        // GuideCard chooses from it, and the layout follows the choice.
        RecomputeArrangements();
        board_.ShowTurnButtons(tala::ButtonsAfterLayDown());
        GuideCard();
        MoveUserCardToPos(0, false);
    } else {
        DisableButton();
    }
    MoveFlipCardToPos();
    // The same player goes on to send or discard, so the clock keeps its full length.
    TakeTurn(params, true);
}

void CGameManagerTaLa::ApplySends(int sender, const std::vector<CardSend>& sends, bool onlyHidden) {
    const int index = GetPlayerIndex(sender);
    CPlayerTaLa* seat = board_.Seat(index);
    for (const CardSend& send : sends) {
        CCardTala* card = board_.Card(send.card);
        // With onlyHidden, cards that are visible already are not brought up again at the seat; a
        // full win uses this, a plain send does not.
        if (seat != nullptr && (!onlyHidden || (card != nullptr && !card->GetVisible()))) {
            board_.ShowAtSeat(send.card, index);
        }
        if (seat != nullptr) {
            Erase(seat->Hand(), send.card);
        }
        if (index == 0) {
            TakeFromOwnHand(send.card);
        }
        CPlayerTaLa* target = board_.Seat(GetPlayerIndex(send.seat));
        // The card has left the sender's hand by now, so a wrong target loses only its place in a
        // meld. A seat with two laid melds accepts the places 0 and 1; the bound is tested here
        // because the place comes from the server.
        if (target == nullptr || send.meldIndex < 0 ||
            send.meldIndex >= static_cast<int>(target->Laid().size())) {
            engine::Log("CGameManagerTaLa card %ld sent to meld %d of seat %d, which is not laid", send.card,
                        send.meldIndex, send.seat);
            continue;
        }
        target->Laid()[static_cast<size_t>(send.meldIndex)].push_back(send.card);
    }
}

void CGameManagerTaLa::PlayerSendCard(const ObjectPtr& params) {
    currentSeat_ = GetValueOfSmartPointer(params->GetInt(Params::CURRENT_NO_PLAYER));
    ApplySends(currentSeat_, ReadSends(params->GetSFSArray(Params::CARD_SEND)), false);
    MoveFlipCardToPos();
    // The sent cards are out of the own hand, so arrangements and layout are renewed before the
    // remaining buttons are offered.
    if (GetPlayerIndex(currentSeat_) == 0) {
        RecomputeArrangements();
        MoveUserCardToPos(0, false);
        board_.ShowTurnButtons(tala::ButtonsAfterLayDown());
    } else {
        DisableButton();
    }
    TakeTurn(params, true);
}

void CGameManagerTaLa::PlayerFullWin(const ObjectPtr& params) {
    // The game is over; its result follows.
    turnsOver_ = true;
    StopTurnClock();
    // The win has been announced, so an own request still waiting would come too late.
    Unschedule(FULL_WIN_TIMER);
    currentSeat_ = GetValueOfSmartPointer(params->GetInt(Params::NO_PLAYER));
    const int index = GetPlayerIndex(currentSeat_);
    if (CPlayerTaLa* seat = board_.Seat(index)) {
        for (const auto& meld : ReadMelds(params->GetSFSArray(Params::CARD_FLIP))) {
            seat->Laid().push_back(meld);
            for (long id : meld) {
                CCardTala* card = board_.Card(id);
                // Cards already on view, such as those of the own hand, are left where they are;
                // just the hidden ones of another seat are brought up.
                if (card != nullptr && !card->GetVisible()) {
                    board_.ShowAtSeat(id, index);
                }
                if (index == 0) {
                    TakeFromOwnHand(id);
                }
                Erase(seat->Eaten(), id);
            }
        }
    }
    // Applied after the melds, because a send may point to a meld that the winner has laid in this
    // same command.
    ApplySends(currentSeat_, ReadSends(params->GetSFSArray(Params::CARD_SEND)), true);
    if (index == 0) {
        MoveUserCardToPos(0, false);
    }
    DisableButton();
    MoveFlipCardToPos();
}

void CGameManagerTaLa::GameFinished(const ObjectPtr& params) {
    // Ready marks the players of a hand, so a game that was merely watched is not counted.
    if (Own().IsReady()) {
        CountFinishedHand();
    }
    Unschedule(FULL_WIN_TIMER);
    StopTurnClock();
    // The choice yields a temporary copy of the seat list, which the loop keeps alive; without a
    // view it is empty and the loop does nothing.
    for (CPlayerTaLa* seat : view_ != nullptr ? view_->seats : std::vector<CPlayerTaLa*>()) {
        seat->SetTurnPercent(0);
    }
    state_ = STATE_FINISHED;
    const ArrayPtr affects = params->GetSFSArray(Params::USER_AFFECT);
    const size_t n = affects ? affects->Size() : 0;
    for (size_t i = 0; i < n; ++i) {
        const ObjectPtr affect = affects->GetSFSObject(i);
        if (!affect) {
            continue;
        }
        ShowResultOf(affect);
    }
    ShowButton(view_ != nullptr ? view_->arrange : nullptr, false);
    DisableButton();
    // The result stays on the table. Lowering the flag makes the next ClearBoardOnce, at
    // readiness, a deal or a wait for players, really clear it.
    boardCleared_ = false;
}

void CGameManagerTaLa::ShowResultOf(const ObjectPtr& affect) {
    const int index = GetPlayerIndex(GetValueOfSmartPointer(affect->GetInt(Params::NO_PLAYER)));
    CPlayerTaLa* seat = board_.Seat(index);
    if (seat == nullptr) {
        return;
    }
    // A hand is replaced only when the result brings one; otherwise the list the seat already has
    // is shown.
    if (affect->ContainsKey(Params::CARD_IN_HAND)) {
        seat->Hand() = ReadCards(affect, Params::CARD_IN_HAND);
    }
    ChangeSeatCash(affect, true);
    if (index == 0) {
        const double amount = GetValueOfSmartPointer(affect->GetDouble(Params::USER_CASH_AFFECT));
        // A result of exactly 0 plays the winner's sound, as the test asks for a negative amount.
        CGlobal::Function.PlaySound(assets::SoundFile(amount < 0 ? SOUND_LOSE : SOUND_WINER));
    }
    for (long id : seat->Hand()) {
        CCardTala* card = board_.Card(id);
        if (card == nullptr) {
            continue;
        }
        if (index == 0) {
            // The own hand stays where it is; nothing moves any more.
            card->selectable = false;
            card->draggable = false;
        } else {
            board_.ShowAtSeat(id, index);
        }
    }
    // Other seats get their revealed hand laid out once its cards have been shown, and the
    // discards are placed anew beside it.
    if (index != 0) {
        MoveUserCardToPos(index, false);
        MoveThrowCardToPos(true);
    }
}

// ---- clearing

void CGameManagerTaLa::ClearBoardOnce() {
    // The flag makes repeated calls harmless: several commands may ask for a clean table, and the
    // first one does the work. Without a view the flag stays down, so a later call can still
    // clear.
    if (boardCleared_ || view_ == nullptr) {
        return;
    }
    boardCleared_ = true;
    board_.HideAllCards();
    for (CPlayerTaLa* seat : view_->seats) {
        seat->ClearGameInfo();
    }
    SetWaiterCount(0);
}

void CGameManagerTaLa::ClearBoard() {
    Unschedule(FULL_WIN_TIMER);
    // Lowered to force the clearing even when the board was cleared before; cards may have been
    // shown since.
    boardCleared_ = false;
    ClearBoardOnce();
    DisableButton();
    ShowButton(view_ != nullptr ? view_->arrange : nullptr, false);
}
