// The catalogue as the shop reads it: each entry's kind, hero, currency, price and figures, the
// pages' display order, which hero may use what, and the price rule with the sale's discount.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/GameTables.h"
#include "shop/ShopCatalogue.h"
#include "support/RecordSnapshot.h"

namespace {

using G = GameApp;
using C = ShopCatalogue;

// Each test starts with nothing owned, all levels at 0, no sale and the first hero, so a test sets
// only what it is about. The snapshot is a member and so is built before SetUp writes to the
// record.
class Catalogue : public ::testing::Test {
protected:
    void SetUp() override {
        std::fill(std::begin(G::s_WeaponOwn), std::end(G::s_WeaponOwn), 0);
        std::fill(std::begin(G::s_WeaponLevel), std::end(G::s_WeaponLevel), 0);
        // Zero means that nothing is on sale, even for entry 0: the price test expects
        // WeaponOnSell(0) to be false with this value stored.
        G::s_ShopOnSell[0] = 0;
        G::s_HeroType = 0;
    }
    testsupport::RecordSnapshot m_record;
};

TEST_F(Catalogue, EveryEntryHasItsKindHeroCurrencyPriceAndFigures) {
    struct Row {
        // The price is that of an unowned entry off sale. power0 and speed0 are the figures at
        // level 0 and power1 is the power at level 1. Hero -1 marks an entry for any hero.
        int entry, kind, hero;
        bool medals;
        int price, magazine, power0, power1, speed0;
    };
    const Row rows[] = {
        {0, 0, -1, false, 300, 0, 0, 0, 0},        {1, 1, -1, false, 260, 0, 300, 300, 0},
        {2, 2, 0, false, 100, 12, 100, 130, 36},   {3, 3, 0, false, 200, 7, 120, 168, 72},
        {4, 3, 0, false, 700, 30, 200, 260, 240},  {5, 3, 2, false, 2500, 40, 240, 336, 90},
        {6, 2, 0, true, 1000, 30, 400, 560, 36},   {7, 3, 0, false, 6000, 30, 320, 464, 180},
        {8, 3, 2, false, 15000, 50, 360, 468, 72}, {9, 3, 0, false, 29440, 15, 400, 520, 120},
        {10, 3, 2, true, 200, 35, 450, 585, 180},  {11, 3, 0, true, 400, 100, 450, 585, 360},
        {12, 3, 2, true, 800, 100, 500, 650, 450}, {13, 2, 1, true, 1200, 100, 620, 806, 36},
        {14, 2, 1, true, 100, 0, 600, 840, 36},    {15, 2, 2, true, 200, 0, 150, 195, 36},
        {16, 3, 1, true, 500, 45, 550, 770, 72},   {17, 3, 1, true, 150, 35, 350, 490, 90},
    };
    // A catalogue that grows without a new row stops the test here, before the loop can pass on
    // the old rows alone.
    ASSERT_EQ(std::size(rows), size_t(kCatalogueEntries));
    for (const Row& r : rows) {
        SCOPED_TRACE("entry " + std::to_string(r.entry));
        EXPECT_EQ(C::WeaponType(r.entry), r.kind);
        EXPECT_EQ(C::Exclusive(r.entry), r.hero);
        EXPECT_EQ(C::PaidInMedals(r.entry), r.medals);
        EXPECT_EQ(C::PurchasePrice(r.entry), r.price);
        EXPECT_EQ(kWeaponMagazine[r.entry], r.magazine);
        EXPECT_EQ(C::Power(r.entry), r.power0);
        EXPECT_EQ(C::Speed(r.entry), r.speed0);
        // The level goes up only after the level 0 figures are checked. Each row touches its own
        // entry, so later rows still start at level 0. Entry 3 goes from 120 to 168 here.
        G::s_WeaponLevel[r.entry] = 1;
        EXPECT_EQ(C::Power(r.entry), r.power1);
    }
}

TEST_F(Catalogue, NumbersOutsideTheCatalogueAreGunsOfNoHeroThatNobodyUses) {
    // These are the number just below the catalogue, the first one past its end and one far
    // beyond. Kind and hero still give ordinary answers for them, so neither shows that an entry
    // exists; WeaponCanUse and IsWeapon do.
    for (int entry : {-1, 18, 1000}) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(C::WeaponType(entry), kKindGun);
        EXPECT_EQ(C::Exclusive(entry), kAnyHero);
        EXPECT_FALSE(C::WeaponCanUse(entry));
        EXPECT_FALSE(C::IsWeapon(entry));
        EXPECT_EQ(C::Price(entry), 0);
        EXPECT_EQ(C::DisplayPosition(entry), -1);
    }
}

TEST_F(Catalogue, ThePagesShowTheEntriesInTheirOrderEachOnce) {
    // The order keeps the kinds together: the two consumables, then the five melee weapons from 2
    // to 13, then the eleven guns. It is not the numeric order, so a position must never be used
    // as an entry number.
    const std::vector<int> order = {0, 1, 2, 14, 15, 6, 13, 3, 4, 5, 7, 17, 8, 9, 10, 11, 16, 12};
    std::set<int> seen;
    for (int position = 0; position < kCatalogueEntries; ++position) {
        SCOPED_TRACE("position " + std::to_string(position));
        const int entry = C::DisplayEntry(position);
        EXPECT_EQ(entry, order[position]);
        // The two lookups have to be inverses. Position 3 shows entry 14, and entry 14 must give
        // back position 3.
        EXPECT_EQ(C::DisplayPosition(entry), position);
        seen.insert(entry);
    }
    EXPECT_EQ(seen.size(), size_t(kCatalogueEntries));
}

TEST_F(Catalogue, EachHeroUsesTheConsumablesAndOnlyItsOwnWeapons) {
    struct Case {
        int hero;
        std::set<int> melee, guns;
    };
    // The sets don't overlap, and with the two consumables they cover all 18 entries.
    const Case cases[] = {
        {0, {2, 6}, {3, 4, 7, 9, 11}},
        {1, {13, 14}, {16, 17}},
        {2, {15}, {5, 8, 10, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("hero " + std::to_string(c.hero));
        G::s_HeroType = c.hero;
        std::set<int> melee, guns;
        for (int entry = 0; entry < kCatalogueEntries; ++entry) {
            // Consumables get past this filter for every hero but match neither kind below, so
            // they are checked by themselves after the loop.
            if (!C::WeaponCanUse(entry)) continue;
            if (C::WeaponType(entry) == kKindMelee) melee.insert(entry);
            if (C::WeaponType(entry) == kKindGun) guns.insert(entry);
        }
        EXPECT_EQ(melee, c.melee);
        EXPECT_EQ(guns, c.guns);
        EXPECT_TRUE(C::WeaponCanUse(kHealPackEntry));
        EXPECT_TRUE(C::WeaponCanUse(kGrenadeEntry));
    }
}

TEST_F(Catalogue, ThePriceFollowsOwnershipLevelAndTheSale) {
    struct Case {
        int entry, owned, level;
        bool onSale;
        int price;
    };
    // An owned weapon's price is P x (level + 3) / 2. For entry 3, with P 200, that makes 300,
    // 400, 500 and then 600. On sale, entry 10 costs 200 x 4 / 5 = 160 to buy and 200 x 3 x 2 / 5
    // = 240 for its first upgrade.
    const Case cases[] = {
        // A weapon: its price, then each upgrade's.
        {3, 0, 0, false, 200},
        {3, 1, 0, false, 300},
        {3, 1, 1, false, 400},
        {3, 1, 2, false, 500},
        // At level 3 the card keeps P x 3.
        {3, 1, 3, false, 600},
        // On sale: four fifths to buy, two fifths of P x (level + 3) to upgrade.
        {10, 0, 0, true, 160},
        {10, 1, 0, true, 240},
        {10, 1, 2, true, 400},
        {9, 0, 0, true, 23552},
        {6, 0, 0, false, 1000},
        // Consumables cost their price whatever the record says.
        {0, 0, 0, false, 300},
        {1, 1, 2, false, 260},
        // A stored level outside 0-3 counts as 3.
        {4, 1, 7, false, 2100},
        {4, 1, -1, false, 2100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("entry " + std::to_string(c.entry) + " owned " + std::to_string(c.owned) +
                     " level " + std::to_string(c.level) + (c.onSale ? " on sale" : ""));
        G::s_WeaponOwn[c.entry] = c.owned;
        G::s_WeaponLevel[c.entry] = c.level;
        // Each case rewrites the sale entry, so a sale from the case before can't discount this
        // one.
        G::s_ShopOnSell[0] = c.onSale ? c.entry : 0;
        EXPECT_EQ(C::Price(c.entry), c.price);
        EXPECT_EQ(C::WeaponOnSell(c.entry), c.onSale);
    }
}

TEST_F(Catalogue, TheCardPriceAfterTheThirdUpgradeIsZero) {
    G::s_WeaponOwn[3] = 1;
    G::s_WeaponLevel[3] = 2;
    // Below level 3 the card shows the same amount as Price: 200 x 5 / 2 = 500. At level 3 the two
    // part, as Price gives 600 and the card 0.
    EXPECT_EQ(C::UpgradedCardPrice(3), 500);
    G::s_WeaponLevel[3] = 3;
    EXPECT_EQ(C::UpgradedCardPrice(3), 0);
}

TEST_F(Catalogue, FiguresAtEachLevelAndFromThreeForALevelOutOfRange) {
    struct Case {
        int entry, level, shownLevel, power, speed;
    };
    // Power grows by a fixed step, 48 a level for entry 3, so level 3 gives 120 + 3 x 48 = 264.
    // Speed grows by a fifth of its base a level with the fraction dropped: 72 x 1.4 = 100.8 shows
    // as 100. A level too low counts as 3, not as 0, so -4 gives the same figures as 9.
    const Case cases[] = {
        {3, 0, 0, 120, 72}, {3, 2, 2, 216, 100}, {3, 3, 3, 264, 115},  {12, 3, 3, 950, 720},
        {2, 1, 1, 130, 43}, {3, 9, 3, 264, 115}, {3, -4, 3, 264, 115},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("entry " + std::to_string(c.entry) + " level " + std::to_string(c.level));
        G::s_WeaponLevel[c.entry] = c.level;
        EXPECT_EQ(C::ShownLevel(c.entry), c.shownLevel);
        EXPECT_EQ(C::Power(c.entry), c.power);
        EXPECT_EQ(C::Speed(c.entry), c.speed);
    }
}

TEST_F(Catalogue, CountsAreShownWithinWhatTheShopSells) {
    // The row holds the address of the record field to write and a plain function to read it back.
    // The lambdas for rounds capture nothing, which is what lets them convert to that function
    // pointer and fix the entry argument.
    struct Case {
        const char* what;
        int* field;
        int stored;
        int (*shown)();
        int expected;
    };
    // Negative counts show as 0. Heal packs stop at 3, grenades at 99 and rounds at 999, while
    // 1234 coins show in full.
    const Case cases[] = {
        {"coins", &G::s_Money, -40, C::ShownCoins, 0},
        {"coins", &G::s_Money, 1234, C::ShownCoins, 1234},
        {"medals", &G::s_Medal, -1, C::ShownMedals, 0},
        {"heal packs", &G::s_Healbox, 9, C::ShownHealBoxes, 3},
        {"heal packs", &G::s_Healbox, -2, C::ShownHealBoxes, 0},
        {"grenades", &G::s_GrenadeNum, 109, C::ShownGrenades, 99},
        {"grenades", &G::s_GrenadeNum, -3, C::ShownGrenades, 0},
        {"rounds", &G::s_BulletNum[4], 5000, [] { return C::ShownRounds(4); }, 999},
        {"rounds", &G::s_BulletNum[4], -8, [] { return C::ShownRounds(4); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.stored));
        *c.field = c.stored;
        EXPECT_EQ(c.shown(), c.expected);
    }
}

TEST_F(Catalogue, RoundsFillingThreeMagazinesOrFewerAreLow) {
    // Entry 3 holds 7 rounds a magazine.
    G::s_BulletNum[3] = 21;
    // The limit is inclusive: 3 x 7 = 21 rounds are still low, and one more is not.
    EXPECT_TRUE(C::LowRounds(3));
    G::s_BulletNum[3] = 22;
    EXPECT_FALSE(C::LowRounds(3));
}

}  // namespace
