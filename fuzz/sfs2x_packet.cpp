// Fuzzes the decoding of server packets: framing, zlib inflation and the SFSObject decoder, then the
// client's handling of the decoded message. Every input must end in a decoded packet or a clean
// error; a decoded packet must encode again and decode to the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/sfs2x/Core/ClientState.h"
#include "platform/sfs2x/Core/ServerMessageHandler.h"
#include "platform/sfs2x/Entities/Data/ISFSObject.h"
#include "platform/sfs2x/Exceptions/SFSError.h"
#include "platform/sfs2x/Protocol/PacketCodec.h"
#include "platform/sfs2x/Protocol/SFSDataSerializer.h"
#include "platform/sfs2x/Util/Logger.h"

namespace {

void CheckRoundTrip(const Sfs2X::Entities::Data::ISFSObject& packet) {
    std::vector<std::uint8_t> once;
    try {
        Sfs2X::Protocol::SFSDataSerializer::WriteObject(packet, once);
    } catch (const Sfs2X::Exceptions::SFSCodecError&) {
        return;  // decodable but beyond what the encoder writes (a 2-byte count above 32767)
    }
    const auto again = Sfs2X::Protocol::SFSDataSerializer::ReadObject(once.data(), once.size());
    if (!again) {
        std::abort();
    }
    std::vector<std::uint8_t> twice;
    Sfs2X::Protocol::SFSDataSerializer::WriteObject(*again, twice);
    if (once != twice) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        Sfs2X::Util::SetLogSink([](const std::string&) {});
        return true;
    }();
    (void)quiet;

    Sfs2X::Protocol::PacketReader reader;
    reader.SetMaxMessageSize(200000);
    // Feed in two pieces, as a socket would, to exercise reassembly.
    const std::size_t half = size / 2;
    reader.Append(data, half);
    reader.Append(data + half, size - half);

    Sfs2X::Core::ClientState state;
    Sfs2X::Core::ServerMessageHandler handler(state);
    for (int packets = 0; packets < 64; ++packets) {
        boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject> packet;
        std::string error;
        if (reader.Next(packet, error) != Sfs2X::Protocol::PacketReader::Status::Packet) {
            break;
        }
        CheckRoundTrip(*packet);
        Sfs2X::Core::ServerMessageHandler::Events events;
        handler.Handle(*packet, events);
    }
    return 0;
}
