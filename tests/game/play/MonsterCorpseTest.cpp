/*
 * Checks what becomes of dead monsters: lying for a time, rising again, bursting into parts or
 * burning to ashes. The corpses are put straight into the controller's monster list instead of
 * being killed, so a test picks the exact state and the frame at which it ends. A positive
 * corpseTimer counts frames down to removal or revival, while -1 makes the body go on the next
 * frame. The outcome shows in the monster and projectile lists and in the number of nodes on the
 * tile map.
 */
#include "MonsterFixture.h"
#include "play/MonsterTables.h"

namespace {

using namespace monstertest;

class MonsterCorpseTest : public MonsterTest {
protected:
    // A dead monster of `kind` lying at (500, ground).
    MonsterInfomation* AddCorpse(int kind, int corpseTimer) {
        // The new monster is handed to the controller's list and not deleted here, so the pointer
        // must not be followed once a step has removed it. `kind` indexes the monster tables and
        // must be a valid row.
        auto* m = new MonsterInfomation();
        m->type = kind;
        m->x = m->homeX = 500.f;
        m->y = m->homeY = kFeetY;
        m->halfWidth = kMonsterHalfWidth[kind];
        m->height = kMonsterHeight[kind];
        m->hp = 0;
        m->hpMax = kMonsterHp[kind];
        m->active = false;
        m->corpseTimer = corpseTimer;
        m_game->m_vecMonster.push_back(m);
        return m;
    }
    // Meant for differences: take it before and after a step, as the map has children of its own.
    size_t MapChildren() { return m_game->GetFront()->GetTileMap()->getChildren().size(); }
};

// Kinds 3 and 4 that rise again come back once, with half their health.
class SecondLifeTest : public MonsterCorpseTest, public ::testing::WithParamInterface<int> {};

TEST_P(SecondLifeTest, RisesOnceWithHalfItsHealth) {
    int kind = GetParam();
    CGameControler* game = Start(MapPlan{}, 200.f, 200.f);
    MonsterInfomation* m = AddCorpse(kind, 3);
    m->reviving = true;
    // With a timer of 3 the body still lies after two frames and rises on the third.
    Step(2);
    EXPECT_FALSE(m->active);
    Step(1);
    ASSERT_EQ(game->m_vecMonster.size(), 1u);
    EXPECT_TRUE(m->active);
    EXPECT_TRUE(m->enraged);
    EXPECT_FALSE(m->reviving);
    // Whole-number division, so an odd full health is rounded down.
    EXPECT_EQ(m->hp, kMonsterHp[kind] / 2);
    EXPECT_EQ(m->corpseTimer, 100);
    // Killed again, it stays down.
    m->active = false;
    // The timer is cut from 100 to 1 to end on the next frame; with reviving now cleared, the body
    // is removed instead of rising.
    m->corpseTimer = 1;
    Step(1);
    EXPECT_TRUE(game->m_vecMonster.empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, SecondLifeTest, ::testing::Values(3, 4));

TEST_F(MonsterCorpseTest, ACorpseStaysItsTimeThenGoes) {
    CGameControler* game = Start(MapPlan{}, 200.f, 200.f);
    AddCorpse(0, 100);
    Step(99);
    EXPECT_EQ(game->m_vecMonster.size(), 1u);
    Step(1);
    EXPECT_TRUE(game->m_vecMonster.empty());
}

// A bursting body throws the head and five different limbs of the kinds that have them, and
// every kind leaves the cloud.
struct BurstCase {
    int kind;
    size_t parts;
};

class BurstTest : public MonsterCorpseTest, public ::testing::WithParamInterface<BurstCase> {};

TEST_P(BurstTest, TheBodyFliesApartInACloud) {
    const BurstCase& c = GetParam();
    CGameControler* game = Start(MapPlan{}, 200.f, 200.f);
    AddCorpse(c.kind, -1);
    size_t before = MapChildren();
    Step(1);
    EXPECT_TRUE(game->m_vecMonster.empty());
    ASSERT_EQ(game->m_vecChopper.size(), c.parts);
    // For kind 0 that is six parts and one cloud, 7 more nodes; for kind 7, one.
    EXPECT_EQ(MapChildren(), before + c.parts + 1);  // the parts and the cloud
    for (const Chopper* part : game->m_vecChopper) {
        EXPECT_EQ(part->kind, -1);
        EXPECT_FLOAT_EQ(part->gravity, 0.7f);
        EXPECT_GE(part->vx, -5.f);
        EXPECT_LE(part->vx, 4.f);
        EXPECT_EQ(part->dir, part->vx <= 0.f ? -1 : 1);
    }
    // The parts bounce to rest on the ground and are cleared away.
    Step(300);
    EXPECT_TRUE(game->m_vecChopper.empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, BurstTest,
                         ::testing::Values(BurstCase{0, 6}, BurstCase{10, 6}, BurstCase{12, 6},
                                           BurstCase{7, 0}, BurstCase{5, 0}));

TEST_F(MonsterCorpseTest, ABurningDeathLeavesAshesAndNoParts) {
    CGameControler* game = Start(MapPlan{}, 200.f, 200.f);
    MonsterInfomation* m = AddCorpse(0, -1);
    // Burning wins over the -1 timer, which would otherwise throw six parts for this kind.
    m->burned = true;
    size_t before = MapChildren();
    Step(1);
    EXPECT_TRUE(game->m_vecMonster.empty());
    EXPECT_TRUE(game->m_vecChopper.empty());
    EXPECT_EQ(MapChildren(), before + 1);
}

TEST_F(MonsterCorpseTest, DuringTheBossRewardCorpsesDoNotStayOrBurst) {
    CGameControler* game = Start(MapPlan{}, 200.f, 200.f);
    AddCorpse(0, -1);
    AddCorpse(0, 100);
    game->m_bBossBoxPhase = true;
    // One pass must clear both bodies, the one due to burst and the one with 100 frames left.
    game->MonsterRun();
    EXPECT_TRUE(game->m_vecMonster.empty());
    EXPECT_TRUE(game->m_vecChopper.empty());
}

TEST_F(MonsterCorpseTest, AFallenTargetIsForgotten) {
    CGameControler* game = Start(MapPlan{}, 200.f, 200.f);
    game->m_pAutoTarget = AddCorpse(0, 1);
    Step(1);
    // The target has to be cleared in the frame that removes the monster, or it would point at one
    // no longer in the list.
    EXPECT_EQ(game->m_pAutoTarget, nullptr);
}

}  // namespace
