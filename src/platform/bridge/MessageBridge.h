#pragma once
// The message bridge to the application's Java side. A message is a name plus a dictionary of string
// parameters; it travels as one compact JSON text with every non-ASCII character escaped:
//   {"calling_method_name":"JavaOpenSms","calling_method_params":{"Message":"...","Number":"..."}}
// On the desktop the receiving side is the DesktopActivity stand-in.

#include <map>
#include <string>

namespace bridge {

using MessageParams = std::map<std::string, std::string>;

class MessageBridge {
public:
    // The JSON text of one message; empty (and logged) when a text is not valid UTF-8.
    static std::string BuildMessage(const std::string& name, const MessageParams& params);
    // Builds the message and hands it to the Java side; nothing is sent when it cannot be built.
    static void Send(const std::string& name, const MessageParams& params = MessageParams());
};

}  // namespace bridge
