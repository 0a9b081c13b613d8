#pragma once
// Errors the library reports by exception: a value that cannot be encoded, a request that cannot be
// built. Nothing the server sends is reported this way to the caller; decoding errors are returned.

#include <stdexcept>
#include <string>

namespace Sfs2X {
namespace Exceptions {

// A value or packet that breaks the protocol's limits (too long, too deep, wrong type).
class SFSCodecError : public std::runtime_error {
public:
    explicit SFSCodecError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace Exceptions
}  // namespace Sfs2X
