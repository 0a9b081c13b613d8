/*
 * Defines the shared strings that name the event types and a list of them all. A new type has to
 * be declared in the class, defined here and added to AllTypes; leaving it out of the list still
 * compiles.
 */
#include "platform/sfs2x/Core/SFSEvent.h"

#include <boost/make_shared.hpp>

namespace Sfs2X {
namespace Core {

// Makes each constant a shared string built during static initialisation. An event holds its own
// copy of the text, so its Type() has to be compared with a constant by content, not by pointer.
#define LUMO_SFS_EVENT(name, text) \
    const boost::shared_ptr<std::string> SFSEvent::name = boost::make_shared<std::string>(text)
LUMO_SFS_EVENT(CONNECTION, "connection");
LUMO_SFS_EVENT(CONNECTION_LOST, "connectionLost");
LUMO_SFS_EVENT(CONNECTION_RETRY, "connectionRetry");
LUMO_SFS_EVENT(CONNECTION_RESUME, "connectionResume");
LUMO_SFS_EVENT(LOGIN, "login");
LUMO_SFS_EVENT(LOGIN_ERROR, "loginError");
LUMO_SFS_EVENT(LOGOUT, "logout");
LUMO_SFS_EVENT(EXTENSION_RESPONSE, "extensionResponse");
LUMO_SFS_EVENT(PUBLIC_MESSAGE, "publicMessage");
LUMO_SFS_EVENT(ROOM_JOIN, "roomJoin");
LUMO_SFS_EVENT(ROOM_JOIN_ERROR, "roomJoinError");
LUMO_SFS_EVENT(USER_ENTER_ROOM, "userEnterRoom");
LUMO_SFS_EVENT(USER_EXIT_ROOM, "userExitRoom");
LUMO_SFS_EVENT(USER_COUNT_CHANGE, "userCountChange");
LUMO_SFS_EVENT(USER_VARIABLES_UPDATE, "userVariablesUpdate");
LUMO_SFS_EVENT(ROOM_ADD, "roomAdd");
LUMO_SFS_EVENT(ROOM_REMOVE, "roomRemove");
LUMO_SFS_EVENT(ROOM_CREATION_ERROR, "roomCreationError");
LUMO_SFS_EVENT(ROOM_VARIABLES_UPDATE, "roomVariablesUpdate");
LUMO_SFS_EVENT(ROOM_GROUP_SUBSCRIBE, "roomGroupSubscribe");
LUMO_SFS_EVENT(ROOM_GROUP_UNSUBSCRIBE, "roomGroupUnsubscribe");
LUMO_SFS_EVENT(ROOM_GROUP_SUBSCRIBE_ERROR, "roomGroupSubscribeError");
LUMO_SFS_EVENT(ROOM_GROUP_UNSUBSCRIBE_ERROR, "roomGroupUnsubscribeError");
LUMO_SFS_EVENT(INVITATION, "invitation");

// The list is built once, on the first call, and copies the pointers as they are then. That call
// must come after the constants above are initialised: a static initialiser in another source file
// could run earlier and fix empty pointers in the list for good.
const std::vector<boost::shared_ptr<std::string>>& SFSEvent::AllTypes() {
    static const std::vector<boost::shared_ptr<std::string>> types = {
        SFSEvent::CONNECTION,
        SFSEvent::CONNECTION_LOST,
        SFSEvent::CONNECTION_RETRY,
        SFSEvent::CONNECTION_RESUME,
        SFSEvent::LOGIN,
        SFSEvent::LOGIN_ERROR,
        SFSEvent::LOGOUT,
        SFSEvent::EXTENSION_RESPONSE,
        SFSEvent::PUBLIC_MESSAGE,
        SFSEvent::ROOM_JOIN,
        SFSEvent::ROOM_JOIN_ERROR,
        SFSEvent::USER_ENTER_ROOM,
        SFSEvent::USER_EXIT_ROOM,
        SFSEvent::USER_COUNT_CHANGE,
        SFSEvent::USER_VARIABLES_UPDATE,
        SFSEvent::ROOM_ADD,
        SFSEvent::ROOM_REMOVE,
        SFSEvent::ROOM_CREATION_ERROR,
        SFSEvent::ROOM_VARIABLES_UPDATE,
        SFSEvent::ROOM_GROUP_SUBSCRIBE,
        SFSEvent::ROOM_GROUP_UNSUBSCRIBE,
        SFSEvent::ROOM_GROUP_SUBSCRIBE_ERROR,
        SFSEvent::ROOM_GROUP_UNSUBSCRIBE_ERROR,
        SFSEvent::INVITATION,
    };
    return types;
}
#undef LUMO_SFS_EVENT

}  // namespace Core
}  // namespace Sfs2X
