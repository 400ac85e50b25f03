/*
 * Sends HTTP POST requests from a worker thread and hands the answers back on the thread that
 * calls dispatchCompletions(). post() stores the completion under a new id and queues the request;
 * the worker runs the transfers through one curl multi handle and puts each result in a finished
 * list. A mutex guards the queue, the finished list and the stop flag, which are what the two
 * sides share. The completion map has no lock, so post(), dispatchCompletions() and shutdown()
 * belong on one thread.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <new>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace eng {

namespace {

// The worker sleeps this long at most when nothing happens; new requests and shutdown wake it.
constexpr int kIdlePollMillis = 1000;
// A bigger answer is refused rather than buffered: the game's answers are a few hundred bytes.
constexpr size_t kMaxAnswerBytes = 4 * 1024 * 1024;
constexpr long kFirstOkStatus = 200;
constexpr long kLastOkStatus = 299;

struct Request {
    uint64_t id = 0;
    std::string url;
    std::string body;
    std::string tag;
    long connectTimeoutMillis = 0;
    long totalTimeoutMillis = 0;
};

struct Finished {
    uint64_t id = 0;
    HttpResponse response;
};

// One transfer under way; lives on the worker thread only.
struct Transfer {
    uint64_t id = 0;
    std::string tag;
    std::string answer;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};
    curl_slist* headers = nullptr;
    CURL* easy = nullptr;

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The easy handle still refers to the header list, so it is cleaned up before the list is
        // freed.
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

size_t appendAnswer(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    size_t bytes = size * count;
    // An answer of exactly 4194304 bytes still passes; the chunk that would exceed that is refused
    // whole.
    if (transfer->answer.size() + bytes > kMaxAnswerBytes) {
        transfer->tooLarge = true;
        return 0;  // makes the transfer fail
    }
    transfer->answer.append(data, bytes);
    return bytes;
}

// A client can create another worker after a shutdown, but curl's global setup must run only once
// and before its other calls.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Must run while the easy handle still exists, and takes the answer out of the transfer. The size
// check comes first because a refused chunk also makes curl report a write error, which would hide
// the real cause. Status 204 succeeds, while 404 gives the error "HTTP status 404" with the body
// kept.
HttpResponse responseOf(Transfer& transfer, CURLcode result) {
    HttpResponse response;
    response.tag = transfer.tag;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
    response.body = std::move(transfer.answer);
    if (transfer.tooLarge) {
        response.error = "answer larger than " + std::to_string(kMaxAnswerBytes) + " bytes";
    } else if (result != CURLE_OK) {
        response.error = transfer.error[0] ? transfer.error : curl_easy_strerror(result);
    } else if (response.status < kFirstOkStatus || response.status > kLastOkStatus) {
        response.error = "HTTP status " + std::to_string(response.status);
    } else {
        response.succeeded = true;
    }
    return response;
}

}  // namespace

class HttpClient::Worker {
public:
    Worker() {
        initCurlOnce();
        m_multi = curl_multi_init();
        if (!m_multi) throw std::bad_alloc();
        m_thread = std::thread([this] { run(); });
    }

    // The thread has to be joined before the multi handle is cleaned up, as it uses the handle
    // until run() returns. The wakeup saves waiting out an idle poll.
    ~Worker() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
        }
        curl_multi_wakeup(m_multi);
        m_thread.join();
        curl_multi_cleanup(m_multi);
    }

    void submit(Request request) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_queue.push_back(std::move(request));
        }
        curl_multi_wakeup(m_multi);
    }

    // Empties the list in one move under the lock, so completions run later without holding it and
    // may call post().
    std::vector<Finished> takeFinished() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_finished, {});
    }

    bool waitForFinished(long timeoutMillis) {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_finishedSignal.wait_for(lock, std::chrono::milliseconds(timeoutMillis),
                                         [this] { return !m_finished.empty(); });
    }

private:
    void run() {
        for (;;) {
            std::deque<Request> arrived;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (m_stopping) break;
                arrived.swap(m_queue);
            }
            for (Request& request : arrived) start(request);
            int running = 0;
            curl_multi_perform(m_multi, &running);
            collectFinished();
            // A wakeup sent before this call is remembered by curl and makes the poll return at
            // once, so a request queued after the swap above does not wait for the timeout.
            curl_multi_poll(m_multi, nullptr, 0, kIdlePollMillis, nullptr);
        }
        // Handles leave the multi handle before their transfers are destroyed. Transfers cut off
        // here, and requests still queued, produce no finished entry.
        for (auto& [easy, transfer] : m_transfers) curl_multi_remove_handle(m_multi, easy);
        m_transfers.clear();
    }

    void start(const Request& request) {
        // Lives on the heap because curl keeps pointers to the transfer and its error buffer,
        // which must not move when ownership passes to the map.
        auto transfer = std::make_unique<Transfer>();
        transfer->id = request.id;
        transfer->tag = request.tag;
        transfer->easy = curl_easy_init();
        CURL* easy = transfer->easy;
        if (!easy) {
            finish(request.id, failure(request.tag, "cannot start a transfer"));
            return;
        }
        transfer->headers =
            curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
        // No "Expect: 100-continue" round trip for larger bodies.
        transfer->headers = curl_slist_append(transfer->headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Keeps curl from using signals for timeouts, which does not suit a worker thread.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Set before the body is copied, so that curl copies this many bytes instead of stopping
        // at the first zero byte.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, request.connectTimeoutMillis);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, request.totalTimeoutMillis);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendAnswer);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
        if (curl_multi_add_handle(m_multi, easy) != CURLM_OK) {
            finish(request.id, failure(request.tag, "cannot start a transfer"));
            return;
        }
        m_transfers.emplace(easy, std::move(transfer));
    }

    void collectFinished() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(m_multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            auto it = m_transfers.find(message->easy_handle);
            if (it == m_transfers.end()) continue;
            Transfer& transfer = *it->second;
            HttpResponse response = responseOf(transfer, message->data.result);
            // The id is copied and the message read before the next two calls, which invalidate
            // the message and destroy the transfer.
            uint64_t id = transfer.id;
            curl_multi_remove_handle(m_multi, transfer.easy);
            m_transfers.erase(it);
            finish(id, std::move(response));
        }
    }

    static HttpResponse failure(const std::string& tag, const std::string& error) {
        HttpResponse response;
        response.tag = tag;
        response.error = error;
        return response;
    }

    void finish(uint64_t id, HttpResponse response) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_finished.push_back({id, std::move(response)});
        }
        m_finishedSignal.notify_all();
    }

    CURLM* m_multi = nullptr;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_finishedSignal;
    std::deque<Request> m_queue;
    std::vector<Finished> m_finished;
    bool m_stopping = false;
    std::map<CURL*, std::unique_ptr<Transfer>> m_transfers;
};

HttpClient& HttpClient::instance() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    shutdown();
}

void HttpClient::post(const std::string& url, const std::string& body, const std::string& tag,
                      Completion done) {
    if (!m_worker) m_worker = std::make_unique<Worker>();
    uint64_t id = m_nextId++;
    m_completions.emplace(id, std::move(done));
    // The timeouts are copied into the request, so a later setTimeouts() does not affect it.
    m_worker->submit({id, url, body, tag, m_connectTimeoutMillis, m_totalTimeoutMillis});
}

void HttpClient::dispatchCompletions() {
    if (!m_worker) return;
    for (Finished& finished : m_worker->takeFinished()) {
        if (!finished.response.succeeded) {
            log("http: request \"%s\" failed: %s", finished.response.tag.c_str(),
                finished.response.error.c_str());
        }
        // Looked up one by one: a completion may shut the client down.
        auto it = m_completions.find(finished.id);
        if (it == m_completions.end()) continue;
        // Moved out and erased before the call, because the completion may post again or clear the
        // map while it runs.
        Completion done = std::move(it->second);
        m_completions.erase(it);
        if (done) done(finished.response);
    }
}

bool HttpClient::waitForCompletions(long timeoutMillis) {
    return m_worker && m_worker->waitForFinished(timeoutMillis);
}

void HttpClient::setTimeouts(long connectMillis, long totalMillis) {
    m_connectTimeoutMillis = connectMillis;
    m_totalTimeoutMillis = totalMillis;
}

// Blocks until the worker thread has ended, then drops the outstanding completions without calling
// them. A later post() starts a new worker, and ids keep counting up, so results of the old one
// cannot match new requests.
void HttpClient::shutdown() {
    m_worker.reset();
    m_completions.clear();
}

}  // namespace eng
