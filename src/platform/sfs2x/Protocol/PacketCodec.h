#pragma once
// Packet framing: a header byte of flags, a 2- or 4-byte big-endian length, then the root object,
// zlib-compressed when it is longer than the compression threshold.
//
// PacketReader cuts packets out of a TCP byte stream (one read may hold several packets or part of
// one). It refuses, before buffering the payload, any packet longer than its packet cap, and inflates
// compressed payloads only up to its inflated cap.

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

namespace Protocol {

namespace PacketFlags {
constexpr std::uint8_t kBinary = 0x80;
constexpr std::uint8_t kEncrypted = 0x40;
constexpr std::uint8_t kCompressed = 0x20;
constexpr std::uint8_t kBlueBoxed = 0x10;
constexpr std::uint8_t kBigSize = 0x08;
}  // namespace PacketFlags

// Limits in force before the handshake reply names the server's own.
constexpr std::size_t kDefaultCompressionThreshold = 1024;
constexpr std::size_t kDefaultMaxMessageSize = 10000;
// Payloads above this size take the 4-byte length (the protocol's own number, not 65535).
constexpr std::size_t kBigSizeThreshold = 65335;
// The client's own caps on what it receives. The server's limit binds only what the client sends;
// its own packets (a login's room list, a lobby answer) may well be larger.
constexpr std::size_t kMaxIncomingPacketSize = 16u * 1024u * 1024u;   // on the wire, header included
constexpr std::size_t kMaxInflatedPayloadSize = 64u * 1024u * 1024u;  // a compressed payload inflated

// Frames one root object. Throws Exceptions::SFSCodecError when the object cannot be encoded or the
// packet would exceed `maxMessageSize` ("Message size is too big: <total>; the server limit is: <ms>").
std::vector<std::uint8_t> EncodePacket(const Entities::Data::ISFSObject& root,
                                       std::size_t compressionThreshold, std::size_t maxMessageSize);

// zlib (RFC 1950) helpers. Inflate fails on anything but a complete zlib stream and on output larger
// than `maxOutput`.
std::vector<std::uint8_t> Deflate(const std::uint8_t* data, std::size_t size);
bool Inflate(const std::uint8_t* data, std::size_t size, std::size_t maxOutput,
             std::vector<std::uint8_t>& out, std::string& error);

class PacketReader {
public:
    enum class Status { NeedMore, Packet, Error };

    // The largest packet accepted, header included, and the most a compressed payload may inflate
    // to. The client's caps by default; a server reading its clients sets its own limit for both.
    void SetLimits(std::size_t maxPacketSize, std::size_t maxInflatedSize) {
        maxPacketSize_ = maxPacketSize;
        maxInflatedSize_ = maxInflatedSize;
    }
    void SetMaxMessageSize(std::size_t size) { SetLimits(size, size); }

    void Append(const std::uint8_t* data, std::size_t size);
    // The next complete packet's root object. After Error the reader stays in error: a byte stream
    // cannot be resynchronised.
    Status Next(boost::shared_ptr<Entities::Data::ISFSObject>& packet, std::string& error);

private:
    Status Fail(std::string& error, const std::string& why);

    std::vector<std::uint8_t> buffer_;
    std::size_t start_ = 0;
    std::size_t maxPacketSize_ = kMaxIncomingPacketSize;
    std::size_t maxInflatedSize_ = kMaxInflatedPayloadSize;
    bool failed_ = false;
    std::string failure_;
    std::vector<std::uint8_t> inflated_;
};

}  // namespace Protocol
}  // namespace Sfs2X
