#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "BossProgramFixture.h"
#include "app/GameApp.h"
#include "engine/actions/ActionManager.h"
#include "engine/scene/TileMap.h"
#include "play/WeaponFigures.h"

namespace {

using namespace bosstest;

using Events = std::vector<std::pair<int, std::string>>;

class Boss1Test : public BossProgramTest {
protected:
    // Steps `frames` frames and notes, frame by frame, what the boss did.
    Events Record(MonsterInfomation* boss, int frames, bool heroInAir = false) {
        Events events;
        int damage = m_game->m_iDamageTaken;
        int shake = m_game->m_iShakeFrames;
        int slamTimer = boss->bossTimer[2];
        int walkTimer = boss->bossTimer[0];
        float heroX = m_game->m_fHeroX;
        for (int frame = 1; frame <= frames; ++frame) {
            if (heroInAir) HoldHeroInAir(heroX, 300.f);
            Step(1);
            auto note = [&](std::string what) { events.emplace_back(frame, std::move(what)); };
            if (m_game->m_iDamageTaken != damage)
                note("hurt " + std::to_string(m_game->m_iDamageTaken - damage));
            if (m_game->m_iShakeFrames > shake) note("shake");
            if (shake > 0 && m_game->m_iShakeFrames == 0) note("shake over");
            if (m_game->m_iSummon == 5) note("rocks called");
            if (boss->bossTimer[2] == -1) note("slam");
            if (boss->bossTimer[2] > slamTimer + 1)
                note("next slam in " + std::to_string(boss->bossTimer[2]));
            if (walkTimer >= 0 && boss->bossTimer[0] < 0) note("charge");
            damage = m_game->m_iDamageTaken;
            shake = m_game->m_iShakeFrames;
            slamTimer = boss->bossTimer[2];
            walkTimer = boss->bossTimer[0];
        }
        return events;
    }
    static bool Has(const Events& events, int frame, const std::string& what) {
        for (const auto& e : events)
            if (e.first == frame && e.second == what) return true;
        return false;
    }
};

TEST_F(Boss1Test, TheSlamSequenceRunsFromTheFirstFrameOfTheFight) {
    // The hero stands where the slam lands, 25 px in front of the boss.
    MonsterInfomation* boss = StartBoss(kBoss1, 500.f, 475.f);
    ASSERT_NE(boss, nullptr);
    float bossX = boss->x;
    Events events = Record(boss, 60);
    // The shake runs 40 frames after the slam's own.
    struct Case {
        int frame;
        const char* event;
    };
    const Case cases[] = {{1, "slam"},          {10, "hurt 20"},           {10, "shake"},
                          {20, "rocks called"}, {45, "next slam in 1000"}, {50, "shake over"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.frame) + " " + c.event);
        EXPECT_TRUE(Has(events, c.frame, c.event));
    }
    EXPECT_EQ(events.size(), std::size(cases));  // and nothing else happened
    EXPECT_EQ(boss->x, bossX);
    EXPECT_GE(MonstersOfKind(kRockAmbusher), 3);
    EXPECT_LE(MonstersOfKind(kRockAmbusher), 5);
}

TEST_F(Boss1Test, TheSlamEffectIsDrawnWhereTheSlamHurts) {
    MonsterInfomation* boss = StartBoss(kBoss1, 500.f, 300.f);
    ASSERT_NE(boss, nullptr);
    Step(10);
    bool found = false;
    for (eng::Node* child : m_game->GetFront()->GetTileMap()->getChildren()) {
        if (child->getLocalZOrder() != 3) continue;
        found = found || (child->getPositionX() == boss->x - boss->halfWidth / 2.f &&
                          child->getPositionY() == boss->y);
    }
    EXPECT_TRUE(found);
}

// The slam hurts within 40 px across and 88 px up of its point, half a width in front.
struct SlamReachCase {
    const char* name;
    float ahead;  // the hero's distance in front of the boss
    float rise;
    bool hurt;
};

class Boss1SlamReachTest : public Boss1Test, public ::testing::WithParamInterface<SlamReachCase> {};

TEST_P(Boss1SlamReachTest, TheSlamHurtsAroundItsPoint) {
    const SlamReachCase& c = GetParam();
    MonsterInfomation* boss = StartBoss(kBoss1, 500.f, 500.f - c.ahead);
    ASSERT_NE(boss, nullptr);
    for (int frame = 0; frame < 10; ++frame) {
        HoldHeroInAir(500.f - c.ahead, kFeetY + c.rise);
        Step(1);
    }
    EXPECT_EQ(m_game->m_iDamageTaken, c.hurt ? 20 : 0);
}

INSTANTIATE_TEST_SUITE_P(Reach, Boss1SlamReachTest,
                         ::testing::Values(SlamReachCase{"at_the_point", 25.f, 0.f, true},
                                           SlamReachCase{"far_edge_in_front", 65.f, 0.f, true},
                                           SlamReachCase{"beyond_the_far_edge", 66.f, 0.f, false},
                                           SlamReachCase{"up_to_88_high", 25.f, 88.f, true},
                                           SlamReachCase{"higher", 25.f, 89.f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Boss1Test, TheNextSlamComes1000FramesAfterTheLast) {
    // The hero is out of reach up in the air and the walking phase is kept from ending.
    MonsterInfomation* boss = StartBoss(kBoss1, 500.f, 200.f);
    ASSERT_NE(boss, nullptr);
    std::vector<int> slams;
    for (int frame = 1; frame <= 1100; ++frame) {
        HoldHeroInAir(200.f, 300.f);
        boss->bossTimer[0] = 150;
        Step(1);
        if (boss->bossTimer[2] == -1) slams.push_back(frame);
    }
    EXPECT_EQ(slams, (std::vector<int>{1, 45 + 1000}));
}

// Starts the charge on the next frame, the slam over.
void StartCharge(MonsterInfomation* boss) {
    boss->bossTimer[2] = 500;
    boss->bossTimer[0] = 1;
}

TEST_F(Boss1Test, TheChargeDashesAt7PxAFrameAndNeverSlams) {
    MonsterInfomation* boss = StartBoss(kBoss1, 700.f, 100.f);
    ASSERT_NE(boss, nullptr);
    StartCharge(boss);
    boss->bossTimer[2] = 2;  // the slam falls due during the charge
    Step(1);
    ASSERT_EQ(boss->bossTimer[0], -1);
    for (int frame = 2; frame <= 40; ++frame) {
        SCOPED_TRACE(frame);
        float x = boss->x;
        Step(1);
        EXPECT_FLOAT_EQ(boss->x, x - 7.f);
        EXPECT_EQ(boss->bossTimer[2], 0);
    }
    EXPECT_EQ(boss->anim, 4);
}

TEST_F(Boss1Test, AHeroWhoJumpsOverTheChargeLeavesItDashingOnToItsEnd) {
    MonsterInfomation* boss = StartBoss(kBoss1, 700.f, 300.f);
    ASSERT_NE(boss, nullptr);
    StartCharge(boss);
    float heroX = 300.f;
    int passed = 0, stopped = 0;
    for (int frame = 1; frame <= 200 && !stopped; ++frame) {
        HoldHeroInAir(heroX, 150.f);
        m_game->m_fHeroScreenX = heroX;  // the camera stays put
        heroX += 4.f;                    // the hero jumps on toward and over the boss
        int before = boss->bossTimer[0];
        Step(1);
        if (before > -26 && boss->bossTimer[0] == -26) passed = frame;
        if (before < 0 && boss->bossTimer[0] >= 0) stopped = frame;
    }
    ASSERT_GT(passed, 0);
    EXPECT_EQ(stopped - passed, 85 - 26);
    EXPECT_EQ(boss->bossTimer[0], 200);
    EXPECT_EQ(boss->anim, 0);
    EXPECT_EQ(m_game->m_iDamageTaken, 0);
    EXPECT_LT(boss->x, m_game->m_fHeroX - 300.f);  // far past the hero
    EXPECT_FLOAT_EQ(boss->x, 50.f);                // and still on screen
}

TEST_F(Boss1Test, TheChargeGrabsStunsAndThrowsAHeroInItsWay) {
    MonsterInfomation* boss = StartBoss(kBoss1, 700.f, 300.f);
    ASSERT_NE(boss, nullptr);
    StartCharge(boss);
    m_game->m_fFacing = -1.f;
    int grabbed = 0;
    for (int frame = 1; frame <= 80 && !grabbed; ++frame) {
        Step(1);
        if (m_game->m_iDamageTaken > 0) grabbed = frame;
    }
    ASSERT_GT(grabbed, 0);
    EXPECT_LT(std::fabs(boss->x - 300.f), 40.f);
    EXPECT_EQ(m_game->m_iDamageTaken, 20);
    EXPECT_EQ(m_game->m_iStunFrames, 50 - 1);  // the hero's own step has counted one
    EXPECT_EQ(m_game->m_fFacing, 1.f);         // toward the boss
    EXPECT_GT(m_game->m_fHeroY, kFeetY);       // thrown up
    EXPECT_EQ(boss->bossTimer[0], 200);
    EXPECT_EQ(boss->anim, 5);
    EXPECT_EQ(boss->attackTimer, -20 - 1);  // the common tail has stepped it once
    Step(30);
    EXPECT_EQ(m_game->m_iDamageTaken, 20);  // one grab, and no swing follows it
}

TEST_F(Boss1Test, TheBossStaysOnScreen) {
    MonsterInfomation* boss = StartBoss(kBoss1, 700.f, 300.f);
    ASSERT_NE(boss, nullptr);
    boss->x = 900.f;
    Step(1);
    EXPECT_FLOAT_EQ(boss->x, 750.f);
}

// A hero with the short knife who lets the automatic targeting fight, run as the engine runs
// frames: the actions, the attack's hold clock, the frame loop.
class Boss1KnifeTest : public Boss1Test {
protected:
    void Fight(int frames) {
        for (int i = 0; i < frames; ++i) {
            eng::ActionManager::instance().update(eng::kFrameInterval);
            m_game->update(eng::kFrameInterval);
            m_game->Timer(eng::kFrameInterval);
        }
    }
    void KnifeInHand() {
        m_game->m_iWeaponSlot = 0;
        m_game->m_iSlotAmmo[1] = 0;  // nothing sends the gun back into the hand
        m_game->m_bAutoFight = true;
    }
};

TEST_F(Boss1KnifeTest, TheAutomaticKnifeCutsTheBossAtCloseRange) {
    // A record that lost its knife key reads weapon 0 into the knife slot: the hero still carries
    // a knife that cuts.
    struct Case {
        int storedKnife;
        float dx;
    };
    const Case cases[] = {{weapon::kKnifeShort, -30.f},
                          {weapon::kKnifeShort, -20.f},
                          {weapon::kKnifeShort, 20.f},
                          {weapon::kKnifeShort, 30.f},
                          {0, -25.f},
                          {0, 25.f},
                          {1, 25.f},
                          {weapon::kHeavyGun, 25.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.storedKnife) + " at " + std::to_string(c.dx));
        GameApp::s_WeaponUse[0] = c.storedKnife;
        MonsterInfomation* boss = StartBoss(kBoss1, 500.f, 500.f + c.dx);
        ASSERT_NE(boss, nullptr);
        KnifeInHand();
        int hp = boss->hp;
        Fight(120);
        EXPECT_LT(boss->hp, hp);
    }
}

TEST_F(Boss1KnifeTest, TheAutomaticKnifeBreaksTheLandedRewardCrates) {
    // The arena's floor where the crates land, as on the pack's boss levels.
    constexpr float kFloor = 110.f;
    MapPlan plan;
    plan.screens = 1;
    plan.rects = {{0.f, 0.f, 800.f, kFloor}};
    CopyFromPack("Tile/xiangzi.png");
    CopyFromPack("26.ccbi");  // the reward box holds the level open while the crates fall
    for (int storedKnife : {weapon::kKnifeShort, 0}) {
        SCOPED_TRACE(storedKnife);
        GameApp::s_WeaponUse[0] = storedKnife;
        Start(plan, 300.f, 300.f);
        m_game->m_fHeroY = kFloor + 0.7f;
        m_game->BossBoxStart(500.f, kFloor);
        Step(400);  // sixteen crates, one every ten frames, have fallen and landed
        ASSERT_EQ(m_game->m_iBoxObjects, 16);
        ASSERT_TRUE(m_game->m_vecBoxDown.empty());
        // The crates land at random: take one with room on its left for the hero.
        MapObject* objects = m_game->GetFront()->GetMapObjects();
        const MapObject* found = nullptr;
        for (int i = 0; i < 16 && !found; ++i)
            if (objects[i].x >= 100.f) found = &objects[i];
        ASSERT_NE(found, nullptr);
        const MapObject& crate = *found;
        ASSERT_TRUE(crate.bAlive);
        ASSERT_FLOAT_EQ(crate.y, kFloor);
        PutHero(crate.x - 40.f, 0.f);
        KnifeInHand();
        Fight(120);  // a crate in the way may take the first swing
        EXPECT_TRUE(crate.bSpent);
    }
}

}  // namespace
