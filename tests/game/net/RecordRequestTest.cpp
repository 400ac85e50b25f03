// The requests the record-server client sends, as the server in the test program receives them:
// which path each board goes to, its form decoded field by field, the tag its answer comes back
// with, the upload's fields whatever the stored name holds, and the upload's sums on a damaged
// record.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "RecordBoardFixture.h"
#include "app/GameApp.h"
#include "app/common.h"
#include "engine/audio/AudioEngine.h"

namespace recordtest {
namespace {

using Form = std::vector<std::pair<std::string, std::string>>;

constexpr int kImei = 2147483647;  // the largest id: a wrong format shows in every digit
// Boards 4 and 8 use the Front5 path; the other boards from 0 to 8, board 0 included, use Top5.
const char* const kTop5 = "/VelmarSDK/getRecordQuillbornTop5";
const char* const kFront5 = "/VelmarSDK/getRecordQuillbornFront5";
const char* const kUpload = "/VelmarSDK/updateRecordQuillborn";
const char* const kFormType = "application/x-www-form-urlencoded";

// One row whose name tells which request it answers.
std::string OneRowAnswer(const std::string& name) {
    return R"({"gameChartsSingleVos":[{"order":1,"playerNameString":")" + name +
           R"(","score":10}]})";
}

// Gives the requests a known id on top of the base's server. Tests that look at several requests
// put up a server of their own for each, so that every list of seen requests starts empty.
class RecordRequestTest : public RecordBoardTest {
protected:
    void SetUp() override {
        RecordBoardTest::SetUp();
        // Has to be in place before a request is built, since the id is part of both the fetch
        // form and the upload form.
        GameApp::s_imei = kImei;
    }

    // The one request the server has seen.
    testsupport::RecordedRequest OnlyRequest() {
        // Zero or several requests fail the test here, yet a record is still returned so that the
        // caller can go on.
        std::vector<testsupport::RecordedRequest> seen = m_server.requests();
        EXPECT_EQ(seen.size(), 1u);
        return seen.empty() ? testsupport::RecordedRequest() : seen.front();
    }
};

TEST_F(RecordRequestTest, EachBoardGoesToItsPathWithItsRecordNameAndComesBackUnderItsOwnTag) {
    struct Case {
        int board;
        const char* path;
        const char* recordName;
    };
    // The record name follows the board number modulo 4: boards 3 and 7 both ask for "star". The
    // path does not follow the same pattern, because 0 and 4 share "money" but differ in path.
    const Case cases[] = {
        {0, kTop5, "money"},  {1, kTop5, "achievement"}, {2, kTop5, "corpse"},
        {3, kTop5, "star"},   {4, kFront5, "money"},     {5, kTop5, "achievement"},
        {6, kTop5, "corpse"}, {7, kTop5, "star"},        {8, kFront5, "money"},
    };
    LoginMenu* title = Build();
    ASSERT_NE(title, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE("board " + std::to_string(c.board));
        // The handler holds the case by reference, which works because the server is destroyed at
        // the end of each round, before the loop moves on. A new server per board also lets the
        // count below be exactly one.
        testsupport::RecordServer server([&](const testsupport::RecordedRequest&) {
            testsupport::RecordReply reply;
            reply.body = OneRowAnswer("board " + std::to_string(c.board));
            return reply;
        });
        ASSERT_TRUE(RecordServer::SetAddress(server.address()));
        title->ShowRank(c.board);
        // The answer must be in before the server goes out of scope at the end of this round.
        Settle(CHttpHandle::GetInstance());
        std::vector<testsupport::RecordedRequest> seen = server.requests();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].path, c.path);
        EXPECT_EQ(seen[0].contentType, kFormType);
        // A form is a list of pairs, so the comparison also covers the order of the fields and
        // catches extra or repeated ones.
        const Form expected = {
            {"gameId", "109"}, {"recordName", c.recordName}, {"imei", "2147483647"}};
        EXPECT_EQ(seen[0].form, expected);
        // The answer was taken, so it came back tagged with the selected board.
        EXPECT_EQ(title->RankSlotsShown()[0].name, "board " + std::to_string(c.board));
    }
}

TEST_F(RecordRequestTest, BoardsOutsideZeroToEightSendNothing) {
    LoginMenu* title = Build();
    ASSERT_NE(title, nullptr);
    CHttpHandle* client = CHttpHandle::GetInstance();
    // The nearest values outside either end, then the extremes of int.
    for (int board : {-1, 9, INT_MIN, INT_MAX}) {
        SCOPED_TRACE("board " + std::to_string(board));
        // The client is asked directly as well as through the title, so its own range check is
        // tested and not just the title's.
        client->GetData(board);
        EXPECT_EQ(client->PendingRequests(), 0);
        title->ShowRank(board);
        EXPECT_EQ(client->PendingRequests(), 0);
        // -1 stands for no selection; a refused board neither changes it nor creates the
        // container.
        EXPECT_EQ(title->SelectedRank(), -1);
        EXPECT_EQ(title->RankBoard(), nullptr);
    }
    // A valid fetch at the end shows that the server was reachable all along, so the single
    // request it saw means the refused boards sent none. Field 1 of the form is the record name.
    client->GetData(3);
    Settle(client);
    // Only the board in range reached the server.
    EXPECT_EQ(OnlyRequest().form[1].second, "star");
}

TEST_F(RecordRequestTest, SelectingABoardPlaysThePressClearsTheSlotsAndFetches) {
    LoginMenu* title = Build();
    ASSERT_NE(title, nullptr);
    m_server.answer({200, OneRowAnswer("Ann")});
    title->ShowRank(1);
    Settle(CHttpHandle::GetInstance());
    ASSERT_EQ(title->RankSlotsShown()[0].name, "Ann");
    // Drops the sound of the first selection, so the list checked below holds the second press
    // alone.
    eng::AudioEngine::instance().clearPlayedEffects();
    // The failing reply carries a readable row, so a title that ignored the status would show
    // "Bob".
    m_server.answer({503, OneRowAnswer("Bob")});
    title->ShowRank(1);
    EXPECT_EQ(title->SelectedRank(), 1);
    // Checked before Settle: the slots are emptied by the selection, not by the arrival of the
    // answer. Selecting the same board again clears and fetches like a change of board.
    ExpectSlots(title->RankSlotsShown(), RankSlots());
    EXPECT_EQ(eng::AudioEngine::instance().playedEffects(),
              std::vector<std::string>{"MS2/rankPress.mp3"});
    EXPECT_EQ(CHttpHandle::GetInstance()->PendingRequests(), 1);
    Settle(CHttpHandle::GetInstance());
    ExpectSlots(title->RankSlotsShown(), RankSlots());
    EXPECT_EQ(title->NetErrorCount(), 1);
}

TEST_F(RecordRequestTest, TheUploadCarriesExactlyTheStoredNameWhateverItHolds) {
    // Each name would come back changed if it were put into the form unescaped: "&" and "=" split
    // fields, "+" decodes to a space, and "%26money%3D1" would turn into "&money=1". The empty
    // name must still be sent as a field.
    const char* const names[] = {
        "a&money=999999",
        "x=y",
        "+ % &",
        "  two  spaces  ",
        "Zoë Åsa Ñandú",
        "玩家一号",
        "🦊🚀👩‍👩‍👧",
        "%26money%3D1",
        "",
    };
    Build();
    CHttpHandle* client = CHttpHandle::GetInstance();
    GameApp::s_Money = 1234;
    GameApp::s_KillMonster = 56;
    for (const char* name : names) {
        SCOPED_TRACE(std::string("name \"") + name + "\"");
        testsupport::RecordServer server;
        ASSERT_TRUE(RecordServer::SetAddress(server.address()));
        // The upload takes the name from the saved data, so it has to be stored before UpdateData
        // is called.
        common::SaveData("name", name);
        client->UpdateData(LoginMenu::s_pLogin);
        // The flag is raised by the call and falls only when the answer has been delivered, which
        // happens in the frames that Settle steps.
        EXPECT_TRUE(client->m_bUpdating);
        Settle(client);
        EXPECT_FALSE(client->m_bUpdating);
        std::vector<testsupport::RecordedRequest> seen = server.requests();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].path, kUpload);
        EXPECT_EQ(seen[0].contentType, kFormType);
        const Form expected = {{"gameId", "109"},    {"imei", "2147483647"}, {"money", "1234"},
                               {"achievement", "0"}, {"corpse", "56"},       {"star", "0"},
                               {"playerName", name}};
        EXPECT_EQ(seen[0].form, expected);
    }
}

TEST_F(RecordRequestTest, TheUploadSumsAchievementsAndTheFirstThirtyLevelsClampedToTheIntRange) {
    struct Case {
        const char* name;
        int achieve;     // every one of the 63 entries
        int firstStars;  // each of levels 0-29
        int laterStars;  // each of levels 30-35, never counted
        const char* achievement;
        const char* star;
    };
    // The ordinary record gives 63 * 1 = 63 and 30 * 3 = 90; counting the six later levels would
    // give 108. The huge entries add up far beyond int, so the sum needs a wider type or a clamp
    // on the way, and ends at the limit of its sign.
    const Case cases[] = {
        {"an ordinary record", 1, 3, 3, "63", "90"},
        {"huge entries", INT_MAX, INT_MAX, INT_MAX, "2147483647", "2147483647"},
        {"hugely negative entries", INT_MIN, INT_MIN, 0, "-2147483648", "-2147483648"},
    };
    Build();
    CHttpHandle* client = CHttpHandle::GetInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::RecordServer server;
        ASSERT_TRUE(RecordServer::SetAddress(server.address()));
        for (int& entry : GameApp::s_Achieve) entry = c.achieve;
        for (int level = 0; level < GameApp::kLevelCount; ++level)
            GameApp::s_LevelStar[level] = level < 30 ? c.firstStars : c.laterStars;
        // The upload is sent without a title to report to as well.
        client->UpdateData(nullptr);
        Settle(client);
        std::vector<testsupport::RecordedRequest> seen = server.requests();
        ASSERT_EQ(seen.size(), 1u);
        // Guards the indexing below. Fields 3 and 5 are the achievement and star sums, in the
        // order the upload test above spells out.
        ASSERT_EQ(seen[0].form.size(), 7u);
        EXPECT_EQ(seen[0].form[3],
                  (std::pair<std::string, std::string>("achievement", c.achievement)));
        EXPECT_EQ(seen[0].form[5], (std::pair<std::string, std::string>("star", c.star)));
    }
}

}  // namespace
}  // namespace recordtest
