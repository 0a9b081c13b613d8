/*
 * Turns a client event into one line of JSON through a rapidjson streaming writer. EventToJson
 * opens the object, writes the type, then hands each parameter name to WriteParam, which finds out
 * the kind of value and picks a writer for it. Parameter objects and variables go through Typed,
 * which wraps a value in its type name, while Bare writes the value itself and calls back into
 * Object or Array for nested data. The writing helpers share one Writer, so each must leave its
 * output balanced for the next.
 */
#include "EventJson.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cctype>

#include "platform/sfs2x/Entities/Data/ISFSArray.h"
#include "platform/sfs2x/Entities/Data/ISFSObject.h"
#include "platform/sfs2x/Entities/Invitation.h"
#include "platform/sfs2x/Entities/Room.h"
#include "platform/sfs2x/Entities/User.h"
#include "platform/sfs2x/Protocol/SFSDataDump.h"

namespace sfscli {

using namespace Sfs2X::Entities;
using namespace Sfs2X::Entities::Data;
using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

namespace {

// Passes the length, so text with an embedded NUL is written whole. It also writes member names
// known only at run time: inside an object the writer takes every other value as a name.
void String(Writer& out, const std::string& text) {
    out.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
}

std::string LowerTypeName(SFSDataType type) {
    std::string name = SFSDataTypeName(type);
    // The unsigned char parameter matters: std::tolower is undefined for a negative char value.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

// Integer elements widen to 64 bits without loss. Floats widen to double, so 0.1f comes out as
// 0.10000000149011612.
template <typename T>
void Numbers(Writer& out, const std::vector<T>& values) {
    out.StartArray();
    for (const T& v : values) {
        if constexpr (std::is_floating_point_v<T>) {
            out.Double(v);
        } else {
            out.Int64(v);
        }
    }
    out.EndArray();
}

// Declared ahead because the writers recurse: Bare calls Object and Array, these call Typed for
// each entry, and Typed calls Bare.
void Object(Writer& out, const ISFSObject& object);
void Array(Writer& out, const ISFSArray& array);

// Writes the value without its type. Each case must emit one value, since Typed has already
// written the member name it belongs to.
void Bare(Writer& out, const SFSDataWrapper& value) {
    switch (value.Type()) {
        case SFSDataType::Null:
            out.Null();
            break;
        case SFSDataType::Bool:
            out.Bool(*value.Get<SFSDataType::Bool>());
            break;
        case SFSDataType::Byte:
            out.Int(*value.Get<SFSDataType::Byte>());
            break;
        case SFSDataType::Short:
            out.Int(*value.Get<SFSDataType::Short>());
            break;
        case SFSDataType::Int:
            out.Int(*value.Get<SFSDataType::Int>());
            break;
        case SFSDataType::Long:
            out.Int64(*value.Get<SFSDataType::Long>());
            break;
        case SFSDataType::Float:
            out.Double(*value.Get<SFSDataType::Float>());
            break;
        case SFSDataType::Double:
            out.Double(*value.Get<SFSDataType::Double>());
            break;
        case SFSDataType::UtfString:
            String(out, *value.Get<SFSDataType::UtfString>());
            break;
        case SFSDataType::Text:
            String(out, *value.Get<SFSDataType::Text>());
            break;
        case SFSDataType::BoolArray:
            out.StartArray();
            for (bool b : *value.Get<SFSDataType::BoolArray>())
                out.Bool(b);
            out.EndArray();
            break;
        // Two hex digits a byte, high half first: the bytes 0, 31 and 255 become "001fff".
        case SFSDataType::ByteArray: {
            static const char kHex[] = "0123456789abcdef";
            std::string hex;
            for (std::uint8_t b : *value.Get<SFSDataType::ByteArray>()) {
                hex += kHex[b >> 4];
                hex += kHex[b & 15];
            }
            String(out, hex);
            break;
        }
        case SFSDataType::ShortArray:
            Numbers(out, *value.Get<SFSDataType::ShortArray>());
            break;
        case SFSDataType::IntArray:
            Numbers(out, *value.Get<SFSDataType::IntArray>());
            break;
        case SFSDataType::LongArray:
            Numbers(out, *value.Get<SFSDataType::LongArray>());
            break;
        case SFSDataType::FloatArray:
            Numbers(out, *value.Get<SFSDataType::FloatArray>());
            break;
        case SFSDataType::DoubleArray:
            Numbers(out, *value.Get<SFSDataType::DoubleArray>());
            break;
        case SFSDataType::UtfStringArray:
            out.StartArray();
            for (const auto& s : *value.Get<SFSDataType::UtfStringArray>())
                String(out, s);
            out.EndArray();
            break;
        case SFSDataType::SFSArray:
            Array(out, **value.Get<SFSDataType::SFSArray>());
            break;
        case SFSDataType::SFSObject:
            Object(out, **value.Get<SFSDataType::SFSObject>());
            break;
    }
}

// {"int": 5}
void Typed(Writer& out, const SFSDataWrapper& value, bool secret) {
    out.StartObject();
    String(out, LowerTypeName(value.Type()));
    // Masking replaces only the value; the type name stays visible. A secret array or object is
    // replaced as a whole, since Bare is not entered.
    secret ? String(out, "***") : Bare(out, value);
    out.EndObject();
}

// The key decides on masking. Nested objects come back through here, so their keys are checked as
// well.
void Object(Writer& out, const ISFSObject& object) {
    out.StartObject();
    for (const auto& entry : object.Entries()) {
        String(out, entry.key);
        Typed(out, entry.value, Sfs2X::Protocol::IsSecretKey(entry.key));
    }
    out.EndObject();
}

void Array(Writer& out, const ISFSArray& array) {
    out.StartArray();
    for (const auto& element : array.Elements()) {
        // Elements have no key of their own to judge by; an object among them still has its keys
        // checked in Object.
        Typed(out, element, false);
    }
    out.EndArray();
}

// A template so that the variable lists of both users and rooms fit. Values are masked by variable
// name, as Object does by key.
template <typename VariableList>
void Variables(Writer& out, const VariableList& variables) {
    out.StartObject();
    for (const auto& variable : variables) {
        String(out, variable->Name());
        Typed(out, variable->Value(), Sfs2X::Protocol::IsSecretKey(variable->Name()));
    }
    out.EndObject();
}

void WriteUser(Writer& out, const User& user) {
    out.StartObject();
    out.Key("id");
    out.Int(user.Id());
    out.Key("name");
    String(out, user.Name());
    out.Key("isItMe");
    out.Bool(user.IsItMe());
    out.Key("variables");
    Variables(out, user.GetVariables());
    out.EndObject();
}

void WriteRoom(Writer& out, const Room& room) {
    out.StartObject();
    out.Key("id");
    out.Int(room.Id());
    out.Key("name");
    String(out, room.Name());
    out.Key("groupId");
    String(out, room.GroupId());
    out.Key("isGame");
    out.Bool(room.IsGame());
    out.Key("isPasswordProtected");
    out.Bool(room.IsPasswordProtected());
    out.Key("userCount");
    out.Int(room.UserCount());
    out.Key("maxUsers");
    out.Int(room.MaxUsers());
    out.Key("variables");
    Variables(out, room.GetVariables());
    out.EndObject();
}

// The getters are tried in turn and the first that yields a value decides the form. When none
// does, null is written, so that the name EventToJson has just written still gets a value.
void WriteParam(Writer& out, const Sfs2X::Core::BaseEvent& event, const std::string& name) {
    if (const auto v = event.GetBool(name)) {
        out.Bool(*v);
    } else if (const auto v = event.GetInt(name)) {
        out.Int(*v);
    } else if (const auto v = event.GetString(name)) {
        String(out, *v);
    } else if (const auto v = event.GetStringList(name)) {
        out.StartArray();
        for (const auto& s : *v)
            String(out, s);
        out.EndArray();
    } else if (const auto v = event.GetSFSObject(name)) {
        Object(out, *v);
    } else if (const auto v = event.GetUser(name)) {
        WriteUser(out, *v);
    } else if (const auto v = event.GetRoom(name)) {
        WriteRoom(out, *v);
    } else if (const auto v = event.GetRoomList(name)) {
        out.StartArray();
        for (const auto& room : *v)
            WriteRoom(out, *room);
        out.EndArray();
    } else if (const auto v = event.GetInvitation(name)) {
        out.StartObject();
        out.Key("id");
        out.Int(v->Id());
        out.Key("inviter");
        // Both arms need the same type: WriteUser returns void and Null returns bool, hence the
        // cast. An invitation without an inviter gets null.
        v->Inviter() ? WriteUser(out, *v->Inviter()) : void(out.Null());
        out.Key("secondsForAnswer");
        out.Int(v->SecondsForAnswer());
        out.Key("params");
        Object(out, *v->Params());
        out.EndObject();
    } else {
        out.Null();
    }
}

}  // namespace

// Puts an underscore before each capital, then upper-cases: "roomJoin" gives "ROOM_JOIN". A
// leading capital gets one too, so "Login" would give "_LOGIN".
std::string EventTypeName(const std::string& type) {
    std::string name;
    for (char c : type) {
        if (std::isupper(static_cast<unsigned char>(c))) {
            name += '_';
        }
        name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return name;
}

std::string EventToJson(const Sfs2X::Core::BaseEvent& event) {
    rapidjson::StringBuffer buffer;
    Writer out(buffer);
    out.StartObject();
    out.Key("type");
    String(out, EventTypeName(*event.Type()));
    // "cmd" before "params" reads best; the other parameters follow in name order.
    std::vector<std::string> names;
    const auto params = event.Params();
    for (const auto& entry : *params) {
        names.push_back(entry.first);
    }
    // Stable, so the names after "cmd" keep the order of the parameter map. Without a "cmd" the
    // list stays as it was.
    std::stable_partition(names.begin(), names.end(), [](const std::string& n) { return n == "cmd"; });
    for (const auto& name : names) {
        String(out, name);
        WriteParam(out, event, name);
    }
    out.EndObject();
    return buffer.GetString();
}

}  // namespace sfscli
