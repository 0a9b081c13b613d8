#pragma once
// The binary form of SFSObject and SFSArray: one type byte, then the data, all integers big-endian.
// Writing refuses what a peer could not read back; reading checks every length against the bytes
// that are left before it allocates or copies anything.

#include <boost/shared_ptr.hpp>
#include <cstdint>
#include <string>
#include <vector>

namespace Sfs2X {
namespace Entities {
namespace Data {
class ISFSObject;
class ISFSArray;
}  // namespace Data
}  // namespace Entities

namespace Protocol {

class SFSDataSerializer {
public:
    // Objects and arrays nest at most this deep, the root counting as level 1.
    static constexpr int kMaxDepth = 32;
    // Keys are at most 255 bytes long.
    static constexpr std::size_t kMaxKeyLength = 255;
    // The peer reads string lengths and array counts as signed 16-bit numbers.
    static constexpr std::size_t kMaxShortCount = 32767;
    // BYTE_ARRAY and TEXT carry a 4-byte length, read as a signed 32-bit number.
    static constexpr std::size_t kMaxLongCount = 0x7fffffff;

    // Appends the binary form to `out`; throws Exceptions::SFSCodecError when a limit is broken.
    static void WriteObject(const Entities::Data::ISFSObject& object, std::vector<std::uint8_t>& out);
    static void WriteArray(const Entities::Data::ISFSArray& array, std::vector<std::uint8_t>& out);

    // Decodes a root object or array. Bytes after the root are ignored. Returns an empty pointer
    // and sets `error` (when given) for truncated data, unknown type codes, bad lengths, a BOOL that
    // is neither 0 nor 1, over-long keys or nesting deeper than kMaxDepth.
    static boost::shared_ptr<Entities::Data::ISFSObject> ReadObject(const std::uint8_t* data,
                                                                    std::size_t size,
                                                                    std::string* error = nullptr);
    static boost::shared_ptr<Entities::Data::ISFSArray> ReadArray(const std::uint8_t* data, std::size_t size,
                                                                  std::string* error = nullptr);
};

}  // namespace Protocol
}  // namespace Sfs2X
