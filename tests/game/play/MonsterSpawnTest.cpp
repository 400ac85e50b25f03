/*
 * Checks when a level's spawn entries turn into monsters and what values these start with. A
 * MapPlan lists the entries, Start builds the level from it, and each frame run by Step moves due
 * entries from the waiting list, counted by Pending, into m_vecMonster. The first tests hold
 * entries back by screen, height or boss gate, the next count repeats, pauses, sections and the
 * crowd limit. The last ones check start values, the loading of kinds and the summons asked for
 * through m_iSummon.
 */
#include <algorithm>

#include "MonsterFixture.h"
#include "engine/armature/ArmatureDataManager.h"
#include "play/MonsterTables.h"

namespace {

using namespace monstertest;

class MonsterSpawnTest : public MonsterTest {};

TEST_F(MonsterSpawnTest, AnEntryOffScreenWaitsUntilTheHeroBringsItOnScreen) {
    MapPlan plan;
    plan.spawns = {{IdOf(1), 1500.f, kFeetY}};
    // Start takes the hero's x and his x on the screen, so 200 and 200 put the screen over 0-800,
    // well short of the entry at 1500.
    CGameControler* game = Start(plan, 200.f, 200.f);
    Step(50);
    EXPECT_TRUE(game->m_vecMonster.empty());
    EXPECT_EQ(Pending(), 1u);
    PutHero(1200.f, 800.f);  // the screen now spans 800-1600
    Step(1);
    ASSERT_EQ(game->m_vecMonster.size(), 1u);
    EXPECT_EQ(game->m_vecMonster[0]->type, 1);
    EXPECT_FLOAT_EQ(game->m_vecMonster[0]->x, 1500.f);
    EXPECT_EQ(Pending(), 0u);
}

TEST_F(MonsterSpawnTest, AnEntryFarAboveTheHeroWaits) {
    MapPlan plan;
    // The platform spans x 300-500 with its top at 380 + 20 = 400, just under the entry. That x is
    // on the screen from the start, so only the height can hold the entry back.
    plan.rects.push_back({300.f, 380.f, 200.f, 20.f});
    plan.spawns = {{IdOf(1), 400.f, 400.7f}};
    CGameControler* game = Start(plan, 200.f, 200.f);
    Step(20);
    EXPECT_TRUE(game->m_vecMonster.empty());
}

TEST_F(MonsterSpawnTest, ABossWaitsForTheLastScreensOfTheMap) {
    // A map of four screens: the boss shows once the screen's left edge reaches 2.6 screens.
    MapPlan plan;
    // At x 2700 the boss is inside the first screen of 2000-2800, so only the boss rule keeps it
    // waiting.
    plan.spawns = {{IdOf(5), 2700.f, kFeetY}};
    CGameControler* game = Start(plan, 2300.f, 300.f);  // left edge 2000, the boss on screen
    Step(20);
    EXPECT_TRUE(game->m_vecMonster.empty());
    // The second argument is the screen's left edge. The limit is 2.6 * 800 = 2080, so 2079 is one
    // pixel short and 2080 just passes.
    PutHero(2380.f, 2079.f);
    Step(1);
    EXPECT_TRUE(game->m_vecMonster.empty());
    PutHero(2380.f, 2080.f);
    Step(1);
    ASSERT_EQ(game->m_vecMonster.size(), 1u);
    const MonsterInfomation* boss = game->m_vecMonster[0];
    EXPECT_EQ(boss->bossTimer[0], 200);
    EXPECT_EQ(boss->bossTimer[1], 200);
    EXPECT_EQ(boss->bossTimer[2], 1);
    EXPECT_EQ(boss->pBarBack, nullptr);  // bosses have the boss bar instead
}

TEST_F(MonsterSpawnTest, TheLastBossOfLevel30WaitsForTheHeroToClimbToTheTop) {
    // A map 960 px high: the boss comes once the hero stands at least 480 px up.
    MapPlan plan;
    plan.rows = 30;
    plan.rects.push_back({2000.f, 0.f, 1200.f, 500.f});
    plan.spawns = {{IdOf(17), 2700.f, 500.7f}};
    // Hero x 2380 less screen x 300 puts the left edge at 2080, which already meets the usual boss
    // limit, so the height alone decides here.
    CGameControler* game = Start(plan, 2380.f, 300.f, 30);
    game->m_fHeroY = 479.f;
    game->MonsterRun();
    EXPECT_TRUE(game->m_vecMonster.empty());
    game->m_fHeroY = 480.f;
    game->MonsterRun();
    ASSERT_EQ(game->m_vecMonster.size(), 1u);
    EXPECT_EQ(game->m_vecMonster[0]->type, 17);
    // Its spawn values, with its program's first frame run on the spawn frame.
    EXPECT_EQ(game->m_vecMonster[0]->bossTimer[3], 2500 - 1);
    EXPECT_EQ(game->m_vecMonster[0]->bossTimer[2], 800 - 1);
}

TEST_F(MonsterSpawnTest, NumThreeWithoutRepeatPauseSpawnsFourOnConsecutiveFrames) {
    MapPlan plan;
    plan.spawns = {{IdOf(1), 700.f, kFeetY, 0, 3}};
    CGameControler* game = Start(plan, 100.f, 100.f);
    // The entry's 3 counts the repeats after the first spawn: 1 + 3 = 4 monsters, one a frame, and
    // then no more.
    for (size_t expected : {1u, 2u, 3u, 4u, 4u, 4u}) {
        Step(1);
        EXPECT_EQ(game->m_vecMonster.size(), expected);
    }
    EXPECT_EQ(Pending(), 0u);
}

TEST_F(MonsterSpawnTest, RepeatsWaitTheirPauseAndOnlyTheLiveSectionSpawns) {
    MapPlan plan;
    // Two repeats 2 units (100 frames) apart; a second entry tagged for the next gate section.
    plan.spawns = {{IdOf(1), 700.f, kFeetY, 0, 1, 0, 2, 2},
                   {IdOf(1), 600.f, kFeetY, 0, 0, 0, 0, 0, 1}};
    CGameControler* game = Start(plan, 100.f, 100.f);
    // The first frame spawns at once, the next 100 are the pause, and the second monster comes on
    // the frame after them, the 102nd in all.
    Step(1);
    EXPECT_EQ(game->m_vecMonster.size(), 1u);
    Step(100);
    EXPECT_EQ(game->m_vecMonster.size(), 1u);
    Step(1);
    EXPECT_EQ(game->m_vecMonster.size(), 2u);
    Step(20);
    EXPECT_EQ(game->m_vecMonster.size(), 2u);
    game->m_iSpawnSection = 1;
    Step(1);
    EXPECT_EQ(game->m_vecMonster.size(), 3u);
}

TEST_F(MonsterSpawnTest, AnEndlessEntryStopsAtACrowdAndRefillsIt) {
    MapPlan plan;
    plan.spawns = {{IdOf(1), 700.f, kFeetY, 0, -1}};  // repeats forever, no pause
    CGameControler* game = Start(plan, 100.f, 100.f);
    auto alive = [game] {
        // Counts active monsters instead of the list's size, because one switched off below may
        // still be in the list.
        return std::count_if(game->m_vecMonster.begin(), game->m_vecMonster.end(),
                             [](const MonsterInfomation* m) { return m->active; });
    };
    // One spawn a frame would give 200 without the limit. The count stops at 20 and the entry
    // stays pending, since it is never used up.
    Step(200);
    EXPECT_EQ(alive(), 20);
    EXPECT_EQ(Pending(), 1u);
    game->m_vecMonster[0]->active = false;
    Step(1);
    EXPECT_EQ(alive(), 20);
}

TEST_F(MonsterSpawnTest, AHiddenRockShowsNoHealthBar) {
    MapPlan plan;
    plan.spawns = {{IdOf(4), 600.f, kFeetY, 0, 0, 0, 0, 0, 0, 300}};
    CGameControler* game = Start(plan, 100.f, 100.f);
    Step(1);
    ASSERT_EQ(game->m_vecMonster.size(), 1u);
    const MonsterInfomation* rock = game->m_vecMonster[0];
    EXPECT_TRUE(rock->hidden);
    ASSERT_NE(rock->pBarBack, nullptr);
    EXPECT_FALSE(rock->pBarBack->isVisible());
}

TEST_F(MonsterSpawnTest, ASpawnTakesItsKindsTableValues) {
    MapPlan plan;
    plan.spawns = {{IdOf(3), 600.f, kFeetY}};
    CGameControler* game = Start(plan, 100.f, 100.f);
    Step(1);
    ASSERT_EQ(game->m_vecMonster.size(), 1u);
    const MonsterInfomation* m = game->m_vecMonster[0];
    EXPECT_EQ(m->hp, 200);
    EXPECT_EQ(m->hpMax, 200);
    EXPECT_TRUE(m->secondLife);
    EXPECT_EQ(m->appearDelay, 65 - 1);  // the first update already counted a frame
    EXPECT_EQ(m->dir, -1);              // right of the hero: faces left
    ASSERT_NE(m->pArmature, nullptr);
    ASSERT_NE(m->pBarBack, nullptr);
    EXPECT_FLOAT_EQ(m->pBarBack->getPosition().y, kFeetY + 80.f + 50.f);
}

TEST_F(MonsterSpawnTest, TheLevelLoadRegistersTheKindsItPlacesOnce) {
    MapPlan plan;
    // Boss 5 brings its troops and aircraft; id 127 names no kind and loads nothing.
    plan.spawns = {{IdOf(1), 700.f, kFeetY},
                   {IdOf(1), 600.f, kFeetY},
                   {IdOf(14), 3000.f, kFeetY},
                   {127, 500.f, kFeetY}};
    for (const char* set : {"Monster/jsboss5_fj", "Tile/shirenhua", "Tile/fish"})
        for (const char* ext : {".png", ".plist", ".json"}) CopyFromPack(std::string(set) + ext);
    CGameControler* game = Start(plan, 100.f, 100.f);
    for (int kind = 0; kind < kMonsterKinds; ++kind) {
        // Kinds 1 and 14 are placed, and 2, 3, 7, 15 and 16 come along with 14. The loop covers
        // each kind, so one loaded without need fails too.
        bool expected = kind == 1 || kind == 14 || kind == 2 || kind == 3 || kind == 7 ||
                        kind == 15 || kind == 16;
        EXPECT_EQ(game->m_bMonsterLoaded[kind], expected) << kind;
    }
    auto& armatures = eng::ArmatureDataManager::instance();
    EXPECT_TRUE(armatures.isRegistered("monster1"));
    EXPECT_TRUE(armatures.isRegistered("monster16"));
    EXPECT_TRUE(armatures.isRegistered("shirenhua"));
    EXPECT_TRUE(armatures.isRegistered("js12dz"));
}

TEST_F(MonsterSpawnTest, ASummonOutsideTheKindsCallsNobody) {
    CGameControler* game = Start(MapPlan{}, 100.f, 100.f);
    // A request holds the kind plus one, leaving 0 for none: 20 asks for kind 19 and -3 for kind
    // -4. It is cleared even when refused, so it is not tried again on the next frame.
    for (int summon : {101, -3, 20}) {
        game->m_iSummon = summon;
        Step(1);
        EXPECT_EQ(game->m_iSummon, 0);
        EXPECT_TRUE(game->m_vecMonster.empty()) << summon;
    }
}

TEST_F(MonsterSpawnTest, SummonsCallRocksOrOneMonster) {
    CGameControler* game = Start(MapPlan{}, 100.f, 100.f);
    game->m_iSummon = 5;
    Step(1);
    ASSERT_GE(game->m_vecMonster.size(), 3u);
    ASSERT_LE(game->m_vecMonster.size(), 5u);
    for (const MonsterInfomation* rock : game->m_vecMonster) {
        EXPECT_EQ(rock->type, 4);
        EXPECT_TRUE(rock->hidden);
        EXPECT_TRUE(!rock->pBarBack || !rock->pBarBack->isVisible());
        // 3200 is the right end of the map, which puts the rocks from 2600 up to but not including
        // 3000.
        EXPECT_GE(rock->x, 3200.f - 600.f);
        EXPECT_LT(rock->x, 3200.f - 200.f);
    }
    size_t rocks = game->m_vecMonster.size();
    game->m_iSummon = 17;  // kind 16, the aircraft
    game->m_iSummonX = 500;
    game->m_iSummonY = 200;
    Step(1);
    ASSERT_EQ(game->m_vecMonster.size(), rocks + 1);
    const MonsterInfomation* aircraft = game->m_vecMonster.back();
    EXPECT_EQ(aircraft->type, 16);
    EXPECT_EQ(aircraft->height, 0.f);
    EXPECT_EQ(aircraft->bossTimer[0], 100);
    EXPECT_EQ(aircraft->bossTimer[5], 50);
    EXPECT_LT(aircraft->bossTimer[6], 200);
    EXPECT_EQ(aircraft->dir, -1);
}

}  // namespace
