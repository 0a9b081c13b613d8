#pragma once
// Device services of the desktop build: vibration (logged, there is no motor) and opening a web
// address in the system browser.
//
// Only http and https addresses are opened. The opener (the setting LUMO24_URL_OPENER, default
// "xdg-open") is started directly with the address as its only argument, never through a shell, so
// no character of the address can become a command.

#include <string>

namespace engine {

class Device {
public:
    // Desktop: logs the request.
    static void Vibrate(float seconds);

    // True for an absolute http or https address with a host and no space or control character.
    static bool IsOpenableUrl(const std::string& url);

    // Starts the opener for an openable address without waiting for it; false, with the reason
    // logged, when the address is refused or the opener cannot be started.
    static bool OpenUrl(const std::string& url);
};

}  // namespace engine
