#pragma once
// The social service's friend calls on the web port, kept in the store: friend requests, their
// acceptance, removal, and the friend list. Every call carries the player's login token as its bearer
// and may only act for that player; a device account's device id is never shown as its name.
// The online-state report is acknowledged and dropped.
//
// Threads: the web server's threads; the stores are guarded by a mutex.

#include <mutex>
#include <string>

#include "devserver/AccountStore.h"
#include "devserver/SocialStore.h"

namespace httplib {
class Server;
}

namespace devserver {

class FriendAnswers {
public:
    explicit FriendAnswers(const std::string& storePath);
    // Adds the routes below /api/ (ahead of the web answers' own).
    void Register(httplib::Server& web);

private:
    std::mutex mutex_;
    AccountStore accounts_;
    SocialStore store_;
};

}  // namespace devserver
