/*
 * Implements the list operations that need more than the header's templates: bounds-checked
 * access, nested arrays and objects, and the hand-over to the serializer and the dump code.
 * Lookups go through GetElementAt, so an index out of range ends as null, an empty pointer or
 * false instead of an error.
 */
#include "platform/sfs2x/Entities/Data/ISFSArray.h"

#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Protocol/SFSDataDump.h"
#include "platform/sfs2x/Protocol/SFSDataSerializer.h"

namespace Sfs2X {
namespace Entities {
namespace Data {

// An index out of range gives false, the same as an element that isn't NULL; compare with Size()
// to tell them apart.
bool ISFSArray::IsNull(std::size_t index) const {
    const SFSDataWrapper* value = GetElementAt(index);
    return value != nullptr && value->IsNull();
}

const SFSDataWrapper* ISFSArray::GetElementAt(std::size_t index) const {
    return index < elements_.size() ? &elements_[index] : nullptr;
}

bool ISFSArray::RemoveElementAt(std::size_t index) {
    if (index >= elements_.size()) {
        return false;
    }
    // Later elements move down by one: after removing index 1 of three, the old index 2 is at 1,
    // so a loop that removes must look at the same index again.
    elements_.erase(elements_.begin() + static_cast<long>(index));
    return true;
}

boost::shared_ptr<ISFSArray> ISFSArray::GetSFSArray(std::size_t i) const {
    const SFSDataWrapper* value = GetElementAt(i);
    const auto* nested = value ? value->Get<SFSDataType::SFSArray>() : nullptr;
    return nested ? *nested : boost::shared_ptr<ISFSArray>();
}

boost::shared_ptr<ISFSObject> ISFSArray::GetSFSObject(std::size_t i) const {
    const SFSDataWrapper* value = GetElementAt(i);
    const auto* nested = value ? value->Get<SFSDataType::SFSObject>() : nullptr;
    return nested ? *nested : boost::shared_ptr<ISFSObject>();
}

void ISFSArray::AddSFSArray(boost::shared_ptr<ISFSArray> v) {
    v ? Append<SFSDataType::SFSArray>(std::move(v)) : AddNull();
}

void ISFSArray::AddSFSObject(boost::shared_ptr<ISFSObject> v) {
    v ? Append<SFSDataType::SFSObject>(std::move(v)) : AddNull();
}

std::vector<std::uint8_t> ISFSArray::ToBinary() const {
    std::vector<std::uint8_t> out;
    // Only a starting capacity; longer data makes the vector grow.
    out.reserve(256);
    Protocol::SFSDataSerializer::WriteArray(*this, out);
    return out;
}

std::string ISFSArray::GetDump() const {
    return Protocol::DumpArray(*this);
}

boost::shared_ptr<ISFSArray> SFSArray::NewFromBinaryData(const std::uint8_t* data, std::size_t size,
                                                         std::string* error) {
    return Protocol::SFSDataSerializer::ReadArray(data, size, error);
}

}  // namespace Data
}  // namespace Entities
}  // namespace Sfs2X
