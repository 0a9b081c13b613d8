/*
 * Builds the logout message, which gets no parameters of its own here. Without a login in the
 * context it is refused with an error before the message is touched.
 */
#include "platform/sfs2x/Requests/LogoutRequest.h"

#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "platform/sfs2x/Entities/Room.h"
#include "platform/sfs2x/Entities/User.h"
#include "platform/sfs2x/Util/PasswordUtil.h"

namespace Sfs2X {
namespace Requests {

using Entities::Data::SFSObject;

bool LogoutRequest::Build(const RequestContext& context, Message& message, std::string& error) const {
    if (!context.loggedIn) {
        error = "logout while not logged in";
        return false;
    }
    InitSystemMessage(message, Action::kLogout);
    return true;
}

}  // namespace Requests
}  // namespace Sfs2X
