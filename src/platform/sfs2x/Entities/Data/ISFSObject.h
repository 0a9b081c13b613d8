#pragma once
// The typed key-value object of the protocol. Callers hold it as boost::shared_ptr<ISFSObject> and
// make it as SFSObject (SFSObject.h). Keys keep their insertion order, as on the wire.
//
// Getters return an empty pointer when the key is missing or holds a value of another wire type
// (a SHORT is not an INT), so a value the server sends with the wrong type reads as missing.
// Putting a key that exists replaces its value in place.

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sfs2x/Entities/Data/SFSDataWrapper.h"

namespace Sfs2X {
namespace Entities {
namespace Data {

class ISFSObject {
public:
    struct Entry {
        Entry(std::string&& k, SFSDataWrapper&& v) : key(std::move(k)), value(std::move(v)) {}
        Entry(const char* k, std::size_t length) : key(k, length) {}
        std::string key;
        SFSDataWrapper value;
    };

    virtual ~ISFSObject() = default;

    // --- Contents
    bool ContainsKey(const std::string& key) const { return Find(key) != nullptr; }
    std::size_t Size() const { return entries_.size(); }
    boost::shared_ptr<std::vector<std::string>> GetKeys() const;
    // True when the key is present and holds NULL.
    bool IsNull(const std::string& key) const;
    // Removes the key; false when it was not there.
    bool RemoveElement(const std::string& key);
    // The raw value under the key (any type), or null. Valid until the object changes.
    const SFSDataWrapper* Find(const std::string& key) const;
    // A copy of the raw value under the key, or an empty pointer.
    boost::shared_ptr<SFSDataWrapper> GetData(const std::string& key) const;
    // Entries in insertion order.
    const std::vector<Entry>& Entries() const { return entries_; }
    // For decoders: makes room for `count` entries, and gives the value slot of a key (a new NULL
    // entry, or the existing one, which the last duplicate on the wire then overwrites). The slot
    // stays valid until this object changes.
    void Reserve(std::size_t count) { entries_.reserve(count); }
    SFSDataWrapper& SlotForKey(const char* key, std::size_t length);

    // --- Typed getters
    boost::shared_ptr<bool> GetBool(const std::string& key) const { return Copy<SFSDataType::Bool>(key); }
    boost::shared_ptr<std::uint8_t> GetByte(const std::string& key) const {
        return Copy<SFSDataType::Byte>(key);
    }
    boost::shared_ptr<std::int16_t> GetShort(const std::string& key) const {
        return Copy<SFSDataType::Short>(key);
    }
    boost::shared_ptr<std::int32_t> GetInt(const std::string& key) const {
        return Copy<SFSDataType::Int>(key);
    }
    boost::shared_ptr<std::int64_t> GetLong(const std::string& key) const {
        return Copy<SFSDataType::Long>(key);
    }
    boost::shared_ptr<float> GetFloat(const std::string& key) const { return Copy<SFSDataType::Float>(key); }
    boost::shared_ptr<double> GetDouble(const std::string& key) const {
        return Copy<SFSDataType::Double>(key);
    }
    boost::shared_ptr<std::string> GetUtfString(const std::string& key) const {
        return Copy<SFSDataType::UtfString>(key);
    }
    boost::shared_ptr<std::string> GetText(const std::string& key) const {
        return Copy<SFSDataType::Text>(key);
    }
    boost::shared_ptr<std::vector<bool>> GetBoolArray(const std::string& key) const {
        return Copy<SFSDataType::BoolArray>(key);
    }
    boost::shared_ptr<ByteArray> GetByteArray(const std::string& key) const {
        return Copy<SFSDataType::ByteArray>(key);
    }
    boost::shared_ptr<std::vector<std::int16_t>> GetShortArray(const std::string& key) const {
        return Copy<SFSDataType::ShortArray>(key);
    }
    boost::shared_ptr<std::vector<std::int32_t>> GetIntArray(const std::string& key) const {
        return Copy<SFSDataType::IntArray>(key);
    }
    boost::shared_ptr<std::vector<std::int64_t>> GetLongArray(const std::string& key) const {
        return Copy<SFSDataType::LongArray>(key);
    }
    boost::shared_ptr<std::vector<float>> GetFloatArray(const std::string& key) const {
        return Copy<SFSDataType::FloatArray>(key);
    }
    boost::shared_ptr<std::vector<double>> GetDoubleArray(const std::string& key) const {
        return Copy<SFSDataType::DoubleArray>(key);
    }
    boost::shared_ptr<std::vector<std::string>> GetUtfStringArray(const std::string& key) const {
        return Copy<SFSDataType::UtfStringArray>(key);
    }
    // Nested values are shared, not copied: changing the result changes this object's value.
    boost::shared_ptr<ISFSArray> GetSFSArray(const std::string& key) const;
    boost::shared_ptr<ISFSObject> GetSFSObject(const std::string& key) const;

    // --- Typed putters
    void Put(std::string key, SFSDataWrapper value);
    void PutNull(const std::string& key) { Put(key, SFSDataWrapper()); }
    void PutBool(const std::string& key, bool v) { Set<SFSDataType::Bool>(key, v); }
    void PutByte(const std::string& key, std::uint8_t v) { Set<SFSDataType::Byte>(key, v); }
    void PutShort(const std::string& key, std::int16_t v) { Set<SFSDataType::Short>(key, v); }
    void PutInt(const std::string& key, std::int32_t v) { Set<SFSDataType::Int>(key, v); }
    void PutLong(const std::string& key, std::int64_t v) { Set<SFSDataType::Long>(key, v); }
    void PutFloat(const std::string& key, float v) { Set<SFSDataType::Float>(key, v); }
    void PutDouble(const std::string& key, double v) { Set<SFSDataType::Double>(key, v); }
    void PutUtfString(const std::string& key, std::string v) {
        Set<SFSDataType::UtfString>(key, std::move(v));
    }
    void PutText(const std::string& key, std::string v) { Set<SFSDataType::Text>(key, std::move(v)); }
    void PutBoolArray(const std::string& key, std::vector<bool> v) {
        Set<SFSDataType::BoolArray>(key, std::move(v));
    }
    void PutByteArray(const std::string& key, ByteArray v) { Set<SFSDataType::ByteArray>(key, std::move(v)); }
    void PutShortArray(const std::string& key, std::vector<std::int16_t> v) {
        Set<SFSDataType::ShortArray>(key, std::move(v));
    }
    void PutIntArray(const std::string& key, std::vector<std::int32_t> v) {
        Set<SFSDataType::IntArray>(key, std::move(v));
    }
    void PutLongArray(const std::string& key, std::vector<std::int64_t> v) {
        Set<SFSDataType::LongArray>(key, std::move(v));
    }
    void PutFloatArray(const std::string& key, std::vector<float> v) {
        Set<SFSDataType::FloatArray>(key, std::move(v));
    }
    void PutDoubleArray(const std::string& key, std::vector<double> v) {
        Set<SFSDataType::DoubleArray>(key, std::move(v));
    }
    void PutUtfStringArray(const std::string& key, std::vector<std::string> v) {
        Set<SFSDataType::UtfStringArray>(key, std::move(v));
    }
    // An empty pointer is stored as NULL.
    void PutSFSArray(const std::string& key, boost::shared_ptr<ISFSArray> v);
    void PutSFSObject(const std::string& key, boost::shared_ptr<ISFSObject> v);

    // --- Serialization
    // The binary form (type byte 0x12 first). Throws Exceptions::SFSCodecError when a value breaks
    // the protocol's limits (key over 255 bytes, string over 32767 bytes, nesting over 32 levels).
    std::vector<std::uint8_t> ToBinary() const;
    // A readable one-line dump for logs. Values of keys that name secrets are masked.
    std::string GetDump() const;

protected:
    ISFSObject() = default;
    ISFSObject(const ISFSObject& other) : entries_(other.entries_) {}
    ISFSObject& operator=(const ISFSObject& other) {
        entries_ = other.entries_;
        index_.reset();
        return *this;
    }

private:
    template <SFSDataType T>
    boost::shared_ptr<typename SFSValueOf<T>::type> Copy(const std::string& key) const {
        const SFSDataWrapper* value = Find(key);
        const auto* typed = value ? value->Get<T>() : nullptr;
        return typed ? boost::make_shared<typename SFSValueOf<T>::type>(*typed)
                     : boost::shared_ptr<typename SFSValueOf<T>::type>();
    }
    template <SFSDataType T>
    void Set(const std::string& key, typename SFSValueOf<T>::type v) {
        Put(key, SFSDataWrapper::Make<T>(std::move(v)));
    }
    long FindIndex(const std::string& key) const;

    // Small objects are searched linearly; larger ones build a key index on first lookup.
    static constexpr std::size_t kIndexThreshold = 12;
    std::vector<Entry> entries_;
    // Allocated only for large objects, so that the many small ones stay small and cheap to make.
    mutable std::unique_ptr<std::unordered_map<std::string, std::size_t>> index_;
};

}  // namespace Data
}  // namespace Entities
}  // namespace Sfs2X
