#include "platform/sfs2x/Protocol/PacketCodec.h"

#include <zlib.h>

#include "platform/sfs2x/Entities/Data/ISFSObject.h"
#include "platform/sfs2x/Exceptions/SFSError.h"
#include "platform/sfs2x/Protocol/SFSDataSerializer.h"

namespace Sfs2X {
namespace Protocol {

using Entities::Data::ISFSObject;
using Exceptions::SFSCodecError;

std::vector<std::uint8_t> Deflate(const std::uint8_t* data, std::size_t size) {
    uLongf length = compressBound(static_cast<uLong>(size));
    std::vector<std::uint8_t> out(length);
    if (compress2(out.data(), &length, data, static_cast<uLong>(size), Z_DEFAULT_COMPRESSION) != Z_OK) {
        throw SFSCodecError("zlib compression failed");
    }
    out.resize(length);
    return out;
}

bool Inflate(const std::uint8_t* data, std::size_t size, std::size_t maxOutput,
             std::vector<std::uint8_t>& out, std::string& error) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        error = "zlib initialisation failed";
        return false;
    }
    out.clear();
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = static_cast<uInt>(size);
    int status = Z_OK;
    std::uint8_t chunk[16384];
    while (status == Z_OK) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        const std::size_t produced = sizeof chunk - stream.avail_out;
        if (out.size() + produced > maxOutput) {
            inflateEnd(&stream);
            error = "compressed payload inflates beyond " + std::to_string(maxOutput) + " bytes";
            return false;
        }
        out.insert(out.end(), chunk, chunk + produced);
        if (status == Z_BUF_ERROR && stream.avail_in == 0) {
            break;  // the input ended before the stream did
        }
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END) {
        error = std::string("bad zlib stream: ") + (stream.msg ? stream.msg : "truncated");
        return false;
    }
    return true;
}

std::vector<std::uint8_t> EncodePacket(const ISFSObject& root, std::size_t compressionThreshold,
                                       std::size_t maxMessageSize) {
    std::vector<std::uint8_t> payload;
    payload.reserve(256);
    SFSDataSerializer::WriteObject(root, payload);
    std::uint8_t flags = PacketFlags::kBinary;
    if (payload.size() > compressionThreshold) {
        payload = Deflate(payload.data(), payload.size());
        flags |= PacketFlags::kCompressed;
    }
    const bool big = payload.size() > kBigSizeThreshold;
    const std::size_t lengthSize = big ? 4 : 2;
    const std::size_t total = 1 + lengthSize + payload.size();
    if (total > maxMessageSize) {
        throw SFSCodecError("Message size is too big: " + std::to_string(total) +
                            "; the server limit is: " + std::to_string(maxMessageSize));
    }
    std::vector<std::uint8_t> packet;
    packet.reserve(total);
    packet.push_back(big ? static_cast<std::uint8_t>(flags | PacketFlags::kBigSize) : flags);
    for (int shift = static_cast<int>(lengthSize - 1) * 8; shift >= 0; shift -= 8) {
        packet.push_back(static_cast<std::uint8_t>(payload.size() >> shift));
    }
    packet.insert(packet.end(), payload.begin(), payload.end());
    return packet;
}

void PacketReader::Append(const std::uint8_t* data, std::size_t size) {
    if (failed_) {
        return;
    }
    // Drop what was consumed before growing, so that the buffer stays near one packet in size.
    if (start_ > 0 && start_ * 2 >= buffer_.size()) {
        buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<long>(start_));
        start_ = 0;
    }
    buffer_.insert(buffer_.end(), data, data + size);
}

PacketReader::Status PacketReader::Fail(std::string& error, const std::string& why) {
    failed_ = true;
    failure_ = why;
    error = why;
    buffer_.clear();
    start_ = 0;
    return Status::Error;
}

PacketReader::Status PacketReader::Next(boost::shared_ptr<ISFSObject>& packet, std::string& error) {
    if (failed_) {
        error = failure_;
        return Status::Error;
    }
    const std::size_t available = buffer_.size() - start_;
    if (available < 1) {
        return Status::NeedMore;
    }
    const std::uint8_t* p = buffer_.data() + start_;
    const std::uint8_t flags = p[0];
    const std::size_t lengthSize = (flags & PacketFlags::kBigSize) ? 4 : 2;
    if (available < 1 + lengthSize) {
        return Status::NeedMore;
    }
    std::size_t length = 0;
    for (std::size_t i = 0; i < lengthSize; ++i) {
        length = (length << 8) | p[1 + i];
    }
    if (length == 0) {
        return Fail(error, "empty packet");
    }
    const std::size_t total = 1 + lengthSize + length;
    if (total > maxPacketSize_) {
        return Fail(error, "packet of " + std::to_string(total) + " bytes exceeds the limit of " +
                               std::to_string(maxPacketSize_));
    }
    if (available < total) {
        return Status::NeedMore;
    }
    const std::uint8_t* payload = p + 1 + lengthSize;
    start_ += total;
    std::string why;
    if (flags & PacketFlags::kCompressed) {
        if (!Inflate(payload, length, maxInflatedSize_, inflated_, why)) {
            return Fail(error, why);
        }
        packet = SFSDataSerializer::ReadObject(inflated_.data(), inflated_.size(), &why);
    } else {
        packet = SFSDataSerializer::ReadObject(payload, length, &why);
    }
    if (!packet) {
        return Fail(error, "undecodable packet: " + why);
    }
    return Status::Packet;
}

}  // namespace Protocol
}  // namespace Sfs2X
