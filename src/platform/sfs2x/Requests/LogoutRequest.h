#pragma once
// Leaves the zone; the connection stays open and a new login may follow.

#include <boost/shared_ptr.hpp>
#include <string>

#include "platform/sfs2x/Requests/IRequest.h"

namespace Sfs2X {
namespace Requests {

class LogoutRequest : public IRequest {
public:
    bool Build(const RequestContext& context, Message& message, std::string& error) const override;
};

}  // namespace Requests
}  // namespace Sfs2X
