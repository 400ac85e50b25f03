/*
 * Holds the weapon figures the game works out against a table of expected rows, one per weapon id,
 * and a few literal edge values. The damage and speed calls take only an id, so a test sets the
 * upgrade level in the shared G::s_WeaponLevel array before asking. The remaining checks cover ids
 * outside the table and the two places that keep magazine sizes.
 */
#include <gtest/gtest.h>

#include "RecordFixture.h"
#include "app/GameApp.h"
#include "app/GameNumbers.h"
#include "app/GameTables.h"

namespace {

using G = GameApp;
using WeaponTable = RecordTest;

// A display of -1 stands for an id that WeaponIndex has no index for, as in rows 0 and 1.
struct WeaponRow {
    int id;
    int intervalBase;
    int intervalStep;
    int damageBase;
    int damageStep;
    int magazine;
    int display;
};
const WeaponRow kWeaponRows[] = {
    {0, 0, 0, 8, 0, 0, -1},      {1, 0, 0, 300, 0, 0, -1},       {2, 35, 0, 50, 10, 12, 20},
    {3, 12, 0, 30, 10, 7, 0},    {4, 4, 0, 15, 10, 30, 1},       {5, 20, 0, 40, 10, 40, 2},
    {6, 35, 0, 150, 50, 30, 21}, {7, 8, 0, 30, 10, 30, 3},       {8, 25, 0, 90, 20, 50, 4},
    {9, 15, 0, 60, 20, 15, 5},   {10, 10, 0, 40, 10, 35, 6},     {11, 5, 0, 25, 10, 100, 7},
    {12, 4, 0, 25, 10, 100, 8},  {13, 35, 0, 300, 100, 100, 22}, {14, 35, 0, 60, 20, 0, 23},
    {15, 35, 0, 100, 20, 0, 30}, {16, 20, 0, 150, 30, 45, 9},    {17, 16, 0, 100, 20, 35, 10},
};

TEST_F(WeaponTable, FiguresFollowTheTableAtEveryUpgradeLevel) {
    for (const WeaponRow& row : kWeaponRows) {
        EXPECT_EQ(kWeaponIntervalBase[row.id], row.intervalBase) << row.id;
        EXPECT_EQ(kWeaponIntervalStep[row.id], row.intervalStep) << row.id;
        EXPECT_EQ(kWeaponMagazine[row.id], row.magazine) << row.id;
        EXPECT_EQ(G::WeaponIndex(row.id), row.display) << row.id;
        for (int level = 0; level <= 3; ++level) {
            G::s_WeaponLevel[row.id] = level;
            // Damage grows linearly with the level: weapon 6 gives 150 at level 0 and 150 + 50 * 3
            // = 300 at level 3.
            EXPECT_EQ(G::WeaponDamage(row.id), row.damageBase + row.damageStep * level) << row.id;
            // Upgrades raise damage only.
            EXPECT_EQ(G::WeaponSpeed(row.id), row.intervalBase) << row.id;
        }
    }
}

TEST_F(WeaponTable, EdgeCases) {
    EXPECT_EQ(G::WeaponIndex(1), -1);
    EXPECT_EQ(G::WeaponIndex(18), -1);
    EXPECT_EQ(G::WeaponIndex(-1), -1);
    EXPECT_EQ(G::WeaponIndex(2), 20);
    EXPECT_EQ(G::WeaponIndex(15), 30);
    // The level must be set before the call: 300 + 100 * 3 = 600.
    G::s_WeaponLevel[13] = 3;
    EXPECT_EQ(G::WeaponDamage(13), 600);
    // Ids outside the table have no figures.
    for (int id : {-1, 18, 1000}) {
        EXPECT_EQ(G::WeaponSpeed(id), 0);
        EXPECT_EQ(G::WeaponDamage(id), 0);
    }
}

TEST_F(WeaponTable, BothCopiesOfTheMagazineSizesAgree) {
    for (int id = 0; id < kWeaponIds; ++id) {
        // The sizes form a run in kGameNumbers that starts at kNumMagazine and follows id order.
        EXPECT_EQ(kGameNumbers[kNumMagazine + id], kWeaponMagazine[id]) << id;
    }
    // They are the cartridges an ammunition pickup gives for each gun.
    const std::pair<int, int> packs[] = {{3, 7},   {4, 30},   {5, 40},   {7, 30},  {8, 50}, {9, 15},
                                         {10, 35}, {11, 100}, {12, 100}, {16, 45}, {17, 35}};
    for (const auto& [gun, rounds] : packs) EXPECT_EQ(kWeaponMagazine[gun], rounds) << gun;
}

}  // namespace
