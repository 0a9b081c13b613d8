/*
 * Runs the sockets of one client on a single Asio thread and hands what happens to the owner as a
 * queue of events. Connect, Send and Close post their work to that thread, so links_ and the state
 * inside a Link need no lock; the inbox with its mutex and the atomic openLink_ are shared by both
 * sides. A Link goes through delay, resolve and connect, then keeps one chain of reads and one of
 * writes until Shutdown ends it. Poll takes the events out in the order they were pushed.
 */
#include "platform/sfs2x/Core/SocketTransport.h"

// Index: Inbox (the queue to the owner), Link (one socket: connect, read, write, close), SocketTransport.

#include <boost/asio.hpp>

#include "platform/sfs2x/Entities/Data/ISFSObject.h"
#include "platform/sfs2x/Protocol/PacketCodec.h"
#include "platform/sfs2x/Util/Logger.h"

namespace Sfs2X {
namespace Core {

namespace asio = boost::asio;
using asio::ip::tcp;
using Entities::Data::ISFSObject;

struct SocketTransport::Inbox {
    mutable std::mutex mutex;
    std::deque<TransportEvent> events;

    void Push(TransportEvent event) {
        std::lock_guard<std::mutex> lock(mutex);
        events.push_back(std::move(event));
    }
};

struct SocketTransport::WorkGuard {
    explicit WorkGuard(asio::io_context& io) : guard(asio::make_work_guard(io)) {}
    asio::executor_work_guard<asio::io_context::executor_type> guard;
};

// Must be held by a shared_ptr before Start, because it calls shared_from_this(). Pending handlers
// capture `self`, so a link erased from links_ survives until its last handler has run or been
// destroyed.
class SocketTransport::Link : public std::enable_shared_from_this<Link> {
public:
    Link(asio::io_context& io, unsigned id, std::shared_ptr<Inbox> inbox, std::atomic<unsigned>& openLink)
        : id_(id), socket_(io), resolver_(io), timer_(io), inbox_(std::move(inbox)), openLink_(openLink) {}

    void Start(const std::string& host, unsigned short port, std::vector<std::uint8_t> firstPacket,
               int timeoutSeconds, int delayMs) {
        writes_.push_back(std::move(firstPacket));
        auto self = shared_from_this();
        timer_.expires_after(std::chrono::milliseconds(delayMs));
        timer_.async_wait([self, host, port, timeoutSeconds](const boost::system::error_code& ec) {
            // Shutdown during the delay cancels the timer, which arrives here as an error; closed_
            // covers a timer that had already expired by then.
            if (!ec && !self->closed_) {
                self->Resolve(host, port, timeoutSeconds);
            }
        });
    }

    bool IsClosed() const { return closed_; }

    void Send(std::vector<std::uint8_t> packet) {
        if (closed_) {
            return;
        }
        writes_.push_back(std::move(packet));
        // Before the socket opens the packet only waits; Opened() starts the writing. While a
        // write runs, its handler picks the packet up later, since overlapping async_write calls
        // could mix their bytes on the stream.
        if (opened_ && !writing_) {
            WriteNext();
        }
    }

    // Closes the socket; `report` raises Closed (or ConnectFailed before the socket opened).
    void Shutdown(bool report, const std::string& reason, bool protocolError) {
        if (closed_) {
            return;
        }
        closed_ = true;
        unsigned expected = id_;
        // Clears the shared id only if it is still this link's: with link 3 open, shutting down
        // link 2 leaves 3 in place.
        openLink_.compare_exchange_strong(expected, 0);
        boost::system::error_code ignored;
        timer_.cancel();
        resolver_.cancel();
        socket_.shutdown(tcp::socket::shutdown_both, ignored);
        socket_.close(ignored);
        if (report) {
            TransportEvent event;
            event.kind = opened_ ? TransportEvent::Kind::Closed : TransportEvent::Kind::ConnectFailed;
            event.link = id_;
            event.reason = reason;
            event.protocolError = protocolError;
            inbox_->Push(std::move(event));
        }
    }

private:
    void Resolve(const std::string& host, unsigned short port, int timeoutSeconds) {
        auto self = shared_from_this();
        // One deadline covers resolving and connecting together; a timeout of zero or less means
        // 10 seconds.
        timer_.expires_after(std::chrono::seconds(timeoutSeconds > 0 ? timeoutSeconds : 10));
        timer_.async_wait([self](const boost::system::error_code& ec) {
            // The timer can expire just before Opened() cancels it, and its handler then still
            // arrives without an error, so opened_ is checked as well.
            if (!ec && !self->opened_) {
                self->Shutdown(true, "connection timed out", false);
            }
        });
        resolver_.async_resolve(
            host, std::to_string(port),
            [self](const boost::system::error_code& ec, tcp::resolver::results_type results) {
                if (self->closed_) {
                    return;
                }
                if (ec) {
                    return self->Shutdown(true, "cannot resolve host: " + ec.message(), false);
                }
                self->ConnectTo(results);
            });
    }

    void ConnectTo(const tcp::resolver::results_type& results) {
        auto self = shared_from_this();
        asio::async_connect(socket_, results,
                            [self](const boost::system::error_code& ec, const tcp::endpoint&) {
                                if (self->closed_) {
                                    return;
                                }
                                if (ec) {
                                    return self->Shutdown(true, "cannot connect: " + ec.message(), false);
                                }
                                self->Opened();
                            });
    }

    void Opened() {
        opened_ = true;
        timer_.cancel();
        boost::system::error_code ignored;
        socket_.set_option(tcp::no_delay(true), ignored);
        // Stored before the event is pushed, so an owner that polls Connected finds IsOpen() true
        // unless the link has closed since. The push in turn comes before reading starts, so
        // Connected precedes the link's Packet and Closed events.
        openLink_.store(id_);
        TransportEvent event;
        event.kind = TransportEvent::Kind::Connected;
        event.link = id_;
        inbox_->Push(std::move(event));
        WriteNext();
        ReadNext();
    }

    void WriteNext() {
        if (writes_.empty() || closed_) {
            writing_ = false;
            return;
        }
        writing_ = true;
        auto self = shared_from_this();
        // The buffer refers to the bytes inside writes_.front(), so that packet must stay queued
        // until the handler runs; push_back on a deque leaves existing elements where they are.
        asio::async_write(socket_, asio::buffer(writes_.front()),
                          [self](const boost::system::error_code& ec, std::size_t) {
                              if (self->closed_) {
                                  return;
                              }
                              if (ec) {
                                  return self->Shutdown(true, "write failed: " + ec.message(), false);
                              }
                              self->writes_.pop_front();
                              self->WriteNext();
                          });
    }

    void ReadNext() {
        auto self = shared_from_this();
        socket_.async_read_some(
            asio::buffer(buffer_), [self](const boost::system::error_code& ec, std::size_t n) {
                if (self->closed_) {
                    return;
                }
                if (ec) {
                    const bool eof = ec == asio::error::eof;
                    return self->Shutdown(true, eof ? "closed by the server" : "read failed: " + ec.message(),
                                          false);
                }
                // A read may bring part of a packet or several at once, so reader_ carries the
                // unfinished part over to the next read. That read starts only after these bytes
                // are handed over, because it fills the same buffer_.
                self->reader_.Append(self->buffer_.data(), n);
                if (self->DrainPackets()) {
                    self->ReadNext();
                }
            });
    }

    // Queues every complete packet; false when the stream turned out malformed (the link is closed).
    bool DrainPackets() {
        for (;;) {
            boost::shared_ptr<ISFSObject> packet;
            std::string error;
            switch (reader_.Next(packet, error)) {
                case Protocol::PacketReader::Status::NeedMore:
                    return true;
                case Protocol::PacketReader::Status::Error:
                    Util::Log("closing the connection: malformed data from the server: " + error);
                    Shutdown(true, "malformed data: " + error, true);
                    return false;
                case Protocol::PacketReader::Status::Packet:
                    break;
            }
            TransportEvent event;
            event.kind = TransportEvent::Kind::Packet;
            event.link = id_;
            event.packet = packet;
            inbox_->Push(std::move(event));
        }
    }

    unsigned id_;
    tcp::socket socket_;
    tcp::resolver resolver_;
    asio::steady_timer timer_;
    std::shared_ptr<Inbox> inbox_;
    // Belongs to the SocketTransport, so a link must not outlive it.
    std::atomic<unsigned>& openLink_;
    std::deque<std::vector<std::uint8_t>> writes_;
    bool writing_ = false;
    bool opened_ = false;
    bool closed_ = false;
    Protocol::PacketReader reader_;
    std::array<std::uint8_t, 16384> buffer_{};
};

SocketTransport::SocketTransport()
    : io_(std::make_unique<asio::io_context>()), inbox_(std::make_shared<Inbox>()) {}

// Doesn't wait for open links to finish: stop() makes run() return after the handler in progress.
// The join must come before links_ is touched from this thread. If the thread was never started,
// no link was ever made.
SocketTransport::~SocketTransport() {
    if (thread_.joinable()) {
        work_.reset();
        io_->stop();
        thread_.join();
    }
    // The thread is gone: the links (and their sockets) can be released here, before the io_context.
    links_.clear();
    // Handlers that never ran still hold their links; destroying the io_context destroys them
    // while openLink_ still exists.
    io_.reset();
}

void SocketTransport::StartThread() {
    if (thread_.joinable()) {
        return;
    }
    // Must exist before run() starts: with no work pending, run() would return at once and end the
    // thread. It also keeps the thread alive between links.
    work_ = std::make_unique<WorkGuard>(*io_);
    thread_ = std::thread([this] { io_->run(); });
}

// Returns before the link exists. A Send or Close made right afterwards still finds it, since
// their jobs are posted later to the same single thread. nextLink_ and thread_ have no lock, so
// calls belong on one owner thread. Ids start at 1 because 0 stands for no open link.
unsigned SocketTransport::Connect(const std::string& host, unsigned short port,
                                  std::vector<std::uint8_t> firstPacket, int timeoutSeconds, int delayMs) {
    StartThread();
    const unsigned id = nextLink_++;
    asio::post(*io_,
               [this, id, host, port, packet = std::move(firstPacket), timeoutSeconds, delayMs]() mutable {
                   // Links that closed by themselves are forgotten here rather than in their own handlers.
                   for (auto it = links_.begin(); it != links_.end();) {
                       it = it->second->IsClosed() ? links_.erase(it) : std::next(it);
                   }
                   auto link = std::make_shared<Link>(*io_, id, inbox_, openLink_);
                   links_[id] = link;
                   link->Start(host, port, std::move(packet), timeoutSeconds, delayMs);
               });
    return id;
}

void SocketTransport::Send(unsigned link, std::vector<std::uint8_t> packet) {
    if (!thread_.joinable()) {
        return;
    }
    asio::post(*io_, [this, link, packet = std::move(packet)]() mutable {
        const auto found = links_.find(link);
        if (found != links_.end()) {
            found->second->Send(std::move(packet));
        }
    });
}

// When the link is the open one, IsOpen() turns false here, before the posted job closes the
// socket. Events queued earlier stay in the inbox, so the owner must compare event.link with its
// current link.
void SocketTransport::Close(unsigned link) {
    unsigned expected = link;
    openLink_.compare_exchange_strong(expected, 0);
    if (!thread_.joinable()) {
        return;
    }
    asio::post(*io_, [this, link] {
        const auto found = links_.find(link);
        if (found != links_.end()) {
            found->second->Shutdown(false, "closed by the client", false);
            links_.erase(found);
        }
    });
}

// Doesn't wait for an event to arrive; with an empty queue `event` keeps its old contents.
bool SocketTransport::Poll(TransportEvent& event) {
    std::lock_guard<std::mutex> lock(inbox_->mutex);
    if (inbox_->events.empty()) {
        return false;
    }
    event = std::move(inbox_->events.front());
    inbox_->events.pop_front();
    return true;
}

// The count can be out of date on return, as the network thread may push at any moment.
std::size_t SocketTransport::PendingCount() const {
    std::lock_guard<std::mutex> lock(inbox_->mutex);
    return inbox_->events.size();
}

}  // namespace Core
}  // namespace Sfs2X
