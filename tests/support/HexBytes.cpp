/*
 * Reads each token as a base-16 number, so "1d" becomes 29; a token without leading hexadecimal
 * digits makes std::stoul throw.
 */
#include "support/HexBytes.h"

#include <sstream>

namespace support {

std::vector<std::uint8_t> HexBytes(const std::string& text) {
    std::vector<std::uint8_t> out;
    std::istringstream in(text);
    std::string byte;
    while (in >> byte) {
        out.push_back(static_cast<std::uint8_t>(std::stoul(byte, nullptr, 16)));
    }
    return out;
}

}  // namespace support
