// A boss killed inside the attack check: the kill starts the reward phase, which deletes every
// monster and attack record the check is walking. Run in the sanitizer build, these show that
// the check stops at once without touching what it held, for each way a boss can be killed.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "WeaponFixture.h"
#include "engine/scene/Sprite.h"

namespace {

using weapontest::kGroundY;
using weapontest::WeaponTest;

constexpr int kBoss1 = 5;

class BossKillCheckTest : public WeaponTest {
public:  // the cases below drive the fixture
    CGameControler* game() { return m_game.get(); }
    // A boss close in front with little health, a monster beyond it, and a bullet for each.
    MonsterInfomation* AddBossAndCompany() {
        MonsterInfomation* boss = AddSeenMonster(60.f);
        boss->type = kBoss1;
        boss->hp = 1;
        AddSeenMonster(300.f);
        AddMonster(-200.f);
        return boss;
    }
    void AddBullet(float x, int shotId) {
        auto* a = new AttackingObject();
        a->kind = 1;
        a->x = x;
        a->y = kGroundY + 40.f;
        a->damage = 30;
        a->shotId = shotId;
        a->life = 10;
        a->node = eng::Sprite::create();
        m_game->GetFront()->GetTileMap()->addChild(a->node);
        m_game->m_vecAttack.push_back(a);
    }
    // Frames until the kill has started the reward phase.
    void StepUntilTheKill() {
        for (int i = 0; i < 60 && !m_game->m_bBossBoxPhase; ++i) Step(1);
    }
    // With the attack key still held the hero may already have swung again in the kill's frame:
    // the only attack left is then a new one.
    void ExpectRewardPhase(bool keyHeld) {
        EXPECT_TRUE(m_game->m_bBossBoxPhase);
        EXPECT_TRUE(m_game->m_vecMonster.empty());
        if (keyHeld) {
            EXPECT_LE(m_game->m_vecAttack.size(), 1u);
            for (const AttackingObject* a : m_game->m_vecAttack) EXPECT_LT(a->shotId, 1000);
        } else {
            EXPECT_TRUE(m_game->m_vecAttack.empty());
        }
        EXPECT_FALSE(m_game->m_bFlameOn);
        EXPECT_EQ(m_game->m_iWeaponSlot, 0);
    }
};

TEST_F(BossKillCheckTest, EachWeaponKillingABossEndsTheCheckCleanly) {
    struct Case {
        const char* name;
        int gun;
        bool keyHeld;
        std::function<void(BossKillCheckTest&, MonsterInfomation*)> attack;
    };
    const Case cases[] = {
        {"bullet", 3, false,
         [](BossKillCheckTest& t, MonsterInfomation* boss) {
             t.AddBullet(boss->x, 1001);
             t.AddBullet(boss->x + 400.f, 1002);  // one behind it, still to be checked
             t.game()->AttackCheck();
         }},
        {"knife swing", 3, true,
         [](BossKillCheckTest& t, MonsterInfomation*) {
             t.game()->onTouchChangeFigher2();
             t.game()->checkWeaponType();
             t.AddBullet(t.game()->m_fHeroX + 500.f, 1002);
             t.game()->onTouchFighter2(1);
             t.StepUntilTheKill();
         }},
        {"flame", 12, true,
         [](BossKillCheckTest& t, MonsterInfomation*) {
             t.AddBullet(t.game()->m_fHeroX + 500.f, 1002);
             t.game()->onTouchFighter2(1);
             t.StepUntilTheKill();
         }},
        {"grenade blast", 3, false,
         [](BossKillCheckTest& t, MonsterInfomation* boss) {
             t.AddBullet(boss->x + 400.f, 1002);
             t.game()->AddBlast(boss->x, boss->y, 200.f, 500);
             t.AddBullet(boss->x + 420.f, 1003);
             t.game()->AttackCheck();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(2, c.gun);
        MonsterInfomation* boss = AddBossAndCompany();
        c.attack(*this, boss);
        ExpectRewardPhase(c.keyHeld);
        // The frames after go on without the deleted records.
        Step(5);
        EXPECT_TRUE(m_game->m_vecMonster.empty());
    }
}

}  // namespace
