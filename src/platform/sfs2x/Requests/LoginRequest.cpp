/*
 * Builds the login message after refusing three cases in turn: a session already logged in, no
 * session token yet, and no zone from either source. The message is filled only once these checks
 * have passed, so a refusal sets just the error.
 */
#include "platform/sfs2x/Requests/LoginRequest.h"

#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "platform/sfs2x/Entities/Room.h"
#include "platform/sfs2x/Entities/User.h"
#include "platform/sfs2x/Util/PasswordUtil.h"

namespace Sfs2X {
namespace Requests {

using Entities::Data::SFSObject;

bool LoginRequest::Build(const RequestContext& context, Message& message, std::string& error) const {
    if (context.loggedIn) {
        error = "already logged in";
        return false;
    }
    // The hash needs the session token, which only the handshake reply brings.
    if (context.sessionToken.empty()) {
        error = "login before the connection is established";
        return false;
    }
    const std::string zone = zoneName_.empty() ? context.configZone : zoneName_;
    if (zone.empty()) {
        error = "login without a zone";
        return false;
    }
    InitSystemMessage(message, Action::kLogin);
    message.params->PutUtfString("zn", zone);
    message.params->PutUtfString("un", userName_);
    // An empty password bypasses the hash. Otherwise the token leads the hashed text, so the same
    // password gives another digest under another token.
    message.params->PutUtfString(
        "pw", password_.empty() ? std::string()
                                : Util::PasswordUtil::MD5Password(context.sessionToken + password_));
    if (params_) {
        message.params->PutSFSObject("p", params_);
    }
    return true;
}

}  // namespace Requests
}  // namespace Sfs2X
