#pragma once
// The rooms the client knows of (those of the subscribed groups and the joined ones) and the
// subscribed group ids. Kept by the library on the thread that calls ProcessEvents.

#include <boost/shared_ptr.hpp>
#include <cstdint>
#include <string>
#include <vector>

namespace Sfs2X {
namespace Entities {
class Room;
namespace Managers {

class SFSRoomManager {
public:
    using RoomList = std::vector<boost::shared_ptr<Room>>;

    boost::shared_ptr<Room> GetRoomById(std::int32_t id) const;
    boost::shared_ptr<Room> GetRoomByName(const std::string& name) const;
    boost::shared_ptr<RoomList> GetRoomList() const;
    // The known rooms of one group, in the order they arrived.
    boost::shared_ptr<RoomList> GetRoomListFromGroup(const std::string& groupId) const;
    boost::shared_ptr<RoomList> GetJoinedRooms() const;
    std::size_t GetRoomCount() const { return rooms_.size(); }
    bool ContainsGroup(const std::string& groupId) const;
    const std::vector<std::string>& GetRoomGroups() const { return groups_; }

    // --- Kept current by the library
    // Adds the room, or updates the known room of the same id and returns that one.
    boost::shared_ptr<Room> AddOrUpdate(const boost::shared_ptr<Room>& room);
    void Remove(std::int32_t id);
    void AddGroup(const std::string& groupId);
    // Forgets the group and its rooms, except the joined ones.
    void RemoveGroup(const std::string& groupId);
    void Clear();

private:
    RoomList rooms_;
    std::vector<std::string> groups_;
};

}  // namespace Managers
}  // namespace Entities
}  // namespace Sfs2X
