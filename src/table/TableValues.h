#pragma once
// Reading the server's user and room variables the way every table does: a missing variable, or one
// of another type, reads as the type's zero value. A variable's "string value" is its text, or the
// decimal form of a whole number (the server sends user ids either way).

#include <boost/shared_ptr.hpp>

#include <string>

#include "platform/sfs2x/Entities/Data/ISFSObject.h"
#include "platform/sfs2x/Entities/Room.h"
#include "platform/sfs2x/Entities/User.h"

namespace table {

using UserPtr = boost::shared_ptr<Sfs2X::Entities::User>;
using RoomPtr = boost::shared_ptr<Sfs2X::Entities::Room>;

bool HasVar(const UserPtr& user, const std::string& name);
bool HasVar(const RoomPtr& room, const std::string& name);
std::string StringVar(const UserPtr& user, const std::string& name);
std::string StringVar(const RoomPtr& room, const std::string& name);
double DoubleVar(const UserPtr& user, const std::string& name);
int IntVar(const UserPtr& user, const std::string& name);
bool BoolVar(const UserPtr& user, const std::string& name);

// A time the server sends as a float, a double or an int ("timeRemain" and the like); 0 when missing
// or not a finite number.
float ReadSeconds(const boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject>& params, const char* key);

// A stake or amount written in full from the double: the whole part in plain digits ("1000000",
// never "1e+06" nor a 32-bit cast), "0" for what is no finite number.
std::string StakeText(double amount);

// True for a non-empty name of letters, digits, '_' and '-' only: the only names from the server that
// may become part of a resource path (an avatar picture, a voice clip).
bool IsPlainName(const std::string& name);

}  // namespace table
