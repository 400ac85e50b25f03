/*
 * Tests the HTTP client against a real server on the loopback interface, run by threads of the
 * test process itself. A test gives the server a handler that makes the raw answer, posts through
 * the client, and waits for completions with a generous bound. Finished requests are not reported
 * by themselves: completions run when the test calls dispatchCompletions(), directly or through
 * deliver(). What the server saw is kept under its mutex, so both the tests and the handlers can
 * ask for it while other connections are being served.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"

namespace {

using eng::HttpClient;
using eng::HttpResponse;

// Upper bounds that only end a hung test; no test expects to come near them.
constexpr long kWaitMillis = 20000;
// Bounds both a handler's wait for another request and each recv() on a connection.
constexpr int kHoldSeconds = 5;
// How often the accept loop wakes up to look at m_stopping, and so about how long the destructor
// may wait for it.
constexpr int kAcceptPollMillis = 50;

// A request as split by readRequest(): the headers are the raw lines after the request line, and
// the body is cut to the Content-Length given.
struct SeenRequest {
    std::string method;
    std::string path;
    std::string headers;
    std::string body;
};

// The reason phrase is arbitrary, so the client has to go by the number. The connection is
// announced as closing because serve() answers one request and then closes it.
std::string answer(int status, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) +
           " Whatever\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// An HTTP server on 127.0.0.1 with an ephemeral port and a thread per connection. The handler
// returns the raw answer, or "" to keep the connection silent until the server stops.
class LoopbackServer {
public:
    using Handler = std::function<std::string(const SeenRequest&)>;

    // The zeroed address asks for port 0, which makes the system pick a free one; getsockname()
    // reads it back. If a call in the chain fails, m_port stays 0 and listening() returns false.
    explicit LoopbackServer(Handler handler) : m_handler(std::move(handler)) {
        m_listenFd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (bind(m_listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            listen(m_listenFd, SOMAXCONN) == 0 &&
            getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            m_port = ntohs(address.sin_port);
        }
        // Started last, once the socket and port are set, because the thread uses the members at
        // once.
        m_acceptThread = std::thread([this] { acceptLoop(); });
    }

    ~LoopbackServer() {
        {
            // The flag is set under the mutex so that a thread between testing its condition and
            // going to sleep cannot miss the wake-up.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
        }
        m_changed.notify_all();
        // The accept thread is the one that adds connections, so it must end before the list is
        // walked. The listening socket is closed last, when nothing polls it any more.
        m_acceptThread.join();
        for (std::thread& connection : m_connections) connection.join();
        close(m_listenFd);
    }

    bool listening() const { return m_port != 0; }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }
    // Returns a copy, since connection threads may still be adding to the list.
    std::vector<SeenRequest> requests() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_seen;
    }
    // For handlers: waits until a request for `path` has been seen; false after kHoldSeconds.
    bool waitForRequest(const std::string& path) {
        std::unique_lock<std::mutex> lock(m_mutex);
        // A stopping server ends the wait early too, and the result is then true. Each new request
        // wakes the waiter, which searches the whole list again, so one that arrived before the
        // call is found at once.
        return m_changed.wait_for(lock, std::chrono::seconds(kHoldSeconds), [&] {
            for (const SeenRequest& seen : m_seen) {
                if (seen.path == path) return true;
            }
            return m_stopping;
        });
    }

private:
    void acceptLoop() {
        for (;;) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (m_stopping) return;
            }
            // Polling with a limit instead of blocking in accept4() lets the loop come back to the
            // stop flag when no client connects.
            pollfd waiting{m_listenFd, POLLIN, 0};
            if (poll(&waiting, 1, kAcceptPollMillis) <= 0) continue;
            int fd = accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            std::lock_guard<std::mutex> lock(m_mutex);
            m_connections.emplace_back([this, fd] { serve(fd); });
        }
    }

    // Handles one request on its own thread, so a handler that waits holds up no other connection.
    void serve(int fd) {
        timeval limit{kHoldSeconds, 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        SeenRequest request;
        if (readRequest(fd, request)) {
            {
                // The request is recorded before the handler runs, so it is in requests() by the
                // time the client has its answer. The lock ends before the call because
                // waitForRequest() takes the same mutex, which is not recursive.
                std::lock_guard<std::mutex> lock(m_mutex);
                m_seen.push_back(request);
            }
            m_changed.notify_all();
            std::string reply = m_handler(request);
            if (reply.empty()) {
                // Keeps the socket open without a byte sent, which the client sees as a slow
                // server and not as a closed connection. The destructor ends this wait.
                std::unique_lock<std::mutex> lock(m_mutex);
                m_changed.wait(lock, [this] { return m_stopping; });
            } else {
                // A client may have given up and closed its end; without the flag, the write could
                // raise SIGPIPE and end the whole test process.
                send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
            }
        }
        close(fd);
    }

    // Collects bytes until the headers and the announced body are complete, however the stream was
    // split. Returns false if the peer closes first, or on an error or time-out.
    static bool readRequest(int fd, SeenRequest& request) {
        std::string data;
        char buffer[4096];
        size_t headerEnd = std::string::npos;
        size_t bodyLength = 0;
        for (;;) {
            if (headerEnd == std::string::npos) {
                headerEnd = data.find("\r\n\r\n");
                if (headerEnd != std::string::npos) bodyLength = contentLength(data, headerEnd);
            }
            // The 4 is the blank line "\r\n\r\n". With headers ending at offset 120 and the body
            // "a=1", 120 + 4 + 3 = 127 bytes are needed.
            if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + bodyLength) break;
            ssize_t n = recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) return false;
            data.append(buffer, static_cast<size_t>(n));
        }
        size_t lineEnd = data.find("\r\n");
        std::string line = data.substr(0, lineEnd);
        size_t space = line.find(' ');
        request.method = line.substr(0, space);
        // In "POST /slow HTTP/1.1" the spaces are at 4 and 10, so 10 - 4 - 1 = 5 characters from
        // offset 5 give "/slow".
        request.path = line.substr(space + 1, line.find(' ', space + 1) - space - 1);
        request.headers = data.substr(lineEnd + 2, headerEnd - lineEnd - 2);
        request.body = data.substr(headerEnd + 4, bodyLength);
        return true;
    }

    // The leading line break ties the match to the start of a header line, and a match past
    // headerEnd belongs to the body. Without the header the length is 0. The name is matched with
    // exactly this case.
    static size_t contentLength(const std::string& data, size_t headerEnd) {
        const std::string name = "\r\nContent-Length: ";
        size_t at = data.find(name);
        if (at == std::string::npos || at > headerEnd) return 0;
        return std::stoul(data.substr(at + name.size()));
    }

    Handler m_handler;
    int m_listenFd = -1;
    int m_port = 0;
    // Guards m_stopping and m_seen, and is held while a connection thread is added.
    std::mutex m_mutex;
    // Signalled for a new request and for stopping alike, so each wait tests its own condition.
    std::condition_variable m_changed;
    bool m_stopping = false;
    std::vector<SeenRequest> m_seen;
    // Finished threads stay here too, until the destructor joins them.
    std::vector<std::thread> m_connections;
    std::thread m_acceptThread;
};

// Dispatches until `count` completions have been delivered (or the bound is reached).
void deliver(HttpClient& client, const std::vector<HttpResponse>& received, size_t count) {
    // One wait may find only some of the requests finished, hence the loop. The vector grows
    // through the completions that dispatchCompletions() runs. If a wait fails, the loop ends
    // short of the count, so callers check the size afterwards.
    while (received.size() < count && client.waitForCompletions(kWaitMillis)) {
        client.dispatchCompletions();
    }
}

HttpClient::Completion collectInto(std::vector<HttpResponse>& received) {
    // The completion holds a reference, so the vector must still exist when it is dispatched.
    return [&received](const HttpResponse& response) { received.push_back(response); };
}

// A port on 127.0.0.1 that nothing listens on.
int closedPort() {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // Binding makes the system choose a free port. The socket never listens, and closing it gives
    // the port back, so a connection to it is refused.
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

class HttpClientTest : public ::testing::Test {
protected:
    // Several tests cause failures on purpose. The switch outlasts the test, so TearDown() turns
    // it on again.
    void SetUp() override { eng::setLogEnabled(false); }
    void TearDown() override { eng::setLogEnabled(true); }
};

TEST_F(HttpClientTest, FormBodyArrivesAndTheAnswerWaitsForDispatch) {
    LoopbackServer server([](const SeenRequest&) { return answer(200, "{\"rows\":[]}"); });
    ASSERT_TRUE(server.listening());
    HttpClient client;
    std::vector<HttpResponse> received;
    const std::string body = "gameId=109&recordName=corpse&imei=0";

    client.post(server.url("/VelmarSDK/getRecordQuillbornTop5"), body, "2", collectInto(received));
    ASSERT_TRUE(client.waitForCompletions(kWaitMillis));
    // The answer is already in, yet the completion has not run: waiting and delivering are
    // separate steps.
    EXPECT_TRUE(received.empty()) << "delivered before dispatchCompletions()";

    client.dispatchCompletions();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_TRUE(received[0].succeeded) << received[0].error;
    EXPECT_EQ(received[0].status, 200);
    EXPECT_EQ(received[0].body, "{\"rows\":[]}");
    EXPECT_EQ(received[0].tag, "2");
    EXPECT_EQ(received[0].error, "");

    auto seen = server.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].path, "/VelmarSDK/getRecordQuillbornTop5");
    EXPECT_EQ(seen[0].body, body);
    EXPECT_NE(seen[0].headers.find("Content-Type: application/x-www-form-urlencoded"),
              std::string::npos)
        << seen[0].headers;

    client.dispatchCompletions();
    EXPECT_EQ(received.size(), 1u) << "a completion was called twice";
}

TEST_F(HttpClientTest, StatusDecidesSuccessAndTheBodyIsKept) {
    struct Case {
        int status;
        bool succeeded;
    };
    // Only the 2xx cases count as success. The 302 answer names no new location and is reported as
    // a failure, with its body kept like the others.
    const std::vector<Case> cases = {
        {200, true}, {201, true}, {302, false}, {404, false}, {500, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        LoopbackServer server([&](const SeenRequest&) { return answer(c.status, "text"); });
        HttpClient client;
        std::vector<HttpResponse> received;
        client.post(server.url("/"), "a=1", "t", collectInto(received));
        deliver(client, received, 1);
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].succeeded, c.succeeded);
        EXPECT_EQ(received[0].status, c.status);
        EXPECT_EQ(received[0].body, "text");
        EXPECT_EQ(received[0].tag, "t");
        EXPECT_EQ(received[0].error.empty(), c.succeeded) << received[0].error;
    }
}

TEST_F(HttpClientTest, UnreachableOrUnusableAddressesFailWithTheirTag) {
    // Three different failures: a port that refuses, a scheme that is not HTTP, and an address
    // without a host. None gets an HTTP answer, so the status stays 0.
    const std::vector<std::string> urls = {
        "http://127.0.0.1:" + std::to_string(closedPort()) + "/refused",
        "file:///etc/hostname",
        "http://",
    };
    HttpClient client;
    std::vector<HttpResponse> received;
    for (size_t i = 0; i < urls.size(); ++i) {
        client.post(urls[i], "a=1", std::to_string(i), collectInto(received));
    }
    deliver(client, received, urls.size());
    ASSERT_EQ(received.size(), urls.size());
    std::vector<bool> seenTag(urls.size(), false);
    for (const HttpResponse& response : received) {
        SCOPED_TRACE(response.tag);
        EXPECT_FALSE(response.succeeded);
        EXPECT_EQ(response.status, 0);
        EXPECT_NE(response.error, "");
        // The failures may come in any order, so they are ticked off by tag. Together with the
        // size check this proves one completion per request.
        seenTag.at(std::stoul(response.tag)) = true;
    }
    EXPECT_EQ(seenTag, std::vector<bool>(urls.size(), true));
}

TEST_F(HttpClientTest, SilentServerHitsTheTimeOut) {
    LoopbackServer server([](const SeenRequest&) { return std::string(); });
    HttpClient client;
    // Short limits make the client give up well before the bound in deliver() is reached.
    client.setTimeouts(2000, 300);
    std::vector<HttpResponse> received;

    client.post(server.url("/slow"), "a=1", "100", collectInto(received));
    // A dispatch while the request is still open must deliver nothing.
    client.dispatchCompletions();
    EXPECT_TRUE(received.empty());
    deliver(client, received, 1);

    ASSERT_EQ(received.size(), 1u);
    EXPECT_FALSE(received[0].succeeded);
    EXPECT_EQ(received[0].tag, "100");
    EXPECT_NE(received[0].error.find("timed out"), std::string::npos) << received[0].error;
}

TEST_F(HttpClientTest, RequestsRunSideBySide) {
    // The handler needs the server that is being built from it. The pointer is set before the
    // first post, so no handler call finds it null.
    LoopbackServer* self = nullptr;
    LoopbackServer server([&self](const SeenRequest& request) {
        // The first answer waits for the second request, which a one-at-a-time client would
        // only send after the first had been answered.
        if (request.path == "/first" && !self->waitForRequest("/second")) return answer(503, "");
        return answer(200, request.path);
    });
    self = &server;
    HttpClient client;
    std::vector<HttpResponse> received;

    client.post(server.url("/first"), "", "1", collectInto(received));
    client.post(server.url("/second"), "", "2", collectInto(received));
    deliver(client, received, 2);

    ASSERT_EQ(received.size(), 2u);
    for (const HttpResponse& response : received) {
        EXPECT_TRUE(response.succeeded) << response.tag << ": " << response.error;
        // Matched by tag, as either answer may be delivered first.
        EXPECT_EQ(response.body, response.tag == "1" ? "/first" : "/second");
    }
}

TEST_F(HttpClientTest, OversizedAnswerIsRefused) {
    // This is 5,242,880 bytes, more than the client accepts. The request has to fail with an error
    // rather than deliver a shortened body as a success.
    const std::string huge(5 * 1024 * 1024, 'x');
    LoopbackServer server([&](const SeenRequest&) { return answer(200, huge); });
    HttpClient client;
    std::vector<HttpResponse> received;
    client.post(server.url("/"), "", "big", collectInto(received));
    deliver(client, received, 1);

    ASSERT_EQ(received.size(), 1u);
    EXPECT_FALSE(received[0].succeeded);
    EXPECT_EQ(received[0].tag, "big");
    EXPECT_NE(received[0].error, "");
}

TEST_F(HttpClientTest, ShutdownDropsUndeliveredRequestsAndTheClientCanStartAgain) {
    LoopbackServer server([](const SeenRequest& request) {
        return request.path == "/hold" ? std::string() : answer(200, "back");
    });
    HttpClient client;
    std::vector<HttpResponse> received;
    // Counts the holders of the completion: the lambda copies the pointer, so the count falls back
    // to 1 only when the client has destroyed every copy of it.
    auto token = std::make_shared<int>(0);
    client.post(server.url("/hold"), "", "held",
                [&received, token](const HttpResponse& response) { received.push_back(response); });
    client.post(server.url("/answered"), "", "answered", collectInto(received));
    // Makes sure that one request is truly in progress at the server when shutdown() is called.
    // The other may have finished by then, but it has not been dispatched, so it must be dropped
    // as well.
    ASSERT_TRUE(server.waitForRequest("/hold"));

    client.shutdown();
    EXPECT_EQ(token.use_count(), 1) << "a dropped completion is still held";
    client.dispatchCompletions();
    EXPECT_TRUE(received.empty());

    // A post after shutdown() must work without any other call to start the client again.
    client.post(server.url("/again"), "", "again", collectInto(received));
    deliver(client, received, 1);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_TRUE(received[0].succeeded) << received[0].error;
    EXPECT_EQ(received[0].tag, "again");
}

TEST_F(HttpClientTest, ACompletionMayPostTheNextRequest) {
    LoopbackServer server([](const SeenRequest& request) { return answer(200, request.body); });
    HttpClient client;
    std::vector<HttpResponse> received;
    client.post(server.url("/"), "step=1", "1", [&](const HttpResponse& response) {
        received.push_back(response);
        // Posts from inside dispatchCompletions(), so the client must allow its queue to change
        // while it delivers.
        client.post(server.url("/"), "step=2", "2", collectInto(received));
    });
    // The first round brings the size to 1; the loop then waits again for the request posted by
    // that completion.
    deliver(client, received, 2);

    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].body, "step=1");
    EXPECT_EQ(received[1].body, "step=2");
    EXPECT_EQ(received[1].tag, "2");
}

}  // namespace
