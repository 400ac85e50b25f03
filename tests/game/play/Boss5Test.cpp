// Boss 5 and its aircraft on a one-screen arena: the fortress spawned from the map, its slam
// series, swipe, troop show and the wait behind its troops; the aircraft's shot and dive.
#include <cmath>
#include <string>
#include <vector>

#include "MonsterFixture.h"
#include "play/CHero.h"
#include "play/MonsterTables.h"

namespace {

using namespace monstertest;

constexpr float kBossX = 600.f;
constexpr int kPlenty = 1000000;

class Boss5Test : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        for (const char* set :
             {"Monster/jsboss5_1", "Monster/jsboss5_2", "Monster/jsboss5_fj", "Monster/js4dz"})
            for (const char* ext : {".png", ".plist"}) CopyFromPack(std::string(set) + ext);
        for (const char* file :
             {"Monster/jsboss5.json", "Monster/jsboss5_fj.json", "Monster/js4dz.json"})
            CopyFromPack(file);
    }
    // A one-screen arena with boss 5 at x 600; the hero stands at `heroX`, on a ledge of that
    // top when `ledge` is above the ground. The boss spawns on the first frame.
    CGameControler* Arena(float heroX, float ledge = 0.f) {
        MapPlan plan;
        plan.screens = 1;
        plan.rects = {{0.f, 0.f, 800.f, kGroundTop}};
        if (ledge > 0.f) plan.rects.push_back({heroX - 60.f, ledge - 10.f, 120.f, 10.f});
        plan.spawns = {{IdOf(kBoss5), kBossX, kFeetY}};
        CGameControler* game = Start(plan, heroX, heroX);
        if (ledge > 0.f) game->m_fHeroY = ledge + 0.7f;
        m_fullHealth = game->m_iHealth;
        Step(1);
        return game;
    }
    // Steps with the hero's health topped up each frame: the hero outlives every test.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            m_game->m_iHealth = m_fullHealth;
            MonsterTest::Step(1);
        }
    }
    MonsterInfomation* Boss() {
        for (MonsterInfomation* m : m_game->m_vecMonster)
            if (m->type == kBoss5) return m;
        return nullptr;
    }
    // The frames (counted from the boss's first) on which the hero was hurt, up to `last`.
    std::vector<int> HurtFrames(int last, std::vector<int>* damage = nullptr) {
        std::vector<int> frames;
        for (int frame = 2; frame <= last; ++frame) {
            int before = m_game->m_iDamageTaken;
            Step(1);
            if (m_game->m_iDamageTaken == before) continue;
            frames.push_back(frame);
            if (damage) damage->push_back(m_game->m_iDamageTaken - before);
        }
        return frames;
    }
    // Runs the troop show from the frame the budget is spent; the new monsters in order.
    std::vector<MonsterInfomation*> RunTroopShow(std::vector<int>* frames = nullptr) {
        MonsterInfomation* boss = Boss();
        m_game->MonsterBeAttack(boss, 11001, 2);
        std::vector<MonsterInfomation*> called;
        for (int frame = 1; frame <= 14 * 71 + 5; ++frame) {
            size_t before = m_game->m_vecMonster.size();
            Step(1);
            for (size_t i = before; i < m_game->m_vecMonster.size(); ++i) {
                called.push_back(m_game->m_vecMonster[i]);
                if (frames) frames->push_back(frame);
            }
        }
        return called;
    }

    int m_fullHealth = 0;
};

TEST_F(Boss5Test, ItSpawnsWithItsTimersAndHoldsTheHeroLeftOfItsWalls) {
    CGameControler* game = Arena(100.f);
    const MonsterInfomation* boss = Boss();
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(boss->pArmature, nullptr);
    EXPECT_FLOAT_EQ(game->m_fLimitX, kBossX - 195.f);
    // The first frame has counted the swipe's cooldown and the slams' wait down once.
    const int expected[6] = {0, 399, 199, 0, 11000, 100};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(boss->bossTimer[i], expected[i]) << "T" << i;
    EXPECT_TRUE(boss->damageable);
    EXPECT_EQ(boss->dir, -1);
}

TEST_F(Boss5Test, SlamsComeInSeriesOfTwoOrThreeWithThirtyDamageEach) {
    Arena(100.f);  // beyond the swipe's 320 px, standing on the boss's ground
    std::vector<int> damage;
    std::vector<int> hurt = HurtFrames(2600, &damage);
    // The first slam starts once the 200 frames of waiting have run; its wave lands 30 frames
    // in; the next slam of a series follows 152 frames on, a new series 451 frames on.
    ASSERT_GE(hurt.size(), 5u);
    EXPECT_EQ(hurt[0], 231);
    EXPECT_EQ(hurt[1], 383);
    int inSeries = 1;
    for (size_t i = 1; i < hurt.size(); ++i) {
        SCOPED_TRACE("slam " + std::to_string(i));
        int gap = hurt[i] - hurt[i - 1];
        if (gap == 152) {
            ++inSeries;
        } else {
            EXPECT_EQ(gap, 451);
            EXPECT_GE(inSeries, 2);
            EXPECT_LE(inSeries, 3);
            inSeries = 1;
        }
    }
    for (int d : damage) EXPECT_EQ(d, 30);
}

// The slam's shock wave runs along the boss's ground: a hero within 42 px of its y + 40.
struct WaveCase {
    const char* name;
    float ledge;  // 0: the hero stands on the ground
    int damage;
};

class Boss5WaveTest : public Boss5Test, public ::testing::WithParamInterface<WaveCase> {};

TEST_P(Boss5WaveTest, TheShockWaveHurtsOnTheBossGroundOnly) {
    const WaveCase& c = GetParam();
    CGameControler* game = Arena(100.f, c.ledge);
    std::vector<int> hurt = HurtFrames(240);
    EXPECT_EQ(game->m_iDamageTaken, c.damage);
    if (c.damage > 0) {
        EXPECT_EQ(hurt, std::vector<int>{231});
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, Boss5WaveTest,
                         ::testing::Values(WaveCase{"ground", 0.f, 30},
                                           WaveCase{"lowLedge", 82.f, 30},
                                           WaveCase{"highLedge", 130.f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The swipe starts within 320 px and lands 29 frames later within 350 × 100 px.
struct SwipeCase {
    const char* name;
    float heroX;
    float ledge;
    bool starts;
    int damage;
};

class Boss5SwipeTest : public Boss5Test, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(Boss5SwipeTest, TheSwipeStartsCloseAndHitsOnItsFrame) {
    const SwipeCase& c = GetParam();
    CGameControler* game = Arena(c.heroX, c.ledge);
    MonsterInfomation* boss = Boss();
    boss->bossTimer[2] = kPlenty;  // no slams: the swipe alone
    std::vector<int> hurt = HurtFrames(700);
    if (c.damage > 0) {
        // Its cooldown of 400 runs out on frame 400; the next swipe comes 200 frames after
        // the last one ended.
        EXPECT_EQ(hurt, (std::vector<int>{429, 689}));
    }
    EXPECT_EQ(game->m_iDamageTaken, 2 * c.damage);
    EXPECT_EQ(boss->bossTimer[1] < 0, c.starts);  // on frame 700 the second swipe runs
}

INSTANTIATE_TEST_SUITE_P(Reach, Boss5SwipeTest,
                         ::testing::Values(SwipeCase{"close", 350.f, 0.f, true, 30},
                                           SwipeCase{"tooFarToStart", 270.f, 0.f, false, 0},
                                           SwipeCase{"aboveItsReach", 350.f, 150.f, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Boss5Test, TheTroopShowCallsItsKindsAndAircraftThenWaitsWithAFullBudget) {
    Arena(100.f);
    MonsterInfomation* boss = Boss();
    boss->bossTimer[2] = kPlenty;
    Step(1);
    std::vector<int> frames;
    std::vector<MonsterInfomation*> called = RunTroopShow(&frames);
    ASSERT_EQ(called.size(), 14u);
    const float hatches[5][2] = {{-48, 125}, {17, 113}, {-57, 97}, {20, 140}, {-12, 143}};
    for (int step = 1; step <= 14; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        const MonsterInfomation* m = called[size_t(step - 1)];
        // Each step takes 71 frames; its call comes 10 frames in, answered the next frame.
        EXPECT_EQ(frames[size_t(step - 1)], 12 + 71 * (step - 1));
        if (step <= 8) {
            EXPECT_TRUE(m->type == 2 || m->type == 3 || m->type == 7) << m->type;
        } else if (step == 9) {
            EXPECT_EQ(m->type, 15);
        } else {
            EXPECT_EQ(m->type, kAircraft);
        }
        float dx = step <= 9 ? -170.f : hatches[step - 10][0];
        float dy = step <= 9 ? 0.f : hatches[step - 10][1];
        EXPECT_FLOAT_EQ(m->homeX, float(int(boss->x + dx)));
        EXPECT_FLOAT_EQ(m->homeY, float(int(boss->y + dy)));
    }
    EXPECT_EQ(boss->bossTimer[0], -1);
    EXPECT_EQ(boss->bossTimer[4], 11000);
    EXPECT_FALSE(boss->damageable);
}

TEST_F(Boss5Test, TheShowAnimatesTheDoorThenEachHatch) {
    Arena(100.f);
    MonsterInfomation* boss = Boss();
    boss->bossTimer[2] = kPlenty;
    m_game->MonsterBeAttack(boss, 11001, 2);
    for (int step = 1; step <= 14; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        Step(1);  // the step's first frame
        EXPECT_EQ(boss->bossTimer[0], step);
        EXPECT_EQ(boss->anim, step <= 9 ? 2 : step - 7);
        EXPECT_FALSE(boss->damageable);
        Step(70);
    }
}

// Row 17: the boss waits while the hero's list holds other monsters, and a monster that has
// been deleted is no longer counted.
TEST_F(Boss5Test, AfterTheShowItWaitsUntilItsTroopsAreGone) {
    CGameControler* game = Arena(100.f);
    MonsterInfomation* boss = Boss();
    boss->bossTimer[2] = kPlenty;
    RunTroopShow();
    Step(200);
    EXPECT_EQ(boss->bossTimer[0], -1);
    EXPECT_EQ(boss->anim, 0);
    EXPECT_FALSE(boss->damageable);
    std::vector<MonsterInfomation*> troops(game->m_vecMonster.begin() + 1,
                                           game->m_vecMonster.end());
    ASSERT_EQ(troops.size(), 14u);
    for (size_t i = 1; i < troops.size(); ++i) game->MonsterBeAttack(troops[i], kPlenty, 2);
    Step(5);  // the fallen are deleted; one troop still stands
    EXPECT_EQ(game->m_vecMonster.size(), 2u);
    EXPECT_EQ(game->GetHero()->MonsterCount(), 2);
    EXPECT_EQ(boss->bossTimer[0], -1);
    game->MonsterBeAttack(troops[0], kPlenty, 2);
    Step(2);
    ASSERT_EQ(game->m_vecMonster.size(), 1u);
    EXPECT_EQ(game->GetHero()->MonsterCount(), 1);
    EXPECT_EQ(boss->bossTimer[0], 0);
    EXPECT_TRUE(boss->damageable);
    EXPECT_EQ(boss->bossTimer[4], 11000);
}

TEST_F(Boss5Test, ARunningSwipeIsFinishedBeforeTheTroopsCome) {
    Arena(350.f);
    MonsterInfomation* boss = Boss();
    boss->bossTimer[2] = kPlenty;
    Step(409);  // ten frames into the first swipe
    ASSERT_LT(boss->bossTimer[1], 0);
    m_game->MonsterBeAttack(boss, 11001, 2);
    Step(45);
    EXPECT_EQ(boss->bossTimer[0], 0);
    Step(10);
    EXPECT_EQ(boss->bossTimer[0], 1);
    EXPECT_EQ(m_game->m_iDamageTaken, 30);
}

// The aircraft alone, called in at a point with its timers set for the case.
class AircraftTest : public Boss5Test {
protected:
    MonsterInfomation* Call(float heroX, float x, float y) {
        MapPlan plan;
        plan.screens = 1;
        plan.rects = {{0.f, 0.f, 800.f, kGroundTop}};
        CGameControler* game = Start(plan, heroX, heroX);
        m_fullHealth = game->m_iHealth;
        game->m_iSummon = kAircraft + 1;
        game->m_iSummonX = int(x);
        game->m_iSummonY = int(y);
        Step(1);
        MonsterInfomation* m = game->m_vecMonster.at(0);
        m->appearDelay = 0;
        return m;
    }
};

// Row 18: the shot aims at the hero's chest at 6 px a frame, straight down from overhead.
struct ShotCase {
    const char* name;
    float dx, dy;  // the aircraft from the hero's chest
};

class AircraftShotTest : public AircraftTest, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(AircraftShotTest, TheShotFliesAtTheChestAtSixPixelsAFrame) {
    const ShotCase& c = GetParam();
    const float heroX = 300.f, chest = kFeetY + 40.f;
    MonsterInfomation* m = Call(heroX, heroX + c.dx, chest + c.dy);
    m->bossTimer[0] = 0;    // done rising
    m->bossTimer[2] = 11;   // the shot 21 frames on
    m->bossTimer[6] = 200;  // content to stay where it is
    Step(20);
    EXPECT_TRUE(m_game->m_vecChopper.empty());
    Step(1);
    ASSERT_EQ(m_game->m_vecChopper.size(), 1u);
    const Chopper* shot = m_game->m_vecChopper[0];
    EXPECT_EQ(shot->kind, kBoss5);
    EXPECT_EQ(shot->damage, 5);
    ASSERT_TRUE(std::isfinite(shot->vx) && std::isfinite(shot->vy));
    EXPECT_NEAR(std::hypot(shot->vx, shot->vy), 6.f, 1e-4f);
    // It points from where it left toward the chest.
    float fromX = shot->x - shot->vx * float(shot->age);
    float fromY = shot->y - shot->vy * float(shot->age);
    float toX = heroX - fromX, toY = chest - fromY;
    EXPECT_NEAR(shot->vx * toY - shot->vy * toX, 0.f, 1e-2f);
    EXPECT_GT(shot->vx * toX + shot->vy * toY, 0.f);
    if (c.dx == 0.f) {
        EXPECT_EQ(shot->vx, 0.f);
    }
    EXPECT_EQ(shot->dir, c.dx > 0.f ? -1 : 1);
    int frames = 0;
    while (m_game->m_iDamageTaken == 0 && ++frames < 200) Step(1);
    EXPECT_EQ(m_game->m_iDamageTaken, 5);
}

INSTANTIATE_TEST_SUITE_P(Aims, AircraftShotTest,
                         ::testing::Values(ShotCase{"straightDown", 0.f, 200.f},
                                           ShotCase{"fromTheRight", 300.f, 200.f},
                                           ShotCase{"fromTheLeft", -250.f, 150.f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AircraftTest, ItRisesOutOfTheFortressThenClosesInAtOnePixelAFrame) {
    MonsterInfomation* m = Call(100.f, 700.f, 165.f);
    m->bossTimer[6] = 0;
    Step(50);
    EXPECT_FLOAT_EQ(m->y, 265.f);  // 2 px a frame until 100 px up
    EXPECT_FLOAT_EQ(m->x, 650.f);
    EXPECT_EQ(m->bossTimer[0], 0);
    Step(10);
    EXPECT_FLOAT_EQ(m->y, 275.f);  // on toward its hover height at 1 px a frame
    EXPECT_FLOAT_EQ(m->x, 640.f);
    EXPECT_EQ(m->anim, 1);
}

// Below 161 health it waits 50 frames, dives at 10 px a frame for the point where the hero
// stood when the dive began, and crashes there or at the hero.
struct DiveCase {
    const char* name;
    int hp;
    float heroMovesTo;  // 0: the hero stays
    bool dives;
    int damage;
};

class AircraftDiveTest : public AircraftTest, public ::testing::WithParamInterface<DiveCase> {};

TEST_P(AircraftDiveTest, ItDivesAtTheRememberedPoint) {
    const DiveCase& c = GetParam();
    MonsterInfomation* m = Call(200.f, 600.f, 300.f);
    m->hp = c.hp;
    m->bossTimer[2] = kPlenty;  // no shots
    Step(49);
    EXPECT_EQ(m->bossTimer[5], c.dives ? 1 : 50);
    Step(1);
    if (!c.dives) {
        EXPECT_EQ(m->bossTimer[5], 50);
        return;
    }
    EXPECT_EQ(m->bossTimer[3], 200);
    EXPECT_EQ(m->bossTimer[4], int(kFeetY));
    EXPECT_NEAR(std::hypot(m->vx, m->vy), 10.f, 1e-4f);
    EXPECT_LT(m->vy, 0.f);
    if (c.heroMovesTo > 0.f) PutHero(c.heroMovesTo, 0.f);
    float lastX = m->x;
    int frames = 0;
    while (m->active && ++frames < 100) {
        lastX = m->x;
        Step(1);
    }
    EXPECT_FALSE(m->active);
    EXPECT_NEAR(lastX + m->vx, 200.f, 70.f);
    EXPECT_EQ(m_game->m_iDamageTaken, c.damage);
}

INSTANTIATE_TEST_SUITE_P(Health, AircraftDiveTest,
                         ::testing::Values(DiveCase{"healthy", 161, 0.f, false, 0},
                                           DiveCase{"heroStays", 160, 0.f, true, 30},
                                           DiveCase{"heroRunsOff", 160, 500.f, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
