/*
 * Parses a JSON text with rapidjson and rebuilds it as an SFSObject tree. ParamsFromJson checks
 * that the root is an object; then Object, Array and Convert call one another down the nesting,
 * choosing each SFS type from the JSON values themselves. Errors are reported for the parse and
 * the root only, because after that each kind of JSON value has a conversion.
 */
#include "JsonParams.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"

namespace sfscli {

using namespace Sfs2X::Entities::Data;

namespace {

// Compared with lengths in bytes, not characters: in UTF-8 an accented letter counts two or more.
// A string of exactly this length still counts as short.
constexpr std::size_t kMaxUtfString = 32767;

SFSDataWrapper Convert(const rapidjson::Value& value);

// Tries the narrowest type first: 2147483647 is an Int, 2147483648 a Long and 9223372036854775808
// a Double. A number written with a fraction, such as 5.0, is a Double even though it is whole.
SFSDataWrapper Number(const rapidjson::Value& value) {
    if (value.IsInt()) {
        return SFSDataWrapper::Make<SFSDataType::Int>(value.GetInt());
    }
    if (value.IsInt64()) {
        return SFSDataWrapper::Make<SFSDataType::Long>(value.GetInt64());
    }
    return SFSDataWrapper::Make<SFSDataType::Double>(value.GetDouble());
}

// True for an empty array, which is why each typed test in Array first checks that there are
// elements.
template <typename Test>
bool All(const rapidjson::Value& array, Test test) {
    for (const auto& element : array.GetArray()) {
        if (!test(element)) {
            return false;
        }
    }
    return true;
}

// The first test that every element passes fixes the type, so the order runs from narrow to wide:
// [1, 3000000000] fails IsInt and becomes a LongArray, and [1, 2.5] becomes a DoubleArray.
SFSDataWrapper Array(const rapidjson::Value& array) {
    const auto elements = array.GetArray();
    if (!array.Empty() && All(array, [](const auto& v) { return v.IsInt(); })) {
        std::vector<std::int32_t> values;
        for (const auto& v : elements)
            values.push_back(v.GetInt());
        return SFSDataWrapper::Make<SFSDataType::IntArray>(values);
    }
    if (!array.Empty() && All(array, [](const auto& v) { return v.IsInt64(); })) {
        std::vector<std::int64_t> values;
        for (const auto& v : elements)
            values.push_back(v.GetInt64());
        return SFSDataWrapper::Make<SFSDataType::LongArray>(values);
    }
    if (!array.Empty() && All(array, [](const auto& v) { return v.IsNumber(); })) {
        std::vector<double> values;
        for (const auto& v : elements)
            values.push_back(v.GetDouble());
        return SFSDataWrapper::Make<SFSDataType::DoubleArray>(values);
    }
    if (!array.Empty() &&
        All(array, [](const auto& v) { return v.IsString() && v.GetStringLength() <= kMaxUtfString; })) {
        std::vector<std::string> values;
        for (const auto& v : elements)
            values.emplace_back(v.GetString(), v.GetStringLength());
        return SFSDataWrapper::Make<SFSDataType::UtfStringArray>(values);
    }
    if (!array.Empty() && All(array, [](const auto& v) { return v.IsBool(); })) {
        std::vector<bool> values;
        for (const auto& v : elements)
            values.push_back(v.GetBool());
        return SFSDataWrapper::Make<SFSDataType::BoolArray>(values);
    }
    // Reached by empty and mixed arrays and by those holding a null, an object, an array or an
    // overlong string. Each element then gets its own type.
    auto list = SFSArray::NewInstance();
    for (const auto& v : elements) {
        list->Add(Convert(v));
    }
    return SFSDataWrapper::Make<SFSDataType::SFSArray>(list);
}

boost::shared_ptr<ISFSObject> Object(const rapidjson::Value& object) {
    auto result = SFSObject::NewInstance();
    for (const auto& member : object.GetObject()) {
        result->Put(std::string(member.name.GetString(), member.name.GetStringLength()),
                    Convert(member.value));
    }
    return result;
}

SFSDataWrapper Convert(const rapidjson::Value& value) {
    if (value.IsBool()) {
        return SFSDataWrapper::Make<SFSDataType::Bool>(value.GetBool());
    }
    if (value.IsNumber()) {
        return Number(value);
    }
    if (value.IsString()) {
        std::string text(value.GetString(), value.GetStringLength());
        return text.size() > kMaxUtfString ? SFSDataWrapper::Make<SFSDataType::Text>(std::move(text))
                                           : SFSDataWrapper::Make<SFSDataType::UtfString>(std::move(text));
    }
    if (value.IsArray()) {
        return Array(value);
    }
    if (value.IsObject()) {
        return SFSDataWrapper::Make<SFSDataType::SFSObject>(Object(value));
    }
    // Null is the one JSON kind left at this point.
    return SFSDataWrapper();
}

}  // namespace

// Sets error only on failure, so callers test the returned pointer. The text {} gives an object
// without entries, not an empty pointer.
boost::shared_ptr<ISFSObject> ParamsFromJson(const std::string& json, std::string& error) {
    rapidjson::Document document;
    document.Parse(json.c_str(), json.size());
    if (document.HasParseError()) {
        error = std::string("invalid JSON: ") + rapidjson::GetParseError_En(document.GetParseError()) +
                " at offset " + std::to_string(document.GetErrorOffset());
        return boost::shared_ptr<ISFSObject>();
    }
    if (!document.IsObject()) {
        error = "the parameters must be a JSON object";
        return boost::shared_ptr<ISFSObject>();
    }
    return Object(document);
}

}  // namespace sfscli
