/*
 * Builds the message for leaving a room, refusing when none is joined.
 */
#include "platform/sfs2x/Requests/LeaveRoomRequest.h"

#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "platform/sfs2x/Entities/Room.h"
#include "platform/sfs2x/Entities/User.h"
#include "platform/sfs2x/Util/PasswordUtil.h"

namespace Sfs2X {
namespace Requests {

using Entities::Data::SFSObject;

bool LeaveRoomRequest::Build(const RequestContext& context, Message& message, std::string& error) const {
    // Checked even when a room was passed in explicitly.
    if (!context.lastJoinedRoom) {
        error = "leave room while no room is joined";
        return false;
    }
    InitSystemMessage(message, Action::kLeaveRoom);
    // Without a given room, "r" is omitted and the parameters stay empty.
    if (room_) {
        message.params->PutInt("r", room_->Id());
    }
    return true;
}

}  // namespace Requests
}  // namespace Sfs2X
