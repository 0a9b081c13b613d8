#pragma once
// Records every event a client object delivers and pumps it until an expected event arrives, so
// that tests read like the conversation they check.

#include <boost/shared_ptr.hpp>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/sfs2x/SmartFox.h"

namespace sfstest {

class SfsEventRecorder {
public:
    using EventPtr = boost::shared_ptr<Sfs2X::Core::BaseEvent>;

    explicit SfsEventRecorder(boost::shared_ptr<Sfs2X::SmartFox> client, bool listen = true);

    // Registers a recording listener for every event type the library raises.
    void Listen();
    // Pumps until an event of `type` not returned before has been delivered; empty after `timeout`.
    EventPtr WaitFor(const boost::shared_ptr<std::string>& type,
                     std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // Pumps until `done` holds; false after `timeout`.
    bool PumpUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // Pumps for a while (to show that nothing more arrives).
    void PumpFor(std::chrono::milliseconds duration);

    const std::vector<EventPtr>& Events() const { return events_; }
    // The event types in delivery order.
    std::vector<std::string> Types() const;
    std::size_t Count(const boost::shared_ptr<std::string>& type) const;
    boost::shared_ptr<Sfs2X::SmartFox> Client() const { return client_; }
    // Runs `action` inside the next delivery of `type`, before it is recorded.
    void OnNext(const boost::shared_ptr<std::string>& type, std::function<void(const EventPtr&)> action);

private:
    void Record(const EventPtr& event);

    boost::shared_ptr<Sfs2X::SmartFox> client_;
    std::vector<EventPtr> events_;
    std::vector<bool> returned_;
    std::string hookType_;
    std::function<void(const EventPtr&)> hook_;
};

// Connects `recorder`'s client to host:port and waits for CONNECTION; true on success.
bool ConnectClient(SfsEventRecorder& recorder, const std::string& host, unsigned short port,
                   const std::string& zone = "TestZone");
// Connects and logs in; true on LOGIN.
bool ConnectAndLogin(SfsEventRecorder& recorder, const std::string& host, unsigned short port,
                     const std::string& zone, const std::string& user, const std::string& password = "");

}  // namespace sfstest
