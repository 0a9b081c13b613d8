#pragma once
// The wire type codes of the SFS2X binary format; the numbers are the protocol's own.

#include <cstdint>

namespace Sfs2X {
namespace Entities {
namespace Data {

enum class SFSDataType : std::uint8_t {
    Null = 0,
    Bool = 1,
    Byte = 2,
    Short = 3,
    Int = 4,
    Long = 5,
    Float = 6,
    Double = 7,
    UtfString = 8,
    BoolArray = 9,
    ByteArray = 10,
    ShortArray = 11,
    IntArray = 12,
    LongArray = 13,
    FloatArray = 14,
    DoubleArray = 15,
    UtfStringArray = 16,
    SFSArray = 17,
    SFSObject = 18,
    // 19 is not defined by the protocol.
    Text = 20,
};

// True for the codes the protocol defines (0..18 and 20).
constexpr bool IsValidSFSDataType(std::uint8_t code) {
    return code <= 18 || code == 20;
}

// The protocol's upper-case name of a type ("INT", "UTF_STRING", ...), for logs and dumps.
const char* SFSDataTypeName(SFSDataType type);

}  // namespace Data
}  // namespace Entities
}  // namespace Sfs2X
