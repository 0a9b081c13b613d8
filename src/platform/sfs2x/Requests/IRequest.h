#pragma once
// A request to the server. Each one builds its message (controller, action, parameter object) from
// its own arguments and the client's state, or refuses with a reason that the client logs.

#include <boost/shared_ptr.hpp>
#include <cstdint>
#include <string>

namespace Sfs2X {
namespace Entities {
class User;
class Room;
namespace Data {
class ISFSObject;
}
}  // namespace Entities

namespace Requests {

// What a request may read of the client's state when it is sent.
struct RequestContext {
    std::string sessionToken;  // empty until the handshake reply
    std::string configZone;    // the zone of the connect configuration
    bool loggedIn = false;
    boost::shared_ptr<Entities::User> mySelf;
    boost::shared_ptr<Entities::Room> lastJoinedRoom;
};

struct Message {
    std::uint8_t controller = 0;  // 0 system, 1 extension
    std::int16_t action = 0;
    boost::shared_ptr<Entities::Data::ISFSObject> params;
};

// Controller and action ids of the protocol.
namespace Controller {
constexpr std::uint8_t kSystem = 0;
constexpr std::uint8_t kExtension = 1;
}  // namespace Controller

namespace Action {
constexpr std::int16_t kHandshake = 0;
constexpr std::int16_t kLogin = 1;
constexpr std::int16_t kLogout = 2;
constexpr std::int16_t kJoinRoom = 4;
constexpr std::int16_t kCreateRoom = 6;
constexpr std::int16_t kGenericMessage = 7;
constexpr std::int16_t kSetRoomVariables = 11;
constexpr std::int16_t kSetUserVariables = 12;
constexpr std::int16_t kCallExtension = 13;
constexpr std::int16_t kLeaveRoom = 14;
constexpr std::int16_t kSubscribeRoomGroup = 15;
constexpr std::int16_t kUnsubscribeRoomGroup = 16;
constexpr std::int16_t kPingPong = 29;
constexpr std::int16_t kInviteUser = 300;
constexpr std::int16_t kInvitationReply = 301;
constexpr std::int16_t kUserEnterRoom = 1000;
constexpr std::int16_t kUserCountChange = 1001;
constexpr std::int16_t kUserLost = 1002;
constexpr std::int16_t kRoomLost = 1003;
constexpr std::int16_t kUserExitRoom = 1004;
constexpr std::int16_t kClientDisconnection = 1005;
}  // namespace Action

// Starts a system message (controller 0) with an empty parameter object.
void InitSystemMessage(Message& message, std::int16_t action);

// The packet's root object {c: BYTE, a: SHORT, p: SFS_OBJECT}, keys in the protocol's order.
boost::shared_ptr<Entities::Data::ISFSObject> ToEnvelope(const Message& message);

class IRequest {
public:
    virtual ~IRequest() = default;
    // Fills `message`; false with `error` when the request cannot be sent now.
    virtual bool Build(const RequestContext& context, Message& message, std::string& error) const = 0;
};

}  // namespace Requests
}  // namespace Sfs2X
