/*
 * Formats a printf-style message into one line and hands it to the installed sink, or to standard
 * error when there is none. The sink and its mutex are function-local statics, created on first
 * use, so other globals can log while they are being initialised.
 */
#include "platform/engine/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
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

void Log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    // The measuring pass uses up its argument list, so it gets a copy and args stays fresh for the
    // second pass.
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line;
    if (length > 0) {
        std::vector<char> buffer(static_cast<size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        line.assign(buffer.data(), static_cast<size_t>(length));
    }
    va_end(args);
    if (!line.empty() && line.back() == '\n') {
        line.pop_back();
    }

    // Background threads log too, so the sink is guarded.
    std::lock_guard<std::mutex> lock(SinkMutex());
    if (Sink()) {
        // Runs with the mutex held, so a sink must not call Log or SetLogSink itself.
        Sink()(line);
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

void SetLogSink(std::function<void(const std::string&)> sink) {
    std::lock_guard<std::mutex> lock(SinkMutex());
    Sink() = std::move(sink);
}

}  // namespace engine
