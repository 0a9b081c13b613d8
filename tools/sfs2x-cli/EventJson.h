#pragma once
// One JSON line per event: {"type":"EXTENSION_RESPONSE","cmd":"X","params":{"status":{"bool":true}}}.
// Values of parameter objects keep their SFS type as the key of a one-member object; users, rooms
// and invitations are written as plain objects. Secrets (passwords, tokens) are masked.

#include <boost/shared_ptr.hpp>
#include <string>

#include "platform/sfs2x/Core/BaseEvent.h"

namespace sfscli {

// The constant name of an event type ("extensionResponse" -> "EXTENSION_RESPONSE").
std::string EventTypeName(const std::string& type);
std::string EventToJson(const Sfs2X::Core::BaseEvent& event);

}  // namespace sfscli
