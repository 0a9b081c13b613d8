#pragma once
// MD5 digests as the protocol uses them: 32 lower-case hexadecimal digits.

#include <string>

namespace Sfs2X {
namespace Util {

class PasswordUtil {
public:
    // MD5 of the UTF-8 bytes of `text`.
    static std::string MD5Password(const std::string& text);
};

}  // namespace Util
}  // namespace Sfs2X
