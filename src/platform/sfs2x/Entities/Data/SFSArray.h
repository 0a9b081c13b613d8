#pragma once
// The array callers make: boost::shared_ptr<ISFSArray> a = SFSArray::NewInstance();

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>
#include <cstdint>
#include <string>

#include "platform/sfs2x/Entities/Data/ISFSArray.h"

namespace Sfs2X {
namespace Entities {
namespace Data {

class SFSArray final : public ISFSArray {
public:
    SFSArray() = default;

    static boost::shared_ptr<ISFSArray> NewInstance() { return boost::make_shared<SFSArray>(); }
    // Decodes the binary form (starting with 0x11); an empty pointer and `error` on any fault.
    static boost::shared_ptr<ISFSArray> NewFromBinaryData(const std::uint8_t* data, std::size_t size,
                                                          std::string* error = nullptr);
};

}  // namespace Data
}  // namespace Entities
}  // namespace Sfs2X
