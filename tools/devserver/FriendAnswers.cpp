/*
 * Serves three routes of a web server that add a friend, change a relation and list friends,
 * backed by two stores opened on one path. The two POST routes share a wrapper that parses the
 * body, takes the mutex, works out who is acting, checks the bearer token against that account and
 * only then runs the route's own step. The GET route does the same check on its query parameter,
 * copies the rows out and writes them as JSON in three groups.
 */
#include "FriendAnswers.h"

#include <httplib.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdlib>

namespace devserver {

namespace {

constexpr const char* kJson = "application/json";

// Yields an empty string when the header is missing or has another scheme. A header shorter than
// the prefix simply compares unequal, and the match is case-sensitive.
std::string Bearer(const httplib::Request& request) {
    const std::string header = request.get_header_value("Authorization");
    const std::string prefix = "Bearer ";
    return header.compare(0, prefix.size(), prefix) == 0 ? header.substr(prefix.size()) : std::string();
}

// An account id written as a string of digits (or a JSON number); 0 when it is not one.
std::int64_t Id(const rapidjson::Value& object, const char* key) {
    if (!object.IsObject() || !object.HasMember(key)) {
        return 0;
    }
    const auto& value = object[key];
    if (value.IsInt64()) {
        return value.GetInt64();
    }
    // Eighteen digits always fit in 64 bits, so the conversion below cannot overflow. The end
    // pointer must reach the terminator, so "12a" gives 0 rather than 12.
    if (!value.IsString() || value.GetStringLength() == 0 || value.GetStringLength() > 18) {
        return 0;
    }
    char* end = nullptr;
    const long long id = std::strtoll(value.GetString(), &end, 10);
    return *end == '\0' && id > 0 ? id : 0;
}

void Answer(httplib::Response& response, int status, bool ok) {
    response.status = status;
    response.set_content(ok ? R"({"status": true})" : R"({"status": false})", kJson);
}

}  // namespace

FriendAnswers::FriendAnswers(const std::string& storePath) : accounts_(storePath), store_(storePath) {}

// The handlers capture this object by pointer, so it has to outlive the server's use of the
// routes.
void FriendAnswers::Register(httplib::Server& web) {
    // The body's player must be the bearer's.
    const auto post = [this](auto act) {
        return [this, act](const httplib::Request& request, httplib::Response& response) {
            rapidjson::Document body;
            body.Parse(request.body.c_str(), request.body.size());
            if (body.HasParseError() || !body.IsObject()) {
                return Answer(response, 400, false);
            }
            // Held until the handler returns, so the token check and the change to the friend
            // store form one step for other requests.
            std::lock_guard<std::mutex> lock(mutex_);
            const std::int64_t me = act.player(body);
            if (me == 0 || !accounts_.CheckToken(me, Bearer(request))) {
                return Answer(response, 401, false);
            }
            // A change the store turns down still answers 200, with status false in the body; 400
            // and 401 are kept for an unreadable body and a failed identity check.
            Answer(response, 200, act.run(store_, me, body));
        };
    };
    struct Add {
        std::int64_t player(const rapidjson::Document& body) const {
            return body.HasMember("from") ? Id(body["from"], "userId") : 0;
        }
        bool run(SocialStore& store, std::int64_t me, const rapidjson::Document& body) const {
            // When "to" is absent this falls back to "from", which player() has already found to
            // be an object. The array test then fails and the request is answered with false.
            const auto& to = body.HasMember("to") ? body["to"] : body["from"];
            return to.IsArray() && to.Size() == 1 && store.RequestFriend(me, Id(to[0], "userId"));
        }
    };
    struct Change {
        std::int64_t player(const rapidjson::Document& body) const { return Id(body, "userId"); }
        bool run(SocialStore& store, std::int64_t me, const rapidjson::Document& body) const {
            const std::int64_t other = Id(body, "partnerUserId");
            // A missing or non-integer action becomes 99, which matches neither accept (1) nor
            // remove (0 or -1), so nothing is changed.
            const int action = body.HasMember("action") && body["action"].IsInt() ? body["action"].GetInt() : 99;
            return action == 1 ? store.AcceptFriend(me, other)
                   : action == 0 || action == -1 ? store.RemoveFriend(me, other)
                                                 : false;
        }
    };
    web.Post("/api/add-friend", post(Add{}));
    web.Post("/api/change-rel-state", post(Change{}));
    web.Get("/api/list-friend", [this](const httplib::Request& request, httplib::Response& response) {
        char* end = nullptr;
        const std::string text = request.get_param_value("userId");
        const long long me = text.empty() || text.size() > 18 ? 0 : std::strtoll(text.c_str(), &end, 10);
        std::vector<FriendRow> rows;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // The order matters: empty or overlong text leaves end null but also makes me 0, so
            // the first test stops before end is read.
            if (me <= 0 || *end != '\0' || !accounts_.CheckToken(me, Bearer(request))) {
                return Answer(response, 401, false);
            }
            // The rows are copied under the lock, and the JSON is built after it is released.
            rows = store_.Friends(me);
        }
        rapidjson::StringBuffer out;
        rapidjson::Writer<rapidjson::StringBuffer> json(out);
        json.StartObject();
        // One pass over the rows per relation, so the three arrays are present even when empty and
        // rows keep their order inside each.
        for (int relation = 0; relation < 3; ++relation) {
            json.Key(relation == 0 ? "buddies" : relation == 1 ? "await1" : "await2");
            json.StartArray();
            for (const FriendRow& row : rows) {
                if (row.relation != relation) {
                    continue;
                }
                const std::pair<const char*, std::string> texts[] = {
                    {"userId", std::to_string(row.account)}, {"username", row.name},
                    {"displayName", row.displayName},        {"vipName", ""},
                    {"avatar", row.avatar},                  {"avatarType", ""},
                    {"tel", ""},                             {"email", ""},
                    {"star", "0"},                           {"exp", "0"},
                    {"level", "1"},                          {"sex", "0"},
                    {"vipId", "0"},
                };
                json.StartObject();
                for (const auto& entry : texts) {
                    json.Key(entry.first);
                    json.String(entry.second.c_str(), static_cast<rapidjson::SizeType>(entry.second.size()));
                }
                json.Key("state");
                json.Int(0);
                json.Key("balances");
                json.StartObject();
                json.Key("QXV");
                json.Double(row.cash);
                json.Key("QXP");
                json.Double(0);
                json.EndObject();
                json.EndObject();
            }
            json.EndArray();
        }
        json.EndObject();
        response.set_content(out.GetString(), kJson);
    });
}

}  // namespace devserver
