// The preview's per-entry tables and shot origins, entry by entry.
#include <gtest/gtest.h>

#include <string>

#include "app/GameApp.h"
#include "shop/ShopPreview.h"
#include "support/RecordSnapshot.h"

namespace {

// Zero stands for "no pose" and "no flash" in the rows below. The flash column still has a plain 0
// for entry 7, which has pose 20, so a zero flash alone doesn't tell an entry without figures.
constexpr int kNone = 0;

struct EntryRow {
    int entry;
    int hand;  // GameApp::WeaponIndex
    int pose;  // ActionIndex for heroes 0 and 1
    int flash;
    int interval;
};
// The rows run from entry 2 to 17, each once. Entries 0 and 1 have their own test below.
const EntryRow kRows[] = {
    {2, 20, kNone, kNone, 35},  {3, 0, 6, 6, 12},           {4, 1, 20, 5, 4},
    {5, 2, 20, 4, 20},          {6, 21, kNone, kNone, 35},  {7, 3, 20, 0, 8},
    {8, 4, 6, 2, 25},           {9, 5, 21, 1, 15},          {10, 6, 20, 3, 10},
    {11, 7, 21, 7, 5},          {12, 8, 21, 8, 4},          {13, 22, kNone, kNone, 35},
    {14, 23, kNone, kNone, 35}, {15, 30, kNone, kNone, 35}, {16, 9, 6, 8, 20},
    {17, 10, 6, 8, 16},
};

TEST(PreviewTables, EveryEntryHasItsDisplayPoseFlashAndInterval) {
    testsupport::RecordSnapshot record;
    for (const EntryRow& row : kRows) {
        SCOPED_TRACE("entry " + std::to_string(row.entry));
        EXPECT_EQ(GameApp::WeaponIndex(row.entry), row.hand);
        EXPECT_EQ(ShopPreview::ActionIndex(row.entry, 0), row.pose);
        EXPECT_EQ(ShopPreview::ActionIndex(row.entry, 1), row.pose);
        EXPECT_EQ(ShopPreview::ActionIndex(row.entry, 2), 6) << "the bot fires in one pose";
        EXPECT_EQ(ShopPreview::FireIndex(row.entry), row.flash);
        // The interval must not move with the stored level, so each level is written before
        // reading. Entry 3 gives 12 at all of them, and the preview must agree with WeaponSpeed.
        for (int level = 0; level <= GameApp::kMaxWeaponLevel; ++level) {
            GameApp::s_WeaponLevel[row.entry] = level;
            EXPECT_EQ(ShopPreview::FireInterval(row.entry), row.interval);
            EXPECT_EQ(ShopPreview::FireInterval(row.entry), GameApp::WeaponSpeed(row.entry));
        }
    }
}

TEST(PreviewTables, ConsumablesHaveNoFigures) {
    // A negative hand index is all that is asked here. Hero 2 still answers 6, the same pose it
    // has for every weapon.
    for (int entry : {0, 1}) {
        SCOPED_TRACE("entry " + std::to_string(entry));
        EXPECT_LT(GameApp::WeaponIndex(entry), 0);
        EXPECT_EQ(ShopPreview::ActionIndex(entry, 0), 0);
        EXPECT_EQ(ShopPreview::ActionIndex(entry, 2), 6);
        EXPECT_EQ(ShopPreview::FireIndex(entry), 0);
    }
}

struct OriginRow {
    int hero;
    int entry;
    float x;
    float y;
};
// The third hero's four guns share one muzzle point, while the first two heroes' points vary with
// the gun.
const OriginRow kOrigins[] = {
    {0, 3, 104.f, 87.f}, {0, 4, 108.f, 82.f},  {0, 7, 105.f, 84.f},  {0, 9, 109.f, 69.f},
    {0, 11, 87.f, 72.f}, {1, 16, 111.f, 81.f}, {1, 17, 111.f, 84.f}, {2, 5, 121.f, 88.f},
    {2, 8, 121.f, 88.f}, {2, 10, 121.f, 88.f}, {2, 12, 121.f, 88.f},
};

TEST(PreviewTables, ShotsStartAtEachHerosMuzzle) {
    for (const OriginRow& row : kOrigins) {
        SCOPED_TRACE("hero " + std::to_string(row.hero) + " entry " + std::to_string(row.entry));
        eng::Vec2 origin = ShopPreview::ShotOrigin(row.hero, row.entry);
        EXPECT_FLOAT_EQ(origin.x, row.x);
        EXPECT_FLOAT_EQ(origin.y, row.y);
    }
    // The flame takes neither hero nor entry. It shares x 121 with the third hero's shots but has
    // y 60 instead of 88.
    EXPECT_FLOAT_EQ(ShopPreview::FlameOrigin().x, 121.f);
    EXPECT_FLOAT_EQ(ShopPreview::FlameOrigin().y, 60.f);
}

}  // namespace
