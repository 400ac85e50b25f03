// Buying, upgrading and equipping on the progress record: what each changes, that it is on
// storage when the call returns, that a refused one changes nothing at all, and the equipment
// check that keeps both slots on weapons the hero can use.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "ShopRecordFixture.h"
#include "app/GameApp.h"
#include "engine/base/Log.h"
#include "shop/ShopCatalogue.h"
#include "shop/ShopPurchase.h"

namespace {

using G = GameApp;
using P = ShopPurchase;

// Tests that run a table of cases call SetUp again for each one, so a case starts from the
// first-run record and not from what the case before bought. The base class must go first, because
// it prepares the folder and the record that SaveAll then writes.
class Purchase : public ShopRecordTest {
protected:
    void SetUp() override {
        ShopRecordTest::SetUp();
        // A returning player's record on storage, so a refused purchase has a file to leave be.
        G::SaveAll();
    }
};

TEST_F(Purchase, EachKindBoughtIsOnStorageWhenTheCallReturns) {
    // `before` runs after the hero, money and sale are set. `stored` lists only the keys worth
    // checking, so other keys in the file don't matter.
    struct Case {
        const char* name;
        int entry, hero, coins, medals;
        bool onSale;
        std::function<void()> before;
        std::map<std::string, std::string> stored;
    };
    // In the file "a" holds coins, "b" medals, "c" grenades and "e" heal packs; "k", "i" and "j"
    // with an entry number hold its ownership, rounds and level. The sale rows take four fifths of
    // the price: 500 - 160 = 340 medals, and 30000 - 23552 = 6448 coins.
    const Case cases[] = {
        {"heal pack", 0, 0, 3000, 0, false, [] { G::s_Healbox = 1; }, {{"a", "2700"}, {"e", "2"}}},
        {"grenade", 1, 0, 3000, 0, false, [] { G::s_GrenadeNum = 5; }, {{"a", "2740"}, {"c", "6"}}},
        {"coin gun",
         4,
         0,
         3000,
         0,
         false,
         [] {},
         {{"a", "2300"}, {"k4", "1"}, {"i4", "999"}, {"j4", "0"}}},
        {"medal blade",
         6,
         0,
         0,
         1000,
         false,
         [] {},
         {{"b", "0"}, {"k6", "1"}, {"i6", "999"}, {"j6", "0"}}},
        {"medal gun on sale",
         10,
         2,
         0,
         500,
         true,
         [] {},
         {{"b", "340"}, {"k10", "1"}, {"i10", "999"}}},
        {"coin gun on sale", 9, 0, 30000, 0, true, [] {}, {{"a", "6448"}, {"k9", "1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        G::s_HeroType = c.hero;
        G::s_Money = c.coins;
        G::s_Medal = c.medals;
        G::s_ShopOnSell[0] = c.onSale ? c.entry : 0;
        c.before();
        ASSERT_TRUE(P::CanBuy(c.entry));
        EXPECT_TRUE(P::Buy(c.entry));
        // Nothing saves between Buy and this read, so the values can only be there if Buy stored
        // them itself.
        const auto stored = Stored();
        for (const auto& [key, value] : c.stored) {
            SCOPED_TRACE(key);
            // A missing key has to stop the test here, since at() would throw on it.
            ASSERT_TRUE(stored.count(key));
            EXPECT_EQ(stored.at(key), value);
        }
    }
}

TEST_F(Purchase, TheMedalBladeNeedsAThousandMedalsAndComesFullyLoaded) {
    G::s_Medal = 999;
    EXPECT_FALSE(P::Buy(6));
    EXPECT_EQ(G::s_WeaponOwn[6], 0);
    // The price is an inclusive bound: one medal more than the refused attempt is enough and
    // leaves a balance of 0. The blade gets 999 rounds like a gun does.
    G::s_Medal = 1000;
    EXPECT_TRUE(P::Buy(6));
    EXPECT_EQ(G::s_Medal, 0);
    EXPECT_EQ(G::s_WeaponOwn[6], 1);
    EXPECT_EQ(G::s_WeaponLevel[6], 0);
    EXPECT_EQ(G::s_BulletNum[6], 999);
}

TEST_F(Purchase, APurchaseShortOfMoneyLeavesTheRecordAndTheFileAsTheyWere) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::function<bool()> attempt;
    };
    // Each amount is one short of the price: 299 of 300, 259 of 260, 699 of 700, 999 of 1000. The
    // upgrade of entry 3 from level 0 costs 200 x 3 / 2 = 300. The last two cases make sure that a
    // negative balance buys nothing.
    const Case cases[] = {
        {"heal pack",
         [] {
             // With no heal packs held, the limit of three can't be what refuses, so the refusal
             // comes from the coins.
             G::s_Healbox = 0;
             G::s_Money = 299;
         },
         [] { return P::Buy(0); }},
        {"grenade", [] { G::s_Money = 259; }, [] { return P::Buy(1); }},
        {"coin gun", [] { G::s_Money = 699; }, [] { return P::Buy(4); }},
        {"medal blade", [] { G::s_Medal = 999; }, [] { return P::Buy(6); }},
        {"upgrade", [] { G::s_Money = 299; }, [] { return P::Upgrade(3); }},
        {"negative coins",
         [] {
             G::s_Money = -5;
             G::s_Healbox = 0;
         },
         [] { return P::Buy(0); }},
        {"negative medals", [] { G::s_Medal = -1; }, [] { return P::Buy(6); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.setUp();
        // The case's own changes go to storage first, so the file and the record agree before the
        // attempt.
        G::SaveAll();
        const auto record = RecordValues();
        const std::string file = FileBytes();
        // The result is dropped on purpose. Taking the keys saved so far leaves only those of the
        // attempt for the last check.
        TakeSavedKeys();
        EXPECT_FALSE(c.attempt());
        EXPECT_EQ(RecordValues(), record);
        EXPECT_EQ(FileBytes(), file);
        // Rewriting the same values would leave the file's bytes equal, so this check is the one
        // that catches a needless save.
        EXPECT_TRUE(TakeSavedKeys().empty());
    }
}

TEST_F(Purchase, HealPacksStopAtThreeAndGrenadesAt99) {
    G::s_Money = 10000;
    G::s_Healbox = 2;
    EXPECT_TRUE(P::Buy(kHealPackEntry));
    EXPECT_EQ(G::s_Healbox, 3);
    EXPECT_FALSE(P::CanBuy(kHealPackEntry));
    EXPECT_FALSE(P::Buy(kHealPackEntry));
    G::s_GrenadeNum = 98;
    EXPECT_TRUE(P::Buy(kGrenadeEntry));
    EXPECT_EQ(G::s_GrenadeNum, 99);
    EXPECT_FALSE(P::Buy(kGrenadeEntry));
    // Beyond 99 (the third hero's unlock adds ten) the shop sells none either.
    G::s_GrenadeNum = 105;
    EXPECT_FALSE(P::Buy(kGrenadeEntry));
    // Only the two successful purchases are paid for, leaving 9440; the refused ones cost nothing.
    EXPECT_EQ(G::s_Money, 10000 - 300 - 260);
}

TEST_F(Purchase, AnotherHerosWeaponCannotBeBoughtUpgradedOrEquipped) {
    G::s_Money = 100000;
    G::s_Medal = 100000;
    // Both balances are far above any price here, so the hero is the only reason left for a
    // refusal.
    G::s_HeroType = kSecondHero;
    EXPECT_FALSE(P::Buy(4));
    EXPECT_FALSE(P::Upgrade(3));  // owned, but the first hero's
    EXPECT_EQ(P::SetWeaponUse(3), -1);
    EXPECT_EQ(G::s_WeaponLevel[3], 0);
    // Her own gun sells with the same balances, which shows that the refusals above depend on the
    // entry.
    EXPECT_TRUE(P::Buy(17));
}

TEST_F(Purchase, ABoughtWeaponsPriceBecomesItsUpgradeUpToLevelThree) {
    G::s_Money = 10000;
    ASSERT_TRUE(P::Buy(4));
    EXPECT_EQ(G::s_BulletNum[4], 999);
    // With P 700 the upgrades cost 700 x 3 / 2, 700 x 4 / 2 and 700 x 5 / 2. Together with the
    // purchase they leave 10000 - 700 - 4200 = 5100 coins.
    const int upgrades[] = {1050, 1400, 1750};
    int coins = 10000 - 700;
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        EXPECT_EQ(ShopCatalogue::Price(4), upgrades[level]);
        ASSERT_TRUE(P::Upgrade(4));
        coins -= upgrades[level];
        EXPECT_EQ(G::s_Money, coins);
        EXPECT_EQ(G::s_WeaponLevel[4], level + 1);
        // The file is read anew for each check, so every upgrade must have stored both the level
        // and the coins by itself.
        EXPECT_EQ(Stored()["j4"], std::to_string(level + 1));
        EXPECT_EQ(Stored()["a"], std::to_string(coins));
    }
    EXPECT_TRUE(ShopCatalogue::AtMaxLevel(4));
    EXPECT_FALSE(P::CanUpgrade(4));
    EXPECT_FALSE(P::Upgrade(4));
    // This 0 means that no upgrade is left, not that one is free: Upgrade has just refused.
    EXPECT_EQ(ShopCatalogue::UpgradedCardPrice(4), 0);
    EXPECT_EQ(G::s_Money, coins);
}

TEST_F(Purchase, AMedalUpgradeStoresTheMedalsWithTheLevel) {
    G::s_HeroType = kBotHero;
    // Ownership is set directly instead of bought, so the upgrade is the only charge on the 1000
    // medals.
    G::s_WeaponOwn[10] = 1;
    G::s_Medal = 1000;
    G::s_ShopOnSell[0] = 10;
    ASSERT_TRUE(P::Upgrade(10));
    EXPECT_EQ(G::s_Medal, 760);  // 2 x 200 x 3 / 5 on sale
    EXPECT_EQ(Stored()["b"], "760");
    EXPECT_EQ(Stored()["j10"], "1");
}

TEST_F(Purchase, AStoredLevelOutsideItsRangeCountsAsTheLast) {
    G::s_Money = 100000;
    for (int level : {4, -1}) {
        SCOPED_TRACE(level);
        G::s_WeaponLevel[3] = level;
        EXPECT_FALSE(P::Upgrade(3));
        // The refusal leaves the odd level as it was stored; Upgrade doesn't bring it back into
        // range.
        EXPECT_EQ(G::s_WeaponLevel[3], level);
    }
    EXPECT_EQ(G::s_Money, 100000);
}

TEST_F(Purchase, EquippingSwapsTheSlotOfTheWeaponsKind) {
    G::s_Money = 10000;
    G::s_Medal = 1000;
    ASSERT_TRUE(P::Buy(4));
    ASSERT_TRUE(P::Buy(6));
    EXPECT_TRUE(P::CanEquip(4));
    // The result is the entry that left the slot, here the first-run gun. A refusal gives -1, and
    // that includes equipping what is already in the slot.
    EXPECT_EQ(P::SetWeaponUse(4), 3);
    EXPECT_EQ(G::s_WeaponUse[kGunSlot], 4);
    EXPECT_FALSE(P::CanEquip(4));
    EXPECT_EQ(P::SetWeaponUse(4), -1);
    EXPECT_EQ(P::SetWeaponUse(6), 2);
    EXPECT_EQ(G::s_WeaponUse[kMeleeSlot], 6);
    EXPECT_EQ(P::SetWeaponUse(3), 4);
    // Neither an unowned weapon nor a consumable has a slot to go to.
    EXPECT_EQ(P::SetWeaponUse(7), -1);
    EXPECT_EQ(P::SetWeaponUse(kHealPackEntry), -1);
    // After the refused calls the slots still hold the last successful choices.
    EXPECT_EQ(G::s_WeaponUse[kGunSlot], 3);
    EXPECT_EQ(G::s_WeaponUse[kMeleeSlot], 6);
}

TEST_F(Purchase, TheEquipmentCheckArmsEachHeroWithItsOwnWeapons) {
    struct Case {
        const char* name;
        int hero;
        int melee, gun;
        std::vector<int> owned;
        int melee2, gun2;
    };
    // A slot stays when its weapon is of the right kind and the hero can use it, even if it isn't
    // owned, as with gun 12. Otherwise an owned gun of the hero's replaces it: 11 is taken over
    // the first-run 3, and 16 over 17, in both cases the later one in the shop's display order.
    // With no such gun owned the slot is left alone, so the second hero keeps gun 3.
    const Case cases[] = {
        {"first hero as equipped", 0, 2, 3, {}, 2, 3},
        {"first hero after the second", 0, 14, 16, {11, 16}, 2, 11},
        {"second hero with the first-run weapons", 1, 2, 3, {}, 14, 3},
        {"second hero with a gun of hers", 1, 2, 3, {17}, 14, 17},
        {"second hero with both guns", 1, 13, 3, {16, 17}, 13, 16},
        {"third hero", 2, 6, 3, {8}, 15, 8},
        {"third hero's unowned gun stays", 2, 15, 12, {}, 15, 12},
        {"slots holding the other kind", 0, 3, 2, {}, 2, 3},
        {"gun slot holding a consumable", 0, 6, 0, {6}, 6, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        G::s_HeroType = c.hero;
        G::s_WeaponUse[kMeleeSlot] = c.melee;
        G::s_WeaponUse[kGunSlot] = c.gun;
        for (int entry : c.owned) G::s_WeaponOwn[entry] = 1;
        // The check logs fields outside their domain, which some of these cases have on purpose.
        // Logging comes back on before the expectations.
        eng::setLogEnabled(false);
        P::EquipmentCheck();
        eng::setLogEnabled(true);
        EXPECT_EQ(G::s_WeaponUse[kMeleeSlot], c.melee2);
        EXPECT_EQ(G::s_WeaponUse[kGunSlot], c.gun2);
        // Both slots are expected in the file, whether or not the check changed them.
        EXPECT_EQ(Stored()["l0"], std::to_string(c.melee2));
        EXPECT_EQ(Stored()["l1"], std::to_string(c.gun2));
    }
}

TEST_F(Purchase, TheChecksLogLinesNameEachFieldOutsideItsDomain) {
    G::s_Money = -3;
    G::s_WeaponLevel[5] = 7;
    G::s_WeaponLevel[9] = -2;
    G::s_WeaponUse[kGunSlot] = 2;
    testing::internal::CaptureStderr();
    P::EquipmentCheck();
    const std::string log = testing::internal::GetCapturedStderr();
    for (const char* field : {"s_Money", "s_WeaponLevel[5]", "s_WeaponLevel[9]", "gun slot"}) {
        SCOPED_TRACE(field);
        EXPECT_NE(log.find(field), std::string::npos) << log;
    }
    // Four fields were spoiled, so exactly four lines may appear. A fifth would mean that the
    // check complains about a field that is in order.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 4) << log;
}

TEST_F(Purchase, AHeroTypeOutOfRangeLeavesTheSlotsAlone) {
    G::s_HeroType = 5;
    // Entry 13 is the second hero's, so a check that took hero 5 for one of the others would have
    // to replace it.
    G::s_WeaponUse[kMeleeSlot] = 13;
    eng::setLogEnabled(false);
    P::EquipmentCheck();
    eng::setLogEnabled(true);
    EXPECT_EQ(G::s_WeaponUse[kMeleeSlot], 13);
}

}  // namespace
