#include "net/CNetwork.h"

#include <boost/make_shared.hpp>

#include "platform/engine/Log.h"

namespace {

// The library's debug log (every message, secrets masked) is for development builds only.
#ifdef NDEBUG
constexpr bool kClientDebug = false;
#else
constexpr bool kClientDebug = true;
#endif

}  // namespace

bool CNetwork::HasClient(const char* operation) const {
    if (!client_) {
        engine::Log("network: %s without a client object", operation);
        return false;
    }
    return true;
}

void CNetwork::Init() {
    // A fresh object delivers events only from ProcessEvents (thread-safe mode from its creation).
    // The previous one may be delivering the event whose listener called us; it keeps itself alive
    // until that delivery returns.
    client_ = boost::make_shared<Sfs2X::SmartFox>(kClientDebug);
    client_->ThreadSafeMode(true);
}

void CNetwork::SetThreadSafeMode(bool mode) {
    if (HasClient("SetThreadSafeMode")) {
        client_->ThreadSafeMode(mode);
    }
}

void CNetwork::Connect(boost::shared_ptr<Sfs2X::Util::ConfigData> config, bool deferred) {
    if (!config) {
        engine::Log("network: connect without a configuration");
        return;
    }
    if (!deferred) {
        if (HasClient("Connect")) {
            client_->Connect(config);
        }
        return;
    }
    config_ = std::move(config);
    if (checkNetwork_) {
        checkNetwork_();
    } else {
        engine::Log("network: no network check available");
    }
}

void CNetwork::DoConnect() {
    if (!config_) {
        engine::Log("network: the network check answered, but no connect is waiting");
        return;
    }
    if (!HasClient("DoConnect")) {
        return;
    }
    if (showBusy_) {
        showBusy_();
    }
    client_->Connect(config_);
}

bool CNetwork::IsConnected() const {
    return client_ && client_->IsConnected();
}

void CNetwork::Disconnect() {
    if (!IsConnected()) {
        return;
    }
    // Keeps the object alive through both calls even if a listener run by them replaced it.
    const boost::shared_ptr<Sfs2X::SmartFox> client = client_;
    client->Disconnect();
    client->Dispose();
}

void CNetwork::AddEventListener(boost::shared_ptr<std::string> type, Listener listener) {
    if (HasClient("AddEventListener")) {
        client_->AddEventListener(std::move(type), std::move(listener));
    }
}

void CNetwork::RemoveAllEventListeners() {
    if (HasClient("RemoveAllEventListeners")) {
        client_->RemoveAllEventListeners();
    }
}

void CNetwork::SendRequest(boost::shared_ptr<Sfs2X::Requests::IRequest> request, bool showBusy) {
    if (!request) {
        engine::Log("network: empty request");
        return;
    }
    if (!IsConnected()) {
        engine::Log("network: not connected; request dropped");
        return;
    }
    ++requestCount_;
    // A request the library refuses (not logged in, no room) gets no answer to hide the overlay.
    if (client_->Send(std::move(request)) && showBusy && showBusy_) {
        showBusy_();
    }
}

void CNetwork::ProcessEvents() {
    if (!client_) {
        return;
    }
    // A listener may replace client_ (a zone move). The delivering object then holds itself until
    // its ProcessEvents returns and delivers nothing more: no listener of the old owner runs after
    // the move. The new object is pumped from the next frame on.
    client_->ProcessEvents();
}

boost::shared_ptr<Sfs2X::Entities::User> CNetwork::MySelf() const {
    return client_ ? client_->MySelf() : nullptr;
}

boost::shared_ptr<Sfs2X::Entities::Room> CNetwork::LastJoinedRoom() const {
    return client_ ? client_->LastJoinedRoom() : nullptr;
}

std::string CNetwork::CurrentZone() const {
    return client_ ? client_->CurrentZone() : std::string();
}

boost::shared_ptr<Sfs2X::Entities::Managers::SFSRoomManager> CNetwork::RoomManager() const {
    return client_ ? client_->RoomManager() : nullptr;
}

void CNetwork::SetDeviceHooks(std::function<void()> showBusy, std::function<void()> checkNetwork) {
    showBusy_ = std::move(showBusy);
    checkNetwork_ = std::move(checkNetwork);
}
