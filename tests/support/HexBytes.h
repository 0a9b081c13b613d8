#pragma once
// Bytes from a readable hex dump ("80 00 1a 12 ..."): whitespace-separated hex pairs, as the protocol
// tests write their recordings.

#include <cstdint>
#include <string>
#include <vector>

namespace support {

std::vector<std::uint8_t> HexBytes(const std::string& text);

}  // namespace support
