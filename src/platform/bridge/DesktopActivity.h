#pragma once
// The desktop stand-in for the application's Java activity. It receives the bridge's JSON messages and
// answers the way the phone does, later and on the main thread, through the two native entry points
// the program registers: the device information from this host (operating system, model, a stable
// device id derived from the machine id, no carrier), a network check that always finds a connection.
// There is no phone here, so SMS and dial requests are only logged.

#include <deque>
#include <functional>
#include <string>

namespace bridge {

class DesktopActivity {
public:
    // JavaGetDeviceInfoSuccess(os, model, device id, unused, carrier).
    using DeviceInfoEntry = std::function<void(const std::string&, const std::string&, const std::string&,
                                               const std::string&, const std::string&)>;
    // JavaCheckNetworkConnectionSuccess(1 when connected).
    using NetworkEntry = std::function<void(int)>;

    // The process's activity.
    static DesktopActivity& Instance();

    // `machineIdPath` is where the host keeps its machine id (tests point it at a fixture).
    explicit DesktopActivity(std::string machineIdPath = "/etc/machine-id");
    DesktopActivity(const DesktopActivity&) = delete;
    DesktopActivity& operator=(const DesktopActivity&) = delete;

    // The native entry points that answers go to.
    void SetEntryPoints(DeviceInfoEntry deviceInfo, NetworkEntry network);

    // The Java side's static method: one JSON message from the bridge. Malformed text is logged.
    void Receive(const std::string& json);

    // Runs the answers that are due; the engine calls it on the main thread once per frame.
    void DeliverPending();
    size_t PendingCount() const { return pending_.size(); }

    // What the device information reports.
    std::string OperatingSystem() const;
    std::string Model() const;
    // A one-way digest of the machine id: stable on this host, and never the raw id itself.
    std::string DeviceId() const;

private:
    void Dispatch(const std::string& method, const std::string& number, const std::string& message);

    std::string machineIdPath_;
    DeviceInfoEntry deviceInfo_;
    NetworkEntry network_;
    std::deque<std::function<void()>> pending_;
};

}  // namespace bridge
