/*
 * Pins down kGameNumbers, one flat block of numbers in which the tables lie end to end and are
 * reached through kNum start indexes. The first test checks that layout; the others read parts of
 * the block and compare them with values written out here. Tables about monster kinds are parallel
 * columns, so the data of a kind lies at start + kind in each. Whole numbers are read straight
 * from the block, fractional ones through GameNumberFloat, and muzzle offsets through an index
 * that MuzzleEntry looks up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/GameNumbers.h"

namespace {

// Copies count entries from start on. The iterators are not checked, so start + count must not
// pass the end of the block at 795.
std::vector<int> Ints(int start, int count) {
    return std::vector<int>(kGameNumbers.begin() + start, kGameNumbers.begin() + start + count);
}

std::vector<float> Floats(int start, int count) {
    std::vector<float> values;
    // Goes through GameNumberFloat entry by entry; a copy into whole numbers as in Ints would lose
    // the half of 757.5.
    for (int i = 0; i < count; ++i) values.push_back(GameNumberFloat(start + i));
    return values;
}

TEST(GameNumbers, TablesFollowOneAnotherAndFillTheBlock) {
    // Start and entry count of every table, in block order.
    const std::pair<int, int> layout[] = {
        {kNumButtonX, 9},
        {kNumButtonHalfWidth, 9},
        {kNumButtonY, 9},
        {kNumButtonHalfHeight, 9},
        {kNumViewFloor, 3},
        {kNumKindWalkSpeed, 18},
        {kNumKindRageWalkAnim, 18},
        {kNumKindAnimLength, 18},
        {kNumGuideX, 10},
        {kNumTaskId, 72},
        {kNumTaskValue, 72},
        {kNumTaskParam, 72},
        {kNumMonsterSets, 3},
        {kNumLevelSections, 61},
        {kNumWeaponSetUp, 68},
        {kNumMagazine, 18},
        {kNumKindRageHitAnim, 18},
        {kNumKindHitAnim, 18},
        {kNumKindHeight, 18},
        {kNumSurvivalTime, 3},
        {kNumEscortWaves, 5},
        {kNumShotSpeed, 3},
        {kNumItemBounds, 10},
        {kNumKindDropValue, 12},
        {kNumKindRageFallAnim, 18},
        {kNumKindRageDeathAnim, 18},
        {kNumKindKnifeDeathAnim, 18},
        {kNumKindGunDeathAnim, 18},
        {kNumKindHealth, 18},
        {kNumKindHitStun, 18},
        {kNumKindHalfWidth, 18},
        {kNumKindAppearDelay, 18},
        {kNumKindSecondLife, 5},
        {kNumKindStartAnim, 18},
        {kNumKindContactDamage, 18},
        {kNumKindSight, 18},
        {kNumKindRageAttackAnim, 18},
        {kNumKindAttackCooldown, 18},
    };
    int next = 0;
    for (const auto& [start, count] : layout) {
        // A gap or an overlap shows at the table where it begins. The four button tables end at 4
        // × 9 = 36, so kNumViewFloor must be 36 and, with its three entries, kNumKindWalkSpeed 39.
        EXPECT_EQ(start, next);
        next = start + count;
    }
    EXPECT_EQ(next, 795);
    EXPECT_EQ(kGameNumbers.size(), 795u);
}

// The four tables are parallel, nine entries each. Every number here has an exact float form,
// 757.5 included, so they can be compared without a tolerance.
TEST(GameNumbers, ControlButtonAreas) {
    EXPECT_EQ(Floats(kNumButtonX, 9),
              (std::vector<float>{350, 190, 710, 270, 650, 10000, 60, 757.5f, 404}));
    EXPECT_EQ(Floats(kNumButtonHalfWidth, 9),
              (std::vector<float>{75, 75, 49, 45, 80, 45, 45, 45, 40}));
    EXPECT_EQ(Floats(kNumButtonY, 9),
              (std::vector<float>{55, 55, 50, 55, 444, 10000, 46, 437, 446}));
    EXPECT_EQ(Floats(kNumButtonHalfHeight, 9),
              (std::vector<float>{70, 70, 49, 53, 25, 53, 53, 52, 40}));
}

TEST(GameNumbers, MonsterKindTableByRow) {
    // The rows below are filled by position, and most neighbours convert into one another, so
    // swapping two numbers still compiles. Keep the order of the fields and the columns the same.
    struct Row {
        int hp;
        float walk;
        float halfWidth;
        float height;
        float sight;
        int damage;
        int cooldown;
        int stun;
        int appear;
        int startAnim;
        int animLength;
        bool secondLife;
    };
    const Row rows[18] = {
        {100, 0.8f, 40, 80, 200, 5, 65, 25, 65, 4, 60, false},
        {120, 0, 40, 80, 300, 8, 90, 25, 0, 0, 60, false},
        {180, 1.5f, 40, 80, 200, 10, 80, 25, 0, 4, 60, false},
        {200, 1.0f, 40, 80, 200, 12, 80, 25, 65, 4, 60, true},
        {150, 1.2f, 40, 80, 200, 11, 75, 25, 65, 4, 60, true},
        {7000, 1.0f, 50, 100, 800, 20, 105, 0, 65, 7, 40, false},
        {100, 2.5f, 65, 53, 200, 8, 90, 25, 0, 0, 60, false},
        {100, 2.0f, 60, 60, 400, 8, 130, 25, 0, 0, 18, false},
        {10000, 0, 80, 100, 800, 10, 230, 0, 0, 0, 40, false},
        {250, 1.5f, 40, 80, 200, 15, 90, 25, 65, 4, 60, false},
        {100, 0.5f, 40, 80, 300, 15, 80, 25, 0, 0, 60, false},
        {100, 0.8f, 40, 80, 300, 20, 70, 25, 65, 0, 60, false},
        {30000, 0, 40, 120, 800, 20, 130, 0, 0, 4, 60, false},
        {40000, 1.0f, 80, 120, 800, 10, 110, 0, 0, 0, 60, false},
        {80000, 0, 190, 120, 800, 10, 0, 0, 0, 0, 60, false},
        {3000, 0.6f, 40, 80, 800, 30, 108, 10, 65, 3, 60, false},
        {800, 1.0f, 30, 60, 800, 5, 0, 0, 0, 0, 60, false},
        {60000, 2.0f, 40, 120, 800, 10, 0, 0, 0, 0, 60, false},
    };
    // The block stores one table per property while the rows here list one kind each, so the loop
    // gathers a row from many tables: for kind 5, health 7000 lies at kNumKindHealth + 5.
    for (int kind = 0; kind < 18; ++kind) {
        const Row& row = rows[kind];
        SCOPED_TRACE(kind);
        EXPECT_EQ(kGameNumbers[kNumKindHealth + kind], row.hp);
        // Compared exactly, so the block must hold the same float as the literal, such as 0.8f,
        // and not just one close to it.
        EXPECT_EQ(GameNumberFloat(kNumKindWalkSpeed + kind), row.walk);
        EXPECT_EQ(GameNumberFloat(kNumKindHalfWidth + kind), row.halfWidth);
        EXPECT_EQ(GameNumberFloat(kNumKindHeight + kind), row.height);
        EXPECT_EQ(GameNumberFloat(kNumKindSight + kind), row.sight);
        EXPECT_EQ(kGameNumbers[kNumKindContactDamage + kind], row.damage);
        EXPECT_EQ(kGameNumbers[kNumKindAttackCooldown + kind], row.cooldown);
        EXPECT_EQ(kGameNumbers[kNumKindHitStun + kind], row.stun);
        EXPECT_EQ(kGameNumbers[kNumKindAppearDelay + kind], row.appear);
        EXPECT_EQ(kGameNumbers[kNumKindStartAnim + kind], row.startAnim);
        EXPECT_EQ(kGameNumbers[kNumKindAnimLength + kind], row.animLength);
        // The table has five entries for eighteen kinds, so the kind is passed on its own and not
        // added to the start: start + 5 is already the first entry of kNumKindStartAnim.
        EXPECT_EQ(GameNumberFlag(kNumKindSecondLife, kind), row.secondLife);
    }
}

TEST(GameNumbers, MonsterAnimations) {
    // A kind without such an animation has -1, so code that plays one has to check for it before
    // using the number.
    EXPECT_EQ(Ints(kNumKindHitAnim, 18),
              (std::vector<int>{5, 5, 5, 5, 5, 6, 4, 4, -1, 5, 3, 3, -1, -1, -1, 4, -1, -1}));
    EXPECT_EQ(Ints(kNumKindKnifeDeathAnim, 18),
              (std::vector<int>{3, 4, 3, 3, 3, 8, 3, 3, 3, 3, 4, 4, 9, 12, 9, 6, 4, 7}));
    EXPECT_EQ(Ints(kNumKindGunDeathAnim, 18),
              (std::vector<int>{2, 3, 2, 2, 2, 8, 2, 2, 2, 2, 4, 4, 8, 12, 9, 5, 4, 7}));
    // The second life of kinds 3 and 4: walk 7, attack 8, hit 10, fall 6, enraged death 9.
    const std::pair<int, int> secondLife[] = {{kNumKindRageWalkAnim, 7},
                                              {kNumKindRageAttackAnim, 8},
                                              {kNumKindRageHitAnim, 10},
                                              {kNumKindRageFallAnim, 6},
                                              {kNumKindRageDeathAnim, 9}};
    for (const auto& [start, anim] : secondLife) {
        // Kinds other than 3 and 4 hold -1 in these five tables, in step with the secondLife
        // column of the kind table. Giving another kind a second life means filling its entries
        // here too.
        std::vector<int> expected(18, -1);
        expected[3] = expected[4] = anim;
        EXPECT_EQ(Ints(start, 18), expected) << start;
    }
}

TEST(GameNumbers, LevelTables) {
    // From level 6 on, each group of six levels repeats 3, 1, 3, 1, 4, 4; the first group differs,
    // with 3, 3, 1, 3, 4, 4.
    EXPECT_EQ(Ints(kNumLevelSections, 24), (std::vector<int>{3, 3, 1, 3, 4, 4, 3, 1, 3, 1, 4, 4,
                                                             3, 1, 3, 1, 4, 4, 3, 1, 3, 1, 4, 4}));
    // Levels 24 to 60 are the rest of the 61 entries. Among them level 30 and levels 49 to 60 have
    // one section, the others none.
    for (int level = 24; level <= 60; ++level) {
        const int expected = level == 30 || level >= 49 ? 1 : 0;
        EXPECT_EQ(kGameNumbers[kNumLevelSections + level], expected) << level;
    }
    EXPECT_EQ(Ints(kNumMonsterSets, 3), (std::vector<int>{5, 7, 7}));
    EXPECT_EQ(Ints(kNumSurvivalTime, 3), (std::vector<int>{105, 105, 120}));
    EXPECT_EQ(Ints(kNumEscortWaves, 5), (std::vector<int>{3, 0, 3, 4, 3}));
    EXPECT_EQ(Ints(kNumGuideX, 10),
              (std::vector<int>{0, 900, 1000, 1200, 1500, 1800, 2500, 3000, 4000, 4800}));
}

TEST(GameNumbers, LevelTasks) {
    struct Row {
        int level;
        std::vector<int> ids, values, params;
    };
    const Row rows[] = {
        {0, {1, 3, 4}, {60, 10, 1}, {0, 0, 0}},   {2, {6, 5, 4}, {50, 100, 1}, {0, 0, 0}},
        {5, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},     {7, {2, 3, 4}, {2, 30, 1}, {0, 8, 0}},
        {9, {1, 2, 4}, {100, 1, 1}, {0, 0, 0}},   {13, {2, 3, 4}, {2, 50, 1}, {0, 9, 0}},
        {15, {6, 5, 4}, {50, 200, 1}, {0, 0, 0}}, {20, {1, 7, 4}, {80, 45, 1}, {0, 0, 0}},
        {21, {1, 2, 4}, {60, 1, 1}, {0, 0, 0}},   {23, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Row& row : rows) {
        // A level has three tasks, so its entries start at level × 3: level 2 begins at offset 6,
        // and 24 levels fill the 72 entries. The same offset in the three tables describes one
        // task; the middle one of level 7 has id 3, value 30 and parameter 8.
        EXPECT_EQ(Ints(kNumTaskId + row.level * 3, 3), row.ids) << row.level;
        EXPECT_EQ(Ints(kNumTaskValue + row.level * 3, 3), row.values) << row.level;
        EXPECT_EQ(Ints(kNumTaskParam + row.level * 3, 3), row.params) << row.level;
    }
    // Every level but the boss levels has a finish task in its third slot.
    for (int level = 0; level < 24; ++level) {
        // Offset 2 is the third slot. The remainder is 5 for levels 5, 11, 17 and 23, which have 0
        // there.
        EXPECT_EQ(kGameNumbers[kNumTaskId + level * 3 + 2], level % 6 == 5 ? 0 : 4) << level;
    }
}

TEST(GameNumbers, ShotsAndDrops) {
    EXPECT_EQ(Floats(kNumShotSpeed, 3), (std::vector<float>{30, 10, 10}));
    // The bounds never fall and end at 100. Two equal neighbours, as in the first pair, leave a
    // step of zero between them.
    EXPECT_EQ(Ints(kNumItemBounds, 10), (std::vector<int>{5, 5, 35, 50, 55, 60, 65, 85, 95, 100}));
    // Covers kinds 0 to 11, unlike the tables with eighteen entries: start + 12 already lies in
    // kNumKindRageFallAnim.
    EXPECT_EQ(Ints(kNumKindDropValue, 12),
              (std::vector<int>{5, 5, 10, 10, 10, 5, 0, 15, 5, 15, 20, 20}));
}

TEST(GameNumbers, MuzzleOffsetsByHeroAndGun) {
    struct Case {
        int hero;
        int gun;
        int x;
        int y;
    };
    const Case cases[] = {
        {0, 3, 55, 59}, {0, 8, 58, 46},  {0, 11, 72, 44}, {0, 12, 44, 20},
        {1, 3, 40, 59}, {1, 9, 32, 46},  {1, 16, 48, 53}, {1, 17, 48, 56},
        {2, 3, 42, 60}, {2, 17, 42, 60}, {0, 16, 48, 53}, {0, 17, 48, 56},
    };
    for (const Case& c : cases) {
        const int entry = MuzzleEntry(c.hero, c.gun);
        // MuzzleEntry gives -1 for a pair without an offset, so this stops the test before a
        // negative number is used as an index. A found entry points at x, with y right behind it.
        ASSERT_GE(entry, kNumWeaponSetUp);
        EXPECT_EQ(kGameNumbers[entry], c.x) << c.hero << "/" << c.gun;
        EXPECT_EQ(kGameNumbers[entry + 1], c.y) << c.hero << "/" << c.gun;
    }
    // Besides the knives the list holds 18, one past the last of the eighteen weapons. The two
    // lines below do the same for heroes outside 0 to 2.
    for (int knife : {0, 1, 2, 6, 13, 14, 15, 18}) EXPECT_EQ(MuzzleEntry(0, knife), -1);
    EXPECT_EQ(MuzzleEntry(3, 3), -1);
    EXPECT_EQ(MuzzleEntry(-1, 3), -1);
    // This start is not in the layout list above, so it points into one of the tables named there
    // and takes no room of its own.
    EXPECT_EQ(Ints(kNumSlotBurst, 2), (std::vector<int>{1, 3}));
}

TEST(GameNumbers, ViewFloorOfTheRaisedSpecialLevels) {
    EXPECT_EQ(Ints(kNumViewFloor, 3), (std::vector<int>{1440, 1440, 1440}));
    // Six levels share a table of three entries, so the level cannot simply be added to the start:
    // the fourth would already reach kNumKindWalkSpeed. The values 48 and 55 below test the limits
    // from outside, and -2 shows that negative levels give 0.
    for (int level = 49; level <= 54; ++level) EXPECT_EQ(LevelViewFloor(level), 1440) << level;
    for (int level : {-2, 0, 30, 48, 55, 60}) EXPECT_EQ(LevelViewFloor(level), 0) << level;
}

}  // namespace
