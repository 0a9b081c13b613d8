/*
 * Forks and executes the server with its output on a pipe, which a thread drains into a buffer
 * under a mutex. Start polls that buffer for the ports the server announces, so port 0 still
 * yields the real numbers. Stop sends the signal and leaves the rest to Wait, which reaps the
 * child and joins the thread.
 */
#include "support/ServerProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <regex>

namespace support {

bool ServerProcess::Start(const std::string& data, unsigned short port, unsigned short webPort,
                          rlim_t files) {
    int out[2];
    // Close-on-exec keeps the raw pipe ends out of the new program; the dup2 copies on 1 and 2
    // survive it.
    if (::pipe2(out, O_CLOEXEC) != 0) {
        return false;
    }
    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(out[1], 1);
        ::dup2(out[1], 2);
        if (files != 0) {
            const rlimit limit{files, files};
            ::setrlimit(RLIMIT_NOFILE, &limit);
        }
        const std::string portText = std::to_string(port), webText = std::to_string(webPort);
        ::execl(program_.c_str(), program_.c_str(), "--data", data.c_str(), "--port", portText.c_str(),
                "--web-port", webText.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    reader_ = std::thread([this, fd = out[0]] {
        char buffer[4096];
        ssize_t n = 0;
        while ((n = ::read(fd, buffer, sizeof buffer)) > 0) {
            std::lock_guard<std::mutex> lock(mutex_);
            output_.append(buffer, static_cast<std::size_t>(n));
        }
        ::close(fd);
        ended_ = true;
    });
    const std::regex listening(R"(listening on 127\.0\.0\.1:(\d+) \(game\) and 127\.0\.0\.1:(\d+))");
    // 3000 rounds of 10 ms give about 30 seconds, cut short when the output ends.
    for (int i = 0; i < 3000 && !ended_; ++i) {
        std::smatch match;
        const std::string text = Output();
        if (std::regex_search(text, match, listening)) {
            port_ = static_cast<unsigned short>(std::stoi(match[1]));
            webPort_ = static_cast<unsigned short>(std::stoi(match[2]));
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

int ServerProcess::Stop() {
    if (pid_ <= 0) {
        return exitCode_;
    }
    ::kill(pid_, SIGTERM);
    return Wait();
}

int ServerProcess::Wait() {
    int status = 0;
    if (pid_ > 0 && ::waitpid(pid_, &status, 0) == pid_) {
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Forgetting the pid makes a second Stop return the stored code instead of signalling a number
    // the system may have reused.
    pid_ = -1;
    if (reader_.joinable()) {
        reader_.join();
    }
    return exitCode_;
}

std::string ServerProcess::Output() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return output_;
}

}  // namespace support
