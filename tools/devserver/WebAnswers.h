#pragma once
// The static web answers the client fetches, served over HTTP on loopback: the remote configuration,
// the start-up notice, the terms, the server ping and the social service's friend calls (an empty
// friend list; the state and relation reports are acknowledged and dropped) unless `routes` adds
// answers of its own for them.
//
// Threads: cpp-httplib answers on its own threads; the answers are constant, so nothing is shared.

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace devserver {

class WebAnswers {
public:
    // Listens on 127.0.0.1:port (0: an ephemeral port); throws std::runtime_error when it cannot.
    // `routes` adds further answers before the port opens.
    explicit WebAnswers(unsigned short port, const std::function<void(httplib::Server&)>& routes = nullptr);
    ~WebAnswers();
    WebAnswers(const WebAnswers&) = delete;
    WebAnswers& operator=(const WebAnswers&) = delete;

    unsigned short Port() const { return port_; }

    static std::string ConfigPath();  // below the static base: the remote configuration document

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::atomic<bool> listening_{true};  // false once the listening loop returned
    unsigned short port_ = 0;
};

}  // namespace devserver
