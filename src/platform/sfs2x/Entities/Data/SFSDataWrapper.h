#pragma once
// One typed value of an SFSObject or SFSArray: the wire type code and the C++ value it carries.
// The type code is kept apart from the value because two wire types share one C++ type
// (UTF_STRING and TEXT are both std::string), and the getters are strict about the wire type.

#include <boost/shared_ptr.hpp>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/sfs2x/Entities/Data/SFSDataType.h"

namespace Sfs2X {
namespace Entities {
namespace Data {

class ISFSObject;
class ISFSArray;
using ByteArray = std::vector<std::uint8_t>;

// The C++ type that holds each wire type.
template <SFSDataType T>
struct SFSValueOf;
#define LUMO_SFS_VALUE_OF(code, cpp)       \
    template <>                            \
    struct SFSValueOf<SFSDataType::code> { \
        using type = cpp;                  \
    }
LUMO_SFS_VALUE_OF(Bool, bool);
LUMO_SFS_VALUE_OF(Byte, std::uint8_t);
LUMO_SFS_VALUE_OF(Short, std::int16_t);
LUMO_SFS_VALUE_OF(Int, std::int32_t);
LUMO_SFS_VALUE_OF(Long, std::int64_t);
LUMO_SFS_VALUE_OF(Float, float);
LUMO_SFS_VALUE_OF(Double, double);
LUMO_SFS_VALUE_OF(UtfString, std::string);
LUMO_SFS_VALUE_OF(Text, std::string);
LUMO_SFS_VALUE_OF(BoolArray, std::vector<bool>);
LUMO_SFS_VALUE_OF(ByteArray, ByteArray);
LUMO_SFS_VALUE_OF(ShortArray, std::vector<std::int16_t>);
LUMO_SFS_VALUE_OF(IntArray, std::vector<std::int32_t>);
LUMO_SFS_VALUE_OF(LongArray, std::vector<std::int64_t>);
LUMO_SFS_VALUE_OF(FloatArray, std::vector<float>);
LUMO_SFS_VALUE_OF(DoubleArray, std::vector<double>);
LUMO_SFS_VALUE_OF(UtfStringArray, std::vector<std::string>);
LUMO_SFS_VALUE_OF(SFSArray, boost::shared_ptr<ISFSArray>);
LUMO_SFS_VALUE_OF(SFSObject, boost::shared_ptr<ISFSObject>);
#undef LUMO_SFS_VALUE_OF

class SFSDataWrapper {
public:
    using Storage =
        std::variant<std::monostate, bool, std::uint8_t, std::int16_t, std::int32_t, std::int64_t, float,
                     double, std::string, std::vector<bool>, ByteArray, std::vector<std::int16_t>,
                     std::vector<std::int32_t>, std::vector<std::int64_t>, std::vector<float>,
                     std::vector<double>, std::vector<std::string>, boost::shared_ptr<ISFSArray>,
                     boost::shared_ptr<ISFSObject>>;

    // A NULL value.
    SFSDataWrapper() = default;

    // A value of wire type T.
    template <SFSDataType T>
    static SFSDataWrapper Make(typename SFSValueOf<T>::type value) {
        return SFSDataWrapper(T, std::in_place_type<typename SFSValueOf<T>::type>, std::move(value));
    }

    // Replaces the value with one of wire type T built in place from `args`; returns it for filling.
    template <SFSDataType T, typename... Args>
    typename SFSValueOf<T>::type& Emplace(Args&&... args) {
        type_ = T;
        return value_.template emplace<typename SFSValueOf<T>::type>(std::forward<Args>(args)...);
    }
    void Reset() {
        type_ = SFSDataType::Null;
        value_.template emplace<std::monostate>();
    }

    SFSDataType Type() const { return type_; }
    bool IsNull() const { return type_ == SFSDataType::Null; }

    // The value when it has wire type T, else null.
    template <SFSDataType T>
    const typename SFSValueOf<T>::type* Get() const {
        return type_ == T ? std::get_if<typename SFSValueOf<T>::type>(&value_) : nullptr;
    }
    template <SFSDataType T>
    typename SFSValueOf<T>::type* GetMutable() {
        return type_ == T ? std::get_if<typename SFSValueOf<T>::type>(&value_) : nullptr;
    }

    // Reads any integer type (BYTE, SHORT, INT, LONG); false for every other type. The system
    // messages of the protocol are read this way, as the server is free to pick the width.
    bool GetInteger(std::int64_t& out) const;

private:
    template <typename V>
    SFSDataWrapper(SFSDataType type, std::in_place_type_t<V> tag, V&& value)
        : type_(type), value_(tag, std::move(value)) {}

    SFSDataType type_ = SFSDataType::Null;
    Storage value_;
};

}  // namespace Data
}  // namespace Entities
}  // namespace Sfs2X
