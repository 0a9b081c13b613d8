#pragma once
// The client-side texts of the server's error codes; the server sends a code and its parameters,
// and the client fills the parameters into its own text.

#include <cstdint>
#include <string>
#include <vector>

namespace Sfs2X {
namespace Util {

class SFSErrorCodes {
public:
    // The text of `code` with {0}, {1}, {2} replaced by `params` in order; empty for unknown codes.
    static std::string GetErrorMessage(int code, const std::vector<std::string>& params);
};

}  // namespace Util
}  // namespace Sfs2X
