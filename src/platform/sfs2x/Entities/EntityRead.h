#pragma once
// Lenient reads of the integer fields of system messages and entity arrays: the server may send any
// integer width, and the value must fit the field.

#include <cstdint>
#include <limits>
#include <string>

#include "platform/sfs2x/Entities/Data/ISFSArray.h"
#include "platform/sfs2x/Entities/Data/ISFSObject.h"

namespace Sfs2X {
namespace Entities {

template <typename T>
bool FitInteger(const Data::SFSDataWrapper* value, T& out) {
    std::int64_t wide = 0;
    if (value == nullptr || !value->GetInteger(wide) || wide < std::numeric_limits<T>::min() ||
        wide > std::numeric_limits<T>::max()) {
        return false;
    }
    out = static_cast<T>(wide);
    return true;
}

template <typename T>
bool ReadInteger(const Data::ISFSObject& object, const std::string& key, T& out) {
    return FitInteger(object.Find(key), out);
}

template <typename T>
bool ReadInteger(const Data::ISFSArray& array, std::size_t index, T& out) {
    return FitInteger(array.GetElementAt(index), out);
}

}  // namespace Entities
}  // namespace Sfs2X
