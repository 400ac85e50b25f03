/*
 * Sets one of boss 4's timers close to zero, steps the game and checks the frame, damage and
 * animation of the move that follows. T0 runs the jump, T1 the bursts, T2 the opening stand and T3
 * the punch; T4 holds a value of the current jump and T5 the bursts still to come. A move set to 1
 * starts on the next step and then counts on below zero until it ends and its timer gets a new
 * wait. Health of 15000 or less switches the boss to its enraged mood, which changes its bursts
 * and stops the jump's count.
 */
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "BossProgramFixture.h"

namespace {

using namespace bosstest;

constexpr float kBossX = 600.f;
constexpr float kFarHeroX = 300.f;  // out of the punch's reach

class Boss4Test : public BossProgramTest {
protected:
    // The base setup goes first, since the bullet's folder is made under its `m_folder`.
    void SetUp() override {
        BossProgramTest::SetUp();
        std::filesystem::create_directories(std::filesystem::path(m_folder) / "bullet/10");
        CopyFromPack("bullet/10/1.png");
    }
    // The boss with every move put off; the hero has health enough for every hit.
    MonsterInfomation* Boss(float heroX) {
        MonsterInfomation* boss = StartBoss(kBoss4, kBossX, heroX);
        // A failed spawn is handed on as null for the test's own assert, before any timer is
        // touched.
        if (!boss) return nullptr;
        m_game->m_iHealth = 10000;
        // T2 is left at its spawn value, so a test that depends on the boss walking or standing
        // sets it itself.
        for (int i : {0, 1, 3}) boss->bossTimer[i] = 5000;
        return boss;
    }
};

TEST_F(Boss4Test, SpawnsWithItsTimersAndStandsItsFirst100Frames) {
    // StartBoss is called directly because Boss() would overwrite three of the timers checked
    // here.
    MonsterInfomation* boss = StartBoss(kBoss4, kBossX, kFarHeroX);
    ASSERT_NE(boss, nullptr);
    // The spawn frame has already counted once.
    EXPECT_EQ(std::vector<int>(boss->bossTimer, boss->bossTimer + 6),
              (std::vector<int>{399, 269, 99, 99, 0, 0}));
    EXPECT_EQ(boss->anim, 1);
    // Frames 2 to 99 pass without a move; the single step after them is frame 100.
    Step(98);
    EXPECT_FLOAT_EQ(boss->x, kBossX);
    Step(1);
    EXPECT_EQ(boss->anim, 2);  // on its 100th frame it walks up to the hero
    EXPECT_FLOAT_EQ(boss->x, kBossX - 1.f);
}

TEST_F(Boss4Test, At15000HealthItIsEnragedNoLongerJumpsOrWalksAndStands) {
    MonsterInfomation* boss = Boss(kFarHeroX);
    ASSERT_NE(boss, nullptr);
    boss->bossTimer[0] = 50;
    // With the opening stand used up the boss walks at once, which the animation 2 below confirms.
    boss->bossTimer[2] = 0;
    boss->hp = 15001;
    Step(10);
    EXPECT_EQ(boss->bossTimer[0], 40);
    EXPECT_EQ(boss->anim, 2);
    float x = boss->x;
    boss->hp = 15000;
    // More than the 40 frames left on T0: if the count still ran, a jump would have started by
    // now.
    Step(100);
    EXPECT_EQ(boss->bossTimer[0], 40);  // the jump's count waits
    EXPECT_EQ(boss->anim, 9);
    EXPECT_FLOAT_EQ(boss->x, x);
    EXPECT_EQ(m_game->m_iDamageTaken, 0);
}

// Each landing hits once, a hero at its own height over the boss's feet, wherever it stands.
struct JumpCase {
    const char* name;
    // The variant wanted: 4 is the high jump, 5 the low one.
    int anim;
    float heroRise;
    bool hurt;
};

class Boss4JumpTest : public Boss4Test, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(Boss4JumpTest, TheLandingHitsOnceByHeight) {
    const JumpCase& c = GetParam();
    MonsterInfomation* boss = Boss(kFarHeroX);
    ASSERT_NE(boss, nullptr);
    // Draw jumps until the case's variant comes up.
    for (int tries = 0; tries < 64 && boss->anim != c.anim; ++tries) {
        // Each try starts a fresh jump, and the step that starts it also picks the variant. The
        // hero is held far up meanwhile. After 64 tries the loop gives up, and the assert below it
        // reports the missing variant.
        boss->bossTimer[0] = 1;
        HoldHeroInAir(kFarHeroX, kFeetY + 400.f);
        Step(1);
        // A started move goes from 1 straight to -1, so 0 here would mean that no jump began.
        ASSERT_EQ(boss->bossTimer[0], -1);
    }
    ASSERT_EQ(boss->anim, c.anim);
    // The highest catches listed in the cases lie 80 above this value: 100 + 80 = 180 and 40 + 80
    // = 120.
    EXPECT_EQ(boss->bossTimer[4], c.anim == 4 ? 100 : 40);
    std::vector<int> hits;
    for (int frame = 1; frame <= 100; ++frame) {
        int damage = m_game->m_iDamageTaken;
        // The height is taken from the boss anew on each frame, so the hero's rise over its feet
        // stays the same even when the boss moves.
        HoldHeroInAir(kFarHeroX, boss->y + c.heroRise);
        Step(1);
        if (m_game->m_iDamageTaken != damage) hits.push_back(m_game->m_iDamageTaken - damage);
        // The step that started the jump left T0 at -1, so 80 more bring it to -81. The next one
        // ends the jump and sets the wait of 200.
        if (frame == 80) {
            EXPECT_EQ(boss->bossTimer[0], -81);
        }
        if (frame == 81) {
            EXPECT_EQ(boss->bossTimer[0], 200);
        }
    }
    // One entry for each frame with damage: a landing that hurt on two frames would give two
    // entries.
    EXPECT_EQ(hits, c.hurt ? std::vector<int>{50} : std::vector<int>{});
}

// The cases at 120 and 121 pin the low jump's upper edge to the pixel.
INSTANTIATE_TEST_SUITE_P(
    Variants, Boss4JumpTest,
    ::testing::Values(JumpCase{"high_misses_a_hero_on_the_ground", 4, 0.f, false},
                      JumpCase{"high_catches_a_jumping_hero", 4, 100.f, true},
                      JumpCase{"high_reaches_180_up", 4, 180.f, true},
                      JumpCase{"low_catches_a_hero_on_the_ground", 5, 0.f, true},
                      JumpCase{"low_reaches_120_up", 5, 120.f, true},
                      JumpCase{"low_misses_a_hero_higher", 5, 121.f, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Bursts of two bullets, their muzzles and speeds by mood.
struct BurstCase {
    const char* name;
    int hp;
    int anim;
    // For each bullet, the distance left of the boss and the height above its feet.
    float muzzles[2][2];
    // `vx` is given as a plain speed and negated in the test, as the boss fires to the left; `vy`
    // keeps its sign, so -2.3 is downward.
    float vx, vy;
};

class Boss4BurstTest : public Boss4Test, public ::testing::WithParamInterface<BurstCase> {};

TEST_P(Boss4BurstTest, EachBurstFiresTwoBulletsAtItsMoodsSpeed) {
    const BurstCase& c = GetParam();
    MonsterInfomation* boss = Boss(kFarHeroX);
    ASSERT_NE(boss, nullptr);
    boss->hp = c.hp;
    boss->bossTimer[1] = 1;
    HoldHeroInAir(kFarHeroX, 400.f);
    Step(1);
    EXPECT_EQ(boss->anim, c.anim);
    // T5 counts the bursts after the current one, so a total of 3 to 5 means that 2 to 4 was
    // drawn.
    int bursts = boss->bossTimer[5] + 1;  // the first and those drawn after it
    ASSERT_GE(bursts, 3);
    ASSERT_LE(bursts, 5);
    Step(10);
    ASSERT_EQ(m_game->m_vecChopper.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const Chopper* b = m_game->m_vecChopper[size_t(i)];
        EXPECT_EQ(b->kind, 14);
        EXPECT_EQ(b->damage, 10);
        // For a boss at 600 the first normal bullet is expected at 600 - 129 - 7.3 = 463.7, and
        // 113 - 2.3 = 110.7 above its feet.
        EXPECT_FLOAT_EQ(b->x, boss->x - c.muzzles[i][0] + c.vx * -1.f);  // it flew one frame
        EXPECT_FLOAT_EQ(b->y, boss->y + c.muzzles[i][1] + c.vy);
        EXPECT_FLOAT_EQ(b->vx, -c.vx);
        EXPECT_FLOAT_EQ(b->vy, c.vy);
    }
    // The next bursts follow at once, 31 frames apart; then a pause of 250.
    int fired = 0;
    size_t before = m_game->m_vecChopper.size();
    // Eleven frames are done. Later bursts fire on frames 42, 73 and so on, and a series of three
    // ends on frame 93, where the loop stops just as T1 takes its new wait of 250.
    for (int frame = 12; frame <= 31 * bursts; ++frame) {
        HoldHeroInAir(kFarHeroX, 400.f);
        Step(1);
        if (m_game->m_vecChopper.size() > before) {
            ++fired;
            EXPECT_EQ((frame - 11) % 31, 0) << frame;
        }
        // Taken again on each frame, so that bullets which have left do not hide a later burst.
        before = m_game->m_vecChopper.size();
    }
    EXPECT_EQ(fired, bursts - 1);
    EXPECT_EQ(boss->bossTimer[1], 250);
}

INSTANTIATE_TEST_SUITE_P(
    Moods, Boss4BurstTest,
    ::testing::Values(BurstCase{"normal", 40000, 6, {{129.f, 113.f}, {148.f, 124.f}}, 7.3f, -2.3f},
                      BurstCase{"enraged", 15000, 10, {{138.f, 90.f}, {107.f, 80.f}}, 8.f, 0.f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Boss4Test, ThePunchHitsAHeroInReachFor30Once) {
    MonsterInfomation* boss = Boss(kBossX - 100.f);
    ASSERT_NE(boss, nullptr);
    boss->bossTimer[3] = 1;
    Step(1);
    EXPECT_EQ(boss->bossTimer[3], -1);
    EXPECT_EQ(boss->anim, 3);
    std::vector<int> hits;
    for (int frame = 1; frame <= 60; ++frame) {
        int damage = m_game->m_iDamageTaken;
        Step(1);
        if (m_game->m_iDamageTaken != damage) hits.push_back(frame);
        // 30 is expected only on a frame just added to `hits`, and 0 on the others; the list check
        // after the loop rules out a second hit.
        EXPECT_EQ(m_game->m_iDamageTaken - damage, hits.empty() || hits.back() != frame ? 0 : 30);
    }
    EXPECT_EQ(hits, std::vector<int>{20});
    // The punch ends on frame 41 with a wait of 200, and the 19 frames after it leave 181.
    EXPECT_EQ(boss->bossTimer[3], 200 - (60 - 41));
}

TEST_F(Boss4Test, ThePunchWaitsForAHeroOutOfReach) {
    MonsterInfomation* boss = Boss(kBossX - 141.f);
    ASSERT_NE(boss, nullptr);
    // At 141 px a single 1 px step of its walk would bring the hero into reach.
    boss->bossTimer[2] = 5000;  // it stands
    boss->bossTimer[3] = 1;
    Step(50);
    // The timer stops at 0 and stays there, so the punch is ready and starts on the first step
    // after the hero comes within 140 px.
    EXPECT_EQ(boss->bossTimer[3], 0);
    EXPECT_EQ(m_game->m_iDamageTaken, 0);
    PutHero(kBossX - 140.f, 0.f);
    Step(1);
    EXPECT_EQ(boss->bossTimer[3], -1);
}

TEST_F(Boss4Test, WithoutItsArmatureItFightsUnseen) {
    MonsterInfomation* boss = Boss(kFarHeroX);
    ASSERT_NE(boss, nullptr);
    // As if its armature could not be made.
    m_game->GetHero()->RemoveMonster(boss->pArmature);
    // Cleared only after the removal, which needs the pointer to know what to take out.
    boss->pArmature = nullptr;
    boss->bossTimer[1] = 1;
    // The same eleven frames as in the burst test, with the same two bullets: the moves do not
    // depend on the armature.
    Step(11);
    EXPECT_EQ(boss->anim, 6);
    EXPECT_EQ(m_game->m_vecChopper.size(), 2u);
}

}  // namespace
