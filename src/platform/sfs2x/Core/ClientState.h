#pragma once
// What the client knows of its session: token and limits from the handshake, the zone and own user
// from the login, the rooms and users since. Lives on the thread that calls ProcessEvents.

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>
#include <cstdint>
#include <string>

#include "platform/sfs2x/Entities/Managers/SFSRoomManager.h"
#include "platform/sfs2x/Entities/Managers/SFSUserManager.h"
#include "platform/sfs2x/Protocol/PacketCodec.h"

namespace Sfs2X {
namespace Entities {
class User;
class Room;
}  // namespace Entities

namespace Core {

struct ClientState {
    std::string sessionToken;
    std::size_t compressionThreshold = Protocol::kDefaultCompressionThreshold;
    std::size_t maxMessageSize = Protocol::kDefaultMaxMessageSize;
    std::string zone;
    // Seconds the server keeps a dropped session for a reconnection; 0 turns reconnection off.
    std::int32_t reconnectionSeconds = 0;
    boost::shared_ptr<Entities::User> mySelf;
    boost::shared_ptr<Entities::Room> lastJoinedRoom;
    boost::shared_ptr<Entities::Managers::SFSRoomManager> rooms =
        boost::make_shared<Entities::Managers::SFSRoomManager>();
    boost::shared_ptr<Entities::Managers::SFSUserManager> users =
        boost::make_shared<Entities::Managers::SFSUserManager>();

    bool LoggedIn() const { return static_cast<bool>(mySelf); }

    // Forgets the login: own user, zone, rooms and users (a logout or a lost connection).
    void ClearLogin() {
        zone.clear();
        reconnectionSeconds = 0;
        mySelf.reset();
        lastJoinedRoom.reset();
        rooms->Clear();
        users->Clear();
    }
    // Forgets everything, the handshake's token and limits too.
    void ClearAll() {
        ClearLogin();
        sessionToken.clear();
        compressionThreshold = Protocol::kDefaultCompressionThreshold;
        maxMessageSize = Protocol::kDefaultMaxMessageSize;
    }
};

}  // namespace Core
}  // namespace Sfs2X
