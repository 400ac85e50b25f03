/*
 * Runs a boss fight frame by frame and checks when each move hurts the hero, by how much, and when
 * that move falls due again. The fixture puts the pictures into the test's own folder and starts
 * the boss with its first four timers far from zero; a test then sets one timer to 0 to bring on a
 * single move. A helper pins the hero in place and lists hits as pairs of frame and damage, so a
 * whole timeline is compared at once. Timers read at the end show on which frame a move finished.
 */
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "BossProgramFixture.h"
#include "engine/armature/Armature.h"

namespace {

using namespace bosstest;

constexpr float kBossX = 700.f;
constexpr float kHeroX = 300.f;

class Boss6Test : public BossProgramTest {
protected:
    void SetUp() override {
        BossProgramTest::SetUp();
        namespace fs = std::filesystem;
        fs::create_directories(fs::path(m_folder) / "bullet/10");
        CopyFromPack("bullet/10/1.png");
        fs::create_directories(fs::path(m_folder) / "Animation/boss6skill");
        fs::copy(fs::path(QB_ASSETS_DIR) / "Animation/boss6skill",
                 fs::path(m_folder) / "Animation/boss6skill",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    // The boss with every move put off; the hero has health enough for every hit.
    MonsterInfomation* Boss(float heroX) {
        MonsterInfomation* boss = StartBoss(kBoss6, kBossX, heroX);
        // A null boss is handed on because gtest's ASSERT macros work only in functions returning
        // void; the tests check the pointer themselves.
        if (!boss) return nullptr;
        m_game->m_iHealth = 10000;
        // 5000 frames is longer than any test here runs, so only the timer a test changes
        // afterwards can bring on a move.
        for (int i = 0; i < 4; ++i) boss->bossTimer[i] = 5000;
        return boss;
    }
    // Steps `frames` frames with the hero held at (x, y); the frames on which it was hurt.
    std::vector<std::pair<int, int>> Hits(int frames, float x, float y) {
        // Frames count from 1 in each call, so a test that calls this twice must add the length of
        // the first run to the second run's frames.
        std::vector<std::pair<int, int>> hits;
        for (int frame = 1; frame <= frames; ++frame) {
            // The total is read before the step, so the difference is the damage of this one
            // frame, even if several hits fall together.
            int damage = m_game->m_iDamageTaken;
            HoldHeroInAir(x, y);
            Step(1);
            if (m_game->m_iDamageTaken != damage)
                hits.emplace_back(frame, m_game->m_iDamageTaken - damage);
        }
        return hits;
    }
};

TEST_F(Boss6Test, TheShadowsComeShootFromTheArenasEdgesAndGo) {
    MonsterInfomation* boss = Boss(kHeroX);
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(boss->pPart[0], nullptr);
    ASSERT_NE(boss->pPart[1], nullptr);
    EXPECT_FALSE(boss->pPart[0]->isVisible());
    // Slot 5 works the other way round from the move timers: a value above zero keeps the shadows
    // out, and they go when it has run down to 0.
    boss->bossTimer[5] = 1000;
    struct Shot {
        int frame;
        float x, vx;
    };
    std::vector<Shot> shots;
    for (int frame = 1; frame <= 1000; ++frame) {
        size_t before = m_game->m_vecChopper.size();
        HoldHeroInAir(kHeroX, 420.f);  // above every bullet
        Step(1);
        if (frame == 1) {
            EXPECT_TRUE(boss->pPart[0]->isVisible());
            EXPECT_TRUE(boss->pPart[1]->isVisible());
        }
        // New bullets are looked for from the old size onwards, so each is recorded only on the
        // frame it appears.
        for (size_t i = before; i < m_game->m_vecChopper.size(); ++i) {
            const Chopper* c = m_game->m_vecChopper[i];
            EXPECT_EQ(c->kind, 14);
            EXPECT_EQ(c->damage, 10);
            EXPECT_FLOAT_EQ(c->y, boss->y + 255.f - 2.3f);  // it flew one frame
            EXPECT_FLOAT_EQ(c->vy, -2.3f);
            // The bullet has already moved once when it is seen, so taking vx off again gives the
            // place it started from.
            shots.push_back({frame, c->x - c->vx, c->vx});
        }
    }
    // Each 100 frames, at remainders 85 and 80, one bullet from each edge.
    ASSERT_EQ(shots.size(), 10u * 2u * 2u - 4u + 4u);
    for (size_t i = 0; i < shots.size(); ++i) {
        SCOPED_TRACE(i);
        int cycle = int(i / 4), inCycle = int(i % 4);
        // Frame 1 sees the timer at 1000, so remainder 85 (985) falls on frame 16 and remainder 80
        // on frame 21; the next cycle gives 116 and 121.
        EXPECT_EQ(shots[i].frame, 1 + 15 + 100 * cycle + (inCycle < 2 ? 0 : 5));
        bool fromLeft = inCycle % 2 == 0;
        EXPECT_FLOAT_EQ(shots[i].x, fromLeft ? kBossX - 658.f : kBossX - 42.f);
        EXPECT_FLOAT_EQ(shots[i].vx, fromLeft ? 7.8f : -7.8f);
    }
    EXPECT_FALSE(boss->pPart[0]->isVisible());
    EXPECT_FALSE(boss->pPart[1]->isVisible());
    EXPECT_EQ(boss->bossTimer[5], 0);
}

TEST_F(Boss6Test, EachShockWaveHurtsAHeroOnTheFloorOnce) {
    MonsterInfomation* boss = Boss(kHeroX);
    ASSERT_NE(boss, nullptr);
    boss->bossTimer[0] = 0;
    // The first wave lands on the last of these 61 frames, while the wave picture still stands and
    // can be checked below.
    auto hits = Hits(61, kHeroX, kFeetY);
    EXPECT_EQ(boss->anim, 3);
    int waves = boss->bossTimer[4];
    ASSERT_GE(waves, 3);
    ASSERT_LE(waves, 7);
    // The wave stands on the boss's floor across the arena screen.
    ASSERT_NE(boss->pExtra, nullptr);
    EXPECT_FLOAT_EQ(boss->pExtra->getPositionX(), 400.f);
    EXPECT_FLOAT_EQ(boss->pExtra->getPositionY(), boss->y);
    EXPECT_FLOAT_EQ(boss->pExtra->getAnchorPoint().y, 0.f);
    // The number of waves varies, so the second run is sized from the count just read: 40 frames a
    // wave, which ends 40 frames after the last hit.
    for (auto [frame, damage] : Hits(40 * waves, kHeroX, kFeetY))
        hits.emplace_back(61 + frame, damage);
    std::vector<std::pair<int, int>> expected;
    // With three waves the hits fall on frames 61, 101 and 141, each for 10.
    for (int i = 0; i < waves; ++i) expected.emplace_back(61 + 40 * i, 10);
    EXPECT_EQ(hits, expected);
    EXPECT_EQ(boss->pExtra, nullptr);  // gone after the last wave
    EXPECT_EQ(boss->bossTimer[0], 800);
}

TEST_F(Boss6Test, AHeroOffTheFloorIsSparedTheWaves) {
    MonsterInfomation* boss = Boss(kHeroX);
    ASSERT_NE(boss, nullptr);
    boss->bossTimer[0] = 0;
    // Long enough for seven waves, the largest number allowed, so no late wave is missed.
    EXPECT_TRUE(Hits(61 + 40 * 7, kHeroX, kFeetY + 21.f).empty());
}

TEST_F(Boss6Test, WithoutTheWavePictureTheWavesStillRun) {
    // This must come before the boss starts; it removes only the copy that SetUp made, not the
    // assets.
    std::filesystem::remove_all(std::filesystem::path(m_folder) / "Animation/boss6skill");
    MonsterInfomation* boss = Boss(kHeroX);
    ASSERT_NE(boss, nullptr);
    boss->bossTimer[0] = 0;
    auto hits = Hits(61, kHeroX, kFeetY);
    EXPECT_EQ(hits, (std::vector<std::pair<int, int>>{{61, 10}}));
}

// The slam hurts once, within 240 px across and 150 px up, from its 22nd frame to its 50th.
struct SlamCase {
    const char* name;
    float dx, rise;
    bool hurt;
};

class Boss6SlamTest : public Boss6Test, public ::testing::WithParamInterface<SlamCase> {};

TEST_P(Boss6SlamTest, TheSlamHits50Once) {
    const SlamCase& c = GetParam();
    MonsterInfomation* boss = Boss(kBossX - c.dx);
    ASSERT_NE(boss, nullptr);
    boss->bossTimer[2] = 0;
    // The hero stays in the zone for the whole move, so a second hit would show up as an extra
    // pair.
    auto hits = Hits(60, boss->x - c.dx, boss->y + c.rise);
    using Hit = std::pair<int, int>;
    const std::vector<Hit> expected = c.hurt ? std::vector<Hit>{{22, 50}} : std::vector<Hit>{};
    EXPECT_EQ(hits, expected);
    // The timer goes back to 600 on frame 52 and counts down for the 8 frames left, giving 592.
    EXPECT_EQ(boss->bossTimer[2], 600 - (60 - 52));
}

INSTANTIATE_TEST_SUITE_P(Reach, Boss6SlamTest,
                         ::testing::Values(SlamCase{"close", 50.f, 0.f, true},
                                           SlamCase{"at_240", 240.f, 0.f, true},
                                           SlamCase{"beyond_240", 241.f, 0.f, false},
                                           SlamCase{"up_to_150", 50.f, 150.f, true},
                                           SlamCase{"higher", 50.f, 151.f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The heal adds 5000 up to full health and the bar shows health x 92 / full + 1 per cent.
struct HealCase {
    const char* name;
    int hp;
    int healed;
    int bar;
};

class Boss6HealTest : public Boss6Test, public ::testing::WithParamInterface<HealCase> {};

TEST_P(Boss6HealTest, TheHealIsCappedAtFullHealthAndShownOnTheBar) {
    const HealCase& c = GetParam();
    MonsterInfomation* boss = Boss(kHeroX);
    ASSERT_NE(boss, nullptr);
    boss->hp = c.hp;
    boss->bossTimer[3] = 0;
    Step(1);
    EXPECT_EQ(boss->hp, c.healed);
    EXPECT_EQ(m_game->m_iBossBarPercent, c.bar);
    EXPECT_EQ(boss->anim, 8);
    Step(29);
    EXPECT_EQ(boss->bossTimer[5], 0);
    Step(1);
    EXPECT_EQ(boss->bossTimer[5], 1000);  // the shadows are called; they come on the next frame
    Step(16);
    EXPECT_EQ(boss->bossTimer[3], 2400);
}

// 20000 + 5000 = 25000, and 25000 x 92 / 60000 is 38 in whole numbers, plus 1 makes 39. From 57000
// the sum would pass 60000, so it stops there and the bar shows 92 + 1.
INSTANTIATE_TEST_SUITE_P(Health, Boss6HealTest,
                         ::testing::Values(HealCase{"wounded", 20000, 25000, 39},
                                           HealCase{"near_full", 57000, 60000, 93},
                                           HealCase{"full", 60000, 60000, 93}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Boss6Test, ThePunchHits30OnceAtAHeroInReach) {
    MonsterInfomation* boss = Boss(kBossX - 120.f);
    ASSERT_NE(boss, nullptr);
    boss->bossTimer[1] = 0;
    Step(1);
    EXPECT_EQ(boss->anim, 4);
    // One frame of the move has already run, so frame 31 here is the 32nd frame of the punch.
    auto hits = Hits(50, kBossX - 120.f, kFeetY);
    EXPECT_EQ(hits, (std::vector<std::pair<int, int>>{{31, 30}}));
    // Reset to 200 on frame 41 of this run, then 9 frames of countdown leave 191.
    EXPECT_EQ(boss->bossTimer[1], 200 - (50 - 41));
}

TEST_F(Boss6Test, WithNoMoveDueItWalksUpToTheHeroAt2PxAFrame) {
    MonsterInfomation* boss = Boss(kHeroX);
    ASSERT_NE(boss, nullptr);
    float x = boss->x;
    Step(10);
    EXPECT_FLOAT_EQ(boss->x, x - 20.f);
    EXPECT_EQ(boss->anim, 1);
    EXPECT_EQ(boss->bossTimer[0], 5000 - 10);
    // At 70 px from the hero the boss is near enough to stand still, so the next step must leave x
    // alone.
    boss->x = kHeroX + 70.f;
    Step(1);
    EXPECT_EQ(boss->anim, 0);
    EXPECT_FLOAT_EQ(boss->x, kHeroX + 70.f);
}

}  // namespace
