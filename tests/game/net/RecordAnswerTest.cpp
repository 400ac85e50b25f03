// What the title screen makes of the record server's answers: each scenario is served by the
// server in the test program, comes back through CHttpHandle::CallbackFunction, and ends with
// the slots it leaves and the screen calls it made. Also the answers that arrive too late: after
// the title screen has gone, after another board was selected, and after the client itself was
// destroyed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordBoardFixture.h"
#include "engine/scene/Director.h"
#include "net/RecordAnswer.h"

namespace recordtest {
namespace {

constexpr int kBoard = 2;

std::string Row(const std::string& members) {
    return "{" + members + "}";
}

std::string Answer(const std::vector<std::string>& rows) {
    std::string list;
    for (const std::string& row : rows) list += (list.empty() ? "" : ",") + row;
    return R"({"gameChartsSingleVos":[)" + list + "]}";
}

std::string Ordinary(int order, const std::string& name, int score) {
    return Row(R"("order":)" + std::to_string(order) + R"(,"playerNameString":")" + name +
               R"(","score":)" + std::to_string(score));
}

const std::string kSixRows =
    Answer({Ordinary(1, "Ann", 9000), Ordinary(2, "Bob", 8000), Ordinary(3, "Cy", 7000),
            Ordinary(4, "Dee", 6000), Ordinary(5, "Eve", 5000), Ordinary(4821, "Me", 120)});
const RankSlots kSixSlots =
    Slots({Slot(1, "Ann", 9000), Slot(2, "Bob", 8000), Slot(3, "Cy", 7000), Slot(4, "Dee", 6000),
           Slot(5, "Eve", 5000), Slot(4821, "Me", 120)});

// A valid answer padded with blanks to `bytes`.
std::string Padded(size_t bytes) {
    std::string body = kSixRows;
    body.insert(body.size() - 1, bytes - body.size(), ' ');
    return body;
}

enum class Calls { ShowRank, NetError };

struct Scenario {
    const char* name;
    testsupport::RecordReply reply;
    RankSlots slots;
    Calls calls;
    bool serverDown = false;
    long totalTimeoutMillis = CHttpHandle::kTotalTimeoutMillis;
};

std::vector<Scenario> Scenarios() {
    using testsupport::RecordReply;
    auto ok = [](const std::string& body) {
        RecordReply reply;
        reply.body = body;
        return reply;
    };
    const std::string valid = Ordinary(1, "Kept", 50);
    RecordReply status500 = ok(kSixRows);
    status500.status = 500;
    RecordReply late = ok(kSixRows);
    late.delayMillis = 3000;
    RecordReply cut = ok(kSixRows);
    cut.cutMidAnswer = true;
    return {
        {"six rows", ok(kSixRows), kSixSlots, Calls::ShowRank},
        {"three rows",
         ok(Answer({Ordinary(1, "Ann", 9), Ordinary(2, "Bob", 8), Ordinary(3, "Cy", 7)})),
         Slots({Slot(1, "Ann", 9), Slot(2, "Bob", 8), Slot(3, "Cy", 7)}), Calls::ShowRank},
        {"more than six rows",
         ok(Answer({valid, valid, valid, valid, valid, valid, Ordinary(7, "Extra", 1)})),
         Slots({Slot(1, "Kept", 50), Slot(1, "Kept", 50), Slot(1, "Kept", 50), Slot(1, "Kept", 50),
                Slot(1, "Kept", 50), Slot(1, "Kept", 50)}),
         Calls::ShowRank},
        {"order null and missing",
         ok(Answer({Row(R"("order":null,"playerNameString":"N","score":1)"),
                    Row(R"("playerNameString":"M","score":2)"), valid})),
         Slots({RankSlot(), RankSlot(), Slot(1, "Kept", 50)}), Calls::ShowRank},
        {"wrong types",
         ok(Answer({Row(R"("order":"1","playerNameString":"S","score":1)"),
                    Row(R"("order":1,"playerNameString":"F","score":1.5)"),
                    Row(R"("order":true,"playerNameString":"B","score":1)"),
                    Row(R"("order":1,"playerNameString":7,"score":1)"), "[1,2]", valid})),
         Slots({RankSlot(), RankSlot(), RankSlot(), RankSlot(), RankSlot(), Slot(1, "Kept", 50)}),
         Calls::ShowRank},
        {"a row without name or score",
         ok(Answer({Row(R"("order":3,"score":4)"), Row(R"("order":3,"playerNameString":"x")"),
                    Row(R"("order":3,"playerNameString":null,"score":4)")})),
         Slots({Slot(3, "", 4), RankSlot(), Slot(3, "", 4)}), Calls::ShowRank},
        {"out-of-range numbers",
         ok(Answer({Row(R"("order":0,"score":1)"), Row(R"("order":1000000,"score":1)"),
                    Row(R"("order":-1,"score":1)"), Row(R"("order":1,"score":-1)"),
                    Row(R"("order":1,"score":2147483648)"), Row(R"("order":1,"score":1e30)")})),
         RankSlots(), Calls::ShowRank},
        {"numbers at their limits",
         ok(Answer({Row(R"("order":999999,"score":2147483647)"), Row(R"("order":1,"score":0)"),
                    Row(R"("order":2.0,"score":1)"),
                    Row(R"("order":99999999999999999999,"score":1)")})),
         Slots({Slot(999999, "", 2147483647), Slot(1, "", 0)}), Calls::ShowRank},
        {"garbage bytes", ok(std::string("\xff\xfe\x00garbage{\x01", 12)), RankSlots(),
         Calls::ShowRank},
        {"truncated JSON", ok(kSixRows.substr(0, 60)), RankSlots(), Calls::ShowRank},
        {"extra text after the document", ok(kSixRows + " {}"), RankSlots(), Calls::ShowRank},
        {"a comment", ok("/* rows */" + kSixRows), RankSlots(), Calls::ShowRank},
        {"an array root", ok("[" + valid + "]"), RankSlots(), Calls::ShowRank},
        {"rows that are not an array", ok(R"({"gameChartsSingleVos":{"0":{"order":1}}})"),
         RankSlots(), Calls::ShowRank},
        {"an empty body", ok(""), RankSlots(), Calls::ShowRank},
        // Deeper than the nesting limit but within the size limit, then beyond both.
        {"nesting 30000 deep", ok(std::string(30000, '[')), RankSlots(), Calls::ShowRank},
        {"rows nested 30000 deep",
         ok(R"({"gameChartsSingleVos":)" + std::string(30000, '[') + std::string(30000, ']') + "}"),
         RankSlots(), Calls::ShowRank},
        {"nesting 100000 deep", ok(std::string(100000, '[')), RankSlots(), Calls::NetError},
        {"64 KiB exactly", ok(Padded(RecordAnswer::kMaxBytes)), kSixSlots, Calls::ShowRank},
        {"100 KiB", ok(Padded(100 * 1024)), RankSlots(), Calls::NetError},
        {"5 MiB", ok(Padded(5 * 1024 * 1024)), RankSlots(), Calls::NetError},
        {"status 500 with a valid body", status500, RankSlots(), Calls::NetError},
        {"an answer after the time-out", late, RankSlots(), Calls::NetError, false, 300},
        {"the server down", ok(kSixRows), RankSlots(), Calls::NetError, true},
        {"the connection cut mid-answer", cut, RankSlots(), Calls::NetError},
        {"hostile and non-ASCII names",
         ok(Answer({Ordinary(1, "<b>%s%n%x</b>", 1), Ordinary(2, R"(\u202Eevil\u202C)", 2),
                    Ordinary(3, R"(a\u0001b\u007f\u0085c\nd)", 3),
                    Ordinary(4, "  \u00a0 padded \u3000 ", 4),
                    Ordinary(5, "Zoë 玩家 🦊 & \xC3\x28 done", 5),
                    Ordinary(6, "abcdefghijklmnopqrstuvwxyz", 6)})),
         Slots({Slot(1, "<b>%s%n%x</b>", 1), Slot(2, "evil", 2), Slot(3, "abcd", 3),
                Slot(4, "padded", 4), Slot(5, "Zoë 玩家 🦊 & \xEF\xBF\xBD( do", 5),
                Slot(6, "abcdefghijklmnop", 6)}),
         Calls::ShowRank},
    };
}

class RecordAnswerTest : public RecordBoardTest {};

TEST_F(RecordAnswerTest, EveryScenarioLeavesItsSlotsAndMakesItsCall) {
    LoginMenu* title = Build();
    ASSERT_NE(title, nullptr);
    CHttpHandle* client = CHttpHandle::GetInstance();
    const int closedPort = testsupport::ClosedPort();
    for (const Scenario& s : Scenarios()) {
        SCOPED_TRACE(s.name);
        testsupport::RecordServer server;
        server.answer(s.reply);
        ASSERT_TRUE(RecordServer::SetAddress(
            s.serverDown ? "http://127.0.0.1:" + std::to_string(closedPort) : server.address()));
        client->SetTimeouts(CHttpHandle::kConnectTimeoutMillis, s.totalTimeoutMillis);
        const int answersBefore = title->RankAnswerCount();
        const int errorsBefore = title->NetErrorCount();
        title->ShowRank(kBoard);
        Settle(client);
        ExpectSlots(title->RankSlotsShown(), s.slots);
        const bool shown = s.calls == Calls::ShowRank;
        EXPECT_EQ(title->RankAnswerCount() - answersBefore, shown ? 1 : 0);
        EXPECT_EQ(title->NetErrorCount() - errorsBefore, shown ? 0 : 1);
    }
}

TEST_F(RecordAnswerTest, AnAnswerForABoardNoLongerSelectedIsDropped) {
    LoginMenu* title = Build();
    ASSERT_NE(title, nullptr);
    testsupport::RecordServer server([](const testsupport::RecordedRequest& request) {
        testsupport::RecordReply reply;
        bool first = request.form.size() > 1 && request.form[1].second == "achievement";
        reply.body = Answer({Ordinary(1, first ? "board 1" : "board 2", 1)});
        // The first board's answer arrives only after the second board's.
        reply.hold = first;
        return reply;
    });
    ASSERT_TRUE(RecordServer::SetAddress(server.address()));
    title->ShowRank(1);
    ASSERT_TRUE(server.waitForRequests(1, kWaitMillis));
    title->ShowRank(2);
    CHttpHandle* client = CHttpHandle::GetInstance();
    for (int guard = 0; client->PendingRequests() > 1 && guard < 1000; ++guard) {
        eng::HttpClient::instance().waitForCompletions(20);
        Frames(1);
    }
    ExpectSlots(title->RankSlotsShown(), Slots({Slot(1, "board 2", 1)}));
    server.releaseHeld();
    Settle(client);
    EXPECT_EQ(title->RankAnswerCount(), 2);
    ExpectSlots(title->RankSlotsShown(), Slots({Slot(1, "board 2", 1)}));
}

TEST_F(RecordAnswerTest, AnAnswerAfterTheTitleScreenHasGoneCallsNothing) {
    ASSERT_NE(Build(), nullptr);
    testsupport::RecordReply held;
    held.body = kSixRows;
    held.hold = true;
    m_server.answer(held);
    LoginMenu::s_pLogin->ShowRank(kBoard);
    ASSERT_TRUE(m_server.waitForRequests(1, kWaitMillis));
    eng::Director::instance().replaceScene(eng::Scene::create());
    Frames(2);
    ASSERT_EQ(LoginMenu::s_pLogin, nullptr) << "the title went with its scene";
    m_server.releaseHeld();
    // The sanitizers fail this test if the answer reaches the deleted screen.
    Settle(CHttpHandle::GetInstance());
    EXPECT_EQ(LoginMenu::s_pLogin, nullptr);
}

TEST_F(RecordAnswerTest, AClientDestroyedWithRequestsInFlightDropsTheirAnswers) {
    LoginMenu* title = Build();
    ASSERT_NE(title, nullptr);
    testsupport::RecordReply held;
    held.body = kSixRows;
    held.hold = true;
    m_server.answer(held);
    CHttpHandle* old = CHttpHandle::GetInstance();
    // Kept by the test only to see the answers arrive; the next test lets it go at once.
    eng::RefPtr<CHttpHandle> watch(old);
    title->ShowRank(kBoard);
    old->GetData(kBoard);
    old->UpdateData(title);
    ASSERT_TRUE(m_server.waitForRequests(3, kWaitMillis));
    CHttpHandle::DestroyInstance();
    EXPECT_EQ(CHttpHandle::g_pInstance, nullptr);
    EXPECT_EQ(old->getReferenceCount(), 1 + 3) << "each request keeps the client";
    m_server.releaseHeld();
    Settle(old);
    EXPECT_EQ(old->getReferenceCount(), 1) << "every completion has run and let go";
    EXPECT_EQ(title->RankAnswerCount(), 0);
    EXPECT_EQ(title->NetErrorCount(), 0);
    ExpectSlots(title->RankSlotsShown(), RankSlots());
    // A new client serves the same title.
    CHttpHandle* fresh = CHttpHandle::GetInstance();
    EXPECT_NE(fresh, old);
    m_server.answer({200, kSixRows});
    title->ShowRank(kBoard);
    Settle(fresh);
    ExpectSlots(title->RankSlotsShown(), kSixSlots);
}

TEST_F(RecordAnswerTest, TheLastReleaseOfADestroyedClientComesWithItsLastAnswer) {
    LoginMenu* title = Build();
    ASSERT_NE(title, nullptr);
    testsupport::RecordReply held;
    held.body = kSixRows;
    held.hold = true;
    m_server.answer(held);
    title->ShowRank(kBoard);
    CHttpHandle::GetInstance()->GetData(kBoard);
    ASSERT_TRUE(m_server.waitForRequests(2, kWaitMillis));
    CHttpHandle::DestroyInstance();
    m_server.releaseHeld();
    // Nothing is left to ask; the sanitizers fail the test if a completion touches the deleted
    // client or the client is never deleted.
    auto& http = eng::HttpClient::instance();
    while (http.waitForCompletions(1000)) Frames(1);
    Frames(1);
    EXPECT_EQ(title->RankAnswerCount(), 0);
    ExpectSlots(title->RankSlotsShown(), RankSlots());
}

}  // namespace
}  // namespace recordtest
