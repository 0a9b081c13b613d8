#pragma once
// A loopback SFS2X game server for tests and the development server (127.0.0.1), speaking the same binary
// protocol as the client library and built on its codec.
//
// It answers the handshake, logs users in per zone with a scripted answer, keeps rooms, groups,
// users and their variables, and relays public messages. Tests register extension handlers per
// command, push messages (extension responses to a user or a room, server-side room joins, room
// add/remove, variable changes, invitations, user enter/exit), inject faults (drop a connection,
// kick, delay answers, send raw or oversized bytes) and assert on every request it recorded.
// It also keeps dropped sessions for a reconnection (the handshake's "rt") as the client expects, when
// the login replies announce one ("rs" above 0); session tokens are 128 random bits.
//
// Any client may be hostile: a second handshake on a connection closes it, group subscriptions need a
// login and a group that exists, public messages go only to a room the sender is in, a client's own
// room join is refused (rooms are joined by the server), and pings are answered. The limits (below)
// cap connections, close idle ones and drop a client whose unread messages pile up; a failed accept
// never stops the port.
//
// Threads: the server runs on its own thread. Handlers run there; every public method may be called
// from the test thread or from inside a handler.

#include <boost/shared_ptr.hpp>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/sfs2x/Entities/Data/ISFSArray.h"
#include "platform/sfs2x/Entities/Data/ISFSObject.h"
#include "platform/sfs2x/Entities/Data/SFSDataWrapper.h"

namespace sfstest {

using Sfs2X::Entities::Data::ISFSArray;
using Sfs2X::Entities::Data::ISFSObject;
using Sfs2X::Entities::Data::SFSDataWrapper;
using ObjectPtr = boost::shared_ptr<ISFSObject>;

// A user or room variable as the server sends it; a NULL value deletes the variable.
struct VariableSpec {
    std::string name;
    SFSDataWrapper value;
    bool isPrivate = false;
    bool isPersistent = false;  // rooms only
};
VariableSpec IntVar(const std::string& name, std::int32_t value);
VariableSpec DoubleVar(const std::string& name, double value);
VariableSpec StringVar(const std::string& name, const std::string& value);
VariableSpec BoolVar(const std::string& name, bool value);
VariableSpec NullVar(const std::string& name);

struct RoomSpec {
    std::int32_t id = 0;
    std::string name;
    std::string group = "default";
    bool isGame = false;
    bool isHidden = false;
    bool isPasswordProtected = false;
    std::int16_t maxUsers = 10;
    std::int16_t maxSpectators = 0;
    std::vector<VariableSpec> variables;
};

// A user that has no connection of its own (another player, as far as the client can tell).
struct UserSpec {
    UserSpec(std::int32_t userId = 0, std::string userName = "", std::int16_t privilegeId = 1,
             std::int16_t player = 1, std::vector<VariableSpec> userVariables = {})
        : id(userId),
          name(std::move(userName)),
          privilege(privilegeId),
          playerId(player),
          variables(std::move(userVariables)) {}
    std::int32_t id = 0;
    std::string name;
    std::int16_t privilege = 1;
    std::int16_t playerId = 1;
    std::vector<VariableSpec> variables;
};

struct LoginCall {
    int session = 0;
    std::string zone;
    std::string userName;
    std::string passwordHash;  // as sent: MD5(token + password), or empty
    std::string sessionToken;
    ObjectPtr params;  // empty when the client sent none
    // True when the hash was made from `password` with this session's token.
    bool PasswordIs(const std::string& password) const;
};

struct LoginAnswer {
    bool accept = true;
    std::int16_t errorCode = 2;
    std::vector<std::string> errorParams;
    std::string userName;     // the requested name when empty
    std::int32_t userId = 0;  // assigned by the server when 0
    std::int16_t privilege = 1;
    ObjectPtr data;                       // the login reply's "p"
    std::vector<std::string> groups;      // rooms of these groups go into the reply's room list
    std::vector<VariableSpec> variables;  // sent as a user variables update right after the reply
};

// One request as received.
struct Request {
    int session = 0;
    std::int32_t userId = 0;  // 0 before login
    std::uint8_t controller = 0;
    std::int16_t action = 0;
    ObjectPtr params;  // never empty
    bool IsExtension() const { return controller == 1; }
    // For extension requests: the command, its parameters and the room id (-1 for the zone).
    std::string Command() const;
    ObjectPtr ExtensionParams() const;
    std::int32_t RoomId() const;
};

// What one server takes (0: no limit).
struct ConnectionLimits {
    std::size_t maxConnections = 0;  // more are closed at once, with a log line
    int idleSeconds = 0;             // a connection that sends nothing this long is closed
    std::size_t maxQueuedBytes = 0;  // a client whose unsent messages pass this is dropped
};

class ScriptedGameServer;

struct ExtensionCall {
    ScriptedGameServer* server = nullptr;
    Request request;
    std::string command;
    ObjectPtr params;
    std::int32_t roomId = -1;
    // Answers the caller with the same command (or `command`), tagged with the request's room.
    void Reply(ObjectPtr answer) const;
    void Reply(const std::string& answerCommand, ObjectPtr answer) const;
};

class ScriptedGameServer {
public:
    using LoginHandler = std::function<LoginAnswer(const LoginCall&)>;
    // A login answered later: the handler calls `done` once, on the server thread (through After);
    // `done` returns false when the connection has gone or the answer refused the login.
    using LoginDone = std::function<bool(const LoginAnswer&)>;
    using AsyncLoginHandler = std::function<void(const LoginCall&, LoginDone done)>;
    using ExtensionHandler = std::function<void(const ExtensionCall&)>;
    // A user left a room (roomId >= 0) or the zone (roomId -1: logout or a session that ended).
    using ExitHandler = std::function<void(std::int32_t roomId, std::int32_t userId)>;

    ScriptedGameServer();
    // Listens on this loopback port (0: an ephemeral one); throws when the port is taken.
    explicit ScriptedGameServer(unsigned short port);
    ~ScriptedGameServer();
    ScriptedGameServer(const ScriptedGameServer&) = delete;
    ScriptedGameServer& operator=(const ScriptedGameServer&) = delete;

    std::string Host() const { return "127.0.0.1"; }
    unsigned short Port() const { return port_; }

    // --- Handshake, login, reconnection
    void SetLimits(std::int32_t compressionThreshold, std::int32_t maxMessageSize);
    // Answer every handshake with this error (code < 0: accept again).
    void RefuseHandshakes(std::int16_t code, std::vector<std::string> params = {});
    // Leave every handshake unanswered (a server that accepts and then hangs).
    void IgnoreHandshakes(bool ignore);
    void SetLoginHandler(const std::string& zone, LoginHandler handler);
    // Replaces the zone's handler; a second login while one is on its way is refused.
    void SetAsyncLoginHandler(const std::string& zone, AsyncLoginHandler handler);
    void SetConnectionLimits(const ConnectionLimits& limits);
    // A zone where every login succeeds with the default answer.
    void AcceptLogins(const std::string& zone);
    // The "rs" of login replies: how long a dropped session waits for its reconnection (0: off).
    void SetReconnectionSeconds(std::int16_t seconds);
    // When false, a reconnection handshake is answered with an error.
    void SetAcceptReconnection(bool accept);

    // --- Handlers and pushes
    // The command "" names the handler of every command that has none of its own.
    void OnExtension(const std::string& command, ExtensionHandler handler);
    void OnExit(ExitHandler handler);
    // Runs `work` on the server thread once `delay` has passed (a handler's timer).
    void After(std::chrono::milliseconds delay, std::function<void()> work);
    void SendExtension(std::int32_t userId, const std::string& command, ObjectPtr params,
                       std::int32_t roomId = -1);
    void SendExtensionToRoom(std::int32_t roomId, const std::string& command, ObjectPtr params);
    // A server-side join: the room list and users go to `userId`, an enter notice to the others.
    void JoinRoom(std::int32_t userId, std::int32_t roomId);
    // Adds (and announces to the group's subscribers) or replaces a room.
    void AddRoom(const RoomSpec& room);
    void RemoveRoom(std::int32_t roomId);
    void SetRoomVariables(std::int32_t roomId, const std::vector<VariableSpec>& variables);
    void SetUserVariables(std::int32_t userId, const std::vector<VariableSpec>& variables);
    // A user without a connection enters or leaves a room; its members are told.
    void UserEnter(std::int32_t roomId, const UserSpec& user);
    void UserExit(std::int32_t roomId, std::int32_t userId);
    void SendPublicMessage(std::int32_t roomId, std::int32_t senderId, const std::string& text,
                           ObjectPtr data = {});
    void Invite(std::int32_t userId, const UserSpec& inviter, std::int16_t seconds, ObjectPtr params,
                std::int32_t invitationId = 1);

    // --- Faults
    // Closes the user's socket without a word (a network drop).
    void DropConnection(std::int32_t userId);
    // Sends the disconnection notice (reason 0 idle, 1 kick, 2 ban, 3 manual) and closes.
    void Kick(std::int32_t userId, std::uint8_t reason);
    // Writes bytes as they are to the user's socket.
    void SendRaw(std::int32_t userId, std::vector<std::uint8_t> bytes);
    // Holds back every later packet to every client by this long.
    void SetResponseDelay(std::chrono::milliseconds delay);
    // Frames a root object as a packet; `compress` forces compression.
    static std::vector<std::uint8_t> Frame(const ISFSObject& root, bool compress = false);
    // A system message envelope {c, a, p}.
    static ObjectPtr Envelope(std::uint8_t controller, std::int16_t action, ObjectPtr params);

    // --- Records
    // Keeps only the last `count` requests (0: all of them), for a server that runs for long.
    void SetRecordLimit(std::size_t count);
    std::vector<Request> Requests() const;
    std::vector<Request> ExtensionRequests(const std::string& command) const;
    // Waits until a recorded request matches; false after `timeout`.
    bool WaitForRequest(const std::function<bool(const Request&)>& match,
                        std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    bool WaitForExtension(const std::string& command,
                          std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    // Number of open client sockets.
    std::size_t ConnectionCount() const;
    // The user id of a logged-in user name, or 0.
    std::int32_t UserIdOf(const std::string& name) const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
    unsigned short port_ = 0;
};

}  // namespace sfstest
