/*
 * Keeps the known rooms and group ids in two plain vectors, which are searched linearly and stay
 * in arrival order. Rooms are held by shared pointer, so the lists handed out are separate vectors
 * whose elements are still the manager's own Room objects. AddOrUpdate keeps room ids unique, and
 * AddGroup does the same for group ids.
 */
#include "platform/sfs2x/Entities/Managers/SFSRoomManager.h"

#include <algorithm>
#include <boost/make_shared.hpp>

#include "platform/sfs2x/Entities/Room.h"

namespace Sfs2X {
namespace Entities {
namespace Managers {

boost::shared_ptr<Room> SFSRoomManager::GetRoomById(std::int32_t id) const {
    for (const auto& room : rooms_) {
        if (room->Id() == id) {
            return room;
        }
    }
    return boost::shared_ptr<Room>();
}

boost::shared_ptr<Room> SFSRoomManager::GetRoomByName(const std::string& name) const {
    for (const auto& room : rooms_) {
        if (room->Name() == name) {
            return room;
        }
    }
    return boost::shared_ptr<Room>();
}

// Copies the vector, so rooms can be added or removed while a caller walks the result.
boost::shared_ptr<SFSRoomManager::RoomList> SFSRoomManager::GetRoomList() const {
    return boost::make_shared<RoomList>(rooms_);
}

boost::shared_ptr<SFSRoomManager::RoomList> SFSRoomManager::GetRoomListFromGroup(
    const std::string& groupId) const {
    auto list = boost::make_shared<RoomList>();
    for (const auto& room : rooms_) {
        if (room->GroupId() == groupId) {
            list->push_back(room);
        }
    }
    return list;
}

boost::shared_ptr<SFSRoomManager::RoomList> SFSRoomManager::GetJoinedRooms() const {
    auto list = boost::make_shared<RoomList>();
    for (const auto& room : rooms_) {
        if (room->IsJoined()) {
            list->push_back(room);
        }
    }
    return list;
}

bool SFSRoomManager::ContainsGroup(const std::string& groupId) const {
    return std::find(groups_.begin(), groups_.end(), groupId) != groups_.end();
}

// Updates the known object in place instead of swapping the pointer, so pointers handed out
// earlier see the new data and the room keeps its joined state and users. `room` must not be
// empty.
boost::shared_ptr<Room> SFSRoomManager::AddOrUpdate(const boost::shared_ptr<Room>& room) {
    if (auto known = GetRoomById(room->Id())) {
        known->UpdateFrom(*room);
        return known;
    }
    rooms_.push_back(room);
    return room;
}

void SFSRoomManager::Remove(std::int32_t id) {
    rooms_.erase(std::remove_if(rooms_.begin(), rooms_.end(),
                                [id](const boost::shared_ptr<Room>& room) { return room->Id() == id; }),
                 rooms_.end());
}

void SFSRoomManager::AddGroup(const std::string& groupId) {
    if (!ContainsGroup(groupId)) {
        groups_.push_back(groupId);
    }
}

// A joined room of the group stays in rooms_ although its group id is gone, so ContainsGroup can
// be false for the group of a room that is still listed.
void SFSRoomManager::RemoveGroup(const std::string& groupId) {
    groups_.erase(std::remove(groups_.begin(), groups_.end(), groupId), groups_.end());
    rooms_.erase(std::remove_if(rooms_.begin(), rooms_.end(),
                                [&groupId](const boost::shared_ptr<Room>& room) {
                                    return room->GroupId() == groupId && !room->IsJoined();
                                }),
                 rooms_.end());
}

void SFSRoomManager::Clear() {
    rooms_.clear();
    groups_.clear();
}

}  // namespace Managers
}  // namespace Entities
}  // namespace Sfs2X
