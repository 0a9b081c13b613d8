#pragma once
// Sent by the client itself as soon as the socket opens; `reconnectionToken` resumes a session.

#include <boost/shared_ptr.hpp>
#include <string>

#include "platform/sfs2x/Requests/IRequest.h"

namespace Sfs2X {
namespace Requests {

class HandshakeRequest : public IRequest {
public:
    static constexpr const char* kApiVersion = "1.8.0";
    static constexpr const char* kClientType = "C++";

    explicit HandshakeRequest(std::string reconnectionToken = "")
        : reconnectionToken_(std::move(reconnectionToken)) {}
    bool Build(const RequestContext& context, Message& message, std::string& error) const override;

private:
    std::string reconnectionToken_;
};

}  // namespace Requests
}  // namespace Sfs2X
