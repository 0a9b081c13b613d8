#pragma once
// Readable one-line dumps of objects and arrays for the debug log. Keys that name a secret
// (passwords, tokens: "pass", "pw", "tk", "rt", "fbToken", ...) have their values masked, so a log
// never carries what a player typed or what the server handed out as a credential.

#include <string>

namespace Sfs2X {
namespace Entities {
namespace Data {
class ISFSObject;
class ISFSArray;
class SFSDataWrapper;
}  // namespace Data
}  // namespace Entities

namespace Protocol {

// True for keys whose values are never written to a log.
bool IsSecretKey(const std::string& key);

std::string DumpObject(const Entities::Data::ISFSObject& object);
std::string DumpArray(const Entities::Data::ISFSArray& array);
std::string DumpValue(const Entities::Data::SFSDataWrapper& value);

}  // namespace Protocol
}  // namespace Sfs2X
