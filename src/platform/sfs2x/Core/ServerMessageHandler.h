#pragma once
// Turns each message from the server into changes of the client's state and the events they raise,
// in that order, so that a listener always sees the state that its event announces. One small
// handler per message; the connection-level outcomes (handshake, forced disconnection, malformed
// message) go back to the client object, which owns the connection.

#include <boost/shared_ptr.hpp>
#include <cstdint>
#include <string>
#include <vector>

namespace Sfs2X {
namespace Entities {
namespace Data {
class ISFSObject;
}
}  // namespace Entities

namespace Core {

class BaseEvent;
struct ClientState;

class ServerMessageHandler {
public:
    struct Outcome {
        enum class Kind {
            Handled,           // applied (or ignored with a log line)
            Malformed,         // `reason`: the connection must close
            HandshakeDone,     // the handshake reply was accepted
            HandshakeRefused,  // `errorCode`, `errorMessage`
            Disconnected,      // the server ends the session; `reason` is the event's word
        };
        Kind kind = Kind::Handled;
        std::string reason;
        std::int32_t errorCode = 0;
        std::string errorMessage;
    };
    using Events = std::vector<boost::shared_ptr<BaseEvent>>;
    using Params = Entities::Data::ISFSObject;

    explicit ServerMessageHandler(ClientState& state) : state_(state) {}

    // Applies one packet (the envelope {c, a, p}) and appends the events it raises.
    Outcome Handle(const Params& packet, Events& events);

private:
    Outcome System(std::int64_t action, const Params& p, Events& events);
    Outcome Extension(const Params& p, Events& events);
    Outcome Handshake(const Params& p);
    Outcome Login(const Params& p, Events& events);
    Outcome Logout(const Params& p, Events& events);
    Outcome JoinRoom(const Params& p, Events& events);
    Outcome RoomAdd(const Params& p, Events& events);
    Outcome GenericMessage(const Params& p, Events& events);
    Outcome RoomVariables(const Params& p, Events& events);
    Outcome UserVariables(const Params& p, Events& events);
    Outcome Subscribe(const Params& p, Events& events);
    Outcome Unsubscribe(const Params& p, Events& events);
    Outcome Invitation(const Params& p, Events& events);
    Outcome UserEnterRoom(const Params& p, Events& events);
    Outcome UserCountChange(const Params& p, Events& events);
    Outcome UserLost(const Params& p, Events& events);
    Outcome RoomLost(const Params& p, Events& events);
    Outcome UserExitRoom(const Params& p, Events& events);
    Outcome ClientDisconnection(const Params& p);

    ClientState& state_;
};

}  // namespace Core
}  // namespace Sfs2X
