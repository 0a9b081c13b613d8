#pragma once
// The users the client knows of through its joined rooms.

#include <boost/shared_ptr.hpp>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Sfs2X {
namespace Entities {
class User;
namespace Managers {

class SFSUserManager {
public:
    boost::shared_ptr<User> GetUserById(std::int32_t id) const;
    boost::shared_ptr<User> GetUserByName(const std::string& name) const;
    std::vector<boost::shared_ptr<User>> GetUserList() const;
    std::size_t GetUserCount() const { return users_.size(); }

    // --- Kept current by the library
    // Adds the user, or returns the known user of the same id with its variables and privilege
    // taken from `user`.
    boost::shared_ptr<User> AddOrUpdate(const boost::shared_ptr<User>& user);
    void Remove(std::int32_t id) { users_.erase(id); }
    void Clear() { users_.clear(); }

private:
    std::map<std::int32_t, boost::shared_ptr<User>> users_;
};

}  // namespace Managers
}  // namespace Entities
}  // namespace Sfs2X
