/*
 * Puts one or two monsters on a small hand-made map and checks what they do to a hero who does not
 * fight back, and how holds, aiming and ambient sounds treat them. A test fills a MapPlan, Start
 * loads it, and the first Step brings the spawns into m_vecMonster, so a test that reads or alters
 * a monster steps at least once before it does. Results are read from the controller's damage
 * total, from its monster and projectile lists, and from the sounds the audio engine has recorded.
 */
#include <algorithm>
#include <cmath>

#include "MonsterFixture.h"
#include "app/GameApp.h"
#include "engine/audio/AudioEngine.h"
#include "play/MonsterTables.h"

namespace {

using namespace monstertest;

class MonsterBehaviourTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        // Set after the base set-up, which also empties the record of played effects that Played
        // reads.
        GameApp::s_VoiceOpen = 1;
    }
    // Counts exact matches of the whole path. The record is cleared once per test, in the base
    // set-up, so the number covers all frames since the start and a sound played twice counts as
    // 2.
    int Played(const std::string& sound) {
        const auto& played = eng::AudioEngine::instance().playedEffects();
        return int(std::count(played.begin(), played.end(), sound));
    }
};

// A ground soldier, a cleaver thrower, a flying bomber and a rifleman each come for the hero
// standing still at x 200 and hurt it with their kind's damage.
struct FamilyCase {
    const char* name;
    int kind;
    float x, y;
    int damage;
    // An upper bound on the wait, counted after the one frame that spawns the monster; an earlier
    // hit passes too.
    int withinFrames;
};

class MonsterFamilyTest : public MonsterBehaviourTest,
                          public ::testing::WithParamInterface<FamilyCase> {};

TEST_P(MonsterFamilyTest, ComesForTheHeroAndHitsWithItsDamage) {
    const FamilyCase& c = GetParam();
    MapPlan plan;
    plan.spawns = {{IdOf(c.kind), c.x, c.y}};
    CGameControler* game = Start(plan, 200.f, 200.f);
    Step(1);
    ASSERT_EQ(game->m_vecMonster.size(), 1u);
    // StepUntilHurt gives -1 when the frames run out, so "> 0" also fails on a timeout. It stops
    // on the first frame with damage, which is why the total below can be compared with a single
    // hit.
    EXPECT_GT(StepUntilHurt(c.withinFrames), 0) << c.name;
    EXPECT_EQ(game->m_iDamageTaken, c.damage) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Families, MonsterFamilyTest,
                         ::testing::Values(FamilyCase{"soldier", 0, 320.f, kFeetY, 5, 300},
                                           FamilyCase{"cleaver", 1, 450.f, kFeetY, 8, 200},
                                           FamilyCase{"bomber", 6, 300.f, 200.f, 8, 200},
                                           FamilyCase{"rifleman", 10, 500.f, kFeetY, 15, 200},
                                           FamilyCase{"heavy", 15, 450.f, kFeetY, 30, 400}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MonsterBehaviourTest, ASoldierWalksUpToTheHeroBeforeItSwings) {
    MapPlan plan;
    plan.spawns = {{IdOf(0), 320.f, kFeetY}};
    CGameControler* game = Start(plan, 200.f, 200.f);
    ASSERT_GT(StepUntilHurt(300), 0);
    const MonsterInfomation* m = game->m_vecMonster[0];
    // The soldier starts 120 px away and must have come to x 240 or nearer by the time its hit
    // lands.
    EXPECT_LE(std::fabs(m->x - 200.f), 40.f);
    EXPECT_EQ(m->dir, -1);
    // One attack sound means the first swing was the one that hurt.
    EXPECT_EQ(Played("MS/Monster/female/attack.mp3"), 1);
}

// A swing starts within 40 px across and 88 px up; it lands only within 44 px up.
struct SwingCase {
    float rise;
    int damage;
};

// Both heights let the swing begin, since 50 and 30 are under 88, but they fall on different sides
// of the 44 px limit for landing: 50 plays the sound and does no damage, 30 does 5.
class MonsterSwingTest : public MonsterBehaviourTest,
                         public ::testing::WithParamInterface<SwingCase> {};

TEST_P(MonsterSwingTest, TheHitTestsTheHeightAgainAtItsFrame) {
    const SwingCase& c = GetParam();
    MapPlan plan;
    // The soldier stands on a ledge `rise` above the hero's ground, 40 px to the right.
    plan.rects.push_back({230.f, kGroundTop, 300.f, c.rise});
    // At x 240 the soldier is exactly 40 px from the hero, the edge of its reach, so it can swing
    // without walking first.
    plan.spawns = {{IdOf(0), 240.f, kFeetY + c.rise}};
    CGameControler* game = Start(plan, 200.f, 200.f);
    Step(1);
    ASSERT_EQ(game->m_vecMonster.size(), 1u);
    // The delay would hold the soldier for part of the 40 frames below, so it is cleared to let
    // the swing start and finish within them.
    game->m_vecMonster[0]->appearDelay = 0;
    Step(40);
    EXPECT_EQ(Played("MS/Monster/female/attack.mp3"), 1);
    EXPECT_EQ(game->m_iDamageTaken, c.damage);
}

INSTANTIATE_TEST_SUITE_P(Heights, MonsterSwingTest,
                         ::testing::Values(SwingCase{50.f, 0}, SwingCase{30.f, 5}));

TEST_F(MonsterBehaviourTest, TheCleaverIsLobbedOntoTheHero) {
    MapPlan plan;
    plan.spawns = {{IdOf(1), 450.f, kFeetY}};
    CGameControler* game = Start(plan, 200.f, 200.f);
    Step(1);
    // The cleaver is in the projectile list from the first frame, hidden until it is thrown, so a
    // filled list does not yet mean a throw.
    ASSERT_EQ(game->m_vecChopper.size(), 1u);
    const Chopper* cleaver = game->m_vecChopper[0];
    EXPECT_EQ(cleaver->kind, 1);
    EXPECT_FLOAT_EQ(cleaver->x, 450.f + 40.f);  // held behind the thrower, who faces left
    EXPECT_FALSE(cleaver->node->isVisible());
    ASSERT_GT(StepUntilHurt(200), 0);
    EXPECT_EQ(Played("MS/Monster/male/chopper.mp3"), 1);
    // The cleaver leaves the list in the same frame in which it hurts the hero, so the pointer
    // taken above is not used after the wait.
    EXPECT_TRUE(game->m_vecChopper.empty());
}

TEST_F(MonsterBehaviourTest, TheBomberDropsABombThatExplodes) {
    MapPlan plan;
    plan.spawns = {{IdOf(6), 300.f, 200.f}};
    CGameControler* game = Start(plan, 200.f, 200.f);
    ASSERT_GT(StepUntilHurt(200), 0);
    EXPECT_EQ(Played("MS/Monster/hawk/attack.mp3"), 1);
    // Unlike the cleaver, a bomb that has hit stays in the list while it explodes.
    ASSERT_EQ(game->m_vecChopper.size(), 1u);
    EXPECT_TRUE(game->m_vecChopper[0]->exploding);
    Step(40);
    EXPECT_TRUE(game->m_vecChopper.empty());
    // Still 8 after the explosion has run out: the blast does not hurt the hero a second time.
    EXPECT_EQ(game->m_iDamageTaken, 8);
}

TEST_F(MonsterBehaviourTest, ABombMissingTheHeroGoesOffOnTheGround) {
    MapPlan plan;
    plan.spawns = {{IdOf(6), 300.f, 200.f}};
    CGameControler* game = Start(plan, 200.f, 200.f);
    Step(1);
    game->m_vecMonster[0]->x = 900.f;  // over empty ground, far from the hero
    // Home moves along with the bomber, because a patrol is bounded around homeX and would
    // otherwise be far outside its limit.
    game->m_vecMonster[0]->homeX = 900.f;
    // The hero is put under the bomber for a single frame to make it let go of a bomb, then taken
    // back to 200 before the bomb can reach him.
    game->m_fHeroX = 900.f;
    Step(1);
    game->m_fHeroX = 200.f;
    Step(60);
    // Exactly one bomb: with the hero away again, the bomber drops no more during the 60 frames.
    ASSERT_EQ(game->m_vecChopper.size(), 1u);
    EXPECT_TRUE(game->m_vecChopper[0]->exploding);
    Step(40);
    EXPECT_TRUE(game->m_vecChopper.empty());
    EXPECT_EQ(game->m_iDamageTaken, 0);
}

TEST_F(MonsterBehaviourTest, TheRiflemanFiresAFanOfThree) {
    MapPlan plan;
    plan.spawns = {{IdOf(10), 500.f, kFeetY}};
    CGameControler* game = Start(plan, 200.f, 200.f);
    Step(1);
    ASSERT_EQ(game->m_vecChopper.size(), 3u);
    struct Shot {
        float x, y, vx, vy, rotation;
    };
    // Each entry is the monster's position plus the muzzle offset plus one frame of flight, as the
    // shots have already moved once when they are read. The first has x 500 - 54 - 5 = 441. All
    // three fly at about speed 5: 4.33 and 2.5 are 5 times the cosine and sine of 30 degrees, 4.83
    // and 1.3 those of 15.
    const Shot expected[3] = {{500.f - 54.f - 5.f, kFeetY + 68.f, -5.f, 0.f, 0.f},
                              {500.f - 10.f - 4.33f, kFeetY + 87.f + 2.5f, -4.33f, 2.5f, 30.f},
                              {500.f - 34.f - 4.83f, kFeetY + 56.f - 1.3f, -4.83f, -1.3f, -15.f}};
    for (int i = 0; i < 3; ++i) {
        const Chopper* shot = game->m_vecChopper[size_t(i)];
        EXPECT_NEAR(shot->x, expected[i].x, 0.01f) << i;
        EXPECT_NEAR(shot->y, expected[i].y, 0.01f) << i;
        EXPECT_NEAR(shot->vx, expected[i].vx, 0.01f) << i;
        EXPECT_NEAR(shot->vy, expected[i].vy, 0.01f) << i;
        EXPECT_NEAR(shot->rotation, expected[i].rotation, 0.01f) << i;
    }
    // At 5 px a frame the level shot covers 500 px, enough to pass from 441 to the hero at 200.
    Step(100);
    EXPECT_EQ(game->m_iDamageTaken, 15);  // only the level shot reaches the hero
}

TEST_F(MonsterBehaviourTest, TheRockFallsOnItsSpotAndTheAmbusherStepsOut) {
    MapPlan plan;
    // The rock starts half its drop to the right of and its drop above the spot (600, ground).
    plan.spawns = {{IdOf(4), 650.f, kFeetY + 100.f, 0, 0, 0, 0, 0, 0, 100}};
    CGameControler* game = Start(plan, 200.f, 200.f);
    Step(1);
    ASSERT_EQ(game->m_vecMonster.size(), 1u);
    MonsterInfomation* m = game->m_vecMonster[0];
    EXPECT_TRUE(m->hidden);
    // While hidden the monster has no armature, just the rock; code that handles monsters must
    // allow for the null pointer.
    EXPECT_EQ(m->pArmature, nullptr);
    ASSERT_NE(m->pRockCover, nullptr);
    EXPECT_FLOAT_EQ(m->pRockCover->getPosition().x, 600.f);
    Step(99);
    EXPECT_EQ(Played("MS/Sound/EfRock.mp3"), 1);
    Step(30);
    EXPECT_FALSE(m->hidden);
    EXPECT_NE(m->pArmature, nullptr);
    // The tolerance leaves room for steps taken after the monster has come out.
    EXPECT_NEAR(m->x, 600.f, 10.f);
    EXPECT_NEAR(m->y, kFeetY, 0.01f);
    EXPECT_EQ(game->m_iDamageTaken, 0);
}

TEST_F(MonsterBehaviourTest, AFallingRockHitsAHeroUnderIt) {
    MapPlan plan;
    // The spot is 450 - 100 / 2 = 400, exactly where the hero stands.
    plan.spawns = {{IdOf(4), 450.f, kFeetY + 100.f, 0, 0, 0, 0, 0, 0, 100}};
    CGameControler* game = Start(plan, 400.f, 400.f);
    ASSERT_GT(StepUntilHurt(200), 0);
    EXPECT_EQ(game->m_iDamageTaken, 11);
    // A rock that hits is used up together with its monster, so nobody steps out of it.
    EXPECT_TRUE(game->m_vecMonster.empty());
}

// The gun aims at the nearest monster in front of the hero within 30 degrees.
struct AimCase {
    const char* name;
    int slot;
    float facing;
    float dx, dy;
    bool aims;
};

class MonsterAimTest : public MonsterBehaviourTest,
                       public ::testing::WithParamInterface<AimCase> {};

TEST_P(MonsterAimTest, TheGunTakesTheTarget) {
    const AimCase& c = GetParam();
    MapPlan plan;
    // A ledge 100 px wide and dy high under the monster, so that its feet are dy above the hero's
    // and it does not fall before the aim is taken.
    plan.rects.push_back({100.f + c.dx - 50.f, kGroundTop, 100.f, c.dy});
    plan.spawns = {{IdOf(1), 100.f + c.dx, kFeetY + c.dy}};
    CGameControler* game = Start(plan, 100.f, 100.f);
    game->m_fFacing = c.facing;
    game->m_iWeaponSlot = c.slot;
    Step(1);
    EXPECT_EQ(game->m_bAimTarget, c.aims) << c.name;
    if (c.aims) {
        // The angle is in radians: for 300 across and 100 up it is atan(1/3), about 0.322 or 18.4
        // degrees. The too_steep case, 100 by 100, gives 45 degrees and is refused.
        EXPECT_NEAR(game->m_fAimTargetAngle, std::atan(c.dy / c.dx), 1e-4f) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Aims, MonsterAimTest,
                         ::testing::Values(AimCase{"ahead", 1, 1.f, 300.f, 0.f, true},
                                           AimCase{"slightly_up", 1, 1.f, 300.f, 100.f, true},
                                           AimCase{"too_steep", 1, 1.f, 100.f, 100.f, false},
                                           AimCase{"behind", 1, -1.f, 300.f, 0.f, false},
                                           AimCase{"too_far", 1, 1.f, 520.f, 0.f, false},
                                           AimCase{"knife", 0, 1.f, 300.f, 0.f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each wait holds the monster for the frame: the cleaver thrower in reach throws nothing.
struct HoldCase {
    const char* name;
    int appearDelay, hitStun;
    bool frozen;
};

class MonsterHoldTest : public MonsterBehaviourTest,
                        public ::testing::WithParamInterface<HoldCase> {};

TEST_P(MonsterHoldTest, AHeldMonsterDoesNothing) {
    const HoldCase& c = GetParam();
    MapPlan plan;
    plan.spawns = {{IdOf(1), 600.f, kFeetY}};
    // The first frame must create the monster without a throw, or the list would not be empty at
    // the check below.
    CGameControler* game = Start(plan, 100.f, 100.f);  // out of the thrower's reach
    Step(1);
    MonsterInfomation* m = game->m_vecMonster[0];
    m->appearDelay = c.appearDelay;
    m->hitStun = c.hitStun;
    m->frozen = c.frozen;
    // A known value, so that a countdown of even one frame would show.
    m->soundTimer = 5;
    // Now 200 px from the thrower, within the distance at which it throws when nothing holds it.
    PutHero(400.f, 0.f);
    Step(1);
    EXPECT_TRUE(game->m_vecChopper.empty()) << c.name;
    EXPECT_EQ(m->soundTimer, 5) << c.name;
    EXPECT_EQ(m->pArmature->getAnimation()->isPause(), c.frozen) << c.name;
    EXPECT_EQ(m->appearDelay, std::max(c.appearDelay - 1, 0)) << c.name;
    // The waits are taken in order: stun runs down only once the monster has appeared and is not
    // frozen. In the stunned case it goes from 4 to 3.
    EXPECT_EQ(m->hitStun, c.appearDelay > 0 || c.frozen ? c.hitStun : c.hitStun - 1) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Holds, MonsterHoldTest,
                         ::testing::Values(HoldCase{"appearing", 3, 0, false},
                                           HoldCase{"frozen", 0, 0, true},
                                           HoldCase{"stunned", 0, 4, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MonsterBehaviourTest, AmbientSoundsPlayEvery500To899Frames) {
    MapPlan plan;
    plan.spawns = {{IdOf(1), 700.f, kFeetY}, {IdOf(2), 650.f, kFeetY}};
    CGameControler* game = Start(plan, 100.f, 100.f);
    Step(2);
    ASSERT_EQ(game->m_vecMonster.size(), 2u);
    EXPECT_EQ(Played("MS/Monster/male/standby.mp3"), 1);  // kind 2 has no ambient sound
    for (const MonsterInfomation* m : game->m_vecMonster) {
        // 499, not 500, because a timer drawn on the first frame may have lost one by the second.
        EXPECT_GE(m->soundTimer, 499);
        EXPECT_LT(m->soundTimer, 900);
    }
}

TEST_F(MonsterBehaviourTest, ChaseAllBringsASoldierFromAfar) {
    MapPlan plan;
    plan.spawns = {{IdOf(2), 750.f, kFeetY}};
    CGameControler* game = Start(plan, 100.f, 100.f);
    Step(1);
    MonsterInfomation* m = game->m_vecMonster[0];
    Step(100);
    // The patrol limit of 200 px plus one more for the step that crosses it.
    EXPECT_GE(m->x, 750.f - 201.f);  // it only patrols around its spawn point
    game->m_bChaseAll = true;
    ASSERT_GT(StepUntilHurt(600), 0);
    EXPECT_EQ(game->m_iDamageTaken, 10);
}

}  // namespace
