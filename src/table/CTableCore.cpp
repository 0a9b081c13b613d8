/*
 * Holds the state of one table visit and drives the stage's widgets through the view that
 * BeginStart receives. Commands enter by Enqueue and leave by PopFront, which holds them back
 * while the gate is closed. Seat numbers from the server are turned into view indices counted from
 * the local player at seat 0. SendOwnRequest, TickTurnClock and AnswerOwnRequest share
 * pendingRequest_ and autoActionDue_ to decide whether an automatic action may go out. BeginStart
 * has to run first, because it sets the view and clears what the visit before left.
 */
#include "table/CTableCore.h"

#include <boost/make_shared.hpp>

#include "net/CGameUserData.h"
#include "net/CGameUserFriend.h"
#include "net/CNetwork.h"
#include "net/ConstantCommon.h"
#include "platform/engine/CompositeActions.h"
#include "platform/engine/InstantActions.h"
#include "platform/engine/IntervalActions.h"
#include "platform/engine/Log.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "platform/sfs2x/Requests/ExtensionRequest.h"
#include "platform/sfs2x/Requests/LeaveRoomRequest.h"
#include "screens/CGui.h"
#include "table/CBasePlayer.h"
#include "table/CButtonOnlineGift.h"
#include "table/CTableScreens.h"
#include "table/TableEffects.h"
#include "table/TableValues.h"
#include "ui/CText.h"
#include "util/CFunction.h"
#include "util/Helpers.h"
#include "util/Layout.h"

#include <algorithm>
#include <limits>

namespace {

// Stands in until BeginStart has set a view: its seat list is empty and its pointers are null, so
// seat loops do nothing and the null checks skip the widgets.
const CTableView kNoView;

}  // namespace

const CTableView& CTableCore::View() const {
    return view_ != nullptr ? *view_ : kNoView;
}

// ---- start

void CTableCore::BeginStart(const CTableView* view) {
    // The queue, the currency code and the turn length are not reset here; ClearQueue empties the
    // queue as a step of its own.
    view_ = view;
    gate_ = false;
    leaveRegistered_ = false;
    waitingSnapshot_ = false;
    retrying_ = false;
    visitOver_ = false;
    snapshotWait_ = 0.0f;
    // Replacing the object expires the weak handles that Session() gave out during the visit
    // before, so a late callback can tell that its table is gone.
    session_ = std::make_shared<char>(0);
    timers_.Clear();
    playerCount_ = 0;
    waiterCount_ = 0;
    localSeat_ = 0;
    seatless_.clear();
    waitingShown_ = false;
    dotsTime_ = 0;
    turnClock_.Stop();
    turnSeat_ = -1;
    pendingRequest_.clear();
    autoActionDue_ = false;
}

void CTableCore::EndStart() {
    if (traits_.startsGift && View().gift != nullptr) {
        View().gift->Start();
    }
    if (!GameUserData.IsAppReviewFinished() && View().buyButton != nullptr) {
        View().buyButton->SetVisible(false);
    }
}

// The code is a variable of the last joined room, so the join has to come first. The seats are
// dereferenced unchecked: the stage must not list a null one.
void CTableCore::HandCurrencyToSeats() {
    currencyCode_ = table::StringVar(Network.LastJoinedRoom(), Vars::CURRENCY_CODE);
    for (CBasePlayer* seat : View().seats) {
        seat->SetCurencyCode(currencyCode_);
    }
}

void CTableCore::PlayerEnterRoom() {
    Network.SendRequest(boost::make_shared<Sfs2X::Requests::ExtensionRequest>(
                            PLAYER_ENTER_ROOM, boost::make_shared<Sfs2X::Entities::Data::SFSObject>(),
                            Network.LastJoinedRoom()),
                        true);
    // The timeout counts from the request; OpenGate or StopSnapshotWait ends it.
    StartSnapshotWait();
}

void CTableCore::reset() {
    Network.RemoveAllEventListeners();
}

// ---- responses

void CTableCore::Enqueue(const std::string& command, const ObjectPtr& params) {
    queue_.emplace_back(command, params);
}

// Takes the oldest command, or leaves `event` untouched when the gate is closed or nothing waits.
// The entry is off the queue before the caller runs it, so a command that queues more or clears
// the queue does not disturb the one in progress.
bool CTableCore::PopFront(CQueueEvent& event) {
    if (queue_.empty() || !gate_) {
        return false;
    }
    event = std::move(queue_.front());
    queue_.pop_front();
    return true;
}

std::string CTableCore::MessageOf(const ObjectPtr& params) {
    return params ? e::GetValueOfSmartPointer(params->GetUtfString(Params::MESSAGE)) : std::string();
}

void CTableCore::ShowFailed(const ObjectPtr& params) const {
    if (traits_.showsFailedMessage) {
        const std::string message = MessageOf(params);
        if (!message.empty()) {
            Gui.ShowMessage(message, 0, "");
        }
    }
}

bool CTableCore::DoAtOnceCommand(const std::string& command, const ObjectPtr& params) {
    if (command == MAVIX_MESSAGE) {
        Gui.ShowMessage(MessageOf(params), 0, "");
    } else if (command == GET_INVITE_LIST) {
        table::LoadInviteList(params);
    } else if (command == GET_USER_INFO) {
        table::LoadPlayerInfo(params);
    } else if (command == KICK_USER) {
        table::KickAnswer(params);
    } else {
        return false;
    }
    return true;
}

// The params are read without a null check. An event from PopFront carries an object even when
// none was sent; a caller that passes its own has to see to that itself.
bool CTableCore::DoSharedCommand(const std::string& command, const ObjectPtr& params) {
    using e::GetValueOfSmartPointer;
    if (command == ONLINE_GIFT_START) {
        if (View().gift != nullptr) {
            View().gift->InitData(params->GetSFSObject(Params::ONLINE_GIFT_INFO));
        }
    } else if (command == PLAYER_CHANGE_STATE) {
        GameUserFriend.UpdateFriendState(GetValueOfSmartPointer(params->GetUtfString("userId")),
                                         GetValueOfSmartPointer(params->GetInt("state")));
    } else if (command == FRIEND_REQUEST_NOTIFY) {
        GameUserFriend.AddFriendRequest(GetValueOfSmartPointer(params->GetUtfString("userId")),
                                        GetValueOfSmartPointer(params->GetUtfString("username")),
                                        GetValueOfSmartPointer(params->GetUtfString("displayName")),
                                        GetValueOfSmartPointer(params->GetFloat("star")),
                                        GetValueOfSmartPointer(params->GetUtfString("avatar")),
                                        GetValueOfSmartPointer(params->GetInt("state")));
    } else if (command == USER_RELATIONSHIP_UPDATE) {
        // A relation push changes the relation, as the menu and the lobby apply it.
        GameUserFriend.ChangeUserRelation(GetValueOfSmartPointer(params->GetUtfString("userId")),
                                          GetValueOfSmartPointer(params->GetInt("action")));
    } else {
        return false;
    }
    return true;
}

// A snapshot without phrases replaces the quick chat list with an empty one, whereas a snapshot
// without gift data leaves the gift button as it was.
void CTableCore::ApplySharedSnapshot(const ObjectPtr& params) {
    const auto phrases = params->GetUtfStringArray(Params::QUICK_CHAT_LIST);
    table::SetQuickChatList(phrases ? *phrases : std::vector<std::string>());
    const auto gift = params->GetSFSObject(Params::ONLINE_GIFT_INFO);
    if (gift && View().gift != nullptr) {
        View().gift->InitData(gift);
    }
}

// ---- connection and frame

void CTableCore::StartSnapshotWait() {
    waitingSnapshot_ = true;
    snapshotWait_ = 0.0f;
}

// Retrying pauses the count and does not restart it: after 6 seconds of waiting, a retry of any
// length still leaves 4 of the 10. Once the limit is reached, further calls return true again
// until the wait is stopped or restarted, so the caller has to end it.
bool CTableCore::SnapshotTimedOut(float dt) {
    if (!waitingSnapshot_ || retrying_) {
        return false;
    }
    snapshotWait_ += dt;
    return snapshotWait_ >= SNAPSHOT_TIMEOUT_SECONDS;
}

void CTableCore::UpdateGift(float dt) {
    if (View().gift != nullptr) {
        View().gift->OnUpdate(dt);
    }
}

// ---- messages and players

void CTableCore::PublicMessage(const std::string& text) {
    if (View().noticeText != nullptr) {
        View().noticeText->SetText(text);
    }
    CNode* holder = View().noticeHolder;
    if (holder != nullptr && holder->IsCreated()) {
        holder->SetVisible(true);
        // The sequence of an earlier message must go first, or its Hide would cut the new text
        // short: with 1.5 seconds of display, a message that comes 1 second after another would
        // vanish after half a second.
        holder->StopAllAction();
        holder->RunAction(engine::Sequence::Create(
            {engine::DelayTime::Create(traits_.noticeSeconds), engine::Hide::Create()}));
    }
}

void CTableCore::RoutePublicMessage(const UserPtr& sender, const std::string& message, bool isIcon) {
    // A sender who is null or holds no seat has no place for a chat bubble, so the text goes to
    // the notice line, where isIcon plays no part.
    const int seat = sender ? GetPlayerIndex(sender->Name()) : -1;
    if (seat >= 0) {
        SeatAt(seat)->ShowChatMessage(message, isIcon);
    } else {
        PublicMessage(message);
    }
}

bool CTableCore::IsLocalUser(const UserPtr& user) {
    if (!user) {
        return false;
    }
    const UserPtr me = Network.MySelf();
    // The name is compared as well, so a User object that is not marked as the local one still
    // counts when it bears the local player's name.
    return user->IsItMe() || (me && me->Name() == user->Name());
}

// A given order is checked entry by entry: seat 0 and numbers outside the seats are passed over.
// With the order 3, 1, 2 and seat 3 active, the result is 1.
int CTableCore::FreeSeat(const std::vector<int>& order) const {
    if (order.empty()) {
        for (int index = 1; index < GetSeatCount(); ++index) {
            if (!SeatAt(index)->IsActive()) {
                return index;
            }
        }
        return -1;
    }
    for (int index : order) {
        const CBasePlayer* seat = SeatAt(index);
        if (seat != nullptr && index != 0 && !seat->IsActive()) {
            return index;
        }
    }
    return -1;
}

// ---- seats

int CTableCore::GetSeatCount() const {
    return static_cast<int>(View().seats.size());
}

CBasePlayer* CTableCore::SeatAt(int index) const {
    if (index < 0 || index >= GetSeatCount()) {
        // -1 is the usual "no seat" value, for instance turnSeat_ between turns, so it gives null
        // without a log line; other numbers outside the seats are logged.
        if (index != -1) {
            engine::Log("CTableCore::SeatAt seat %d is not one of the %d seats", index, GetSeatCount());
        }
        return nullptr;
    }
    return View().seats[static_cast<size_t>(index)];
}

int CTableCore::GetPlayerIndex(const std::string& userName) const {
    // Without this an empty name would match a seat that has no name set.
    if (userName.empty()) {
        return -1;
    }
    for (int index = 0; index < GetSeatCount(); ++index) {
        if (View().seats[static_cast<size_t>(index)]->_GetUserName() == userName) {
            return index;
        }
    }
    return -1;
}

int CTableCore::SetPlayerIndex(int serverSeat, int ownSeat, int count) const {
    if (count <= 0) {
        engine::Log("CTableCore::SetPlayerIndex no players (count %d)", count);
        return -1;
    }
    // With 4 players and own seat 3, server seat 4 gives 1, and server seat 1 gives -2, which
    // becomes 2. The subtraction is done in long long so that extreme numbers from the server
    // cannot overflow.
    long long index = static_cast<long long>(serverSeat) - ownSeat;
    if (index < 0) {
        index += count;
    }
    // The bound is the number of seats, not `count`, so a waiting player's number above the
    // players can still find a seat: number 6 with own seat 2 and 4 players gives 4, valid at a
    // table of five or more seats.
    if (index < 0 || index >= GetSeatCount()) {
        engine::Log("CTableCore::SetPlayerIndex seat number %d (own %d, %d players) is not a seat",
                    serverSeat, ownSeat, count);
        return -1;
    }
    return static_cast<int>(index);
}

int CTableCore::GetPlayerIndex(int seatNumber) const {
    for (int index = 0; index < GetSeatCount(); ++index) {
        if (View().seats[static_cast<size_t>(index)]->GetSeatNumber() == seatNumber) {
            return index;
        }
    }
    return -1;
}

// ---- seats from the server's lists

void CTableCore::FillSeat(int index, const ObjectPtr& player, bool ready) {
    using e::GetValueOfSmartPointer;
    // The seat number is not written here; the caller sets it on the seat itself, and look-ups by
    // number depend on it.
    CBasePlayer* seat = SeatAt(index);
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

// The caller has to mark the returned seat in `filled` before it places the next player, or two
// players could get the same seat. The size of `filled` also bounds the search for a free one.
int CTableCore::SeatOfListed(int seatNumber, int count, const std::vector<bool>& filled) const {
    int index = SetPlayerIndex(seatNumber, localSeat_, count);
    // Seat 0 is the local player's whatever the list says: another number landing on it (a local
    // player who is not in the list) takes the first free seat instead.
    const bool local = seatNumber == localSeat_;
    const bool taken =
        index >= 0 && static_cast<size_t>(index) < filled.size() && filled[static_cast<size_t>(index)];
    // Besides a failed look-up and a taken seat, this catches a mismatch about seat 0. With local
    // number 5 and 4 players, number 1 gives 1 - 5 + 4 = 0, the local seat, so that player moves
    // to the first free one. The local player gets seat 0 even if it is marked as filled.
    if (index < 0 || (index == 0) != local || taken) {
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
        engine::Log("CTableCore seat number %d (local %d, %d in the list) placed at seat %d", seatNumber,
                    localSeat_, count, index);
    }
    return index;
}

void CTableCore::EmptyUnfilled(const std::vector<bool>& filled) {
    for (int i = 0; i < GetSeatCount(); ++i) {
        // Seats beyond the end of `filled` count as not filled, so an empty list empties the whole
        // table.
        if (static_cast<size_t>(i) >= filled.size() || !filled[static_cast<size_t>(i)]) {
            SeatAt(i)->Leave();
        }
    }
}

// With 3 players and waiters holding 4 and 5 the newcomer gets 6; if nobody holds 4 any more, he
// gets 4. The loop ends because each seat holds one number, so it can step at most once per seat.
int CTableCore::NewcomerNumber() const {
    int number = playerCount_ + 1;
    while (GetPlayerIndex(number) >= 0) {
        ++number;
    }
    return number;
}

int CTableCore::ClampCount(int count) const {
    return std::clamp(count, 0, GetSeatCount());
}

// ---- players without a seat

void CTableCore::AddSeatless(const CSeatlessPlayer& player) {
    if (player.userName.empty()) {
        return;
    }
    // Removing an earlier entry keeps names unique and sends a player who is added again to the
    // end of the line. `player` must not refer to an entry of this list, since the removal shifts
    // the entries before the copy is made.
    RemoveSeatless(player.userName);
    seatless_.push_back(player);
}

// `ready` stays false, as it is not read from the user's variables. A null user gives an empty
// name, which AddSeatless ignores.
CSeatlessPlayer CTableCore::SeatlessOf(const UserPtr& user) {
    CSeatlessPlayer player;
    if (!user) {
        return player;
    }
    player.userId = table::StringVar(user, Vars::USER_ID);
    player.userName = user->Name();
    player.displayName = table::StringVar(user, Vars::USER_DISPLAY_NAME);
    player.cash = table::DoubleVar(user, Vars::USER_CASH);
    player.avatar = table::StringVar(user, Vars::USER_AVATAR);
    player.sex = table::IntVar(user, Vars::USER_SEX);
    player.vip = table::IntVar(user, Vars::USER_VIP_ID);
    player.star = table::DoubleVar(user, Vars::USER_STAR);
    return player;
}

// The pointer leads into the vector, so it holds only until the list next changes.
const CSeatlessPlayer* CTableCore::FindSeatless(const std::string& userName) const {
    const auto it = std::find_if(seatless_.begin(), seatless_.end(),
                                 [&userName](const CSeatlessPlayer& p) { return p.userName == userName; });
    return userName.empty() || it == seatless_.end() ? nullptr : &*it;
}

bool CTableCore::ReplaceSeatless(const std::string& userName, const CSeatlessPlayer& player) {
    const CSeatlessPlayer* listed = FindSeatless(userName);
    if (listed == nullptr) {
        return false;
    }
    const auto it = seatless_.begin() + (listed - seatless_.data());
    // Overwriting the entry keeps its place in the line for a seat. If the new player already has
    // another entry, he would be listed twice, so this entry is erased instead.
    const bool elsewhere = player.userName != userName && FindSeatless(player.userName) != nullptr;
    if (player.userName.empty() || elsewhere) {
        seatless_.erase(it);
    } else {
        *it = player;
    }
    return true;
}

bool CTableCore::RemoveSeatless(const std::string& userName) {
    const CSeatlessPlayer* listed = FindSeatless(userName);
    if (listed == nullptr) {
        return false;
    }
    seatless_.erase(seatless_.begin() + (listed - seatless_.data()));
    return true;
}

bool CTableCore::SeatFirstSeatless(int index) {
    CBasePlayer* seat = SeatAt(index);
    if (seat == nullptr || seatless_.empty()) {
        return false;
    }
    // A copy, because erasing the front entry would invalidate a reference to it. The list is
    // served from the front, so whoever has waited longest sits down first; his seat number is
    // left to the caller.
    const CSeatlessPlayer p = seatless_.front();
    seatless_.erase(seatless_.begin());
    seat->SetActive(true);
    seat->SetPlayerInfo(p.userId, p.userName, p.displayName, p.cash, p.avatar, p.sex, p.vip, p.star, p.ready);
    return true;
}

bool CTableCore::CopySeat(int from, int to) {
    CBasePlayer* source = SeatAt(from);
    CBasePlayer* target = SeatAt(to);
    // A seat copied onto itself is refused because Leave would clean up the source before it is
    // read.
    if (source == nullptr || target == nullptr || from == to) {
        return false;
    }
    // Clears the former player before the new values go in. Since `from` keeps its player, closing
    // a gap at seat 1 means copying 2 to 1 before 3 to 2, and then emptying the last seat.
    target->Leave();
    target->SetActive(true);
    target->SetPlayerInfo(*source);
    target->SetSeatNumber(source->GetSeatNumber());
    return true;
}

// ---- the ready phase and the waiting text

void CTableCore::ShowReadyButton(bool fresh) {
    CButton* ready = View().readyButton;
    const CBasePlayer* seat = SeatAt(0);
    if (ready != nullptr && ready->IsCreated()) {
        const bool isReady = !fresh && seat != nullptr && seat->IsReady();
        ready->SetText(std::string(isReady ? TEXT_UNREADY : TEXT_READY));
        ready->SetVisible(true);
    }
}

void CTableCore::HideReadyButton() {
    CButton* ready = View().readyButton;
    if (ready != nullptr && ready->IsCreated()) {
        ready->SetVisible(false);
    }
}

void CTableCore::Ready_OnClick() {
    // Hidden before sending, so that a second tap cannot send the request twice. The ready flag is
    // not changed here, and without a seat 0 the request asks for ready.
    HideReadyButton();
    ObjectPtr params = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
    const CBasePlayer* seat = SeatAt(0);
    params->PutBool(Params::IS_READY, !(seat != nullptr && seat->IsReady()));
    SendTableRequest(PLAYER_READY, params);
}

void CTableCore::UpdateWaitingText(bool waiting, float dt) {
    CText* text = View().waitingText;
    if (!waitingShown_ || text == nullptr) {
        return;
    }
    if (!waiting) {
        text->SetText(std::string());
        return;
    }
    // The time grows only while waiting; WaitingDots turns it into the dots and tells when their
    // cycle starts over.
    dotsTime_ += dt;
    const table::CDots dots = table::WaitingDots(dotsTime_);
    if (dots.restart) {
        dotsTime_ = 0;
    }
    text->SetText(std::string(TEXT_WAITING) + dots.tail);
}

// ---- money and experience

void CTableCore::ShowTextEffect(CText* label, const std::string& text) {
    if (label == nullptr || !label->IsCreated()) {
        return;
    }
    const float scale = c::GUI_SCALE;
    label->SetText(text);
    // Measured after SetText because the width depends on the new text; a result of zero or less
    // leaves the scale alone.
    const float fit = table::TextEffectScale(c::WINDOW_WIDTH, label->GetWidth());
    if (fit > 0) {
        label->SetScale(fit);
    }
    label->SetZOrder(100);
    label->StopAllAction();
    CText target = *label;
    const float endScale = 1.5f * scale;
    // Takes 1.3 seconds: one to fade in and grow to 3 times GUI_SCALE, 0.3 to fade out, then the
    // scale is set to 1.5 times GUI_SCALE. The callback works on its own CText copy and not on the
    // `label` pointer.
    label->RunAction(engine::Sequence::Create(
        {engine::Spawn::Create({engine::FadeIn::Create(1.0f), engine::ScaleTo::Create(1.0f, 3 * scale)}),
         engine::FadeOut::Create(0.3f),
         engine::CallFunc::Create([target, endScale]() mutable { target.SetScale(endScale); })}));
}

void CTableCore::PlayerEarnExp(const ObjectPtr& params) {
    using e::GetValueOfSmartPointer;
    const double exp = GetValueOfSmartPointer(params->GetDouble(Params::EXP_EARN));
    CBasePlayer* local = SeatAt(0);
    if (exp > 0 && local != nullptr) {
        local->SetEarnExp("+" + e::GetFrendlyNumber(exp) + "Exp");
    }
    if (GetValueOfSmartPointer(params->GetBool(Params::IS_LEVEL_UP))) {
        ShowTextEffect(View().effectText, TEXT_LEVEL_UP);
    }
    if (params->ContainsKey(Params::LEVEL)) {
        PublicMessage(e::Format("Chúc mừng bạn đã lên level %d",
                                GetValueOfSmartPointer(params->GetInt(Params::LEVEL))));
    }
}

void CTableCore::CountFinishedHand() {
    const std::string& zone = traits_.zone;
    const int played = GameUserData.GetInt(zone);
    // At the largest int the count stays put, because adding one would overflow.
    GameUserData.SetInt(zone, played < std::numeric_limits<int>::max() ? played + 1 : played);
}

// ---- the turn clock

void CTableCore::StartTurnClock(int seat, const ObjectPtr& params) {
    const float remain = table::ReadSeconds(params, Params::TIME_REMAIN);
    // The length is at least the time left, so the remainder cannot exceed the whole: with a turn
    // length of 15, 20 seconds left give a length of 20, while 10 left keep 15.
    StartTurnClock(seat, std::max(static_cast<float>(turnLength_), remain), remain);
}

void CTableCore::StartTurnClock(int seat, float length, float remaining) {
    // The old ring is emptied while turnSeat_ still names it. A `seat` outside the table becomes
    // -1, and the clock then runs without a ring.
    if (CBasePlayer* before = SeatAt(turnSeat_)) {
        before->SetTurnPercent(0);
    }
    turnSeat_ = SeatAt(seat) != nullptr ? seat : -1;
    turnClock_.Start(length, remaining);
    // A new turn forgets the request of the last one, so its late answer no longer matches in
    // AnswerOwnRequest and triggers nothing.
    pendingRequest_.clear();
    autoActionDue_ = false;
}

// pendingRequest_ is kept, so the answer is still recognised, but with autoActionDue_ cleared a
// refusal no longer asks for an automatic action.
void CTableCore::StopTurnClock() {
    if (CBasePlayer* seat = SeatAt(turnSeat_)) {
        seat->SetTurnPercent(0);
    }
    turnClock_.Stop();
    turnSeat_ = -1;
    autoActionDue_ = false;
}

bool CTableCore::TickTurnClock(float dt) {
    const bool ranOut = turnClock_.Tick(dt);
    if (CBasePlayer* seat = SeatAt(turnSeat_)) {
        seat->SetTurnPercent(turnClock_.GetPercent());
    }
    if (!ranOut) {
        return false;
    }
    // The player's own request is still on its way, and an automatic action now could play the
    // turn twice. The run-out is noted instead, and AnswerOwnRequest reports it if the request is
    // refused.
    if (IsOwnRequestPending()) {
        autoActionDue_ = true;
        return false;
    }
    return true;
}

void CTableCore::SendOwnRequest(const char* command, const ObjectPtr& params) {
    // Noted before sending, so the answer finds it. A second request replaces the first, whose
    // answer then no longer matches.
    pendingRequest_ = command;
    SendTableRequest(command, params);
}

bool CTableCore::AnswerOwnRequest(const std::string& command, bool refused) {
    if (pendingRequest_.empty() || command != pendingRequest_) {
        return false;
    }
    pendingRequest_.clear();
    // Read before the flag is cleared. If the clock ran out during the wait, a refusal returns
    // true and the caller sends the automatic action; an accepted request returns false, as the
    // turn was played.
    const bool due = refused && autoActionDue_;
    autoActionDue_ = false;
    return due;
}

// ---- leaving

void CTableCore::RegLeaveOk_OnClick() {
    leaveRegistered_ = !leaveRegistered_;
    PublicMessage(leaveRegistered_ ? TEXT_REGISTERED : TEXT_CANCELLED);
}

void CTableCore::ClearSeats() {
    for (CBasePlayer* seat : View().seats) {
        seat->Leave();
    }
    for (CText* text : {View().noticeText, View().waitingText}) {
        if (text != nullptr && text->IsCreated()) {
            text->SetText(std::string());
        }
    }
    HideReadyButton();
}

void CTableCore::SendTableRequest(const char* command, const ObjectPtr& params) {
    Network.SendRequest(boost::make_shared<Sfs2X::Requests::ExtensionRequest>(
                            command, params ? params : boost::make_shared<Sfs2X::Entities::Data::SFSObject>(),
                            Network.LastJoinedRoom()),
                        true);
}

void CTableCore::SendLeaveRequest() {
    Network.SendRequest(boost::make_shared<Sfs2X::Requests::LeaveRoomRequest>(Network.LastJoinedRoom()),
                        true);
}

// ---- quick SMS

std::string CTableCore::QuickSmsTemplate(const std::string& carrier, const std::string& vt,
                                         const std::string& vn, const std::string& mb) {
    // Lower case makes the tests independent of how the carrier is spelled. The first match wins,
    // and an unknown or empty name falls back to `vt`.
    const std::string name = e::ToLowerCase(carrier);
    if (name.find("viettel") != std::string::npos) {
        return vt;
    }
    if (name.find("vina") != std::string::npos) {
        return vn;
    }
    if (name.find("mobi") != std::string::npos) {
        return mb;
    }
    return vt;
}

std::string CTableCore::QuickSmsText(const std::string& templ, const std::string& userId,
                                     const std::string& currency) {
    // The user id goes in first and the currency is replaced in that result: "A [userId]
    // [currency]" with 12 and XYZ becomes "A 12 XYZ".
    return e::FindAndReplace(e::FindAndReplace(templ, "[userId]", userId), "[currency]", currency);
}

void CTableCore::NapTien_OnClick() {
    const std::string number = GameUserData.GetQuickSmsNumber();
    const UserPtr me = Network.MySelf();
    const auto room = Network.LastJoinedRoom();
    // Both values go into the message text, so without either of them an error is shown before the
    // service state is even looked at.
    if (!table::HasVar(me, Vars::USER_ID) || !table::HasVar(room, Vars::CURRENCY_CODE)) {
        Gui.ShowMessage(TEXT_SMS_ERROR, 0, "");
        return;
    }
    if (!GameUserData.IsQuickSmsActive()) {
        Gui.ShowMessage(GameUserData.IsAppReviewFinished() ? TEXT_SMS_STOPPED : TEXT_SMS_WAITING, 0, "");
        return;
    }
    const std::string templ = QuickSmsTemplate(Function.carrier, GameUserData.GetQuickSmsVT(),
                                               GameUserData.GetQuickSmsVN(), GameUserData.GetQuickSmsMB());
    Function.SendSMS(number, QuickSmsText(templ, table::StringVar(me, Vars::USER_ID),
                                          table::StringVar(room, Vars::CURRENCY_CODE)));
}
