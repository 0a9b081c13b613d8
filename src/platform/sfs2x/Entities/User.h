#pragma once
// A user the client knows of: itself, or someone in a joined room. Its variables are kept current by
// the library as the server's updates arrive.

#include <boost/shared_ptr.hpp>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/sfs2x/Entities/Variables/Variable.h"
#include "platform/sfs2x/Entities/Variables/VariableList.h"

namespace Sfs2X {
namespace Entities {
namespace Data {
class ISFSArray;
}

class User {
public:
    User(std::int32_t id, std::string name) : id_(id), name_(std::move(name)) {}

    std::int32_t Id() const { return id_; }
    const std::string& Name() const { return name_; }
    // 0 guest, 1 standard, 2 moderator, 3 administrator.
    std::int16_t PrivilegeId() const { return privilegeId_; }
    bool IsItMe() const { return isItMe_; }
    // The user's player id in a room: above 0 a player, -1 a spectator, 0 unknown.
    std::int16_t GetPlayerId(std::int32_t roomId) const;
    bool IsPlayerInRoom(std::int32_t roomId) const { return GetPlayerId(roomId) > 0; }
    bool IsSpectatorInRoom(std::int32_t roomId) const { return GetPlayerId(roomId) == -1; }

    boost::shared_ptr<Variables::UserVariable> GetVariable(const std::string& name) const {
        return variables_.Get(name);
    }
    bool ContainsVariable(const std::string& name) const { return variables_.Contains(name); }
    const std::vector<boost::shared_ptr<Variables::UserVariable>>& GetVariables() const {
        return variables_.All();
    }

    // --- Kept current by the library
    void SetPrivilegeId(std::int16_t id) { privilegeId_ = id; }
    void SetIsItMe(bool me) { isItMe_ = me; }
    void SetPlayerId(std::int32_t roomId, std::int16_t playerId) { playerIds_[roomId] = playerId; }
    void RemovePlayerId(std::int32_t roomId) { playerIds_.erase(roomId); }
    void SetVariable(const boost::shared_ptr<Variables::UserVariable>& variable) { variables_.Set(variable); }

    // Reads the wire array [id, name, privilege, playerId, variables]; `roomId` is the room the
    // player id belongs to (-1 for none). Returns an empty pointer and `error` when malformed.
    static boost::shared_ptr<User> FromArray(const Data::ISFSArray& array, std::int32_t roomId,
                                             std::string& error);
    // Reads an array of variable arrays; false when one is malformed.
    static bool ReadVariables(const Data::ISFSArray& list,
                              std::vector<boost::shared_ptr<Variables::UserVariable>>& out,
                              std::string& error);

private:
    std::int32_t id_;
    std::string name_;
    std::int16_t privilegeId_ = 0;
    bool isItMe_ = false;
    std::map<std::int32_t, std::int16_t> playerIds_;
    Variables::VariableList<Variables::UserVariable> variables_;
};

}  // namespace Entities
}  // namespace Sfs2X
