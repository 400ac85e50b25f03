// Bosses 3, 4 and 6 on their one-screen levels with the whole content pack, drawn at 800 x 480:
// boss 3's fire and its stomp, boss 4's bursts in both moods, boss 6's shadows and its waves.
#include <gtest/gtest.h>

#include <string>

#include "PackShotFixture.h"
#include "app/GameApp.h"
#include "engine/scene/Director.h"
#include "play/CGameControler.h"
#include "play/MonsterTables.h"

namespace {

constexpr int kBoss3Level = 57;
constexpr int kBoss4Level = 58;
constexpr int kBoss6Level = 60;

class Boss346ShotTest : public leveltest::PackShotTest {
protected:
    Boss346ShotTest() : PackShotTest("boss346") {}
    // Starts `level` and waits until its boss of `kind` is on the map.
    MonsterInfomation* StartLevel(int level, int kind) {
        PackShotTest::StartLevel(level, 0);
        m_game->m_bAutoFight = false;
        for (int i = 0; i < 600; ++i) {
            Frames(1);
            for (MonsterInfomation* m : m_game->m_vecMonster)
                if (m->type == kind && m->appearDelay == 0) return m;
        }
        return nullptr;
    }
    void Frames(int frames) { FramesAlive(frames); }
};

TEST_F(Boss346ShotTest, Boss3BreathesFire) {
    MonsterInfomation* boss = StartLevel(kBoss3Level, kBoss3);
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(boss->pArmature, nullptr);
    boss->bossTimer[1] = 1;
    Frames(20 + 12);  // the fireball on its way, the breath still showing
    EXPECT_FALSE(m_game->m_vecChopper.empty());
    Shoot("boss3_fire");
}

TEST_F(Boss346ShotTest, Boss3Stomps) {
    MonsterInfomation* boss = StartLevel(kBoss3Level, kBoss3);
    ASSERT_NE(boss, nullptr);
    boss->secondForm = 1;
    boss->bossTimer[1] = 1;
    boss->bossTimer[3] = 2;
    Frames(1 + 70 + 45);  // coming down on the hero, its landing under way
    EXPECT_LT(boss->y - float(boss->bossTimer[5]), 100.f);
    Shoot("boss3_stomp");
}

TEST_F(Boss346ShotTest, Boss4BurstsInItsNormalMood) {
    MonsterInfomation* boss = StartLevel(kBoss4Level, kBoss4);
    ASSERT_NE(boss, nullptr);
    m_game->m_fHeroX = boss->x - 350.f;
    boss->bossTimer[0] = 5000;
    boss->bossTimer[1] = 1;
    Frames(1 + 31 + 16);  // the second burst's bullets out, the first on their way
    EXPECT_GE(m_game->m_vecChopper.size(), 3u);
    Shoot("boss4_normal_burst");
}

TEST_F(Boss346ShotTest, Boss4BurstsEnraged) {
    MonsterInfomation* boss = StartLevel(kBoss4Level, kBoss4);
    ASSERT_NE(boss, nullptr);
    m_game->m_fHeroX = boss->x - 350.f;
    boss->hp = 15000;
    boss->bossTimer[1] = 1;
    Frames(1 + 31 + 16);
    EXPECT_GE(m_game->m_vecChopper.size(), 3u);
    Shoot("boss4_enraged_burst");
}

TEST_F(Boss346ShotTest, Boss6WithItsShadowsOut) {
    MonsterInfomation* boss = StartLevel(kBoss6Level, kBoss6);
    ASSERT_NE(boss, nullptr);
    for (int i = 0; i < 4; ++i) boss->bossTimer[i] = 5000;
    boss->bossTimer[5] = 1000;
    Frames(125);  // the second volley in flight
    ASSERT_NE(boss->pPart[0], nullptr);
    EXPECT_TRUE(boss->pPart[0]->isVisible());
    Shoot("boss6_shadows");
}

TEST_F(Boss346ShotTest, Boss6SendsItsShockWaves) {
    MonsterInfomation* boss = StartLevel(kBoss6Level, kBoss6);
    ASSERT_NE(boss, nullptr);
    for (int i = 0; i < 4; ++i) boss->bossTimer[i] = 5000;
    boss->bossTimer[0] = 0;
    Frames(61 + 10);
    EXPECT_NE(boss->pExtra, nullptr);
    Shoot("boss6_waves");
}

}  // namespace
