/*
 * Keeps a map of related users, keyed by user id, in step with a social web service, and builds
 * invitations to the current table. Requests are made by CSocialService and go out through Send
 * without waiting for a result. The friend-list answer arrives later as text in BindFriends, which
 * turns its JSON objects into entities and merges them into the map. Code that reads or changes
 * the map calls SyncAccount first, so a change of account is noticed before old entries are used.
 * Invitations take a snapshot of the table from Network, and that snapshot feeds both the message
 * and the stake check.
 */
#include "net/CGameUserFriend.h"

#include <rapidjson/document.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "net/CGameUserData.h"
#include "net/CGameZones.h"
#include "net/CNetwork.h"
#include "net/ConstantCommon.h"
#include "platform/engine/Log.h"
#include "platform/sfs2x/Entities/Room.h"
#include "platform/sfs2x/Entities/User.h"
#include "platform/sfs2x/Util/ConfigData.h"
#include "util/CFunction.h"
#include "util/Helpers.h"

// The signed character under a text cursor, the cursor moved past it. A tokenizer's step for a
// hand-read user object; the JSON reader does that work here, so nothing calls it.
signed char next_value(const char*& cursor) {
    const signed char value = static_cast<signed char>(*cursor);
    // The terminator is returned but not stepped over, so further calls at the end keep giving 0.
    if (value != 0) {
        ++cursor;
    }
    return value;
}

namespace {

// A missing key and a value of another type both give an empty text. FindMember needs an object,
// so callers check IsObject first. The stored length is passed along because a JSON string may
// hold a zero character inside.
std::string TextOf(const rapidjson::Value& object, const char* key) {
    const auto member = object.FindMember(key);
    if (member == object.MemberEnd() || !member->value.IsString()) {
        return std::string();
    }
    return std::string(member->value.GetString(), member->value.GetStringLength());
}

// A decimal held in a string (a JSON number is taken as it is); 0 when there is none.
double DecimalOf(const rapidjson::Value& object, const char* key) {
    const auto member = object.FindMember(key);
    if (member == object.MemberEnd()) {
        return 0.0;
    }
    if (member->value.IsNumber()) {
        return member->value.GetDouble();
    }
    // A value that is neither number nor string gives an empty text here, which strtod cannot
    // read, so the result is 0.
    const std::string text = TextOf(object, key);
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    // A numeric prefix is enough: "12.5abc" gives 12.5 and "abc" gives 0. "1e999" fails on ERANGE,
    // while "inf" is valid for strtod and is stopped only by the isfinite test.
    return end == text.c_str() || errno == ERANGE || !std::isfinite(value) ? 0.0 : value;
}

// An integer held in a string (a JSON integer is taken as it is); 0 when there is none or it is
// out of range.
int IntegerOf(const rapidjson::Value& object, const char* key) {
    const auto member = object.FindMember(key);
    if (member == object.MemberEnd()) {
        return 0;
    }
    // A JSON number that is not an int, such as 3.0 or 3000000000, fails this test. TextOf then
    // finds no string, and the result is 0.
    if (member->value.IsInt()) {
        return member->value.GetInt();
    }
    const std::string text = TextOf(object, key);
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    // Both range tests are needed because the width of long depends on the platform. "3000000000"
    // sets ERANGE where long has 32 bits and fails the comparison with the int limit where it has
    // 64.
    if (end == text.c_str() || errno == ERANGE || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max()) {
        return 0;
    }
    return static_cast<int>(value);
}

// Unlike DecimalOf, this takes JSON numbers only: an amount written as a string counts as 0, as
// does a missing "balances" object or currency.
double BalanceOf(const rapidjson::Value& object, const char* currency) {
    const auto balances = object.FindMember("balances");
    if (balances == object.MemberEnd() || !balances->value.IsObject()) {
        return 0.0;
    }
    const auto amount = balances->value.FindMember(currency);
    return amount != balances->value.MemberEnd() && amount->value.IsNumber() ? amount->value.GetDouble()
                                                                             : 0.0;
}

// Bad or missing fields fall back to empty or 0 instead of rejecting the object, so callers must
// test userId themselves. relationType is not read from the JSON; AddUserFriends sets it from the
// array the user came in.
UserEntity UserFrom(const rapidjson::Value& object) {
    UserEntity user;
    user.userId = TextOf(object, "userId");
    user.username = TextOf(object, "username");
    user.displayName = TextOf(object, "displayName");
    user.vipName = TextOf(object, "vipName");
    user.avatar = TextOf(object, "avatar");
    user.avatarType = TextOf(object, "avatarType");
    user.tel = TextOf(object, "tel");
    user.email = TextOf(object, "email");
    user.star = static_cast<float>(DecimalOf(object, "star"));
    user.exp = DecimalOf(object, "exp");
    user.level = IntegerOf(object, "level");
    user.sex = IntegerOf(object, "sex");
    user.vipId = IntegerOf(object, "vipId");
    const auto state = object.FindMember("state");
    // Only a JSON integer counts: a state sent as the string "1" becomes 0, which CanJoinTable
    // does not accept.
    user.state = state != object.MemberEnd() && state->value.IsInt() ? state->value.GetInt() : 0;
    user.balanceQXV = BalanceOf(object, CURRENCY_QXV);
    user.balanceQXP = BalanceOf(object, CURRENCY_QXP);
    return user;
}

// Builds an entry from the few values known before the service has described the user. State 1 is
// assumed, and later replaced by UpdateFriendState or by a friend-list answer.
UserEntity Listed(const std::string& userId, const std::string& userName, const std::string& displayName,
                  float star, const std::string& avatar, int relationType) {
    UserEntity user;
    user.userId = userId;
    user.username = userName;
    user.displayName = displayName;
    user.star = star;
    user.avatar = avatar;
    user.state = 1;
    user.relationType = relationType;
    return user;
}

}  // namespace

// ---- account and counter

void CGameUserFriend::SyncAccount() {
    // An empty id is compared like any other, so a change to or from it also empties the list. The
    // counter listener is not run here.
    const std::string current = GameUserData.GetUserID();
    if (current != accountId_) {
        friends_.clear();
        accountId_ = current;
    }
}

// Counts entries of every relation, pending requests included. It does not sync the account
// itself; its callers have done so before.
void CGameUserFriend::SetCounter() {
    if (countListener_) {
        countListener_(static_cast<int>(friends_.size()));
    }
}

size_t CGameUserFriend::Size() {
    SyncAccount();
    return friends_.size();
}

// ---- requests

const std::string& CGameUserFriend::ServiceBase() {
    return serviceBase_.empty() ? ConstantCommon::SocialServiceBase() : serviceBase_;
}

void CGameUserFriend::Send(const SocialRequest& request, bool hideBusy) {
    Function.HttpRequest(request.url, request.tag, request.headers, &request.body, false,
                         CSocialService::USER_DATA);
    // Runs as soon as the request has been handed over, not when it is answered, so the player is
    // not held up by the service.
    if (hideBusy) {
        Function.HideBusy();
    }
}

void CGameUserFriend::ChangeState(int state, const std::string& serverId) {
    CGameUserData& data = GameUserData;
    Send(CSocialService::UpdateUserState(ServiceBase(), data.GetUserToken(), data.GetUserID(), state,
                                         serverId),
         true);
}

void CGameUserFriend::FriendsAction(const std::string& userId, const std::string& partnerUserId, int action) {
    Send(CSocialService::ChangeRelState(ServiceBase(), GameUserData.GetUserToken(), userId, partnerUserId,
                                        action),
         true);
    // The local change does not depend on the outcome of the request. With action 1, a partner
    // listed as REQUEST_RECEIVED is a FRIEND when this returns.
    ChangeUserRelation(partnerUserId, action);
}

void CGameUserFriend::AddFriends(const std::string& userId, const std::string& userName,
                                 const std::string& otherUserId, const std::string& otherUserName,
                                 const std::string& displayName, float star, const std::string& avatar) {
    Send(CSocialService::AddFriend(ServiceBase(), GameUserData.GetUserToken(), userId, userName, otherUserId,
                                   otherUserName),
         true);
    SyncAccount();
    // Assignment through the key replaces an existing entry, whatever its relation was.
    friends_[otherUserId] = Listed(otherUserId, otherUserName, displayName, star, avatar, REQUEST_SENT);
}

void CGameUserFriend::LoadFriends() {
    Send(CSocialService::ListFriend(ServiceBase(), GameUserData.GetUserID()), true);
}

void CGameUserFriend::GetFriends() {
    // BindFriends merges and never removes, so entries the service no longer reports disappear
    // only because the list is emptied first. LoadFriends alone would keep them.
    CleanFriendList();
    getFriends();
}

void CGameUserFriend::getFriends() {
    LoadFriends();
}

void CGameUserFriend::CheckInviteFriend(const std::string& userId) {
    Send(CSocialService::UserInfo(ServiceBase(), userId), false);
}

// ---- invitations

namespace {

// A template because both the own user and the room are asked for variables. A null entity or a
// missing variable gives an empty text.
template <class Entity>
std::string VariableText(const boost::shared_ptr<Entity>& entity, const char* name) {
    const auto variable = entity ? entity->GetVariable(name) : nullptr;
    return variable ? e::GetValueOfSmartPointer(variable->GetStringValue()) : std::string();
}

// The room's stake (an INT or DOUBLE variable); 0 when it is missing or not a finite number.
double RoomStake(const boost::shared_ptr<Sfs2X::Entities::Room>& room) {
    const auto variable = room ? room->GetVariable("cash") : nullptr;
    const double value = variable ? e::GetValueOfSmartPointer(variable->GetDoubleValue()) : 0.0;
    return std::isfinite(value) ? value : 0.0;
}

}  // namespace

CGameUserFriend::TableInvitation CGameUserFriend::CurrentTableInvitation(const std::string& password) {
    TableInvitation table;
    const auto room = Network.LastJoinedRoom();
    table.displayName = VariableText(Network.MySelf(), "DisplayName");
    table.zone = Network.CurrentZone();
    // The lookup needs the zone set just above; a zone unknown to CGameZones gives an empty name.
    table.gameName = CGameZones::GetGameName(table.zone);
    // Without a joined room the id is 0, the room texts are empty and the stake is 0, so the
    // snapshot can still be built.
    table.roomId = room ? room->Id() : 0;
    table.roomName = VariableText(room, "roomname");
    table.stake = RoomStake(room);
    table.currencyCode = VariableText(room, "currencyCode");
    const auto config = Network.GetConfig();
    table.host = config ? config->Host : ConstantCommon::DefaultServerHost();
    table.port = config ? config->Port : DEFAULT_SERVER_PORT;
    table.gameServerId = GameUserData.GetGameServerId();
    table.password = password;
    return table;
}

SocialInvite CGameUserFriend::InviteContent(const TableInvitation& table) {
    SocialInvite invite;
    // Any code other than CURRENCY_QXV, an empty one included, is shown as QXP. CanJoinTable picks
    // the balance by the same rule, so the two must change together.
    const char* currency = table.currencyCode == CURRENCY_QXV ? CURRENCY_QXV_NAME : CURRENCY_QXP_NAME;
    // The stake is formatted first and inserted as text without decimals: 2500.0 appears as 2500.
    // The temporary strings behind c_str() live until the whole statement ends.
    invite.message = e::Format("{%s mời bạn chơi %s tại phòng %lld: [%s], cược %s %s", table.displayName.c_str(),
                               table.gameName.c_str(), table.roomId, table.roomName.c_str(),
                               e::Format("%.0f", table.stake).c_str(), currency);
    invite.gameServerId = table.gameServerId;
    invite.host = table.host;
    invite.port = table.port;
    invite.zoneName = table.zone;
    invite.gameName = table.gameName;
    invite.roomId = table.roomId;
    invite.password = table.password;
    return invite;
}

void CGameUserFriend::SendInviteRequest(const std::string& invitedUserId, const std::string& password) {
    CGameUserData& data = GameUserData;
    Send(CSocialService::PostUserMessage(ServiceBase(), data.GetUserToken(), data.GetUserID(), invitedUserId,
                                         InviteContent(CurrentTableInvitation(password))),
         true);  // nothing routes this answer, so the overlay must not wait for it
}

bool CGameUserFriend::CanJoinTable(const UserEntity& user, double stake, const std::string& currencyCode) {
    const double balance = currencyCode == CURRENCY_QXV ? user.balanceQXV : user.balanceQXP;
    // A balance equal to the stake is enough: 500 passes for a stake of 500, 499 does not.
    return user.state == 1 && !user.userId.empty() && balance >= stake;
}

void CGameUserFriend::ValidDataInviteFriends(const std::string& text,
                                             const std::function<void(const std::string&)>& valid) {
    rapidjson::Document document;
    // The iterative parser keeps its state on the heap, so deeply nested input cannot exhaust the
    // call stack while parsing.
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (document.HasParseError() || !document.IsObject()) {
        engine::Log("friends: an invitation candidate is not a JSON object");
        return;
    }
    const UserEntity user = UserFrom(document);
    const TableInvitation table = CurrentTableInvitation();
    // The callback may be empty, in which case nothing happens. Otherwise it runs inside this
    // call, before the function returns.
    if (valid && CanJoinTable(user, table.stake, table.currencyCode)) {
        valid(user.userId);
    }
}

// ---- the list

void CGameUserFriend::AddFriendRequest(const std::string& userId, const std::string& userName,
                                       const std::string& displayName, float star, const std::string& avatar,
                                       int /*state*/) {
    SyncAccount();
    friends_[userId] = Listed(userId, userName, displayName, star, avatar, REQUEST_RECEIVED);
}

void CGameUserFriend::UpdateFriendState(const std::string& userId, int state) {
    SyncAccount();
    // Looks up with find, since operator[] would create an entry for a user who is not listed.
    const auto found = friends_.find(userId);
    if (found != friends_.end()) {
        found->second.state = state;
    }
}

void CGameUserFriend::ChangeUserRelation(const std::string& userId, int action) {
    SyncAccount();
    const auto found = friends_.find(userId);
    if (found != friends_.end()) {
        // Action codes are not relation types: action 0 removes the entry although FRIEND is 0,
        // and action 1 sets FRIEND although REQUEST_SENT is 1.
        if (action == 0 || action == -1) {
            friends_.erase(found);
        } else if (action == 1) {
            found->second.relationType = FRIEND;
        }
    }
    SetCounter();
}

int CGameUserFriend::IsFriend(const std::string& userId) {
    SyncAccount();
    const auto found = friends_.find(userId);
    // Do not use the result as a truth value: a friend gives 0, and an unlisted user gives -1,
    // which counts as true.
    return found == friends_.end() ? -1 : found->second.relationType;
}

void CGameUserFriend::CleanFriendList() {
    SyncAccount();
    friends_.clear();
    SetCounter();
}

void CGameUserFriend::BindFriends(const std::string& text) {
    // An empty answer leaves both the list and the counter untouched, while one that fails to
    // parse keeps the list but still runs the listener.
    if (text.empty()) {
        return;
    }
    SyncAccount();
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (document.HasParseError() || !document.IsObject()) {
        engine::Log("friends: the friend-list answer is not a JSON object");
    } else {
        // The position in this array is the relation type, so its order must match FRIEND,
        // REQUEST_SENT and REQUEST_RECEIVED. A user named in both "buddies" and "await2" ends as
        // REQUEST_RECEIVED, because the later array overwrites.
        const char* const lists[] = {"buddies", "await1", "await2"};
        for (int relation = FRIEND; relation <= REQUEST_RECEIVED; ++relation) {
            const auto member = document.FindMember(lists[relation]);
            if (member != document.MemberEnd() && member->value.IsArray()) {
                AddUserFriends(relation, member->value);
            }
        }
    }
    SetCounter();
}

void CGameUserFriend::AddUserFriends(int relationType, const rapidjson::Value& users) {
    // Checked again although BindFriends has done so, because this method is public and GetArray
    // requires an array.
    if (!users.IsArray()) {
        return;
    }
    SyncAccount();
    for (const rapidjson::Value& element : users.GetArray()) {
        if (!element.IsObject()) {
            continue;
        }
        UserEntity user = UserFrom(element);
        // The id is the map key; without this test, all users lacking one would share a single
        // entry under the empty key.
        if (user.userId.empty()) {
            engine::Log("friends: a user without an id in the friend list; skipped");
            continue;
        }
        user.relationType = relationType;
        const std::string id = user.userId;
        // Replaces the whole entry, so values set earlier by Listed or UpdateFriendState give way
        // to those of the answer.
        friends_[id] = std::move(user);
    }
}

std::vector<UserEntity> CGameUserFriend::GetFriendsByRelationType(int relationType) {
    SyncAccount();
    std::vector<UserEntity> out;
    for (const auto& entry : friends_) {
        if (entry.second.relationType == relationType) {
            out.push_back(entry.second);
        }
    }
    return out;
}

std::vector<UserEntity> CGameUserFriend::GetFriendsByRelationTypeAndState(int relationType, int state) {
    std::vector<UserEntity> out;
    for (UserEntity& user : GetFriendsByRelationType(relationType)) {
        if (user.state == state) {
            // Moving is allowed because the loop runs over copies made for this call; the entries
            // in friends_ stay intact.
            out.push_back(std::move(user));
        }
    }
    return out;
}
