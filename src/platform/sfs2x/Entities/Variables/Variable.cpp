#include "platform/sfs2x/Entities/Variables/Variable.h"

#include <boost/make_shared.hpp>
#include <limits>

#include "platform/sfs2x/Entities/Data/ISFSArray.h"

namespace Sfs2X {
namespace Entities {
namespace Variables {

using namespace Data;

boost::shared_ptr<bool> Variable::GetBoolValue() const {
    const bool* v = value_.Get<SFSDataType::Bool>();
    return v ? boost::make_shared<bool>(*v) : boost::shared_ptr<bool>();
}

boost::shared_ptr<std::int32_t> Variable::GetIntValue() const {
    const std::int32_t* v = value_.Get<SFSDataType::Int>();
    return v ? boost::make_shared<std::int32_t>(*v) : boost::shared_ptr<std::int32_t>();
}

boost::shared_ptr<double> Variable::GetDoubleValue() const {
    if (const double* v = value_.Get<SFSDataType::Double>()) {
        return boost::make_shared<double>(*v);
    }
    if (const std::int32_t* v = value_.Get<SFSDataType::Int>()) {
        return boost::make_shared<double>(*v);
    }
    return boost::shared_ptr<double>();
}

boost::shared_ptr<std::string> Variable::GetStringValue() const {
    const std::string* v = value_.Get<SFSDataType::UtfString>();
    return v ? boost::make_shared<std::string>(*v) : boost::shared_ptr<std::string>();
}

boost::shared_ptr<ISFSObject> Variable::GetSFSObjectValue() const {
    const auto* v = value_.Get<SFSDataType::SFSObject>();
    return v ? *v : boost::shared_ptr<ISFSObject>();
}

boost::shared_ptr<ISFSArray> Variable::GetSFSArrayValue() const {
    const auto* v = value_.Get<SFSDataType::SFSArray>();
    return v ? *v : boost::shared_ptr<ISFSArray>();
}

bool Variable::TypeOfValue(const SFSDataWrapper& value, VariableType& type) {
    switch (value.Type()) {
        case SFSDataType::Null:
            type = VariableType::Null;
            return true;
        case SFSDataType::Bool:
            type = VariableType::Bool;
            return true;
        case SFSDataType::Int:
            type = VariableType::Int;
            return true;
        case SFSDataType::Double:
            type = VariableType::Double;
            return true;
        case SFSDataType::UtfString:
            type = VariableType::String;
            return true;
        case SFSDataType::SFSObject:
            type = VariableType::Object;
            return true;
        case SFSDataType::SFSArray:
            type = VariableType::Array;
            return true;
        default:
            return false;
    }
}

namespace {

// Brings a wire value to the one wire type its variable type stands for.
bool Normalise(VariableType type, SFSDataWrapper& value) {
    std::int64_t integer = 0;
    switch (type) {
        case VariableType::Null:
            value = SFSDataWrapper();
            return true;
        case VariableType::Bool:
            return value.Type() == SFSDataType::Bool;
        case VariableType::Int:
            if (!value.GetInteger(integer) || integer < std::numeric_limits<std::int32_t>::min() ||
                integer > std::numeric_limits<std::int32_t>::max()) {
                return false;
            }
            value = SFSDataWrapper::Make<SFSDataType::Int>(static_cast<std::int32_t>(integer));
            return true;
        case VariableType::Double:
            if (const float* f = value.Get<SFSDataType::Float>()) {
                value = SFSDataWrapper::Make<SFSDataType::Double>(*f);
            }
            return value.Type() == SFSDataType::Double;
        case VariableType::String:
            return value.Type() == SFSDataType::UtfString;
        case VariableType::Object:
            return value.Type() == SFSDataType::SFSObject;
        case VariableType::Array:
            return value.Type() == SFSDataType::SFSArray;
    }
    return false;
}

}  // namespace

bool Variable::Decode(const ISFSArray& array, std::string& name, VariableType& type, SFSDataWrapper& value,
                      std::string& error) {
    const auto nameValue = array.GetUtfString(0);
    const SFSDataWrapper* typeValue = array.GetElementAt(1);
    const SFSDataWrapper* raw = array.GetElementAt(2);
    std::int64_t code = -1;
    if (!nameValue || !typeValue || !raw || !typeValue->GetInteger(code)) {
        error = "variable without name, type or value";
        return false;
    }
    if (code < 0 || code > static_cast<std::int64_t>(VariableType::Array)) {
        error = "variable " + *nameValue + " has unknown type " + std::to_string(code);
        return false;
    }
    name = *nameValue;
    type = static_cast<VariableType>(code);
    value = *raw;
    if (!Normalise(type, value)) {
        error = "variable " + name + " has a value that does not match its type";
        return false;
    }
    return true;
}

}  // namespace Variables
}  // namespace Entities
}  // namespace Sfs2X
