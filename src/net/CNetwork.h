#pragma once
// The single connection to the game server (CGlobal::Network).
//
// Start-up stand-in: only the operations the root layer and the device services call exist yet, and
// they do nothing. The connection itself (client object, zones, listeners, requests and the event
// pump) is filled in with the server link.

#include "app/CGlobal.h"

class CNetwork : public CGlobal {
public:
    // Makes a fresh client object.
    void Init() {}
    // Opens the connection that Connect prepared (after the Java side's network check).
    void DoConnect() {}
    // Delivers the server's queued events on the main thread.
    void ProcessEvents() {}
};
