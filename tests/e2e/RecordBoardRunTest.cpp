// The title's record board in headless runs against a record server in this test program: a
// save at stage 5, --record-server on the server's loopback port and --record-board 2, and a
// keys-only script that moves the title's focus while the server holds the request. Three
// answers: an ordinary board, hostile and non-ASCII names, and a failed transfer. Their pictures
// go to test-shots/ranks/ in the working folder. Then the address's own checks on the command
// line and in the environment.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "E2eSupport.h"
#include "support/RecordServer.h"

namespace {

using e2e::TempFolder;

constexpr int kBoard = 2;
constexpr int kPlayerId = 424242;
// Ends the wait for a run that never writes its gate; no run comes near it.
constexpr auto kGateLimit = std::chrono::seconds(60);
constexpr auto kGatePoll = std::chrono::milliseconds(5);

// Past the tutorial, today (2025-03-01) counted already so that no wheel opens, and a known
// installation id.
const char* const kStage5Player =
    "<?xml version=\"1.0\"?>\n<settings>\n<entry key=\"f\" value=\"5\"/>\n"
    "<entry key=\"p\" value=\"483552\"/>\n<entry key=\"q\" value=\"3\"/>\n"
    "<entry key=\"r\" value=\"1\"/>\n<entry key=\"_id\" value=\"424242\"/>\n</settings>\n";

std::string Row(const std::string& order, const std::string& name, long long score) {
    return "{\"order\":" + order + ",\"playerNameString\":\"" + name +
           "\",\"score\":" + std::to_string(score) + "}";
}

const std::string kOrdinaryAnswer =
    "{\"gameChartsSingleVos\":[" + Row("1", "Ashwing", 98765) + "," + Row("2", "Brakk", 87654) +
    "," + Row("3", "Corvid", 7654) + "," + Row("4", "Dunmere", 654) + "," + Row("5", "Ember", 54) +
    "," + Row("1234", "NP4242", 4321) + "]}";

// Markup, format directives, a right-to-left override, a bell and padding, a name longer than
// the board draws; accents, CJK and an emoji.
const std::string kHostileAnswer =
    "{\"gameChartsSingleVos\":[" + Row("1", "<b>Boss</b>&amp;", 500000) + "," +
    Row("2", "100%s%n%d", 40000) + "," + Row("3", "evil\\u202Egnp.exe\\u0007", 3000) + "," +
    Row("4", "  \\u00c9l\\u00e9onore \\u00d8rsted  ", 200) + "," +
    Row("5", "\\u5c71\\u7530\\u592a\\u90ce\\ud83c\\udfae", 10) + "," +
    Row("17", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 9) + "]}";

struct BoardRun {
    const char* name;
    int status;
    const std::string* answer;
    const char* shot;  // the picture's name under test-shots/ranks/
};

const BoardRun kRuns[] = {
    {"ordinary", 200, &kOrdinaryAnswer, "ordinary-answer"},
    {"hostile", 200, &kHostileAnswer, "hostile-and-non-ascii-names"},
    {"failed", 500, &kOrdinaryAnswer, "after-a-failure"},
};

// Runs the program on its own thread; once it has written `gate` (or the limit has passed) the
// server's held requests are let go, and the run is waited for.
e2e::Result RunReleasingAt(const std::vector<std::string>& args, const TempFolder& folder,
                           const std::string& gate, testsupport::RecordServer& server) {
    e2e::Result result;
    std::thread run([&] { result = e2e::run(args, folder); });
    const auto limit = std::chrono::steady_clock::now() + kGateLimit;
    while (!std::filesystem::exists(gate) && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(kGatePoll);
    server.releaseHeld();
    run.join();
    return result;
}

class RecordBoardRun : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_folder = new TempFolder();
        for (const BoardRun& board : kRuns) RunBoard(board);
    }
    static void TearDownTestSuite() {
        delete s_folder;
        s_folder = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(s_failures.empty()) << s_failures; }

    static void RunBoard(const BoardRun& board) {
        testsupport::RecordServer server;
        if (!server.listening()) {
            s_failures += std::string(board.name) + ": no record server\n";
            return;
        }
        testsupport::RecordReply reply;
        reply.status = board.status;
        reply.body = *board.answer;
        reply.hold = true;
        server.answer(reply);
        const std::string out = *s_folder / board.name,
                          save = *s_folder / (std::string("save/") + board.name);
        std::filesystem::create_directories(save);
        e2e::writeFile(save + "/UserDefault.xml", kStage5Player);
        e2e::Result r = RunReleasingAt(
            {"--headless", "--title", "--record-board", std::to_string(kBoard), "--record-server",
             server.address(), "--clock", "2025-03-01 09:00", "--script",
             std::string(QB_TEST_DATA_DIR) + "/e2e/scripts/record_board.txt", "--out", out,
             "--save-dir", save, "--assets", QB_ASSETS_DIR},
            *s_folder, out + "/pending.json", server);
        if (r.status != 0) s_failures += std::string(board.name) + ": " + r.err + "\n";
        s_requests[board.name] = server.requests();
        const std::filesystem::path shots = std::filesystem::current_path() / "test-shots/ranks";
        std::filesystem::create_directories(shots);
        std::error_code missing;  // a failed run is reported above
        std::filesystem::copy_file(out + "/board.png", shots / (std::string(board.shot) + ".png"),
                                   std::filesystem::copy_options::overwrite_existing, missing);
    }
    static Json::Value state(const std::string& run, const std::string& name) {
        return e2e::readJson(*s_folder / (run + "/" + name + ".json"));
    }
    static std::vector<std::string> Names(const Json::Value& ranks) {
        std::vector<std::string> names;
        for (const Json::Value& slot : ranks["slots"]) names.push_back(slot["name"].asString());
        return names;
    }

    static TempFolder* s_folder;
    static std::string s_failures;
    static std::map<std::string, std::vector<testsupport::RecordedRequest>> s_requests;
};
TempFolder* RecordBoardRun::s_folder = nullptr;
std::string RecordBoardRun::s_failures;
std::map<std::string, std::vector<testsupport::RecordedRequest>> RecordBoardRun::s_requests;

TEST_F(RecordBoardRun, TheBoardIsPendingWhileTheRemoteMovesTheTitlesFocus) {
    Json::Value selected = state("ordinary", "selected");
    EXPECT_EQ(selected["scene"].asString(), "LoginMenu");
    EXPECT_EQ(selected["ranks"]["selected"].asInt(), kBoard);
    EXPECT_EQ(selected["ranks"]["pending"].asInt(), 1);

    Json::Value pending = state("ordinary", "pending");
    EXPECT_EQ(pending["ranks"]["pending"].asInt(), 1);
    ASSERT_EQ(pending["ranks"]["slots"].size(), 6u);
    for (const Json::Value& slot : pending["ranks"]["slots"]) {
        EXPECT_EQ(slot["order"].asInt(), 0);
        EXPECT_EQ(slot["name"].asString(), "");
    }
    // Two presses of RIGHT took the focus from start to the achievements button.
    const Json::Value& keys = pending["keys"][pending["keys"].size() - 1];
    EXPECT_EQ(keys["class"].asString(), "LoginMenu");
    EXPECT_EQ(keys["focus"][0].asInt(), 0);
    EXPECT_EQ(keys["focus"][1].asInt(), 2);
}

TEST_F(RecordBoardRun, TheAnswerFillsTheSixSlots) {
    Json::Value answered = state("ordinary", "answered");
    EXPECT_EQ(answered["ranks"]["pending"].asInt(), 0);
    const Json::Value& slots = answered["ranks"]["slots"];
    ASSERT_EQ(slots.size(), 6u);
    const int orders[] = {1, 2, 3, 4, 5, 1234};
    const int scores[] = {98765, 87654, 7654, 654, 54, 4321};
    const char* const names[] = {"Ashwing", "Brakk", "Corvid", "Dunmere", "Ember", "NP4242"};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE("slot " + std::to_string(i));
        EXPECT_EQ(slots[i]["order"].asInt(), orders[i]);
        EXPECT_EQ(slots[i]["score"].asInt(), scores[i]);
        EXPECT_EQ(slots[i]["name"].asString(), names[i]);
    }
    // The focus stayed where the remote had put it.
    const Json::Value& keys = answered["keys"][answered["keys"].size() - 1];
    EXPECT_EQ(keys["focus"][1].asInt(), 2);
}

TEST_F(RecordBoardRun, TheRunnersBoardIsFetchedOnceAsTheClientBuildsIt) {
    const std::vector<testsupport::RecordedRequest>& requests = s_requests["ordinary"];
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/VelmarSDK/getRecordQuillbornTop5");
    EXPECT_EQ(requests[0].contentType, "application/x-www-form-urlencoded");
    const std::vector<std::pair<std::string, std::string>> form = {
        {"gameId", "109"}, {"recordName", "corpse"}, {"imei", std::to_string(kPlayerId)}};
    EXPECT_EQ(requests[0].form, form);
}

TEST_F(RecordBoardRun, HostileNamesArePlainTextAndCleaned) {
    const std::vector<std::string> names = Names(state("hostile", "answered")["ranks"]);
    const std::vector<std::string> expected = {
        "<b>Boss</b>&amp;",
        "100%s%n%d",
        "evilgnp.exe",
        "\xc3\x89l\xc3\xa9onore \xc3\x98rsted",
        "\xe5\xb1\xb1\xe7\x94\xb0\xe5\xa4\xaa\xe9\x83\x8e\xf0\x9f\x8e\xae",
        "ABCDEFGHIJKLMNOP",
    };
    EXPECT_EQ(names, expected);
}

TEST_F(RecordBoardRun, AFailedTransferLeavesTheRowsEmpty) {
    Json::Value answered = state("failed", "answered");
    EXPECT_EQ(answered["ranks"]["pending"].asInt(), 0);
    EXPECT_EQ(answered["ranks"]["selected"].asInt(), kBoard);
    for (const Json::Value& slot : answered["ranks"]["slots"]) EXPECT_EQ(slot["order"].asInt(), 0);
}

// The address's own checks: on the command line a refused one is a usage error, from the
// environment it is logged and the built-in address kept.
TEST(RecordServerAddress, ARefusedUrlOnTheCommandLineIsAUsageError) {
    TempFolder folder;
    for (const char* url :
         {"ftp://127.0.0.1", "http://user:secret@127.0.0.1", "http://127.0.0.1/path",
          "127.0.0.1:80", "http://", "https://127.0.0.1?x=1"}) {
        SCOPED_TRACE(url);
        e2e::Result r = e2e::run({"--headless", "--frames", "1", "--record-server", url,
                                  "--save-dir", folder / "save", "--out", folder / "out"},
                                 folder);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("--record-server"), std::string::npos) << r.err;
    }
}

TEST(RecordServerAddress, ARefusedEnvironmentValueIsLoggedAndTheRunGoesOn) {
    TempFolder folder;
    e2e::Result r = e2e::runCommand(
        "QUILLBORN_RECORD_SERVER='ftp://127.0.0.1' " + e2e::shellQuoted(QB_PROGRAM) +
            " --headless --frames 1 --save-dir " + e2e::shellQuoted(folder / "save") + " --out " +
            e2e::shellQuoted(folder / "out"),
        folder);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("ftp://127.0.0.1"), std::string::npos) << r.err;
}

TEST(RecordServerAddress, TheEnvironmentsServerIsUsedWithoutTheOption) {
    testsupport::RecordServer server;
    ASSERT_TRUE(server.listening());
    testsupport::RecordReply reply;
    reply.body = kOrdinaryAnswer;
    server.answer(reply);
    TempFolder folder;
    std::filesystem::create_directories(folder / "save");
    e2e::writeFile(folder / "save/UserDefault.xml", kStage5Player);
    e2e::writeFile(folder / "script.txt", "at 1 await\nat 1 state answered\n");
    e2e::Result r = e2e::runCommand(
        "QUILLBORN_RECORD_SERVER=" + e2e::shellQuoted(server.address()) + " " +
            e2e::shellQuoted(QB_PROGRAM) + " --headless --title --record-board 6 --clock " +
            e2e::shellQuoted("2025-03-01 09:00") + " --script " +
            e2e::shellQuoted(folder / "script.txt") + " --save-dir " +
            e2e::shellQuoted(folder / "save") + " --out " + e2e::shellQuoted(folder / "out") +
            " --assets " + e2e::shellQuoted(QB_ASSETS_DIR),
        folder);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(server.requests().size(), 1u);
    const std::vector<std::pair<std::string, std::string>> form = {
        {"gameId", "109"}, {"recordName", "corpse"}, {"imei", std::to_string(kPlayerId)}};
    EXPECT_EQ(server.requests()[0].form, form);
    Json::Value answered = e2e::readJson(folder / "out/answered.json");
    EXPECT_EQ(answered["ranks"]["selected"].asInt(), 6);
    EXPECT_EQ(answered["ranks"]["slots"][0]["name"].asString(), "Ashwing");
}

}  // namespace
