#pragma once
// Stops receiving the rooms of a group; its rooms leave the room list unless joined.

#include <boost/shared_ptr.hpp>
#include <string>

#include "platform/sfs2x/Requests/IRequest.h"

namespace Sfs2X {
namespace Requests {

class UnsubscribeRoomGroupRequest : public IRequest {
public:
    explicit UnsubscribeRoomGroupRequest(std::string groupId) : groupId_(std::move(groupId)) {}
    bool Build(const RequestContext& context, Message& message, std::string& error) const override;

private:
    std::string groupId_;
};

}  // namespace Requests
}  // namespace Sfs2X
