/*
 * Keeps one shared User object per id in a map, so lookup by id is direct while lookup by name
 * scans the entries.
 */
#include "platform/sfs2x/Entities/Managers/SFSUserManager.h"

#include "platform/sfs2x/Entities/User.h"

namespace Sfs2X {
namespace Entities {
namespace Managers {

boost::shared_ptr<User> SFSUserManager::GetUserById(std::int32_t id) const {
    const auto found = users_.find(id);
    return found == users_.end() ? boost::shared_ptr<User>() : found->second;
}

boost::shared_ptr<User> SFSUserManager::GetUserByName(const std::string& name) const {
    for (const auto& entry : users_) {
        if (entry.second->Name() == name) {
            return entry.second;
        }
    }
    return boost::shared_ptr<User>();
}

// The list comes out in ascending id order, the order of the map, not in order of arrival.
std::vector<boost::shared_ptr<User>> SFSUserManager::GetUserList() const {
    std::vector<boost::shared_ptr<User>> list;
    for (const auto& entry : users_) {
        list.push_back(entry.second);
    }
    return list;
}

boost::shared_ptr<User> SFSUserManager::AddOrUpdate(const boost::shared_ptr<User>& user) {
    // operator[] inserts an empty pointer for an unknown id, so an empty slot means the user is
    // new.
    auto& slot = users_[user->Id()];
    if (!slot) {
        slot = user;
        return user;
    }
    // The known object is changed in place, so rooms and callers that share it see the update.
    slot->SetPrivilegeId(user->PrivilegeId());
    for (const auto& variable : user->GetVariables()) {
        slot->SetVariable(variable);
    }
    return slot;
}

}  // namespace Managers
}  // namespace Entities
}  // namespace Sfs2X
