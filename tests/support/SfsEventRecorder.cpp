/*
 * Lets a test drive an event-based client step by step. Listeners pass each delivered event to
 * Record, while PumpUntil calls the client's ProcessEvents and tests a condition between rounds;
 * WaitFor and PumpFor are built on it. events_ and returned_ grow together, one flag for one
 * event, so WaitFor hands out an event once and the full history remains for Types and Count.
 */
#include "support/SfsEventRecorder.h"

#include <boost/make_shared.hpp>
#include <thread>

#include "platform/sfs2x/Requests/LoginRequest.h"

namespace sfstest {

using Sfs2X::Core::SFSEvent;

SfsEventRecorder::SfsEventRecorder(boost::shared_ptr<Sfs2X::SmartFox> client, bool listen)
    : client_(std::move(client)) {
    if (listen) {
        Listen();
    }
}

// The callbacks hold a bare `this`, so the recorder must still exist whenever the client delivers
// an event.
void SfsEventRecorder::Listen() {
    for (const auto& type : SFSEvent::AllTypes()) {
        client_->AddEventListener(type, boost::make_shared<Sfs2X::Util::EventListenerDelegate>(
                                            [this](EventPtr event) { Record(event); }));
    }
}

void SfsEventRecorder::Record(const EventPtr& event) {
    if (hook_ && *event->Type() == hookType_) {
        // The hook is moved out and cleared before it runs, so it fires once and may itself call
        // OnNext without its new hook being wiped.
        auto hook = std::move(hook_);
        hook_ = nullptr;
        hook(event);
    }
    events_.push_back(event);
    returned_.push_back(false);
}

// There is one slot: a second call before the delivery replaces the first.
void SfsEventRecorder::OnNext(const boost::shared_ptr<std::string>& type,
                              std::function<void(const EventPtr&)> action) {
    hookType_ = *type;
    hook_ = std::move(action);
}

bool SfsEventRecorder::PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (client_) {
            client_->ProcessEvents();
        }
        // Tested after a pump and before the deadline, so even a zero timeout processes events
        // once.
        if (done()) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

SfsEventRecorder::EventPtr SfsEventRecorder::WaitFor(const boost::shared_ptr<std::string>& type,
                                                     std::chrono::milliseconds timeout) {
    EventPtr found;
    PumpUntil(
        [&] {
            // The search starts at the oldest event, so one delivered before the call is found
            // too. With A, B, A recorded, two waits for A return the first and then the third.
            for (std::size_t i = 0; i < events_.size(); ++i) {
                if (!returned_[i] && *events_[i]->Type() == *type) {
                    returned_[i] = true;
                    found = events_[i];
                    return true;
                }
            }
            return false;
        },
        timeout);
    return found;
}

void SfsEventRecorder::PumpFor(std::chrono::milliseconds duration) {
    PumpUntil([] { return false; }, duration);
}

std::vector<std::string> SfsEventRecorder::Types() const {
    std::vector<std::string> types;
    for (const auto& event : events_) {
        types.push_back(*event->Type());
    }
    return types;
}

std::size_t SfsEventRecorder::Count(const boost::shared_ptr<std::string>& type) const {
    std::size_t n = 0;
    for (const auto& event : events_) {
        n += *event->Type() == *type ? 1 : 0;
    }
    return n;
}

bool ConnectClient(SfsEventRecorder& recorder, const std::string& host, unsigned short port,
                   const std::string& zone) {
    auto config = boost::make_shared<Sfs2X::Util::ConfigData>();
    config->Host = host;
    config->Port = port;
    config->Zone = zone;
    recorder.Client()->Connect(config);
    const auto event = recorder.WaitFor(SFSEvent::CONNECTION);
    // The event's arrival alone does not mean a connection; its "success" value decides, and a
    // missing value counts as failure.
    return event && event->GetBool("success") && *event->GetBool("success");
}

bool ConnectAndLogin(SfsEventRecorder& recorder, const std::string& host, unsigned short port,
                     const std::string& zone, const std::string& user, const std::string& password) {
    if (!ConnectClient(recorder, host, port, zone)) {
        return false;
    }
    recorder.Client()->Send(boost::make_shared<Sfs2X::Requests::LoginRequest>(user, password, zone));
    // Only LOGIN is awaited, so a refused login returns false once the default five seconds have
    // passed.
    return static_cast<bool>(recorder.WaitFor(SFSEvent::LOGIN));
}

}  // namespace sfstest
