#include "platform/sfs2x/Entities/User.h"

#include <boost/make_shared.hpp>

#include "platform/sfs2x/Entities/Data/ISFSArray.h"
#include "platform/sfs2x/Entities/EntityRead.h"

namespace Sfs2X {
namespace Entities {

using Variables::UserVariable;

std::int16_t User::GetPlayerId(std::int32_t roomId) const {
    const auto found = playerIds_.find(roomId);
    return found == playerIds_.end() ? 0 : found->second;
}

bool User::ReadVariables(const Data::ISFSArray& list, std::vector<boost::shared_ptr<UserVariable>>& out,
                         std::string& error) {
    return ReadVariableList(list, "user variable", out, error,
                            [](const std::string& name, Variables::VariableType type,
                               const Data::SFSDataWrapper& value, const Data::ISFSArray& item) {
                                const auto isPrivate = item.GetBool(3);
                                return boost::make_shared<UserVariable>(name, type, value,
                                                                        isPrivate && *isPrivate);
                            });
}

boost::shared_ptr<User> User::FromArray(const Data::ISFSArray& array, std::int32_t roomId,
                                        std::string& error) {
    std::int32_t id = 0;
    std::int16_t privilege = 0;
    std::int16_t playerId = 0;
    const auto name = array.GetUtfString(1);
    if (!ReadInteger(array, 0, id) || !name || !ReadInteger(array, 2, privilege) ||
        !ReadInteger(array, 3, playerId)) {
        error = "malformed user array";
        return boost::shared_ptr<User>();
    }
    auto user = boost::make_shared<User>(id, *name);
    user->SetPrivilegeId(privilege);
    if (roomId >= 0) {
        user->SetPlayerId(roomId, playerId);
    }
    if (const auto list = array.GetSFSArray(4)) {
        std::vector<boost::shared_ptr<UserVariable>> variables;
        if (!ReadVariables(*list, variables, error)) {
            return boost::shared_ptr<User>();
        }
        for (const auto& variable : variables) {
            user->SetVariable(variable);
        }
    }
    return user;
}

}  // namespace Entities
}  // namespace Sfs2X
