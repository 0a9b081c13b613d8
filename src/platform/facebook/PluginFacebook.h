#pragma once
// The Facebook plug-in. A desktop has no Facebook: a login answers "not available", unless the
// settings LUMO24_FB_TOKEN and LUMO24_FB_USER name an access token and a user id (LUMO24_FB_NAME
// optionally the profile name), which is how tests and demos log in. Answers come back later, on the
// main thread, through the listener, as the phone's plug-in delivers them.

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/facebook/FacebookListener.h"

namespace facebook {

class PluginFacebook {
public:
    // The text of a refused login or graph request on a machine without Facebook.
    static constexpr const char* NOT_AVAILABLE = "not available";

    static void Init();
    // The listener gets every later answer; null drops them.
    static void SetListener(FacebookListener* listener);
    static FacebookListener* GetListener();

    static void Login(const std::vector<std::string>& permissions);
    static void Logout();
    static bool IsLoggedIn();
    static std::string GetAccessToken();
    static std::string GetUserID();
    static std::vector<std::string> GetPermissionList();

    // A graph request; its answer reaches the listener's onAPI with the same tag. On the desktop only
    // "me" of a logged-in user is answered, with its id and name; the rest answer an error object.
    static void Api(const std::string& path, const std::string& method,
                    const std::map<std::string, std::string>& params, const std::string& tag);

    // Runs the answers that are due; the engine calls it on the main thread once per frame.
    static void DeliverPending();
    static size_t PendingCount();

private:
    static void Post(std::function<void(FacebookListener&)> answer);
};

}  // namespace facebook
