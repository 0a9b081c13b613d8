#pragma once
// Bytes written as hexadecimal pairs separated by white space ("80 00 1d 12"), as protocol dumps show
// them.

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace support {

inline std::vector<std::uint8_t> HexBytes(const std::string& text) {
    std::vector<std::uint8_t> out;
    std::istringstream in(text);
    std::string byte;
    while (in >> byte) {
        out.push_back(static_cast<std::uint8_t>(std::stoul(byte, nullptr, 16)));
    }
    return out;
}

}  // namespace support
