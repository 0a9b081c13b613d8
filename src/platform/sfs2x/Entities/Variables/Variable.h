#pragma once
// A named, typed value the server keeps on a user or a room. Values are read through the getter of
// their type; a getter of another type returns an empty pointer, except GetDoubleValue, which also
// reads an INT variable (the server sends whole amounts of money either way).

#include <boost/shared_ptr.hpp>
#include <cstdint>
#include <string>

#include "platform/sfs2x/Entities/Data/SFSDataWrapper.h"
#include "platform/sfs2x/Entities/Variables/VariableType.h"

namespace Sfs2X {
namespace Entities {
namespace Data {
class ISFSArray;
}
namespace Variables {

class Variable {
public:
    Variable(std::string name, VariableType type, Data::SFSDataWrapper value, bool isPrivate = false)
        : name_(std::move(name)), type_(type), value_(std::move(value)), private_(isPrivate) {}
    virtual ~Variable() = default;

    const std::string& Name() const { return name_; }
    VariableType Type() const { return type_; }
    bool IsNull() const { return type_ == VariableType::Null; }
    bool IsPrivate() const { return private_; }
    // The value with its wire type.
    const Data::SFSDataWrapper& Value() const { return value_; }

    boost::shared_ptr<bool> GetBoolValue() const;
    boost::shared_ptr<std::int32_t> GetIntValue() const;
    boost::shared_ptr<double> GetDoubleValue() const;
    boost::shared_ptr<std::string> GetStringValue() const;
    boost::shared_ptr<Data::ISFSObject> GetSFSObjectValue() const;
    boost::shared_ptr<Data::ISFSArray> GetSFSArrayValue() const;

    // Reads one variable from its wire array [name, type, value, isPrivate(, isPersistent)]. The type
    // code may be any integer type; an INT variable may carry any integer that fits 32 bits and a
    // DOUBLE one a FLOAT. Returns false for anything else.
    static bool Decode(const Data::ISFSArray& array, std::string& name, VariableType& type,
                       Data::SFSDataWrapper& value, std::string& error);
    // The wire value of a type and a value, for writers of variables (the test server).
    static bool TypeOfValue(const Data::SFSDataWrapper& value, VariableType& type);

private:
    std::string name_;
    VariableType type_;
    Data::SFSDataWrapper value_;
    bool private_;
};

class UserVariable : public Variable {
public:
    using Variable::Variable;
};

class RoomVariable : public Variable {
public:
    RoomVariable(std::string name, VariableType type, Data::SFSDataWrapper value, bool isPrivate = false,
                 bool isPersistent = false)
        : Variable(std::move(name), type, std::move(value), isPrivate), persistent_(isPersistent) {}

    bool IsPersistent() const { return persistent_; }

private:
    bool persistent_;
};

}  // namespace Variables
}  // namespace Entities
}  // namespace Sfs2X
