#pragma once
// The typed list of the protocol. Callers hold it as boost::shared_ptr<ISFSArray> and make it as
// SFSArray (SFSArray.h). Getters return an empty pointer for an index out of range or a value of
// another wire type.

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sfs2x/Entities/Data/SFSDataWrapper.h"

namespace Sfs2X {
namespace Entities {
namespace Data {

class ISFSArray {
public:
    virtual ~ISFSArray() = default;

    // --- Contents
    std::size_t Size() const { return elements_.size(); }
    bool IsNull(std::size_t index) const;
    // The raw element (any type), or null when out of range. Valid until the array changes.
    const SFSDataWrapper* GetElementAt(std::size_t index) const;
    const std::vector<SFSDataWrapper>& Elements() const { return elements_; }
    bool RemoveElementAt(std::size_t index);
    // Makes room for `count` elements (the decoder knows the count first).
    void Reserve(std::size_t count) { elements_.reserve(count); }
    // For decoders: appends a NULL element and gives it for filling (valid until the array changes).
    SFSDataWrapper& AppendSlot() { return elements_.emplace_back(); }

    // --- Typed getters
    boost::shared_ptr<bool> GetBool(std::size_t i) const { return Copy<SFSDataType::Bool>(i); }
    boost::shared_ptr<std::uint8_t> GetByte(std::size_t i) const { return Copy<SFSDataType::Byte>(i); }
    boost::shared_ptr<std::int16_t> GetShort(std::size_t i) const { return Copy<SFSDataType::Short>(i); }
    boost::shared_ptr<std::int32_t> GetInt(std::size_t i) const { return Copy<SFSDataType::Int>(i); }
    boost::shared_ptr<std::int64_t> GetLong(std::size_t i) const { return Copy<SFSDataType::Long>(i); }
    boost::shared_ptr<float> GetFloat(std::size_t i) const { return Copy<SFSDataType::Float>(i); }
    boost::shared_ptr<double> GetDouble(std::size_t i) const { return Copy<SFSDataType::Double>(i); }
    boost::shared_ptr<std::string> GetUtfString(std::size_t i) const {
        return Copy<SFSDataType::UtfString>(i);
    }
    boost::shared_ptr<std::string> GetText(std::size_t i) const { return Copy<SFSDataType::Text>(i); }
    boost::shared_ptr<std::vector<bool>> GetBoolArray(std::size_t i) const {
        return Copy<SFSDataType::BoolArray>(i);
    }
    boost::shared_ptr<ByteArray> GetByteArray(std::size_t i) const { return Copy<SFSDataType::ByteArray>(i); }
    boost::shared_ptr<std::vector<std::int16_t>> GetShortArray(std::size_t i) const {
        return Copy<SFSDataType::ShortArray>(i);
    }
    boost::shared_ptr<std::vector<std::int32_t>> GetIntArray(std::size_t i) const {
        return Copy<SFSDataType::IntArray>(i);
    }
    boost::shared_ptr<std::vector<std::int64_t>> GetLongArray(std::size_t i) const {
        return Copy<SFSDataType::LongArray>(i);
    }
    boost::shared_ptr<std::vector<float>> GetFloatArray(std::size_t i) const {
        return Copy<SFSDataType::FloatArray>(i);
    }
    boost::shared_ptr<std::vector<double>> GetDoubleArray(std::size_t i) const {
        return Copy<SFSDataType::DoubleArray>(i);
    }
    boost::shared_ptr<std::vector<std::string>> GetUtfStringArray(std::size_t i) const {
        return Copy<SFSDataType::UtfStringArray>(i);
    }
    // Nested values are shared, not copied.
    boost::shared_ptr<ISFSArray> GetSFSArray(std::size_t i) const;
    boost::shared_ptr<ISFSObject> GetSFSObject(std::size_t i) const;

    // --- Appending
    void Add(SFSDataWrapper value) { elements_.push_back(std::move(value)); }
    void AddNull() { elements_.emplace_back(); }
    void AddBool(bool v) { Append<SFSDataType::Bool>(v); }
    void AddByte(std::uint8_t v) { Append<SFSDataType::Byte>(v); }
    void AddShort(std::int16_t v) { Append<SFSDataType::Short>(v); }
    void AddInt(std::int32_t v) { Append<SFSDataType::Int>(v); }
    void AddLong(std::int64_t v) { Append<SFSDataType::Long>(v); }
    void AddFloat(float v) { Append<SFSDataType::Float>(v); }
    void AddDouble(double v) { Append<SFSDataType::Double>(v); }
    void AddUtfString(std::string v) { Append<SFSDataType::UtfString>(std::move(v)); }
    void AddText(std::string v) { Append<SFSDataType::Text>(std::move(v)); }
    void AddBoolArray(std::vector<bool> v) { Append<SFSDataType::BoolArray>(std::move(v)); }
    void AddByteArray(ByteArray v) { Append<SFSDataType::ByteArray>(std::move(v)); }
    void AddShortArray(std::vector<std::int16_t> v) { Append<SFSDataType::ShortArray>(std::move(v)); }
    void AddIntArray(std::vector<std::int32_t> v) { Append<SFSDataType::IntArray>(std::move(v)); }
    void AddLongArray(std::vector<std::int64_t> v) { Append<SFSDataType::LongArray>(std::move(v)); }
    void AddFloatArray(std::vector<float> v) { Append<SFSDataType::FloatArray>(std::move(v)); }
    void AddDoubleArray(std::vector<double> v) { Append<SFSDataType::DoubleArray>(std::move(v)); }
    void AddUtfStringArray(std::vector<std::string> v) { Append<SFSDataType::UtfStringArray>(std::move(v)); }
    // An empty pointer is added as NULL.
    void AddSFSArray(boost::shared_ptr<ISFSArray> v);
    void AddSFSObject(boost::shared_ptr<ISFSObject> v);

    // --- Serialization
    // The binary form (type byte 0x11 first); throws Exceptions::SFSCodecError on broken limits.
    std::vector<std::uint8_t> ToBinary() const;
    std::string GetDump() const;

protected:
    ISFSArray() = default;

private:
    template <SFSDataType T>
    boost::shared_ptr<typename SFSValueOf<T>::type> Copy(std::size_t index) const {
        const SFSDataWrapper* value = GetElementAt(index);
        const auto* typed = value ? value->Get<T>() : nullptr;
        return typed ? boost::make_shared<typename SFSValueOf<T>::type>(*typed)
                     : boost::shared_ptr<typename SFSValueOf<T>::type>();
    }
    template <SFSDataType T>
    void Append(typename SFSValueOf<T>::type v) {
        elements_.push_back(SFSDataWrapper::Make<T>(std::move(v)));
    }

    std::vector<SFSDataWrapper> elements_;
};

}  // namespace Data
}  // namespace Entities
}  // namespace Sfs2X
