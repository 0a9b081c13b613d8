#pragma once
// A room the client knows of: one of the subscribed groups' rooms, or a joined one. Joined rooms
// also hold their users.

#include <boost/shared_ptr.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sfs2x/Entities/Variables/Variable.h"
#include "platform/sfs2x/Entities/Variables/VariableList.h"

namespace Sfs2X {
namespace Entities {
namespace Data {
class ISFSArray;
}
class User;

class Room {
public:
    Room(std::int32_t id, std::string name, std::string groupId = "default")
        : id_(id), name_(std::move(name)), groupId_(std::move(groupId)) {}

    std::int32_t Id() const { return id_; }
    const std::string& Name() const { return name_; }
    const std::string& GroupId() const { return groupId_; }
    bool IsGame() const { return isGame_; }
    bool IsHidden() const { return isHidden_; }
    bool IsPasswordProtected() const { return isPasswordProtected_; }
    bool IsJoined() const { return isJoined_; }
    // For a joined room counted from the users the client holds: in a game room its players alone
    // (player id above 0), in any other room every user. Else the server's count.
    std::int32_t UserCount() const;
    std::int32_t MaxUsers() const { return maxUsers_; }
    // For a joined game room its spectators the client holds, else the server's count.
    std::int32_t SpectatorCount() const;
    std::int32_t MaxSpectators() const { return maxSpectators_; }

    boost::shared_ptr<Variables::RoomVariable> GetVariable(const std::string& name) const {
        return variables_.Get(name);
    }
    bool ContainsVariable(const std::string& name) const { return variables_.Contains(name); }
    const std::vector<boost::shared_ptr<Variables::RoomVariable>>& GetVariables() const {
        return variables_.All();
    }

    const std::vector<boost::shared_ptr<User>>& GetUserList() const { return users_; }
    boost::shared_ptr<User> GetUserById(std::int32_t id) const;
    boost::shared_ptr<User> GetUserByName(const std::string& name) const;
    bool ContainsUser(std::int32_t id) const { return static_cast<bool>(GetUserById(id)); }

    // --- Kept current by the library
    void SetJoined(bool joined) { isJoined_ = joined; }
    void SetUserCount(std::int32_t count) { userCount_ = count; }
    void SetSpectatorCount(std::int32_t count) { spectatorCount_ = count; }
    void SetVariable(const boost::shared_ptr<Variables::RoomVariable>& variable) { variables_.Set(variable); }
    void AddUser(const boost::shared_ptr<User>& user);
    void RemoveUser(std::int32_t id);
    void ClearUsers() { users_.clear(); }
    // Takes the server's description of the room (name, flags, counts, variables) from `other`.
    void UpdateFrom(const Room& other);

    // Reads the wire array [id, name, group, isGame, isHidden, isPasswordProtected, userCount,
    // maxUsers, variables(, spectatorCount, maxSpectators)]. Empty pointer and `error` when malformed.
    static boost::shared_ptr<Room> FromArray(const Data::ISFSArray& array, std::string& error);
    static bool ReadVariables(const Data::ISFSArray& list,
                              std::vector<boost::shared_ptr<Variables::RoomVariable>>& out,
                              std::string& error);

private:
    std::int32_t id_;
    std::string name_;
    std::string groupId_;
    bool isGame_ = false;
    bool isHidden_ = false;
    bool isPasswordProtected_ = false;
    bool isJoined_ = false;
    std::int32_t userCount_ = 0;
    std::int32_t maxUsers_ = 0;
    std::int32_t spectatorCount_ = 0;
    std::int32_t maxSpectators_ = 0;
    Variables::VariableList<Variables::RoomVariable> variables_;
    std::vector<boost::shared_ptr<User>> users_;
};

}  // namespace Entities
}  // namespace Sfs2X
