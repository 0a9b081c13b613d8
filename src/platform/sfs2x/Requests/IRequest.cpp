/*
 * Helpers shared by the requests: one starts a system message, the other wraps a finished message
 * for sending.
 */
#include "platform/sfs2x/Requests/IRequest.h"

#include "platform/sfs2x/Entities/Data/SFSObject.h"

namespace Sfs2X {
namespace Requests {

// Replaces any earlier parameters, so call it before adding keys.
void InitSystemMessage(Message& message, std::int16_t action) {
    message.controller = Controller::kSystem;
    message.action = action;
    message.params = Entities::Data::SFSObject::NewInstance();
}

boost::shared_ptr<Entities::Data::ISFSObject> ToEnvelope(const Message& message) {
    auto packet = Entities::Data::SFSObject::NewInstance();
    packet->PutByte("c", message.controller);
    packet->PutShort("a", message.action);
    // Missing parameters become an empty object, keeping "p" in the packet.
    packet->PutSFSObject("p", message.params ? message.params : Entities::Data::SFSObject::NewInstance());
    return packet;
}

}  // namespace Requests
}  // namespace Sfs2X
