#pragma once
// Leaves a room, by default the last joined one.

#include <boost/shared_ptr.hpp>
#include <string>

#include "platform/sfs2x/Requests/IRequest.h"

namespace Sfs2X {
namespace Requests {

class LeaveRoomRequest : public IRequest {
public:
    explicit LeaveRoomRequest(boost::shared_ptr<Entities::Room> room = {}) : room_(std::move(room)) {}
    bool Build(const RequestContext& context, Message& message, std::string& error) const override;

private:
    boost::shared_ptr<Entities::Room> room_;
};

}  // namespace Requests
}  // namespace Sfs2X
