#include "platform/facebook/PluginFacebook.h"

#include <jansson.h>

#include <memory>

#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"

namespace facebook {
namespace {

struct State {
    bool initialised = false;
    bool loggedIn = false;
    std::string token;
    std::string user;
    std::vector<std::string> permissions;
    FacebookListener* listener = nullptr;
    std::deque<std::function<void(FacebookListener&)>> pending;
};

State& Plugin() {
    static State state;
    return state;
}

std::string ToJson(json_t* value) {
    std::unique_ptr<json_t, decltype(&json_decref)> owned(value, &json_decref);
    std::unique_ptr<char, decltype(&free)> text(json_dumps(owned.get(), JSON_COMPACT), &free);
    return text ? std::string(text.get()) : std::string("{}");
}

std::string ErrorJson(const char* message) {
    return ToJson(json_pack("{s:{s:s}}", "error", "message", message));
}

std::string MeJson(const std::string& user) {
    const std::string name = engine::GetSetting("LUMO24_FB_NAME", user);
    json_t* me = json_object();
    json_object_set_new(me, "id", json_stringn(user.data(), user.size()));
    json_object_set_new(me, "name", json_stringn(name.data(), name.size()));
    return ToJson(me);
}

}  // namespace

void PluginFacebook::Init() {
    Plugin().initialised = true;
}

void PluginFacebook::SetListener(FacebookListener* listener) {
    Plugin().listener = listener;
}

FacebookListener* PluginFacebook::GetListener() {
    return Plugin().listener;
}

void PluginFacebook::Login(const std::vector<std::string>& permissions) {
    State& state = Plugin();
    const std::string token = engine::GetSetting("LUMO24_FB_TOKEN");
    const std::string user = engine::GetSetting("LUMO24_FB_USER");
    if (token.empty() || user.empty()) {
        engine::Log("PluginFacebook::Login - Facebook is %s on this machine", NOT_AVAILABLE);
        Post([](FacebookListener& listener) { listener.onLogin(false, NOT_AVAILABLE); });
        return;
    }
    state.loggedIn = true;
    state.token = token;
    state.user = user;
    state.permissions = permissions;
    Post([](FacebookListener& listener) { listener.onLogin(true, std::string()); });
}

void PluginFacebook::Logout() {
    State& state = Plugin();
    state.loggedIn = false;
    state.token.clear();
    state.user.clear();
    state.permissions.clear();
}

bool PluginFacebook::IsLoggedIn() {
    return Plugin().loggedIn;
}

std::string PluginFacebook::GetAccessToken() {
    return Plugin().token;
}

std::string PluginFacebook::GetUserID() {
    return Plugin().user;
}

std::vector<std::string> PluginFacebook::GetPermissionList() {
    return Plugin().permissions;
}

void PluginFacebook::Api(const std::string& path, const std::string& method,
                         const std::map<std::string, std::string>&, const std::string& tag) {
    State& state = Plugin();
    std::string answer;
    if (!state.loggedIn) {
        answer = ErrorJson(NOT_AVAILABLE);
    } else if (path == "me" && method == "GET") {
        answer = MeJson(state.user);
    } else {
        answer = ErrorJson("not available on the desktop");
    }
    Post([tag, answer](FacebookListener& listener) { listener.onAPI(tag, answer); });
}

void PluginFacebook::DeliverPending() {
    // Answers queued by a callback wait for the next call, as a real plug-in's would.
    std::deque<std::function<void(FacebookListener&)>> due;
    due.swap(Plugin().pending);
    for (auto& answer : due) {
        // The listener is read per answer: a callback may replace or clear it.
        if (FacebookListener* listener = Plugin().listener) {
            answer(*listener);
        }
    }
}

size_t PluginFacebook::PendingCount() {
    return Plugin().pending.size();
}

void PluginFacebook::Post(std::function<void(FacebookListener&)> answer) {
    Plugin().pending.push_back(std::move(answer));
}

}  // namespace facebook
