/*
 * Builds rooms from their positional wire arrays, merges fresh data into known rooms, and answers
 * queries about the users inside. FromArray reads the fixed fields first and then passes the
 * nested variable list through ReadVariables. Counts come from two sources: the numbers the server
 * sent, or the users_ list once the room is joined.
 */
#include "platform/sfs2x/Entities/Room.h"

#include <algorithm>
#include <boost/make_shared.hpp>

#include "platform/sfs2x/Entities/Data/ISFSArray.h"
#include "platform/sfs2x/Entities/EntityRead.h"
#include "platform/sfs2x/Entities/User.h"

namespace Sfs2X {
namespace Entities {

using Variables::RoomVariable;

// Before joining, only the server's number is available. In a joined game room spectators are left
// out: with 5 users of whom 2 are spectators and 3 are players, this gives 3 and SpectatorCount
// gives 2.
std::int32_t Room::UserCount() const {
    if (!isJoined_) {
        return userCount_;
    }
    if (!isGame_) {
        return static_cast<std::int32_t>(users_.size());
    }
    return static_cast<std::int32_t>(
        std::count_if(users_.begin(), users_.end(),
                      [this](const boost::shared_ptr<User>& user) { return user->IsPlayerInRoom(id_); }));
}

std::int32_t Room::SpectatorCount() const {
    if (!isJoined_ || !isGame_) {
        return spectatorCount_;
    }
    return static_cast<std::int32_t>(
        std::count_if(users_.begin(), users_.end(),
                      [this](const boost::shared_ptr<User>& user) { return user->IsSpectatorInRoom(id_); }));
}

boost::shared_ptr<User> Room::GetUserById(std::int32_t id) const {
    for (const auto& user : users_) {
        if (user->Id() == id) {
            return user;
        }
    }
    return boost::shared_ptr<User>();
}

boost::shared_ptr<User> Room::GetUserByName(const std::string& name) const {
    for (const auto& user : users_) {
        if (user->Name() == name) {
            return user;
        }
    }
    return boost::shared_ptr<User>();
}

void Room::AddUser(const boost::shared_ptr<User>& user) {
    // Dropping an entry with the same id first keeps ids unique, so the list sizes and counts
    // above stay right. A user added again moves to the end.
    RemoveUser(user->Id());
    users_.push_back(user);
}

void Room::RemoveUser(std::int32_t id) {
    users_.erase(std::remove_if(users_.begin(), users_.end(),
                                [id](const boost::shared_ptr<User>& user) { return user->Id() == id; }),
                 users_.end());
}

// Leaves id_, isJoined_ and users_ alone, because they are this client's own state and not part of
// the copied data. The variables are replaced as a whole, so one missing from `other` disappears
// here.
void Room::UpdateFrom(const Room& other) {
    name_ = other.name_;
    groupId_ = other.groupId_;
    isGame_ = other.isGame_;
    isHidden_ = other.isHidden_;
    isPasswordProtected_ = other.isPasswordProtected_;
    userCount_ = other.userCount_;
    maxUsers_ = other.maxUsers_;
    spectatorCount_ = other.spectatorCount_;
    maxSpectators_ = other.maxSpectators_;
    variables_ = other.variables_;
}

bool Room::ReadVariables(const Data::ISFSArray& list, std::vector<boost::shared_ptr<RoomVariable>>& out,
                         std::string& error) {
    return ReadVariableList(list, "room variable", out, error,
                            [](const std::string& name, Variables::VariableType type,
                               const Data::SFSDataWrapper& value, const Data::ISFSArray& item) {
                                // The two flags are optional: a missing or non-BOOL entry gives an
                                // empty pointer and counts as false.
                                const auto isPrivate = item.GetBool(3);
                                const auto isPersistent = item.GetBool(4);
                                return boost::make_shared<RoomVariable>(name, type, value,
                                                                        isPrivate && *isPrivate,
                                                                        isPersistent && *isPersistent);
                            });
}

// Layout by index: 0 id, 1 name, 2 group, 3 game, 4 hidden, 5 password, 6 users, 7 max users, 8
// variables, 9 spectators, 10 max spectators. Returns an empty pointer with `error` set when a
// required field is missing or has the wrong type.
boost::shared_ptr<Room> Room::FromArray(const Data::ISFSArray& array, std::string& error) {
    std::int32_t id = 0;
    const auto name = array.GetUtfString(1);
    const auto group = array.GetUtfString(2);
    const auto isGame = array.GetBool(3);
    const auto isHidden = array.GetBool(4);
    const auto isPassword = array.GetBool(5);
    auto room = boost::shared_ptr<Room>();
    // ReadInteger takes any integer width if the value fits: an id sent as LONG 7 is accepted,
    // while LONG 3000000000 exceeds 32 bits and fails.
    if (!ReadInteger(array, 0, id) || !name || !group || !isGame || !isHidden || !isPassword) {
        error = "malformed room array";
        return room;
    }
    room = boost::make_shared<Room>(id, *name, *group);
    room->isGame_ = *isGame;
    room->isHidden_ = *isHidden;
    room->isPasswordProtected_ = *isPassword;
    if (!ReadInteger(array, 6, room->userCount_) || !ReadInteger(array, 7, room->maxUsers_)) {
        error = "malformed room array: counts";
        return boost::shared_ptr<Room>();
    }
    // Entries 9 and 10 are read for game rooms only, so an ordinary room may end after entry 8.
    if (room->isGame_ &&
        (!ReadInteger(array, 9, room->spectatorCount_) || !ReadInteger(array, 10, room->maxSpectators_))) {
        error = "malformed game room array: spectator counts";
        return boost::shared_ptr<Room>();
    }
    // No list at index 8 is not an error; the room then simply gets no variables from the array. A
    // malformed entry within the list rejects the whole room.
    if (const auto list = array.GetSFSArray(8)) {
        std::vector<boost::shared_ptr<RoomVariable>> variables;
        if (!ReadVariables(*list, variables, error)) {
            return boost::shared_ptr<Room>();
        }
        for (const auto& variable : variables) {
            room->SetVariable(variable);
        }
    }
    return room;
}

}  // namespace Entities
}  // namespace Sfs2X
