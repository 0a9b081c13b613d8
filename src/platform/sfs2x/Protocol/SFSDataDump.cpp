#include "platform/sfs2x/Protocol/SFSDataDump.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "platform/sfs2x/Entities/Data/ISFSArray.h"
#include "platform/sfs2x/Entities/Data/ISFSObject.h"

namespace Sfs2X {
namespace Protocol {

using namespace Entities::Data;

namespace {

// Dumps stop descending here; the codec refuses deeper data anyway.
constexpr int kDumpDepth = 34;

void Dump(std::ostringstream& out, const SFSDataWrapper& value, int depth);

template <typename T>
void List(std::ostringstream& out, const std::vector<T>& values) {
    out << '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
        out << (i ? "," : "");
        if constexpr (std::is_same_v<T, std::string>) {
            out << '"' << values[i] << '"';
        } else if constexpr (sizeof(T) == 1) {
            out << static_cast<int>(values[i]);
        } else {
            out << values[i];
        }
    }
    out << ']';
}

void DumpObjectTo(std::ostringstream& out, const ISFSObject& object, int depth) {
    if (depth > kDumpDepth) {
        out << "{...}";
        return;
    }
    out << '{';
    bool first = true;
    for (const ISFSObject::Entry& entry : object.Entries()) {
        out << (first ? "" : ", ") << entry.key << ':';
        first = false;
        if (IsSecretKey(entry.key)) {
            out << "***";
        } else {
            Dump(out, entry.value, depth + 1);
        }
    }
    out << '}';
}

void DumpArrayTo(std::ostringstream& out, const ISFSArray& array, int depth) {
    if (depth > kDumpDepth) {
        out << "[...]";
        return;
    }
    out << '[';
    for (std::size_t i = 0; i < array.Size(); ++i) {
        out << (i ? ", " : "");
        Dump(out, *array.GetElementAt(i), depth + 1);
    }
    out << ']';
}

void Dump(std::ostringstream& out, const SFSDataWrapper& value, int depth) {
    out << '(' << SFSDataTypeName(value.Type()) << ')';
    switch (value.Type()) {
        case SFSDataType::Null:
            out << "null";
            break;
        case SFSDataType::Bool:
            out << (*value.Get<SFSDataType::Bool>() ? "true" : "false");
            break;
        case SFSDataType::Byte:
            out << static_cast<int>(*value.Get<SFSDataType::Byte>());
            break;
        case SFSDataType::Short:
            out << *value.Get<SFSDataType::Short>();
            break;
        case SFSDataType::Int:
            out << *value.Get<SFSDataType::Int>();
            break;
        case SFSDataType::Long:
            out << *value.Get<SFSDataType::Long>();
            break;
        case SFSDataType::Float:
            out << *value.Get<SFSDataType::Float>();
            break;
        case SFSDataType::Double:
            out << *value.Get<SFSDataType::Double>();
            break;
        case SFSDataType::UtfString:
            out << '"' << *value.Get<SFSDataType::UtfString>() << '"';
            break;
        case SFSDataType::Text:
            out << '"' << *value.Get<SFSDataType::Text>() << '"';
            break;
        case SFSDataType::BoolArray:
            List(out, *value.Get<SFSDataType::BoolArray>());
            break;
        case SFSDataType::ByteArray:
            out << value.Get<SFSDataType::ByteArray>()->size() << " bytes";
            break;
        case SFSDataType::ShortArray:
            List(out, *value.Get<SFSDataType::ShortArray>());
            break;
        case SFSDataType::IntArray:
            List(out, *value.Get<SFSDataType::IntArray>());
            break;
        case SFSDataType::LongArray:
            List(out, *value.Get<SFSDataType::LongArray>());
            break;
        case SFSDataType::FloatArray:
            List(out, *value.Get<SFSDataType::FloatArray>());
            break;
        case SFSDataType::DoubleArray:
            List(out, *value.Get<SFSDataType::DoubleArray>());
            break;
        case SFSDataType::UtfStringArray:
            List(out, *value.Get<SFSDataType::UtfStringArray>());
            break;
        case SFSDataType::SFSArray: {
            const auto& nested = *value.Get<SFSDataType::SFSArray>();
            nested ? DumpArrayTo(out, *nested, depth) : void(out << "null");
            break;
        }
        case SFSDataType::SFSObject: {
            const auto& nested = *value.Get<SFSDataType::SFSObject>();
            nested ? DumpObjectTo(out, *nested, depth) : void(out << "null");
            break;
        }
    }
}

}  // namespace

bool IsSecretKey(const std::string& key) {
    std::string lower(key);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // "pw" is the login password, "tk" the session token and "rt" the reconnection token; a prepaid
    // card's code and serial ("maTheCao", "serialTheCao") are as good as money.
    return lower == "pw" || lower == "tk" || lower == "rt" || lower.find("pass") != std::string::npos ||
           lower.find("token") != std::string::npos || lower.find("secret") != std::string::npos ||
           lower.find("thecao") != std::string::npos;
}

std::string DumpObject(const ISFSObject& object) {
    std::ostringstream out;
    DumpObjectTo(out, object, 1);
    return out.str();
}

std::string DumpArray(const ISFSArray& array) {
    std::ostringstream out;
    DumpArrayTo(out, array, 1);
    return out.str();
}

std::string DumpValue(const SFSDataWrapper& value) {
    std::ostringstream out;
    Dump(out, value, 1);
    return out.str();
}

}  // namespace Protocol
}  // namespace Sfs2X
