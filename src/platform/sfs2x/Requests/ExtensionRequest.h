#pragma once
// A command for the server's game logic: the zone's extension when no room is given, else the
// room's extension. An empty parameter pointer sends an empty object.

#include <boost/shared_ptr.hpp>
#include <string>

#include "platform/sfs2x/Requests/IRequest.h"

namespace Sfs2X {
namespace Requests {

class ExtensionRequest : public IRequest {
public:
    ExtensionRequest(std::string command, boost::shared_ptr<Entities::Data::ISFSObject> params = {},
                     boost::shared_ptr<Entities::Room> room = {})
        : command_(std::move(command)), params_(std::move(params)), room_(std::move(room)) {}
    bool Build(const RequestContext& context, Message& message, std::string& error) const override;

private:
    std::string command_;
    boost::shared_ptr<Entities::Data::ISFSObject> params_;
    boost::shared_ptr<Entities::Room> room_;
};

}  // namespace Requests
}  // namespace Sfs2X
