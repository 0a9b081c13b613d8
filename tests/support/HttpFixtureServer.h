#pragma once
// A scripted HTTP server on 127.0.0.1 for tests: each path gets a scripted reply (status, body,
// headers, a delay, or no answer at all), and every request received is recorded for assertions.
//
//     support::HttpFixtureServer server;
//     server.Script("/config/info.json", {200, "{\"a\":\"1\"}"});
//     server.Script("/static/notification", support::FixtureReply(404, "").WithDelay(100));
//     server.Script("/hang", support::FixtureReply::NoAnswer());
//     client.Send(request for server.Url("/config/info.json?v=1"));
//     ... run frames ...
//     EXPECT_EQ(server.Requests().at(0).query, "v=1");
//
// The server listens on an ephemeral port from construction to destruction. Paths without a script
// answer 404 with the body "not scripted". A reply with `noAnswer` holds the connection open without
// answering until the server is destroyed. Connections are not kept alive, so every request opens
// its own connection.

#include <condition_variable>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace support {

struct FixtureReply {
    FixtureReply() = default;
    FixtureReply(int status, std::string body) : status(status), body(std::move(body)) {}
    // A reply that never comes: the connection stays open until the server is destroyed.
    static FixtureReply NoAnswer() {
        FixtureReply reply;
        reply.noAnswer = true;
        return reply;
    }
    FixtureReply& WithHeader(std::string name, std::string value) {
        headers.emplace_back(std::move(name), std::move(value));
        return *this;
    }
    FixtureReply& WithDelay(int ms) {
        delayMs = ms;
        return *this;
    }

    int status = 200;
    std::string body;
    // Extra response headers as (name, value); Content-Type defaults to text/plain.
    std::vector<std::pair<std::string, std::string>> headers;
    // Milliseconds to wait before answering.
    int delayMs = 0;
    // Never answer: the connection stays open until the server is destroyed.
    bool noAnswer = false;
};

struct RecordedRequest {
    std::string method;
    std::string path;   // without the query
    std::string query;  // the raw text after '?', empty when there is none
    // Header names as sent; look them up with Header(), which ignores case.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // The value of the first header named `name` (any case), or "" when there is none.
    std::string Header(const std::string& name) const;
    bool HasHeader(const std::string& name) const;
};

class HttpFixtureServer {
public:
    HttpFixtureServer();
    ~HttpFixtureServer();
    HttpFixtureServer(const HttpFixtureServer&) = delete;
    HttpFixtureServer& operator=(const HttpFixtureServer&) = delete;

    int Port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by `pathAndQuery` (which should start with '/').
    std::string Url(const std::string& pathAndQuery) const;

    // Sets the reply for requests to `path` (exact, without the query), for every method.
    void Script(const std::string& path, FixtureReply reply);

    // A copy of the requests received so far, in order of arrival.
    std::vector<RecordedRequest> Requests() const;
    size_t RequestCount() const;
    // Waits up to `timeoutMs` until at least `count` requests have arrived; true when they have.
    bool WaitForRequests(size_t count, int timeoutMs = 5000) const;
    void ClearRequests();

private:
    FixtureReply ReplyFor(const std::string& path) const;
    // Waits `ms` milliseconds, or forever when `ms` is negative; returns early when stopping.
    void WaitUnlessStopping(int ms) const;

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool stopping_ = false;
    std::map<std::string, FixtureReply> scripts_;
    std::vector<RecordedRequest> requests_;
};

}  // namespace support
