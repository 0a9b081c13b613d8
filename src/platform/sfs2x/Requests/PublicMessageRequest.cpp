/*
 * Builds a chat message from the text, the target room and the sender's own user, adding the extra
 * data only when present. The checks run before the message is touched.
 */
#include "platform/sfs2x/Requests/PublicMessageRequest.h"

#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "platform/sfs2x/Entities/Room.h"
#include "platform/sfs2x/Entities/User.h"
#include "platform/sfs2x/Util/PasswordUtil.h"

namespace Sfs2X {
namespace Requests {

using Entities::Data::SFSObject;

bool PublicMessageRequest::Build(const RequestContext& context, Message& message, std::string& error) const {
    // A room given by the caller wins over the last joined one; both may be null, which is refused
    // below.
    const auto room = room_ ? room_ : context.lastJoinedRoom;
    if (text_.empty()) {
        error = "public message without text";
        return false;
    }
    if (!room || !context.mySelf) {
        error = "public message while no room is joined";
        return false;
    }
    InitSystemMessage(message, Action::kGenericMessage);
    message.params->PutByte("t", 0);
    message.params->PutInt("r", room->Id());
    message.params->PutInt("u", context.mySelf->Id());
    message.params->PutUtfString("m", text_);
    if (params_) {
        message.params->PutSFSObject("p", params_);
    }
    return true;
}

}  // namespace Requests
}  // namespace Sfs2X
