// A record server inside the test program: an HTTP server on 127.0.0.1 at an ephemeral port,
// started by the constructor and stopped by the destructor. It records every request (path,
// content type, body and the body decoded as a form) and answers as the test says: with a status
// and a body, slowly, by cutting the connection halfway through the answer, or not at all until
// the test releases the requests it holds.
#pragma once

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testsupport {

struct RecordedRequest {
    std::string path;
    std::string contentType;
    std::string body;
    // The body's fields in order, each name and value percent- and "+"-decoded.
    std::vector<std::pair<std::string, std::string>> form;
};

struct RecordReply {
    int status = 200;
    std::string body = R"({"gameChartsSingleVos":[]})";
    // Waits this long before answering.
    int delayMillis = 0;
    // Announces the whole body but sends only its first half, then closes the connection.
    bool cutMidAnswer = false;
    // Answers only once releaseHeld() is called (or not at all when the server stops first).
    bool hold = false;
};

// The fields of an application/x-www-form-urlencoded body.
inline std::vector<std::pair<std::string, std::string>> DecodeForm(const std::string& body) {
    auto decode = [](const std::string& text) {
        std::string out;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '+') {
                out += ' ';
            } else if (text[i] == '%' && i + 2 < text.size() &&
                       std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
                       std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
                out += char(std::stoi(text.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else {
                out += text[i];
            }
        }
        return out;
    };
    std::vector<std::pair<std::string, std::string>> fields;
    size_t start = 0;
    while (start <= body.size() && !body.empty()) {
        size_t end = body.find('&', start);
        if (end == std::string::npos) end = body.size();
        std::string field = body.substr(start, end - start);
        size_t equals = field.find('=');
        fields.emplace_back(decode(field.substr(0, equals)),
                            equals == std::string::npos ? "" : decode(field.substr(equals + 1)));
        start = end + 1;
    }
    return fields;
}

// A port on 127.0.0.1 that nothing listens on (bound once, then let go).
inline int ClosedPort() {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

class RecordServer {
public:
    using Replier = std::function<RecordReply(const RecordedRequest&)>;

    // Every request gets the default reply until answer() says otherwise.
    RecordServer() : RecordServer([](const RecordedRequest&) { return RecordReply(); }) {}

    explicit RecordServer(Replier replier) : m_replier(std::move(replier)) {
        // Enough workers for every request a test holds at once.
        m_server.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
        // One request per connection: a connection kept open would hold its worker, and so the
        // server's stop, until the read times out.
        m_server.set_keep_alive_max_count(1);
        m_server.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            serve(request, response);
        });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        if (m_port <= 0) return;
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // stop() only ends a server that has started listening.
        for (int i = 0; i < kStartPolls && !m_server.is_running(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    ~RecordServer() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
        }
        m_changed.notify_all();
        m_server.stop();
        if (m_thread.joinable()) m_thread.join();
    }

    RecordServer(const RecordServer&) = delete;
    RecordServer& operator=(const RecordServer&) = delete;

    bool listening() const { return m_port > 0; }
    int port() const { return m_port; }
    // The base address to give the game: "http://127.0.0.1:PORT".
    std::string address() const { return "http://127.0.0.1:" + std::to_string(m_port); }

    // The same reply for every request from now on.
    void answer(const RecordReply& reply) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_replier = [reply](const RecordedRequest&) { return reply; };
    }

    std::vector<RecordedRequest> requests() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_requests;
    }

    // Waits until `count` requests have arrived; false after `millis`.
    bool waitForRequests(size_t count, long millis) {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(millis),
                                  [&] { return m_requests.size() >= count; });
    }

    // Requests being held now.
    int held() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_held;
    }

    // Lets every request held so far, and every later one, answer.
    void releaseHeld() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_released = true;
        }
        m_changed.notify_all();
    }

private:
    static constexpr size_t kWorkers = 16;
    static constexpr int kStartPolls = 5000;

    void serve(const httplib::Request& request, httplib::Response& response) {
        RecordedRequest recorded{request.path, request.get_header_value("Content-Type"),
                                 request.body, DecodeForm(request.body)};
        RecordReply reply;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_requests.push_back(recorded);
            m_changed.notify_all();
            reply = m_replier(recorded);
            if (reply.hold) {
                ++m_held;
                m_changed.wait(lock, [this] { return m_released || m_stopping; });
                --m_held;
            }
            if (reply.delayMillis > 0) {
                m_changed.wait_for(lock, std::chrono::milliseconds(reply.delayMillis),
                                   [this] { return m_stopping; });
            }
            if (m_stopping) return;
        }
        response.status = reply.status;
        if (!reply.cutMidAnswer) {
            response.set_content(reply.body, "application/json");
            return;
        }
        std::string half = reply.body.substr(0, reply.body.size() / 2);
        response.set_content_provider(
            reply.body.size(), "application/json",
            [half, sent = false](size_t, size_t, httplib::DataSink& sink) mutable {
                if (sent) return false;  // closes the connection short of the announced length
                sent = true;
                return sink.write(half.data(), half.size());
            });
    }

    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    Replier m_replier;
    std::vector<RecordedRequest> m_requests;
    int m_held = 0;
    bool m_released = false;
    bool m_stopping = false;
};

}  // namespace testsupport
