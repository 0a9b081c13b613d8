/*
 * Speaks the SFS2X packet protocol over one blocking loopback socket. Send wraps parameters in an
 * envelope and writes all of it; Next turns received bytes into single packets, and WaitFor
 * filters those for an expected reply. Handshake and Login are built on Send and WaitFor, and
 * belong in that order because the login hash uses the token the handshake stored. An fd_ of -1
 * marks the closed state, whether the caller closed it or a read found the connection gone.
 */
#include "support/RawSfsClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "platform/sfs2x/Entities/EntityRead.h"
#include "platform/sfs2x/Util/PasswordUtil.h"

namespace support {

using Sfs2X::Entities::Data::SFSObject;

RawSfsClient::~RawSfsClient() {
    Close();
}

// May be called again on a used client: the old socket is closed first, while the token and the
// received bytes carry over.
bool RawSfsClient::Connect(unsigned short port) {
    Close();
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) {
        return false;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        Close();
        return false;
    }
    int yes = 1;
    ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    // A new reader, so that half a packet left from an earlier connection is not joined to this
    // stream.
    reader_ = Sfs2X::Protocol::PacketReader();
    return true;
}

void RawSfsClient::Close() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

// True means the socket took every byte, not that the server has answered.
bool RawSfsClient::Send(std::uint8_t controller, std::int16_t action, ObjectPtr params) {
    if (fd_ < 0) {
        return false;
    }
    auto envelope = SFSObject::NewInstance();
    envelope->PutByte("c", controller);
    envelope->PutShort("a", action);
    envelope->PutSFSObject("p", params ? params : SFSObject::NewInstance());
    const auto bytes = Sfs2X::Protocol::EncodePacket(*envelope, 1024, SIZE_MAX);
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed connection into an error instead of a SIGPIPE that would end the test.
        const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return false;
        }
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

// The caller's parameters end up two levels deep: the envelope's `p` holds the command, the room
// and an inner `p`.
bool RawSfsClient::SendExtension(const std::string& command, ObjectPtr params, std::int32_t roomId) {
    auto p = SFSObject::NewInstance();
    p->PutUtfString("c", command);
    p->PutInt("r", roomId);
    p->PutSFSObject("p", params ? params : SFSObject::NewInstance());
    return Send(1, 13, p);
}

RawSfsClient::ObjectPtr RawSfsClient::Next(int timeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        ObjectPtr packet;
        std::string error;
        // The reader is asked before the socket because one recv can bring several packets. Those
        // left over serve later calls, even after the socket has closed.
        const auto status = reader_.Next(packet, error);
        if (status == Sfs2X::Protocol::PacketReader::Status::Packet) {
            return packet;
        }
        if (status == Sfs2X::Protocol::PacketReader::Status::Error || fd_ < 0) {
            return {};
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now())
                .count();
        if (left <= 0) {
            return {};
        }
        pollfd wait{fd_, POLLIN, 0};
        const int ready = ::poll(&wait, 1, static_cast<int>(left));
        // A signal is not a timeout: the loop goes round and works out the remaining time again.
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            return {};
        }
        std::uint8_t buffer[16384];
        const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
        // Zero is the server's orderly close and a negative value a failure; closing here is what
        // lets WaitClosed see either.
        if (n <= 0) {
            Close();
            return {};
        }
        received_.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(n));
        reader_.Append(buffer, static_cast<std::size_t>(n));
    }
}

RawSfsClient::ObjectPtr RawSfsClient::WaitFor(std::uint8_t controller, std::int16_t action,
                                              const std::string& command, int timeoutMs) {
    // One deadline covers all the skipped packets, so a stream of unrelated traffic cannot prolong
    // the wait.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now())
                .count();
        const ObjectPtr packet = left > 0 ? Next(static_cast<int>(left)) : ObjectPtr();
        if (!packet) {
            return {};
        }
        std::int32_t c = -1, a = -1;
        Sfs2X::Entities::ReadInteger(*packet, "c", c);
        Sfs2X::Entities::ReadInteger(*packet, "a", a);
        // The action counts for controller 0 alone. WaitFor(1, 13, "x") takes a controller 1
        // packet by its command "x", whatever its action. Skipped packets are dropped, so a later
        // call cannot find them.
        if (c != controller || (controller == 0 && a != action)) {
            continue;
        }
        const ObjectPtr p = Params(packet);
        const auto cmd = p->GetUtfString("c");
        if (!command.empty() && (!cmd || *cmd != command)) {
            continue;
        }
        // Extension replies are unwrapped to their inner `p`; without one the outer parameters are
        // returned.
        return controller == 1 ? (p->GetSFSObject("p") ? p->GetSFSObject("p") : p) : p;
    }
}

// A close shows only when reading, so packets are read in slices of 50 ms and discarded; their
// bytes stay in Received().
bool RawSfsClient::WaitClosed(int timeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (fd_ >= 0 && std::chrono::steady_clock::now() < end) {
        Next(50);
    }
    return fd_ < 0;
}

RawSfsClient::ObjectPtr RawSfsClient::Handshake(const std::string& reconnectionToken) {
    auto p = SFSObject::NewInstance();
    p->PutUtfString("api", "1.8.0");
    p->PutUtfString("cl", "C++");
    if (!reconnectionToken.empty()) {
        p->PutUtfString("rt", reconnectionToken);
    }
    if (!Send(0, 0, p)) {
        return {};
    }
    const ObjectPtr reply = WaitFor(0, 0, "", 15000);
    // A reply without a token leaves the earlier one in place.
    if (reply && reply->GetUtfString("tk")) {
        token_ = *reply->GetUtfString("tk");
    }
    return reply;
}

RawSfsClient::ObjectPtr RawSfsClient::Login(const std::string& zone, const std::string& user,
                                            const std::string& password, ObjectPtr params) {
    auto p = SFSObject::NewInstance();
    p->PutUtfString("zn", zone);
    p->PutUtfString("un", user);
    // The token goes before the password in the hash, and an empty password is sent empty, not
    // hashed.
    p->PutUtfString("pw", password.empty() ? "" : Sfs2X::Util::PasswordUtil::MD5Password(token_ + password));
    if (params) {
        p->PutSFSObject("p", params);
    }
    return Send(0, 1, p) ? WaitFor(0, 1, "", 15000) : ObjectPtr();
}

// The result is never empty: a missing envelope or `p` gives a new, empty object, which lets
// WaitFor read the command without a check.
RawSfsClient::ObjectPtr Params(const RawSfsClient::ObjectPtr& envelope) {
    const auto p = envelope ? envelope->GetSFSObject("p") : RawSfsClient::ObjectPtr();
    return p ? p : RawSfsClient::ObjectPtr(SFSObject::NewInstance());
}

// Empty parameters give -1 too, so a caller must check the reply itself to tell a timeout from
// success.
int ErrorCode(const RawSfsClient::ObjectPtr& params) {
    std::int32_t code = -1;
    if (params) {
        Sfs2X::Entities::ReadInteger(*params, "ec", code);
    }
    return code;
}

}  // namespace support
