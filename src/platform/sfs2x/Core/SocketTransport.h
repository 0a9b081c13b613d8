#pragma once
// The TCP side of one client object: its own network thread (Boost.Asio) that connects, writes the
// queued packets, cuts the incoming byte stream into packets and decodes them. It only queues what
// happens; the owner polls the queue on its own thread. Each connect opens a new "link" with its
// own id, so that late news of a closed link can be told apart from the current one.

#include <atomic>
#include <boost/shared_ptr.hpp>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace boost {
namespace asio {
class io_context;
}
}  // namespace boost

namespace Sfs2X {
namespace Entities {
namespace Data {
class ISFSObject;
}
}  // namespace Entities

namespace Core {

struct TransportEvent {
    enum class Kind {
        Connected,      // the socket opened and the first packet was queued
        ConnectFailed,  // the socket never opened (`reason`)
        Packet,         // one decoded packet (`packet`)
        Closed,         // the open socket closed (`reason`; `protocolError` for bad data)
    };
    Kind kind = Kind::Closed;
    unsigned link = 0;
    boost::shared_ptr<Entities::Data::ISFSObject> packet;
    std::string reason;
    bool protocolError = false;
};

class SocketTransport {
public:
    SocketTransport();
    ~SocketTransport();
    SocketTransport(const SocketTransport&) = delete;
    SocketTransport& operator=(const SocketTransport&) = delete;

    // Opens a new link after `delayMs`, sending `firstPacket` as soon as the socket opens, and fails it
    // when the socket has not opened within `timeoutSeconds`. Returns the link id.
    unsigned Connect(const std::string& host, unsigned short port, std::vector<std::uint8_t> firstPacket,
                     int timeoutSeconds, int delayMs = 0);
    // Queues a packet on a link; ignored when the link is gone.
    void Send(unsigned link, std::vector<std::uint8_t> packet);
    // Closes a link at once. The owner asked for it, so no Closed event follows.
    void Close(unsigned link);
    // True while the link's socket is open.
    bool IsOpen(unsigned link) const { return link != 0 && openLink_.load() == link; }

    // The next queued event, in the order things happened; false when there is none.
    bool Poll(TransportEvent& event);
    std::size_t PendingCount() const;

    struct Inbox;
    class Link;

private:
    void StartThread();

    std::unique_ptr<boost::asio::io_context> io_;
    std::shared_ptr<Inbox> inbox_;
    std::atomic<unsigned> openLink_{0};
    unsigned nextLink_ = 1;
    std::thread thread_;
    // Touched only on the network thread.
    std::map<unsigned, std::shared_ptr<Link>> links_;
    struct WorkGuard;
    std::unique_ptr<WorkGuard> work_;
};

}  // namespace Core
}  // namespace Sfs2X
