#pragma once
// The single connection to the game server (CGlobal::Network). It owns the one client object of the
// game-server library, replaced whole on every zone move, and the configuration of the last deferred
// connect. It is the single road by which the program creates the client object, connects,
// disconnects, registers listeners, sends requests and pumps the server's events.
//
// Every server event is delivered on the main thread inside ProcessEvents, which the visible screen
// or table calls once per frame. The client keeps only the first listener of an event type, so every
// owner removes all listeners (or starts from a fresh client object) before it registers its own set;
// from then on the events reach that owner only.
//
// A listener may call Init (a zone move) while its own client object is delivering: the old object
// stays alive until its delivery has stopped, and nothing here touches it afterwards.

#include <boost/shared_ptr.hpp>

#include <functional>
#include <string>

#include "app/CGlobal.h"
#include "platform/sfs2x/SmartFox.h"

class CNetwork : public CGlobal {
public:
    using Listener = boost::shared_ptr<Sfs2X::Util::EventListenerDelegate>;

    // Creates a fresh client object and releases the previous one without disconnecting it (callers
    // that may be connected call Disconnect first).
    void Init();
    // True when a client object exists.
    bool IsInit() const { return static_cast<bool>(client_); }
    void SetThreadSafeMode(bool mode);

    // deferred false: connects at once; the configuration is not stored.
    // deferred true: stores the configuration (replacing an earlier one) and asks the device services
    // for the network check; its answer calls DoConnect when there is a network.
    void Connect(boost::shared_ptr<Sfs2X::Util::ConfigData> config, bool deferred);
    // Shows the busy overlay and connects with the stored configuration.
    void DoConnect();
    // False when there is no client object.
    bool IsConnected() const;
    // When connected: closes the connection and disposes of the client object (its listeners and
    // queued events go with it). Otherwise nothing.
    void Disconnect();

    void AddEventListener(boost::shared_ptr<std::string> type, Listener listener);
    void RemoveAllEventListeners();
    // Sends a request and, when `showBusy`, shows the busy overlay. While there is no connection the
    // request is dropped with a log line, and a request the library refuses (a command before the
    // login, a room request outside a room) is logged by it: neither shows the overlay, since no
    // answer would come to hide it.
    void SendRequest(boost::shared_ptr<Sfs2X::Requests::IRequest> request, bool showBusy);
    // Delivers the events the network thread has queued, on the calling thread.
    void ProcessEvents();

    // The client object and what other parts read of it; empty when there is none.
    boost::shared_ptr<Sfs2X::SmartFox> GetClient() const { return client_; }
    boost::shared_ptr<Sfs2X::Entities::User> MySelf() const;
    boost::shared_ptr<Sfs2X::Entities::Room> LastJoinedRoom() const;
    std::string CurrentZone() const;
    boost::shared_ptr<Sfs2X::Entities::Managers::SFSRoomManager> RoomManager() const;
    // The configuration of the last deferred connect; empty until the first.
    boost::shared_ptr<Sfs2X::Util::ConfigData> GetConfig() const { return config_; }
    // Requests handed to the client object so far.
    int GetRequestCount() const { return requestCount_; }

    // The device services the connection uses: the busy overlay and the network check.
    void SetDeviceHooks(std::function<void()> showBusy, std::function<void()> checkNetwork);

private:
    bool HasClient(const char* operation) const;

    boost::shared_ptr<Sfs2X::Util::ConfigData> config_;
    boost::shared_ptr<Sfs2X::SmartFox> client_;
    int requestCount_ = 0;
    std::function<void()> showBusy_;
    std::function<void()> checkNetwork_;
};
