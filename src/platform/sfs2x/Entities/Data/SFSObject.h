#pragma once
// The object callers make: boost::shared_ptr<ISFSObject> p = SFSObject::NewInstance();

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>
#include <cstdint>
#include <string>

#include "platform/sfs2x/Entities/Data/ISFSObject.h"

namespace Sfs2X {
namespace Entities {
namespace Data {

class SFSObject final : public ISFSObject {
public:
    SFSObject() = default;

    static boost::shared_ptr<ISFSObject> NewInstance() { return boost::make_shared<SFSObject>(); }
    // Decodes the binary form (starting with 0x12). Returns an empty pointer on any error and puts
    // the reason in `error` when given; the input is never trusted.
    static boost::shared_ptr<ISFSObject> NewFromBinaryData(const std::uint8_t* data, std::size_t size,
                                                           std::string* error = nullptr);
};

}  // namespace Data
}  // namespace Entities
}  // namespace Sfs2X
