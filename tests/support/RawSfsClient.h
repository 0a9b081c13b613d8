#pragma once
// A bare SFS2X client over a blocking loopback socket, for hostile and load tests of a server: it
// sends exactly the envelopes it is told to (a second handshake, a reconnection token of its own
// choosing, requests out of order) and reads the server's packets one by one with a time limit. It
// keeps every byte it received, so a test can look for what must never reach a client.
//
// Threads: one client belongs to one thread; many clients may run on many threads.

#include <boost/shared_ptr.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sfs2x/Entities/Data/ISFSObject.h"
#include "platform/sfs2x/Protocol/PacketCodec.h"

namespace support {

class RawSfsClient {
public:
    using ObjectPtr = boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject>;

    RawSfsClient() = default;
    ~RawSfsClient();
    RawSfsClient(const RawSfsClient&) = delete;
    RawSfsClient& operator=(const RawSfsClient&) = delete;

    bool Connect(unsigned short port);
    void Close();
    bool Send(std::uint8_t controller, std::int16_t action, ObjectPtr params);
    bool SendExtension(const std::string& command, ObjectPtr params, std::int32_t roomId = -1);
    // The next packet's envelope {c, a, p}; empty when none came within the time or the socket closed.
    ObjectPtr Next(int timeoutMs = 5000);
    // The next packet of this controller and action (and extension command), skipping others.
    ObjectPtr WaitFor(std::uint8_t controller, std::int16_t action, const std::string& command = "",
                      int timeoutMs = 5000);
    // True once the server closed the connection (reading on until then).
    bool WaitClosed(int timeoutMs = 5000);

    // The handshake (with a reconnection token when not empty); its reply's parameters, or empty.
    ObjectPtr Handshake(const std::string& reconnectionToken = "");
    // A login with the password hashed by the session token as the client library does; the reply's
    // parameters ("ec" on a refusal), or empty.
    ObjectPtr Login(const std::string& zone, const std::string& user, const std::string& password,
                    ObjectPtr params = {});

    const std::string& Token() const { return token_; }
    const std::string& Received() const { return received_; }
    bool IsOpen() const { return fd_ >= 0; }

private:
    int fd_ = -1;
    std::string token_;
    std::string received_;
    Sfs2X::Protocol::PacketReader reader_;
};

// The parameter `p` of an envelope, and an error reply's code (-1: no error).
RawSfsClient::ObjectPtr Params(const RawSfsClient::ObjectPtr& envelope);
int ErrorCode(const RawSfsClient::ObjectPtr& params);

}  // namespace support
