// The frame loop never waits for the record server: eight fetches held at a server in this test
// program while the title steps its frames and takes the remote's keys, then their answers
// delivered only inside the main thread's frame steps. Nothing here is timed; the cost of the
// requests in flight is measured by the benchmarks.
#include <gtest/gtest.h>

#include <string>

#include "RecordBoardFixture.h"
#include "engine/scene/Director.h"

namespace {

constexpr int kHeldRequests = 8;
// Only ends a hung test.
constexpr int kMaxDeliveries = 100;

const char* const kSixRows =
    "{\"gameChartsSingleVos\":["
    "{\"order\":1,\"playerNameString\":\"Ashwing\",\"score\":98765},"
    "{\"order\":2,\"playerNameString\":\"Brakk\",\"score\":87654},"
    "{\"order\":3,\"playerNameString\":\"Corvid\",\"score\":7654},"
    "{\"order\":4,\"playerNameString\":\"Dunmere\",\"score\":654},"
    "{\"order\":5,\"playerNameString\":\"Ember\",\"score\":54},"
    "{\"order\":88,\"playerNameString\":\"NP4242\",\"score\":4321}]}";

bool SameSlots(const RankSlots& a, const RankSlots& b) {
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].order != b[i].order || a[i].name != b[i].name || a[i].score != b[i].score)
            return false;
    }
    return true;
}

// The title at rest, its requests going to a server that holds them until the test lets go.
class RecordFrameLoop : public recordtest::RecordBoardTest {
protected:
    void SetUp() override {
        RecordBoardTest::SetUp();
        testsupport::RecordReply reply;
        reply.body = kSixRows;
        reply.hold = true;
        m_server.answer(reply);
    }
};

TEST_F(RecordFrameLoop, FramesAndKeysGoOnWhileEightRequestsAreHeld) {
    LoginMenu* title = BuildAtRest();
    ASSERT_NE(title, nullptr);
    for (int board = 0; board < kHeldRequests; ++board) title->ShowRank(board);
    CHttpHandle* client = CHttpHandle::GetInstance();
    EXPECT_EQ(client->PendingRequests(), kHeldRequests);
    ASSERT_TRUE(m_server.waitForRequests(kHeldRequests, recordtest::kWaitMillis));

    eng::Director& director = eng::Director::instance();
    const unsigned before = director.getTotalFrames();
    Frames(titletest::kSecond);
    EXPECT_EQ(director.getTotalFrames(), before + titletest::kSecond);
    const int column = title->getKeyIndexX();
    Stroke(BKEY_RIGHT);
    Frames(2);
    EXPECT_EQ(title->getKeyIndexX(), column + 1) << "the remote moves the title's focus";
    EXPECT_EQ(client->PendingRequests(), kHeldRequests);
    EXPECT_EQ(title->SelectedRank(), kHeldRequests - 1);

    // Each answer waits on the worker until a frame step of this thread takes it: between two
    // steps nothing it would change has changed.
    m_server.releaseHeld();
    for (int delivery = 0; client->PendingRequests() > 0 && delivery < kMaxDeliveries; ++delivery) {
        const int pending = client->PendingRequests();
        const int answers = title->RankAnswerCount();
        const RankSlots shown = title->RankSlotsShown();
        ASSERT_TRUE(eng::HttpClient::instance().waitForCompletions(recordtest::kWaitMillis));
        EXPECT_EQ(client->PendingRequests(), pending);
        EXPECT_EQ(title->RankAnswerCount(), answers);
        EXPECT_TRUE(SameSlots(title->RankSlotsShown(), shown));
        Frames(1);
        EXPECT_LT(client->PendingRequests(), pending);
        EXPECT_EQ(title->RankAnswerCount() - answers, pending - client->PendingRequests());
    }
    EXPECT_EQ(client->PendingRequests(), 0);
    EXPECT_EQ(title->RankAnswerCount(), kHeldRequests);
    EXPECT_EQ(title->NetErrorCount(), 0);
    // Only the selected board's answer was drawn; the seven before it were dropped.
    EXPECT_EQ(title->RankSlotsShown()[0].name, "Ashwing");
    EXPECT_EQ(title->RankSlotsShown()[5].order, 88);
}

}  // namespace
