#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WeaponFixture.h"

namespace {

using weapontest::kGroundY;
using weapontest::kHeroX;
using weapontest::WeaponTest;

constexpr int kHp = 1000;

// Frames (counted from 0) in which the monster lost health, over `frames` frames.
std::vector<int> HitFrames(const MonsterInfomation* m, int frames,
                           const std::function<void()>& step) {
    std::vector<int> hits;
    int hp = m->hp;
    for (int i = 0; i < frames; ++i) {
        step();
        if (m->hp != hp) hits.push_back(i);
        hp = m->hp;
    }
    return hits;
}

TEST_F(WeaponTest, AKnifeSwingHitsEachMonsterOnce) {
    CGameControler* game = Start(2, 3);
    game->onTouchChangeFigher2();  // the knife
    game->checkWeaponType();
    MonsterInfomation* a = AddMonster(40.f);
    MonsterInfomation* b = AddMonster(110.f);
    MonsterInfomation* behind = AddMonster(-60.f);
    game->onTouchFighter2(1);
    Step(1);
    ASSERT_EQ(Shots(), 1);
    EXPECT_EQ(Played("MS/Sound/EfCut.mp3"), 1);
    Step(34);  // the rest of the swing
    EXPECT_EQ(a->hp, kHp - 50);
    EXPECT_EQ(b->hp, kHp - 50);
    EXPECT_EQ(behind->hp, kHp);
    EXPECT_EQ(Played("MS/Sound/EfMonsterBeCutted.mp3"), 1);  // once for both
    EXPECT_EQ(Shots(), 1);
    // The next swing, two frames after this one ends, hits them again, once.
    Step(2 + 35);
    EXPECT_EQ(Shots(), 2);
    EXPECT_EQ(a->hp, kHp - 100);
    EXPECT_EQ(b->hp, kHp - 100);
}

TEST_F(WeaponTest, TheSwingBoxLiesOnTheFacingSide) {
    struct Case {
        float facing, dx;
        bool hit;
    } const cases[] = {
        {-1.f, -130.f, true}, {-1.f, -20.f, true}, {-1.f, 20.f, false}, {-1.f, -150.f, false},
        {1.f, 130.f, true},   {1.f, -20.f, false}, {1.f, 150.f, false}, {1.f, 20.f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.facing) + " " + std::to_string(c.dx));
        CGameControler* game = Start(2, 3);
        game->onTouchChangeFigher2();
        game->m_fFacing = c.facing;
        MonsterInfomation* m = AddMonster(c.dx);
        game->onTouchFighter2(1);
        Step(35);
        EXPECT_EQ(m->hp != kHp, c.hit);
    }
}

TEST_F(WeaponTest, KnifeWindowsByHeroAndKnife) {
    // A swing record of the given frames left, with a monster inside its box.
    struct Case {
        int hero, knife;
        bool stunned;
        int frames;
        bool hit;
    } const cases[] = {
        {0, 2, false, 20, true},   {0, 2, false, 21, false},  {0, 2, true, 20, false},
        {1, 14, false, 17, true},  {1, 14, false, 18, false}, {2, 15, false, 8, true},
        {2, 15, false, 19, true},  {2, 15, false, 7, false},  {2, 15, false, 20, false},
        {0, 6, true, 20, true},    {0, 6, false, 21, false},  {1, 13, false, 16, true},
        {1, 13, false, 17, false}, {0, 14, false, 10, false}, {1, 2, false, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hero) + " knife " + std::to_string(c.knife) + " frames " +
                     std::to_string(c.frames));
        CGameControler* game = Start(c.knife, 3, c.hero);
        game->m_iWeaponSlot = 0;
        if (c.stunned) game->m_iStunFrames = 5;
        game->m_fAttackHoldTime = 1.f;
        MonsterInfomation* m = AddMonster(40.f, c.hero == 2 ? 50.f : 0.f);
        auto* swing = new AttackingObject();
        swing->width = float(game->m_iSlotBoxWidth[0]);
        swing->height = float(game->m_iSlotBoxHeight[0]);
        swing->damage = 7;
        swing->frames = c.frames;
        swing->shotId = 5;
        game->m_vecAttack.push_back(swing);
        game->AttackCheck();
        EXPECT_EQ(m->hp != kHp, c.hit);
    }
}

TEST_F(WeaponTest, TheLongKnivesReachHigher) {
    for (int knife : {2, 6}) {
        SCOPED_TRACE(knife);
        CGameControler* game = Start(knife, 3);
        game->onTouchChangeFigher2();
        MonsterInfomation* m = AddMonster(40.f, -120.f);  // its top is 40 below the feet
        m->height = 80.f;
        game->onTouchFighter2(1);
        Step(35);
        EXPECT_EQ(m->hp != kHp, knife == 6);
    }
}

TEST_F(WeaponTest, TheFlameHurtsTheSameMonsterAtEveryRefresh) {
    CGameControler* game = Start(2, 12);
    MonsterInfomation* m = AddMonster(150.f);
    MonsterInfomation* far = AddMonster(330.f);
    game->onTouchFighter2(1);
    std::vector<int> hits = HitFrames(m, 40, [this] { Step(1); });
    ASSERT_GE(hits.size(), 6u);
    // Nothing in the first 0.1 s of the press, then once after every refresh of the flame.
    EXPECT_GE(hits[0], 6);
    for (size_t i = 1; i < hits.size(); ++i) {
        int gap = hits[i] - hits[i - 1];
        EXPECT_TRUE(gap == 4 || gap == 5) << gap;
    }
    EXPECT_EQ(m->hp, kHp - 25 * int(hits.size()));
    EXPECT_EQ(far->hp, kHp);
    EXPECT_EQ(game->m_vecAttack.size(), 1u);
}

TEST_F(WeaponTest, KnifeAndFlameSpareTheFirstMomentOfAPress) {
    for (int gun : {3, 12}) {
        SCOPED_TRACE(gun);
        CGameControler* game = Start(2, gun);
        if (gun == 3) game->onTouchChangeFigher2();
        MonsterInfomation* m = AddMonster(40.f);
        game->onTouchFighter2(1);
        Step(35, false);  // the hold clock stays below 0.1 s
        EXPECT_EQ(m->hp, kHp);
        EXPECT_GE(Shots(), 1);
        game->m_fAttackHoldTime = 0.1f;
        Step(40, false);
        EXPECT_LT(m->hp, kHp);
    }
}

TEST_F(WeaponTest, TheShotgunPiercesEverythingWithinItsTwentyFrames) {
    CGameControler* game = Start(2, 8);
    // The blast leaves the muzzle 58 in front and flies 10 a frame for 20 frames.
    MonsterInfomation* near = AddMonster(100.f);
    MonsterInfomation* middle = AddMonster(160.f);
    MonsterInfomation* last = AddMonster(240.f);
    MonsterInfomation* beyond = AddMonster(290.f);
    game->CreateAttack();
    ASSERT_EQ(game->m_vecAttack.size(), 1u);
    EXPECT_EQ(game->m_vecAttack[0]->node, nullptr);
    Step(25);
    EXPECT_EQ(near->hp, kHp - 90);
    EXPECT_EQ(middle->hp, kHp - 90);
    EXPECT_EQ(last->hp, kHp - 90);
    EXPECT_EQ(beyond->hp, kHp);
    EXPECT_TRUE(game->m_vecAttack.empty());
}

TEST_F(WeaponTest, AnOrdinaryBulletStopsAtTheFirstMonsterAndAWall) {
    CGameControler* game = Start(2, 3, 0, weapontest::FlatMap(kHeroX + 300.f));
    MonsterInfomation* first = AddMonster(100.f);
    MonsterInfomation* second = AddMonster(130.f);
    game->CreateAttack();
    Step(10);
    EXPECT_EQ(first->hp, kHp - 30);
    EXPECT_EQ(second->hp, kHp);
    EXPECT_TRUE(game->m_vecAttack.empty());
    // Without monsters the wall takes it.
    first->active = second->active = false;
    game->m_iFireCooldown = -1;
    game->CreateAttack();
    Step(20);
    EXPECT_EQ(game->m_vecAttack.size(), 1u);
    Step(10);
    EXPECT_TRUE(game->m_vecAttack.empty());
}

TEST_F(WeaponTest, ABulletHitsAMonsterOnlyOnceButHiddenOrInactiveOnesNever) {
    CGameControler* game = Start(2, 11);  // piercing
    MonsterInfomation* m = AddMonster(100.f);
    MonsterInfomation* hidden = AddMonster(130.f);
    hidden->type = 4;
    hidden->hidden = true;
    MonsterInfomation* shielded = AddMonster(160.f);
    shielded->damageable = false;
    game->CreateAttack();
    Step(20);
    EXPECT_EQ(m->hp, kHp - 25);
    EXPECT_EQ(hidden->hp, kHp);
    EXPECT_EQ(shielded->hp, kHp);
    EXPECT_EQ(shielded->lastShotId, 0);  // marked although it took nothing
    EXPECT_EQ(hidden->lastShotId, -1);
}

TEST_F(WeaponTest, NothingHitsWhileTheHeroRises) {
    for (int gun : {3, 12}) {
        SCOPED_TRACE(gun);
        CGameControler* game = Start(2, gun);
        MonsterInfomation* m = AddMonster(100.f, 0.f);
        m->height = 400.f;
        game->m_fAttackHoldTime = 1.f;
        game->onTouchJump();
        Step(1);
        ASSERT_GT(game->m_fFallSpeed, 0.f);
        game->m_fAttackHoldTime = 1.f;
        game->CreateAttack();
        for (int i = 0; i < 8; ++i) {
            Step(1);
            ASSERT_GT(game->m_fFallSpeed, 0.f);
        }
        EXPECT_EQ(m->hp, kHp);
    }
}

TEST_F(WeaponTest, ARocketOffScreenBurstsIntoHomingRocketsThatNeverBurst) {
    CGameControler* game = Start(2, 9);
    game->CreateAttack();
    ASSERT_EQ(game->m_vecAttack.size(), 1u);
    int frames = 0;
    while (!game->m_vecAttack.empty() && frames < 100) {
        Step(1);
        ++frames;
    }
    ASSERT_TRUE(game->m_vecAttack.empty());
    EXPECT_EQ(Played("MS/Weapon/grenade.mp3"), 1);
    // The three fragments fly off, then each becomes a homing rocket.
    Step(45);
    ASSERT_EQ(game->m_vecAttack.size(), 3u);
    for (const AttackingObject* a : game->m_vecAttack) {
        EXPECT_EQ(a->bursts, 0);
        EXPECT_FALSE(a->checksWalls);
        EXPECT_EQ(a->vx, -10.f);  // no target: they fly back the way they came
    }
    Step(150);
    EXPECT_TRUE(game->m_vecAttack.empty());
    EXPECT_EQ(Played("MS/Weapon/grenade.mp3"), 1);
}

TEST_F(WeaponTest, HomingRocketsFlyAtAMonsterNearTheScreen) {
    CGameControler* game = Start(2, 9);
    MonsterInfomation* m = AddMonster(-150.f, 100.f, 10000);
    auto* fragment = eng::Sprite::create();
    fragment->setPosition(kHeroX + 100.f, kGroundY + 50.f);
    game->GetFront()->GetTileMap()->addChild(fragment);
    game->BulletAimMonster(fragment);
    ASSERT_EQ(game->m_vecAttack.size(), 1u);
    const AttackingObject& rocket = *game->m_vecAttack[0];
    EXPECT_EQ(rocket.dir, -1);
    EXPECT_LT(rocket.vx, 0.f);
    EXPECT_GT(rocket.vy, 0.f);  // the monster's middle is higher
    EXPECT_EQ(fragment->getParent(), nullptr);
    Step(40);
    EXPECT_EQ(m->hp, 10000 - 60);
}

TEST_F(WeaponTest, ABlastHurtsEveryMonsterWithinTwoHundredOnce) {
    CGameControler* game = Start(2, 3);
    MonsterInfomation* near = AddMonster(150.f, 100.f);  // 180 from the blast
    MonsterInfomation* far = AddMonster(205.f);
    auto* blast = new AttackingObject();
    blast->kind = AttackingObject::kBlast;
    blast->x = kHeroX;
    blast->y = kGroundY;
    blast->damage = 250;
    game->m_vecAttack.push_back(blast);
    game->AttackCheck();
    EXPECT_EQ(near->hp, kHp - 250);
    EXPECT_EQ(far->hp, kHp);
    EXPECT_TRUE(game->m_vecAttack.empty());
}

TEST_F(WeaponTest, AKillThatStartsTheBossRewardStopsTheCheckAtOnce) {
    // The boss reward phase deletes every monster and attack record as it starts; the check
    // must not go on with what it was holding. Here the phase is already set when the kill
    // happens, which the check cannot tell apart.
    CGameControler* game = Start(2, 3);
    MonsterInfomation* boss = AddSeenMonster(100.f, 0.f);
    boss->hp = 10;
    MonsterInfomation* other = AddMonster(400.f);
    auto bullet = [&](float x, int id) {
        auto* a = new AttackingObject();
        a->kind = 1;
        a->x = x;
        a->y = kGroundY + 40.f;
        a->damage = 30;
        a->shotId = id;
        a->node = eng::Sprite::create();
        game->GetFront()->GetTileMap()->addChild(a->node);
        game->m_vecAttack.push_back(a);
    };
    bullet(boss->x, 1);
    bullet(other->x, 2);
    game->m_bBossBoxPhase = true;
    game->AttackCheck();
    EXPECT_FALSE(boss->active);
    EXPECT_EQ(other->hp, kHp);                // the walk stopped before the second bullet
    EXPECT_EQ(game->m_vecAttack.size(), 2u);  // and the first was left alone

    // Without the phase the same kill lets the check go on.
    game = Start(2, 3);
    boss = AddSeenMonster(100.f, 0.f);
    boss->hp = 10;
    other = AddMonster(400.f);
    bullet(boss->x, 1);
    bullet(other->x, 2);
    game->AttackCheck();
    EXPECT_EQ(other->hp, kHp - 30);
    EXPECT_TRUE(game->m_vecAttack.empty());
}

TEST_F(WeaponTest, TheFlameIsForgottenWheneverItGoes) {
    CGameControler* game = Start(2, 12);
    game->CreateAttack();
    ASSERT_NE(game->m_pFlameShot, nullptr);
    Step(11);  // burns out: nothing refreshes it
    EXPECT_TRUE(game->m_vecAttack.empty());
    EXPECT_EQ(game->m_pFlameShot, nullptr);
    EXPECT_EQ(game->m_pFlameSprite, nullptr);
    // A new shot makes a new flame rather than refreshing the old one.
    game->m_iFireCooldown = -1;
    game->CreateAttack();
    ASSERT_EQ(game->m_vecAttack.size(), 1u);
    EXPECT_EQ(game->m_pFlameShot, game->m_vecAttack[0]);

    // The walk out of the section takes it away with its picture.
    eng::Node* picture = game->m_pFlameSprite;
    ASSERT_NE(picture->getParent(), nullptr);
    game->m_bWalkOut = true;
    Step(1);
    EXPECT_TRUE(game->m_vecAttack.empty());
    EXPECT_EQ(game->m_pFlameShot, nullptr);
    EXPECT_EQ(game->m_pFlameSprite, nullptr);
}

}  // namespace
