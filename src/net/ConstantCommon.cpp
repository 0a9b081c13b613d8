/*
 * Resolves the server addresses from engine settings: the three strings are fixed on first use,
 * while the port is parsed anew on each call.
 */
#include "net/ConstantCommon.h"

#include <cstdlib>

#include "platform/engine/Settings.h"

namespace ConstantCommon {
namespace {

// The social web service of a local development set-up.
constexpr const char* kLoopbackSocialService = "http://127.0.0.1:8080/api/";
// The resource server of a local development set-up.
constexpr const char* kLoopbackStaticService = "http://127.0.0.1:8080/static/";

}  // namespace

const std::string& DefaultServerHost() {
    // Initialised on the first call, so later changes of the setting are not seen.
    static const std::string host = engine::GetSetting("LUMO24_SERVER_HOST", "127.0.0.1");
    return host;
}

int DefaultServerPort() {
    const std::string text = engine::GetSetting("LUMO24_SERVER_PORT");
    char* end = nullptr;
    const long port = text.empty() ? 0 : std::strtol(text.c_str(), &end, 10);
    // Trailing text or a port outside 1 to 65535 is refused: "9000" gives 9000, while "", "9000x",
    // "0" and "70000" give 9933.
    const bool valid = !text.empty() && end != nullptr && *end == '\0' && port > 0 && port <= 65535;
    return valid ? static_cast<int>(port) : DEFAULT_SERVER_PORT;
}

const std::string& SocialServiceBase() {
    static const std::string base = engine::GetSetting("LUMO24_SOCIAL_URL", kLoopbackSocialService);
    return base;
}

const std::string& StaticServiceBase() {
    static const std::string base = engine::GetSetting("LUMO24_STATIC_URL", kLoopbackStaticService);
    return base;
}

}  // namespace ConstantCommon
