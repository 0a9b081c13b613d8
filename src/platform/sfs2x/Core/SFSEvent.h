#pragma once
// The event types the client raises, and the parameters each carries (name: type, as stored in
// BaseEvent::Params() and read by the typed getters).
//
//   CONNECTION              success: bool; on failure errorMessage: std::string (and errorCode: int
//                           when the server refused the handshake)
//   CONNECTION_LOST         reason: std::string ("idle", "kick", "ban", "manual", "unknown")
//   CONNECTION_RETRY        none: the link dropped and the client is reconnecting (freeze the UI)
//   CONNECTION_RESUME       none: the session goes on where it stopped
//   LOGIN                   zone: std::string; user: User (MySelf); data: ISFSObject (never empty)
//   LOGIN_ERROR             errorCode: int; errorMessage: std::string
//   LOGOUT                  zone: std::string
//   EXTENSION_RESPONSE      cmd: std::string; params: ISFSObject (never empty); room: Room (only when
//                           the answer names a known room)
//   PUBLIC_MESSAGE          room: Room; sender: User (absent when unknown); message: std::string;
//                           data: ISFSObject (never empty)
//   ROOM_JOIN               room: Room
//   ROOM_JOIN_ERROR         errorCode: int; errorMessage: std::string
//   USER_ENTER_ROOM         user: User; room: Room
//   USER_EXIT_ROOM          user: User; room: Room
//   USER_COUNT_CHANGE       room: Room; uCount: int; sCount: int
//   USER_VARIABLES_UPDATE   user: User; changedVars: std::vector<std::string>
//   ROOM_ADD, ROOM_REMOVE   room: Room
//   ROOM_CREATION_ERROR     errorCode: int; errorMessage: std::string
//   ROOM_VARIABLES_UPDATE   room: Room; changedVars: std::vector<std::string>
//   ROOM_GROUP_SUBSCRIBE    groupId: std::string; newRooms: std::vector<boost::shared_ptr<Room>>
//   ROOM_GROUP_UNSUBSCRIBE  groupId: std::string
//   ROOM_GROUP_SUBSCRIBE_ERROR, ROOM_GROUP_UNSUBSCRIBE_ERROR   errorCode: int; errorMessage: std::string
//   INVITATION              invitation: Invitation

#include <boost/shared_ptr.hpp>
#include <string>
#include <vector>

#include "platform/sfs2x/Core/BaseEvent.h"

namespace Sfs2X {
namespace Core {

class SFSEvent : public BaseEvent {
public:
    using BaseEvent::BaseEvent;

    static const boost::shared_ptr<std::string> CONNECTION;
    static const boost::shared_ptr<std::string> CONNECTION_LOST;
    static const boost::shared_ptr<std::string> CONNECTION_RETRY;
    static const boost::shared_ptr<std::string> CONNECTION_RESUME;
    static const boost::shared_ptr<std::string> LOGIN;
    static const boost::shared_ptr<std::string> LOGIN_ERROR;
    static const boost::shared_ptr<std::string> LOGOUT;
    static const boost::shared_ptr<std::string> EXTENSION_RESPONSE;
    static const boost::shared_ptr<std::string> PUBLIC_MESSAGE;
    static const boost::shared_ptr<std::string> ROOM_JOIN;
    static const boost::shared_ptr<std::string> ROOM_JOIN_ERROR;
    static const boost::shared_ptr<std::string> USER_ENTER_ROOM;
    static const boost::shared_ptr<std::string> USER_EXIT_ROOM;
    static const boost::shared_ptr<std::string> USER_COUNT_CHANGE;
    static const boost::shared_ptr<std::string> USER_VARIABLES_UPDATE;
    static const boost::shared_ptr<std::string> ROOM_ADD;
    static const boost::shared_ptr<std::string> ROOM_REMOVE;
    static const boost::shared_ptr<std::string> ROOM_CREATION_ERROR;
    static const boost::shared_ptr<std::string> ROOM_VARIABLES_UPDATE;
    static const boost::shared_ptr<std::string> ROOM_GROUP_SUBSCRIBE;
    static const boost::shared_ptr<std::string> ROOM_GROUP_UNSUBSCRIBE;
    static const boost::shared_ptr<std::string> ROOM_GROUP_SUBSCRIBE_ERROR;
    static const boost::shared_ptr<std::string> ROOM_GROUP_UNSUBSCRIBE_ERROR;
    static const boost::shared_ptr<std::string> INVITATION;

    // Every event type above, in this order (for tools and tests that listen to everything).
    static const std::vector<boost::shared_ptr<std::string>>& AllTypes();
};

}  // namespace Core
}  // namespace Sfs2X
