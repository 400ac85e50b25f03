// The daily login wheel's tables and draws: the prize rows, the slot tiers and positions, the
// day's draw of the ten slots, the grant of every kind with its caps, and the weighted choice.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "WheelFixture.h"
#include "app/GameApp.h"

namespace {

using wheeltest::WheelTest;
using namespace loginwheel;

// Slot rows of a saved day, each slot holding a row of its own tier.
const std::vector<int> kSavedDay = {0, 1, 8, 2, 3, 4, 6, 28, 25, 32};

// Compares the table field by field with one written out by hand. The position in it is the row
// number the other tests rely on, so moving or inserting a row breaks them too: row 4 is the 500
// of kind 1 with chance 20, row 32 the single row of tier 5.
TEST_F(WheelTest, PrizeTableRowByRow) {
    struct Row {
        int kind, amount, tier, chance;
    };
    const Row expected[] = {
        {1, 10, 0, 100},  {1, 50, 0, 100}, {1, 100, 1, 40}, {1, 200, 1, 30}, {1, 500, 2, 20},
        {1, 1000, 2, 10}, {1, 2000, 3, 0}, {1, 5000, 3, 0}, {2, 1, 0, 100},  {2, 2, 0, 100},
        {2, 3, 1, 40},    {2, 5, 1, 30},   {2, 10, 2, 20},  {2, 20, 2, 10},  {2, 30, 2, 5},
        {2, 50, 3, 0},    {2, 100, 3, 0},  {3, 5, 2, 5},    {3, 10, 3, 0},   {4, 1, 0, 100},
        {4, 2, 1, 20},    {4, 3, 2, 10},   {5, 1, 1, 5},    {5, 2, 2, 1},    {5, 5, 3, 0},
        {6, 1, 6, 0},     {6, 1, 6, 0},    {6, 1, 6, 0},    {7, 1, 4, 0},    {8, 1, 4, 0},
        {9, 1, 4, 0},     {10, 1, 4, 0},   {11, 1, 5, 100}, {6, 1, 6, 0},    {6, 1, 6, 0},
        {6, 1, 6, 0},
    };
    // The array's size follows from its initialiser, so a prize added to the table without a row
    // here stops the build instead of letting the loop read past the end.
    static_assert(std::size(expected) == kPrizeCount, "one expected row per prize");
    ccbLoginEDLayer* wheel = Wheel();
    ASSERT_NE(wheel, nullptr);
    for (int i = 0; i < kPrizeCount; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        const PrizeEntry& row = wheel->Prizes()[size_t(i)];
        EXPECT_EQ(row.index, i);
        EXPECT_EQ(row.kind, expected[i].kind);
        EXPECT_EQ(row.amount, expected[i].amount);
        EXPECT_EQ(row.tier, expected[i].tier);
        EXPECT_EQ(row.chance, expected[i].chance);
        EXPECT_FALSE(row.taken);
    }
}

TEST_F(WheelTest, SlotTiersTilePositionsAndMarkPlaces) {
    EXPECT_EQ(kSlotTiers, (std::array<int, kSlotCount>{0, 0, 0, 1, 1, 2, 3, 4, 6, 5}));
    // Five columns 94 apart and two rows 87 apart, with the row at 228 filled first. Slot 7 is
    // column 2 of the second row: 82 + 2 * 94 = 270 and 228 - 87 = 141.
    const eng::Vec2 tiles[] = {{82, 228}, {176, 228}, {270, 228}, {364, 228}, {458, 228},
                               {82, 141}, {176, 141}, {270, 141}, {364, 141}, {458, 141}};
    // Set before the wheel opens, since the marks counted further down are those of day 0.
    GameApp::s_PrizeDayNum = 0;
    ccbLoginEDLayer* wheel = OpenWheel();
    ASSERT_NE(wheel, nullptr);
    for (int i = 0; i < kSlotCount; ++i) {
        SCOPED_TRACE("slot " + std::to_string(i));
        EXPECT_EQ(SlotTilePosition(i).x, tiles[i].x);
        EXPECT_EQ(SlotTilePosition(i).y, tiles[i].y);
        eng::Node* tile = wheel->Grid()->getChildByTag(ccbLoginEDLayer::kFirstTileTag + i);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->getPosition().x, tiles[i].x);
        EXPECT_EQ(tile->getPosition().y, tiles[i].y);
    }
    // Day 0: three marks, at their places in order.
    const eng::Vec2 marks[] = {{157, 267}, {164, 349}, {170, 425}};
    std::vector<eng::Vec2> shown;
    // Collected in child order, so the comparison below also fixes the order in which the marks
    // stand in the panel.
    for (eng::Node* child : wheel->ThirdDayPanel()->getChildren()) {
        if (Shows(child, "tu16/an.png")) shown.push_back(child->getPosition());
    }
    // Ends the test on a wrong count, because the loop below reads shown[0] to shown[2].
    ASSERT_EQ(shown.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(shown[i].x, marks[i].x);
        EXPECT_EQ(shown[i].y, marks[i].y);
    }
}

TEST_F(WheelTest, EachFreshDrawTakesEverySlotFromItsTierAndNoRowTwice) {
    ccbLoginEDLayer* wheel = Wheel();
    ASSERT_NE(wheel, nullptr);
    // Several draws in one layer: each starts from a full table, so the one-row tier of slot 9
    // is found every time.
    for (int draw = 0; draw < 40; ++draw) {
        SCOPED_TRACE("draw " + std::to_string(draw));
        // -1 in the first saved slot makes initPrize draw a new day. The other nine still hold the
        // previous draw, which must not matter. With a valid row in slot 0 it restores the saved
        // day instead, as the next test shows.
        GameApp::s_PrizeSave[0] = -1;
        wheel->initPrize();
        std::set<int> rows;
        for (int i = 0; i < kSlotCount; ++i) {
            const PrizeEntry& entry = wheel->Slot(i);
            EXPECT_EQ(entry.tier, kSlotTiers[size_t(i)]) << "slot " << i;
            // After a draw three places must agree: the layer's slot, the static array and the
            // stored values under the keys s0 to s9.
            EXPECT_EQ(GameApp::s_PrizeSave[i], entry.index) << "slot " << i;
            EXPECT_EQ(StoredInt(("s" + std::to_string(i)).c_str()), entry.index) << "slot " << i;
            rows.insert(entry.index);
        }
        // A set drops duplicates, so one row drawn twice would leave nine. The slots at risk are
        // those sharing a tier: 0 to 2 draw from tier 0, 3 and 4 from tier 1.
        EXPECT_EQ(rows.size(), size_t(kSlotCount));
        EXPECT_EQ(wheel->Slot(9).index, 32);
    }
}

TEST_F(WheelTest, ASavedDayIsRestoredAndAnUnknownRowStandsAsRowZero) {
    ccbLoginEDLayer* wheel = Wheel();
    ASSERT_NE(wheel, nullptr);
    SaveSlots(kSavedDay);
    // 36 is one past the last row, 35, and -7 lies below the first. Both stay out of slot 0, where
    // -1 asks for a fresh draw.
    GameApp::s_PrizeSave[4] = 36;
    GameApp::s_PrizeSave[6] = -7;
    wheel->initPrize();
    for (int i = 0; i < kSlotCount; ++i) {
        SCOPED_TRACE("slot " + std::to_string(i));
        // Row 0 then stands in slots 0, 4 and 6 at once: a restored day may repeat a row, unlike a
        // drawn one.
        const int expected = (i == 4 || i == 6) ? 0 : kSavedDay[size_t(i)];
        EXPECT_EQ(wheel->Slot(i).index, expected);
        EXPECT_EQ(GameApp::s_PrizeSave[i], expected);
    }
    EXPECT_EQ(StoredInt("s0"), 0) << "a restored day is not saved again";
}

TEST_F(WheelTest, GetPrizeGrantsEachKindWithinItsCap) {
    struct Case {
        const char* name;
        int row;
        std::function<void()> before;
        std::function<void()> check;
    };
    // The gains come from the prize table. Row 5 gives 1000, so 300 becomes 1300. Row 12 gives 10
    // and row 17 gives 5, so the medals would reach 100005 and the grenades 102, and both are
    // expected to stop at their caps.
    const Case cases[] = {
        {"coins", 5, [] { GameApp::s_Money = 300; }, [] { EXPECT_EQ(GameApp::s_Money, 1300); }},
        {"medals below the cap", 12, [] { GameApp::s_Medal = 99995; },
         [] {
             EXPECT_EQ(GameApp::s_Medal, kMedalCap);
             EXPECT_EQ(StoredInt("b"), kMedalCap);
         }},
        {"medals", 9, [] { GameApp::s_Medal = 40; }, [] { EXPECT_EQ(GameApp::s_Medal, 42); }},
        {"grenades", 17, [] { GameApp::s_GrenadeNum = 97; },
         [] { EXPECT_EQ(GameApp::s_GrenadeNum, kGrenadeCap); }},
        {"heal packs", 21, [] { GameApp::s_Healbox = 2; },
         [] {
             // Row 21 gives three packs, but 2 + 3 = 5 is held at 3, in memory and in the stored
             // value alike.
             EXPECT_EQ(GameApp::s_Healbox, 3);
             EXPECT_EQ(StoredInt("e"), 3);
         }},
        {"a refill fills a gauge not full", 22,
         [] {
             GameApp::s_SkillEnergy[0] = 40;
             GameApp::m_Sell2 = 2;
         },
         [] {
             // A single refill takes the gauge from 40 straight to 100, and none is left over to
             // store.
             EXPECT_EQ(GameApp::s_SkillEnergy[0], 100);
             EXPECT_EQ(GameApp::m_Sell2, 2);
         }},
        {"a refill on a full gauge is stored", 22,
         [] {
             GameApp::s_SkillEnergy[0] = 100;
             GameApp::m_Sell2 = 2;
         },
         [] {
             EXPECT_EQ(GameApp::s_SkillEnergy[0], 100);
             EXPECT_EQ(GameApp::m_Sell2, 3);
         }},
        {"five refills: one fills, four are stored", 24,
         [] {
             GameApp::s_SkillEnergy[0] = 99;
             GameApp::m_Sell2 = 0;
         },
         [] {
             // From 99 the first of the five refills is spent on the last point, and the other
             // four raise the store from 0 to 4.
             EXPECT_EQ(GameApp::s_SkillEnergy[0], 100);
             EXPECT_EQ(GameApp::m_Sell2, 4);
         }},
        {"a weapon part grants nothing", 25, [] { GameApp::s_Money = 300; },
         [] { EXPECT_EQ(GameApp::s_Money, 300); }},
        {"the re-spin grants nothing", 32, [] { GameApp::s_Medal = 7; },
         [] { EXPECT_EQ(GameApp::s_Medal, 7); }},
    };
    ccbLoginEDLayer* wheel = Wheel();
    ASSERT_NE(wheel, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> rows = kSavedDay;
        // The case's row goes into slot 0 whatever its tier. The restore has to take it as it is,
        // or row 5 of tier 2 would not pay out here.
        rows[0] = c.row;
        SaveSlots(rows);
        wheel->initPrize();
        // Runs after the restore and right before the grant, so GetPrize starts from exactly these
        // amounts.
        c.before();
        GameApp::s_PrizeFree = 0;
        wheel->m_iChosen = 0;
        wheel->GetPrize();
        c.check();
        EXPECT_EQ(StoredInt("t"), 0) << "the used free spin is saved with the prize";
    }
}

TEST_F(WheelTest, RandomResultPicksOnlyItsPassesSlots) {
    ccbLoginEDLayer* wheel = Wheel();
    ASSERT_NE(wheel, nullptr);
    // Slot 5 holds row 4 (chance 20): pass 2 keeps it about one draw in five.
    SaveSlots(kSavedDay);
    wheel->initPrize();
    std::map<int, int> picked;
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) ++picked[wheel->RandomResult()];
    // Rows 6, 28 and 25 in these slots have chance 0. The test uses count because indexing the map
    // would insert an entry.
    for (int slot : {6, 7, 8}) EXPECT_EQ(picked.count(slot), 0u) << "slot " << slot;
    for (int slot : {0, 1, 2, 3, 4, 5, 9}) EXPECT_GT(picked[slot], 0) << "slot " << slot;
    // A chance of 20 means about 800 of 4000 draws. The limits of 600 and 1000 lie far enough out
    // that ordinary scatter does not fail the test.
    EXPECT_GT(picked[5], kDraws * 15 / 100);
    EXPECT_LT(picked[5], kDraws * 25 / 100);
    // Pass 1 takes slots 3 and 4 at 40 % and 30 % of its 3/8 share each after pass 2 refused.
    EXPECT_GT(picked[3], picked[4]);
}

TEST_F(WheelTest, RandomResultOfEachSeededDrawIsNeverSlotSixSevenOrEight) {
    ccbLoginEDLayer* wheel = Wheel();
    ASSERT_NE(wheel, nullptr);
    for (long seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Seeded before both the draw and the pick, so a failing seed named in the trace can be
        // run again. Tiers 3, 4 and 6 hold only rows of chance 0, so slots 6 to 8 must stay out
        // whichever rows they get.
        srand48(seed);
        GameApp::s_PrizeSave[0] = -1;
        wheel->initPrize();
        const int slot = wheel->RandomResult();
        EXPECT_TRUE(slot != 6 && slot != 7 && slot != 8) << "slot " << slot;
        EXPECT_GE(slot, 0);
        EXPECT_LT(slot, kSlotCount);
    }
}

}  // namespace
