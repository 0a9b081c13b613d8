#pragma once
// The engine's log: printf-style lines on standard error, one line per call.
// Tests can redirect the lines to a sink to assert on what was logged.

#include <functional>
#include <string>

namespace engine {

// Writes one formatted line (a newline is added when missing).
void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Sends every later line to `sink` instead of standard error; an empty function restores stderr.
void SetLogSink(std::function<void(const std::string&)> sink);

}  // namespace engine
