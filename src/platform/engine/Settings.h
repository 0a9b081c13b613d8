#pragma once
// Deployment settings, read from the environment (LUMO24_*). The README lists every one.

#include <string>

namespace engine {

// The value of the environment variable `name`, or `fallback` when it is unset or empty.
std::string GetSetting(const char* name, const std::string& fallback = std::string());

}  // namespace engine
