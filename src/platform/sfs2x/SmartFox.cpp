/*
 * Runs one client session as a state machine driven by ProcessEvents. Connect opens a link with a
 * handshake packet, transport news moves the link from Connecting through Open to Ready, and
 * server packets update state_ and yield events. Events wait in pending_ until the pump hands them
 * to the listener of their type. A drop after login may start timed reconnection attempts, during
 * which retrying_ stays true and the login state is kept. A link_ of zero means no current link,
 * and news of another link is ignored.
 */
#include "platform/sfs2x/SmartFox.h"

// Index: connection (connect, disconnect, dispose), sending, the event pump, transport news,
// reconnection, listeners.

#include <boost/make_shared.hpp>

#include "platform/sfs2x/Core/ServerMessageHandler.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "platform/sfs2x/Exceptions/SFSError.h"
#include "platform/sfs2x/Protocol/PacketCodec.h"
#include "platform/sfs2x/Protocol/SFSDataDump.h"
#include "platform/sfs2x/Requests/HandshakeRequest.h"
#include "platform/sfs2x/Util/Logger.h"

namespace Sfs2X {

using Core::SFSEvent;
using Core::TransportEvent;
using Entities::Data::ISFSObject;
using Entities::Data::SFSObject;

namespace {

// Pause between two reconnection attempts while the server's window is open.
constexpr int kRetryPauseMs = 500;

}  // namespace

SmartFox::~SmartFox() {
    // The transport's destructor closes the socket and joins the network thread.
    transport_.reset();
}

// --- Connection

void SmartFox::Connect(boost::shared_ptr<Util::ConfigData> config) {
    if (disposed_ || !config) {
        Util::Log(disposed_ ? "Connect refused: the client is disposed"
                            : "Connect refused: no configuration");
        return;
    }
    if (linkState_ != LinkState::Idle || retrying_) {
        Util::Log("Connect ignored: already connecting or connected");
        return;
    }
    // OpenLink reads host, port and timeout from config_, so it must be set first. Clearing
    // pending_ also drops undelivered events of an earlier connection.
    config_ = config;
    state_.ClearAll();
    pending_.clear();
    OpenLink(std::string(), 0);
}

void SmartFox::Connect(const std::string& host, unsigned short port) {
    auto config = boost::make_shared<Util::ConfigData>();
    config->Host = host;
    config->Port = port;
    Connect(config);
}

// Starts a link and hands the transport the encoded handshake along with it. An empty token means
// a first connection; a retry passes the session token. The handshake is encoded with the
// protocol's default limits, not with those in state_ that Send uses.
void SmartFox::OpenLink(const std::string& reconnectionToken, int delayMs) {
    Requests::Message message;
    std::string error;
    Requests::HandshakeRequest(reconnectionToken).Build(Context(), message, error);
    const auto packet = Requests::ToEnvelope(message);
    LogMessage("Sending", *packet);
    int timeout = config_->ConnectTimeoutSeconds;
    if (retrying_) {
        const auto left =
            std::chrono::duration_cast<std::chrono::seconds>(retryDeadline_ - Clock::now()).count();
        // Keeps an attempt from far outlasting the retry window. With a timeout of 10 and 3.4 s
        // left, the cast gives 3 and the result is 4; with the window nearly or already over it is
        // 1.
        timeout = static_cast<int>(std::max<long long>(1, std::min<long long>(timeout, left + 1)));
    }
    link_ = transport_->Connect(config_->Host, config_->Port,
                                Protocol::EncodePacket(*packet, Protocol::kDefaultCompressionThreshold,
                                                       Protocol::kDefaultMaxMessageSize),
                                timeout, delayMs);
    linkState_ = LinkState::Connecting;
    // One deadline covers the delay, the opening of the socket and the handshake reply: a 500 ms
    // delay and a 10 s timeout give 10.5 s from now.
    handshakeDeadline_ = Clock::now() + std::chrono::milliseconds(delayMs) + std::chrono::seconds(timeout);
}

// Stays false during reconnection even if the new socket is open, so Send refuses requests until
// the server has accepted the resumed session.
bool SmartFox::IsConnected() const {
    return !retrying_ && transport_->IsOpen(link_);
}

// Queues no event, so callers report the end themselves. Zeroing link_ makes HandleTransport
// ignore whatever news of this link still arrives.
void SmartFox::CloseLink() {
    if (link_ != 0) {
        transport_->Close(link_);
    }
    link_ = 0;
    linkState_ = LinkState::Idle;
    retrying_ = false;
}

void SmartFox::Disconnect() {
    if (disposed_ || (linkState_ == LinkState::Idle && !retrying_)) {
        return;
    }
    CloseLink();
    // What was queued belongs to the session just closed.
    pending_.clear();
    // Must come after the clear above, which would otherwise drop this event too.
    Lost("manual");
}

void SmartFox::Dispose() {
    CloseLink();
    state_.ClearAll();
    pending_.clear();
    listeners_.clear();
    // Ends a running ProcessEvents loop as well, since the loop tests this flag after each
    // delivery.
    disposed_ = true;
}

void SmartFox::Lost(const std::string& reason) {
    // The login state goes at once, while the event waits for the pump, so a listener already
    // finds the client logged out.
    state_.ClearLogin();
    auto event = boost::make_shared<SFSEvent>(*SFSEvent::CONNECTION_LOST);
    event->SetString("reason", reason);
    Queue(event);
}

// --- Sending

Requests::RequestContext SmartFox::Context() const {
    Requests::RequestContext context;
    context.sessionToken = state_.sessionToken;
    // There is no configuration before the first Connect; the zone is then empty.
    context.configZone = config_ ? config_->Zone : std::string();
    context.loggedIn = state_.LoggedIn();
    context.mySelf = state_.mySelf;
    context.lastJoinedRoom = state_.lastJoinedRoom;
    return context;
}

bool SmartFox::Send(boost::shared_ptr<Requests::IRequest> request) {
    if (disposed_ || !request) {
        Util::Log(disposed_ ? "Request refused: the client is disposed" : "Request refused: empty request");
        return false;
    }
    if (!IsConnected()) {
        Util::Log("Request refused: You are not connected");
        return false;
    }
    Requests::Message message;
    std::string error;
    if (!request->Build(Context(), message, error)) {
        Util::Log("Request refused: " + error);
        return false;
    }
    const auto packet = Requests::ToEnvelope(message);
    try {
        auto bytes = Protocol::EncodePacket(*packet, state_.compressionThreshold, state_.maxMessageSize);
        // Logged only after encoding has succeeded, so a packet that the codec refuses is not
        // shown as sent.
        LogMessage("Sending", *packet);
        transport_->Send(link_, std::move(bytes));
        return true;
    } catch (const Exceptions::SFSCodecError& fault) {
        Util::Log(std::string("Request refused: ") + fault.what());
    }
    return false;
}

void SmartFox::LogMessage(const char* direction, const ISFSObject& packet) const {
    if (debug_) {
        Util::Log(std::string(direction) + " " + packet.GetDump());
    }
}

// --- The event pump

void SmartFox::ProcessEvents() {
    // A listener that pumps again would deliver out of order; the outer call goes on instead.
    if (processing_ || disposed_) {
        return;
    }
    // Held so that a listener dropping the last outside reference does not destroy this object
    // under our feet; the destructor then runs when this call returns.
    const boost::shared_ptr<SmartFox> keep = weak_from_this().lock();
    // Sets processing_ now and resets it on every way out. It is declared after keep and so
    // destroyed before it, which means the reset still writes to a living object.
    struct Flag {
        bool& flag;
        ~Flag() { flag = false; }
    } flag{processing_ = true};
    // The retry window is checked first: when it has passed, CloseLink zeroes link_ and the
    // handshake check finds nothing to do, so the loss is reported once.
    CheckRetryDeadline();
    CheckHandshakeDeadline();
    // News that arrives while delivering waits for the next call, so that one call always ends.
    std::size_t budget = transport_->PendingCount();
    while (!disposed_) {
        // Queued events go out before the next news is polled, so listeners see the state as their
        // own packet left it, not as a later one changed it.
        if (!pending_.empty()) {
            const auto event = pending_.front();
            pending_.pop_front();
            Deliver(event);
            // A count of one means that only keep still holds the object. If keep is empty, the
            // object is not owned by a shared pointer and the test is skipped.
            if (keep && keep.use_count() == 1) {
                return;  // the last outside reference went
            }
            continue;
        }
        TransportEvent news;
        if (budget == 0 || !transport_->Poll(news)) {
            break;
        }
        --budget;
        HandleTransport(news);
    }
}

void SmartFox::Queue(boost::shared_ptr<Core::BaseEvent> event) {
    pending_.push_back(std::move(event));
}

void SmartFox::Deliver(const boost::shared_ptr<Core::BaseEvent>& event) {
    const auto found = listeners_.find(*event->Type());
    // An event without a listener is dropped, not kept for one added later.
    if (found == listeners_.end()) {
        return;
    }
    // A copy, so that the listener may remove itself while it runs.
    const auto listener = found->second;
    listener->Invoke(event);
}

// --- Transport news

void SmartFox::HandleTransport(const TransportEvent& news) {
    if (news.link != link_ || link_ == 0) {
        return;  // news of a link that was closed since
    }
    switch (news.kind) {
        case TransportEvent::Kind::Connected:
            // Open is not yet Ready: the handshake deadline goes on running until HandleHandshake
            // accepts the reply.
            linkState_ = LinkState::Open;
            break;
        case TransportEvent::Kind::ConnectFailed:
            HandleConnectFailed(news);
            break;
        case TransportEvent::Kind::Closed:
            HandleClosed(news);
            break;
        case TransportEvent::Kind::Packet:
            HandlePacket(*news.packet);
            break;
    }
}

void SmartFox::HandlePacket(const ISFSObject& packet) {
    LogMessage("Received", packet);
    Core::ServerMessageHandler::Events events;
    const auto outcome = Core::ServerMessageHandler(state_).Handle(packet, events);
    using Kind = Core::ServerMessageHandler::Outcome::Kind;
    switch (outcome.kind) {
        case Kind::Handled:
            break;
        case Kind::HandshakeDone:
            return HandleHandshake(true, 0, std::string());
        case Kind::HandshakeRefused:
            return HandleHandshake(false, outcome.errorCode, outcome.errorMessage);
        case Kind::Disconnected:
            Util::Log("The server closed the session: " + outcome.reason);
            CloseLink();
            return Lost(outcome.reason);
        case Kind::Malformed:
            Util::Log("Closing the connection: malformed message from the server: " + outcome.reason);
            CloseLink();
            return Lost("unknown");
    }
    // Only the Handled outcome gets here; the others return above and report through their own
    // event.
    for (auto& event : events) {
        Queue(event);
    }
}

void SmartFox::HandleHandshake(bool accepted, std::int32_t errorCode, const std::string& errorMessage) {
    if (retrying_) {
        if (!accepted) {
            Util::Log("Reconnection refused: " + errorMessage);
            CloseLink();
            return Lost("unknown");
        }
        // Cleared before the event is queued, so IsConnected no longer holds back a listener that
        // sends on CONNECTION_RESUME.
        retrying_ = false;
        linkState_ = LinkState::Ready;
        return Queue(boost::make_shared<SFSEvent>(*SFSEvent::CONNECTION_RESUME));
    }
    auto event = boost::make_shared<SFSEvent>(*SFSEvent::CONNECTION);
    event->SetBool("success", accepted);
    if (accepted) {
        linkState_ = LinkState::Ready;
    } else {
        // Nothing can follow a refused handshake; the socket is closed quietly.
        CloseLink();
        event->SetInt("errorCode", errorCode);
        event->SetString("errorMessage", errorMessage);
    }
    Queue(event);
}

void SmartFox::HandleConnectFailed(const TransportEvent& news) {
    if (retrying_) {
        return RetryAgainOrGiveUp(news.reason);
    }
    Util::Log("Connection failed: " + news.reason);
    link_ = 0;
    linkState_ = LinkState::Idle;
    auto event = boost::make_shared<SFSEvent>(*SFSEvent::CONNECTION);
    event->SetBool("success", false);
    // Unlike a refused handshake, this failure carries no errorCode.
    event->SetString("errorMessage", news.reason);
    Queue(event);
}

void SmartFox::HandleClosed(const TransportEvent& news) {
    Util::Log("Connection closed: " + news.reason);
    if (retrying_) {
        return RetryAgainOrGiveUp(news.reason);
    }
    // Read before linkState_ is reset below. Only a link that had finished its handshake, was
    // logged in and closed without a protocol error may be resumed, and only if the server granted
    // a window.
    const bool wasReady = linkState_ == LinkState::Ready;
    link_ = 0;
    linkState_ = LinkState::Idle;
    if (wasReady && !news.protocolError && state_.LoggedIn() && state_.reconnectionSeconds > 0) {
        return StartRetry();
    }
    Lost("unknown");
}

// --- Reconnection

void SmartFox::StartRetry() {
    // Flag and deadline must be set before OpenLink, which uses both to shorten the timeout.
    retrying_ = true;
    retryDeadline_ = Clock::now() + std::chrono::seconds(state_.reconnectionSeconds);
    Util::Log("Connection dropped; reconnecting for up to " + std::to_string(state_.reconnectionSeconds) +
              " s");
    Queue(boost::make_shared<SFSEvent>(*SFSEvent::CONNECTION_RETRY));
    OpenLink(state_.sessionToken, 0);
}

void SmartFox::RetryAgainOrGiveUp(const std::string& reason) {
    // Gives up at once if the pause would use up the window. With 400 ms left there is no new
    // attempt; with 800 ms left one starts after 500 ms, and CheckRetryDeadline ends it when the
    // window closes.
    if (Clock::now() + std::chrono::milliseconds(kRetryPauseMs) < retryDeadline_) {
        return OpenLink(state_.sessionToken, kRetryPauseMs);
    }
    Util::Log("Reconnection failed: " + reason);
    CloseLink();
    Lost("unknown");
}

// Cuts off an attempt still under way. It runs only from ProcessEvents, so the window is enforced
// no more often than the caller pumps.
void SmartFox::CheckRetryDeadline() {
    if (retrying_ && Clock::now() >= retryDeadline_) {
        Util::Log("Reconnection failed: the server's window has passed");
        CloseLink();
        Lost("unknown");
    }
}

void SmartFox::CheckHandshakeDeadline() {
    const bool waiting = link_ != 0 && (linkState_ == LinkState::Connecting || linkState_ == LinkState::Open);
    if (!waiting || Clock::now() < handshakeDeadline_) {
        return;
    }
    Util::Log("Connection failed: no handshake reply in time");
    if (retrying_) {
        // CloseLink would also clear retrying_ and so end the reconnection; only this link is
        // dropped here.
        transport_->Close(link_);
        link_ = 0;
        return RetryAgainOrGiveUp("no handshake reply in time");
    }
    CloseLink();
    auto event = boost::make_shared<SFSEvent>(*SFSEvent::CONNECTION);
    event->SetBool("success", false);
    event->SetString("errorMessage", "no handshake reply in time");
    Queue(event);
}

// --- Listeners

void SmartFox::AddEventListener(boost::shared_ptr<std::string> type,
                                boost::shared_ptr<Util::EventListenerDelegate> listener) {
    if (!type || !listener) {
        Util::Log("AddEventListener ignored: empty type or listener");
        return;
    }
    // emplace leaves an existing entry alone, so replacing a listener takes a removal first.
    listeners_.emplace(*type, listener);
}

void SmartFox::RemoveEventListener(boost::shared_ptr<std::string> type) {
    if (type) {
        listeners_.erase(*type);
    }
}

void SmartFox::RemoveAllEventListeners() {
    listeners_.clear();
}

}  // namespace Sfs2X
