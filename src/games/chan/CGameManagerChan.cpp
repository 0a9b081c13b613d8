/*
 * Turns server messages and button taps into changes of the table state and of the widgets on the
 * board. DoTableCommand finds a handler by command name; the handler reads its parameters, updates
 * the state, turn and clock fields, and settles the buttons through SetButtons or ShowButton. Taps
 * go the other way: a click handler sends a request, often hiding the buttons it used up, and
 * OnCommandFailed can bring some back after a refusal. Between messages OnTableUpdate counts the
 * turn clock down and draws it as rings. currentSeat_ is a screen seat, 0 for the local player, so
 * a server index goes through GetPlayerIndex or FindSeat first.
 */
#include "games/chan/CGameManagerChan.h"

#include <boost/make_shared.hpp>

#include <algorithm>
#include <cmath>

#include "games/chan/rules/ChanCard.h"
#include "games/chan/rules/ConstantChan.h"
#include "net/CGameUserData.h"
#include "platform/engine/CompositeActions.h"
#include "platform/engine/InstantActions.h"
#include "platform/engine/IntervalActions.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "platform/sfs2x/Requests/ExtensionRequest.h"
#include "screens/CGui.h"
#include "table/TableValues.h"
#include "util/Layout.h"

namespace cmd = ConstantChan::Commands;
namespace key = ConstantChan::Constants;
using e::GetValueOfSmartPointer;

namespace {

// A null object and an absent list both give an empty vector, so callers need no check but cannot
// tell absent from empty.
std::vector<int> Ints(const boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject>& params, const char* name) {
    const auto list = params ? params->GetIntArray(name) : nullptr;
    return list ? std::vector<int>(list->begin(), list->end()) : std::vector<int>();
}

}  // namespace

namespace {

CTableTraits ChanTraits() {
    CTableTraits traits;
    traits.zone = ZONE_CHAN;
    traits.gateDelay = CGameManagerChan::GATE_SECONDS;
    return traits;
}

}  // namespace

// The board is attached before BeginStart, so TableView already answers with the real view from
// then on. With a null view the start is not begun, and the methods that test IsAttached do
// nothing or answer with empty values.
CGameManagerChan::CGameManagerChan(const CChanView* view) : CTableManager(ChanTraits()) {
    board_.Attach(view);
    if (view != nullptr) {
        BeginStart(&view->table);
    }
}

const CTableView& CGameManagerChan::TableView() const {
    // Static because the method returns a reference, which must outlive the call.
    static const CTableView none;
    return board_.IsAttached() ? board_.View().table : none;
}

bool CGameManagerChan::IsLocalInGame() const {
    return board_.IsAttached() && Own().IsReady();
}

const std::vector<int>& CGameManagerChan::Hand() const {
    static const std::vector<int> none;
    // This is the seat's own vector, not a copy: the XEP_BAI command assigns into it, so iterators
    // into it must not be kept across commands.
    return board_.IsAttached() ? Own().Hand() : none;
}

// Counts by IsActive, not IsReady, and skips missing seats. The result can be 0, so a caller that
// divides by it has to test it first.
int CGameManagerChan::GetNumberOfActivePlayer() const {
    int n = 0;
    for (int i = 0; i < chan::kSeatCount; ++i) {
        if (Seat(i) != nullptr && Seat(i)->IsActive()) {
            ++n;
        }
    }
    return n;
}

// The result is above zero even before a time has been set, which UpdateRings relies on when it
// divides by it.
float CGameManagerChan::GetTimeWaiting() const {
    return turnTime_ > 0 ? turnTime_ : static_cast<float>(DEFAULT_TURN_SECONDS);
}

// Sets the length of the turn and restarts the clock together. A message that gives only the time
// left therefore starts a full ring: 8 seconds left makes both values 8, and 8 / 8 * 100 is 100
// percent. Zero or less falls back to the default length.
void CGameManagerChan::SetTimeWaiting(float t) {
    turnTime_ = t > 0 ? t : static_cast<float>(DEFAULT_TURN_SECONDS);
    remaining_ = turnTime_;
}

void CGameManagerChan::SetCardRemain(int n) {
    // Kept even when there is no label, because SetCurrentPlayer and OnCommandFailed choose
    // buttons from this number.
    cardsRemain_ = n;
    if (board_.IsAttached() && board_.View().stockCount != nullptr) {
        board_.View().stockCount->SetText(std::to_string(n));
    }
}

// ---- requests

CGameManagerChan::ObjectPtr CGameManagerChan::NewParams() {
    return boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
}

void CGameManagerChan::Send(const char* command, const ObjectPtr& params) {
    Network.SendRequest(
        boost::make_shared<Sfs2X::Requests::ExtensionRequest>(command, params, Network.LastJoinedRoom()), true);
}

void CGameManagerChan::RequestStart() {
    // The local seat is the server's own user until the snapshot gives its index.
    if (board_.IsAttached()) {
        Own().SetPlayerInfo(Network.MySelf(), false);
        Own().SetPlayerExtraInfo(-1, 0);
    }
    PlayerEnterRoom();
}

// Asks to enter the room again but, unlike RequestStart, leaves the local seat's player data as it
// stands.
void CGameManagerChan::RequestResume() {
    PlayerEnterRoom();
}

void CGameManagerChan::reset() {
    if (Network.IsInit()) {
        CTableCore::reset();
    }
}

// ---- the snapshot

void CGameManagerChan::ReadOptions(const ObjectPtr& params) {
    stake_ = GetValueOfSmartPointer(params->GetDouble(key::PARS_GAME_CASH));
    // Besides the automatic declaration below, this flag decides whether NextPlayer calls GoiY on
    // the local player's turn.
    hints_ = GetValueOfSmartPointer(params->GetBool(key::USER_VAR_HUONG_DAN));
    potOption_ = GetValueOfSmartPointer(params->GetBool(key::USER_VAR_CO_GA));
    u417_ = GetValueOfSmartPointer(params->GetBool(key::USER_VAR_U417));
    SetGameInf();
    Gui.windowChanXuongU.ShowAutoDeclare(hints_);
}

void CGameManagerChan::LoadCatalogue(const ObjectPtr& params) {
    const auto titles = params->GetUtfStringArray(key::PARS_LIST_CUOC_TITLE);
    Gui.windowChanXuongU.LoadListItems(Ints(params, key::PARS_LIST_CUOC_ID),
                                       titles ? *titles : std::vector<std::string>(),
                                       Ints(params, key::PARS_LIST_CUOC_MAX_COUNT),
                                       Ints(params, key::PARS_LIST_CUOC_ORDER));
}

// The order matters: the options come first because potOption_ gates the pot animation, state_ is
// set before SnapshotPlay because SetCurrentPlayer reads it, and the player list is laid out
// before SnapshotBoard sets the current player again and shows the cards.
void CGameManagerChan::LoadTableSnapshot(const ObjectPtr& params) {
    ReadOptions(params);
    potAmount_ = GetValueOfSmartPointer(params->GetDouble(key::PARS_GOP_GA));
    if (potOption_ && GetNumberOfActivePlayer() > 0) {
        // The test above keeps this from dividing by zero. A pot of 300 with 3 active seats flies
        // 100 from each ready seat. This is only the animation; potAmount_ stays as the server
        // sent it.
        const double share = potAmount_ / GetNumberOfActivePlayer();
        for (int i = 0; i < chan::kSeatCount; ++i) {
            if (Seat(i)->IsReady() && board_.View().potLabel != nullptr) {
                CashFly(share, Seat(i)->GetX(), Seat(i)->GetY(), board_.View().potLabel->GetX(),
                        board_.View().potLabel->GetY(), CASH_FLY_SECONDS);
            }
        }
    }
    CapNhatGa();
    const auto waiting = params->GetInt(key::PARS_TIME_WAITING);
    SetTimeWaiting(waiting ? static_cast<float>(*waiting) : static_cast<float>(DEFAULT_TURN_SECONDS));
    state_ = GetValueOfSmartPointer(params->GetInt(key::PARS_GAME_STATE));
    LoadCatalogue(params);
    if (state_ != STATE_WAITING) {
        SnapshotPlay(params);
    }
    XepDanhSachPlayer(params->GetSFSArray(key::PARS_LIST_PLAYER));
    SnapshotBoard(params);
}

void CGameManagerChan::SnapshotPlay(const ObjectPtr& params) {
    SetCurrentPlayer(GetValueOfSmartPointer(params->GetInt(key::PARS_CURRENT_PLAYER)));
    SetTurnCard(GetValueOfSmartPointer(params->GetInt(key::PARS_TURNING_CARD)));
    playerState_ = GetValueOfSmartPointer(params->GetInt(key::PARS_PLAYER_STATE));
    // Without the key the earlier list is kept, and XemNoc_OnClick can still show it.
    if (params->ContainsKey(key::PARS_LIST_NOC)) {
        stockList_ = Ints(params, key::PARS_LIST_NOC);
    }
    // playerState_ now holds the snapshot's value, so the buttons can be taken from it.
    // ShowStateButtons only adds buttons and hides none.
    if (IsLocalTurn()) {
        ShowStateButtons();
    }
}

void CGameManagerChan::SnapshotBoard(const ObjectPtr& params) {
    const CChanView& view = board_.View();
    if (state_ != STATE_WAITING) {
        ShowButton(view.ready, false);
        // While hands are being declared there is no turn clock or stock count to restore, so this
        // part is skipped.
        if (state_ != STATE_DECLARING) {
            for (CNode* node : {static_cast<CNode*>(view.disc), static_cast<CNode*>(view.stockPicture),
                                static_cast<CNode*>(view.stockCount)}) {
                if (node != nullptr) {
                    node->SetVisible(true);
                }
            }
            // Replaces the full waiting time set by LoadTableSnapshot with the time left in this
            // turn.
            SetTimeWaiting(table::ReadSeconds(params, key::PARS_TIME_REMAIN));
            SetCurrentPlayer(GetValueOfSmartPointer(params->GetInt(key::PARS_CURRENT_PLAYER)));
            SetCardRemain(GetValueOfSmartPointer(params->GetInt(key::PARS_CARDS_REMAIN)));
        }
        // playerState_ is the phase of the current turn and state_ that of the whole game; the two
        // are sent separately and have their own constants. The window opens only for the local
        // player, while the declared hand is laid down whoever declares.
        if (playerState_ == chan::kStateDeclaring) {
            if (currentSeat_ == 0) {
                Gui.windowChanXuongU.Show();
                Gui.windowChanXuongU.ClearSelected();
            }
            HaBai(Ints(params, key::PARS_LIST_CHAN), Ints(params, key::PARS_LIST_CA), Ints(params, key::PARS_LIST_U));
        }
    } else if (GetNumberOfActivePlayer() > 1) {
        // One player alone cannot start, so the button waits for a second active seat.
        ShowButton(view.ready, true);
    }
}

// ---- commands

bool CGameManagerChan::DoTableAtOnce(const std::string& command, const ObjectPtr& params) {
    // Handles the two leaving commands; true means the command is used up. A leave is carried out
    // at once only if no game is running or the local player is not in it. Otherwise the wish is
    // just noted in leaveAsked_, and the command still counts as handled.
    if (command == cmd::PLAYER_LEAVE) {
        leaveAsked_ = GetValueOfSmartPointer(params->GetBool(key::PARS_IS_LEAVE));
        if (leaveAsked_ && (state_ == STATE_WAITING || !Own().IsReady())) {
            ForceLeaveRoom();
        }
        return true;
    }
    if (command == cmd::FORCE_LEAVE) {
        ForceLeaveRoom();
        return true;
    }
    return false;
}

bool CGameManagerChan::DoTableCommand(const std::string& command, const ObjectPtr& params) {
    // The old command and seat are saved before any handler runs, because a handler may move the
    // turn through SetCurrentPlayer. This happens for a command that is not in the table too.
    previousCommand_ = currentCommand_;
    previousSeat_ = currentSeat_;
    currentCommand_ = command;
    using Handler = void (CGameManagerChan::*)(const ObjectPtr&);
    static const std::pair<const char*, Handler> kHandlers[] = {
        {cmd::PLAYER_READY, &CGameManagerChan::PlayerReady},
        {cmd::GAME_START, &CGameManagerChan::GameStart},
        {cmd::NEXT_PLAYER, &CGameManagerChan::NextPlayer},
        {cmd::OPEN_CARD, &CGameManagerChan::OpenCard},
        {cmd::PLAYER_THROW_CARD, &CGameManagerChan::PlayerThrowCard},
        {cmd::GAME_CONTINUE, &CGameManagerChan::GameContinue},
        {cmd::PLAYER_EAT_CARD, &CGameManagerChan::PlayerEatCardSaid},
        {cmd::PLAYER_CHO_CHIU, &CGameManagerChan::PlayerChoChiu},
        {cmd::PLAYER_HUY_CHIU, &CGameManagerChan::PlayerHuyChiu},
        {cmd::PLAYER_CHIU, &CGameManagerChan::PlayerChiu},
        {cmd::PLAYER_CHO_U, &CGameManagerChan::PlayerChoU},
        {cmd::GOP_GA, &CGameManagerChan::GopGa},
        {cmd::CHIA_GA, &CGameManagerChan::ChiaGa},
        {cmd::PLAYER_FULL_WIN, &CGameManagerChan::PlayerFullWin},
        {cmd::GAME_RESULT, &CGameManagerChan::GameResult},
        {cmd::GAME_FINISH, &CGameManagerChan::GameFinished},
        {cmd::XEM_NOC, &CGameManagerChan::XemNoc},
        {cmd::PLAYER_EARN_EXP, &CGameManagerChan::PlayerEarnExp},
        {cmd::PLAYER_CHANGE_CASH, &CGameManagerChan::PlayerChangeCash},
        {cmd::COMMON_REQUEST, &CGameManagerChan::CommonRequest},
    };
    if (command == cmd::XEP_BAI) {
        // Replaces the hand with the server's order and lays it out in place, without the flight
        // that XepBai starts.
        Own().Hand() = Ints(params, key::PARS_CARD_IN_HAND);
        XepLai();
        return true;
    }
    for (const auto& [name, handler] : kHandlers) {
        // The left side is a std::string, so this compares the text and not the pointers.
        if (command == name) {
            (this->*handler)(params);
            return true;
        }
    }
    return false;
}

void CGameManagerChan::PlayerReady(const ObjectPtr& params) {
    const std::string name = GetValueOfSmartPointer(params->GetUtfString(key::PARS_USER_NAME));
    const bool ready = GetValueOfSmartPointer(params->GetBool(key::PARS_IS_READY));
    const CChanView& view = board_.View();
    // The local player is recognised by name, other players by their index. An empty name must not
    // match a local seat that has no name yet.
    if (!name.empty() && name == Own()._GetUserName()) {
        ShowButton(view.stock, false);
        Own().SetReady(ready);
        if (view.ready != nullptr) {
            // The button names what the next tap will do: once the player is ready it offers to
            // take that back.
            view.ready->SetText(std::string(ready ? TEXT_UNREADY : TEXT_READY));
        }
        boardCleared_ = false;
        ClearBoardOnce();
        return;
    }
    ShowButton(view.ready, true);
    // A player the seats do not know changes no seat.
    const int seat = FindSeat(GetValueOfSmartPointer(params->GetInt(key::PARS_PLAYER_INDEX)), false);
    if (seat >= 0) {
        Seat(seat)->SetReady(ready);
    }
}

void CGameManagerChan::NextPlayer(const ObjectPtr& params) {
    const CChanView& view = board_.View();
    // Offers to win or to take a chíu end with the turn, so their buttons go before
    // SetCurrentPlayer shows those of the new one.
    SetButtons(0, chan::kBtnU | chan::kBtnSkipU | chan::kBtnChiu | chan::kBtnSkipChiu);
    // This still tests the state of the turn that just ended, so it must stay above the line that
    // reads the new playerState_. No clip is played after a turn that had to throw or that was an
    // offer.
    if (playerState_ != chan::kStateMustThrow && playerState_ != chan::kStateChiuOffered &&
        playerState_ != chan::kStateWinOffered) {
        const int n = static_cast<int>(std::size(ConstantChan::Audios::AUDIO_DUOI));
        PlayClip(ConstantChan::Audios::AUDIO_DUOI[e::Random(0, n - 1)]);
    }
    SetTimeWaiting(table::ReadSeconds(params, key::PARS_TIME_REMAIN));
    // Must be read before SetCurrentPlayer, which picks the new buttons from it.
    playerState_ = GetValueOfSmartPointer(params->GetInt(key::PARS_PLAYER_STATE));
    SetCurrentPlayer(GetValueOfSmartPointer(params->GetInt(key::PARS_CURRENT_PLAYER)));
    if (currentSeat_ == 0 && hints_) {
        GoiY();
    }
    (void)view;
}

void CGameManagerChan::PlayerError(const ObjectPtr& params) {
    PlayClip(ConstantChan::Audios::AUDIO_LOSE);
    const int seat = FindSeat(GetValueOfSmartPointer(params->GetInt(key::PARS_ERROR_PLAYER)), true);
    if (seat < 0) {
        return;
    }
    // On seat 0 this flag also shuts the player out of the turn: IsLocalTurn turns false,
    // SetCurrentPlayer no longer counts the turn as local, and OnCommandFailed stops giving
    // buttons back.
    Seat(seat)->SetError(true);
    Seat(seat)->SetMessage(GetValueOfSmartPointer(params->GetUtfString(key::PARS_MESSAGE)));
    if (seat == 0) {
        SetButtons(0, chan::kTurnButtons);
    }
}

void CGameManagerChan::PlayerEarnExp(const ObjectPtr& params) {
    const double exp = GetValueOfSmartPointer(params->GetDouble(key::PARS_EXP_EARN));
    Own().SetEarnExp(exp > 0 ? "+" + e::GetFrendlyNumber(exp) + "Exp" : e::GetFrendlyNumber(exp) + "Elo");
    if (GetValueOfSmartPointer(params->GetBool(key::PARS_IS_LEVEL_UP))) {
        ShowTextEffect("LEVEL UP");
    }
    // The level is announced whenever the message carries one, whatever the level-up flag above
    // says.
    if (const auto level = params->GetInt(key::PARS_LEVEL)) {
        PublicMessage(e::Format(TEXT_LEVEL, *level));
    }
}

void CGameManagerChan::PlayerChangeCash(const ObjectPtr& params) {
    const int seat = FindSeat(GetValueOfSmartPointer(params->GetInt(key::PARS_PLAYER_INDEX)), false);
    if (seat < 0) {
        return;
    }
    // The server sends the new total, so it is set and not added up here. The change is only
    // shown, and a change of 0 shows nothing.
    Seat(seat)->SetUserCash(GetValueOfSmartPointer(params->GetDouble(key::PARS_USER_CASH)));
    ShowCashAffect(seat, GetValueOfSmartPointer(params->GetUtfString(key::PARS_MESSAGE)),
                   GetValueOfSmartPointer(params->GetDouble(key::PARS_CASH_AFFECT)));
}

void CGameManagerChan::CommonRequest(const ObjectPtr& params) {
    // Tests whether the value was sent, not whether it is true: a sent false is stored, an absent
    // value leaves relayout_ alone.
    if (const auto relay = params->GetBool(key::PARS_XEP_PLAYER)) {
        relayout_ = *relay;
    }
    const ArrayPtr list = params->GetSFSArray(key::PARS_LIST_PLAYER);
    // The seats are laid out again only when the number of players changes: with 3 placed, a list
    // of 4 does it and another list of 3 does not.
    if (list && static_cast<int>(list->Size()) != placed_) {
        XepDanhSachPlayer(list);
    }
    // The clip is named like the server's other voices: a file stem under "sound/chan/".
    PlayServerClip(GetValueOfSmartPointer(params->GetUtfString(key::PARS_AUDIO)));
}

// An amount of 0 shows nothing, not even the text. A gain without text skips ShowWin, while a loss
// is shown with or without one. Only seat 0 gets a sound.
void CGameManagerChan::ShowCashAffect(int seat, const std::string& text, double amount) {
    CPlayerChan* player = Seat(seat);
    if (player == nullptr || amount == 0) {
        return;
    }
    if (amount > 0) {
        if (!text.empty()) {
            player->ShowWin(text);
        }
        if (seat == 0) {
            PlayClip(ConstantChan::Audios::AUDIO_WINNER);
        }
    } else {
        player->ShowLose(text);
        if (seat == 0) {
            PlayClip(ConstantChan::Audios::AUDIO_LOSE);
        }
    }
    player->ShowCashAffect(amount);
}

void CGameManagerChan::ShowTextEffect(const std::string& text) {
    CText* label = board_.View().effect;
    if (label == nullptr || !label->IsCreated()) {
        return;
    }
    const float s = c::GUI_SCALE;
    label->SetText(text);
    if (label->GetWidth() > 0) {
        // Fits the text to three quarters of the window whatever its length: a label 300 wide in a
        // window 1200 wide gets 0.75 * 1200 / 300 = 3. The test above avoids dividing by a zero
        // width.
        label->SetScale(0.75f * static_cast<float>(c::WINDOW_WIDTH) / static_cast<float>(label->GetWidth()));
    }
    label->SetZOrder(100);
    // Ends an effect that is still running, so its fade and scale do not work against the new one.
    label->StopAllAction();
    CText target = *label;
    // The text appears and scales for 1 second, fades for 0.3, and then gets a resting scale. The
    // lambda is mutable because it calls SetScale on the copy it captured.
    label->RunAction(engine::Sequence::Create(
        {engine::Spawn::Create({engine::FadeIn::Create(1.0f), engine::ScaleTo::Create(1.0f, 3 * s)}),
         engine::FadeOut::Create(0.3f),
         engine::CallFunc::Create([target, s]() mutable { target.SetScale(1.5f * s); })}));
}

// ---- failed answers

void CGameManagerChan::OnCommandFailed(const std::string& command, const ObjectPtr& params) {
    const std::string message = MessageOf(params);
    if (!message.empty()) {
        PublicMessage(message);
    }
    if (command == PLAYER_ENTER_ROOM) {
        reset();
        StopSnapshotWait();
        Client.SetStage(StageType::MainMenu);
    } else if (command == cmd::PLAYER_ERROR) {
        // An error by a player arrives as a failed answer, so PlayerError is called from here and
        // has no entry in DoTableCommand's list.
        PlayerError(params);
    } else if (command == cmd::PLAYER_EAT_CARD && currentSeat_ == 0 && !Own().HasError()) {
        // AnBai_OnClick hid its buttons when it sent the request, so a refusal has to offer a
        // choice again or the player would be stuck. The state and the cards left decide which
        // buttons come back.
        SetButtons(chan::RefusedEatButtons(playerState_, cardsRemain_), 0);
    } else if (command == cmd::PLAYER_THROW_CARD && currentSeat_ == 0 && !Own().HasError()) {
        SetButtons(chan::kBtnThrow, 0);
    }
}

// ---- buttons

void CGameManagerChan::ShowButton(CButton* button, bool shown) {
    if (button != nullptr && button->IsCreated()) {
        button->SetVisible(shown);
    }
}

// Takes two bit masks. A button in both is shown, and one in neither keeps its state: shown = draw
// with hidden = draw and eat leaves draw visible and hides eat. The ready button has no entry here
// and goes through ShowButton directly.
void CGameManagerChan::SetButtons(unsigned shown, unsigned hidden) {
    if (!board_.IsAttached()) {
        return;
    }
    const CChanView& v = board_.View();
    const std::pair<unsigned, CButton*> buttons[] = {
        {chan::kBtnDraw, v.draw},   {chan::kBtnEat, v.eat},     {chan::kBtnChiu, v.chiu},
        {chan::kBtnU, v.u},         {chan::kBtnThrow, v.dealt}, {chan::kBtnPass, v.pass},
        {chan::kBtnSkipChiu, v.skipChiu}, {chan::kBtnSkipU, v.skipU}, {chan::kBtnStock, v.stock},
    };
    for (const auto& [bit, button] : buttons) {
        if ((shown & bit) != 0) {
            ShowButton(button, true);
        } else if ((hidden & bit) != 0) {
            ShowButton(button, false);
        }
    }
}

void CGameManagerChan::ShowStateButtons() {
    SetButtons(chan::StateButtons(playerState_), 0);
}

bool CGameManagerChan::IsLocalTurn() const {
    return currentSeat_ == 0 && !Own().HasError();
}

bool CGameManagerChan::OnTableButton(CButton* button) {
    if (!board_.IsAttached()) {
        return false;
    }
    const CChanView& v = board_.View();
    using Handler = void (CGameManagerChan::*)();
    // Built on each call, since the widgets come from the view. The result tells the caller
    // whether the tap was used up.
    const std::pair<CButton*, Handler> handlers[] = {
        {v.ready, &CGameManagerChan::Ready_OnClick},   {v.draw, &CGameManagerChan::BocBai_OnClick},
        {v.eat, &CGameManagerChan::AnBai_OnClick},     {v.dealt, &CGameManagerChan::DanhBai_OnClick},
        {v.pass, &CGameManagerChan::Duoi_OnClick},     {v.chiu, &CGameManagerChan::Chiu_OnClick},
        {v.skipChiu, &CGameManagerChan::HuyChiu_OnClick}, {v.u, &CGameManagerChan::U_OnClick},
        {v.skipU, &CGameManagerChan::BoU_OnClick},     {v.stock, &CGameManagerChan::XemNoc_OnClick},
    };
    for (const auto& [widget, handler] : handlers) {
        if (widget != nullptr && button == widget) {
            (this->*handler)();
            return true;
        }
    }
    for (CCardChan* card : v.cards) {
        if (button == card) {
            // A tap on a card outside the hand also counts as handled; OnCardTapped then ignores
            // it.
            OnCardTapped(*card);
            return true;
        }
    }
    return false;
}

void CGameManagerChan::OnCardTapped(CCardChan& card) {
    const std::vector<int>& hand = Own().Hand();
    if (!card.selectable || std::find(hand.begin(), hand.end(), card.GetCardId()) == hand.end()) {
        return;
    }
    // Tapping the selected card passes -1 and clears the selection; tapping another moves it. At
    // most one card of the hand is selected this way, which the eat, throw and chíu buttons rely
    // on.
    board_.SelectOnly(hand, card.WasSelected() ? -1 : card.GetCardId());
}

void CGameManagerChan::Ready_OnClick() {
    CPlayerChan& own = Own();
    // Asks first only when the player is about to become ready, the pot is in play and the player
    // has no share in it yet. The amount depends on the pot, the stake and how many seats already
    // hold a share.
    if (!own.IsReady() && potOption_ && own.GetPotShare() == 0) {
        int shares = 0;
        for (int i = 0; i < chan::kSeatCount; ++i) {
            shares += Seat(i)->GetPotShare() > 0 ? 1 : 0;
        }
        const double amount = chan::Contribution(potAmount_, stake_, shares);
        AskInVisit(e::Format(TEXT_ASK_POT, e::GetFrendlyNumber(amount).c_str()), &CGameManagerChan::AcceptGopGa,
                   nullptr);
        return;
    }
    AcceptGopGa();
}

void CGameManagerChan::AcceptGopGa() {
    ObjectPtr params = NewParams();
    // Asks for the opposite of the present state. The local flag is not touched here; it changes
    // when the server's answer reaches PlayerReady.
    params->PutBool(key::PARS_IS_READY, !Own().IsReady());
    Send(cmd::PLAYER_READY, params);
}

void CGameManagerChan::BocBai_OnClick() {
    // Hidden at once, so a second tap cannot send the request again while the answer is on its
    // way.
    SetButtons(0, chan::kBtnDraw | chan::kBtnEat);
    Send(cmd::OPEN_CARD, NewParams());
}

void CGameManagerChan::AnBai_OnClick() {
    const int card = board_.SelectedCard(Own().Hand());
    // With nothing selected the player gets a hint and the buttons stay, so the choice can still
    // be made.
    if (card < 0) {
        PublicMessage(TEXT_CHOOSE_EAT);
        return;
    }
    ObjectPtr params = NewParams();
    params->PutInt(key::PARS_MATCHING_CARD, card);
    Send(cmd::PLAYER_EAT_CARD, params);
    SetButtons(0, chan::kBtnEat | chan::kBtnPass | chan::kBtnDraw);
}

void CGameManagerChan::DanhBai_OnClick() {
    const int card = board_.SelectedCard(Own().Hand());
    if (card < 0) {
        PublicMessage(TEXT_CHOOSE_THROW);
        return;
    }
    ObjectPtr params = NewParams();
    // The same key that carries the turn card in a snapshot carries the thrown hand card here.
    params->PutInt(key::PARS_TURNING_CARD, card);
    Send(cmd::PLAYER_THROW_CARD, params);
    SetButtons(0, chan::kBtnThrow);
}

void CGameManagerChan::Duoi_OnClick() {
    SetButtons(0, chan::kBtnEat | chan::kBtnPass);
    const int selected = board_.SelectedCard(Own().Hand());
    // Passing needs no selected card: SelectedCard then gives -1, Card gives null, and the step is
    // skipped.
    if (CCardChan* card = board_.Card(selected)) {
        card->SetSelected(false);
    }
    Send(cmd::NEXT_PLAYER, NewParams());
}

void CGameManagerChan::Chiu_OnClick() {
    const int card = board_.SelectedCard(Own().Hand());
    if (card < 0) {
        PublicMessage(TEXT_CHOOSE_CHIU);
        return;
    }
    ObjectPtr params = NewParams();
    params->PutInt(key::PARS_MATCHING_CARD, card);
    Send(cmd::PLAYER_CHIU, params);
    SetButtons(0, chan::kBtnChiu | chan::kBtnSkipChiu | chan::kBtnEat | chan::kBtnDraw);
}

void CGameManagerChan::HuyChiu_OnClick() {
    SetButtons(0, chan::kBtnChiu | chan::kBtnSkipChiu);
    board_.SelectOnly(Own().Hand(), -1);
    board_.SetHandSelectable(Own().Hand(), true);
    board_.SelectOnly(Own().Hand(), -1);
    Send(cmd::PLAYER_HUY_CHIU, NewParams());
}

void CGameManagerChan::U_OnClick() {
    Send(cmd::PLAYER_U, NewParams());
    SetButtons(0, chan::kBtnU | chan::kBtnSkipU | chan::kBtnEat | chan::kBtnDraw);
}

void CGameManagerChan::BoU_OnClick() {
    SetButtons(0, chan::kBtnU | chan::kBtnSkipU);
    Send(cmd::PLAYER_BO_U, NewParams());
}

void CGameManagerChan::XemNoc_OnClick() {
    // During play the server is asked. Otherwise the list already received is shown, and with an
    // empty list the tap does nothing.
    if (state_ == STATE_PLAYING) {
        Send(cmd::XEM_NOC, NewParams());
    } else if (!stockList_.empty()) {
        ShowStock(stockList_);
    }
}

// ---- leaving

void CGameManagerChan::SendLeave(bool leave) {
    ObjectPtr params = NewParams();
    params->PutBool(key::PARS_IS_LEAVE, leave);
    Send(cmd::PLAYER_LEAVE, params);
}

void CGameManagerChan::PlayerLeaveRoom() {
    // In a running game the player may only register the wish to leave, after a question. Without
    // a game, or when not taking part, the table is left at once.
    if (Own().IsReady() && state_ != STATE_WAITING) {
        AskInVisit(TEXT_ASK_LEAVE, &CGameManagerChan::RegLeaveOk_OnClick, &CGameManagerChan::RegLeaveCancel_OnClick);
        return;
    }
    LeaveNow();
}

void CGameManagerChan::LeaveNow() {
    // A pending timer must not fire once the table has been cleared and left.
    Unschedule("wait.finish");
    boardCleared_ = false;
    ClearBoardOnce();
    for (int i = 0; i < chan::kSeatCount; ++i) {
        Seat(i)->Leave();
    }
    SetButtons(0, chan::kBtnDraw | chan::kBtnEat | chan::kBtnStock);
    ShowButton(board_.View().ready, false);
    SendLeave(true);
}

void CGameManagerChan::RegLeaveOk_OnClick() {
    // Only registers the leave; the board and the seats stay as they are while the game goes on.
    SendLeave(true);
}

void CGameManagerChan::RegLeaveCancel_OnClick() {
    // Dropped at once, without waiting for the server to confirm.
    leaveAsked_ = false;
    SendLeave(false);
}

// ---- the board

void CGameManagerChan::ClearBoard() {
    // ClearBoardOnce returns early while this flag is set, so it has to be lowered to force a
    // clearing.
    boardCleared_ = false;
    ClearBoardOnce();
}

void CGameManagerChan::ClearBoardOnce() {
    // Reset even when the rest is skipped, so the next cards laid out start from the bottom again.
    z_ = 0;
    if (boardCleared_ || !board_.IsAttached()) {
        return;
    }
    board_.HideAll();
    const CChanView& view = board_.View();
    ShowButton(view.stock, false);
    for (CNode* node : {static_cast<CNode*>(view.stockPicture), static_cast<CNode*>(view.stockCount)}) {
        if (node != nullptr && node->IsCreated()) {
            node->SetVisible(false);
        }
    }
    if (CPlayerChan* seat = Seat(currentSeat_)) {
        seat->SetTurnPercent(0);
    }
    // Set only after the work is done. With no view attached it stays false, and a later call can
    // still clear the board.
    boardCleared_ = true;
}

// ---- the turn

void CGameManagerChan::SetCurrentPlayer(int serverIndex) {
    currentIndex_ = serverIndex;
    // The old seat's ring is cleared before currentSeat_ changes; afterwards that seat would no
    // longer be known and its ring would stay.
    if (CPlayerChan* previous = Seat(currentSeat_)) {
        previous->SetTurnPercent(0);
    }
    currentSeat_ = GetPlayerIndex(serverIndex, true);
    // Outside play only the turn is recorded; buttons and vibration belong to a running game.
    if (state_ != STATE_PLAYING) {
        return;
    }
    // Being on seat 0 is not enough: the server's index must also be the local seat's own, which
    // RequestStart sets to -1 until the snapshot gives the real one.
    const bool local = currentSeat_ == 0 && !Own().HasError() && serverIndex == Own().GetServerIndex();
    const chan::ButtonChange change = chan::TurnButtonChange(local, playerState_, cardsRemain_);
    SetButtons(change.shown, change.hidden);
    if (change.vibrates) {
        Function.Vibrate();
    }
}

void CGameManagerChan::SetTurnCard(int card) {
    turnCard_ = card;
}

void CGameManagerChan::OnTableUpdate(float dt) {
    if (state_ == STATE_WAITING) {
        return;
    }
    remaining_ -= dt;
    if (remaining_ < 0) {
        // The clock starts over when it runs out: a 20 second turn goes from just below 0 back to
        // 20. It only drives the display, and nothing is sent when it ends.
        remaining_ = GetTimeWaiting();
    }
    if (state_ == STATE_PLAYING || state_ == STATE_DECLARING) {
        UpdateRings();
    }
}

void CGameManagerChan::UpdateRings() {
    // The share of the turn still left: 5 of 20 seconds gives 25.
    const float percent = remaining_ / GetTimeWaiting() * 100;
    if (Own().Hand().size() <= 19 && state_ != STATE_DECLARING && playerState_ != chan::kStateMustThrow) {
        if (CCardChan* card = board_.Card(turnCard_)) {
            // A turn card that is hidden gets no ring.
            if (card->GetVisible()) {
                card->SetRing(percent);
            }
        }
    }
    if (CPlayerChan* seat = Seat(currentSeat_)) {
        const bool waits = playerState_ == chan::kStateChiuOffered || playerState_ == chan::kStateWinOffered;
        // While a chíu or a win is offered, the current seat shows no ring; the turn card's ring
        // above does not depend on these two states.
        seat->SetTurnPercent(waits ? 0 : percent);
    }
}

// ---- the hand fan

void CGameManagerChan::XepBai() {
    const std::vector<int>& hand = Own().Hand();
    sortPending_ = false;
    handAnimating_ = true;
    const float seconds = board_.FanHand(hand);
    // FanHand returns the seconds until the last card has arrived, so the flag stays up for the
    // whole flight and drops when the fan is complete.
    Schedule(seconds, [this] { handAnimating_ = false; }, "fan");
}

void CGameManagerChan::XepLai() {
    // Places the cards at once, so there is no flight to wait for and handAnimating_ is left
    // alone.
    board_.RelayHand(Own().Hand());
}
