/*
 * Runs an httplib server on a background thread and answers from a table of scripted replies. For
 * each request the handler looks up the reply, records the request, wakes waiting tests and then
 * holds the answer for its delay. `mutex_` guards the scripts, the recorded requests and the stop
 * flag, while `changed_` announces both new requests and shutdown.
 */
#include "support/HttpFixtureServer.h"

#include <httplib.h>

#include <strings.h>
#include <chrono>
#include <stdexcept>

namespace support {

std::string RecordedRequest::Header(const std::string& name) const {
    for (const auto& [key, value] : headers) {
        if (strcasecmp(key.c_str(), name.c_str()) == 0) {
            return value;
        }
    }
    return std::string();
}

// Tells a missing header from one sent with an empty value, which Header() returns alike.
bool RecordedRequest::HasHeader(const std::string& name) const {
    for (const auto& header : headers) {
        if (strcasecmp(header.first.c_str(), name.c_str()) == 0) {
            return true;
        }
    }
    return false;
}

HttpFixtureServer::HttpFixtureServer() : server_(std::make_unique<httplib::Server>()) {
    auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        RecordedRequest recorded;
        recorded.method = request.method;
        const size_t question = request.target.find('?');
        // Without a '?' the position is npos and substr takes the whole target. "/a?v=1" splits
        // into "/a" and "v=1".
        recorded.path = request.target.substr(0, question);
        recorded.query = question == std::string::npos ? std::string() : request.target.substr(question + 1);
        for (const auto& header : request.headers) {
            recorded.headers.emplace_back(header.first, header.second);
        }
        recorded.body = request.body;
        // Looked up before the block below, because ReplyFor locks the same non-recursive mutex
        // and `recorded` is moved from there.
        const FixtureReply reply = ReplyFor(recorded.path);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            requests_.push_back(std::move(recorded));
        }
        // Announced before the wait, so a test can see a request whose answer is delayed or
        // withheld.
        changed_.notify_all();

        WaitUnlessStopping(reply.noAnswer ? -1 : reply.delayMs);
        response.status = reply.status;
        std::string contentType = "text/plain";
        for (const auto& [name, value] : reply.headers) {
            // Kept apart from the other headers because set_content takes the content type as its
            // own argument.
            if (strcasecmp(name.c_str(), "Content-Type") == 0) {
                contentType = value;
            } else {
                response.set_header(name, value);
            }
        }
        response.set_content(reply.body, contentType.c_str());
    };
    const char* everything = ".*";
    server_->Get(everything, handler);
    server_->Post(everything, handler);
    server_->Put(everything, handler);
    server_->Delete(everything, handler);
    server_->Patch(everything, handler);
    // One request per connection: a kept-alive connection would hold the server's stop for seconds.
    server_->set_keep_alive_max_count(1);

    // Bound on the constructing thread, so the port is known, and a failure can be thrown, before
    // the listener thread exists.
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) {
        throw std::runtime_error("the HTTP fixture cannot bind 127.0.0.1");
    }
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // The constructor returns only once the server reports that it is running, or gives up after
    // ten seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server_->is_running()) {
        if (std::chrono::steady_clock::now() > deadline) {
            server_->stop();
            // The destructor does not run when a constructor throws, and destroying a joinable
            // std::thread ends the process, so the thread is joined here.
            thread_.join();
            throw std::runtime_error("the HTTP fixture did not start listening");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

HttpFixtureServer::~HttpFixtureServer() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the mutex so that a handler between checking the flag and going to sleep
        // cannot miss the wake-up.
        stopping_ = true;
    }
    // Held handlers are released first: the server's stop waits for its handlers to return.
    changed_.notify_all();
    server_->stop();
    thread_.join();
}

std::string HttpFixtureServer::Url(const std::string& pathAndQuery) const {
    return "http://127.0.0.1:" + std::to_string(port_) + pathAndQuery;
}

void HttpFixtureServer::Script(const std::string& path, FixtureReply reply) {
    std::lock_guard<std::mutex> lock(mutex_);
    scripts_[path] = std::move(reply);
}

FixtureReply HttpFixtureServer::ReplyFor(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto found = scripts_.find(path);
    if (found == scripts_.end()) {
        FixtureReply missing;
        missing.status = 404;
        missing.body = "not scripted";
        return missing;
    }
    // Returned as a copy, so a later Script() for the same path does not alter a reply that a
    // handler is already using.
    return found->second;
}

void HttpFixtureServer::WaitUnlessStopping(int ms) const {
    std::unique_lock<std::mutex> lock(mutex_);
    if (ms < 0) {
        // The predicate is needed because arriving requests notify the same condition variable. A
        // wait of 0 ms takes neither branch and returns at once.
        changed_.wait(lock, [this] { return stopping_; });
    } else if (ms > 0) {
        changed_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping_; });
    }
}

std::vector<RecordedRequest> HttpFixtureServer::Requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

size_t HttpFixtureServer::RequestCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_.size();
}

bool HttpFixtureServer::WaitForRequests(size_t count, int timeoutMs) const {
    std::unique_lock<std::mutex> lock(mutex_);
    // Returns at once when enough requests are already recorded; those dropped by ClearRequests no
    // longer count.
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                             [&] { return requests_.size() >= count; });
}

void HttpFixtureServer::ClearRequests() {
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.clear();
}

}  // namespace support
