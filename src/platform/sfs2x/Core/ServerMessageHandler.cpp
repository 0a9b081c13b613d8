/*
 * Turns decoded server packets into changes of the client state and events for the listeners.
 * Handle checks the envelope and picks a controller, System picks a handler by action, and the
 * handler reads its fields, updates the state and appends events to the caller's list. Listeners
 * are not called here, so none runs while a handler is halfway through. The returned Outcome tells
 * the caller what events do not: a malformed packet, the result of the handshake or a
 * disconnection. Rooms and users are shared objects, so handlers pass on the instances the
 * managers hold rather than freshly parsed ones.
 */
#include "platform/sfs2x/Core/ServerMessageHandler.h"

// Index: helpers (errors, rooms, users), the dispatcher, one handler per message in action order.

#include <boost/make_shared.hpp>

#include "platform/sfs2x/Core/ClientState.h"
#include "platform/sfs2x/Core/SFSEvent.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "platform/sfs2x/Entities/EntityRead.h"
#include "platform/sfs2x/Entities/Invitation.h"
#include "platform/sfs2x/Entities/Room.h"
#include "platform/sfs2x/Entities/User.h"
#include "platform/sfs2x/Requests/IRequest.h"
#include "platform/sfs2x/Util/Logger.h"
#include "platform/sfs2x/Util/SFSErrorCodes.h"

namespace Sfs2X {
namespace Core {

using namespace Entities;
using Data::ISFSArray;
using Data::SFSObject;
using Outcome = ServerMessageHandler::Outcome;
namespace Action = Requests::Action;

namespace {

// Lets a handler reject a packet in one return statement; the reason is text for the caller, and
// no event is raised for it.
Outcome Malformed(const std::string& why) {
    Outcome outcome;
    outcome.kind = Outcome::Kind::Malformed;
    outcome.reason = why;
    return outcome;
}

// Copies the type's text into the new event, so the constant must already be initialised when this
// dereferences it.
boost::shared_ptr<SFSEvent> NewEvent(const boost::shared_ptr<std::string>& type) {
    return boost::make_shared<SFSEvent>(*type);
}

// A reply carrying "ec" is an error; its text is built from the client's table and "ep".
bool ReadError(const ServerMessageHandler::Params& p, std::int32_t& code, std::string& message) {
    if (!p.ContainsKey("ec")) {
        return false;
    }
    // The code starts at -1, so there is a defined number to report even when "ec" is present but
    // holds no integer.
    code = -1;
    ReadInteger(p, "ec", code);
    const auto params = p.GetUtfStringArray("ep");
    message = Util::SFSErrorCodes::GetErrorMessage(code, params ? *params : std::vector<std::string>());
    // Covers codes the table has no text for: 999 without a text becomes "Server error 999", so
    // listeners do not get an empty message.
    if (message.empty()) {
        message = "Server error " + std::to_string(code);
    }
    return true;
}

// Shared by the handlers whose refusal is an ordinary event: they return a default Outcome after
// it, because a refused request is not a malformed packet.
void AddError(ServerMessageHandler::Events& events, const boost::shared_ptr<std::string>& type,
              std::int32_t code, const std::string& message) {
    auto event = NewEvent(type);
    event->SetInt("errorCode", code);
    event->SetString("errorMessage", message);
    events.push_back(event);
}

// Reads a list of room arrays into the room manager; the rooms as the manager holds them.
bool ReadRooms(ClientState& state, const ISFSArray& list, BaseEvent::RoomList& out, std::string& error) {
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const auto array = list.GetSFSArray(i);
        const auto room = array ? Room::FromArray(*array, error) : boost::shared_ptr<Room>();
        if (!room) {
            // An empty error at this point means FromArray was not reached or gave no reason, so a
            // text is supplied.
            error = "room list: " + (error.empty() ? std::string("element is not an array") : error);
            return false;
        }
        // Collects what the manager returns rather than the parsed room, so events refer to the
        // instance that later updates will change.
        out.push_back(state.rooms->AddOrUpdate(room));
    }
    return true;
}

// The known user for a wire user array: the own user, or the user manager's (added when new).
boost::shared_ptr<User> AdoptUser(ClientState& state, const boost::shared_ptr<User>& user,
                                  std::int32_t roomId) {
    boost::shared_ptr<User> known;
    // The own user is kept out of the user manager. Its variables are merged into the existing
    // object, so mySelf and the pointers listeners already hold stay valid.
    if (state.mySelf && state.mySelf->Id() == user->Id()) {
        known = state.mySelf;
        for (const auto& variable : user->GetVariables()) {
            known->SetVariable(variable);
        }
    } else {
        known = state.users->AddOrUpdate(user);
    }
    // The player id belongs to a room, so it is copied separately for the room at hand; a negative
    // room id means there is none.
    if (roomId >= 0) {
        known->SetPlayerId(roomId, user->GetPlayerId(roomId));
    }
    return known;
}

// The own user has to be checked first, since AdoptUser does not put it into the manager. The
// result is empty for an unknown id.
boost::shared_ptr<User> FindUser(const ClientState& state, std::int32_t id) {
    if (state.mySelf && state.mySelf->Id() == id) {
        return state.mySelf;
    }
    return state.users->GetUserById(id);
}

// After a room stops being joined, the last joined room is the most recent one still joined.
void RecomputeLastJoined(ClientState& state) {
    // Callers must clear the room's joined flag first; otherwise this test still passes and the
    // room that was left stays the last joined one.
    if (state.lastJoinedRoom && state.lastJoinedRoom->IsJoined()) {
        return;
    }
    // back() needs a non-empty list, so leaving the final room gives an empty pointer instead.
    const auto joined = state.rooms->GetJoinedRooms();
    state.lastJoinedRoom = joined->empty() ? boost::shared_ptr<Room>() : joined->back();
}

// Users no joined room holds any more are forgotten.
void ForgetUnseenUsers(ClientState& state) {
    // Runs after the room's user list has changed. If user 7 is in rooms 1 and 2 and leaves room
    // 1, room 2 still contains them and they stay; once they leave room 2 as well, they are
    // removed from the manager.
    const auto joined = state.rooms->GetJoinedRooms();
    for (const auto& user : state.users->GetUserList()) {
        bool seen = false;
        for (const auto& room : *joined) {
            seen = seen || room->ContainsUser(user->Id());
        }
        if (!seen) {
            state.users->Remove(user->Id());
        }
    }
}

// The texts are those listed for CONNECTION_LOST; a code outside 0 to 3 gives "unknown" rather
// than an error.
const char* DisconnectionReason(std::int64_t code) {
    switch (code) {
        case 0:
            return "idle";
        case 1:
            return "kick";
        case 2:
            return "ban";
        case 3:
            return "manual";
        default:
            return "unknown";
    }
}

}  // namespace

Outcome ServerMessageHandler::Handle(const Params& packet, Events& events) {
    std::int64_t controller = -1;
    std::int64_t action = -1;
    if (!ReadInteger(packet, "c", controller)) {
        return Malformed("message without a controller id");
    }
    // Required for extension packets too, although Extension is not passed the action.
    if (!ReadInteger(packet, "a", action)) {
        return Malformed("message without an action id");
    }
    // Stands in for absent parameters, so handlers can take a reference and need no null check. It
    // has to live until the handler returns, which is why it is a local of this function.
    const SFSObject empty;
    const auto params = packet.GetSFSObject("p");
    // Tells a missing "p", which is allowed, from a "p" of another type, which is rejected.
    if (!params && packet.ContainsKey("p")) {
        return Malformed("message parameters are not an object");
    }
    const Params& p = params ? *params : static_cast<const Params&>(empty);
    if (controller == Requests::Controller::kSystem) {
        return System(action, p, events);
    }
    if (controller == Requests::Controller::kExtension) {
        return Extension(p, events);
    }
    return Malformed("unknown controller id " + std::to_string(controller));
}

// Handshake and ClientDisconnection get no event list because they answer through the Outcome
// alone.
Outcome ServerMessageHandler::System(std::int64_t action, const Params& p, Events& events) {
    switch (action) {
        case Action::kHandshake:
            return Handshake(p);
        case Action::kLogin:
            return Login(p, events);
        case Action::kLogout:
            return Logout(p, events);
        case Action::kJoinRoom:
            return JoinRoom(p, events);
        // The creation action also brings rooms into the list, so its handler raises ROOM_ADD
        // rather than an event about the request.
        case Action::kCreateRoom:
            return RoomAdd(p, events);
        case Action::kGenericMessage:
            return GenericMessage(p, events);
        case Action::kSetRoomVariables:
            return RoomVariables(p, events);
        case Action::kSetUserVariables:
            return UserVariables(p, events);
        case Action::kSubscribeRoomGroup:
            return Subscribe(p, events);
        case Action::kUnsubscribeRoomGroup:
            return Unsubscribe(p, events);
        case Action::kPingPong:
            return Outcome();  // the client sends no pings; an answer means nothing
        case Action::kInviteUser:
            return Invitation(p, events);
        case Action::kUserEnterRoom:
            return UserEnterRoom(p, events);
        case Action::kUserCountChange:
            return UserCountChange(p, events);
        case Action::kUserLost:
            return UserLost(p, events);
        case Action::kRoomLost:
            return RoomLost(p, events);
        case Action::kUserExitRoom:
            return UserExitRoom(p, events);
        case Action::kClientDisconnection:
            return ClientDisconnection(p);
        // An unknown action is logged and skipped, while an unknown controller is malformed; a
        // server that sends extra actions does not make the packet an error.
        default:
            Util::Log("Unknown server event received; id: " + std::to_string(action));
            return Outcome();
    }
}

// The "p" read here is nested inside the packet's own "p": the outer one holds the command and
// room, the inner one the extension's parameters.
Outcome ServerMessageHandler::Extension(const Params& p, Events& events) {
    const auto command = p.GetUtfString("c");
    if (!command) {
        return Malformed("extension response without a command");
    }
    auto params = p.GetSFSObject("p");
    auto event = NewEvent(SFSEvent::EXTENSION_RESPONSE);
    event->SetString("cmd", *command);
    event->SetSFSObject("params", params ? params : SFSObject::NewInstance());
    std::int32_t roomId = -1;
    if (ReadInteger(p, "r", roomId)) {
        // An id that matches no room yields an empty pointer, which SetRoom does not store, so the
        // listener sees no "room" parameter at all.
        event->SetRoom("room", state_.rooms->GetRoomById(roomId));
    }
    events.push_back(event);
    return Outcome();
}

// The refusal is checked first because such a reply need not carry a token. Token and limits go
// into the state before HandshakeDone is returned, so the caller can use them at once.
Outcome ServerMessageHandler::Handshake(const Params& p) {
    Outcome outcome;
    if (ReadError(p, outcome.errorCode, outcome.errorMessage)) {
        outcome.kind = Outcome::Kind::HandshakeRefused;
        return outcome;
    }
    const auto token = p.GetUtfString("tk");
    if (!token || token->empty()) {
        return Malformed("handshake reply without a session token");
    }
    state_.sessionToken = *token;
    std::int32_t limit = 0;
    // Zero is accepted as a compression threshold, but a maximum message size has to be positive.
    // A value out of range leaves the current limit in force.
    if (ReadInteger(p, "ct", limit) && limit >= 0) {
        state_.compressionThreshold = static_cast<std::size_t>(limit);
    }
    if (ReadInteger(p, "ms", limit) && limit > 0) {
        state_.maxMessageSize = static_cast<std::size_t>(limit);
    }
    outcome.kind = Outcome::Kind::HandshakeDone;
    return outcome;
}

Outcome ServerMessageHandler::Login(const Params& p, Events& events) {
    std::int32_t code = 0;
    std::string message;
    if (ReadError(p, code, message)) {
        AddError(events, SFSEvent::LOGIN_ERROR, code, message);
        return Outcome();
    }
    const auto zone = p.GetUtfString("zn");
    const auto name = p.GetUtfString("un");
    const auto rooms = p.GetSFSArray("rl");
    std::int32_t id = 0;
    std::int16_t privilege = 0;
    // Checked before anything is changed, so a reply without these fields leaves the present login
    // alone.
    if (!zone || !name || !rooms || !ReadInteger(p, "id", id)) {
        return Malformed("login reply without zone, name, id or room list");
    }
    ReadInteger(p, "pi", privilege);
    // Drops rooms and users of an earlier login before the new ones are read. It also resets the
    // zone and reconnectionSeconds, so both have to be filled after it.
    state_.ClearLogin();
    state_.zone = *zone;
    ReadInteger(p, "rs", state_.reconnectionSeconds);
    // The own user is created before the rooms are read, and from here on LoggedIn() is true.
    state_.mySelf = boost::make_shared<User>(id, *name);
    state_.mySelf->SetIsItMe(true);
    state_.mySelf->SetPrivilegeId(privilege);
    BaseEvent::RoomList list;
    std::string error;
    if (!ReadRooms(state_, *rooms, list, error)) {
        return Malformed("login reply: " + error);
    }
    // Registers the groups seen in the room list: rooms in "a", "a" and "b" lead to calls for "a"
    // twice and "b" once.
    for (const auto& room : list) {
        state_.rooms->AddGroup(room->GroupId());
    }
    const auto data = p.GetSFSObject("p");
    auto event = NewEvent(SFSEvent::LOGIN);
    event->SetString("zone", *zone);
    event->SetUser("user", state_.mySelf);
    // Listeners are promised an object here, so absent data becomes an empty one; an empty pointer
    // would not be stored.
    event->SetSFSObject("data", data ? data : SFSObject::NewInstance());
    events.push_back(event);
    return Outcome();
}

Outcome ServerMessageHandler::Logout(const Params& p, Events& events) {
    const auto zone = p.GetUtfString("zn");
    auto event = NewEvent(SFSEvent::LOGOUT);
    // Has to come before ClearLogin, which empties state_.zone. SetString copies the text, so the
    // event keeps it afterwards.
    event->SetString("zone", zone ? *zone : state_.zone);
    state_.ClearLogin();
    events.push_back(event);
    return Outcome();
}

Outcome ServerMessageHandler::JoinRoom(const Params& p, Events& events) {
    std::int32_t code = 0;
    std::string message;
    if (ReadError(p, code, message)) {
        AddError(events, SFSEvent::ROOM_JOIN_ERROR, code, message);
        return Outcome();
    }
    const auto roomArray = p.GetSFSArray("r");
    const auto userList = p.GetSFSArray("ul");
    std::string error;
    // Only parsed at this stage; the room enters the manager once the user list has been read as
    // well.
    const auto parsed = roomArray ? Room::FromArray(*roomArray, error) : boost::shared_ptr<Room>();
    if (!parsed || !userList) {
        return Malformed("join reply: " + (error.empty() ? std::string("no room or user list") : error));
    }
    // Users are gathered apart from the state, so a bad entry in the middle of the list rejects
    // the reply without leaving a half-filled room.
    std::vector<boost::shared_ptr<User>> users;
    for (std::size_t i = 0; i < userList->Size(); ++i) {
        const auto array = userList->GetSFSArray(i);
        const auto user = array ? User::FromArray(*array, parsed->Id(), error) : boost::shared_ptr<User>();
        if (!user) {
            return Malformed("join reply: user list: " + error);
        }
        users.push_back(user);
    }
    // From here on the manager's room is used, which may be an object that listeners already hold.
    const auto room = state_.rooms->AddOrUpdate(parsed);
    // The reply carries the complete user list, so users left from an earlier stay must go before
    // the new ones are added.
    room->ClearUsers();
    for (const auto& user : users) {
        room->AddUser(AdoptUser(state_, user, room->Id()));
    }
    // Sets the flag that GetJoinedRooms and RecomputeLastJoined depend on, together with
    // lastJoinedRoom, before the event is queued.
    room->SetJoined(true);
    state_.lastJoinedRoom = room;
    auto event = NewEvent(SFSEvent::ROOM_JOIN);
    event->SetRoom("room", room);
    events.push_back(event);
    return Outcome();
}

Outcome ServerMessageHandler::RoomAdd(const Params& p, Events& events) {
    std::int32_t code = 0;
    std::string message;
    if (ReadError(p, code, message)) {
        AddError(events, SFSEvent::ROOM_CREATION_ERROR, code, message);
        return Outcome();
    }
    const auto array = p.GetSFSArray("r");
    std::string error;
    const auto room = array ? Room::FromArray(*array, error) : boost::shared_ptr<Room>();
    if (!room) {
        return Malformed("room add: " + (error.empty() ? std::string("no room") : error));
    }
    auto event = NewEvent(SFSEvent::ROOM_ADD);
    // The event carries the room returned by the manager, so a room that is already known is
    // updated rather than doubled.
    event->SetRoom("room", state_.rooms->AddOrUpdate(room));
    events.push_back(event);
    return Outcome();
}

Outcome ServerMessageHandler::GenericMessage(const Params& p, Events& events) {
    std::int32_t type = -1;
    ReadInteger(p, "t", type);
    // Type 0 is the public message. Other types are logged and dropped before their fields are
    // checked, so they are not reported as malformed for lacking a room or text.
    if (type != 0) {
        Util::Log("Ignored a message of type " + std::to_string(type));
        return Outcome();
    }
    std::int32_t roomId = -1;
    std::int32_t senderId = -1;
    const auto text = p.GetUtfString("m");
    if (!ReadInteger(p, "r", roomId) || !ReadInteger(p, "u", senderId) || !text) {
        return Malformed("public message without room, sender or text");
    }
    const auto data = p.GetSFSObject("p");
    auto event = NewEvent(SFSEvent::PUBLIC_MESSAGE);
    // Room and sender are looked up, not required: with an unknown id the parameter is left out
    // and the message is still delivered.
    event->SetRoom("room", state_.rooms->GetRoomById(roomId));
    event->SetUser("sender", FindUser(state_, senderId));
    event->SetString("message", *text);
    event->SetSFSObject("data", data ? data : SFSObject::NewInstance());
    events.push_back(event);
    return Outcome();
}

Outcome ServerMessageHandler::RoomVariables(const Params& p, Events& events) {
    std::int32_t roomId = -1;
    const auto list = p.GetSFSArray("vl");
    if (!ReadInteger(p, "r", roomId) || !list) {
        return Malformed("room variables update without room or list");
    }
    std::vector<boost::shared_ptr<Variables::RoomVariable>> variables;
    std::string error;
    // The whole list is parsed before the room is touched, so a bad variable does not leave part
    // of the update applied.
    if (!Room::ReadVariables(*list, variables, error)) {
        return Malformed("room variables update: " + error);
    }
    // An unknown room is logged and ignored, not malformed, because the packet itself was well
    // formed.
    const auto room = state_.rooms->GetRoomById(roomId);
    if (!room) {
        Util::Log("Ignored variables of unknown room " + std::to_string(roomId));
        return Outcome();
    }
    std::vector<std::string> names;
    // Applies the values first and collects the names, so a listener can look up the new value of
    // each name in "changedVars" on the room.
    for (const auto& variable : variables) {
        room->SetVariable(variable);
        names.push_back(variable->Name());
    }
    auto event = NewEvent(SFSEvent::ROOM_VARIABLES_UPDATE);
    event->SetRoom("room", room);
    event->SetStringList("changedVars", names);
    events.push_back(event);
    return Outcome();
}

Outcome ServerMessageHandler::UserVariables(const Params& p, Events& events) {
    std::int32_t userId = -1;
    const auto list = p.GetSFSArray("vl");
    if (!ReadInteger(p, "u", userId) || !list) {
        return Malformed("user variables update without user or list");
    }
    std::vector<boost::shared_ptr<Variables::UserVariable>> variables;
    std::string error;
    if (!User::ReadVariables(*list, variables, error)) {
        return Malformed("user variables update: " + error);
    }
    // FindUser also covers the own user, whose variables arrive by this same message.
    const auto user = FindUser(state_, userId);
    if (!user) {
        Util::Log("Ignored variables of unknown user " + std::to_string(userId));
        return Outcome();
    }
    std::vector<std::string> names;
    for (const auto& variable : variables) {
        user->SetVariable(variable);
        names.push_back(variable->Name());
    }
    auto event = NewEvent(SFSEvent::USER_VARIABLES_UPDATE);
    event->SetUser("user", user);
    event->SetStringList("changedVars", names);
    events.push_back(event);
    return Outcome();
}

Outcome ServerMessageHandler::Subscribe(const Params& p, Events& events) {
    std::int32_t code = 0;
    std::string message;
    if (ReadError(p, code, message)) {
        AddError(events, SFSEvent::ROOM_GROUP_SUBSCRIBE_ERROR, code, message);
        return Outcome();
    }
    const auto group = p.GetUtfString("g");
    const auto list = p.GetSFSArray("rl");
    if (!group || !list) {
        return Malformed("group subscription without group or room list");
    }
    auto rooms = boost::make_shared<BaseEvent::RoomList>();
    std::string error;
    // Puts the rooms into the manager and, at the same time, fills the list for the event with the
    // manager's instances.
    if (!ReadRooms(state_, *list, *rooms, error)) {
        return Malformed("group subscription: " + error);
    }
    // The group is taken from the reply and not from the rooms, so a group without rooms is
    // recorded too.
    state_.rooms->AddGroup(*group);
    auto event = NewEvent(SFSEvent::ROOM_GROUP_SUBSCRIBE);
    event->SetString("groupId", *group);
    event->SetRoomList("newRooms", rooms);
    events.push_back(event);
    return Outcome();
}

Outcome ServerMessageHandler::Unsubscribe(const Params& p, Events& events) {
    std::int32_t code = 0;
    std::string message;
    if (ReadError(p, code, message)) {
        AddError(events, SFSEvent::ROOM_GROUP_UNSUBSCRIBE_ERROR, code, message);
        return Outcome();
    }
    const auto group = p.GetUtfString("g");
    if (!group) {
        return Malformed("group unsubscription without group");
    }
    // Done after the error check, so a refused request leaves the subscription as it was.
    state_.rooms->RemoveGroup(*group);
    auto event = NewEvent(SFSEvent::ROOM_GROUP_UNSUBSCRIBE);
    event->SetString("groupId", *group);
    events.push_back(event);
    return Outcome();
}

// The inviter comes either as a full user array in "u" or as a bare id in "ui". The array is
// looked at first, and if it cannot be read the invitation is rejected without trying "ui".
Outcome ServerMessageHandler::Invitation(const Params& p, Events& events) {
    std::int32_t id = 0;
    std::int32_t seconds = 0;
    if (!ReadInteger(p, "ii", id) || !ReadInteger(p, "t", seconds)) {
        return Malformed("invitation without id or answer time");
    }
    boost::shared_ptr<User> inviter;
    std::int32_t inviterId = -1;
    std::string error;
    if (const auto array = p.GetSFSArray("u")) {
        // The room id -1 says that the user is read outside a room.
        const auto user = User::FromArray(*array, -1, error);
        if (!user) {
            return Malformed("invitation: " + error);
        }
        inviter = FindUser(state_, user->Id());
        // Prefers the instance already known, so the listener gets the user it may hold from a
        // room. A stranger is used as parsed and is not added to the manager, where no joined room
        // would account for them.
        inviter = inviter ? inviter : user;
    } else if (ReadInteger(p, "ui", inviterId)) {
        inviter = FindUser(state_, inviterId);
    }
    if (!inviter) {
        return Malformed("invitation from an unknown user");
    }
    const auto params = p.GetSFSObject("p");
    auto event = NewEvent(SFSEvent::INVITATION);
    // The Entities prefix is needed because plain Invitation names this method here. mySelf is
    // passed as the invited user.
    event->SetInvitation(
        "invitation", boost::make_shared<Entities::Invitation>(id, inviter, state_.mySelf, seconds,
                                                               params ? params : SFSObject::NewInstance()));
    events.push_back(event);
    return Outcome();
}

Outcome ServerMessageHandler::UserEnterRoom(const Params& p, Events& events) {
    std::int32_t roomId = -1;
    const auto array = p.GetSFSArray("u");
    std::string error;
    if (!ReadInteger(p, "r", roomId) || !array) {
        return Malformed("user entering without room or user");
    }
    // Read before the room is looked up, so an unreadable user is malformed even when the room is
    // unknown.
    const auto user = User::FromArray(*array, roomId, error);
    if (!user) {
        return Malformed("user entering: " + error);
    }
    const auto room = state_.rooms->GetRoomById(roomId);
    if (!room) {
        Util::Log("Ignored a user entering unknown room " + std::to_string(roomId));
        return Outcome();
    }
    // Comes after the room check, so a user entering an unknown room does not get into the user
    // manager. The room then holds the same instance as the manager, or mySelf.
    const auto known = AdoptUser(state_, user, roomId);
    room->AddUser(known);
    auto event = NewEvent(SFSEvent::USER_ENTER_ROOM);
    event->SetUser("user", known);
    event->SetRoom("room", room);
    events.push_back(event);
    return Outcome();
}

Outcome ServerMessageHandler::UserCountChange(const Params& p, Events& events) {
    std::int32_t roomId = -1;
    std::int32_t users = 0;
    std::int32_t spectators = 0;
    if (!ReadInteger(p, "r", roomId) || !ReadInteger(p, "uc", users)) {
        return Malformed("user count change without room or count");
    }
    // The spectator count is optional and starts at 0, so the event has an "sCount" in either
    // case.
    ReadInteger(p, "sc", spectators);
    const auto room = state_.rooms->GetRoomById(roomId);
    if (!room) {
        return Outcome();
    }
    room->SetUserCount(users);
    room->SetSpectatorCount(spectators);
    auto event = NewEvent(SFSEvent::USER_COUNT_CHANGE);
    event->SetRoom("room", room);
    event->SetInt("uCount", users);
    event->SetInt("sCount", spectators);
    events.push_back(event);
    return Outcome();
}

Outcome ServerMessageHandler::UserLost(const Params& p, Events& events) {
    std::int32_t userId = -1;
    if (!ReadInteger(p, "u", userId)) {
        return Malformed("user lost without user");
    }
    // Looks in the manager and not through FindUser, so a packet naming the own user normally ends
    // here without an event.
    const auto user = state_.users->GetUserById(userId);
    if (!user) {
        return Outcome();
    }
    const auto joined = state_.rooms->GetJoinedRooms();
    // Raises one exit event for each joined room holding the user: someone lost from rooms 1 and 3
    // gives two events, and a user in no joined room gives none.
    for (const auto& room : *joined) {
        if (room->ContainsUser(userId)) {
            room->RemoveUser(userId);
            user->RemovePlayerId(room->Id());
            auto event = NewEvent(SFSEvent::USER_EXIT_ROOM);
            event->SetUser("user", user);
            event->SetRoom("room", room);
            events.push_back(event);
        }
    }
    // Removed after the loop; the events share ownership of the user, so the object outlives its
    // entry in the manager.
    state_.users->Remove(userId);
    return Outcome();
}

Outcome ServerMessageHandler::RoomLost(const Params& p, Events& events) {
    std::int32_t roomId = -1;
    if (!ReadInteger(p, "r", roomId)) {
        return Malformed("room removal without room");
    }
    const auto room = state_.rooms->GetRoomById(roomId);
    if (!room) {
        return Outcome();
    }
    state_.rooms->Remove(roomId);
    // The room is already out of the manager, but lastJoinedRoom may still point to it. Clearing
    // the flag is what makes RecomputeLastJoined choose another; the local pointer keeps the room
    // alive for the event.
    room->SetJoined(false);
    RecomputeLastJoined(state_);
    auto event = NewEvent(SFSEvent::ROOM_REMOVE);
    event->SetRoom("room", room);
    events.push_back(event);
    return Outcome();
}

Outcome ServerMessageHandler::UserExitRoom(const Params& p, Events& events) {
    std::int32_t roomId = -1;
    std::int32_t userId = -1;
    if (!ReadInteger(p, "r", roomId) || !ReadInteger(p, "u", userId)) {
        return Malformed("user exit without room or user");
    }
    const auto room = state_.rooms->GetRoomById(roomId);
    // Unlike UserLost, this has to find the own user, since leaving a room oneself arrives here
    // too.
    const auto user = FindUser(state_, userId);
    if (!room || !user) {
        return Outcome();
    }
    room->RemoveUser(userId);
    user->RemovePlayerId(roomId);
    // When the own user leaves, the room's other users are no longer followed, so the list is
    // emptied and the room stops being joined. Both must happen before ForgetUnseenUsers, which
    // judges users by the joined rooms.
    if (user->IsItMe()) {
        room->SetJoined(false);
        room->ClearUsers();
        RecomputeLastJoined(state_);
    }
    // May drop the leaving user from the manager; the local pointer keeps the object for the event
    // below.
    ForgetUnseenUsers(state_);
    auto event = NewEvent(SFSEvent::USER_EXIT_ROOM);
    event->SetUser("user", user);
    event->SetRoom("room", room);
    events.push_back(event);
    return Outcome();
}

// Changes no state and raises no event; the caller receives the reason with the Disconnected
// outcome.
Outcome ServerMessageHandler::ClientDisconnection(const Params& p) {
    // 4 lies outside the codes DisconnectionReason knows, so the reason is "unknown" unless "dr"
    // supplies another.
    std::int64_t code = 4;
    ReadInteger(p, "dr", code);
    Outcome outcome;
    outcome.kind = Outcome::Kind::Disconnected;
    outcome.reason = DisconnectionReason(code);
    return outcome;
}

}  // namespace Core
}  // namespace Sfs2X
