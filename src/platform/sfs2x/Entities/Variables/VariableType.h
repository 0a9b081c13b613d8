#pragma once
// The type codes of user and room variables (not the same numbers as the wire types).

#include <cstdint>

namespace Sfs2X {
namespace Entities {
namespace Variables {

enum class VariableType : std::uint8_t {
    Null = 0,  // in an update: delete the variable
    Bool = 1,
    Int = 2,
    Double = 3,
    String = 4,
    Object = 5,
    Array = 6,
};

}  // namespace Variables
}  // namespace Entities
}  // namespace Sfs2X
