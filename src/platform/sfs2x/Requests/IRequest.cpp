#include "platform/sfs2x/Requests/IRequest.h"

#include "platform/sfs2x/Entities/Data/SFSObject.h"

namespace Sfs2X {
namespace Requests {

void InitSystemMessage(Message& message, std::int16_t action) {
    message.controller = Controller::kSystem;
    message.action = action;
    message.params = Entities::Data::SFSObject::NewInstance();
}

}  // namespace Requests
}  // namespace Sfs2X
