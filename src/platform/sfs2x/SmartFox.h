#pragma once
// The game-server client: one connection to an SFS2X server over TCP.
//
//   auto sfs = boost::make_shared<Sfs2X::SmartFox>(true);          // debug log on
//   sfs->AddEventListener(Sfs2X::Core::SFSEvent::CONNECTION,
//       boost::make_shared<Sfs2X::Util::EventListenerDelegate>(&Owner::OnConnection, (unsigned long
//       long)owner));
//   auto config = boost::make_shared<Sfs2X::Util::ConfigData>();
//   config->Host = "127.0.0.1"; config->Port = 9933; config->Zone = "InitZone";
//   sfs->Connect(config);
//   ... every frame: sfs->ProcessEvents();
//   on CONNECTION with "success" true:
//       sfs->Send(boost::make_shared<Sfs2X::Requests::LoginRequest>("alice", "secret"));
//   on LOGIN: sfs->Send(boost::make_shared<Sfs2X::Requests::ExtensionRequest>("CMD", params));
//
// Threads: a network thread per object reads and writes the socket and queues what arrives; every
// event is delivered by ProcessEvents on the caller's thread, in arrival order, and the rooms and
// users are updated there just before the event that announces the change. All other calls belong
// on that same thread.
//
// Re-entrancy: a listener may remove or add listeners, send, disconnect, dispose or drop the last
// reference to this object while ProcessEvents is delivering; delivery then stops cleanly (the
// destructor closes the socket and joins the network thread).

#include <boost/enable_shared_from_this.hpp>
#include <boost/shared_ptr.hpp>
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sfs2x/Core/ClientState.h"
#include "platform/sfs2x/Core/SFSEvent.h"
#include "platform/sfs2x/Core/SocketTransport.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "platform/sfs2x/Entities/Invitation.h"
#include "platform/sfs2x/Entities/Managers/SFSRoomManager.h"
#include "platform/sfs2x/Entities/Managers/SFSUserManager.h"
#include "platform/sfs2x/Entities/Room.h"
#include "platform/sfs2x/Entities/User.h"
#include "platform/sfs2x/Requests/IRequest.h"
#include "platform/sfs2x/Util/ConfigData.h"
#include "platform/sfs2x/Util/DelegateOneArgument.h"

namespace Sfs2X {

class SmartFox : public boost::enable_shared_from_this<SmartFox> {
public:
    explicit SmartFox(bool debug = false) : debug_(debug) {}
    ~SmartFox();
    SmartFox(const SmartFox&) = delete;
    SmartFox& operator=(const SmartFox&) = delete;

    // --- Settings
    // The debug log: every message sent and received, secrets masked.
    bool Debug() const { return debug_; }
    void Debug(bool debug) { debug_ = debug; }
    // Kept for the API: events are always queued and delivered by ProcessEvents, whatever the mode.
    bool ThreadSafeMode() const { return threadSafeMode_; }
    void ThreadSafeMode(bool mode) { threadSafeMode_ = mode; }

    // --- Connection
    // Opens the connection; CONNECTION follows. Ignored (with a log line) while connecting or connected.
    void Connect(boost::shared_ptr<Util::ConfigData> config);
    void Connect(const std::string& host, unsigned short port);
    // True while the socket is open (before and after the handshake); false while connecting.
    bool IsConnected() const;
    bool IsConnecting() const { return linkState_ == LinkState::Connecting && !retrying_; }
    // Closes the connection (also while connecting or reconnecting); CONNECTION_LOST "manual"
    // follows. Events that were still queued are dropped. Nothing happens when idle.
    void Disconnect();
    // Closes silently and releases listeners and queued events; the object stays inert afterwards.
    void Dispose();

    // --- Requests and events
    // Sends a request; refused with a log line when not connected or when the request cannot be
    // built (not logged in, no joined room, limits of the protocol). True when it was handed to the
    // connection.
    bool Send(boost::shared_ptr<Requests::IRequest> request);
    // Delivers the queued events to their listeners on the calling thread.
    void ProcessEvents();
    // Registers the listener of an event type. The first listener of a type wins: a second one for
    // the same type is ignored until the first is removed.
    void AddEventListener(boost::shared_ptr<std::string> type,
                          boost::shared_ptr<Util::EventListenerDelegate> listener);
    void RemoveEventListener(boost::shared_ptr<std::string> type);
    void RemoveAllEventListeners();

    // --- State (updated by ProcessEvents)
    // The logged-in user; empty before login.
    boost::shared_ptr<Entities::User> MySelf() const { return state_.mySelf; }
    // The most recently joined room still joined; empty when none.
    boost::shared_ptr<Entities::Room> LastJoinedRoom() const { return state_.lastJoinedRoom; }
    // The zone of the login; empty before login.
    std::string CurrentZone() const { return state_.zone; }
    boost::shared_ptr<Entities::Managers::SFSRoomManager> RoomManager() const { return state_.rooms; }
    boost::shared_ptr<Entities::Managers::SFSUserManager> UserManager() const { return state_.users; }
    boost::shared_ptr<Util::ConfigData> Config() const { return config_; }
    std::size_t CompressionThreshold() const { return state_.compressionThreshold; }
    // The server's limit on a packet the client sends, header included; what it receives is capped
    // by the client's own limits alone.
    std::size_t MaxMessageSize() const { return state_.maxMessageSize; }
    std::int32_t ReconnectionSeconds() const { return state_.reconnectionSeconds; }

private:
    enum class LinkState { Idle, Connecting, Open, Ready };
    using Clock = std::chrono::steady_clock;

    void OpenLink(const std::string& reconnectionToken, int delayMs);
    void HandleTransport(const Core::TransportEvent& event);
    void HandlePacket(const Entities::Data::ISFSObject& packet);
    void HandleHandshake(bool accepted, std::int32_t errorCode, const std::string& errorMessage);
    void HandleClosed(const Core::TransportEvent& event);
    void HandleConnectFailed(const Core::TransportEvent& event);
    void StartRetry();
    void RetryAgainOrGiveUp(const std::string& reason);
    void CheckRetryDeadline();
    void CheckHandshakeDeadline();
    void CloseLink();
    void Lost(const std::string& reason);
    void Queue(boost::shared_ptr<Core::BaseEvent> event);
    void Deliver(const boost::shared_ptr<Core::BaseEvent>& event);
    Requests::RequestContext Context() const;
    void LogMessage(const char* direction, const Entities::Data::ISFSObject& packet) const;

    bool debug_ = false;
    bool threadSafeMode_ = true;
    bool disposed_ = false;
    bool processing_ = false;
    boost::shared_ptr<Util::ConfigData> config_;
    Core::ClientState state_;
    std::map<std::string, boost::shared_ptr<Util::EventListenerDelegate>> listeners_;
    std::deque<boost::shared_ptr<Core::BaseEvent>> pending_;

    LinkState linkState_ = LinkState::Idle;
    unsigned link_ = 0;
    bool retrying_ = false;
    Clock::time_point retryDeadline_;
    // A server that accepts the socket but never answers the handshake must not leave the caller
    // waiting for ever.
    Clock::time_point handshakeDeadline_;
    // Declared last: its destructor stops the network thread before the rest goes.
    std::unique_ptr<Core::SocketTransport> transport_ = std::make_unique<Core::SocketTransport>();
};

}  // namespace Sfs2X
