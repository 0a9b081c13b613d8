/*
 * Fills the player window from the server and carries out its kick and friend buttons. For a new
 * player Show sends a request without opening the window; LoadInfo fills the rows from the answer
 * and opens it. The player's key, id and display name stay in members between these steps, and the
 * button handlers act on them. The game zone decides a caption and whether statistics appear, so
 * SetGameName has to run before Show.
 */
#include "table/CPlayerInfoController.h"

#include <boost/make_shared.hpp>

#include "net/CGameUserFriend.h"
#include "net/CNetwork.h"
#include "net/ConstantCommon.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "platform/sfs2x/Requests/ExtensionRequest.h"
#include "screens/CGui.h"
#include "table/CWindowPlayerInfo.h"
#include "table/TableValues.h"
#include "util/CFunction.h"
#include "util/Helpers.h"

namespace {

using e::GetValueOfSmartPointer;

// The room is looked up at the moment of the call, so the command goes to the extension of the
// room last joined then, not to the zone's.
void SendToRoom(const char* command, const boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject>& params) {
    CGlobal::Network.SendRequest(boost::make_shared<Sfs2X::Requests::ExtensionRequest>(
                                     command, params, CGlobal::Network.LastJoinedRoom()),
                                 true);
}

}  // namespace

void CPlayerInfoController::SetGameName(std::string zone) {
    gameZone_ = std::move(zone);
    const bool chess = gameZone_ == ZONE_CO_TUONG || gameZone_ == ZONE_CO_UP;
    window_.GetCaption(CWindowPlayerInfo::ROW_LEVEL).SetText(std::string(chess ? "Elo:" : "Level:"));
}

bool CPlayerInfoController::IsNoStatsZone() const {
    return gameZone_ == ZONE_XOC_DIA;
}

void CPlayerInfoController::Start() {
    // With an empty key, the next Show for a non-empty name sends a request instead of reopening
    // the window on blank rows.
    playerKey_.clear();
    Clear();
}

void CPlayerInfoController::Show(std::string userName, bool isOwner, std::string userId) {
    // playerKey_ holds the login name only until LoadInfo replaces it with the display name. A
    // player whose two names differ is therefore requested again by a Show after the answer.
    if (userName != playerKey_) {
        playerKey_ = userName;
        userId_ = std::move(userId);
        // Blanks the rows before the request, so the previous player's values are not on display
        // while the answer is on its way.
        Clear();
        GetInfo();
    } else {
        // The same player again, whose display name is the login name: the window shows what it
        // holds instead of staying shut.
        window_.Show();
    }
    const auto me = Network.MySelf();
    if (me && me->Name() == userName) {
        window_.GetKickButton().SetVisible(false);
        window_.GetFriendButton().SetVisible(false);
        return;
    }
    window_.GetKickButton().SetVisible(isOwner);
    window_.GetFriendButton().SetText(FriendCaption(GameUserFriend.IsFriend(userId_)));
}

// Groups the relations as Friend_OnClick does: a friendship or a sent request can be cancelled,
// while every other relation, a received request included, offers to make friends.
std::string CPlayerInfoController::FriendCaption(int relation) {
    return relation == CGameUserFriend::FRIEND || relation == CGameUserFriend::REQUEST_SENT ? "Hủy kết bạn"
                                                                                            : "Kết bạn";
}

void CPlayerInfoController::GetInfo() {
    auto params = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
    params->PutUtfString(Params::USER_NAME, playerKey_);
    params->PutUtfString(Params::USER_ID, userId_);
    params->PutUtfString(Params::GAME_NAME, gameZone_);
    SendToRoom(GET_USER_INFO, params);
    Function.HideBusy();
}

// Whole percent, the fraction cut off by integer division: 7 won of 9 gives 700 / 9 = 77, shown as
// "77 %". With no games played it returns NO_VALUE before the division by zero could happen.
std::string CPlayerInfoController::WinRate(long long won, long long played) {
    if (played <= 0) {
        return NO_VALUE;
    }
    return e::Format("%lld %%", won * 100 / played);
}

void CPlayerInfoController::LoadInfo(const ObjectPtr& params) {
    using Row = CWindowPlayerInfo::Row;
    const auto text = [&params](const char* key) {
        return GetValueOfSmartPointer(params->GetUtfString(key));
    };
    window_.GetVipName().SetText(text(Params::VIP_NAME));
    window_.GetValue(Row::ROW_ID).SetText(text(Params::USER_ID));
    playerKey_ = text(Params::DISPLAY_NAME);
    window_.GetValue(Row::ROW_NAME).SetText(playerKey_);
    window_.GetValue(Row::ROW_SEX)
        .SetText(std::string(GetValueOfSmartPointer(params->GetInt(Params::USER_SEX)) == 2 ? "Nữ" : "Nam"));
    window_.GetMoney().SetText(
        e::GetFrendlyNumber(GetValueOfSmartPointer(params->GetDouble(Params::USER_CASH))));
    if (IsNoStatsZone()) {
        for (Row row : {Row::ROW_LEVEL, Row::ROW_WIN_RATE, Row::ROW_GAMES}) {
            window_.GetValue(row).SetText(std::string(NO_VALUE));
        }
    } else {
        // Widened because WinRate multiplies by 100 first: 30,000,000 wins become 3,000,000,000,
        // more than a 32-bit int holds.
        const long long won = GetValueOfSmartPointer(params->GetInt(Params::TOTAL_WIN));
        const long long played = GetValueOfSmartPointer(params->GetInt(Params::TOTAL_PLAY));
        window_.GetValue(Row::ROW_LEVEL).SetText(text(Params::LEVEL));
        window_.GetValue(Row::ROW_WIN_RATE).SetText(WinRate(won, played));
        window_.GetValue(Row::ROW_GAMES).SetText(e::ToString(played));
    }
    displayName_ = text(Params::DISPLAY_NAME);
    window_.Show();
}

void CPlayerInfoController::Clear() {
    using Row = CWindowPlayerInfo::Row;
    window_.GetVipName().SetText(std::string());
    window_.GetMoney().SetText(std::string());
    for (Row row : {Row::ROW_ID, Row::ROW_NAME, Row::ROW_LEVEL, Row::ROW_SEX}) {
        window_.GetValue(row).SetText(std::string());
    }
    const std::string stats = IsNoStatsZone() ? NO_VALUE : "";
    window_.GetValue(Row::ROW_WIN_RATE).SetText(stats);
    window_.GetValue(Row::ROW_GAMES).SetText(stats);
}

void CPlayerInfoController::Kick_Onclick() {
    // The callback captures this, so the controller has to outlive the open question.
    Gui.windowConfirm.SetMessage(
        TEXT_KICK_QUESTION, [this] { Kick_Confirm(); }, [] {});
}

void CPlayerInfoController::Kick_Confirm() {
    auto params = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
    params->PutUtfString(Params::USER_NAME, playerKey_);
    SendToRoom(KICK_USER, params);
}

void CPlayerInfoController::KickSuccess(const ObjectPtr& params) {
    const std::string message = GetValueOfSmartPointer(params->GetUtfString(Params::MESSAGE));
    if (!message.empty()) {
        Gui.ShowMessage(message, 0, "");
    }
}

void CPlayerInfoController::Friend_OnClick() {
    const auto me = Network.MySelf();
    const std::string myId = table::StringVar(me, Vars::USER_ID);
    const std::string myName = me ? me->Name() : std::string();
    const std::string myAvatar = table::StringVar(me, Vars::USER_AVATAR);
    // The relation is looked up again on each click, not taken from the caption. The case -1 is a
    // relation, answered with a new request; the -1 passed to FriendsAction is an action that ends
    // a friendship or sent request, and 1 accepts a received one.
    switch (GameUserFriend.IsFriend(userId_)) {
        case CGameUserFriend::FRIEND:
        case CGameUserFriend::REQUEST_SENT:
            GameUserFriend.FriendsAction(myId, userId_, -1);
            Gui.ShowMessage(TEXT_UNFRIEND_SENT, 0, "");
            break;
        case -1:
            GameUserFriend.AddFriends(myId, myName, userId_, playerKey_, displayName_, 0, myAvatar);
            Gui.ShowMessage(TEXT_FRIEND_SENT, 0, "");
            break;
        case CGameUserFriend::REQUEST_RECEIVED:
            GameUserFriend.FriendsAction(myId, userId_, 1);
            Gui.ShowMessage(TEXT_FRIEND_ACCEPTED, 0, "");
            break;
        default:
            break;
    }
}
