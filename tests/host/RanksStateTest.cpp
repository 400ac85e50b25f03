// The runner's side of the record board: which address wins (the option, the environment, the
// built-in one) and what a refused one does; --record-board's selection; and the "ranks" section
// of state files, present only while the title exists.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "game/screens/TitleFixture.h"
#include "host/RanksState.h"
#include "host/StateProviders.h"
#include "net/CHttpHandle.h"
#include "net/RecordServer.h"
#include "support/RecordServer.h"

namespace {

constexpr const char* kVariable = "QUILLBORN_RECORD_SERVER";
// Only ends a hung test.
constexpr long kWaitMillis = 20000;
constexpr int kMaxFrames = 1000;

// The record server's address and its environment variable, put back afterwards.
class RecordAddress {
public:
    RecordAddress() : m_address(RecordServer::Address()) {
        if (const char* value = getenv(kVariable)) m_variable = value;
        eng::setLogEnabled(false);
    }
    ~RecordAddress() {
        RecordServer::SetAddress(m_address);
        if (m_variable) {
            setenv(kVariable, m_variable->c_str(), 1);
        } else {
            unsetenv(kVariable);
        }
        eng::setLogEnabled(true);
    }

private:
    std::string m_address;
    std::optional<std::string> m_variable;
};

TEST(RecordServerConfiguration, TheOptionWinsThenTheEnvironmentThenTheBuiltInAddress) {
    struct Case {
        const char* option;
        const char* variable;  // nullptr: unset
        bool refused;
        const char* address;  // nullptr: the built-in one
    };
    const Case cases[] = {
        {"", nullptr, false, nullptr},
        {"", "", false, nullptr},
        {"http://127.0.0.1:8080", nullptr, false, "http://127.0.0.1:8080"},
        {"", "https://records.example.test", false, "https://records.example.test"},
        {"http://127.0.0.1:8080", "https://records.example.test", false, "http://127.0.0.1:8080"},
        // A refused environment value is only logged.
        {"", "ftp://127.0.0.1", false, nullptr},
        {"", "http://user:secret@127.0.0.1", false, nullptr},
        // A refused option is the run's error, whatever the environment holds.
        {"gopher://127.0.0.1", "https://records.example.test", true, nullptr},
        {"http://127.0.0.1/VelmarSDK", nullptr, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("option \"") + c.option + "\", variable " +
                     (c.variable ? std::string("\"") + c.variable + "\"" : "unset"));
        RecordAddress restore;
        RecordServer::SetAddress(RecordServer::DefaultAddress());
        if (c.variable) {
            setenv(kVariable, c.variable, 1);
        } else {
            unsetenv(kVariable);
        }
        std::optional<std::string> error = host::configureRecordServer(c.option);
        EXPECT_EQ(error.has_value(), c.refused) << error.value_or("");
        if (error) {
            EXPECT_NE(error->find("--record-server"), std::string::npos) << *error;
        }
        EXPECT_EQ(RecordServer::Address(), c.address ? c.address : RecordServer::DefaultAddress());
    }
}

class RanksStateTest : public titletest::TitleTest {
protected:
    void SetUp() override {
        TitleTest::SetUp();
        host::registerRanksState();
        ASSERT_TRUE(RecordServer::SetAddress("http://127.0.0.1:" +
                                             std::to_string(testsupport::ClosedPort())));
    }
    void TearDown() override {
        CHttpHandle::DestroyInstance();
        eng::HttpClient::instance().shutdown();
        host::StateProviders::instance().remove("ranks");
        TitleTest::TearDown();
    }
    static Json::Value State() {
        Json::Value state(Json::objectValue);
        host::StateProviders::instance().fill(state);
        return state;
    }

    RecordAddress m_address;
};

TEST_F(RanksStateTest, NoSectionAndNoSelectionWithoutATitle) {
    EXPECT_FALSE(State().isMember("ranks"));
    EXPECT_FALSE(host::showRecordBoard(2));
    EXPECT_EQ(CHttpHandle::g_pInstance, nullptr) << "no request was made";
}

TEST_F(RanksStateTest, TheTitleReportsItsBoardFromSelectionToAnswer) {
    LoginMenu* title = BuildAtRest();
    ASSERT_NE(title, nullptr);
    Json::Value ranks = State()["ranks"];
    EXPECT_EQ(ranks["selected"].asInt(), -1);
    EXPECT_EQ(ranks["pending"].asInt(), 0);
    ASSERT_EQ(ranks["slots"].size(), 6u);

    ASSERT_TRUE(host::showRecordBoard(3));
    ranks = State()["ranks"];
    EXPECT_EQ(ranks["selected"].asInt(), 3);
    EXPECT_EQ(ranks["pending"].asInt(), 1);

    const std::string answer =
        "{\"gameChartsSingleVos\":[{\"order\":1,\"playerNameString\":\"Ash\",\"score\":70},"
        "{\"order\":null,\"playerNameString\":\"x\",\"score\":1},{\"order\":3,\"score\":5}]}";
    title->ShowRank(3, answer.data(), answer.size());
    // The request to the closed port fails meanwhile; a failure keeps what is shown.
    CHttpHandle* client = CHttpHandle::GetInstance();
    for (int i = 0; client->PendingRequests() > 0 && i < kMaxFrames; ++i) {
        eng::HttpClient::instance().waitForCompletions(kWaitMillis / kMaxFrames);
        Frames(1);
    }
    ranks = State()["ranks"];
    EXPECT_EQ(ranks["pending"].asInt(), 0);
    const Json::Value& slots = ranks["slots"];
    ASSERT_EQ(slots.size(), 6u);
    EXPECT_EQ(slots[0]["order"].asInt(), 1);
    EXPECT_EQ(slots[0]["name"].asString(), "Ash");
    EXPECT_EQ(slots[0]["score"].asInt(), 70);
    EXPECT_EQ(slots[1]["order"].asInt(), 0);
    EXPECT_EQ(slots[2]["order"].asInt(), 3);
    EXPECT_EQ(slots[2]["name"].asString(), "");
    for (int i = 3; i < 6; ++i) EXPECT_EQ(slots[i]["order"].asInt(), 0) << "slot " << i;
    EXPECT_EQ(title->NetErrorCount(), 1);
}

}  // namespace
