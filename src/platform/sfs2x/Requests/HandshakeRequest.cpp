/*
 * Builds the handshake message from the fixed API version and client type, plus a reconnection
 * token when there is one.
 */
#include "platform/sfs2x/Requests/HandshakeRequest.h"

#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "platform/sfs2x/Entities/Room.h"
#include "platform/sfs2x/Entities/User.h"
#include "platform/sfs2x/Util/PasswordUtil.h"

namespace Sfs2X {
namespace Requests {

using Entities::Data::SFSObject;

bool HandshakeRequest::Build(const RequestContext&, Message& message, std::string&) const {
    InitSystemMessage(message, Action::kHandshake);
    message.params->PutUtfString("api", kApiVersion);
    message.params->PutUtfString("cl", kClientType);
    // Without a token the key is left out entirely, not sent as an empty string.
    if (!reconnectionToken_.empty()) {
        message.params->PutUtfString("rt", reconnectionToken_);
    }
    return true;
}

}  // namespace Requests
}  // namespace Sfs2X
