/*
 * Checks the hero's guns from the press to the bullet. Start gives him a knife and a gun, then a
 * test either holds the fire button through onTouchFighter2 and steps frames, or calls
 * CreateAttack for a single shot. A shot puts objects into m_vecAttack, may throw a casing into
 * m_vecShells, and spends from two counts, the level's m_iSlotAmmo and the carried
 * GameApp::s_BulletNum. It also sets m_iFireCooldown, so tests that fire again at once first set
 * it to -1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "WeaponFixture.h"

namespace {

using weapontest::kGroundY;
using weapontest::kHeroX;
using weapontest::WeaponTest;

constexpr float kRad = 0.0174532925f;

// Frames (from the press) in which a new shot left, over `frames` frames of holding.
std::vector<int> ShotFrames(CGameControler* game, int frames,
                            const std::function<void(int)>& step) {
    // The step comes in as a function because Step belongs to the fixture. Watching the shot id
    // instead of m_vecAttack keeps the count right when bullets expire while the button is held.
    std::vector<int> shots;
    game->onTouchFighter2(1);
    for (int i = 0; i < frames; ++i) {
        int before = game->m_iNextShotId;
        step(1);
        if (game->m_iNextShotId != before) shots.push_back(i);
    }
    return shots;
}

TEST_F(WeaponTest, GunsFireInBurstsOfThreeWithAnIdleFrameBetween) {
    struct Case {
        int gun, interval;
    } const cases[] = {{4, 4}, {11, 5}, {3, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gun);
        CGameControler* game = Start(2, c.gun);
        // Eight intervals leave room for two full bursts: six shots of gun 3 span 12 + 12 + 13 +
        // 12 + 12 = 61 of its 96 frames.
        std::vector<int> shots = ShotFrames(game, 8 * c.interval, [this](int n) { Step(n); });
        ASSERT_GE(shots.size(), 6u);
        for (size_t i = 1; i < shots.size(); ++i) {
            // Shots 3 and 6 open a new burst and come a frame later: for gun 4 the gaps run 4, 4,
            // 5, 4, 4, 5.
            int expected = i % 3 == 0 ? c.interval + 1 : c.interval;
            EXPECT_EQ(shots[i] - shots[i - 1], expected) << "shot " << i;
        }
    }
}

TEST_F(WeaponTest, NoShotWhileStunnedDeadOrInTheSilentGuideStage) {
    struct Case {
        const char* what;
        std::function<void(CGameControler*)> set;
    } const cases[] = {
        {"stunned", [](CGameControler* g) { g->m_iStunFrames = 3; }},
        {"dead", [](CGameControler* g) { g->m_bHeroDead = true; }},
        {"guide stage 10", [](CGameControler* g) { g->m_iGuideStage = 10; }},
        {"cooling down", [](CGameControler* g) { g->m_iFireCooldown = 2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CGameControler* game = Start(2, 3);
        // The gun is loaded and ready but for this one state, so it alone stops the shot, and the
        // ammunition stays at 100.
        c.set(game);
        game->CreateAttack();
        EXPECT_TRUE(game->m_vecAttack.empty());
        EXPECT_EQ(game->m_iSlotAmmo[1], 100);
    }
}

TEST_F(WeaponTest, WithoutAmmunitionTheGunClicksAndWaits) {
    CGameControler* game = Start(2, 3);
    game->m_iSlotAmmo[1] = 0;
    game->CreateAttack();
    EXPECT_EQ(game->m_iFireCooldown, 10);
    EXPECT_EQ(Played("MS4/noBullet.mp3"), 1);
    EXPECT_EQ(Played("MS/Weapon/3.mp3"), 0);
    EXPECT_TRUE(game->m_vecAttack.empty());
    // The level's slot count decides, so the 100 carried rounds do not feed the empty gun, and the
    // click takes nothing from them.
    EXPECT_EQ(GameApp::s_BulletNum[3], 100);
}

TEST_F(WeaponTest, TheLastCartridgeChangesToTheKnifeInsteadOfFiring) {
    for (int gun : {3, 16}) {
        SCOPED_TRACE(gun);
        // Set before Start, where the level takes its own count from it. Spending the one
        // cartridge brings that to 0, and the change to the knife comes before a bullet is made,
        // for the triple gun too.
        GameApp::s_BulletNum[gun] = 1;
        CGameControler* game = Start(2, gun, 1);
        game->CreateAttack();
        EXPECT_EQ(game->m_iSlotAmmo[1], 0);
        EXPECT_EQ(GameApp::s_BulletNum[gun], 0);
        EXPECT_TRUE(game->m_vecAttack.empty());
        EXPECT_EQ(game->m_iWeaponSlot, 0);
        EXPECT_EQ(game->m_iBurstLeft, 1);
        EXPECT_EQ(Played("MS/Sound/changeFighter.mp3"), 1);
        EXPECT_EQ(Played("MS/Weapon/" + std::to_string(gun) + ".mp3"), 0);
    }
}

TEST_F(WeaponTest, ASpentCarriedCountStaysAtZero) {
    CGameControler* game = Start(2, 3);
    GameApp::s_BulletNum[3] = 0;  // spent elsewhere while the level still counts 100
    game->CreateAttack();
    // The level's count alone allows the shot: it drops to 99, while the carried count stops at 0
    // rather than going to -1.
    EXPECT_EQ(game->m_iSlotAmmo[1], 99);
    EXPECT_EQ(GameApp::s_BulletNum[3], 0);
    EXPECT_EQ(game->m_vecAttack.size(), 1u);

    GameApp::s_BulletNum[3] = 7;
    game->m_iFireCooldown = -1;
    game->CreateAttack();
    EXPECT_EQ(game->m_iSlotAmmo[1], 98);
    EXPECT_EQ(GameApp::s_BulletNum[3], 6);
}

TEST_F(WeaponTest, BulletsLeaveTheMuzzleAlongTheAim) {
    struct Case {
        const char* what;
        float facing;
        bool jumping;
        float x, y, vx;
    } const cases[] = {
        {"right", 1.f, false, kHeroX + 55.f, kGroundY + 59.f, 10.f},
        {"left", -1.f, false, kHeroX - 55.f, kGroundY + 59.f, -10.f},
        {"right in a jump", 1.f, true, kHeroX + 55.f, kGroundY + 59.f + 12.f, 10.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CGameControler* game = Start(2, 3);
        // Start takes no facing, so it is set afterwards. The muzzle's x offset and the speed flip
        // with it, while the height changes only in a jump, by 12.
        game->m_fFacing = c.facing;
        if (c.jumping) game->m_iJumpCount = 1;
        game->CreateAttack();
        ASSERT_EQ(game->m_vecAttack.size(), 1u);
        const AttackingObject& a = *game->m_vecAttack[0];
        EXPECT_EQ(a.kind, 1);
        EXPECT_FLOAT_EQ(a.x, c.x);
        EXPECT_FLOAT_EQ(a.y, c.y);
        EXPECT_FLOAT_EQ(a.vx, c.vx);
        EXPECT_FLOAT_EQ(a.vy, 0.f);
        EXPECT_EQ(a.damage, 30);
        EXPECT_EQ(a.life, 20);
        EXPECT_EQ(a.dir, int(c.facing));
        ASSERT_NE(a.node, nullptr);
        EXPECT_FLOAT_EQ(a.node->getScaleX(), c.facing);
        EXPECT_EQ(game->m_iFireCooldown, 12);
        EXPECT_EQ(Played("MS/Weapon/3.mp3"), 1);
    }
}

TEST_F(WeaponTest, TheFanGunSpreadsThreeBullets) {
    CGameControler* game = Start(2, 5);
    game->CreateAttack();
    ASSERT_EQ(game->m_vecAttack.size(), 3u);
    // The order matters, as the bullets are compared by their place in the list. At 20 degrees the
    // speed of 10 splits into about 9.40 across and 3.42 up or down.
    const float angles[] = {0.f, -20.f * kRad, 20.f * kRad};
    for (int i = 0; i < 3; ++i) {
        const AttackingObject& a = *game->m_vecAttack[i];
        EXPECT_FLOAT_EQ(a.x, game->m_vecAttack[0]->x);
        EXPECT_FLOAT_EQ(a.y, game->m_vecAttack[0]->y);
        EXPECT_NEAR(a.vx, 10.f * std::cos(angles[i]), 1e-4f) << i;
        EXPECT_NEAR(a.vy, 10.f * std::sin(angles[i]), 1e-4f) << i;
    }
    EXPECT_EQ(game->m_iSlotAmmo[1], 99);
}

TEST_F(WeaponTest, TheTripleGunFiresThreeParallelBulletsForThreeCartridges) {
    GameApp::s_BulletNum[16] = 5;
    CGameControler* game = Start(2, 16, 1);
    game->CreateAttack();
    ASSERT_EQ(game->m_vecAttack.size(), 3u);
    const AttackingObject& first = *game->m_vecAttack[0];
    EXPECT_FLOAT_EQ(game->m_vecAttack[1]->y, first.y - 10.f);
    EXPECT_FLOAT_EQ(game->m_vecAttack[2]->y, first.y + 10.f);
    for (const AttackingObject* a : game->m_vecAttack) {
        EXPECT_FLOAT_EQ(a->x, first.x);
        EXPECT_FLOAT_EQ(a->vx, first.vx);
        EXPECT_FLOAT_EQ(a->vy, first.vy);
    }
    EXPECT_EQ(game->m_iSlotAmmo[1], 2);
    EXPECT_EQ(GameApp::s_BulletNum[16], 4);  // the extra two come from the level's count only
    EXPECT_EQ(game->m_iWeaponSlot, 1);

    // With three left the shot still leaves, and the emptied gun gives way to the knife.
    game->m_iSlotAmmo[1] = 3;
    game->m_iFireCooldown = -1;
    game->CreateAttack();
    // No frame has run, so the first three bullets are still listed. Here the first cartridge
    // leaves 2, the shot goes out, and the other two bring the count to 0; with a single cartridge
    // the knife would come first.
    EXPECT_EQ(game->m_vecAttack.size(), 6u);
    EXPECT_EQ(game->m_iSlotAmmo[1], 0);
    EXPECT_EQ(game->m_iWeaponSlot, 0);
}

TEST_F(WeaponTest, TheSpreadGunTipsEachBulletAtRandom) {
    CGameControler* game = Start(2, 10);
    // The tip is random, so 20 shots are tried against its bounds; the newest bullet is the last
    // in the list.
    for (int i = 0; i < 20; ++i) {
        game->m_iFireCooldown = -1;
        game->CreateAttack();
        float vy = game->m_vecAttack.back()->vy;
        EXPECT_GE(vy, -0.5f);
        EXPECT_LE(vy, 0.4f + 1e-5f);
    }
    EXPECT_TRUE(game->m_vecShells.empty());
}

TEST_F(WeaponTest, CasingsFlyOutOncePerFiftyFramesAndLastAHundred) {
    writePicture("shells.png", 5, 3);
    CGameControler* game = Start(2, 3);
    game->CreateAttack();
    ASSERT_EQ(game->m_vecShells.size(), 1u);
    const Shells& s = *game->m_vecShells[0];
    EXPECT_FLOAT_EQ(s.x, kHeroX + 20.f);
    EXPECT_FLOAT_EQ(s.y, kGroundY + 70.f);
    EXPECT_FLOAT_EQ(s.vx, -4.f);
    ASSERT_NE(s.node, nullptr);
    EXPECT_FLOAT_EQ(s.node->getScaleX(), -1.f);
    game->m_iFireCooldown = -1;
    game->CreateAttack();
    // The second shot comes within fifty frames of the first casing, so it throws none.
    EXPECT_EQ(game->m_vecShells.size(), 1u);
    Step(60);
    ASSERT_EQ(game->m_vecShells.size(), 1u);
    EXPECT_EQ(game->m_vecShells[0]->vx, 0.f);          // it came to rest on the ground
    EXPECT_NEAR(game->m_vecShells[0]->y, 40.f, 15.f);  // within a frame's fall of the top
    Step(40);
    EXPECT_TRUE(game->m_vecShells.empty());
    // Fifty frames after the last casing the next shot throws one again.
    game->m_iFireCooldown = -1;
    game->CreateAttack();
    EXPECT_EQ(game->m_vecShells.size(), 1u);
}

TEST_F(WeaponTest, TheFlameIsRefreshedNotDoubled) {
    CGameControler* game = Start(2, 12);
    game->CreateAttack();
    ASSERT_EQ(game->m_vecAttack.size(), 1u);
    AttackingObject* flame = game->m_vecAttack[0];
    EXPECT_EQ(flame->kind, AttackingObject::kFlame);
    EXPECT_EQ(game->m_pFlameShot, flame);
    EXPECT_EQ(game->m_pFlameSprite, flame->node);
    EXPECT_FLOAT_EQ(flame->x, kHeroX + 44.f);
    EXPECT_EQ(flame->life, 10);
    int firstId = flame->shotId;
    // Life drops by one a frame, 10 - 3 = 7. The next shot sets it back to 10 on the same object
    // and gives it a higher shot id, so the list still holds one flame.
    Step(3);
    EXPECT_EQ(flame->life, 7);
    game->m_iFireCooldown = -1;
    game->CreateAttack();
    ASSERT_EQ(game->m_vecAttack.size(), 1u);
    EXPECT_EQ(flame->life, 10);
    EXPECT_GT(flame->shotId, firstId);
    EXPECT_EQ(Played("MS2/firegun.mp3"), 2);
    EXPECT_TRUE(game->m_vecShells.empty());
}

TEST_F(WeaponTest, WalkingStopsTheFire) {
    CGameControler* game = Start(2, 3);
    game->onTouchFighter2(1);
    Step(3);
    ASSERT_TRUE(game->m_bAttackHeld);
    ASSERT_GT(game->m_iFireCooldown, 0);
    // Sets the key state directly, as a held direction would; the next frame must drop the hold
    // and clear the attack key too.
    game->m_iKeyState[CGameControler::kKeyRight] = 1;
    Step(1);
    EXPECT_FALSE(game->m_bAttackHeld);
    EXPECT_EQ(game->m_iKeyState[CGameControler::kKeyAttack], 0);
}

TEST_F(WeaponTest, ThePressIsIgnoredWhileHeldOrThrowing) {
    CGameControler* game = Start(2, 3);
    game->m_iGrenadeThrow = 5;
    game->onTouchFighter2(1);
    EXPECT_FALSE(game->m_bAttackHeld);
    game->m_iGrenadeThrow = 0;
    game->onTouchFighter2(1);
    EXPECT_TRUE(game->m_bAttackHeld);
    EXPECT_EQ(game->m_iKeyState[CGameControler::kKeyAttack], 1);
    // A value unlike a fresh start, so a press that restarted the clock would show.
    game->m_fAttackHoldTime = 0.5f;
    game->onTouchFighter2(1);
    EXPECT_FLOAT_EQ(game->m_fAttackHoldTime, 0.5f);  // held already: the clock runs on
}

}  // namespace
