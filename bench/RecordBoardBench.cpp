// The title's record board against the frame's 1/70 s (14.3 ms): an answer taken through its
// checks, parse and redraw, for the six rows a server sends and for one just under the 64 KiB
// limit; and the title's frame step with eight requests in flight against none, whose "ratio"
// counter is the cost the requests add to a frame (1.0: none).
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "app/GameApp.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "keynav/BKeyManage.h"
#include "net/CHttpHandle.h"
#include "net/RecordAnswer.h"
#include "net/RecordServer.h"
#include "screens/LoginMenu.h"
#include "support/RecordSnapshot.h"
#include "support/SettingsFolder.h"

namespace {

constexpr int kBoard = 2;
constexpr int kRequestsInFlight = 8;
constexpr int kRatioFrames = 2000;
// Long enough that no held request times out while a benchmark runs.
constexpr long kHeldMillis = 120000;

// A socket on 127.0.0.1 with an ephemeral port: listening, it takes connections and never
// answers (requests stay in flight); not listening, every connection is refused.
class LoopbackPort {
public:
    explicit LoopbackPort(bool listening) {
        m_fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            (!listening || listen(m_fd, kRequestsInFlight * 2) == 0) &&
            getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            m_port = ntohs(address.sin_port);
    }
    ~LoopbackPort() { close(m_fd); }
    LoopbackPort(const LoopbackPort&) = delete;
    LoopbackPort& operator=(const LoopbackPort&) = delete;
    bool ready() const { return m_port != 0; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(m_port); }

private:
    int m_fd = -1;
    int m_port = 0;
};

// The title at rest in a running scene, on the pack and a save folder of its own, its requests
// sent to a loopback port; the record, the address and the client put back afterwards.
class RecordBoardWorld {
public:
    explicit RecordBoardWorld(bool holdRequests) : m_port(holdRequests) {
        eng::setLogEnabled(false);
        eng::FileUtils::instance().setAssetRoot(QB_ASSETS_DIR);
        eng::AudioEngine::instance().useSilentBackend(true);
        eng::Clock::instance().fixAt("2025-03-01 09:00");
        m_keys.init();
        GameApp::s_FirstLogin = 5;
        m_previousAddress = RecordServer::Address();
        RecordServer::SetAddress(m_port.url());
        CHttpHandle::GetInstance()->SetTimeouts(kHeldMillis, kHeldMillis);
        eng::Scene* scene = eng::Scene::create();
        eng::Director::instance().runWithScene(scene);
        LoginMenu::LoginScene(scene);
        Frames(2 * 70);
    }
    ~RecordBoardWorld() {
        eng::Director::instance().reset();
        eng::HttpClient::instance().shutdown();
        CHttpHandle::DestroyInstance();
        RecordServer::SetAddress(m_previousAddress);
        eng::Clock::instance().unfix();
        eng::setLogEnabled(true);
    }
    bool ready() const { return m_folder.ready() && m_port.ready() && LoginMenu::s_pLogin; }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) eng::Director::instance().mainLoop(eng::kFrameInterval);
    }

private:
    testsupport::SettingsFolder m_folder;
    testsupport::RecordSnapshot m_record;
    BKeyManage m_keys;
    LoopbackPort m_port;
    std::string m_previousAddress;
};

std::string Row(int order, const std::string& name, int score) {
    return "{\"order\":" + std::to_string(order) + ",\"playerNameString\":\"" + name +
           "\",\"score\":" + std::to_string(score) + "}";
}

std::string SixRows() {
    std::string rows;
    const char* const names[] = {"Ashwing", "Brakk", "Corvid", "Dunmere", "Ember", "NP4242"};
    for (int i = 0; i < 6; ++i) {
        if (i) rows += ",";
        rows += Row(i < 5 ? i + 1 : 1234, names[i], 990000 - i * 12345);
    }
    return "{\"gameChartsSingleVos\":[" + rows + "]}";
}

// Six rows, then further rows (read by the parser, ignored by the board) up to just under the
// limit.
std::string NearTheLimit() {
    std::string answer = SixRows();
    answer.pop_back();
    answer.pop_back();
    const std::string extra = "," + Row(77, "a rather long name of a player", 123456);
    while (answer.size() + extra.size() + 2 <= RecordAnswer::kMaxBytes) answer += extra;
    return answer + "]}";
}

void RunAnswer(benchmark::State& state, const std::string& answer) {
    RecordBoardWorld world(false);
    if (!world.ready()) return state.SkipWithError("no title screen or loopback port");
    LoginMenu* title = LoginMenu::s_pLogin;
    title->ShowRank(kBoard);
    for (auto _ : state) title->ShowRank(kBoard, answer.data(), answer.size());
    if (title->RankSlotsShown()[0].order != 1) state.SkipWithError("the answer was not taken");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(answer.size()));
}

void BM_RecordAnswerSixRows(benchmark::State& state) {
    RunAnswer(state, SixRows());
}
BENCHMARK(BM_RecordAnswerSixRows)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_RecordAnswer64KiB(benchmark::State& state) {
    RunAnswer(state, NearTheLimit());
}
BENCHMARK(BM_RecordAnswer64KiB)->Unit(benchmark::kMicrosecond)->UseRealTime();

double SecondsFor(int frames) {
    auto start = std::chrono::steady_clock::now();
    RecordBoardWorld::Frames(frames);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Arg: the requests in flight, held by a port that never answers.
void BM_TitleFrameWithRequests(benchmark::State& state) {
    RecordBoardWorld world(true);
    if (!world.ready()) return state.SkipWithError("no title screen or loopback port");
    const double idle = SecondsFor(kRatioFrames);
    LoginMenu* title = LoginMenu::s_pLogin;
    for (int i = 0; i < state.range(0); ++i) title->ShowRank(i);
    for (auto _ : state) eng::Director::instance().mainLoop(eng::kFrameInterval);
    const double loaded = SecondsFor(kRatioFrames);
    state.counters["in_flight"] = CHttpHandle::GetInstance()->PendingRequests();
    state.counters["ratio"] = idle > 0 ? loaded / idle : 0;
}
BENCHMARK(BM_TitleFrameWithRequests)
    ->Arg(0)
    ->Arg(kRequestsInFlight)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace
