/*
 * Stores key/value pairs in a vector that keeps their order, and finds a key by a plain scan while
 * the object is small or through a hash index of positions once it is larger. Put, SlotForKey and
 * RemoveElement have to keep that index in step with the vector, because the lookups by key rely
 * on it through FindIndex.
 */
#include "platform/sfs2x/Entities/Data/ISFSObject.h"

#include <cstring>

#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "platform/sfs2x/Protocol/SFSDataDump.h"
#include "platform/sfs2x/Protocol/SFSDataSerializer.h"

namespace Sfs2X {
namespace Entities {
namespace Data {

// Returns the position in entries_, or -1. The index is built on the first lookup above
// kIndexThreshold, so even a const call may write to index_, and threads that share an object need
// a lock of their own.
long ISFSObject::FindIndex(const std::string& key) const {
    if (entries_.size() <= kIndexThreshold) {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].key == key) {
                return static_cast<long>(i);
            }
        }
        return -1;
    }
    if (!index_) {
        index_ = std::make_unique<std::unordered_map<std::string, std::size_t>>();
        index_->reserve(entries_.size() * 2);
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            index_->emplace(entries_[i].key, i);
        }
    }
    const auto found = index_->find(key);
    return found == index_->end() ? -1 : static_cast<long>(found->second);
}

const SFSDataWrapper* ISFSObject::Find(const std::string& key) const {
    const long i = FindIndex(key);
    return i < 0 ? nullptr : &entries_[static_cast<std::size_t>(i)].value;
}

// Replacing a value keeps the key's place in the order; a new key goes to the end.
void ISFSObject::Put(std::string key, SFSDataWrapper value) {
    const long i = FindIndex(key);
    if (i >= 0) {
        entries_[static_cast<std::size_t>(i)].value = std::move(value);
        return;
    }
    if (index_) {
        // The new entry will sit at the current size: with 40 entries stored, its position is 40.
        // This has to come before the append, which moves the key away.
        index_->emplace(key, entries_.size());
    }
    entries_.emplace_back(std::move(key), std::move(value));
}

// Returns the value to fill in for a key of `length` bytes, which needs no terminating zero. A
// repeated key gives the existing slot, so the later value replaces the earlier one. The reference
// holds only until entries_ changes.
SFSDataWrapper& ISFSObject::SlotForKey(const char* key, std::size_t length) {
    // Small objects, the common case, compare the raw bytes without building a string first.
    if (entries_.size() < kIndexThreshold) {
        for (Entry& entry : entries_) {
            if (entry.key.size() == length && std::memcmp(entry.key.data(), key, length) == 0) {
                return entry.value;
            }
        }
        // No index needs updating here: FindIndex builds one only above the threshold, and
        // RemoveElement drops it on the way back down.
        return entries_.emplace_back(key, length).value;
    }
    std::string name(key, length);
    const long i = FindIndex(name);
    if (i >= 0) {
        return entries_[static_cast<std::size_t>(i)].value;
    }
    Put(std::move(name), SFSDataWrapper());
    return entries_.back().value;
}

bool ISFSObject::RemoveElement(const std::string& key) {
    const long i = FindIndex(key);
    if (i < 0) {
        return false;
    }
    entries_.erase(entries_.begin() + i);
    // Positions after the removed entry moved; the index is rebuilt on the next lookup.
    index_.reset();
    return true;
}

// False for a missing key too, so it doesn't tell whether the key exists.
bool ISFSObject::IsNull(const std::string& key) const {
    const SFSDataWrapper* value = Find(key);
    return value != nullptr && value->IsNull();
}

boost::shared_ptr<std::vector<std::string>> ISFSObject::GetKeys() const {
    auto keys = boost::make_shared<std::vector<std::string>>();
    keys->reserve(entries_.size());
    for (const Entry& entry : entries_) {
        keys->push_back(entry.key);
    }
    return keys;
}

// The caller gets its own wrapper, which stays usable after the entry is replaced or removed. A
// stored NULL gives a wrapper as well; only a missing key gives an empty pointer.
boost::shared_ptr<SFSDataWrapper> ISFSObject::GetData(const std::string& key) const {
    const SFSDataWrapper* value = Find(key);
    return value ? boost::make_shared<SFSDataWrapper>(*value) : boost::shared_ptr<SFSDataWrapper>();
}

boost::shared_ptr<ISFSArray> ISFSObject::GetSFSArray(const std::string& key) const {
    const SFSDataWrapper* value = Find(key);
    const auto* nested = value ? value->Get<SFSDataType::SFSArray>() : nullptr;
    return nested ? *nested : boost::shared_ptr<ISFSArray>();
}

boost::shared_ptr<ISFSObject> ISFSObject::GetSFSObject(const std::string& key) const {
    const SFSDataWrapper* value = Find(key);
    const auto* nested = value ? value->Get<SFSDataType::SFSObject>() : nullptr;
    return nested ? *nested : boost::shared_ptr<ISFSObject>();
}

void ISFSObject::PutSFSArray(const std::string& key, boost::shared_ptr<ISFSArray> v) {
    v ? Set<SFSDataType::SFSArray>(key, std::move(v)) : PutNull(key);
}

void ISFSObject::PutSFSObject(const std::string& key, boost::shared_ptr<ISFSObject> v) {
    v ? Set<SFSDataType::SFSObject>(key, std::move(v)) : PutNull(key);
}

std::vector<std::uint8_t> ISFSObject::ToBinary() const {
    std::vector<std::uint8_t> out;
    out.reserve(256);
    Protocol::SFSDataSerializer::WriteObject(*this, out);
    return out;
}

std::string ISFSObject::GetDump() const {
    return Protocol::DumpObject(*this);
}

boost::shared_ptr<ISFSObject> SFSObject::NewFromBinaryData(const std::uint8_t* data, std::size_t size,
                                                           std::string* error) {
    return Protocol::SFSDataSerializer::ReadObject(data, size, error);
}

}  // namespace Data
}  // namespace Entities
}  // namespace Sfs2X
