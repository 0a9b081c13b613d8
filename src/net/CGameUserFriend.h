#pragma once
// The signed-in player's friend list: who is a friend, whom the player asked, who asked the player,
// and who of them is online. It lives in memory only and changes through the player's own friend
// actions (reported to the social web service and applied at once, without waiting for an answer)
// and through the server pushes "FRIEND_REQUEST_NOTIFY", "PLAYER_CHANGE_STATE" and
// "USER_RELATIONSHIP_UPDATE", which the screens and the tables forward here.
//
// The list belongs to one account: when the stored user id changes (another account logged in),
// the next operation finds the list emptied, so one account never sees another's friends.
//
// The single instance is CGlobal::GameUserFriend. The main menu shows the list's size: it registers a counter
// listener, which runs with the new size whenever an operation sets the counter.

#include <rapidjson/fwd.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/CGlobal.h"
#include "net/CSocialService.h"
#include "net/UserEntity.h"

// The signed character under a text cursor, the cursor moved past it (never past the text's end).
signed char next_value(const char*& cursor);

class CGameUserFriend : public CGlobal {
public:
    using CountListener = std::function<void(int count)>;

    // Relation types.
    static constexpr int FRIEND = 0;
    static constexpr int REQUEST_SENT = 1;
    static constexpr int REQUEST_RECEIVED = 2;

    // Reports the player's online state and game server (after each login).
    void ChangeState(int state, const std::string& serverId);
    // Reports a relation change and applies it at once: 1 accepts a request, 0 or -1 removes a
    // friend or drops a request.
    void FriendsAction(const std::string& userId, const std::string& partnerUserId, int action);
    // Sends a friend request and lists the other user as asked (state 1, relation 1).
    void AddFriends(const std::string& userId, const std::string& userName, const std::string& otherUserId,
                    const std::string& otherUserName, const std::string& displayName, float star,
                    const std::string& avatar);
    // A request received (push): lists the user with state 1 and relation 2; `state` is not stored.
    void AddFriendRequest(const std::string& userId, const std::string& userName,
                          const std::string& displayName, float star, const std::string& avatar, int state);
    // The online state of a listed user (push); an unlisted user changes nothing.
    void UpdateFriendState(const std::string& userId, int state);
    // A relation change (push or own action) for a listed user: 0 or -1 removes the entry, 1 makes it a
    // friend, anything else changes nothing. The counter is set in every case.
    void ChangeUserRelation(const std::string& userId, int action);
    // The listed user's relation type, or -1 when the user is not listed.
    int IsFriend(const std::string& userId);
    // Empties the list and sets the counter to 0.
    void CleanFriendList();
    // Applies a friend-list answer: "buddies", "await1" and "await2" arrays of user objects.
    void BindFriends(const std::string& text);
    // Lists every user object of one answer array with `relationType` (later elements win).
    void AddUserFriends(int relationType, const rapidjson::Value& users);
    // Asks the service for the list (answered through BindFriends).
    void LoadFriends();
    void GetFriends();  // CleanFriendList, then LoadFriends
    void getFriends();  // LoadFriends
    // Copies of the listed users with that relation (and state), in user-id order.
    std::vector<UserEntity> GetFriendsByRelationType(int relationType);
    std::vector<UserEntity> GetFriendsByRelationTypeAndState(int relationType, int state);
    // Asks the service for a user's information (its answer is not used).
    void CheckInviteFriend(const std::string& userId);

    // What an invitation to the current table says, all from the table the player sits at: its
    // room, stake and currency, the connection's host and port, the zone, and the table's password
    // when it has one (never a text another player sent).
    struct TableInvitation {
        std::string displayName;  // the inviting player's
        std::string zone;
        std::string gameName;
        long long roomId = 0;
        std::string roomName;
        double stake = 0.0;
        std::string currencyCode;
        std::string host;
        int port = 0;
        std::string gameServerId;
        std::string password;
    };
    // The current table as an invitation: the last joined room, the own user and the connection.
    TableInvitation CurrentTableInvitation(const std::string& password = std::string());
    // The invitation's content: the message "{<name> mời bạn chơi <game> tại phòng <id>: [<room>],
    // cược <stake> <currency>" and the table's address.
    static SocialInvite InviteContent(const TableInvitation& table);
    // Posts a game-join invitation for the current table to one user (no caller in this program).
    void SendInviteRequest(const std::string& invitedUserId, const std::string& password = std::string());
    // Reads one user object of the service (as in the friend-list answer) and hands its user id to
    // `valid` when that user is online and holds at least the current table's stake in its currency.
    void ValidDataInviteFriends(const std::string& text, const std::function<void(const std::string&)>& valid);
    // The same check against a given table (stake and currency code).
    static bool CanJoinTable(const UserEntity& user, double stake, const std::string& currencyCode);
    // The push-notification id of the device: the desktop has none.
    void GetOneSignalId() {}

    size_t Size();
    void SetCountListener(CountListener listener) { countListener_ = std::move(listener); }
    // The social service's base address (the setting by default).
    void SetServiceBase(std::string base) { serviceBase_ = std::move(base); }

private:
    void SyncAccount();
    void SetCounter();
    void Send(const SocialRequest& request, bool hideBusy);
    const std::string& ServiceBase();

    std::map<std::string, UserEntity> friends_;
    std::string accountId_;  // the user id the list belongs to
    CountListener countListener_;
    std::string serviceBase_;
};
