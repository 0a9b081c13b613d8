/*
 * Builds the message that unsubscribes from one room group, refusing an empty group id or a
 * session without login.
 */
#include "platform/sfs2x/Requests/UnsubscribeRoomGroupRequest.h"

#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "platform/sfs2x/Entities/Room.h"
#include "platform/sfs2x/Entities/User.h"
#include "platform/sfs2x/Util/PasswordUtil.h"

namespace Sfs2X {
namespace Requests {

using Entities::Data::SFSObject;

bool UnsubscribeRoomGroupRequest::Build(const RequestContext& context, Message& message,
                                        std::string& error) const {
    if (groupId_.empty() || !context.loggedIn) {
        // The group id is tested first, so an empty id before login reports the missing id, not
        // the missing login.
        error = groupId_.empty() ? "unsubscribe without a group id" : "unsubscribe before login";
        return false;
    }
    InitSystemMessage(message, Action::kUnsubscribeRoomGroup);
    message.params->PutUtfString("g", groupId_);
    return true;
}

}  // namespace Requests
}  // namespace Sfs2X
