#pragma once
// The library's own log, so that it depends on no engine: lines go to standard error unless the
// application installs a sink (the desktop build forwards them to engine::Log). Thread-safe: the
// network thread logs too.

#include <functional>
#include <string>

namespace Sfs2X {
namespace Util {

// Writes one line, prefixed "[Sfs2X] ".
void Log(const std::string& line);

// Sends every later line to `sink`; an empty function restores standard error.
void SetLogSink(std::function<void(const std::string&)> sink);

}  // namespace Util
}  // namespace Sfs2X
