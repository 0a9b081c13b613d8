/*
 * Drives the HTTP client against a local scripted server and checks what comes back, what was sent
 * and what was logged. A test scripts paths, sends requests through the fixture's `Send`, which
 * ties each one to a `Slot`, and then pumps completions with `DispatchUntil`. Callbacks run only
 * inside `DispatchCompleted`, on the thread that calls it, so slots can be read without a lock
 * once the pumping is over. Log lines are different: they are collected under a mutex, and tests
 * take the same mutex to read them.
 */
#include "platform/engine/HttpClient.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Log.h"
#include "support/HttpFixtureServer.h"

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using support::FixtureReply;

// Runs the client's completions on this thread until `done` holds; false after a generous limit,
// which only guards against a hang.
bool DispatchUntil(HttpClient& client, const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The condition is tested before the clock, so a condition that already holds returns true
    // without a dispatch.
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) {
            return false;
        }
        client.DispatchCompleted();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// A port on 127.0.0.1 with nobody listening: bound once to learn a free number, then closed.
int RefusedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address leaves the port at 0, which asks the kernel to pick a free one;
    // `getsockname` then writes the picked number back into the same struct.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    // The port is stored in network byte order. Port 8080 is 0x1F90; read unconverted on a
    // little-endian machine it would come out as 0x901F, or 36895.
    return ntohs(address.sin_port);
}

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SetLogSink([this](const std::string& line) {
            // Lines may arrive from another thread while a test walks through `log`, so both sides
            // take this mutex.
            std::lock_guard<std::mutex> lock(logMutex);
            log.push_back(line);
        });
    }
    // The sink captures `this`, and members die in reverse order: `log` and `logMutex` go before
    // `client`. Removing the sink here keeps a line logged during the client's destruction from
    // reaching a dead vector.
    void TearDown() override { engine::SetLogSink(nullptr); }

    // Sends `request` and records its response (and how many times the callback ran) in `slot`.
    struct Slot {
        HttpResponse response;
        // A counter and not a flag, so that a response delivered twice shows up as 2.
        int calls = 0;
        // Stays at the "no thread" value of a default-constructed id until the callback has run.
        std::thread::id thread;
    };
    // Overwrites any callback already set in `request`. The slot is captured by reference, so it
    // must stay at its address until the callback has run or the client is gone. The request is
    // taken by value, which leaves the caller's copy intact for later comparisons such as the one
    // with `postRequest.body`.
    void Send(HttpRequest request, Slot& slot) {
        request.callback = [&slot](const HttpResponse& response) {
            slot.response = response;
            slot.calls++;
            slot.thread = std::this_thread::get_id();
        };
        client.Send(std::move(request));
    }

    // Built from the iterator range, so a zero byte inside the body does not cut the text short.
    static std::string Text(const HttpResponse& response) {
        return std::string(response.body.begin(), response.body.end());
    }

    // Declared before `client` and thus destroyed after it, so the server is still there while the
    // client winds down its open requests.
    support::HttpFixtureServer server;
    HttpClient client;
    std::mutex logMutex;
    std::vector<std::string> log;
};

TEST_F(HttpClientTest, AnswersCarryStatusBodyTagAndUserData) {
    // The length is spelled out because the literal contains a zero byte: 0x89, P, N, G, 0, CR, LF
    // and 0xFF make 8 bytes, while the constructor without a length would stop after 4.
    const std::string binary("\x89PNG\0\r\n\xff", 8);
    server.Script("/ok", {200, "hello"});
    server.Script("/broken", {500, "server error"});
    server.Script("/picture", FixtureReply(200, binary).WithHeader("Content-Type", "image/png"));
    server.Script("/slow", FixtureReply(200, "late").WithDelay(300));
    // The matching case expects 200 and "hello", so the client has to follow the redirect to /ok
    // and must not hand out the 302.
    server.Script("/moved", FixtureReply(302, "").WithHeader("Location", "/ok"));
    const struct {
        const char* pathAndQuery;
        long status;
        std::string body;
    } cases[] = {
        {"/ok", 200, "hello"},
        {"/ok?v=1700000000", 200, "hello"},
        {"/missing", 404, "not scripted"},
        {"/broken", 500, "server error"},
        {"/picture", 200, binary},
        {"/slow", 200, "late"},
        {"/moved", 200, "hello"},
    };
    // Sized once before the loop, since callbacks keep references to the elements and a growing
    // vector would move them.
    std::vector<Slot> slots(std::size(cases));
    // All requests are open at once: the worker runs them side by side.
    for (size_t i = 0; i < std::size(cases); ++i) {
        HttpRequest request;
        request.url = server.Url(cases[i].pathAndQuery);
        request.tag = "tag" + std::to_string(i);
        request.userData = "item_" + std::to_string(i) + ".jpg";
        Send(std::move(request), slots[i]);
    }
    // No dispatch has happened yet, so all 7 requests count as pending, including those whose
    // answer may already be back.
    EXPECT_EQ(client.PendingCount(), std::size(cases));
    ASSERT_TRUE(DispatchUntil(client, [&] { return client.PendingCount() == 0; }));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].pathAndQuery);
        EXPECT_EQ(slots[i].calls, 1);
        EXPECT_EQ(slots[i].response.status, cases[i].status);
        EXPECT_EQ(Text(slots[i].response), cases[i].body);
        EXPECT_EQ(slots[i].response.tag, "tag" + std::to_string(i));
        EXPECT_EQ(slots[i].response.userData, "item_" + std::to_string(i) + ".jpg");
        // A 404 or a 500 is still an HTTP answer, so `error` stays empty for it; the text is kept
        // for requests that got no usable answer.
        EXPECT_EQ(slots[i].response.error, "");
    }
    std::lock_guard<std::mutex> lock(logMutex);
    for (const auto& line : log) {
        EXPECT_EQ(line.find("1700000000"), std::string::npos) << "queries stay out of the log: " << line;
    }
}

TEST_F(HttpClientTest, PostSendsHeaderLinesAndBodyAndGetSendsNoBody) {
    server.Script("/update-user-state", {200, "{\"status\":true}"});
    server.Script("/list-friend", {200, "[]"});
    Slot post;
    Slot get;
    HttpRequest postRequest;
    postRequest.method = HttpRequest::Method::kPost;
    postRequest.url = server.Url("/update-user-state");
    // Header lines are passed as "Name:value" in a single string without a space, and the server
    // must see name and value apart.
    postRequest.headers = {"Content-Type:application/json", "Authorization:Bearer token-123"};
    postRequest.body = "{\"userId\":\"42\",\"state\":\"Tiến lên\"}";
    Send(postRequest, post);
    HttpRequest getRequest;
    getRequest.url = server.Url("/list-friend?userId=42");
    getRequest.headers = {"Content-Type:application/json"};
    // A body on a GET is allowed in the request but must not go out: the server is expected to see
    // an empty one.
    getRequest.body = "ignored by a GET";
    Send(getRequest, get);
    ASSERT_TRUE(DispatchUntil(client, [&] { return post.calls == 1 && get.calls == 1; }));

    ASSERT_EQ(server.RequestCount(), 2u);
    // Both requests are open together and may arrive in either order, so each is recognised by its
    // method and not by its position.
    for (const auto& received : server.Requests()) {
        if (received.method == "POST") {
            EXPECT_EQ(received.path, "/update-user-state");
            EXPECT_EQ(received.Header("Content-Type"), "application/json");
            EXPECT_EQ(received.Header("Authorization"), "Bearer token-123");
            EXPECT_EQ(received.body, postRequest.body);
            // With an `Expect: 100-continue` header a client may hold back the body until the
            // server sends an interim reply, so the POST must go out without one.
            EXPECT_FALSE(received.HasHeader("Expect"));
        } else {
            EXPECT_EQ(received.method, "GET");
            EXPECT_EQ(received.path, "/list-friend");
            // The server splits the URL at the question mark: "/list-friend?userId=42" gives the
            // path "/list-friend" and this query.
            EXPECT_EQ(received.query, "userId=42");
            EXPECT_EQ(received.Header("Content-Type"), "application/json");
            EXPECT_EQ(received.body, "");
        }
    }
    EXPECT_EQ(Text(post.response), "{\"status\":true}");
    EXPECT_EQ(Text(get.response), "[]");

    // Tokens, bodies and queries stay out of the log; the path and the tag are there.
    std::lock_guard<std::mutex> lock(logMutex);
    // An empty log would pass all the "not found" checks below without proving anything, hence
    // this check and `sawPath`.
    ASSERT_FALSE(log.empty());
    bool sawPath = false;
    for (const auto& line : log) {
        EXPECT_EQ(line.find("token-123"), std::string::npos) << line;
        EXPECT_EQ(line.find("Tiến"), std::string::npos) << line;
        EXPECT_EQ(line.find("userId=42"), std::string::npos) << line;
        sawPath = sawPath || line.find("/update-user-state") != std::string::npos;
    }
    EXPECT_TRUE(sawPath);
}

TEST_F(HttpClientTest, RequestsWithoutAnHttpAnswerFailWithStatusZero) {
    server.Script("/never", FixtureReply::NoAnswer());
    // The body has 5000 bytes against a cap of 1000 in its case. The response must then fail as a
    // whole, with an empty body and not the first 1000 bytes.
    server.Script("/huge", {200, std::string(5000, 'x')});
    const std::string refused = "http://127.0.0.1:" + std::to_string(RefusedPort()) + "/config";
    const struct {
        const char* name;
        std::string url;
        std::vector<std::string> headers;
        size_t maxResponseBytes;
        // Set for the two cases whose request gets as far as the server, /never and /huge. The
        // header case also points at the server but must be turned down before anything is sent,
        // so the request count at the end has to be 2.
        bool reachesServer;
    } cases[] = {
        {"refused port", refused, {}, 0, false},
        {"server never answers", server.Url("/never"), {}, 0, true},
        {"response over the cap", server.Url("/huge"), {}, 1000, true},
        {"header with a line break", server.Url("/ok"), {"X-A:1\r\nX-Injected:2"}, 0, false},
        {"file scheme", "file:///etc/passwd", {}, 0, false},
        {"ftp scheme", "ftp://127.0.0.1/x", {}, 0, false},
        {"not a URL", "not a url at all", {}, 0, false},
        {"empty URL", "", {}, 0, false},
    };
    std::vector<Slot> slots(std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        HttpRequest request;
        request.url = cases[i].url;
        request.headers = cases[i].headers;
        request.tag = cases[i].name;
        request.maxResponseBytes = cases[i].maxResponseBytes;
        // Short time-outs keep the never-answering case to a second.
        request.connectTimeoutMs = 1000;
        request.totalTimeoutMs = 1000;
        Send(std::move(request), slots[i]);
    }
    ASSERT_TRUE(DispatchUntil(client, [&] { return client.PendingCount() == 0; }));
    size_t reaching = 0;
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(slots[i].calls, 1);
        // Status 0 together with a non-empty `error` tells a failed request apart from an HTTP
        // error status such as 404.
        EXPECT_EQ(slots[i].response.status, 0);
        EXPECT_TRUE(slots[i].response.body.empty());
        EXPECT_NE(slots[i].response.error, "");
        EXPECT_EQ(slots[i].response.tag, cases[i].name);
        reaching += cases[i].reachesServer ? 1 : 0;
    }
    EXPECT_EQ(server.RequestCount(), reaching);
}

TEST_F(HttpClientTest, ResponsesArriveOnlyThroughDispatchOnTheCallingThread) {
    server.Script("/ok", {200, "hello"});
    Slot slot;
    HttpRequest request;
    request.url = server.Url("/ok");
    Send(request, slot);
    ASSERT_TRUE(server.WaitForRequests(1));
    // The answer has had time to come back; without a dispatch it must still wait in the queue.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(slot.calls, 0);
    // An answer that has arrived but was not dispatched still counts as pending.
    EXPECT_EQ(client.PendingCount(), 1u);
    ASSERT_TRUE(DispatchUntil(client, [&] { return slot.calls > 0; }));
    EXPECT_EQ(slot.thread, std::this_thread::get_id());
    client.DispatchCompleted();
    EXPECT_EQ(slot.calls, 1) << "a response is delivered once";
}

TEST_F(HttpClientTest, ACallbackMaySendTheNextRequest) {
    server.Script("/first", {200, "1"});
    server.Script("/second", {200, "2"});
    Slot second;
    HttpRequest first;
    first.url = server.Url("/first");
    // This callback runs inside `DispatchCompleted` and calls `Send` on the same client, so the
    // client must not hold a lock there that `Send` needs, nor walk a container that `Send`
    // changes.
    first.callback = [&](const HttpResponse& response) {
        ASSERT_EQ(response.status, 200);
        HttpRequest next;
        next.url = server.Url("/second");
        Send(next, second);
    };
    // Goes to the client directly, since the fixture's `Send` would replace the callback set
    // above.
    client.Send(first);
    ASSERT_TRUE(DispatchUntil(client, [&] { return second.calls == 1; }));
    EXPECT_EQ(Text(second.response), "2");
    EXPECT_EQ(client.PendingCount(), 0u);
}

TEST_F(HttpClientTest, ShutdownAnswersEveryOpenRequestAndLaterOnes) {
    server.Script("/never", FixtureReply::NoAnswer());
    std::vector<Slot> open(3);
    for (auto& slot : open) {
        HttpRequest request;
        request.url = server.Url("/never");
        Send(request, slot);
    }
    // Makes sure all three requests have reached the server, so that the shutdown meets them in
    // flight and not before they were started.
    ASSERT_TRUE(server.WaitForRequests(open.size()));
    client.Shutdown();
    Slot late;
    HttpRequest request;
    request.url = server.Url("/never");
    Send(request, late);

    // `Shutdown` runs no callbacks itself. It leaves an answer queued for each of the 3 open
    // requests, and the late request gets one too, so 4 are pending until the single dispatch
    // below delivers them.
    EXPECT_EQ(client.PendingCount(), open.size() + 1);
    client.DispatchCompleted();
    EXPECT_EQ(client.PendingCount(), 0u);
    for (const Slot* slot : {&open[0], &open[1], &open[2], &late}) {
        EXPECT_EQ(slot->calls, 1);
        EXPECT_EQ(slot->response.status, 0);
        EXPECT_NE(slot->response.error.find("shut down"), std::string::npos) << slot->response.error;
    }
    client.Shutdown();  // a second shutdown changes nothing
}

TEST_F(HttpClientTest, DestroyingAClientWithOpenRequestsRunsNoCallback) {
    server.Script("/never", FixtureReply::NoAnswer());
    int calls = 0;
    {
        HttpClient local;
        HttpRequest request;
        request.url = server.Url("/never");
        request.callback = [&](const HttpResponse&) { calls++; };
        local.Send(request);
        // Waiting here means the client is destroyed with a request under way. Destruction differs
        // from `Shutdown` followed by a dispatch: the open request gets no answer at all.
        ASSERT_TRUE(server.WaitForRequests(1));
    }
    EXPECT_EQ(calls, 0);
}

}  // namespace
