#pragma once
// What the screens' controllers share when they talk to the game server: registering a listener on
// the one connection, building and sending zone-level commands and logins, and lenient reads of the
// parameter objects and user variables the server sends (a missing or mistyped value reads as the
// given fallback, never as a crash).

#include <boost/shared_ptr.hpp>

#include <functional>
#include <string>
#include <vector>

#include "platform/sfs2x/Core/BaseEvent.h"
#include "platform/sfs2x/Entities/Data/ISFSObject.h"
#include "platform/sfs2x/Entities/User.h"

namespace talk {

using Event = boost::shared_ptr<Sfs2X::Core::BaseEvent>;
using Object = boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject>;
using User = boost::shared_ptr<Sfs2X::Entities::User>;

// Adds `handler` as the connection's listener of `type`.
void Listen(const boost::shared_ptr<std::string>& type, std::function<void(Event)> handler);
// A fresh, empty parameter object.
Object NewObject();
// Sends the zone-level extension command `command` with `params`.
void SendZone(const std::string& command, Object params, bool showBusy = true);
// Sends a login request (zone empty: the configuration's zone); `params` may be empty.
void SendLogin(const std::string& user, const std::string& password, const std::string& zone,
               Object params = Object(), bool showBusy = true);

// The requests several screens send alike.
// "GET_USER_INFO" with the stored token and user id; `withGameServer` adds the stored host and port.
void SendUserInfo(bool withGameServer);
// "USER_JOIN_ROOM" into the Tai Xiu room of the current zone.
void SendJoinTaiXiu();

// The extension answer's command and parameters (an empty object when the answer has none).
std::string Command(const Event& event);
Object Params(const Event& event);
// The "success" flag of a connection event.
bool Succeeded(const Event& event);

// Lenient reads of a parameter object; `object` may be empty.
std::string Text(const Object& object, const std::string& key, const std::string& fallback = std::string());
// Any integer width that fits in 32 bits.
int Int(const Object& object, const std::string& key, int fallback = 0);
bool Flag(const Object& object, const std::string& key, bool fallback = false);
// A double, or any integer width, as a double.
double Amount(const Object& object, const std::string& key, double fallback = 0);
std::vector<std::string> Texts(const Object& object, const std::string& key);
std::vector<int> Ints(const Object& object, const std::string& key);
std::vector<double> Amounts(const Object& object, const std::string& key);
Object Child(const Object& object, const std::string& key);
bool Has(const Object& object, const std::string& key);

// User variables; a missing or mistyped one reads as the fallback.
std::string UserText(const User& user, const std::string& name);
double UserAmount(const User& user, const std::string& name);
bool UserHas(const User& user, const std::string& name);

}  // namespace talk
