// The snapshot that keeps tests from leaking the progress record into one another.
#include <gtest/gtest.h>

#include <vector>

#include "RecordFixture.h"
#include "app/GameApp.h"
#include "support/RecordSnapshot.h"

namespace {

using G = GameApp;
using testsupport::RecordSnapshot;

// Copies the ints out of the live fields, so a result taken earlier keeps its values while the
// game's own change. There is one inner vector per field, in table order, and a field with a count
// of 1 gives a vector of one.
std::vector<std::vector<int>> CurrentRecord() {
    std::vector<std::vector<int>> values;
    for (const RecordField& field : RecordFields())
        values.emplace_back(field.data, field.data + field.count);
    return values;
}

TEST(RecordSnapshot, PutsBackAChangedFieldAndArrayElement) {
    const int heroType = G::s_HeroType;
    const int bullets = G::s_BulletNum[3];
    {
        // The inner braces matter: the snapshot puts the values back when it goes out of scope, so
        // the checks have to come after the closing brace.
        RecordSnapshot snapshot;
        G::s_HeroType = heroType + 1;
        G::s_BulletNum[3] = bullets + 7;
    }
    EXPECT_EQ(G::s_HeroType, heroType);
    EXPECT_EQ(G::s_BulletNum[3], bullets);
}

// Checked against the record tests' own field table, plus the run-time fields it leaves out.
TEST(RecordSnapshot, PutsBackEveryElementOfEveryField) {
    const std::vector<std::vector<int>> before = CurrentRecord();
    const bool shopLayer = G::m_bHasShopLayer;
    const int voice = G::m_voice;
    {
        RecordSnapshot snapshot;
        // Adding i + 1 changes each element, and neighbours by different amounts: element 0 by 1,
        // element 1 by 2.
        for (const RecordField& field : RecordFields())
            for (int i = 0; i < field.count; ++i) field.data[i] += i + 1;
        G::m_bHasShopLayer = !shopLayer;
        G::m_voice = voice + 1;
    }
    const std::vector<std::vector<int>> after = CurrentRecord();
    for (size_t f = 0; f < before.size(); ++f)
        EXPECT_EQ(after[f], before[f]) << RecordFields()[f].name;
    EXPECT_EQ(G::m_bHasShopLayer, shopLayer);
    EXPECT_EQ(G::m_voice, voice);
}

TEST(RecordSnapshot, NestedSnapshotsEachPutBackWhatTheySaw) {
    const int money = G::s_Money;
    {
        RecordSnapshot outer;
        G::s_Money = money + 1;
        {
            // Taken while the money is already money + 1, so that is what it must put back, not
            // the first value.
            RecordSnapshot inner;
            G::s_Money = money + 2;
        }
        EXPECT_EQ(G::s_Money, money + 1);
    }
    EXPECT_EQ(G::s_Money, money);
}

}  // namespace
