#pragma once
// A chat line to everyone in a room (by default the last joined one), with optional extra data.

#include <boost/shared_ptr.hpp>
#include <string>

#include "platform/sfs2x/Requests/IRequest.h"

namespace Sfs2X {
namespace Requests {

class PublicMessageRequest : public IRequest {
public:
    PublicMessageRequest(std::string message, boost::shared_ptr<Entities::Data::ISFSObject> params = {},
                         boost::shared_ptr<Entities::Room> room = {})
        : text_(std::move(message)), params_(std::move(params)), room_(std::move(room)) {}
    bool Build(const RequestContext& context, Message& message, std::string& error) const override;

private:
    std::string text_;
    boost::shared_ptr<Entities::Data::ISFSObject> params_;
    boost::shared_ptr<Entities::Room> room_;
};

}  // namespace Requests
}  // namespace Sfs2X
