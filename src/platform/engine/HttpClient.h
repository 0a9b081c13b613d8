#pragma once
// The engine's HTTP client on libcurl.
//
// Requests run on one worker thread (the curl multi interface); finished responses wait in a queue
// until the main thread calls `DispatchCompleted`, which runs each request's callback there. The
// Director does that once per frame, so callbacks never run on the worker.
//
// Every request gets exactly one response: the HTTP status with the body, or status 0 with an error
// text when no HTTP answer came (refused connection, time-out, TLS failure, a response over the size
// cap, a refused request, or the client shutting down). Only http and https are spoken, TLS peers
// and host names are verified, and redirects are followed (http and https only, at most 5).
//
// The log gets one line per finished request with the method, host, path (never the query), status
// and tag; header lines and bodies are never logged, since they carry tokens.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct HttpResponse {
    // The HTTP status, or 0 when the request got no HTTP answer.
    long status = 0;
    std::vector<char> body;
    std::string tag;
    std::string userData;
    // Why there is no answer (status 0); empty otherwise.
    std::string error;
};

using HttpCallback = std::function<void(const HttpResponse&)>;

struct HttpRequest {
    enum class Method { kGet, kPost };

    Method method = Method::kGet;
    std::string url;
    // Whole header lines such as "Content-Type:application/json", sent unchanged. A line holding a
    // line break or a NUL byte refuses the request.
    std::vector<std::string> headers;
    // Sent with a POST; a GET sends no body.
    std::string body;
    // Travel unchanged to the response.
    std::string tag;
    std::string userData;
    // Run on the thread that calls DispatchCompleted; may be empty.
    HttpCallback callback;
    // 0 takes the client's setting.
    long connectTimeoutMs = 0;
    long totalTimeoutMs = 0;
    size_t maxResponseBytes = 0;
};

class HttpClient {
public:
    static constexpr long kDefaultConnectTimeoutMs = 10000;
    static constexpr long kDefaultTotalTimeoutMs = 30000;
    static constexpr size_t kDefaultMaxResponseBytes = 16u * 1024u * 1024u;

    // The program's client; it is shut down when the program exits.
    static HttpClient& Instance();

    HttpClient();
    // Shuts down, then drops the responses not yet dispatched without running their callbacks: at
    // exit the objects those callbacks refer to may already be gone.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Queues the request; the worker thread starts with the first one. Never blocks on the network.
    void Send(HttpRequest request);

    // Runs the callbacks of the responses finished so far, in the order they finished, on the
    // calling thread. Callbacks may send new requests.
    void DispatchCompleted();

    // Requests sent whose callbacks have not run yet.
    size_t PendingCount() const;

    // The time-outs and the response-size cap of requests that do not set their own.
    void SetTimeouts(long connectTimeoutMs, long totalTimeoutMs);
    void SetMaxResponseBytes(size_t maxBytes);

    // Stops the worker: transfers still open and queued are answered with status 0 and the error
    // "cancelled: the HTTP client shut down"; so is every later Send. Their callbacks run at the
    // next DispatchCompleted. Safe to call more than once.
    void Shutdown();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
