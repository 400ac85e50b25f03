// Items: what each pickup gives and where it stops, crystals on arrival, the heal-box landing,
// what drops become and how often, ageing and expiry, the ammunition pack's gun, coins with the
// coin task, and the tasks switched on at the level start.
#include <stdlib.h>

#include <functional>
#include <map>

#include "DamageFixture.h"

namespace {

using damagetest::DamageTest;
using damagetest::kFarX;
using damagetest::kHeroX;
using damagetest::kHeroY;

constexpr int kFlightFrames = 40;  // a little over the 0.5 s flight

// The setup runs after Start, so its values are the ones ItemCheck sees, and the check reads them
// straight after a single pass. Only crystals need their flight to end first, which is why they
// have a test of their own below.
TEST_F(DamageTest, EachPickupGivesItsEffectUpToItsCap) {
    struct Case {
        const char* name;
        int kind;
        int value;
        std::function<void(CGameControler*)> before;
        std::function<void(CGameControler*)> check;
    };
    // An ammunition kind is 30 plus the gun's number, so kind 34 feeds gun 4: 100 + 30 gives 130,
    // while 990 + 30 is cut to 999. The fixed kinds ignore the item's value: ten coins carry 5
    // here and still pay 10 * 2 = 20. The coin bag does use it, so 7 pays 14.
    const Case cases[] = {
        {"ammunition for the carried gun", 34, 5,
         [](CGameControler* g) { g->m_iSlotWeapon[1] = 4, g->m_iSlotAmmo[1] = 100; },
         [](CGameControler* g) { EXPECT_EQ(g->m_iSlotAmmo[1], 130); }},
        {"carried gun at the cap", 34, 5,
         [](CGameControler* g) { g->m_iSlotWeapon[1] = 4, g->m_iSlotAmmo[1] = 990; },
         [](CGameControler* g) { EXPECT_EQ(g->m_iSlotAmmo[1], 999); }},
        {"carried gun already full", 33, 5, [](CGameControler* g) { g->m_iSlotAmmo[1] = 999; },
         [](CGameControler* g) { EXPECT_EQ(g->m_iSlotAmmo[1], 999); }},
        {"another gun's stock", 35, 5,
         [](CGameControler* g) {
             // The carried gun's ammunition is set to a known 50 so that the check can prove that
             // a pack for gun 5 goes to the stock and leaves the slot untouched.
             g->m_iSlotAmmo[1] = 50;
             GameApp::s_BulletNum[5] = 980;
         },
         [](CGameControler* g) {
             EXPECT_EQ(GameApp::s_BulletNum[5], 999);
             EXPECT_EQ(g->m_iSlotAmmo[1], 50);
         }},
        {"small pack", 0, 5, [](CGameControler* g) { g->m_iSlotAmmo[1] = 10; },
         [](CGameControler* g) { EXPECT_EQ(g->m_iSlotAmmo[1], 25); }},
        {"large pack at the cap", 1, 5, [](CGameControler* g) { g->m_iSlotAmmo[1] = 980; },
         [](CGameControler* g) { EXPECT_EQ(g->m_iSlotAmmo[1], 999); }},
        {"coin bag counts double", 2, 7, [](CGameControler*) {},
         [](CGameControler* g) { EXPECT_EQ(g->m_iLevelMoney, 14); }},
        {"ten coins", 3, 5, [](CGameControler*) {},
         [](CGameControler* g) { EXPECT_EQ(g->m_iLevelMoney, 20); }},
        {"fifty coins", 4, 5, [](CGameControler*) {},
         [](CGameControler* g) { EXPECT_EQ(g->m_iLevelMoney, 100); }},
        {"grenade", 6, 5,
         [](CGameControler* g) {
             // The grenade count is held twice, in the running game and in GameApp. Both are set
             // to the same number, because a pickup has to raise both and stop both at 99.
             g->m_iGrenadeNum = 3;
             GameApp::s_GrenadeNum = 3;
         },
         [](CGameControler* g) {
             EXPECT_EQ(g->m_iGrenadeNum, 4);
             EXPECT_EQ(GameApp::s_GrenadeNum, 4);
         }},
        {"grenades at the cap", 6, 5,
         [](CGameControler* g) {
             g->m_iGrenadeNum = 99;
             GameApp::s_GrenadeNum = 99;
         },
         [](CGameControler* g) {
             EXPECT_EQ(g->m_iGrenadeNum, 99);
             EXPECT_EQ(GameApp::s_GrenadeNum, 99);
         }},
        {"small heal", 7, 5, [](CGameControler* g) { g->m_iHealth = 50; },
         [](CGameControler* g) { EXPECT_EQ(g->m_iHealth, 80); }},
        {"small heal at the cap", 7, 5, [](CGameControler* g) { g->m_iHealth = 90; },
         [](CGameControler* g) { EXPECT_EQ(g->m_iHealth, 100); }},
        {"large heal", 8, 5, [](CGameControler* g) { g->m_iHealth = 30; },
         [](CGameControler* g) { EXPECT_EQ(g->m_iHealth, 90); }},
        {"heal box", 9, 5,
         [](CGameControler* g) {
             g->m_iHealBoxes = 2;
             g->m_iHealth = 40;
         },
         [](CGameControler* g) {
             EXPECT_EQ(g->m_iHealBoxes, 3);
             EXPECT_EQ(g->m_iHealth, 40);
         }},
        {"a fourth heal box refills health", 9, 5,
         [](CGameControler* g) {
             // Three boxes are the limit. A further one leaves the count at 3 and fills health
             // from 40 to 100, whereas a box that still fits leaves health alone.
             g->m_iHealBoxes = 3;
             g->m_iHealth = 40;
         },
         [](CGameControler* g) {
             EXPECT_EQ(g->m_iHealBoxes, 3);
             EXPECT_EQ(g->m_iHealth, 100);
         }},
        {"hero part", 22, 5,
         [](CGameControler*) {
             // Kind 22 marks entry 2 of the array, and s_Hero3 counts down as a part is found: 6
             // becomes 5.
             GameApp::s_Hero3 = 6;
             GameApp::s_Hero3Array[2] = 0;
         },
         [](CGameControler*) {
             EXPECT_EQ(GameApp::s_Hero3Array[2], 1);
             EXPECT_EQ(GameApp::s_Hero3, 5);
         }},
        {"a hero part already found", 22, 5,
         [](CGameControler*) {
             // The entry is already 1, so the same pickup must not lower s_Hero3 a second time.
             GameApp::s_Hero3 = 5;
             GameApp::s_Hero3Array[2] = 1;
         },
         [](CGameControler*) { EXPECT_EQ(GameApp::s_Hero3, 5); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGameControler* game = Start(damagetest::kPlainLevel);
        c.before(game);
        // The item lies 39 across and 87 in y from the hero's own point, so the pickup has to
        // reach that far without the two positions matching.
        ItemObject* item = AddItem(c.kind, kHeroX + 39.f, kHeroY + 87.f, c.value);
        // The picture is remembered beforehand because the item leaves m_vecItem when it is taken.
        // A null parent afterwards shows that the picture has left the scene too.
        eng::Node* picture = item->node;
        game->ItemCheck();
        EXPECT_TRUE(game->m_vecItem.empty());
        EXPECT_EQ(picture->getParent(), nullptr);
        c.check(game);
        EXPECT_EQ(Played("MS/Sound/ItemCheck.mp3"), 1);
        EXPECT_NE(game->m_pGetItemEffect, nullptr);
        // The log of played sounds belongs to the shared audio engine, not to the game. Without
        // clearing it the next case would count two pickup sounds instead of one.
        eng::AudioEngine::instance().clearPlayedEffects();
    }
}

TEST_F(DamageTest, CrystalsGiveTheirEnergyWhenTheyReachTheGauge) {
    struct Case {
        int kind;
        int levelKind;
        int energy, expected;
    };
    // Kind 5 gives 10 and kind 10 gives 5, but in level kind 6, the tutorial, kind 5 gives 50, so
    // 20 becomes 70. The total stops at 100: 95 + 10 ends there, and a full gauge stays full.
    const Case cases[] = {
        {5, 0, 50, 60},  {10, 0, 50, 55},  {5, 6, 20, 70},
        {5, 0, 95, 100}, {5, 0, 100, 100}, {10, 0, 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " at " + std::to_string(c.energy));
        CGameControler* game = Start(damagetest::kPlainLevel);
        game->m_iLevelKind = c.levelKind;
        game->m_iSkillEnergy = c.energy;
        AddItem(c.kind);
        game->ItemCheck();
        EXPECT_EQ(game->m_iSkillEnergy, c.energy);  // not before it arrives
        Frames(kFlightFrames);
        EXPECT_EQ(game->m_iSkillEnergy, c.expected);
    }
}

TEST_F(DamageTest, APictureLandingOnTheHealBoxesIsShownOffBeforeItGoes) {
    CGameControler* game = m_game.get();
    game->m_iHealBoxes = 1;
    AddItem(9);
    // The children are counted after the item is added, so the difference is what ItemCheck itself
    // changes: one more picture, the copy that flies to the gauge.
    int pictures = game->getChildrenCount();
    game->ItemCheck();
    ASSERT_EQ(game->getChildrenCount(), pictures + 1);
    // The newest child is last in the list, which makes it the flying copy. The pointer may be
    // used just while the copy is held, because the picture is gone after the next wait.
    eng::Node* copy = game->getChildren().back();
    Frames(kFlightFrames);
    EXPECT_FLOAT_EQ(copy->getPositionX(), 645.f);  // the second slot, which the box fills
    EXPECT_FLOAT_EQ(copy->getPositionY(), 447.f);
    EXPECT_EQ(game->getChildrenCount(), pictures + 1);  // held for a second
    Frames(100);
    EXPECT_EQ(game->getChildrenCount(), pictures);

    AddItem(7);  // health flies elsewhere and goes at once
    game->ItemCheck();
    ASSERT_EQ(game->getChildrenCount(), pictures + 1);
    Frames(kFlightFrames);
    EXPECT_EQ(game->getChildrenCount(), pictures);
}

TEST_F(DamageTest, AMonsterDropIsACoinBagACrystalOrNothingInTheirShares) {
    CGameControler* game = m_game.get();
    constexpr int kDrops = 2000;
    constexpr long kSeed = 77;
    // The test replays the generator: it draws the 2000 numbers itself, then seeds again so that
    // CreateItem sees the same sequence. This needs exactly one draw per call. A second draw
    // inside CreateItem would shift the later numbers and the exact counts would no longer agree.
    srand48(kSeed);
    int bags = 0, crystals = 0;
    for (int i = 0; i < kDrops; ++i) {
        long r = lrand48() % 100;
        // Of the 100 possible remainders, 0 to 9 mean a bag, 10 to 24 a crystal and 25 to 99
        // nothing. A remainder of 10 is therefore already a crystal.
        bags += r < 10;
        crystals += r >= 10 && r < 25;
    }
    srand48(kSeed);
    float x = kFarX, y = kHeroY;
    for (int i = 0; i < kDrops; ++i) game->CreateItem(x, y, 3, 15);
    std::map<int, int> kinds;
    for (const ItemObject* item : game->m_vecItem) {
        ++kinds[item->kind];
        if (item->kind == 2) {
            EXPECT_EQ(item->value, 15);
        }
    }
    // The size is checked before kinds is indexed, because operator[] on a map inserts a missing
    // key and would hide an absent kind by adding it.
    EXPECT_EQ(kinds.size(), 2u);
    EXPECT_EQ(kinds[2], bags);
    EXPECT_EQ(kinds[10], crystals);  // a monster's crystal is the small one
    // The exact counts above compare two runs of one sequence. These bounds check that the sample
    // itself has the intended shares: 200 bags and 300 crystals, each give or take 60.
    EXPECT_NEAR(bags, kDrops * 0.10, kDrops * 0.03);
    EXPECT_NEAR(crystals, kDrops * 0.15, kDrops * 0.03);
}

TEST_F(DamageTest, SomeMonstersAndLevelsDropNothing) {
    struct Case {
        int kind;
        int levelKind;
        bool drops;
    };
    const Case cases[] = {{0, 0, true},  {9, 4, true},   {15, 5, true},
                          {6, 0, false}, {16, 0, false}, {0, 1, false},
                          {0, 3, false}, {0, 6, false},  {0, 7, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " in kind " + std::to_string(c.levelKind));
        CGameControler* game = Start(damagetest::kPlainLevel);
        game->m_iLevelKind = c.levelKind;
        // The fixed seed makes each case repeatable. At a drop chance of 25 in 100, forty kills
        // without a drop would happen about once in 100,000 runs, so an empty list means that
        // drops are off.
        srand48(5);
        for (int i = 0; i < 40; ++i) {
            Kill(AddMonster(c.kind), 1);
            NextFrame();
        }
        EXPECT_EQ(!game->m_vecItem.empty(), c.drops);
    }
}

TEST_F(DamageTest, TheKindsDropValueFillsItsCoinBag) {
    CGameControler* game = m_game.get();
    // The loop ends as soon as an item lies on the ground, so the list holds one item at most. The
    // limit of 200 seeds keeps a broken drop from looping forever, and the size check after the
    // loop then fails.
    for (long seed = 1; game->m_vecItem.empty() && seed < 200; ++seed) {
        srand48(seed);
        if (lrand48() % 100 >= 10) continue;  // a seed whose first draw is a coin bag
        // Looking at the first draw has used it up, so the seed is set again to let the kill meet
        // the same number.
        srand48(seed);
        Kill(AddMonster(9), 1);
    }
    ASSERT_EQ(game->m_vecItem.size(), 1u);
    EXPECT_EQ(game->m_vecItem[0]->kind, 2);
    EXPECT_EQ(game->m_vecItem[0]->value, 15);
}

TEST_F(DamageTest, ItemsExpireAfter570FramesExceptInTheTutorial) {
    struct Case {
        int levelKind;
        int frames;
        bool remains;
    };
    for (Case c :
         {Case{0, 570, true}, Case{0, 571, false}, Case{5, 571, false}, Case{6, 3000, true}}) {
        SCOPED_TRACE(std::to_string(c.levelKind) + " after " + std::to_string(c.frames));
        CGameControler* game = Start(damagetest::kPlainLevel);
        game->m_iLevelKind = c.levelKind;
        // The item is placed far from the hero so that it can leave the list by age and not by
        // being picked up.
        eng::Node* picture = AddItem(3, kFarX)->node;
        // One ItemCheck call is one frame of age. The item survives call 570 and goes on call 571;
        // in level kind 6 it is still there after 3000.
        for (int i = 0; i < c.frames; ++i) game->ItemCheck();
        EXPECT_EQ(game->m_vecItem.size(), c.remains ? 1u : 0u);
        EXPECT_EQ(picture->getParent() != nullptr, c.remains);
    }
}

TEST_F(DamageTest, ItemsBlinkFasterAsTheyAgeAndBob) {
    CGameControler* game = m_game.get();
    ItemObject* item = AddItem(3, kFarX);
    struct Case {
        int age;
        bool firstShown;
        float lift;
    };
    // Slow blinks of 30 frames until 450, then of 15; the bob climbs and falls every 100.
    const Case cases[] = {{1, true, 10.f},  {30, false, 4.f},  {60, true, 2.f}, {449, true, 1.f},
                          {450, true, 0.f}, {465, false, 3.f}, {480, true, 6.f}};
    // With p as the age modulo 100, the lift is 10 - p / 5 below 50 and (p - 50) / 5 from there,
    // in whole numbers: age 30 gives 4, age 465 gives 3. The first picture shows while age / 30 is
    // even, or age / 15 from 450. Age 450 tells the two apart: 450 / 15 = 30 shows it, while 450 /
    // 30 = 15 would hide it.
    for (Case c : cases) {
        SCOPED_TRACE(c.age);
        // ItemCheck adds one to the age before it draws, so the item starts one frame short of the
        // age under test.
        item->age = c.age - 1;
        game->ItemCheck();
        EXPECT_EQ(item->node->isVisible(), c.firstShown);
        EXPECT_EQ(item->node2->isVisible(), !c.firstShown);
        EXPECT_FLOAT_EQ(item->node->getPositionY(), kHeroY + c.lift);
        EXPECT_FLOAT_EQ(item->node2->getPositionY(), kHeroY + c.lift);
    }
}

TEST_F(DamageTest, AnAmmunitionPackIsForAGunThePlayerOwns) {
    struct Case {
        const char* name;
        std::vector<int> owned;
        int gun;  // -1: no pack at all
    };
    const Case cases[] = {
        {"only gun 4", {4}, 4},
        {"knives and consumables are not guns", {0, 1, 2, 6}, -1},
        {"gun 17 is never walked to", {17}, -1},
        {"nothing owned", {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGameControler* game = Start(damagetest::kPlainLevel);
        // Ownership is static and outlives a game object, so it is cleared before the case sets
        // its own guns.
        for (int& own : GameApp::s_WeaponOwn) own = 0;
        for (int id : c.owned) GameApp::s_WeaponOwn[id] = 1;
        float x = kFarX, y = kHeroY;
        for (int what : {1, 2}) game->CreateItem(x, y, what, 0);
        if (c.gun < 0) {
            EXPECT_TRUE(game->m_vecItem.empty());
            // Without a gun to supply, both calls must leave the list empty, and the size check
            // below does not apply.
            continue;
        }
        ASSERT_EQ(game->m_vecItem.size(), 2u);
        for (const ItemObject* item : game->m_vecItem) EXPECT_EQ(item->kind, 30 + c.gun);
    }
}

TEST_F(DamageTest, ThePackWalkCountsOwnedGunsInOrder) {
    // With guns 3 and 16 owned the walk meets 3, 16, 3, 16, ...: an odd count stops at 3.
    CGameControler* game = m_game.get();
    for (int& own : GameApp::s_WeaponOwn) own = 0;
    GameApp::s_WeaponOwn[3] = GameApp::s_WeaponOwn[16] = 1;
    for (long seed = 1; seed <= 20; ++seed) {
        srand48(seed);
        // This repeats the draw CreateItem makes and gives a count from 1 to 17. A remainder of 4,
        // for example, gives 5, and the walk 3, 16, 3, 16, 3 ends at gun 3, which is kind 33.
        int count = int(lrand48() % 17) + 1;
        srand48(seed);
        float x = kFarX, y = kHeroY;
        game->CreateItem(x, y, 1, 0);
        // The packs pile up over the seeds, so the last one in the list belongs to this seed.
        EXPECT_EQ(game->m_vecItem.back()->kind, count % 2 ? 33 : 46) << seed;
    }
}

TEST_F(DamageTest, TheTutorialsLastDropsBringTheHerosPart) {
    CGameControler* game = m_game.get();
    game->m_iLevelKind = 6;
    game->m_iGuideStage = 14;
    // With 2 here the first drop is still plain coins. The second moves the stage from 14 to 20
    // and brings kind 20 in their place.
    game->m_iTutorialDrops = 2;
    float x = kFarX, y = kHeroY;
    game->CreateItem(x, y, 4, 0);
    EXPECT_EQ(game->m_iGuideStage, 14);
    EXPECT_EQ(game->m_vecItem.back()->kind, 3);
    game->CreateItem(x, y, 4, 0);
    EXPECT_EQ(game->m_iGuideStage, 20);
    EXPECT_EQ(game->m_vecItem.back()->kind, 20);
    game->CreateItem(x, y, 4, 0);  // stage 20 counts no more
    EXPECT_EQ(game->m_vecItem.back()->kind, 3);
}

TEST_F(DamageTest, CoinsCountDoubleAndFulfilTheCoinTask) {
    CGameControler* game = m_game.get();
    game->m_bTaskOn[5] = true;
    game->m_iTaskValue[5] = 100;
    // The task is lowered by the doubled amount, like the money: 100 - 60 leaves 40. The next 20
    // coins take off another 40, and reaching exactly zero is enough to finish it.
    game->GetMoney(30);
    EXPECT_EQ(game->m_iLevelMoney, 60);
    EXPECT_EQ(game->m_iTaskValue[5], 40);
    EXPECT_FALSE(game->m_bTaskDone[5]);
    game->GetMoney(20);
    EXPECT_EQ(game->m_iLevelMoney, 100);
    EXPECT_TRUE(game->m_bTaskDone[5]);
}

TEST_F(DamageTest, TasksAreSwitchedOnFromTheTableForLevels0To23Only) {
    struct Case {
        int level;
        std::array<int, 3> ids;
        std::array<int, 3> values;
        int killParam;
    };
    // Rows beyond the table (24, 25) would read the values block as ids: 60, 10, 1 and
    // 70, 100, 1 would switch task 1 on.
    const Case cases[] = {
        {0, {1, 3, 4}, {60, 10, 1}, 0},  {7, {2, 3, 4}, {2, 30, 1}, 8},
        {20, {1, 7, 4}, {80, 45, 1}, 0}, {23, {0, 0, 0}, {0, 0, 0}, 0},
        {24, {0, 0, 0}, {0, 0, 0}, 0},   {25, {0, 0, 0}, {0, 0, 0}, 0},
        {-2, {0, 0, 0}, {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        CGameControler* game = Start(c.level);
        game->GameLoadingSecond();
        int on = 0;
        for (bool task : game->m_bTaskOn) on += task;
        // Counting the flags over the whole array also catches a task switched on that is not in
        // the row. A first id of 0 stands for a row without tasks, as at level 23, which lies
        // inside the table.
        EXPECT_EQ(on, c.ids[0] ? 3 : 0);
        for (int slot = 0; slot < 3; ++slot) {
            // The slot gives the place in the row, but the flags and values are indexed by task
            // id. At level 7 slot 1 holds task 3, so its 30 is found in m_iTaskValue[3].
            int id = c.ids[slot];
            EXPECT_EQ(game->m_iTaskId[slot], id);
            if (!id) continue;
            EXPECT_TRUE(game->m_bTaskOn[id]);
            EXPECT_EQ(game->m_iTaskValue[id], c.values[slot]);
        }
        EXPECT_EQ(game->m_iTaskParam[3], c.killParam);
    }
}

}  // namespace
