/*
 * Turns text into its MD5 digest written as lowercase hex, 32 characters for the 16 bytes.
 */
#include "platform/sfs2x/Util/PasswordUtil.h"

#include <openssl/evp.h>

namespace Sfs2X {
namespace Util {

std::string PasswordUtil::MD5Password(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
    static const char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // The high half comes first and zeros are kept: byte 0x0a becomes "0a".
        hex.push_back(kHex[digest[i] >> 4]);
        hex.push_back(kHex[digest[i] & 0x0f]);
    }
    return hex;
}

}  // namespace Util
}  // namespace Sfs2X
