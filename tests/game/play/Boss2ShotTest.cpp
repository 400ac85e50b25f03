// Boss 2 on its one-screen level with the whole content pack, drawn at 800 x 480: a beam out of
// one part while another lies fallen, and the boss bar without the fallen part's marker.
#include <gtest/gtest.h>

#include "PackShotFixture.h"
#include "play/CGameControler.h"
#include "play/MonsterTables.h"

namespace {

constexpr int kBoss2Level = 56;

class Boss2ShotTest : public leveltest::PackShotTest {
protected:
    Boss2ShotTest() : PackShotTest("boss2") {}
    MonsterInfomation* StartBoss() {
        StartLevel(kBoss2Level, 0);
        m_game->m_bAutoFight = false;
        for (int i = 0; i < 600; ++i) {
            FramesAlive(1);
            for (MonsterInfomation* m : m_game->m_vecMonster)
                if (m->type == kBoss2 && m->appearDelay == 0) return m;
        }
        return nullptr;
    }
};

TEST_F(Boss2ShotTest, ABeamOutWhileAPartLiesFallen) {
    MonsterInfomation* boss = StartBoss();
    ASSERT_NE(boss, nullptr);
    // The hero in the freeze beam's reach, left of the boss.
    m_game->m_fHeroX = boss->x - 300.f;
    // The front part falls; the first part's beam comes next.
    ASSERT_EQ(m_game->MonsterBeAttack(boss, boss->partHp[2] + 1, 0), 0);
    ASSERT_FALSE(boss->partAlive[2]);
    for (int i = 0; i < 6; ++i)
        if (boss->bossTimer[i] < 1000) boss->bossTimer[i] = 2000;
    boss->bossTimer[3] = 1;
    FramesAlive(1 + 20 + 5);  // the fall played out, the beam charged and shown
    ASSERT_NE(m_game->m_pBossBeam[0], nullptr);
    EXPECT_TRUE(boss->partAlive[0]);
    EXPECT_TRUE(boss->partAlive[1]);
    Shoot("boss2_beam_fallen_part");
}

}  // namespace
