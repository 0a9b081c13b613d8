/*
 * Writes prefixed log lines to an installed sink or, without one, to standard error. One mutex
 * guards both the writing and the replacement of the sink.
 */
#include "platform/sfs2x/Util/Logger.h"

#include <cstdio>
#include <mutex>

namespace Sfs2X {
namespace Util {
namespace {

std::mutex& SinkMutex() {
    static std::mutex mutex;
    return mutex;
}

std::function<void(const std::string&)>& Sink() {
    static std::function<void(const std::string&)> sink;
    return sink;
}

}  // namespace

void Log(const std::string& line) {
    const std::string text = "[Sfs2X] " + line;
    std::lock_guard<std::mutex> lock(SinkMutex());
    if (Sink()) {
        // Runs with the mutex held, so a sink must not call Log or SetLogSink.
        Sink()(text);
        return;
    }
    std::fprintf(stderr, "%s\n", text.c_str());
}

void SetLogSink(std::function<void(const std::string&)> sink) {
    std::lock_guard<std::mutex> lock(SinkMutex());
    Sink() = std::move(sink);
}

}  // namespace Util
}  // namespace Sfs2X
