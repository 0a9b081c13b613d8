/*
 * Looks a setting up in the process environment on each call, without caching it.
 */
#include "platform/engine/Settings.h"

#include <cstdlib>

namespace engine {

std::string GetSetting(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return fallback;
    }
    return value;
}

}  // namespace engine
