#pragma once
// The development server program, started for a test or a benchmark with a data folder of its own:
// it waits for the program's "listening" line and reads what the program prints on a thread of its
// own. The destructor stops the program (SIGTERM) and waits for it.

#include <sys/resource.h>
#include <sys/types.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

namespace support {

class ServerProcess {
public:
    explicit ServerProcess(std::string program) : program_(std::move(program)) {}
    ~ServerProcess() { Stop(); }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // Starts it (ports 0: ephemeral ones; `files`: its open-file limit, 0 to inherit) and waits for
    // its "listening" line; false when it exited first (see Output).
    bool Start(const std::string& data, unsigned short port = 0, unsigned short webPort = 0,
               rlim_t files = 0);
    // Ends it (SIGTERM) and returns its exit code.
    int Stop();
    // Waits for it to exit by itself; its exit code.
    int Wait();

    std::string Output() const;
    bool Printed(const std::string& text) const { return Output().find(text) != std::string::npos; }
    unsigned short Port() const { return port_; }
    unsigned short WebPort() const { return webPort_; }
    pid_t Pid() const { return pid_; }

private:
    std::string program_;
    pid_t pid_ = -1;
    int exitCode_ = -1;
    std::thread reader_;
    mutable std::mutex mutex_;
    std::string output_;
    std::atomic<bool> ended_{false};
    unsigned short port_ = 0;
    unsigned short webPort_ = 0;
};

}  // namespace support
