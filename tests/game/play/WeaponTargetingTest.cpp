/*
 * Exercises the automatic targeting and the ways of changing weapon, and checks the slot, facing,
 * held attack and flame that result. Slot 0 is the knife and slot 1 the gun. Most targeting tests
 * prepare a level with Ready and call the targeting directly, which keeps frame timing out of the
 * result; one lets the frame loop drive it. Monsters meant as targets need an armature, so they
 * come from AddSeenMonster. The tests that send touches set the view size first and reset the
 * shared dispatcher at the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "WeaponFixture.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/View.h"

namespace {

using weapontest::kHeroX;
using weapontest::WeaponTest;

// Tests hang an empty node on the level under this tag and expect the change to the knife to
// remove it.
constexpr int kFlameTag = 805;

// Start leaves automatic fighting off, so its own two frames cannot pick a target or change the
// slot. SetLocation then brings the hero's pieces to the position fields without running another
// frame.
CGameControler* Ready(CGameControler* game) {
    game->m_bAutoFight = true;
    game->SetLocation();
    return game;
}

TEST_F(WeaponTest, TargetingTakesTheWeaponForTheDistanceAndFacesTheMonster) {
    // With a limit of 100 the knife is taken below it and the gun from it on: 99 gives slot 0, 100
    // gives slot 1. Without ammunition a far monster is still targeted and faced, but the knife
    // stays and no attack is held.
    struct Case {
        const char* what;
        float dx, dy;
        int slot, ammo;
        int slotAfter;
        float facing;
        bool held;
    } const cases[] = {
        {"gun, monster close", 50.f, 0.f, 1, 100, 0, 1.f, true},
        {"knife, monster far", 150.f, 0.f, 0, 100, 1, 1.f, true},
        {"knife, far, no ammunition", 150.f, 0.f, 0, 0, 0, 1.f, false},
        {"gun, far behind", -150.f, 0.f, 1, 100, 1, -1.f, true},
        {"knife, close behind", -50.f, 20.f, 0, 100, 0, -1.f, true},
        {"gun, at 100 exactly", 100.f, 0.f, 1, 100, 1, 1.f, true},
        {"knife, at 99", 99.f, 0.f, 0, 100, 0, 1.f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CGameControler* game = Ready(Start(2, 3));
        game->m_iWeaponSlot = c.slot;
        game->m_iSlotAmmo[1] = c.ammo;
        MonsterInfomation* m = AddSeenMonster(c.dx, c.dy);
        game->checkHeroAndMonDistance(100.f);
        EXPECT_EQ(game->m_pAutoTarget, m);
        EXPECT_EQ(game->m_iWeaponSlot, c.slotAfter);
        EXPECT_EQ(game->m_fFacing, c.facing);
        EXPECT_EQ(game->m_bAttackHeld, c.held);
        EXPECT_TRUE(game->m_bAutoFight);
        // Each round's Start clears the played sounds, so the count covers this call alone: one
        // sound for a change, none when the slot already fits.
        EXPECT_EQ(Played("MS/Sound/changeFighter.mp3"), c.slot != c.slotAfter ? 1 : 0);
    }
}

TEST_F(WeaponTest, TargetingPicksTheNearestLiveMonsterInSight) {
    CGameControler* game = Ready(Start(2, 3));
    AddSeenMonster(300.f);
    MonsterInfomation* nearer = AddSeenMonster(-200.f);
    // At 30 it would be the nearest of those with an armature, so it is passed over only for its
    // health.
    MonsterInfomation* dead = AddSeenMonster(30.f);
    dead->hp = 0;
    AddMonster(20.f);            // no armature: not seen
    AddSeenMonster(40.f, 60.f);  // too high
    AddSeenMonster(-410.f);      // too far
    EXPECT_EQ(game->finderNearstMonster(), nearer);
    // A boss part still alive keeps it a target.
    dead->partHp[1] = 5;
    // With part health left it counts as alive although its hp is 0, and 30 beats the 200 of the
    // former choice.
    EXPECT_EQ(game->finderNearstMonster(), dead);
}

TEST_F(WeaponTest, TargetingRestsWhileThePlayerSteersOrWithNothingAbout) {
    // A key of -1 means no key is down.
    struct Case {
        int key;
        bool monster;
    } const cases[] = {{CGameControler::kKeyLeft, true},
                       {CGameControler::kKeyRight, true},
                       {CGameControler::kKeyJump, true},
                       {-1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        CGameControler* game = Ready(Start(2, 3));
        if (c.monster) AddSeenMonster(50.f);
        if (c.key >= 0) game->m_iKeyState[c.key] = 1;
        // The press comes before the targeting call to show what becomes of it. With a direction
        // or jump key down it stays held, and the slot stays on the gun although a monster at 50
        // would call for the knife.
        game->onTouchFighter2(1);
        game->checkHeroAndMonDistance(100.f);
        EXPECT_EQ(game->m_iWeaponSlot, 1);
        EXPECT_EQ(game->m_bAttackHeld, c.monster);  // with nothing about the press is let go
    }
}

TEST_F(WeaponTest, TargetingBreaksACrateNextToTheHero) {
    // The crate stands at x 940, 60 to the left of the hero. The map is 15 tiles of 32, or 480,
    // high, so y 440 counted from the top is 40 above the bottom, level with the ground.
    const std::string map =
        "<map orientation=\"orthogonal\" width=\"100\" height=\"15\" tilewidth=\"32\" "
        "tileheight=\"32\"><objectgroup name=\"pengzhuang\"><object x=\"0\" y=\"440\" "
        "width=\"3200\" height=\"40\"/></objectgroup><objectgroup name=\"zuobiao1\">"
        "<object x=\"940\" y=\"440\"><properties><property name=\"id\" value=\"1\"/>"
        "<property name=\"type\" value=\"0\"/></properties></object></objectgroup></map>";
    CGameControler* game = Ready(Start(2, 3, 0, map));
    ASSERT_EQ(game->GetFront()->GetObjectNum(), 1);
    MapObject& crate = game->GetFront()->GetMapObjects()[0];
    game->checkHeroAndMonDistance(100.f);
    EXPECT_FALSE(game->m_bAttackHeld);  // not on show yet
    eng::RefPtr<eng::Sprite> picture(eng::Sprite::create());
    // Targeting passes over a crate without a sprite, so giving it one is all that changes between
    // the two calls.
    crate.pSprite = picture.get();
    game->checkHeroAndMonDistance(100.f);
    EXPECT_TRUE(game->m_bAttackHeld);
    EXPECT_EQ(game->m_fFacing, -1.f);
    // The level lives until TearDown, longer than this local picture, so the crate must not keep
    // pointing at it.
    crate.pSprite = nullptr;
}

TEST_F(WeaponTest, TargetingFightsByItselfFromTheFrameLoop) {
    CGameControler* game = Start(2, 3);
    game->m_bAutoFight = true;
    MonsterInfomation* m = AddSeenMonster(60.f);
    // A swing takes 35 frames and the next starts about two frames later. By frame 45 the second
    // swing has begun but not yet landed; by frame 65 it has, and the third has not begun.
    Step(45);
    EXPECT_EQ(game->m_iWeaponSlot, 0);
    EXPECT_EQ(m->hp, 1000 - 50);  // one swing so far
    Step(20);
    EXPECT_EQ(m->hp, 1000 - 100);
}

TEST_F(WeaponTest, TheSlotToggleDressesTheFlamethrowerOnlyWhereItCan) {
    CGameControler* game = Start(2, 12);
    game->addChild(eng::Node::create(), 0, kFlameTag);
    game->onTouchChangeFigher2();
    EXPECT_EQ(game->m_iWeaponSlot, 0);
    EXPECT_FALSE(game->m_bFlameOn);
    EXPECT_EQ(game->getChildByTag(kFlameTag), nullptr);
    game->onTouchChangeFigher2();
    EXPECT_EQ(game->m_iWeaponSlot, 1);
    EXPECT_TRUE(game->m_bFlameOn);

    // A positive fall speed means rising. The slot changes in every case; only the flame is held
    // back, when rising fast in a second jump or during the boss reward phase.
    struct Case {
        const char* what;
        int jumps;
        float fallSpeed;
        bool bossBox;
        bool flameOn;
    } const cases[] = {
        {"high in a second jump", 2, 10.f, false, false},
        {"falling in a second jump", 2, -3.f, false, true},
        {"in the first jump", 1, 20.f, false, true},
        {"boss reward phase", 0, 0.f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every round starts and ends on the gun, so this first toggle always leads to the knife
        // and the one after the fields are set leads back to the gun.
        game->onTouchChangeFigher2();  // to the knife
        game->m_iJumpCount = c.jumps;
        game->m_fFallSpeed = c.fallSpeed;
        game->m_bBossBoxPhase = c.bossBox;
        game->onTouchChangeFigher2();
        EXPECT_EQ(game->m_iWeaponSlot, 1);
        EXPECT_EQ(game->m_bFlameOn, c.flameOn);
    }
}

TEST_F(WeaponTest, TheWeaponChangeDragHasTheToggleAfterEffects) {
    // With the frame as large as the design size, touch positions need no scaling and can be given
    // in design units.
    eng::Director::instance().getOpenGLView().setFrameSize(eng::kDesignWidth, eng::kDesignHeight);
    CGameControler* game = Start(2, 12);
    game->GameStart();
    // Sends one touch through its whole life: began, moved, ended. The reference keeps the touch
    // alive across the three calls.
    auto drag = [game](int id, eng::Vec2 from, eng::Vec2 to) {
        eng::RefPtr<eng::Touch> touch(eng::Touch::create(id, from));
        game->ccTouchesBegan({touch.get()});
        touch->moveTo(to);
        game->ccTouchesMoved({touch.get()});
        game->ccTouchesEnded({touch.get()});
    };
    game->addChild(eng::Node::create(), 0, kFlameTag);
    drag(1, {650.f, 30.f}, {650.f, 60.f});  // the gun icon turned up
    EXPECT_EQ(game->m_iWeaponSlot, 0);
    EXPECT_FALSE(game->m_bFlameOn);
    EXPECT_EQ(game->getChildByTag(kFlameTag), nullptr);
    drag(2, {650.f, 100.f}, {650.f, 70.f});  // the knife icon turned down
    EXPECT_EQ(game->m_iWeaponSlot, 1);
    EXPECT_TRUE(game->m_bFlameOn);
    // The dispatcher is shared by the whole process, so its state is cleared before another test
    // uses it.
    eng::TouchDispatcher::instance().reset();
}

TEST_F(WeaponTest, ATapOnTheWeaponChangeButtonPlaysItsSoundOnly) {
    eng::Director::instance().getOpenGLView().setFrameSize(eng::kDesignWidth, eng::kDesignHeight);
    CGameControler* game = Start(2, 3);
    game->GameStart();
    // GameStart may play sounds of its own, so the record is cleared to count just the tap.
    eng::AudioEngine::instance().clearPlayedEffects();
    eng::RefPtr<eng::Touch> touch(eng::Touch::create(1, {650.f, 444.f}));
    game->ccTouchesBegan({touch.get()});
    game->ccTouchesEnded({touch.get()});
    EXPECT_EQ(Played("MS/Sound/changeFighter.mp3"), 1);
    EXPECT_EQ(game->m_iWeaponSlot, 1);
    eng::TouchDispatcher::instance().reset();
}

TEST_F(WeaponTest, TheFlashFollowsTheMuzzleAndFiresOnlyWithAGun) {
    CGameControler* game = Start(2, 3);
    game->SetLocation();
    eng::Armature* flash = game->GetHero()->GetFire();
    // Gun 3 with hero type 0 has its muzzle at 55, 59, which SetLocation adds to the hero's
    // position.
    EXPECT_FLOAT_EQ(flash->getPositionX(), kHeroX + 55.f);
    EXPECT_FLOAT_EQ(flash->getPositionY(), weapontest::kGroundY + 59.f);
    game->m_fFacing = -1.f;
    game->m_iJumpCount = 1;
    game->SetLocation();
    // Facing left mirrors the x offset and the picture, and a jump lifts the flash by 12.
    EXPECT_FLOAT_EQ(flash->getPositionX(), kHeroX - 55.f);
    EXPECT_FLOAT_EQ(flash->getPositionY(), weapontest::kGroundY + 59.f + 12.f);
    EXPECT_FLOAT_EQ(flash->getScaleX(), -1.f);
    game->m_iJumpCount = 0;
    game->m_iKeyState[CGameControler::kKeyLeft] = 1;
    game->SetLocation();
    // Back on the ground with a direction key down, the flash sits 11 lower than when standing.
    EXPECT_FLOAT_EQ(flash->getPositionY(), weapontest::kGroundY + 59.f - 11.f);

    // The hero's parent node keeps its own copy of the slot, which must follow each weapon change.
    CFlashControl* holder = dynamic_cast<CFlashControl*>(game->GetHero()->getParent());
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->GetSlot(), 1);
    game->onTouchChangeFigher2();
    EXPECT_EQ(holder->GetSlot(), 0);
}

}  // namespace
