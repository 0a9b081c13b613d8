/*
 * Builds the message that calls a server extension, wrapping the command, the target room and the
 * parameters in one object.
 */
#include "platform/sfs2x/Requests/ExtensionRequest.h"

#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "platform/sfs2x/Entities/Room.h"
#include "platform/sfs2x/Entities/User.h"
#include "platform/sfs2x/Util/PasswordUtil.h"

namespace Sfs2X {
namespace Requests {

using Entities::Data::SFSObject;

bool ExtensionRequest::Build(const RequestContext& context, Message& message, std::string& error) const {
    // Both refusals come before `message` is touched, so a failed build leaves it as it was.
    if (command_.empty()) {
        error = "extension request without a command";
        return false;
    }
    if (!context.loggedIn) {
        error = "extension request " + command_ + " before login";
        return false;
    }
    message.controller = Controller::kExtension;
    message.action = Action::kCallExtension;
    message.params = SFSObject::NewInstance();
    message.params->PutUtfString("c", command_);
    // The id -1 stands for no room, which addresses the zone's extension.
    message.params->PutInt("r", room_ ? room_->Id() : -1);
    message.params->PutSFSObject("p", params_ ? params_ : SFSObject::NewInstance());
    return true;
}

}  // namespace Requests
}  // namespace Sfs2X
