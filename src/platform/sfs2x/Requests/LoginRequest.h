#pragma once
// Logs in to a zone (the connect configuration's zone when empty). The password leaves the device
// only as MD5(session token + password); an empty password is sent empty.

#include <boost/shared_ptr.hpp>
#include <string>

#include "platform/sfs2x/Requests/IRequest.h"

namespace Sfs2X {
namespace Requests {

class LoginRequest : public IRequest {
public:
    LoginRequest(std::string userName, std::string password = "", std::string zoneName = "",
                 boost::shared_ptr<Entities::Data::ISFSObject> params = {})
        : userName_(std::move(userName)),
          password_(std::move(password)),
          zoneName_(std::move(zoneName)),
          params_(std::move(params)) {}
    bool Build(const RequestContext& context, Message& message, std::string& error) const override;

private:
    std::string userName_;
    std::string password_;
    std::string zoneName_;
    boost::shared_ptr<Entities::Data::ISFSObject> params_;
};

}  // namespace Requests
}  // namespace Sfs2X
