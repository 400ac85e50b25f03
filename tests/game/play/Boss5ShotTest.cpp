// Boss 5 on its one-screen level with the whole content pack, drawn at 800 x 480: the troop
// show with its aircraft out, and the swipe.
#include <gtest/gtest.h>

#include <string>

#include "PackShotFixture.h"
#include "app/GameApp.h"
#include "engine/scene/Director.h"
#include "play/CGameControler.h"
#include "play/MonsterTables.h"

namespace {

constexpr int kBoss5Level = 59;

class Boss5ShotTest : public leveltest::PackShotTest {
protected:
    Boss5ShotTest() : PackShotTest("boss5") {}
    void SetUp() override {
        PackShotTest::SetUp();
        StartLevel(kBoss5Level, 0);
        m_game->m_bAutoFight = false;
    }
    void Frames(int frames) { FramesAlive(frames); }
    MonsterInfomation* Boss() {
        for (MonsterInfomation* m : m_game->m_vecMonster)
            if (m->type == kBoss5) return m;
        return nullptr;
    }
};

TEST_F(Boss5ShotTest, TheTroopShowWithItsAircraftOut) {
    Frames(300);  // the drop-in lands and the boss is on the map
    MonsterInfomation* boss = Boss();
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(boss->pArmature, nullptr);
    boss->bossTimer[2] = 1000000;  // no slam in the picture
    m_game->MonsterBeAttack(boss, 11001, 2);
    Frames(71 * 12 + 40);  // into step 13: troops, the heavy soldier and three aircraft out
    EXPECT_EQ(boss->bossTimer[0], 13);
    int aircraft = 0;
    for (const MonsterInfomation* m : m_game->m_vecMonster) aircraft += m->type == kAircraft;
    EXPECT_EQ(aircraft, 4);
    Shoot("troop_show");
}

TEST_F(Boss5ShotTest, TheSwipe) {
    Frames(300);
    MonsterInfomation* boss = Boss();
    ASSERT_NE(boss, nullptr);
    boss->bossTimer[2] = 1000000;
    boss->bossTimer[1] = 1;
    m_game->m_fHeroX = boss->x - 260.f;
    Frames(33);  // the arm just through its sweep, the hero hit
    EXPECT_LT(boss->bossTimer[1], 0);
    Shoot("swipe");
}

}  // namespace
