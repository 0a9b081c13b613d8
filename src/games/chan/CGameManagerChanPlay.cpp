// The Chan manager's play: the deal, the turn's commands, the win, the result, the finish, the stock
// view, the hint and the voices.

#include <algorithm>

#include "games/chan/CGameManagerChan.h"
#include "games/chan/rules/ChanCard.h"
#include "games/chan/rules/ConstantChan.h"
#include "net/CGameUserData.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "screens/CGui.h"
#include "table/TableValues.h"
#include "util/CAssets.h"
#include "util/Layout.h"

namespace cmd = ConstantChan::Commands;
namespace key = ConstantChan::Constants;
namespace audio = ConstantChan::Audios;
using e::GetValueOfSmartPointer;

namespace {

// The deal's steps, in seconds from its start.
constexpr float kDealSlide = 0.07f * CChanBoard::DEAL_CARDS + 0.2f;
// Counted from the start of the deal, like the other two steps, not from the step before it. The
// turn card shows half a second after the slide begins and the deal ends 1.6 s after that, so a
// longer slide pushes both later steps back by the same amount.
constexpr float kDealTurnCard = kDealSlide + 0.5f;
constexpr float kDealEnd = kDealTurnCard + 0.3f + 0.3f + 1.0f;

// A missing params object or a missing array gives an empty list. Callers assign the result
// straight to a hand or pile, so a field the server leaves out empties that pile rather than
// keeping the old cards.
std::vector<int> Ints(const boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject>& params, const char* name) {
    const auto list = params ? params->GetIntArray(name) : nullptr;
    return list ? std::vector<int>(list->begin(), list->end()) : std::vector<int>();
}

// N is deduced from the clip table, so a table can grow without a change here. The upper bound is
// N - 1 because the draw includes both ends.
template <size_t N>
const char* AnyOf(const char* const (&clips)[N]) {
    return clips[static_cast<size_t>(e::Random(0, static_cast<int>(N) - 1))];
}

// Removes every copy of the id and leaves the list as it was when the id is absent, so callers
// need not look first.
void Erase(std::vector<int>& cards, int id) {
    cards.erase(std::remove(cards.begin(), cards.end(), id), cards.end());
}

// The entry of `name` in a server player list, or null.
boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject> EntryOf(
    const boost::shared_ptr<Sfs2X::Entities::Data::ISFSArray>& list, const std::string& name) {
    // A null list or an empty name ends the loop before its first step, so a seat without a name
    // cannot pick up an entry whose own name is empty.
    for (size_t i = 0; list && !name.empty() && i < list->Size(); ++i) {
        const auto entry = list->GetSFSObject(i);
        if (entry && GetValueOfSmartPointer(entry->GetUtfString(key::PARS_USER_NAME)) == name) {
            return entry;
        }
    }
    return nullptr;
}

}  // namespace

// Compares server indexes, not seats. Callers test currentSeat_ only after this call, because the
// answer to "is it the local seat" depends on the pointer being moved first.
void CGameManagerChan::FollowCurrentPlayer(const ObjectPtr& params) {
    const int index = GetValueOfSmartPointer(params->GetInt(key::PARS_CURRENT_PLAYER));
    if (index != currentIndex_) {
        SetCurrentPlayer(index);
    }
}

// Runs first in both PlayerChoChiu and PlayerChoU, which then rely on the new turnCard_ and
// currentSeat_ to choose cards and buttons.
void CGameManagerChan::ReadOffer(const ObjectPtr& params) {
    PlayClip(audio::AUDIO_NHO_XA);
    playerState_ = GetValueOfSmartPointer(params->GetInt(key::PARS_PLAYER_STATE));
    SetTurnCard(GetValueOfSmartPointer(params->GetInt(key::PARS_TURNING_CARD)));
    FollowCurrentPlayer(params);
}

// ---- the deal

void CGameManagerChan::GameStart(const ObjectPtr& params) {
    SetButtons(0, chan::kBtnStock);
    // The server's state holds only while the player list, the options and the pot are read.
    // STATE_STARTING and then STATE_DEALING replace it below, and from there the deal's own timers
    // move the state on.
    if (const auto state = params->GetInt(key::PARS_GAME_STATE)) {
        state_ = *state;
    }
    const ArrayPtr list = params->GetSFSArray(key::PARS_LIST_PLAYER);
    // Applied before the pot step, which reads each seat's active and ready flags and its name to
    // find the matching entry.
    XepDanhSachPlayer(list);
    ReadOptions(params);
    if (potOption_) {
        // A contribution changes the seat's money to the money the server counted after it.
        for (int i = 0; i < chan::kSeatCount; ++i) {
            const auto entry = Seat(i)->IsActive() && Seat(i)->IsReady() ? EntryOf(list, Seat(i)->_GetUserName())
                                                                          : nullptr;
            if (entry && GetValueOfSmartPointer(entry->GetDouble(key::PARS_CASH_AFFECT)) > 0 &&
                entry->ContainsKey(key::PARS_USER_CASH)) {
                // Takes the server's total instead of subtracting the contribution, so nothing is
                // charged twice. An entry without a positive contribution, or without the total,
                // leaves the seat's money alone.
                Seat(i)->SetUserCash(GetValueOfSmartPointer(entry->GetDouble(key::PARS_USER_CASH)));
            }
        }
        SetTienGa(GetValueOfSmartPointer(params->GetDouble(key::PARS_GOP_GA)));
    }
    SetTimeWaiting(table::ReadSeconds(params, key::PARS_TIME_REMAIN));
    localInHand_ = Own().IsReady();
    state_ = STATE_STARTING;
    playerState_ = GetValueOfSmartPointer(params->GetInt(key::PARS_PLAYER_STATE));
    totalPlayers_ = GetValueOfSmartPointer(params->GetInt(key::PARS_TOTAL_PLAYER));
    SetCurrentPlayer(GetValueOfSmartPointer(params->GetInt(key::PARS_CURRENT_PLAYER)));
    ShowButton(board_.View().ready, false);
    SetButtons(chan::kBtnStock, 0);
    if (board_.View().stockPicture != nullptr) {
        board_.View().stockPicture->SetVisible(true);
    }
    lastWinner_ = GetValueOfSmartPointer(params->GetInt(key::PARS_LAST_WINNER));
    SetTurnCard(GetValueOfSmartPointer(params->GetInt(key::PARS_TURNING_CARD)));
    state_ = STATE_DEALING;
    // Starts the timed deal and returns at once. The lines below run while the cards are still
    // being dealt, so the hand is stored now but fanned only after DealFinished has raised
    // sortPending_.
    ChiaBai(turnCard_);
    SetCardRemain(GetValueOfSmartPointer(params->GetInt(key::PARS_CARDS_REMAIN)));
    Own().Hand() = Ints(params, key::PARS_CARD_IN_HAND);
    // An interval of 0 makes this a poll: DealTurn is called again and again until it unschedules
    // "wait.deal" itself. The lambda holds params, so the command's data outlives this call.
    Repeat(0, [this, params] { DealTurn(params); }, "wait.deal");
}

// The dealer's seat is looked up first because lastWinner_ is reset two lines later. Seat and turn
// card are captured by value, so the timer shows the card this deal began with even if turnCard_
// has changed by then.
void CGameManagerChan::ChiaBai(int turnCard) {
    const int dealer = GetPlayerIndex(lastWinner_, true);
    totalPlayers_ = 2;
    lastWinner_ = 0;
    board_.DealFaceDown();
    Schedule(kDealSlide, [this] { board_.DealSlideAway(); }, "deal.slide");
    Schedule(kDealTurnCard, [this, turnCard, dealer] { board_.DealShowTurnCard(turnCard, dealer); }, "deal.turn");
    Schedule(kDealEnd, [this] { DealFinished(); }, "deal.end");
}

void CGameManagerChan::DealFinished() {
    board_.DealReset();
    // A full win that came during the deal keeps its state.
    if (state_ == STATE_DEALING) {
        state_ = STATE_DEALT;
    }
    // Only asks for the fan. DealTurn sees the flag on its next pass and calls XepBai, so the hand
    // is not fanned while the deal's cards are still moving.
    sortPending_ = true;
}

// Polled by GameStart's "wait.deal". A plain return means "try again", and Unschedule means
// "done". Typical passes: DEALING returns; DEALT with sortPending_ starts the fan; handAnimating_
// returns until the fan is finished; then the turn opens and the state becomes PLAYING.
void CGameManagerChan::DealTurn(const ObjectPtr& params) {
    if (state_ == STATE_DEALING || state_ == STATE_STARTING || state_ == STATE_BUSY) {
        return;
    }
    if (state_ != STATE_DEALT) {
        // The hand ended or was won while it was dealt: the first turn has nothing left to start.
        Unschedule("wait.deal");
        return;
    }
    if (sortPending_) {
        XepBai();
    }
    if (handAnimating_) {
        return;
    }
    // From here on the pass runs to its end, so the poll is dropped first and the opening of the
    // turn happens once per deal.
    Unschedule("wait.deal");
    if (board_.View().stockCount != nullptr) {
        board_.View().stockCount->SetVisible(true);
    }
    if (currentSeat_ == 0 && !Own().HasError() && !GetValueOfSmartPointer(params->GetBool(key::PARS_THIEN_U))) {
        SetButtons(chan::kBtnThrow, 0);
    }
    // GameStart has already set this time, but the deal and the fan have used some of it. Setting
    // it again starts the first turn with the full time the server sent.
    SetTimeWaiting(table::ReadSeconds(params, key::PARS_TIME_REMAIN));
    state_ = STATE_PLAYING;
}

// ---- the turn

void CGameManagerChan::OpenCard(const ObjectPtr& params) {
    const auto time = params->ContainsKey(key::PARS_TIME_REMAIN) ? table::ReadSeconds(params, key::PARS_TIME_REMAIN)
                                                                   : static_cast<float>(DEFAULT_TURN_SECONDS);
    SetTimeWaiting(time);
    SetCardRemain(GetValueOfSmartPointer(params->GetInt(key::PARS_CARDS_REMAIN)));
    playerState_ = GetValueOfSmartPointer(params->GetInt(key::PARS_PLAYER_STATE));
    // Finds the drawing player without moving the turn pointer, so currentSeat_ may be a different
    // seat until a later command moves it. An index no seat holds falls back to the lowest index's
    // seat.
    const int seat = GetPlayerIndex(GetValueOfSmartPointer(params->GetInt(key::PARS_CURRENT_PLAYER)), true);
    // Must come before SetTurnCard: turnCard_ still names the card that was face up, and
    // afterwards nothing here would know which card to bring back to normal size.
    if (CCardChan* previous = board_.Card(turnCard_)) {
        previous->CButton::SetScale(c::GUI_SCALE);
    }
    SetTurnCard(GetValueOfSmartPointer(params->GetInt(key::PARS_TURNING_CARD)));
    if (CPlayerChan* player = Seat(seat)) {
        player->Drawn() = Ints(params, key::PARS_CARD_RIGHT);
        // Uses turnCard_, so the new card has to be set before the history entry is written.
        player->History().push_back({CCardChanHistory::DRAWN, turnCard_});
    }
    PlayClip(audio::AUDIO_BOC_BAI);
    XepBaiDuoiChieu();
    // The clip depends on playerState_ as well as the card, which is why the state is read above,
    // before any voice is chosen.
    PlaySound(turnCard_);
    if (CPlayerChan* current = Seat(currentSeat_)) {
        current->SetTurnPercent(0);
    }
}

void CGameManagerChan::PlayerThrowCard(const ObjectPtr& params) {
    FollowCurrentPlayer(params);
    // Kept for the voice at the end, which compares the card that was face up with the one now
    // thrown.
    const int old = turnCard_;
    SetTurnCard(GetValueOfSmartPointer(params->GetInt(key::PARS_TURNING_CARD)));
    PlayClip(audio::AUDIO_DANH_BAI);
    CPlayerChan* player = Seat(currentSeat_);
    player->Drawn() = Ints(params, key::PARS_CARD_RIGHT);
    // The thrown card leaves the local hand.
    if (currentSeat_ == 0 && std::find(Own().Hand().begin(), Own().Hand().end(), turnCard_) != Own().Hand().end()) {
        Erase(Own().Hand(), turnCard_);
        // The fan is laid again only when the card really was in the hand; a throw the hand no
        // longer holds moves nothing.
        XepLai();
    }
    XepBaiDuoiChieu();
    // The special voice needs a player who has eaten, a thrown card with the same number as the
    // previous face-up card, and an odd draw: 1, 3, 5, 7 or 9 out of 0 to 10, a little under half
    // the time. IsCardId rules out the -1 that turnCard_ holds when no card lies face up.
    if (!player->Eaten().empty() && chan::CardNumber(old) == chan::CardNumber(turnCard_) &&
        chan::IsCardId(old) && e::Random(0, 10) % 2 == 1) {
        PlayClip(AnyOf(audio::AUDIO_AN_GI_DANH_NAY));
    } else {
        PlayClip(chan::ThrowVoice(turnCard_));
    }
}

// Also the middle part of PlayerChiu and PlayerEatCardSaid, which add their own voice after it.
// The eater's piles are replaced by the server's lists, while the seat that lost the card has only
// that one card taken out.
void CGameManagerChan::PlayerEatCard(const ObjectPtr& params) {
    PlayClip(audio::AUDIO_XEP_BAI);
    playerState_ = GetValueOfSmartPointer(params->GetInt(key::PARS_PLAYER_STATE));
    FollowCurrentPlayer(params);
    const float time = table::ReadSeconds(params, key::PARS_TIME_REMAIN);
    SetTimeWaiting(params->ContainsKey(key::PARS_TIME_REMAIN) ? time : static_cast<float>(DEFAULT_TURN_SECONDS));
    if (currentSeat_ == 0) {
        Own().Hand() = Ints(params, key::PARS_CARD_IN_HAND);
        XepLai();
        if (!Own().HasError()) {
            SetButtons(chan::kBtnThrow, 0);
        }
    }
    CPlayerChan* player = Seat(currentSeat_);
    player->Eaten() = Ints(params, key::PARS_CARD_LEFT);
    player->Chiu() = Ints(params, key::PARS_CARD_LEFT_CHIU);
    player->Drawn() = Ints(params, key::PARS_CARD_RIGHT);
    const int eaten = GetValueOfSmartPointer(params->GetInt(key::PARS_TURNING_CARD));
    // The strict lookup gives -1 for an unknown index, so no pile is touched. GetPlayerIndex would
    // fall back to some seat and could take the card from the wrong player.
    const int from = FindSeat(GetValueOfSmartPointer(params->GetInt(key::PARS_PRE_PLAYER)), true);
    if (from >= 0 && from != currentSeat_) {
        Erase(Seat(from)->Drawn(), eaten);
    }
    // Covers a player eating from their own drawn pile, where the test above skips the seat, and a
    // server list that still holds the eaten card.
    Erase(player->Drawn(), eaten);
    // Laid out while turnCard_ still names the eaten card, because the layout passes it to the
    // board as the motion's turn card. Clearing it first would lose that.
    XepBaiDuoiChieu();
    // The eaten card lies face up no more.
    if (eaten == turnCard_) {
        SetTurnCard(-1);
    }
}

void CGameManagerChan::PlayerEatCardSaid(const ObjectPtr& params) {
    PlayerEatCard(params);
    PlayClip(AnyOf(audio::AUDIO_AN_BAI));
}

void CGameManagerChan::PlayerChiu(const ObjectPtr& params) {
    playerState_ = GetValueOfSmartPointer(params->GetInt(key::PARS_PLAYER_STATE));
    // Sets the pointer even when the index has not changed, unlike FollowCurrentPlayer, which
    // PlayerEatCard calls next.
    SetCurrentPlayer(GetValueOfSmartPointer(params->GetInt(key::PARS_CURRENT_PLAYER)));
    PlayerEatCard(params);
    PlayClip(AnyOf(audio::AUDIO_CHIU));
    if (currentSeat_ == 0) {
        // PlayerChoChiu made the hand's cards unselectable for the offer. Without this the player
        // would get the throw button but could not pick a card.
        board_.SetHandSelectable(Own().Hand(), true);
        SetButtons(chan::kBtnThrow, 0);
    }
}

void CGameManagerChan::PlayerChoChiu(const ObjectPtr& params) {
    ReadOffer(params);
    if (currentSeat_ != 0) {
        return;
    }
    // Kind 0 selects nothing. For any other kind, the hand cards whose GetName() equals it end up
    // selected and the rest unselected; with kind 5, only the cards named 5. All of them stay
    // locked, so a tap cannot change the set while the offer stands.
    const int kind = chan::CardKind(turnCard_);
    for (int id : Own().Hand()) {
        if (CCardChan* card = board_.Card(id)) {
            card->SetSelected(false);
            card->selectable = false;
            card->SetSelected(kind != 0 && card->GetName() == kind);
        }
    }
    if (!Own().HasError()) {
        SetButtons(chan::kBtnChiu | chan::kBtnSkipChiu, chan::kBtnThrow | chan::kBtnDraw | chan::kBtnEat | chan::kBtnPass);
    }
}

void CGameManagerChan::PlayerHuyChiu(const ObjectPtr& params) {
    PlayClip(audio::AUDIO_XEP_BAI);
    FollowCurrentPlayer(params);
    if (currentSeat_ == 0) {
        // No card has the id -1, so this clears the selection the offer made. The next line then
        // unlocks the cards that PlayerChoChiu locked.
        board_.SelectOnly(Own().Hand(), -1);
        board_.SetHandSelectable(Own().Hand(), true);
    }
}

void CGameManagerChan::PlayerChoU(const ObjectPtr& params) {
    ReadOffer(params);
    // Only a listed index that is the local seat's offers the win; an unknown one offers nothing.
    for (int listed : Ints(params, key::PARS_LIST_PLAYER)) {
        if (FindSeat(listed, true) != 0) {
            continue;
        }
        if (hints_) {
            board_.SetHandSelectable(Own().Hand(), true);
            board_.SelectOnly(Own().Hand(), turnCard_);
        }
        // Sits inside the loop, but a repeated index only shows the same two buttons again.
        SetButtons(chan::kBtnU | chan::kBtnSkipU, 0);
    }
    // Runs whether or not the local seat was listed, so the normal turn buttons go away while the
    // win is on offer.
    SetButtons(0, chan::kBtnEat | chan::kBtnPass | chan::kBtnDraw | chan::kBtnThrow);
}

void CGameManagerChan::GameContinue(const ObjectPtr& params) {
    const std::string last = GetValueOfSmartPointer(params->GetUtfString(key::PARS_LAST_CMD));
    FollowCurrentPlayer(params);
    if (last != cmd::OPEN_CARD || Own().HasError() || currentSeat_ != 0) {
        return;
    }
    // With 2 cards left the player may eat or pass; with 1 left neither is offered. The draw
    // button goes in both cases, because a card has just been opened.
    SetButtons(cardsRemain_ > 1 ? chan::kBtnEat | chan::kBtnPass : 0, chan::kBtnDraw);
    if (hints_) {
        GoiY();
    }
}

// ---- the win

void CGameManagerChan::PlayerFullWin(const ObjectPtr& params) {
    // Set at once, before the wait. DealFinished then keeps this state, and a DealTurn still
    // waiting sees that it is neither dealing nor dealt and gives up the first turn.
    state_ = STATE_DECLARING;
    PlayClip(AnyOf(audio::AUDIO_U_ROI));
    Repeat(0, [this, params] { FullWinShown(params); }, "wait.fullwin");
}

void CGameManagerChan::FullWinShown(const ObjectPtr& params) {
    // Any other state means try again on the next pass. A stock view opened in the meantime makes
    // the state BUSY, and the winning hand waits until the view has put the old state back.
    if (state_ != STATE_PLAYING && state_ != STATE_DECLARING) {
        return;
    }
    Unschedule("wait.fullwin");
    FollowCurrentPlayer(params);
    // Kept beyond this call: XemNoc shows this list when the server's reply carries an empty one.
    stockList_ = Ints(params, key::PARS_LIST_NOC);
    SetTimeWaiting(table::ReadSeconds(params, key::PARS_TIME_REMAIN));
    const std::string message = GetValueOfSmartPointer(params->GetUtfString(key::PARS_MESSAGE));
    if (!message.empty()) {
        PublicMessage(message);
    }
    HaBai(Ints(params, key::PARS_LIST_CHAN), Ints(params, key::PARS_LIST_CA), Ints(params, key::PARS_LIST_U));
}

// The lists are taken by value because the work happens half a second later, when the caller's
// lists are gone.
void CGameManagerChan::HaBai(std::vector<int> listChan, std::vector<int> listCa, std::vector<int> listU) {
    Schedule(
        0.5f,
        [this, listChan, listCa, listU] {
            SetButtons(0, chan::kBtnEat | chan::kBtnDraw | chan::kBtnThrow | chan::kBtnPass | chan::kBtnU |
                              chan::kBtnSkipU);
            // A deal still animating would move and hide the laid-down cards: its steps end here.
            for (const char* step : {"deal.slide", "deal.turn", "deal.end"}) {
                Unschedule(step);
            }
            // The table is cleared before the winning hand is laid; the other order would take the
            // hand away with the rest.
            boardCleared_ = false;
            ClearBoardOnce();
            board_.LayWinningHand({listChan, listCa, listU}, z_);
            // Only the winner gets the window for declaring. Everyone else sees a notice naming
            // the player the turn pointer stands on, which FullWinShown has already moved.
            if (currentSeat_ != 0) {
                PublicMessage(e::Format(TEXT_WAIT_DECLARE, Seat(currentSeat_)->GetDisplayName().c_str()));
            } else {
                Gui.windowChanXuongU.Show();
                Gui.windowChanXuongU.LoadDanhSachBai(listChan, listCa, listU);
                Gui.windowChanXuongU.ClearSelected();
            }
            Schedule(3.0f, [this] { state_ = STATE_DECLARING; }, "habai.state");
        },
        "habai");
}

// ---- the result and the finish

void CGameManagerChan::GameResult(const ObjectPtr& params) {
    const bool hung = GetValueOfSmartPointer(params->GetBool(key::PARS_U_TREO_TRANH));
    // The shares go to zero only when the pot is taken and the first flag is not set.
    // ShowGameResult tests the same two flags before it sends the pot flying to the winner.
    if (!hung && GetValueOfSmartPointer(params->GetBool(key::PARS_AN_GA))) {
        for (int i = 0; i < chan::kSeatCount; ++i) {
            if (Seat(i)->IsActive()) {
                Seat(i)->SetPotShare(0);
            }
        }
    }
    // From here on IsReady no longer tells whether the local player was in the hand; GameFinished
    // relies on localInHand_ instead.
    Own().SetReady(false);
    if (board_.View().ready != nullptr) {
        board_.View().ready->SetText(std::string(TEXT_READY));
    }
    Gui.windowChanXuongU.Close();
    SetButtons(0, chan::kBtnEat | chan::kBtnPass | chan::kBtnDraw);
    if (CPlayerChan* current = Seat(currentSeat_)) {
        current->SetTurnPercent(100);
    }
    if (CCardChan* card = board_.Card(turnCard_)) {
        card->SetRing(0);
    }
    // Type 4 shows the message as a text effect only: no result window, no voices and no money
    // changes.
    if (GetValueOfSmartPointer(params->GetInt(key::PARS_GAME_FINISH_TYPE)) == 4) {
        HoaCaLang(params);
    } else {
        ShowGameResult(params);
    }
}

void CGameManagerChan::HoaCaLang(const ObjectPtr& params) {
    ShowTextEffect(GetValueOfSmartPointer(params->GetUtfString(key::PARS_MESSAGE)));
}

void CGameManagerChan::ShowGameResult(const ObjectPtr& params) {
    // Remembered because the state is BUSY while the result is put up and has to be given back at
    // the end.
    const int saved = state_;
    state_ = STATE_BUSY;
    if (const auto clips = params->GetUtfStringArray(key::PARS_AUDIO_LIST)) {
        for (const std::string& name : *clips) {
            PlayServerClip(name);
        }
    }
    Gui.windowChanResult.SetMessage(GetValueOfSmartPointer(params->GetUtfString(key::PARS_MESSAGE)));
    Gui.windowChanResult.Show();
    const std::string error = GetValueOfSmartPointer(params->GetUtfString(key::PARS_ERROR_MESSAGE));
    if (!error.empty()) {
        PublicMessage(error);
    }
    if (!GetValueOfSmartPointer(params->GetBool(key::PARS_U_TREO_TRANH))) {
        const CChanView& view = board_.View();
        if (GetValueOfSmartPointer(params->GetBool(key::PARS_AN_GA)) && view.potLabel != nullptr) {
            // The money flies to the seat the turn pointer stands on, and the amount comes from
            // the command, not from potAmount_.
            CPlayerChan* winner = Seat(currentSeat_);
            CashFly(GetValueOfSmartPointer(params->GetDouble(key::PARS_TIEN_GA)), view.potLabel->GetX(),
                    view.potLabel->GetY(), winner->GetX(), winner->GetY(), CASH_FLY_SECONDS);
            SetTienGa(0);
        }
        const ArrayPtr list = params->GetSFSArray(key::PARS_LIST_PLAYER);
        for (int i = 0; i < chan::kSeatCount; ++i) {
            const auto entry = EntryOf(list, Seat(i)->_GetUserName());
            // A seat with no entry counts as change 0 and is skipped, so entry is not null
            // wherever it is used below. With a change of -5000 the seat shows "Thua", and its
            // money becomes the server's total, not the old amount minus 5000.
            const double change = entry ? GetValueOfSmartPointer(entry->GetDouble(key::PARS_CASH_AFFECT)) : 0;
            if (change != 0) {
                Seat(i)->SetUserCash(GetValueOfSmartPointer(entry->GetDouble(key::PARS_USER_CASH)));
                ShowCashAffect(i, change > 0 ? "Thắng" : "Thua", change);
            }
        }
    }
    // A result arriving during the stock view finds BUSY already saved. Giving that back would let
    // the stock timer restore the state from before the result, so WAITING is used; the timer then
    // sees that the state is not BUSY and leaves it alone.
    state_ = saved == STATE_BUSY ? STATE_WAITING : saved;
    SetButtons(chan::kBtnStock, 0);
}

void CGameManagerChan::GameFinished(const ObjectPtr& params) {
    // The result has already made the local seat not ready: the hand counts when it was dealt to it.
    if (localInHand_ || Own().IsReady()) {
        localInHand_ = false;
        const std::string& zone = GetTraits().zone;
        // The count of finished hands is kept per zone, under the zone's name.
        GameUserData.SetInt(zone, GameUserData.GetInt(zone) + 1);
    }
    const ArrayPtr list = params->GetSFSArray(key::PARS_LIST_PLAYER);
    // Polls until the state is no longer BUSY, so a stock view on the table runs its time before
    // the seats are reset. The captured pointer keeps the player list alive until then.
    Repeat(
        0,
        [this, list] {
            if (state_ == STATE_BUSY) {
                return;
            }
            Unschedule("wait.finish");
            FinishReset(list);
        },
        "wait.finish");
}

void CGameManagerChan::FinishReset(const ArrayPtr& list) {
    // Set before the leave request is handled, so IsPlaying() is already false when
    // PlayerLeaveRoom runs.
    state_ = STATE_WAITING;
    if (leaveAsked_) {
        PlayerLeaveRoom();
        return;
    }
    for (int i = 0; i < chan::kSeatCount; ++i) {
        CPlayerChan* seat = Seat(i);
        seat->ClearGameInfo();
        // A player who left during the hand keeps the seat until now. These seats are freed before
        // the new list is applied, and the active players are counted after both.
        if (seat->HasLeftDuringGame()) {
            seat->LeaveRoom();
            // Never below 1: with placed_ at 1, another leaver gives max(1, 0) = 1.
            placed_ = std::max(1, placed_ - 1);
        }
    }
    XepDanhSachPlayer(list);
    if (GetNumberOfActivePlayer() > 1 && board_.View().ready != nullptr) {
        board_.View().ready->SetText(std::string(TEXT_READY));
        ShowButton(board_.View().ready, true);
    }
    if (CPlayerChan* current = Seat(currentSeat_)) {
        current->SetTurnPercent(0);
    }
}

// ---- the stock view

void CGameManagerChan::XemNoc(const ObjectPtr& params) {
    if (!params->ContainsKey(key::PARS_LIST_NOC)) {
        return;
    }
    const std::vector<int> list = Ints(params, key::PARS_LIST_NOC);
    // An empty list keeps the last known stock, which is then shown again; a command without the
    // field shows nothing at all.
    if (!list.empty()) {
        stockList_ = list;
    }
    ShowStock(stockList_);
}

void CGameManagerChan::ShowStock(const std::vector<int>& list) {
    // A second view while one is shown keeps the state saved by the first.
    if (!IsScheduled("stock")) {
        stockSavedState_ = state_;
    }
    // Restarting the timer gives the second view its own full three seconds.
    Unschedule("stock");
    state_ = STATE_BUSY;
    // A copy of the row actually laid out. The argument can be stockList_ itself, which a later
    // command may replace before the timer hides these cards.
    stockShown_ = list;
    board_.ShowStockRow(list);
    Schedule(
        STOCK_VIEW_SECONDS,
        [this] {
            // Only the cards still in the row go: one drawn meanwhile stays on its pile.
            std::vector<int> hide;
            for (int id : stockShown_) {
                bool used = false;
                for (int i = 0; i < chan::kSeatCount; ++i) {
                    const CPlayerChan* s = Seat(i);
                    // A card found in a seat's hand, eaten pile or drawn pile has been dealt or
                    // played since and must stay visible.
                    for (const std::vector<int>* cards : {&s->Hand(), &s->Eaten(), &s->Drawn()}) {
                        used = used || std::find(cards->begin(), cards->end(), id) != cards->end();
                    }
                }
                if (!used) {
                    hide.push_back(id);
                }
            }
            board_.HideCards(hide);
            stockShown_.clear();
            // Restores only what this view changed. A full win that came meanwhile has set
            // DECLARING, and writing the saved state back would undo it.
            if (state_ == STATE_BUSY) {
                state_ = stockSavedState_;
            }
            // The turn that reached the player meanwhile gets the buttons it would have had.
            if (state_ == STATE_PLAYING && currentSeat_ == 0 && !Own().HasError() &&
                currentIndex_ == Own().GetServerIndex()) {
                // Reached only when the turn's server index is the local seat's own. Testing
                // currentSeat_ alone is not enough, because the pointer can land on a seat through
                // the lookup's fallback.
                const chan::ButtonChange change = chan::TurnButtonChange(true, playerState_, cardsRemain_);
                SetButtons(change.shown, change.hidden);
            }
        },
        "stock");
}

// ---- the hint, the piles and the voices

void CGameManagerChan::GoiY() {
    const std::vector<int>& hand = Own().Hand();
    // The current selection goes in as well, so the hint can take account of what the player has
    // already picked. Only the selection changes; no command is sent.
    board_.ApplySelection(hand, chan::HintSelection(hand, turnCard_, board_.Selection(hand)));
}

void CGameManagerChan::XepBaiDuoiChieu() {
    CChanBoard::TurnMotion motion;
    motion.turnCard = turnCard_;
    // A thrown card starts its move from the previous seat when another player threw it, or when
    // the throw directly follows a chíu. For any other throw by the local player, and for draws
    // and eats, fromSeat is not set here.
    if (currentCommand_ == cmd::PLAYER_THROW_CARD && (previousCommand_ == cmd::PLAYER_CHIU || currentSeat_ != 0)) {
        if (CPlayerChan* previous = Seat(previousSeat_)) {
            motion.fromSeat = true;
            motion.fromX = previous->GetX();
            motion.fromY = previous->GetY();
        }
    }
    for (int i = 0; i < chan::kSeatCount; ++i) {
        const CPlayerChan* seat = Seat(i);
        // The local seat's piles are laid even when it is not ready; other seats need a ready,
        // active player.
        if (i == 0 || (seat->IsActive() && seat->IsReady())) {
            board_.LayPiles(i, motion, z_);
        }
    }
}

void CGameManagerChan::PlaySound(int card) {
    const std::vector<std::string> clips = chan::PlaySoundCandidates(card, playerState_, e::Random(0, 1));
    // A card with no voice gives an empty list. Without this test the upper bound of the draw
    // would be -1.
    if (!clips.empty()) {
        PlayClip(clips[static_cast<size_t>(e::Random(0, static_cast<int>(clips.size()) - 1))]);
    }
}

void CGameManagerChan::PlayClip(const std::string& clip) {
    if (!clip.empty()) {
        Function.PlaySound(assets::SoundClip(clip));
    }
}

void CGameManagerChan::PlayServerClip(const std::string& name) {
    // A name from the server becomes a path only when it is a plain name.
    if (table::IsPlainName(name)) {
        // Folder and extension are added here, so the server sends the bare name: "abc" becomes
        // "chan/abc.mp3".
        PlayClip("chan/" + name + ".mp3");
    }
}
