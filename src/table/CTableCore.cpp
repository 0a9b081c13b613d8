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
#include "table/TableValues.h"
#include "ui/CText.h"
#include "util/CFunction.h"
#include "util/Helpers.h"

namespace {

const CTableView kNoView;

}  // namespace

const CTableView& CTableCore::View() const {
    return view_ != nullptr ? *view_ : kNoView;
}

// ---- start

void CTableCore::BeginStart(const CTableView* view) {
    view_ = view;
    gate_ = false;
    leaveRegistered_ = false;
    waitingSnapshot_ = false;
    retrying_ = false;
    snapshotWait_ = 0.0f;
    session_ = std::make_shared<char>(0);
}

void CTableCore::EndStart() {
    if (traits_.startsGift && View().gift != nullptr) {
        View().gift->Start();
    }
    if (!GameUserData.IsAppReviewFinished() && View().buyButton != nullptr) {
        View().buyButton->SetVisible(false);
    }
}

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
    StartSnapshotWait();
}

void CTableCore::reset() {
    Network.RemoveAllEventListeners();
}

// ---- responses

void CTableCore::Enqueue(const std::string& command, const ObjectPtr& params) {
    queue_.emplace_back(command, params);
}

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
        holder->StopAllAction();
        holder->RunAction(
            engine::Sequence::Create({engine::DelayTime::Create(NOTICE_SECONDS), engine::Hide::Create()}));
    }
}

void CTableCore::RoutePublicMessage(const UserPtr& sender, const std::string& message, bool isIcon) {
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
    return user->IsItMe() || (me && me->Name() == user->Name());
}

int CTableCore::SeatNewcomer(const UserPtr& user) {
    if (!user || IsLocalUser(user) || GetPlayerIndex(user->Name()) >= 0) {
        return -1;
    }
    for (int index = 1; index < GetSeatCount(); ++index) {
        CBasePlayer* seat = SeatAt(index);
        if (!seat->IsActive()) {
            seat->SetPlayerInfo(user, false);
            return index;
        }
    }
    engine::Log("CTableCore::SeatNewcomer no free seat for a newcomer");
    return -1;
}

// ---- seats

int CTableCore::GetSeatCount() const {
    return static_cast<int>(View().seats.size());
}

CBasePlayer* CTableCore::SeatAt(int index) const {
    if (index < 0 || index >= GetSeatCount()) {
        if (index != -1) {
            engine::Log("CTableCore::SeatAt seat %d is not one of the %d seats", index, GetSeatCount());
        }
        return nullptr;
    }
    return View().seats[static_cast<size_t>(index)];
}

int CTableCore::GetPlayerIndex(const std::string& userName) const {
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
    long long index = static_cast<long long>(serverSeat) - ownSeat;
    if (index < 0) {
        index += count;
    }
    if (index < 0 || index >= GetSeatCount()) {
        engine::Log("CTableCore::SetPlayerIndex seat number %d (own %d, %d players) is not a seat",
                    serverSeat, ownSeat, count);
        return -1;
    }
    return static_cast<int>(index);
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
    if (View().noticeText != nullptr) {
        View().noticeText->SetText(std::string());
    }
}

void CTableCore::SendLeaveRequest() {
    Network.SendRequest(boost::make_shared<Sfs2X::Requests::LeaveRoomRequest>(Network.LastJoinedRoom()),
                        true);
}

// ---- quick SMS

std::string CTableCore::QuickSmsTemplate(const std::string& carrier, const std::string& vt,
                                         const std::string& vn, const std::string& mb) {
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
    return e::FindAndReplace(e::FindAndReplace(templ, "[userId]", userId), "[currency]", currency);
}

void CTableCore::NapTien_OnClick() {
    const std::string number = GameUserData.GetQuickSmsNumber();
    const UserPtr me = Network.MySelf();
    const auto room = Network.LastJoinedRoom();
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
