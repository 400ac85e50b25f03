// Record-board tests: the title screen of the pack (see TitleFixture.h) with a record server in
// the test program that the client's address points at. The client singleton, the engine's
// pending requests and the server address are put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../screens/TitleFixture.h"
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "net/CHttpHandle.h"
#include "net/RankSlot.h"
#include "net/RecordServer.h"
#include "support/RecordServer.h"

namespace recordtest {

// Only ends a hung test; no test expects to come near it.
constexpr long kWaitMillis = 20000;

inline RankSlot Slot(int order, const std::string& name, int score) {
    RankSlot slot;
    slot.order = order;
    slot.name = name;
    slot.score = score;
    return slot;
}

// The first slots as given, the rest empty.
inline RankSlots Slots(const std::vector<RankSlot>& first) {
    RankSlots slots;
    for (size_t i = 0; i < first.size() && i < slots.size(); ++i) slots[i] = first[i];
    return slots;
}

inline std::string Describe(const RankSlot& slot) {
    return "{" + std::to_string(slot.order) + ", \"" + slot.name + "\", " +
           std::to_string(slot.score) + "}";
}

inline void ExpectSlots(const RankSlots& shown, const RankSlots& expected) {
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(Describe(shown[i]), Describe(expected[i])) << "slot " << i;
    }
}

class RecordBoardTest : public titletest::TitleTest {
protected:
    void SetUp() override {
        titletest::TitleTest::SetUp();
        ASSERT_TRUE(m_server.listening());
        m_previousAddress = RecordServer::Address();
        ASSERT_TRUE(RecordServer::SetAddress(m_server.address()));
        eng::setLogEnabled(false);
    }
    void TearDown() override {
        CHttpHandle::DestroyInstance();
        eng::HttpClient::instance().shutdown();
        RecordServer::SetAddress(m_previousAddress);
        eng::setLogEnabled(true);
        titletest::TitleTest::TearDown();
    }

    // Steps frames (each dispatches the finished requests) until the client has no request in
    // flight.
    static void Settle(CHttpHandle* client) {
        auto& http = eng::HttpClient::instance();
        for (int guard = 0; client->PendingRequests() > 0 && guard < 1000; ++guard) {
            http.waitForCompletions(kWaitMillis / 1000);
            Frames(1);
        }
        EXPECT_EQ(client->PendingRequests(), 0) << "requests still in flight";
    }

    testsupport::RecordServer m_server;

private:
    std::string m_previousAddress;
};

}  // namespace recordtest
