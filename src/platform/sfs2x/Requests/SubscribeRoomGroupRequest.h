#pragma once
// Starts receiving the rooms of a group (ROOM_GROUP_SUBSCRIBE carries them).

#include <boost/shared_ptr.hpp>
#include <string>

#include "platform/sfs2x/Requests/IRequest.h"

namespace Sfs2X {
namespace Requests {

class SubscribeRoomGroupRequest : public IRequest {
public:
    explicit SubscribeRoomGroupRequest(std::string groupId) : groupId_(std::move(groupId)) {}
    bool Build(const RequestContext& context, Message& message, std::string& error) const override;

private:
    std::string groupId_;
};

}  // namespace Requests
}  // namespace Sfs2X
