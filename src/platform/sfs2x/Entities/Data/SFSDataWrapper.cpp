/*
 * Maps wire type codes to their names and widens the integer types into one 64-bit result. Both
 * functions branch on the type code, never on the stored variant directly.
 */
#include "platform/sfs2x/Entities/Data/SFSDataWrapper.h"

namespace Sfs2X {
namespace Entities {
namespace Data {

// The switch has no default, so a compiler that warns about unhandled enumerators can point at a
// type added to the enum but not named here.
const char* SFSDataTypeName(SFSDataType type) {
    switch (type) {
        case SFSDataType::Null:
            return "NULL";
        case SFSDataType::Bool:
            return "BOOL";
        case SFSDataType::Byte:
            return "BYTE";
        case SFSDataType::Short:
            return "SHORT";
        case SFSDataType::Int:
            return "INT";
        case SFSDataType::Long:
            return "LONG";
        case SFSDataType::Float:
            return "FLOAT";
        case SFSDataType::Double:
            return "DOUBLE";
        case SFSDataType::UtfString:
            return "UTF_STRING";
        case SFSDataType::BoolArray:
            return "BOOL_ARRAY";
        case SFSDataType::ByteArray:
            return "BYTE_ARRAY";
        case SFSDataType::ShortArray:
            return "SHORT_ARRAY";
        case SFSDataType::IntArray:
            return "INT_ARRAY";
        case SFSDataType::LongArray:
            return "LONG_ARRAY";
        case SFSDataType::FloatArray:
            return "FLOAT_ARRAY";
        case SFSDataType::DoubleArray:
            return "DOUBLE_ARRAY";
        case SFSDataType::UtfStringArray:
            return "UTF_STRING_ARRAY";
        case SFSDataType::SFSArray:
            return "SFS_ARRAY";
        case SFSDataType::SFSObject:
            return "SFS_OBJECT";
        case SFSDataType::Text:
            return "TEXT";
    }
    // Reached by a value outside the enumerators, such as the undefined code 19 cast to the enum.
    return "UNKNOWN";
}

// Leaves `out` untouched when it returns false, so the result must be checked before `out` is
// used.
bool SFSDataWrapper::GetInteger(std::int64_t& out) const {
    switch (type_) {
        case SFSDataType::Byte:
            // Get cannot return null here, as its type matches the case. BYTE is unsigned: 0xFF
            // reads as 255, while a SHORT of 0xFFFF reads as -1.
            out = *Get<SFSDataType::Byte>();
            return true;
        case SFSDataType::Short:
            out = *Get<SFSDataType::Short>();
            return true;
        case SFSDataType::Int:
            out = *Get<SFSDataType::Int>();
            return true;
        case SFSDataType::Long:
            out = *Get<SFSDataType::Long>();
            return true;
        default:
            return false;
    }
}

}  // namespace Data
}  // namespace Entities
}  // namespace Sfs2X
