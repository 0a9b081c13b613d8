#pragma once
// The single connection to the game server (CGlobal::Network).
//
// Start-up stand-in: only the operations the root layer and the device services call exist yet, and
// they do nothing. The connection itself (client object, zones, listeners, requests and the event
// pump) is filled in with the server link.

#include <functional>

#include "app/CGlobal.h"

class CNetwork : public CGlobal {
public:
    // The device services the connection uses: the busy overlay and the network check.
    void SetDeviceHooks(std::function<void()> showBusy, std::function<void()> checkNetwork) {
        showBusy_ = std::move(showBusy);
        checkNetwork_ = std::move(checkNetwork);
    }
    // Makes a fresh client object.
    void Init() {}
    // Opens the connection that Connect prepared (after the Java side's network check).
    void DoConnect() {}
    // Delivers the server's queued events on the main thread.
    void ProcessEvents() {}

private:
    std::function<void()> showBusy_;
    std::function<void()> checkNetwork_;
};
