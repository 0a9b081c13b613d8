#pragma once
// Lenient reads of the integer fields of system messages and entity arrays: the server may send any
// integer width, and the value must fit the field.

#include <boost/shared_ptr.hpp>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/sfs2x/Entities/Data/ISFSArray.h"
#include "platform/sfs2x/Entities/Data/ISFSObject.h"
#include "platform/sfs2x/Entities/Variables/Variable.h"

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

// Reads a wire list of variables, each [name, type, value, flags...]; `make(name, type, value, item)`
// builds one from an entry. False, with `error` set, at the first entry that is not a variable.
template <typename V, typename Make>
bool ReadVariableList(const Data::ISFSArray& list, const char* what, std::vector<boost::shared_ptr<V>>& out,
                      std::string& error, Make make) {
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const auto item = list.GetSFSArray(i);
        std::string name;
        Variables::VariableType type = Variables::VariableType::Null;
        Data::SFSDataWrapper value;
        if (!item || !Variables::Variable::Decode(*item, name, type, value, error)) {
            if (error.empty()) {
                error = std::string(what) + " is not an array";
            }
            return false;
        }
        out.push_back(make(name, type, value, *item));
    }
    return true;
}

}  // namespace Entities
}  // namespace Sfs2X
