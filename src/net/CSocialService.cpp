/*
 * Builds request descriptions for a web service and sends none of them. The calls that change
 * something write a JSON body into a local buffer and pass it to Post, which joins address, tag,
 * headers and body; the two lookups put the escaped id into the address and leave headers and body
 * empty. No state is kept between calls, so the builders can be used in any order.
 */
#include "net/CSocialService.h"

#include <curl/curl.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <memory>

#include "net/ConstantCommon.h"

namespace {

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

// Must be followed by exactly one value, which may be a number, an object or an array, because the
// writer expects names and values in turn inside an object.
void Key(JsonWriter& writer, const char* key) {
    writer.Key(key);
}

// Passing the size keeps text after an embedded zero character. The writer escapes quotes,
// backslashes and control characters, so player names cannot break the JSON.
void Text(JsonWriter& writer, const char* key, const std::string& value) {
    writer.Key(key);
    writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
}

// The token goes in as it is, so it must not contain a line break, which would end the header
// line.
std::vector<std::string> PostHeaders(const std::string& token) {
    return {"Content-Type:application/json", "Authorization:Bearer " + token};
}

// The path is appended directly, so the base has to end with a slash. The body is copied out
// because the buffer belongs to the calling builder and ends with it.
SocialRequest Post(const std::string& base, const char* path, const char* tag, const std::string& token,
                   const rapidjson::StringBuffer& body) {
    return {base + path, tag, PostHeaders(token), std::string(body.GetString(), body.GetSize())};
}

}  // namespace

// Works byte by byte, so "a b/1" becomes "a%20b%2F1" and a letter outside ASCII becomes one escape
// for each of its UTF-8 bytes. An empty text stays empty: curl takes a length of 0 as a request to
// measure the text itself. When curl returns null the result is empty too, and the caller cannot
// tell the two apart.
std::string CSocialService::Escape(const std::string& text) {
    // curl's escape works on its own, without a transfer handle.
    std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
    return escaped ? std::string(escaped.get()) : std::string();
}

// The object has to be closed before Post copies the buffer; otherwise the body would lack its
// last brace. The same holds for the other builders with a body.
SocialRequest CSocialService::UpdateUserState(const std::string& base, const std::string& token,
                                              const std::string& userId, int state,
                                              const std::string& serverId) {
    rapidjson::StringBuffer body;
    JsonWriter writer(body);
    writer.StartObject();
    Text(writer, "userId", userId);
    Key(writer, "state");
    writer.Int(state);
    Text(writer, "serverId", serverId);
    writer.EndObject();
    return Post(base, "update-user-state", TAG_ONLINE_STATE, token, body);
}

SocialRequest CSocialService::ChangeRelState(const std::string& base, const std::string& token,
                                             const std::string& userId, const std::string& partnerUserId,
                                             int action) {
    rapidjson::StringBuffer body;
    JsonWriter writer(body);
    writer.StartObject();
    Text(writer, "userId", userId);
    Text(writer, "partnerUserId", partnerUserId);
    Key(writer, "action");
    writer.Int(action);
    writer.EndObject();
    return Post(base, "change-rel-state", TAG_CHANGE_RELATION, token, body);
}

// The two sides differ in shape: the sender is a single object, while the receiver is wrapped in
// an array even though there is only one. Each StartObject and StartArray needs its own end call,
// in reverse order.
SocialRequest CSocialService::AddFriend(const std::string& base, const std::string& token,
                                        const std::string& fromId, const std::string& fromName,
                                        const std::string& toId, const std::string& toName) {
    rapidjson::StringBuffer body;
    JsonWriter writer(body);
    writer.StartObject();
    Key(writer, "from");
    writer.StartObject();
    Text(writer, "userId", fromId);
    Text(writer, "username", fromName);
    writer.EndObject();
    Key(writer, "to");
    writer.StartArray();
    writer.StartObject();
    Text(writer, "userId", toId);
    Text(writer, "username", toName);
    writer.EndObject();
    writer.EndArray();
    writer.EndObject();
    return Post(base, "add-friend", TAG_FRIEND_REQUEST, token, body);
}

// Only the id is escaped. Escaping the whole address would also encode its slashes and its
// question mark.
SocialRequest CSocialService::ListFriend(const std::string& base, const std::string& userId) {
    return {base + "list-friend?userId=" + Escape(userId), TAG_FRIEND_LIST, {}, std::string()};
}

// The id is a path segment here, so a slash inside it has to be encoded or it would split the
// path.
SocialRequest CSocialService::UserInfo(const std::string& base, const std::string& userId) {
    return {base + "user-info/" + Escape(userId), TAG_USER_INFO, {}, std::string()};
}

// Shares its tag with UserInfo, so the tag alone does not tell the answers of the two requests
// apart.
SocialRequest CSocialService::PostUserMessage(const std::string& base, const std::string& token,
                                              const std::string& fromUser, const std::string& toUser,
                                              const SocialInvite& invite) {
    rapidjson::StringBuffer body;
    JsonWriter writer(body);
    writer.StartObject();
    Text(writer, "kind", "GameJoinInvite");
    Text(writer, "fromUser", fromUser);
    Key(writer, "toUsers");
    writer.StartArray();
    // Array elements have no name, so the value is written directly instead of through Text.
    writer.String(toUser.data(), static_cast<rapidjson::SizeType>(toUser.size()));
    writer.EndArray();
    Key(writer, "content");
    writer.StartObject();
    Text(writer, "msg", invite.message);
    Text(writer, "game_server_id", invite.gameServerId);
    Text(writer, "host", invite.host);
    Key(writer, "port");
    writer.Int(invite.port);
    Text(writer, "zone_name", invite.zoneName);
    Text(writer, "game_name", invite.gameName);
    Key(writer, "room_id");
    // Room ids are 64-bit in SocialInvite; Int would cut off larger ones.
    writer.Int64(invite.roomId);
    Text(writer, "password", invite.password);
    writer.EndObject();
    writer.EndObject();
    return Post(base, "post-user-message", TAG_USER_INFO, token, body);
}
