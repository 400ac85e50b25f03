// Asynchronous HTTP POST. Transfers run on one worker thread (several at once); each finished
// request is queued and its completion is called on the main thread by dispatchCompletions(),
// which the director calls once per frame, so game code never sees the worker.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace eng {

struct HttpResponse {
    // True only for a finished transfer with a 2xx status; any other status is a failure that
    // still carries the status and the body.
    bool succeeded = false;
    // The server's status, 0 when no answer arrived.
    long status = 0;
    std::string body;
    std::string tag;
    // Why the request failed, "" when it succeeded.
    std::string error;
};

class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    static constexpr long kDefaultConnectTimeoutMillis = 5000;
    static constexpr long kDefaultTotalTimeoutMillis = 10000;

    // The shared client the director dispatches every frame.
    static HttpClient& instance();

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Sends body as an application/x-www-form-urlencoded form, as given. Returns at once;
    // `done` is called later from dispatchCompletions(), exactly once, with `tag` in the answer.
    // Main thread only.
    void post(const std::string& url, const std::string& body, const std::string& tag,
              Completion done);
    // Calls the completions of the requests finished so far, in the order they finished.
    // Main thread only.
    void dispatchCompletions();
    // Blocks until a finished request waits for dispatch, or the time is up (false): for tools
    // and tests that have no frame loop.
    bool waitForCompletions(long timeoutMillis);

    // For requests posted from now on.
    void setTimeouts(long connectMillis, long totalMillis);

    // Stops the worker and waits for it; transfers under way are abandoned. Requests whose
    // completion has not been called yet are dropped: it is never called, because what it
    // refers to may be going away with the client. A later post() starts a new worker.
    void shutdown();

private:
    class Worker;

    std::unique_ptr<Worker> m_worker;
    // Completions of undelivered requests by id, kept on the main thread so that whatever
    // they hold is never touched by the worker.
    std::map<uint64_t, Completion> m_completions;
    uint64_t m_nextId = 1;
    long m_connectTimeoutMillis = kDefaultConnectTimeoutMillis;
    long m_totalTimeoutMillis = kDefaultTotalTimeoutMillis;
};

}  // namespace eng
