#pragma once
// The callbacks of the Facebook plug-in, in their slot order. Every one does nothing by default.

#include <string>

namespace facebook {

class FacebookListener {
public:
    virtual ~FacebookListener() = default;

    virtual void onLogin(bool /*ok*/, const std::string& /*message*/) {}
    virtual void onSharedSuccess(const std::string& /*message*/) {}
    virtual void onSharedFailed(const std::string& /*message*/) {}
    virtual void onSharedCancel() {}
    // The answer of a graph request, as JSON text, with the tag the request carried.
    virtual void onAPI(const std::string& /*tag*/, const std::string& /*json*/) {}
    virtual void onPermission(bool /*ok*/, const std::string& /*message*/) {}
    virtual void onFetchFriends(bool /*ok*/, const std::string& /*message*/) {}
    virtual void onRequestInvitableFriends(const std::string& /*json*/) {}
    virtual void onInviteFriendsWithInviteIdsResult(bool /*ok*/, const std::string& /*message*/) {}
    virtual void onInviteFriendsResult(bool /*ok*/, const std::string& /*message*/) {}
    virtual void onGetUserInfo(const std::string& /*json*/) {}
    virtual void onRequestGiftResult(bool /*ok*/, const std::string& /*message*/) {}
    virtual void onSendGiftResult(bool /*ok*/, const std::string& /*message*/) {}
};

}  // namespace facebook
