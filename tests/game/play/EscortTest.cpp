#include "MonsterFixture.h"
#include "engine/scene/ProgressTimer.h"
#include "play/MonsterTables.h"

namespace {

using namespace monstertest;

// An escort field of two screens with the escorted person in the middle at x 800.
class EscortTest : public MonsterTest {
protected:
    CGameControler* StartEscort(const std::vector<Wave>& waves) {
        MapPlan plan;
        plan.screens = 2;
        plan.waves = waves;
        return Start(plan, 800.f, 400.f, kEscortLevel);
    }
    void ClearField() {
        for (MonsterInfomation* m : m_game->m_vecMonster) {
            m->active = false;
            m->corpseTimer = 1;
        }
        Step(1);
        ASSERT_TRUE(m_game->m_vecMonster.empty());
    }
    // Frames until the pending list fills, at most `frames`.
    int FramesUntilPending(int frames) {
        for (int i = 1; i <= frames; ++i) {
            Step(1);
            if (Pending() > 0) return i;
        }
        return -1;
    }
    MonsterInfomation* AddMonster(float x) {
        auto* m = new MonsterInfomation();
        m->type = 1;
        m->x = m->homeX = x;
        m->y = kFeetY;
        m->hp = m->hpMax = 100;
        m->appearDelay = 1000;
        m_game->m_vecMonster.push_back(m);
        return m;
    }
};

TEST_F(EscortTest, TheFirstWaveComes100FramesInAndTheNext250AfterAClear) {
    CGameControler* game = StartEscort({{1, 1, 2, 0, kFeetY}, {1, 2, 1, 1, kFeetY}});
    EXPECT_EQ(FramesUntilPending(400), 101);  // the 100-frame countdown, then the wave
    EXPECT_EQ(Pending(), 2u);
    // Each monster of a wave comes 50-149 frames after the one before (the first has already
    // counted this frame).
    const auto& entries = game->GetFront()->GetMonsterObjects();
    EXPECT_GE(entries[0].delay, 49);
    EXPECT_LT(entries[0].delay, 150);
    EXPECT_GE(entries[1].delay - entries[0].delay, 50);
    EXPECT_LT(entries[1].delay - entries[0].delay, 150);
    for (int i = 0; i < 400 && Pending() > 0; ++i) Step(1);
    ASSERT_EQ(game->m_vecMonster.size(), 2u);
    for (const MonsterInfomation* m : game->m_vecMonster) EXPECT_FLOAT_EQ(m->homeX, -40.f);
    ClearField();
    // The frame that found the field clear raised the wave and set 250 frames; the wave
    // follows them.
    EXPECT_EQ(FramesUntilPending(400), 251);
    EXPECT_EQ(game->m_iWave, 2);
    for (int i = 0; i < 400 && Pending() > 0; ++i) Step(1);
    ASSERT_EQ(game->m_vecMonster.size(), 1u);
    EXPECT_FLOAT_EQ(game->m_vecMonster[0]->homeX, 1640.f);  // "toward": from the right edge
}

TEST_F(EscortTest, PlacementsNamingNoKindAddNoSpawn) {
    // id 100 gives kind -1 and id 150 kind 49; only id 8 (kind 7) is a monster.
    StartEscort({{100, 1, 2, 0, kFeetY}, {150, 1, 1, 0, kFeetY}, {8, 1, 1, 0, kFeetY}});
    FramesUntilPending(200);
    ASSERT_EQ(Pending(), 1u);
    EXPECT_EQ(m_game->GetFront()->GetMonsterObjects()[0].type, 7);
}

TEST_F(EscortTest, SoldiersWalkToTheEscortedPersonAndHitIt) {
    CGameControler* game = StartEscort({{8, 1, 1, 0, kFeetY}});  // a dog from the left
    eng::Armature* vip = game->GetHero()->GetVIP();
    ASSERT_NE(vip, nullptr);
    EXPECT_FLOAT_EQ(vip->getPosition().x, 800.f);
    EXPECT_NEAR(vip->getPosition().y, kFeetY, 0.01f);
    int frames = 0;
    while (game->m_iEscortHealth == 100 && frames < 1200) {
        Step(1);
        ++frames;
    }
    ASSERT_EQ(game->m_iEscortHealth, 100 - kMonsterDamage[7]);
    EXPECT_EQ(game->m_iDamageTaken, 0);
    ASSERT_EQ(game->m_vecMonster.size(), 1u);
    EXPECT_LE(std::fabs(game->m_vecMonster[0]->x - 800.f), 40.f);
    EXPECT_EQ(vip->getAnimation()->getCurrentMovementIndex(), 1);
    EXPECT_TRUE(game->m_pEscortWarn[0]->isVisible());
    EXPECT_TRUE(game->m_pEscortWarn[1]->isVisible());
    EXPECT_TRUE(game->m_pEscortBarBack->isVisible());
    EXPECT_FLOAT_EQ(game->m_pEscortBar->getPercentage(), float(100 - kMonsterDamage[7]));
    Step(50);
    EXPECT_EQ(vip->getAnimation()->getCurrentMovementIndex(), 0);
    EXPECT_FALSE(game->m_pEscortWarn[0]->isVisible());
}

// The arrow of each side points at the nearest monster on it once that is over 400 px away,
// higher the farther it is.
struct ArrowCase {
    const char* name;
    std::vector<float> offsets;  // monster x - hero x
    bool leftShown, rightShown;
    float leftY, rightY;
};

class EscortArrowTest : public EscortTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(EscortArrowTest, ArrowsShowTheNearestFarMonsterOnEachSide) {
    const ArrowCase& c = GetParam();
    CGameControler* game = StartEscort({});
    for (float offset : c.offsets) AddMonster(800.f + offset);
    game->VIPCheck();
    EXPECT_EQ(game->m_pEnemyTip[0]->isVisible(), c.leftShown) << c.name;
    EXPECT_EQ(game->m_pEnemyTip[1]->isVisible(), c.rightShown) << c.name;
    if (c.leftShown) {
        EXPECT_FLOAT_EQ(game->m_pEnemyTip[0]->getPosition().y, c.leftY) << c.name;
    }
    if (c.rightShown) {
        EXPECT_FLOAT_EQ(game->m_pEnemyTip[1]->getPosition().y, c.rightY) << c.name;
    }
    EXPECT_FLOAT_EQ(game->m_pEnemyTip[0]->getPosition().x, 50.f);
    EXPECT_FLOAT_EQ(game->m_pEnemyTip[1]->getPosition().x, 750.f);
}

INSTANTIATE_TEST_SUITE_P(
    Arrows, EscortArrowTest,
    ::testing::Values(
        ArrowCase{"none", {}, false, false, 0.f, 0.f},
        ArrowCase{"near_both", {-300.f, 399.f}, false, false, 0.f, 0.f},
        ArrowCase{"far_left", {-900.f}, true, false, 265.f, 0.f},
        ArrowCase{"far_right", {500.f}, false, true, 0.f, 165.f},
        ArrowCase{"very_far_capped", {-2000.f, 2000.f}, true, true, 300.f, 300.f},
        ArrowCase{"nearest_counts", {-900.f, -300.f, 600.f, 1000.f}, false, true, 0.f, 190.f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EscortTest, TheHealthBarShowsFromTheFirstLossAndNeverBelowZero) {
    CGameControler* game = StartEscort({});
    game->VIPCheck();
    EXPECT_FALSE(game->m_pEscortBarBack->isVisible());
    game->m_iEscortHealth = 40;
    game->VIPCheck();
    EXPECT_TRUE(game->m_pEscortBarBack->isVisible());
    EXPECT_FLOAT_EQ(game->m_pEscortBar->getPercentage(), 40.f);
    game->m_iEscortHealth = -5;
    game->VIPCheck();
    EXPECT_EQ(game->m_iEscortHealth, 0);
    EXPECT_FLOAT_EQ(game->m_pEscortBar->getPercentage(), 0.f);
}

}  // namespace
