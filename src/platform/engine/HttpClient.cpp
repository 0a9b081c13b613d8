// The HTTP client: the main-thread side (Send, DispatchCompleted) and the worker loop that drives
// the curl multi handle. Contents: request checks and log text; Transfer (one request's curl
// state); Impl (queues, worker loop, shutdown); the public methods.

#include "platform/engine/HttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "platform/engine/Log.h"

namespace engine {
namespace {

constexpr const char* kShutDownError = "cancelled: the HTTP client shut down";
constexpr long kMaxRedirects = 5;
// The worker wakes at least this often even when curl has nothing to say.
constexpr int kPollMs = 1000;

const char* MethodName(HttpRequest::Method method) {
    return method == HttpRequest::Method::kPost ? "POST" : "GET";
}

// A header line that could smuggle a second header or end the header block is refused.
bool HeadersAreSafe(const std::vector<std::string>& headers) {
    for (const auto& line : headers) {
        // The explicit length 3 keeps the NUL in the search set; built from a plain C string the
        // set would hold only the two line-break characters.
        if (line.find_first_of(std::string("\r\n\0", 3)) != std::string::npos) {
            return false;
        }
    }
    return true;
}

bool HasHeader(const std::vector<std::string>& headers, const char* name) {
    const size_t length = std::strlen(name);
    for (const auto& line : headers) {
        // What follows the name must be the end of the line, ':' or ';', so "expect: x" matches
        // "Expect" while "Expectation: x" does not.
        if (line.size() >= length && strncasecmp(line.c_str(), name, length) == 0 &&
            (line.size() == length || line[length] == ':' || line[length] == ';')) {
            return true;
        }
    }
    return false;
}

// Host, port and path of a URL for the log: no user name, password or query ever reaches it.
std::string LoggableUrl(const std::string& url) {
    CURLU* parsed = curl_url();
    std::string text = "(unparsable URL)";
    if (parsed != nullptr && curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        char* host = nullptr;
        char* port = nullptr;
        char* path = nullptr;
        curl_url_get(parsed, CURLUPART_HOST, &host, 0);
        curl_url_get(parsed, CURLUPART_PORT, &port, 0);
        curl_url_get(parsed, CURLUPART_PATH, &path, 0);
        text = std::string(host != nullptr ? host : "") + (port != nullptr ? std::string(":") + port : "") +
               (path != nullptr ? path : "");
        curl_free(host);
        curl_free(port);
        curl_free(path);
    }
    curl_url_cleanup(parsed);
    return text;
}

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// One request on its way: the request itself, the response being filled and curl's handles.
struct Transfer {
    // curl is given raw pointers into this object (error buffer, request body, write target), so a
    // Transfer must stay at one address while its handle lives. It is therefore passed around by
    // unique_ptr and not moved itself.
    HttpRequest request;
    HttpResponse response;
    std::string loggableUrl;
    std::unique_ptr<CURL, EasyDeleter> easy;
    std::unique_ptr<curl_slist, ListDeleter> headers;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    bool tooLarge = false;

    explicit Transfer(HttpRequest from) : request(std::move(from)) {
        response.tag = request.tag;
        response.userData = request.userData;
        loggableUrl = LoggableUrl(request.url);
    }

    // Status 0 marks a failure, and DispatchCompleted chooses its log line by it. The body is
    // emptied so that a partial download cannot pass for a complete one.
    void Fail(std::string error) {
        response.status = 0;
        response.body.clear();
        response.error = std::move(error);
    }

    // curl calls this for each chunk received, and the WRITEDATA pointer leads back to the
    // Transfer. The cap is tested before the chunk is stored: with a cap of 100 and 90 bytes held,
    // 10 more are accepted and 11 are refused. This count is what limits a response whose length
    // the server did not announce.
    static size_t Write(char* data, size_t size, size_t count, void* self) {
        auto* transfer = static_cast<Transfer*>(self);
        const size_t bytes = size * count;
        if (transfer->response.body.size() + bytes > transfer->request.maxResponseBytes) {
            transfer->tooLarge = true;
            return 0;  // curl aborts the transfer with a write error
        }
        transfer->response.body.insert(transfer->response.body.end(), data, data + bytes);
        return bytes;
    }

    // Builds the curl handle; false with the reason in the response when curl refuses.
    bool Prepare() {
        easy.reset(curl_easy_init());
        if (!easy) {
            Fail("cannot create a curl handle");
            return false;
        }
        CURL* e = easy.get();
        bool ok = curl_easy_setopt(e, CURLOPT_URL, request.url.c_str()) == CURLE_OK;
        ok = ok && curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
        ok = ok && curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
        ok = ok && curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK;
        ok = ok && curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects) == CURLE_OK;
        // Keeps curl from using signals for timeouts; they act on the whole process and do not
        // suit a worker thread.
        ok = ok && curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
        ok = ok && curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
        ok = ok && curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
        ok = ok && curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, request.connectTimeoutMs) == CURLE_OK;
        ok = ok && curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, request.totalTimeoutMs) == CURLE_OK;
        ok = ok && curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE,
                                    static_cast<curl_off_t>(request.maxResponseBytes)) == CURLE_OK;
        ok = ok && curl_easy_setopt(e, CURLOPT_ERRORBUFFER, errorBuffer) == CURLE_OK;
        ok = ok && curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::Write) == CURLE_OK;
        ok = ok && curl_easy_setopt(e, CURLOPT_WRITEDATA, this) == CURLE_OK;
        ok = ok && curl_easy_setopt(e, CURLOPT_PRIVATE, this) == CURLE_OK;
        ok = ok && PrepareMethodAndHeaders(e);
        if (!ok) {
            Fail(std::string("the request cannot be set up: ") + errorBuffer);
        }
        return ok;
    }

    bool PrepareMethodAndHeaders(CURL* e) {
        std::vector<std::string> lines = request.headers;
        bool ok = true;
        if (request.method == HttpRequest::Method::kPost) {
            // The size is given explicitly because the body may hold zero bytes. POSTFIELDS does
            // not copy the data, so request.body must stay unchanged while the transfer runs.
            ok = curl_easy_setopt(e, CURLOPT_POST, 1L) == CURLE_OK &&
                 curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                                  static_cast<curl_off_t>(request.body.size())) == CURLE_OK &&
                 curl_easy_setopt(e, CURLOPT_POSTFIELDS, request.body.data()) == CURLE_OK;
            // Waiting for "100 Continue" only costs a round trip (or a second with servers that
            // never send it).
            if (!HasHeader(lines, "Expect")) {
                // A header name with a colon and no value tells curl to leave that header out.
                lines.push_back("Expect:");
            }
        } else {
            ok = curl_easy_setopt(e, CURLOPT_HTTPGET, 1L) == CURLE_OK;
        }
        for (const auto& line : lines) {
            // curl_slist_append returns the head of the list, normally the same pointer as before.
            // Ownership is released before the reset because resetting to the same pointer would
            // free the list in use. On null the old list is intact and still owned by headers.
            curl_slist* grown = curl_slist_append(headers.get(), line.c_str());
            if (grown == nullptr) {
                return false;
            }
            headers.release();
            headers.reset(grown);
        }
        return ok && curl_easy_setopt(e, CURLOPT_HTTPHEADER, headers.get()) == CURLE_OK;
    }

    // Fills the response from curl's result once the transfer is over.
    void Finish(CURLcode result) {
        // Tested first, since the aborted write also arrives as a curl error, whose text would
        // hide the real cause.
        if (tooLarge) {
            Fail("the response is larger than " + std::to_string(request.maxResponseBytes) + " bytes");
        } else if (result != CURLE_OK) {
            Fail(errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(result));
        } else {
            // An HTTP error such as 404 still counts as a completed transfer: its status and body
            // go to the caller.
            long code = 0;
            curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &code);
            response.status = code;
        }
    }
};

}  // namespace

// State shared by the calling side and the worker. A Transfer has one owner at a time and moves
// from incoming to active to completed; one refused in Send goes straight to completed. The mutex
// guards both queues, the flags and the default limits, and must not be held when calling
// Complete, which locks it itself.
struct HttpClient::Impl {
    CURLM* multi = nullptr;
    std::thread worker;

    mutable std::mutex mutex;
    bool started = false;
    bool stopping = false;
    long connectTimeoutMs = kDefaultConnectTimeoutMs;
    long totalTimeoutMs = kDefaultTotalTimeoutMs;
    size_t maxResponseBytes = kDefaultMaxResponseBytes;
    std::deque<std::unique_ptr<Transfer>> incoming;
    std::vector<std::unique_ptr<Transfer>> completed;
    std::atomic<size_t> pending{0};

    // Owned by the worker thread alone.
    std::map<CURL*, std::unique_ptr<Transfer>> active;

    // Frees the curl handle before the header list it refers to, and both on the worker thread. A
    // handle that was added to the multi handle must have been removed from it by now.
    void Complete(std::unique_ptr<Transfer> transfer) {
        transfer->easy.reset();
        transfer->headers.reset();
        std::lock_guard<std::mutex> lock(mutex);
        completed.push_back(std::move(transfer));
    }

    void Run() {
        for (;;) {
            std::deque<std::unique_ptr<Transfer>> fresh;
            {
                std::lock_guard<std::mutex> lock(mutex);
                if (stopping) {
                    break;
                }
                // The whole queue is taken in one swap, so the lock is not held while handles are
                // prepared.
                fresh.swap(incoming);
            }
            for (auto& transfer : fresh) {
                Start(std::move(transfer));
            }
            int running = 0;
            curl_multi_perform(multi, &running);
            CollectFinished();
            // Sleeps until a transfer needs attention, a wakeup arrives or kPollMs has passed. A
            // wakeup sent while the loop was busy is remembered and ends the next poll at once, so
            // a request queued after the swap does not wait.
            curl_multi_poll(multi, nullptr, 0, kPollMs, nullptr);
        }
        CancelEverything();
    }

    // A request that cannot start is still answered through Complete, so its callback runs and
    // pending goes down.
    void Start(std::unique_ptr<Transfer> transfer) {
        if (!transfer->Prepare()) {
            Complete(std::move(transfer));
            return;
        }
        CURL* easy = transfer->easy.get();
        if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
            transfer->Fail("cannot start the transfer");
            Complete(std::move(transfer));
            return;
        }
        active[easy] = std::move(transfer);
    }

    void CollectFinished() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            const auto found = active.find(message->easy_handle);
            if (found == active.end()) {
                continue;
            }
            // Taken out of the map before the entry is erased, which would otherwise destroy the
            // transfer.
            std::unique_ptr<Transfer> transfer = std::move(found->second);
            active.erase(found);
            curl_multi_remove_handle(multi, message->easy_handle);
            transfer->Finish(message->data.result);
            Complete(std::move(transfer));
        }
    }

    // Answers every open and queued request: nothing is left pending after a shutdown.
    void CancelEverything() {
        for (auto& [easy, transfer] : active) {
            // Removed from the multi handle first, because Complete destroys the easy handle.
            curl_multi_remove_handle(multi, easy);
            transfer->Fail(kShutDownError);
            Complete(std::move(transfer));
        }
        active.clear();
        std::deque<std::unique_ptr<Transfer>> queued;
        {
            std::lock_guard<std::mutex> lock(mutex);
            // stopping is already set, and Send checks it under this same lock, so nothing can
            // join incoming after this swap.
            queued.swap(incoming);
        }
        for (auto& transfer : queued) {
            transfer->Fail(kShutDownError);
            Complete(std::move(transfer));
        }
    }
};

HttpClient& HttpClient::Instance() {
    static HttpClient instance;
    return instance;
}

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    impl_->multi = curl_multi_init();
}

// The worker must be joined before the multi handle is destroyed, as it uses that handle until it
// ends. Answers not yet dispatched are dropped without a callback.
HttpClient::~HttpClient() {
    Shutdown();
    impl_->completed.clear();
    curl_multi_cleanup(impl_->multi);
    curl_global_cleanup();
}

void HttpClient::Send(HttpRequest request) {
    auto transfer = std::make_unique<Transfer>(std::move(request));
    HttpRequest& r = transfer->request;
    // Counted before the transfer is queued anywhere, so the matching decrement cannot come first
    // and wrap the unsigned counter.
    impl_->pending++;
    std::lock_guard<std::mutex> lock(impl_->mutex);
    // Limits left at zero take the client's defaults as they are now; a later SetTimeouts does not
    // touch requests already sent.
    r.connectTimeoutMs = r.connectTimeoutMs > 0 ? r.connectTimeoutMs : impl_->connectTimeoutMs;
    r.totalTimeoutMs = r.totalTimeoutMs > 0 ? r.totalTimeoutMs : impl_->totalTimeoutMs;
    r.maxResponseBytes = r.maxResponseBytes > 0 ? r.maxResponseBytes : impl_->maxResponseBytes;
    // Failures go through completed instead of calling back here, so a callback runs only from
    // DispatchCompleted, never inside Send.
    if (impl_->stopping || impl_->multi == nullptr) {
        transfer->Fail(kShutDownError);
        impl_->completed.push_back(std::move(transfer));
        return;
    }
    if (!HeadersAreSafe(r.headers)) {
        transfer->Fail("refused: a header line holds a line break or a NUL byte");
        impl_->completed.push_back(std::move(transfer));
        return;
    }
    impl_->incoming.push_back(std::move(transfer));
    // The thread starts with the first accepted request, under the lock, so that two calls cannot
    // both start it. Without a worker, incoming is therefore empty and Shutdown has nothing to
    // cancel.
    if (!impl_->started) {
        impl_->started = true;
        impl_->worker = std::thread([impl = impl_.get()] { impl->Run(); });
    }
    curl_multi_wakeup(impl_->multi);
}

void HttpClient::DispatchCompleted() {
    std::vector<std::unique_ptr<Transfer>> finished;
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        // Swapping the list out lets callbacks run without the lock, so they may call Send again.
        // Answers that arrive meanwhile wait for the next call.
        finished.swap(impl_->completed);
    }
    for (auto& transfer : finished) {
        const HttpResponse& response = transfer->response;
        if (response.status == 0) {
            Log("http: %s %s failed [%s]: %s", MethodName(transfer->request.method),
                transfer->loggableUrl.c_str(), response.tag.c_str(), response.error.c_str());
        } else {
            Log("http: %s %s -> %ld [%s]", MethodName(transfer->request.method),
                transfer->loggableUrl.c_str(), response.status, response.tag.c_str());
        }
        // Lowered before the callback, so a callback that reads PendingCount no longer finds its
        // own request in it.
        impl_->pending--;
        if (transfer->request.callback) {
            transfer->request.callback(response);
        }
    }
}

size_t HttpClient::PendingCount() const {
    return impl_->pending.load();
}

void HttpClient::SetTimeouts(long connectTimeoutMs, long totalTimeoutMs) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    // Zero or a negative value brings back the built-in default.
    impl_->connectTimeoutMs = connectTimeoutMs > 0 ? connectTimeoutMs : kDefaultConnectTimeoutMs;
    impl_->totalTimeoutMs = totalTimeoutMs > 0 ? totalTimeoutMs : kDefaultTotalTimeoutMs;
}

void HttpClient::SetMaxResponseBytes(size_t maxBytes) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->maxResponseBytes = maxBytes > 0 ? maxBytes : kDefaultMaxResponseBytes;
}

// Asks the worker to stop, wakes it and waits until it has cancelled what was open; the cancelled
// answers stay in completed until DispatchCompleted delivers them. A second call returns at once,
// even if the first is still waiting.
void HttpClient::Shutdown() {
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        if (impl_->stopping) {
            return;
        }
        impl_->stopping = true;
    }
    if (impl_->multi != nullptr) {
        curl_multi_wakeup(impl_->multi);
    }
    // Joined without the lock, since the worker needs it to finish and both would otherwise wait
    // forever. The thread does not exist if no request was ever accepted, hence the test.
    if (impl_->worker.joinable()) {
        impl_->worker.join();
    }
}

}  // namespace engine
