#pragma once
// The requests of the operator's social web service (JSON over HTTP). Each builder gives the whole
// request (address, tag, header lines, body) without sending it; the friend list sends them through
// the device services' web requests.
//
// Requests with a body carry exactly two header lines, "Content-Type:application/json" and
// "Authorization:Bearer <login token>"; two header lines make the request a POST. Bodies are written
// with a JSON writer (numbers as numbers, texts escaped), and ids placed in an address are
// percent-encoded. The token travels only in its header line: nothing here logs it.

#include <string>
#include <vector>

struct SocialRequest {
    std::string url;
    std::string tag;
    std::vector<std::string> headers;
    std::string body;  // empty for the GETs
};

// The content of a game-join invitation message.
struct SocialInvite {
    std::string message;
    std::string gameServerId;
    std::string host;
    int port = 0;
    std::string zoneName;
    std::string gameName;
    long long roomId = 0;
    std::string password;
};

class CSocialService {
public:
    // Every request of the service travels with this user data.
    static constexpr const char* USER_DATA = "image.jpg";

    // POST "update-user-state", tag "5": {"userId", "state" (number), "serverId"}.
    static SocialRequest UpdateUserState(const std::string& base, const std::string& token,
                                         const std::string& userId, int state, const std::string& serverId);
    // POST "change-rel-state", tag "3": {"userId", "partnerUserId", "action" (number)}.
    static SocialRequest ChangeRelState(const std::string& base, const std::string& token,
                                        const std::string& userId, const std::string& partnerUserId,
                                        int action);
    // POST "add-friend", tag "4": {"from": {"userId", "username"}, "to": [{"userId", "username"}]}.
    static SocialRequest AddFriend(const std::string& base, const std::string& token,
                                   const std::string& fromId, const std::string& fromName,
                                   const std::string& toId, const std::string& toName);
    // GET "list-friend?userId=<id>", tag "0".
    static SocialRequest ListFriend(const std::string& base, const std::string& userId);
    // GET "user-info/<id>", tag "1".
    static SocialRequest UserInfo(const std::string& base, const std::string& userId);
    // POST "post-user-message", tag "1": {"kind": "GameJoinInvite", "fromUser", "toUsers": [id],
    // "content": {"msg", "game_server_id", "host", "port", "zone_name", "game_name", "room_id",
    // "password"}}.
    static SocialRequest PostUserMessage(const std::string& base, const std::string& token,
                                         const std::string& fromUser, const std::string& toUser,
                                         const SocialInvite& invite);

    // `text` percent-encoded for an address (every byte but letters, digits and "-._~").
    static std::string Escape(const std::string& text);
};
