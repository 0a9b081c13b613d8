#pragma once
// The small pieces every answer of the development server is made of: the "status" answer, a refusal
// with its message, and reading a text parameter.

#include <string>

#include "gameserver/ScriptedGameServer.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"

namespace devserver::replies {

inline sfstest::ObjectPtr Status(bool ok) {
    sfstest::ObjectPtr answer = Sfs2X::Entities::Data::SFSObject::NewInstance();
    answer->PutBool("status", ok);
    return answer;
}

inline sfstest::ObjectPtr Failure(const std::string& message) {
    sfstest::ObjectPtr answer = Status(false);
    answer->PutUtfString("message", message);
    return answer;
}

// The text parameter, empty when missing or of another type.
inline std::string Text(const sfstest::ObjectPtr& params, const std::string& key) {
    const auto value = params->GetUtfString(key);
    return value ? *value : std::string();
}

// Without the blanks around it.
inline std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    const auto last = text.find_last_not_of(" \t\r\n");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

}  // namespace devserver::replies
