#include "gameserver/ScriptedGameServer.h"

// Index: variable and entity encoders, Connection (one socket), Impl (the world: sessions, users,
// rooms; the request handlers; pushes), then the public methods, which all run on the server thread.

#include <sys/random.h>
#include <algorithm>
#include <atomic>
#include <boost/asio.hpp>
#include <boost/make_shared.hpp>
#include <deque>
#include <future>
#include <set>

#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "platform/sfs2x/Entities/EntityRead.h"
#include "platform/sfs2x/Entities/Variables/Variable.h"
#include "platform/sfs2x/Protocol/PacketCodec.h"
#include "platform/sfs2x/Util/Logger.h"
#include "platform/sfs2x/Util/PasswordUtil.h"

namespace sfstest {

namespace asio = boost::asio;
using asio::ip::tcp;
using Sfs2X::Entities::ReadInteger;
using Sfs2X::Entities::Data::SFSArray;
using Sfs2X::Entities::Data::SFSDataType;
using Sfs2X::Entities::Data::SFSObject;
using ArrayPtr = boost::shared_ptr<ISFSArray>;

// --- Variables and entities on the wire

VariableSpec IntVar(const std::string& name, std::int32_t value) {
    return VariableSpec{name, SFSDataWrapper::Make<SFSDataType::Int>(value)};
}
VariableSpec DoubleVar(const std::string& name, double value) {
    return VariableSpec{name, SFSDataWrapper::Make<SFSDataType::Double>(value)};
}
VariableSpec StringVar(const std::string& name, const std::string& value) {
    return VariableSpec{name, SFSDataWrapper::Make<SFSDataType::UtfString>(value)};
}
VariableSpec BoolVar(const std::string& name, bool value) {
    return VariableSpec{name, SFSDataWrapper::Make<SFSDataType::Bool>(value)};
}
// An empty value marks a removal: MergeVariables drops the stored variable of this name, and the
// null still goes out in the update so that clients can drop theirs.
VariableSpec NullVar(const std::string& name) {
    return VariableSpec{name, SFSDataWrapper()};
}

// The client hashes the session token together with the password, so a hash matches only within
// the session whose token it was built from. The handler therefore needs the clear password, or
// something it can prepend the token to, for the comparison.
bool LoginCall::PasswordIs(const std::string& password) const {
    return passwordHash == Sfs2X::Util::PasswordUtil::MD5Password(sessionToken + password);
}

// Gives an empty string when the request carries no "c", which Impl::Extension then looks up like
// any other command and so reaches the catch-all handler.
std::string Request::Command() const {
    const auto command = params->GetUtfString("c");
    return command ? *command : std::string();
}

// An absent "p" becomes a fresh empty object, so handlers can read parameters without a null
// check.
ObjectPtr Request::ExtensionParams() const {
    const auto inner = params->GetSFSObject("p");
    return inner ? inner : SFSObject::NewInstance();
}

// Stays -1 when the request names no room; SendExtension leaves "r" out of an answer for negative
// ids, so a reply to such a request names no room either.
std::int32_t Request::RoomId() const {
    std::int32_t room = -1;
    ReadInteger(*params, "r", room);
    return room;
}

namespace {

// One user of the world, with or without a client behind it. The keys of `rooms` and the members
// list of each RoomRecord describe the same membership from two sides, so a change to one has to
// be made to the other as well.
struct UserRecord {
    std::int32_t id = 0;
    std::string name;
    std::int16_t privilege = 1;
    std::vector<VariableSpec> variables;
    int session = 0;                             // 0: a user without a connection
    std::map<std::int32_t, std::int16_t> rooms;  // room id -> player id
};

// A room as announced to clients, plus the user ids in it in order of entry. The user count on the
// wire comes from the size of `members`, not from the spec.
struct RoomRecord {
    RoomSpec spec;
    std::vector<std::int32_t> members;
};

// Applies changes by name: an old entry is erased first, then a non-null value is appended. With
// a=1, b=2 stored, the change a=3 gives b=2, a=3, so a changed variable moves to the end; the
// change a=null leaves just b=2. Nulls are never stored.
void MergeVariables(std::vector<VariableSpec>& into, const std::vector<VariableSpec>& changes) {
    for (const VariableSpec& change : changes) {
        auto found = std::find_if(into.begin(), into.end(),
                                  [&change](const VariableSpec& v) { return v.name == change.name; });
        if (found != into.end()) {
            into.erase(found);
        }
        if (!change.value.IsNull()) {
            into.push_back(change);
        }
    }
}

// Clients read the fields by position: name, type, value, private flag, and for room variables a
// fifth field, the persistent flag. Adding or reordering fields breaks the reading side.
ArrayPtr VariableArray(const VariableSpec& variable, bool ofRoom) {
    Sfs2X::Entities::Variables::VariableType type = Sfs2X::Entities::Variables::VariableType::Null;
    Sfs2X::Entities::Variables::Variable::TypeOfValue(variable.value, type);
    auto array = SFSArray::NewInstance();
    array->AddUtfString(variable.name);
    array->AddByte(static_cast<std::uint8_t>(type));
    array->Add(variable.value);
    array->AddBool(variable.isPrivate);
    if (ofRoom) {
        array->AddBool(variable.isPersistent);
    }
    return array;
}

ArrayPtr VariableList(const std::vector<VariableSpec>& variables, bool ofRoom) {
    auto list = SFSArray::NewInstance();
    for (const VariableSpec& variable : variables) {
        list->AddSFSArray(VariableArray(variable, ofRoom));
    }
    return list;
}

// The positional form of a room, used in room lists, join answers and room announcements. The two
// last shorts are present only for game rooms, so a reader has to look at the isGame flag before
// expecting them. The user count is taken at call time; update `members` before calling.
ArrayPtr RoomArray(const RoomRecord& room) {
    const RoomSpec& spec = room.spec;
    auto array = SFSArray::NewInstance();
    array->AddInt(spec.id);
    array->AddUtfString(spec.name);
    array->AddUtfString(spec.group);
    array->AddBool(spec.isGame);
    array->AddBool(spec.isHidden);
    array->AddBool(spec.isPasswordProtected);
    array->AddShort(static_cast<std::int16_t>(room.members.size()));
    array->AddShort(spec.maxUsers);
    array->AddSFSArray(VariableList(spec.variables, true));
    if (spec.isGame) {
        array->AddShort(0);
        array->AddShort(spec.maxSpectators);
    }
    return array;
}

// The player id depends on the room, so the same user is encoded differently for each one; a room
// the user is not in gives 0. Invite relies on that by passing room -1.
ArrayPtr UserArray(const UserRecord& user, std::int32_t roomId) {
    const auto playerId = user.rooms.find(roomId);
    auto array = SFSArray::NewInstance();
    array->AddInt(user.id);
    array->AddUtfString(user.name);
    array->AddShort(user.privilege);
    array->AddShort(playerId == user.rooms.end() ? 0 : playerId->second);
    array->AddSFSArray(VariableList(user.variables, false));
    return array;
}

ObjectPtr Object() {
    return SFSObject::NewInstance();
}

}  // namespace

// Every packet has this shape: controller "c", action "a", parameters "p". Null params are
// replaced by an empty object, so "p" is present in everything sent.
ObjectPtr ScriptedGameServer::Envelope(std::uint8_t controller, std::int16_t action, ObjectPtr params) {
    auto packet = SFSObject::NewInstance();
    packet->PutByte("c", controller);
    packet->PutShort("a", action);
    packet->PutSFSObject("p", params ? params : SFSObject::NewInstance());
    return packet;
}

// Passes the two extremes as compression threshold, 0 or SIZE_MAX, so the caller decides about
// compression and the server's own compressionThreshold plays no part.
std::vector<std::uint8_t> ScriptedGameServer::Frame(const ISFSObject& root, bool compress) {
    return Sfs2X::Protocol::EncodePacket(root, compress ? 0 : SIZE_MAX, SIZE_MAX);
}

// --- One socket

struct Connection : std::enable_shared_from_this<Connection> {
    // The timer shares the socket's executor, so its handlers run on the server thread like those
    // of the socket.
    Connection(ScriptedGameServer::Impl& owner, tcp::socket s)
        : impl(owner), socket(std::move(s)), timer(socket.get_executor()) {}

    void Start();
    void Write(std::vector<std::uint8_t> bytes);
    void WriteNext();
    void CloseAfterWrites();
    void Close();

    ScriptedGameServer::Impl& impl;
    tcp::socket socket;
    asio::steady_timer timer;
    Sfs2X::Protocol::PacketReader reader;
    // Packets not yet handed to the socket. With a response delay the front one stays here while
    // it is being written; without a delay packets move to inFlight first.
    std::deque<std::vector<std::uint8_t>> writes;
    std::vector<std::vector<std::uint8_t>> inFlight;  // the packets of the running write
    // True from the start of a write until WriteNext finds the queue empty. It keeps a second
    // async_write from starting on the socket while one runs, which would mix the bytes of two
    // packets.
    bool writing = false;
    bool closed = false;
    bool closeAfterWrites = false;
    // 0 until the handshake, and again 0 once another connection has taken over the session. Ids
    // start at 1, so 0 never finds a session.
    int session = 0;
    // Bytes waiting plus bytes in the running write; they are subtracted only when a write
    // completes, so a client that does not read keeps the sum high.
    std::size_t queuedBytes = 0;
    bool idleNoticeSent = false;
    std::chrono::steady_clock::time_point lastRead = std::chrono::steady_clock::now();
    std::array<std::uint8_t, 16384> buffer{};
};

// What the server remembers about a client between handshake and end. It exists before login
// (userId 0) and, when reconnection is on, survives a lost connection for a while. `held` collects
// the packets of that time, and `expiry` ends the session when the window passes.
struct Session {
    int id = 0;
    std::string token;
    std::int32_t userId = 0;
    std::string zone;
    std::set<std::string> groups;
    std::shared_ptr<Connection> connection;  // empty while the session waits for a reconnection
    std::deque<std::vector<std::uint8_t>> held;
    std::unique_ptr<asio::steady_timer> expiry;
    bool kicked = false;
    bool loginPending = false;  // an answer of the login handler is on its way
};

// A session token: 128 random bits from the kernel's cryptographic source, in hexadecimal.
std::string NewToken() {
    std::array<unsigned char, 16> bytes{};
    std::size_t filled = 0;
    // getrandom may deliver fewer bytes than asked for, so the loop goes on from where the last
    // call stopped.
    while (filled < bytes.size()) {
        const ssize_t got = ::getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got <= 0) {
            throw std::runtime_error("no random source for session tokens");
        }
        filled += static_cast<std::size_t>(got);
    }
    static const char* digits = "0123456789abcdef";
    std::string token;
    for (unsigned char byte : bytes) {
        // Two digits a byte, high half first: the byte 0xA3 gives "a3", and 16 bytes give a token
        // of 32 characters.
        token += digits[byte >> 4];
        token += digits[byte & 15];
    }
    return token;
}

// Holds the whole state of the server. Fields are read and changed on the server thread without
// locks, apart from the records (recordMutex) and the atomic connection counter.
struct ScriptedGameServer::Impl {
    asio::io_context io;
    tcp::acceptor acceptor{io};
    std::thread thread;
    std::thread::id threadId;

    std::int32_t compressionThreshold = 1024;
    std::int32_t maxMessageSize = 500000;
    bool ignoreHandshakes = false;
    // A negative code means handshakes are accepted; 0 or more makes Handshake answer with this
    // code and refuseParams.
    std::int16_t refuseCode = -1;
    std::vector<std::string> refuseParams;
    std::int16_t reconnectionSeconds = 0;
    bool acceptReconnection = true;
    std::chrono::milliseconds delay{0};
    std::map<std::string, LoginHandler> logins;
    std::map<std::string, AsyncLoginHandler> asyncLogins;
    ConnectionLimits limits;
    std::unique_ptr<asio::steady_timer> idleSweep;
    std::unique_ptr<asio::steady_timer> acceptPause;
    std::map<std::string, ExtensionHandler> extensions;
    ExitHandler exitHandler;

    std::map<std::int32_t, RoomRecord> rooms;
    // Room ids in the order they were first added, which is the order of the room lists sent to
    // clients. It has to hold exactly the keys of `rooms`, since RoomsOfGroups looks each one up
    // with at(), which throws for a missing key.
    std::vector<std::int32_t> roomOrder;
    std::map<std::int32_t, UserRecord> users;
    std::map<int, std::shared_ptr<Session>> sessions;
    std::int32_t nextUserId = 1;
    int nextSession = 1;
    // Atomic because ConnectionCount reads it from any thread. Admit raises it and
    // Connection::Close lowers it, once for each connection.
    std::atomic<std::size_t> connections{0};
    ScriptedGameServer* self = nullptr;

    mutable std::mutex recordMutex;
    mutable std::condition_variable recordChanged;
    std::vector<Request> records;
    // 0 keeps every request; otherwise only the newest ones up to this number.
    std::size_t recordLimit = 0;

    // Runs `work` on the server thread and waits for it.
    template <typename Work>
    void Run(Work work) {
        // A handler on the server thread may call public methods. Posting and then waiting there
        // would block the very thread that has to run the work, so it is done in place.
        if (std::this_thread::get_id() == threadId) {
            work();
            return;
        }
        std::promise<void> done;
        // Capturing by reference is sound because the caller stays blocked in wait() until the
        // work is done, so its locals outlive the lambda.
        asio::post(io, [&] {
            work();
            done.set_value();
        });
        done.get_future().wait();
    }

    // Every failed accept is logged and the accept armed again (after a pause when the process is out
    // of descriptors, so that the error does not spin); only closing the acceptor ends the loop.
    void Accept() {
        acceptor.async_accept([this](const boost::system::error_code& ec, tcp::socket socket) {
            if (ec == asio::error::operation_aborted || !acceptor.is_open()) {
                return;
            }
            if (ec) {
                Sfs2X::Util::Log("game server: accept failed: " + ec.message());
                const bool outOfFiles = ec == asio::error::no_descriptors || ec.value() == ENFILE ||
                                        ec.value() == ENOBUFS || ec.value() == ENOMEM;
                if (!outOfFiles) {
                    return Accept();
                }
                // Kept in a member so that the destructor can cancel the pause; a cancelled wait
                // reports an error and does not accept again.
                acceptPause = std::make_unique<asio::steady_timer>(io, std::chrono::milliseconds(100));
                acceptPause->async_wait([this](const boost::system::error_code& wait) {
                    if (!wait) {
                        Accept();
                    }
                });
                return;
            }
            Admit(std::move(socket));
            // The others already waiting are taken now, not one a turn of the loop: under a crowd the
            // loop's turns are few and far between.
            for (int more = 0; more < 256; ++more) {
                // The acceptor is non-blocking, so accept returns an error at once when nobody is
                // waiting, and that ends the loop. The cap of 256 lets reads and writes of the
                // connected clients have their turn under a steady stream of newcomers.
                tcp::socket next(io);
                boost::system::error_code failed;
                acceptor.accept(next, failed);
                if (failed) {
                    break;
                }
                Admit(std::move(next));
            }
            Accept();
        });
    }

    void Admit(tcp::socket socket) {
        // A limit of 0 means no limit. The check comes before the connection is counted: with a
        // limit of 100, the hundredth client finds 99 open and is let in, the next finds 100 and
        // is closed without an answer.
        if (limits.maxConnections > 0 && connections.load() >= limits.maxConnections) {
            Sfs2X::Util::Log("game server: connection refused, " + std::to_string(connections.load()) +
                             " connections are open (the limit)");
            boost::system::error_code ignored;
            socket.close(ignored);
            return;
        }
        boost::system::error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        auto connection = std::make_shared<Connection>(*this, std::move(socket));
        // The reader gets the size limit in force now; a later SetLimits does not reach
        // connections already admitted.
        connection->reader.SetMaxMessageSize(static_cast<std::size_t>(maxMessageSize));
        ++connections;
        // Only a weak pointer is kept here, for the idle sweep. The connection's life is held by
        // its pending handlers and its session.
        live.push_back(connection);
        connection->Start();
    }

    // Closes the connections that sent nothing for the idle time, every second.
    std::vector<std::weak_ptr<Connection>> live;
    // Rearms itself after each pass, so it goes on until the destructor resets the timer. Idleness
    // counts from the last received bytes; packets sent to the client do not extend it. Entries of
    // closed or destroyed connections leave `live` in the same pass, whether or not an idle limit
    // is set.
    void SweepIdle() {
        idleSweep = std::make_unique<asio::steady_timer>(io, std::chrono::seconds(1));
        idleSweep->async_wait([this](const boost::system::error_code& ec) {
            if (ec) {
                return;
            }
            const auto now = std::chrono::steady_clock::now();
            std::vector<std::shared_ptr<Connection>> idle;
            live.erase(std::remove_if(live.begin(), live.end(),
                                      [&](const std::weak_ptr<Connection>& weak) {
                                          const auto connection = weak.lock();
                                          if (!connection || connection->closed) {
                                              return true;
                                          }
                                          if (limits.idleSeconds > 0 &&
                                              now - connection->lastRead >
                                                  std::chrono::seconds(limits.idleSeconds)) {
                                              idle.push_back(connection);
                                          }
                                          return false;
                                      }),
                       live.end());
            // The notice first; a client that does not even take it is cut off at the next sweep.
            for (const auto& connection : idle) {
                if (connection->idleNoticeSent) {
                    ConnectionLost(connection);
                    continue;
                }
                Sfs2X::Util::Log("game server: closing a connection idle for " +
                                 std::to_string(limits.idleSeconds) + " s");
                connection->idleNoticeSent = true;
                auto message = Object();
                message->PutByte("dr", 0);
                SendTo(connection, 0, 1005, message);
                // The session is not marked as kicked, so a logged-in user whose idle connection
                // is closed can still come back within the reconnection window, if there is one.
                connection->CloseAfterWrites();
            }
            SweepIdle();
        });
    }

    // --- Sending
    std::vector<std::uint8_t> Encode(const ObjectPtr& packet) const {
        // Uses the same threshold that the handshake reply tells the client.
        return Sfs2X::Protocol::EncodePacket(*packet, static_cast<std::size_t>(compressionThreshold),
                                             SIZE_MAX);
    }
    void SendTo(const std::shared_ptr<Connection>& connection, std::uint8_t c, std::int16_t a, ObjectPtr p) {
        connection->Write(Encode(Envelope(c, a, std::move(p))));
    }
    // The one way to a client that respects a lost connection: with no connection the packet joins
    // `held`, and Reconnect sends it later in the same order.
    void SendBytesToSession(Session& session, std::vector<std::uint8_t> bytes) {
        if (session.connection) {
            session.connection->Write(std::move(bytes));
        } else {
            session.held.push_back(std::move(bytes));  // delivered on reconnection
        }
    }
    // Null for an unknown user and for one without a client (session 0). Senders treat null as
    // nothing to deliver, so rooms can mix real clients and users made by UserEnter.
    Session* SessionOfUser(std::int32_t userId) {
        const auto user = users.find(userId);
        if (user == users.end() || user->second.session == 0) {
            return nullptr;
        }
        const auto session = sessions.find(user->second.session);
        return session == sessions.end() ? nullptr : session->second.get();
    }
    void SendToUser(std::int32_t userId, std::uint8_t c, std::int16_t a, ObjectPtr p) {
        if (Session* session = SessionOfUser(userId)) {
            SendBytesToSession(*session, Encode(Envelope(c, a, std::move(p))));
        }
    }
    // `except` leaves out one member, as when the joiner has already got a fuller answer. User ids
    // are handed out from 1, so the default 0 leaves out nobody.
    void SendToRoom(std::int32_t roomId, std::uint8_t c, std::int16_t a, const ObjectPtr& p,
                    std::int32_t except = 0) {
        const auto room = rooms.find(roomId);
        if (room == rooms.end()) {
            return;
        }
        // Encoded once for all its receivers.
        const auto bytes = Encode(Envelope(c, a, p));
        for (std::int32_t member : room->second.members) {
            if (member == except) {
                continue;
            }
            if (Session* session = SessionOfUser(member)) {
                SendBytesToSession(*session, bytes);
            }
        }
    }
    // Sessions subscribed to the group plus the members of `roomId`.
    void SendToGroupAndRoom(const std::string& group, std::int32_t roomId, std::uint8_t c, std::int16_t a,
                            const ObjectPtr& p) {
        // Collecting session ids in a set gives a client that is both a subscriber and a member of
        // the room the packet once, not twice. Sessions that are not logged in are skipped even if
        // they have groups.
        std::set<int> targets;
        for (const auto& entry : sessions) {
            if (entry.second->userId != 0 && entry.second->groups.count(group)) {
                targets.insert(entry.first);
            }
        }
        const auto room = rooms.find(roomId);
        if (room != rooms.end()) {
            for (std::int32_t member : room->second.members) {
                if (Session* session = SessionOfUser(member)) {
                    targets.insert(session->id);
                }
            }
        }
        const auto bytes = Encode(Envelope(c, a, p));
        for (int id : targets) {
            // The ids just collected are still valid, because Connection::Write never ends a
            // session directly; it posts that for later.
            SendBytesToSession(*sessions[id], bytes);
        }
    }

    // --- Receiving
    void Record(const Connection& connection, std::uint8_t c, std::int16_t a, const ObjectPtr& p) {
        // Runs for each packet with a valid envelope, before anything acts on it, so refused
        // requests are on record too. The user id is the one at this moment: a login request shows
        // 0, since its user does not exist yet.
        Request request;
        request.session = connection.session;
        const auto session = sessions.find(connection.session);
        request.userId = session == sessions.end() ? 0 : session->second->userId;
        request.controller = c;
        request.action = a;
        request.params = p;
        {
            std::lock_guard<std::mutex> lock(recordMutex);
            records.push_back(request);
            if (recordLimit > 0 && records.size() > recordLimit) {
                // Trims from the front, so the newest request always stays last. With a limit of 3
                // and a fourth request arriving, the first is dropped. Extension counts on finding
                // its own request at the back.
                records.erase(records.begin(), records.end() - static_cast<std::ptrdiff_t>(recordLimit));
            }
        }
        recordChanged.notify_all();
    }

    // The gate for every request. A handshake is the only packet taken without a session; anything
    // else before it ends the connection. Controller 1 goes to the extension handlers, the rest to
    // the system requests by action number.
    void OnPacket(const std::shared_ptr<Connection>& connection, const ISFSObject& packet) {
        std::int32_t c = -1;
        std::int32_t a = -1;
        auto p = packet.GetSFSObject("p");
        if (!ReadInteger(packet, "c", c) || !ReadInteger(packet, "a", a) || !p) {
            Sfs2X::Util::Log("test server: request without a valid envelope; closing");
            return ConnectionLost(connection);
        }
        Record(*connection, static_cast<std::uint8_t>(c), static_cast<std::int16_t>(a), p);
        if (c == 0 && a == 0) {
            return Handshake(connection, *p);
        }
        const auto found = sessions.find(connection->session);
        if (found == sessions.end()) {
            Sfs2X::Util::Log("test server: request before the handshake; closing");
            return ConnectionLost(connection);
        }
        Session& session = *found->second;
        if (c == 1) {
            return Extension(session, *p);
        }
        switch (a) {
            case 1:
                return Login(connection, session, *p);
            case 4:
                return RefuseJoin(connection, *p);
            case 2:
                return Logout(connection, session);
            case 7:
                return PublicMessage(session, *p);
            case 14:
                return LeaveRoom(session, *p);
            case 15:
                return Subscribe(connection, session, *p);
            case 16:
                return Unsubscribe(connection, session, *p);
            case 29:
                return SendTo(connection, 0, 29, Object());  // the lag monitor's ping
            default:
                Sfs2X::Util::Log("game server: system request " + std::to_string(a) + " is not served");
                return SendTo(connection, 0, static_cast<std::int16_t>(a), Refusal(28, {"Not supported"}));
        }
    }

    // The common form of an error answer: code in "ec", its text parameters in "ep". It goes out
    // under the action number of the request it answers.
    static ObjectPtr Refusal(std::int16_t code, const std::vector<std::string>& params) {
        auto reply = Object();
        reply->PutShort("ec", code);
        reply->PutUtfStringArray("ep", params);
        return reply;
    }

    // Rooms are joined by the server's own logic (an extension's answer); a client's join is refused.
    void RefuseJoin(const std::shared_ptr<Connection>& connection, const ISFSObject& p) {
        // An unknown or missing room id gets code 22, an existing room code 28; neither changes
        // anything. JoinRoom is the way in.
        std::int32_t id = -1;
        ReadInteger(p, "i", id);
        if (!rooms.count(id)) {
            return SendTo(connection, 0, 4, Refusal(22, {}));
        }
        SendTo(connection, 0, 4, Refusal(28, {"Rooms are joined through the lobby"}));
    }

    void Handshake(const std::shared_ptr<Connection>& connection, const ISFSObject& p) {
        if (connection->session != 0) {
            // One session a connection: a second handshake ends the connection.
            Sfs2X::Util::Log("game server: a second handshake on one connection; closing");
            return ConnectionLost(connection);
        }
        // No answer and no session, but the connection stays open, so the client is left to its
        // own timeout.
        if (ignoreHandshakes) {
            return;
        }
        if (refuseCode >= 0) {
            auto reply = Object();
            reply->PutShort("ec", refuseCode);
            reply->PutUtfStringArray("ep", refuseParams);
            return SendTo(connection, 0, 0, reply);
        }
        if (const auto token = p.GetUtfString("rt")) {
            return Reconnect(connection, *token);
        }
        auto session = std::make_shared<Session>();
        // Session ids count up and are not reused, so a late login answer that looks up its
        // session by id cannot meet a different client's session.
        session->id = nextSession++;
        session->token = NewToken();
        session->connection = connection;
        connection->session = session->id;
        sessions[session->id] = session;
        SendTo(connection, 0, 0, HandshakeReply(*session));
    }

    // Sent for new and resumed sessions alike. It carries the compression threshold and size limit
    // in force now, so a client learns of changed limits only at its next handshake.
    ObjectPtr HandshakeReply(const Session& session) const {
        auto reply = Object();
        reply->PutUtfString("tk", session.token);
        reply->PutInt("ct", compressionThreshold);
        reply->PutInt("ms", maxMessageSize);
        return reply;
    }

    // Moves a session to a new connection. Only logged-in sessions that were not kicked can be
    // resumed; a token that matches none gets the same refusal as a server with reconnection off,
    // and the connection ends once that answer is written.
    void Reconnect(const std::shared_ptr<Connection>& connection, const std::string& token) {
        std::shared_ptr<Session> session;
        for (const auto& entry : sessions) {
            if (entry.second->userId != 0 && !entry.second->kicked &&
                entry.second->token.size() == token.size() && entry.second->token == token) {
                session = entry.second;
            }
        }
        // Only a server that announced reconnections ("rs" above 0) takes one, within its window (a
        // session whose window passed is gone).
        if (!session || !acceptReconnection || reconnectionSeconds <= 0) {
            auto reply = Object();
            reply->PutShort("ec", 28);
            reply->PutUtfStringArray("ep", {"Session reconnection failure"});
            SendTo(connection, 0, 0, reply);
            return connection->CloseAfterWrites();
        }
        if (session->connection && session->connection != connection) {
            // The old socket is still open here: it is replaced, not ended.
            session->connection->session = 0;
            session->connection->Close();
        }
        // Destroying the timer cancels the end of the window. The handshake answer must go out
        // before the held packets, which the client can only place once its session is confirmed.
        session->expiry.reset();
        session->connection = connection;
        connection->session = session->id;
        SendTo(connection, 0, 0, HandshakeReply(*session));
        while (!session->held.empty()) {
            connection->Write(std::move(session->held.front()));
            session->held.pop_front();
        }
    }

    // Missing fields become empty strings, and the decision is left to the zone's handler. An
    // asynchronous handler wins over a synchronous one for the same zone. While an asynchronous
    // answer is outstanding, a further login on that session is refused, so two answers cannot
    // race for it.
    void Login(const std::shared_ptr<Connection>& connection, Session& session, const ISFSObject& p) {
        LoginCall call;
        call.session = session.id;
        call.sessionToken = session.token;
        const auto zone = p.GetUtfString("zn");
        const auto name = p.GetUtfString("un");
        const auto hash = p.GetUtfString("pw");
        call.zone = zone ? *zone : std::string();
        call.userName = name ? *name : std::string();
        call.passwordHash = hash ? *hash : std::string();
        call.params = p.GetSFSObject("p");
        if (session.loginPending) {
            return SendTo(connection, 0, 1, Refusal(28, {"A login is already on its way"}));
        }
        const auto async = asyncLogins.find(call.zone);
        if (async != asyncLogins.end() && async->second) {
            session.loginPending = true;
            const int id = session.id;
            // The handler answers later, on the server thread; the answer finds the session by id,
            // since the connection may have gone meanwhile.
            return async->second(call, [this, id, call](const LoginAnswer& answer) {
                // A false result tells the handler that nobody was logged in, so it can undo what
                // it prepared for this user.
                const auto found = sessions.find(id);
                if (found == sessions.end() || !found->second->connection) {
                    return false;
                }
                found->second->loginPending = false;
                return Answer(found->second->connection, *found->second, call, answer);
            });
        }
        const auto handler = logins.find(call.zone);
        LoginAnswer answer;
        // A zone nobody registered is refused with code 1 and its name. A zone registered with an
        // empty handler gets the default LoginAnswer, the same one AcceptLogins gives.
        if (handler == logins.end()) {
            answer.accept = false;
            answer.errorCode = 1;
            answer.errorParams = {call.zone};
        } else if (handler->second) {
            answer = handler->second(call);
        }
        Answer(connection, session, call, answer);
    }

    // Sends the login's answer; true when the user was logged in.
    bool Answer(const std::shared_ptr<Connection>& connection, Session& session, const LoginCall& call,
                const LoginAnswer& answer) {
        if (!answer.accept) {
            SendTo(connection, 0, 1, Refusal(answer.errorCode, answer.errorParams));
            return false;
        }
        // One user a session: a second login is refused until Logout has cleared userId.
        if (session.userId != 0) {
            SendTo(connection, 0, 1, Refusal(6, {call.userName, call.zone}));
            return false;
        }
        UserRecord user;
        // The handler may fix the user id and the name; 0 and an empty string mean a fresh id and
        // the name the client asked for. A record already stored under that id is replaced.
        user.id = answer.userId != 0 ? answer.userId : NextUserId();
        user.name = answer.userName.empty() ? call.userName : answer.userName;
        user.privilege = answer.privilege;
        user.session = session.id;
        users[user.id] = user;
        session.userId = user.id;
        session.zone = call.zone;
        session.groups = std::set<std::string>(answer.groups.begin(), answer.groups.end());
        auto reply = Object();
        reply->PutUtfString("zn", call.zone);
        reply->PutUtfString("un", user.name);
        reply->PutInt("id", user.id);
        reply->PutShort("pi", user.privilege);
        reply->PutShort("rs", reconnectionSeconds);
        reply->PutSFSArray("rl", RoomsOfGroups(session.groups));
        if (answer.data) {
            reply->PutSFSObject("p", answer.data);
        }
        SendTo(connection, 0, 1, reply);
        if (!answer.variables.empty()) {
            // Sent after the login answer, because the update names the user by an id the client
            // learns from that answer.
            SetUserVariables(user.id, answer.variables);
        }
        return true;
    }

    // Ids can also come from login answers and UserEnter, so taken ones are stepped over. With 1
    // and 2 in use the first call gives 3 and the next starts at 4.
    std::int32_t NextUserId() {
        while (users.count(nextUserId)) {
            ++nextUserId;
        }
        return nextUserId++;
    }

    ArrayPtr RoomsOfGroups(const std::set<std::string>& groups) const {
        auto list = SFSArray::NewInstance();
        for (std::int32_t id : roomOrder) {
            const RoomRecord& room = rooms.at(id);
            if (groups.count(room.spec.group)) {
                list->AddSFSArray(RoomArray(room));
            }
        }
        return list;
    }

    // Ends the user but keeps the session and its connection, so the client can log in again
    // without a handshake. The steps depend on each other: the rooms are left while the user
    // record still exists, and the exit handler with room -1 runs once the user is gone. A session
    // without a user gets no answer.
    void Logout(const std::shared_ptr<Connection>& connection, Session& session) {
        if (session.userId == 0) {
            return;
        }
        const std::int32_t userId = session.userId;
        RemoveUserEverywhere(userId, 1004);
        users.erase(userId);
        session.userId = 0;
        session.groups.clear();
        NotifyExit(-1, userId);
        auto reply = Object();
        reply->PutUtfString("zn", session.zone);
        SendTo(connection, 0, 2, reply);
    }

    void PublicMessage(Session& session, const ISFSObject& p) {
        std::int32_t type = -1;
        std::int32_t roomId = -1;
        ReadInteger(p, "t", type);
        ReadInteger(p, "r", roomId);
        const auto text = p.GetUtfString("m");
        const auto user = users.find(session.userId);
        // Only type 0 is served; other types, a missing text or an unknown sender are dropped
        // without an answer.
        if (type != 0 || !text || user == users.end()) {
            return;
        }
        if (!user->second.rooms.count(roomId)) {
            // Public messages go only to a room the sender is in.
            Sfs2X::Util::Log("game server: a public message to a room its sender is not in; dropped");
            return;
        }
        SendPublicMessage(roomId, session.userId, *text, p.GetSFSObject("p"));
    }

    // Reaches every member of the room including the sender, who sees the message through this
    // echo. The public method of the same name comes here directly, so the check that the sender
    // is in the room applies only to client requests.
    void SendPublicMessage(std::int32_t roomId, std::int32_t senderId, const std::string& text,
                           const ObjectPtr& data) {
        auto message = Object();
        message->PutByte("t", 0);
        message->PutInt("r", roomId);
        message->PutInt("u", senderId);
        message->PutUtfString("m", text);
        if (data) {
            message->PutSFSObject("p", data);
        }
        SendToRoom(roomId, 0, 7, message);
    }

    void LeaveRoom(Session& session, const ISFSObject& p) {
        const auto user = users.find(session.userId);
        if (user == users.end() || user->second.rooms.empty()) {
            return;
        }
        // The default is the highest room id the user is in, used when the request names no room:
        // a user in rooms 5 and 9 leaves 9. UserExit ignores a named room the user is not in.
        std::int32_t roomId = user->second.rooms.rbegin()->first;
        ReadInteger(p, "r", roomId);
        UserExit(roomId, session.userId);
    }

    // The tests run in a fixed order: login and limit (28), unknown group (25), already subscribed
    // (24). A success answers with the rooms the group has now; later changes arrive through
    // SendToGroupAndRoom.
    void Subscribe(const std::shared_ptr<Connection>& connection, Session& session, const ISFSObject& p) {
        const auto group = p.GetUtfString("g");
        if (!group) {
            return;
        }
        auto reply = Object();
        if (session.userId == 0 || session.groups.size() >= kMaxGroups) {
            return SendTo(connection, 0, 15,
                          Refusal(28, {"Group subscriptions need a login, and are limited"}));
        }
        if (!GroupExists(*group)) {
            return SendTo(connection, 0, 15, Refusal(25, {*group}));
        }
        if (session.groups.count(*group)) {
            reply->PutShort("ec", 24);
            reply->PutUtfStringArray("ep", {*group});
            return SendTo(connection, 0, 15, reply);
        }
        session.groups.insert(*group);
        reply->PutUtfString("g", *group);
        reply->PutSFSArray("rl", RoomsOfGroups({*group}));
        SendTo(connection, 0, 15, reply);
    }

    // Limits what a client can add by subscribing. Groups given by a login answer are not cut down
    // to it, but they count towards it.
    static constexpr std::size_t kMaxGroups = 64;
    // Groups have no record of their own: one exists as long as some room carries its name, and it
    // vanishes with its last room.
    bool GroupExists(const std::string& group) const {
        return std::any_of(rooms.begin(), rooms.end(),
                           [&](const auto& entry) { return entry.second.spec.group == group; });
    }

    void Unsubscribe(const std::shared_ptr<Connection>& connection, Session& session, const ISFSObject& p) {
        const auto group = p.GetUtfString("g");
        if (!group) {
            return;
        }
        auto reply = Object();
        // erase returns the number removed, so 0 means the session was not subscribed, and the
        // answer is code 26.
        if (!session.groups.erase(*group)) {
            reply->PutShort("ec", 26);
            reply->PutUtfStringArray("ep", {*group});
            return SendTo(connection, 0, 16, reply);
        }
        reply->PutUtfString("g", *group);
        SendTo(connection, 0, 16, reply);
    }

    void Extension(Session& session, const ISFSObject& p) {
        ExtensionCall call;
        call.server = self;
        {
            std::lock_guard<std::mutex> lock(recordMutex);
            // OnPacket recorded this request just before on the same thread, and only that thread
            // adds records, so the last one is the current request.
            call.request = records.back();
        }
        call.command = call.request.Command();
        call.params = call.request.ExtensionParams();
        call.roomId = call.request.RoomId();
        (void)p;
        (void)session;
        auto handler = extensions.find(call.command);
        if (handler == extensions.end()) {
            handler = extensions.find("");  // the handler of every other command, if any
        }
        // With neither a handler for the command nor a catch-all, the request is only recorded;
        // the client gets no answer.
        if (handler != extensions.end()) {
            handler->second(call);
        }
    }

    // --- The world
    void RemoveUserEverywhere(std::int32_t userId, std::int16_t notice) {
        // Takes the user out of each room, telling those who stay. Notice 1004 names the room,
        // while the other notice, 1002, names just the user. The user record itself stays; the
        // callers erase it afterwards.
        const auto user = users.find(userId);
        if (user == users.end()) {
            return;
        }
        // A copy, because the user's own map is cleared below while the list is still needed for
        // the exit handler.
        const auto joined = user->second.rooms;
        for (const auto& entry : joined) {
            auto& members = rooms[entry.first].members;
            members.erase(std::remove(members.begin(), members.end(), userId), members.end());
            auto message = Object();
            if (notice == 1004) {
                message->PutInt("r", entry.first);
            }
            message->PutInt("u", userId);
            // The user is already off the members list, so the notice reaches only the others.
            SendToRoom(entry.first, 0, notice, message);
        }
        user->second.rooms.clear();
        // Exit handlers run after all rooms are up to date, so one that looks at the world or
        // sends to a room no longer meets the user there. They may change users and rooms
        // themselves, which is why the `user` iterator is not used from here on.
        for (const auto& entry : joined) {
            NotifyExit(entry.first, userId);
        }
    }

    // The handler gets a room id for leaving one room and -1 when the user is gone from the server
    // altogether.
    void NotifyExit(std::int32_t roomId, std::int32_t userId) {
        if (exitHandler) {
            exitHandler(roomId, userId);
        }
    }

    void UserExit(std::int32_t roomId, std::int32_t userId) {
        const auto room = rooms.find(roomId);
        const auto user = users.find(userId);
        if (room == rooms.end() || user == users.end() || !user->second.rooms.count(roomId)) {
            return;
        }
        auto message = Object();
        message->PutInt("r", roomId);
        message->PutInt("u", userId);
        // Sent before the member is removed, unlike in RemoveUserEverywhere, so the leaving client
        // gets the notice too and learns that it is out.
        SendToRoom(roomId, 0, 1004, message);
        auto& members = room->second.members;
        members.erase(std::remove(members.begin(), members.end(), userId), members.end());
        user->second.rooms.erase(roomId);
        // A user without a client exists only through its rooms, so the record goes with the last
        // one. A connected user stays, in no room.
        if (user->second.session == 0 && user->second.rooms.empty()) {
            users.erase(user);
        }
        NotifyExit(roomId, userId);
    }

    void SetUserVariables(std::int32_t userId, const std::vector<VariableSpec>& variables) {
        const auto user = users.find(userId);
        if (user == users.end()) {
            return;
        }
        MergeVariables(user->second.variables, variables);
        auto message = Object();
        message->PutInt("u", userId);
        // Only the changes are sent, not the merged list; nulls in it tell the clients about
        // removals.
        message->PutSFSArray("vl", VariableList(variables, false));
        // The user is always among the targets, even in no room, and the set keeps someone who
        // shares several rooms with the user from getting the update more than once.
        std::set<std::int32_t> targets{userId};
        for (const auto& entry : user->second.rooms) {
            const auto& members = rooms[entry.first].members;
            targets.insert(members.begin(), members.end());
        }
        for (std::int32_t target : targets) {
            SendToUser(target, 0, 12, message);
        }
    }

    // --- Connections
    void ConnectionLost(const std::shared_ptr<Connection>& connection) {
        // The common end of a connection, whatever the cause. Repeated calls are harmless, as the
        // first one sets `closed`. The session follows only if this connection is still its
        // current one, so a replaced socket does not take the resumed session down.
        if (connection->closed) {
            return;
        }
        connection->Close();
        const auto found = sessions.find(connection->session);
        if (found == sessions.end() || found->second->connection != connection) {
            return;
        }
        // A copy of the shared pointer: EndSession erases the map entry and must not destroy the
        // session it is working on.
        const std::shared_ptr<Session> session = found->second;
        session->connection.reset();
        if (session->userId != 0 && reconnectionSeconds > 0 && !session->kicked) {
            // Frozen: its messages are held until the client comes back or the window passes.
            session->expiry =
                std::make_unique<asio::steady_timer>(io, std::chrono::seconds(reconnectionSeconds));
            session->expiry->async_wait([this, session](const boost::system::error_code& ec) {
                // A timer that has already fired cannot be cancelled any more and reports no
                // error, so the test for a new connection is what protects a client that came back
                // at the last moment.
                if (!ec && !session->connection) {
                    EndSession(*session);
                }
            });
            return;
        }
        EndSession(*session);
    }

    // Needs a caller that holds the session by shared pointer, since erasing it from the map may
    // drop the last other reference. The user leaves the rooms while its record still exists, and
    // the handler hears -1 only after both user and session are gone.
    void EndSession(Session& session) {
        const std::int32_t userId = session.userId;
        if (userId != 0) {
            RemoveUserEverywhere(userId, 1002);
            users.erase(userId);
        }
        sessions.erase(session.id);
        if (userId != 0) {
            NotifyExit(-1, userId);
        }
    }
};

// --- Connection

void Connection::Start() {
    // Arms a single read and is called again after each one, so reads never overlap on the shared
    // buffer. The handler's copy of `self` keeps the connection alive while the read is pending.
    auto self = shared_from_this();
    socket.async_read_some(asio::buffer(buffer), [self](const boost::system::error_code& ec, std::size_t n) {
        if (self->closed) {
            return;
        }
        if (ec) {
            return self->impl.ConnectionLost(self);
        }
        self->lastRead = std::chrono::steady_clock::now();
        self->reader.Append(self->buffer.data(), n);
        // One read may bring several packets or only part of one: all complete packets are handled
        // now, and the rest waits in the reader for more bytes.
        for (;;) {
            ObjectPtr packet;
            std::string error;
            const auto status = self->reader.Next(packet, error);
            if (status == Sfs2X::Protocol::PacketReader::Status::NeedMore) {
                break;
            }
            if (status == Sfs2X::Protocol::PacketReader::Status::Error) {
                Sfs2X::Util::Log("test server: malformed request: " + error);
                return self->impl.ConnectionLost(self);
            }
            self->impl.OnPacket(self, *packet);
            // Handling a packet can end the connection, through a bad envelope or a handler that
            // drops the user. The packets behind it are then left unread.
            if (self->closed) {
                return;
            }
        }
        self->Start();
    });
}

void Connection::Write(std::vector<std::uint8_t> bytes) {
    if (closed) {
        return;
    }
    const std::size_t limit = impl.limits.maxQueuedBytes;
    // A limit of 0 turns the check off. With a limit of 1000000 and 900000 bytes queued, a packet
    // of 200000 is not queued and the client is dropped.
    if (limit > 0 && queuedBytes + bytes.size() > limit) {
        // A client that stops reading is dropped before its queue eats the server's memory.
        Sfs2X::Util::Log("game server: a client stopped reading (" + std::to_string(queuedBytes) +
                         " bytes queued); dropping it");
        // Posted, not called: the callers are often walking through room members or sessions, and
        // ending a session here would change those containers under them.
        auto self = shared_from_this();
        return asio::post(impl.io, [self] { self->impl.ConnectionLost(self); });
    }
    queuedBytes += bytes.size();
    writes.push_back(std::move(bytes));
    if (!writing) {
        WriteNext();
    }
}

// Takes the next packets from the queue, and is called again by each completed write until the
// queue is empty. Only then is a requested close carried out, so CloseAfterWrites loses nothing
// that was queued before it.
void Connection::WriteNext() {
    if (closed) {
        return;
    }
    if (writes.empty()) {
        writing = false;
        if (closeAfterWrites) {
            impl.ConnectionLost(shared_from_this());
        }
        return;
    }
    writing = true;
    auto self = shared_from_this();
    if (impl.delay.count() == 0) {
        // Everything queued goes in one write: a crowd's broadcasts cost one system call a client,
        // not one a message.
        inFlight.clear();
        std::vector<asio::const_buffer> buffers;
        std::size_t bytes = 0;
        while (!writes.empty() && buffers.size() < 64) {
            inFlight.push_back(std::move(writes.front()));
            writes.pop_front();
            bytes += inFlight.back().size();
        }
        // The buffers only point to the bytes. inFlight owns them and must stay unchanged until
        // the completion handler clears it.
        for (const auto& packet : inFlight) {
            buffers.push_back(asio::buffer(packet));
        }
        asio::async_write(socket, buffers, [self, bytes](const boost::system::error_code& ec, std::size_t) {
            if (self->closed) {
                return;
            }
            if (ec) {
                return self->impl.ConnectionLost(self);
            }
            self->queuedBytes -= bytes;
            self->inFlight.clear();
            self->WriteNext();
        });
        return;
    }
    // The delayed way sends one packet a write and waits before each: with a delay of 100 ms,
    // three queued packets leave after about 100, 200 and 300 ms. The packet stays at the front of
    // `writes` meanwhile; adding to the end of a deque does not move its elements, so the buffer
    // stays valid.
    auto write = [self] {
        asio::async_write(self->socket, asio::buffer(self->writes.front()),
                          [self](const boost::system::error_code& ec, std::size_t) {
                              if (self->closed) {
                                  return;
                              }
                              if (ec) {
                                  return self->impl.ConnectionLost(self);
                              }
                              self->queuedBytes -= self->writes.front().size();
                              self->writes.pop_front();
                              self->WriteNext();
                          });
    };
    if (impl.delay.count() > 0) {
        timer.expires_after(impl.delay);
        timer.async_wait([self, write](const boost::system::error_code& ec) {
            if (!ec && !self->closed) {
                write();
            }
        });
    } else {
        write();
    }
}

// Lets the queue drain and then ends the connection. With nothing being written, WriteNext finds
// the queue empty and closes at once, so queue the farewell packet before calling this.
void Connection::CloseAfterWrites() {
    closeAfterWrites = true;
    if (!writing) {
        WriteNext();
    }
}

// Closes the socket alone and leaves the session as it is; ConnectionLost is the call that also
// looks after the session. The `closed` flag keeps the counter from going down twice, and the
// pending handlers see it and stop.
void Connection::Close() {
    if (closed) {
        return;
    }
    closed = true;
    --impl.connections;
    boost::system::error_code ignored;
    timer.cancel();
    socket.shutdown(tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
}

// --- Public methods

ScriptedGameServer::ScriptedGameServer() : ScriptedGameServer(0) {}

// With port 0 the system picks a free port, so port_ is read back from the bound socket. A failure
// to open, bind or listen throws before the thread is started.
ScriptedGameServer::ScriptedGameServer(unsigned short port) : impl_(std::make_unique<Impl>()) {
    impl_->self = this;
    const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), port);
    impl_->acceptor.open(endpoint.protocol());
    impl_->acceptor.set_option(tcp::acceptor::reuse_address(true));
    impl_->acceptor.bind(endpoint);
    impl_->acceptor.listen();
    impl_->acceptor.non_blocking(true);  // the accept handler drains the waiting connections
    port_ = impl_->acceptor.local_endpoint().port();
    // Both only arm their first wait; nothing runs before io.run(), so they can be called from
    // this thread.
    impl_->Accept();
    impl_->SweepIdle();
    std::promise<void> started;
    impl_->thread = std::thread([this, &started] {
        impl_->threadId = std::this_thread::get_id();
        started.set_value();
        impl_->io.run();
    });
    // Waits until threadId is set. Without it, an early Run could compare against an id that is
    // still being written.
    started.get_future().wait();
}

ScriptedGameServer::~ScriptedGameServer() {
    // The teardown runs on the server thread, so it cannot overlap a handler. Only then is the
    // loop stopped and the thread joined; work still waiting in After is dropped.
    impl_->Run([this] {
        boost::system::error_code ignored;
        impl_->acceptor.close(ignored);
        impl_->idleSweep.reset();
        impl_->acceptPause.reset();
        for (auto& entry : impl_->sessions) {
            if (entry.second->connection) {
                entry.second->connection->Close();
            }
            entry.second->expiry.reset();
        }
        impl_->sessions.clear();
    });
    impl_->io.stop();
    impl_->thread.join();
}

// The threshold applies to the next packet sent, but clients know only the values from their
// handshake, so call this before they connect.
void ScriptedGameServer::SetLimits(std::int32_t compressionThreshold, std::int32_t maxMessageSize) {
    impl_->Run([&] {
        impl_->compressionThreshold = compressionThreshold;
        impl_->maxMessageSize = maxMessageSize;
    });
}

// A negative code switches the refusals off again.
void ScriptedGameServer::RefuseHandshakes(std::int16_t code, std::vector<std::string> params) {
    impl_->Run([&] {
        impl_->refuseCode = code;
        impl_->refuseParams = params;
    });
}

void ScriptedGameServer::IgnoreHandshakes(bool ignore) {
    impl_->Run([&] { impl_->ignoreHandshakes = ignore; });
}

void ScriptedGameServer::SetLoginHandler(const std::string& zone, LoginHandler handler) {
    impl_->Run([&] { impl_->logins[zone] = handler; });
}

void ScriptedGameServer::SetAsyncLoginHandler(const std::string& zone, AsyncLoginHandler handler) {
    impl_->Run([&] { impl_->asyncLogins[zone] = handler; });
}

void ScriptedGameServer::SetConnectionLimits(const ConnectionLimits& limits) {
    impl_->Run([&] { impl_->limits = limits; });
}

void ScriptedGameServer::AcceptLogins(const std::string& zone) {
    SetLoginHandler(zone, [](const LoginCall&) { return LoginAnswer(); });
}

// Clients are told this number in the login answer, so set it before they log in. 0 turns
// reconnection off: a lost connection then ends its session at once.
void ScriptedGameServer::SetReconnectionSeconds(std::int16_t seconds) {
    impl_->Run([&] { impl_->reconnectionSeconds = seconds; });
}

void ScriptedGameServer::SetAcceptReconnection(bool accept) {
    impl_->Run([&] { impl_->acceptReconnection = accept; });
}

// A later handler for the same command replaces the earlier one. The empty command registers the
// handler for all commands without one of their own.
void ScriptedGameServer::OnExtension(const std::string& command, ExtensionHandler handler) {
    impl_->Run([&] { impl_->extensions[command] = handler; });
}

void ScriptedGameServer::OnExit(ExitHandler handler) {
    impl_->Run([&] { impl_->exitHandler = handler; });
}

// Returns at once, and the work runs on the server thread, where it must not block. The timer is
// held by its own handler, which keeps it alive until it fires.
void ScriptedGameServer::After(std::chrono::milliseconds delay, std::function<void()> work) {
    Impl& impl = *impl_;
    asio::post(impl.io, [&impl, delay, work = std::move(work)] {
        auto timer = std::make_shared<asio::steady_timer>(impl.io, delay);
        timer->async_wait([timer, work](const boost::system::error_code& ec) {
            if (!ec) {
                work();
            }
        });
    });
}

void ExtensionCall::Reply(ObjectPtr answer) const {
    Reply(command, std::move(answer));
}

// Goes to the user who sent the request, with the room the request named. A request from before
// login has user 0, for whom there is no session, so its answer is dropped.
void ExtensionCall::Reply(const std::string& answerCommand, ObjectPtr answer) const {
    server->SendExtension(request.userId, answerCommand, std::move(answer), roomId);
}

void ScriptedGameServer::SendExtension(std::int32_t userId, const std::string& command, ObjectPtr params,
                                       std::int32_t roomId) {
    impl_->Run([&] {
        auto message = Object();
        message->PutUtfString("c", command);
        message->PutSFSObject("p", params ? params : Object());
        if (roomId >= 0) {
            message->PutInt("r", roomId);
        }
        impl_->SendToUser(userId, 1, 13, message);
    });
}

void ScriptedGameServer::SendExtensionToRoom(std::int32_t roomId, const std::string& command,
                                             ObjectPtr params) {
    impl_->Run([&] {
        auto message = Object();
        message->PutUtfString("c", command);
        message->PutSFSObject("p", params ? params : Object());
        message->PutInt("r", roomId);
        impl_->SendToRoom(roomId, 1, 13, message);
    });
}

void ScriptedGameServer::JoinRoom(std::int32_t userId, std::int32_t roomId) {
    impl_->Run([&] {
        const auto room = impl_->rooms.find(roomId);
        const auto user = impl_->users.find(userId);
        if (room == impl_->rooms.end() || user == impl_->users.end()) {
            return;
        }
        auto& members = room->second.members;
        // Joining a room twice does not add a second entry, though the player id is worked out
        // anew and both messages are sent again.
        if (std::find(members.begin(), members.end(), userId) == members.end()) {
            members.push_back(userId);
        }
        // The lowest player id nobody else in the room holds.
        std::set<std::int16_t> taken;
        for (std::int32_t member : members) {
            const auto other = impl_->users.find(member);
            // The joiner's own id is left out, so it does not block itself on a repeated join. If
            // the others hold 1, 2 and 4, the joiner gets 3.
            if (member != userId && other != impl_->users.end() && other->second.rooms.count(roomId)) {
                taken.insert(other->second.rooms.at(roomId));
            }
        }
        std::int16_t playerId = 1;
        while (taken.count(playerId)) {
            ++playerId;
        }
        // Set before the messages are built, because UserArray reads the player id from here. The
        // joiner gets the room with the full user list, itself included; the others get only the
        // newcomer.
        user->second.rooms[roomId] = playerId;
        auto reply = Object();
        reply->PutSFSArray("r", RoomArray(room->second));
        auto list = SFSArray::NewInstance();
        for (std::int32_t member : members) {
            list->AddSFSArray(UserArray(impl_->users[member], roomId));
        }
        reply->PutSFSArray("ul", list);
        impl_->SendToUser(userId, 0, 4, reply);
        auto notice = Object();
        notice->PutInt("r", roomId);
        notice->PutSFSArray("u", UserArray(user->second, roomId));
        impl_->SendToRoom(roomId, 0, 1000, notice, userId);
    });
}

void ScriptedGameServer::AddRoom(const RoomSpec& spec) {
    impl_->Run([&] {
        auto& room = impl_->rooms[spec.id];
        // An empty name shows that the entry was just created by the lookup above, so rooms need a
        // name. Adding a known id replaces the spec but keeps its members and its place in the
        // order.
        if (room.spec.name.empty()) {
            impl_->roomOrder.push_back(spec.id);
        }
        room.spec = spec;
        auto message = Object();
        message->PutSFSArray("r", RoomArray(room));
        // Room -1 stands for no room, so only the subscribers of the group are told.
        impl_->SendToGroupAndRoom(spec.group, -1, 0, 6, message);
    });
}

void ScriptedGameServer::RemoveRoom(std::int32_t roomId) {
    impl_->Run([&] {
        const auto room = impl_->rooms.find(roomId);
        if (room == impl_->rooms.end()) {
            return;
        }
        auto message = Object();
        message->PutInt("r", roomId);
        // Sent first, since the receivers are found through the room's members. Users lose the
        // room without a call to the exit handler.
        impl_->SendToGroupAndRoom(room->second.spec.group, roomId, 0, 1003, message);
        for (std::int32_t member : room->second.members) {
            impl_->users[member].rooms.erase(roomId);
        }
        impl_->rooms.erase(room);
        impl_->roomOrder.erase(std::remove(impl_->roomOrder.begin(), impl_->roomOrder.end(), roomId),
                               impl_->roomOrder.end());
    });
}

void ScriptedGameServer::SetRoomVariables(std::int32_t roomId, const std::vector<VariableSpec>& variables) {
    impl_->Run([&] {
        const auto room = impl_->rooms.find(roomId);
        if (room == impl_->rooms.end()) {
            return;
        }
        // The merged list is kept for clients who get the room later; those already there receive
        // just the changes.
        MergeVariables(room->second.spec.variables, variables);
        auto message = Object();
        message->PutInt("r", roomId);
        message->PutSFSArray("vl", VariableList(variables, true));
        impl_->SendToGroupAndRoom(room->second.spec.group, roomId, 0, 11, message);
    });
}

void ScriptedGameServer::SetUserVariables(std::int32_t userId, const std::vector<VariableSpec>& variables) {
    impl_->Run([&] { impl_->SetUserVariables(userId, variables); });
}

void ScriptedGameServer::UserEnter(std::int32_t roomId, const UserSpec& spec) {
    impl_->Run([&] {
        const auto room = impl_->rooms.find(roomId);
        if (room == impl_->rooms.end()) {
            return;
        }
        // A new id creates a user without a client (session 0); an existing one keeps its session
        // and rooms, while its name, privilege and variables are overwritten. The player id comes
        // from the spec and is not checked against the others in the room.
        UserRecord& user = impl_->users[spec.id];
        user.id = spec.id;
        user.name = spec.name;
        user.privilege = spec.privilege;
        user.variables = spec.variables;
        user.rooms[roomId] = spec.playerId;
        auto notice = Object();
        notice->PutInt("r", roomId);
        notice->PutSFSArray("u", UserArray(user, roomId));
        impl_->SendToRoom(roomId, 0, 1000, notice, spec.id);
        room->second.members.push_back(spec.id);
    });
}

void ScriptedGameServer::UserExit(std::int32_t roomId, std::int32_t userId) {
    impl_->Run([&] { impl_->UserExit(roomId, userId); });
}

void ScriptedGameServer::SendPublicMessage(std::int32_t roomId, std::int32_t senderId,
                                           const std::string& text, ObjectPtr data) {
    impl_->Run([&] { impl_->SendPublicMessage(roomId, senderId, text, data); });
}

void ScriptedGameServer::Invite(std::int32_t userId, const UserSpec& inviter, std::int16_t seconds,
                                ObjectPtr params, std::int32_t invitationId) {
    impl_->Run([&] {
        // A record made just for encoding: the inviter need not exist in the world, and room -1
        // gives it player id 0.
        UserRecord record;
        record.id = inviter.id;
        record.name = inviter.name;
        record.privilege = inviter.privilege;
        record.variables = inviter.variables;
        auto message = Object();
        message->PutSFSArray("u", UserArray(record, -1));
        message->PutShort("t", seconds);
        message->PutInt("ii", invitationId);
        if (params) {
            message->PutSFSObject("p", params);
        }
        impl_->SendToUser(userId, 0, 300, message);
    });
}

// Behaves like a broken network: no notice is sent, and the session is held for a return when
// reconnection is on.
void ScriptedGameServer::DropConnection(std::int32_t userId) {
    impl_->Run([&] {
        if (Session* session = impl_->SessionOfUser(userId)) {
            if (session->connection) {
                impl_->ConnectionLost(session->connection);
            }
        }
    });
}

void ScriptedGameServer::Kick(std::int32_t userId, std::uint8_t reason) {
    impl_->Run([&] {
        Session* session = impl_->SessionOfUser(userId);
        if (!session || !session->connection) {
            return;
        }
        // Set before the connection closes, so that ConnectionLost ends the session instead of
        // holding it and Reconnect refuses its token.
        session->kicked = true;
        auto message = Object();
        message->PutByte("dr", reason);
        impl_->SendTo(session->connection, 0, 1005, message);
        session->connection->CloseAfterWrites();
    });
}

// The bytes go out without envelope or encoding, so the caller supplies a whole packet, for
// example from Frame, or deliberately something else. They are held like other packets while the
// client is away.
void ScriptedGameServer::SendRaw(std::int32_t userId, std::vector<std::uint8_t> bytes) {
    impl_->Run([&] {
        if (Session* session = impl_->SessionOfUser(userId)) {
            impl_->SendBytesToSession(*session, std::move(bytes));
        }
    });
}

void ScriptedGameServer::SetResponseDelay(std::chrono::milliseconds delay) {
    impl_->Run([&] { impl_->delay = delay; });
}

// Takes the record's mutex instead of going through Run. Records beyond the new limit go when the
// next request arrives.
void ScriptedGameServer::SetRecordLimit(std::size_t count) {
    std::lock_guard<std::mutex> lock(impl_->recordMutex);
    impl_->recordLimit = count;
}

// Returns a copy, so the caller can look through it while the server goes on recording.
std::vector<Request> ScriptedGameServer::Requests() const {
    std::lock_guard<std::mutex> lock(impl_->recordMutex);
    return impl_->records;
}

std::vector<Request> ScriptedGameServer::ExtensionRequests(const std::string& command) const {
    std::vector<Request> found;
    for (const Request& request : Requests()) {
        if (request.IsExtension() && request.Command() == command) {
            found.push_back(request);
        }
    }
    return found;
}

// Requests recorded before the call count as well, so a match may return at once. `match` runs
// with the record's mutex held and must not call Requests or another method that takes it. Do not
// wait here on the server thread, which is the one that records new requests.
bool ScriptedGameServer::WaitForRequest(const std::function<bool(const Request&)>& match,
                                        std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(impl_->recordMutex);
    return impl_->recordChanged.wait_for(
        lock, timeout, [&] { return std::any_of(impl_->records.begin(), impl_->records.end(), match); });
}

bool ScriptedGameServer::WaitForExtension(const std::string& command,
                                          std::chrono::milliseconds timeout) const {
    return WaitForRequest([&](const Request& r) { return r.IsExtension() && r.Command() == command; },
                          timeout);
}

// Counts open sockets, including those that have not made a handshake or logged in.
std::size_t ScriptedGameServer::ConnectionCount() const {
    return impl_->connections.load();
}

// Finds only users with a session, so those made by UserEnter are passed over; 0 means nobody was
// found. If several share the name, the highest id wins, as the map is walked in rising order.
std::int32_t ScriptedGameServer::UserIdOf(const std::string& name) const {
    std::int32_t id = 0;
    const_cast<Impl&>(*impl_).Run([&] {
        for (const auto& entry : impl_->users) {
            if (entry.second.name == name && entry.second.session != 0) {
                id = entry.first;
            }
        }
    });
    return id;
}

}  // namespace sfstest
