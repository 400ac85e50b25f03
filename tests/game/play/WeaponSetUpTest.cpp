/*
 * Checks the figures a level holds after being created for a given knife, gun and hero type,
 * against tables of expected values. Each test first writes the weapon choice, ammunition or
 * upgrade levels into GameApp's static fields, then builds the level and reads its slot fields,
 * where index 0 is the knife and index 1 the gun. SetUp puts ammunition back to 100 and upgrade
 * levels to 0, so a changed figure does not leak into the next test.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "WeaponFixture.h"

namespace {

using weapontest::WeaponTest;

struct GunCase {
    int gun;
    int interval;
    int damage;  // at level 0
    int flash;
    int boxWidth, boxHeight;
    // Empty for guns 8 and 12, whose expected box is also 120 high rather than 5.
    const char* picture;
    bool pierces, noShells;
    // Holds for hero types 0 and 1 alike; hero type 2 is expected to use 12 and 6 with every gun
    // here.
    std::array<int, 2> poses;
    // Offsets from the hero's position, x along the facing and y upwards, for hero types 0 and 1.
    // Gun 3 with hero type 0 has its muzzle 55 in front and 59 up.
    std::array<int, 2> muzzle0, muzzle1;
};

// Guns 16 and 17 have no muzzle of their own for hero type 0: it uses hero type 1's.
const GunCase kGuns[] = {
    {3, 12, 30, 6, 20, 5, "bullet/3/3.png", false, false, {17, 6}, {55, 59}, {40, 59}},
    {4, 4, 15, 5, 20, 5, "bullet/4/3.png", false, false, {18, 20}, {51, 54}, {37, 54}},
    {5, 20, 40, 4, 20, 5, "bullet/5/3.png", false, false, {18, 20}, {57, 53}, {44, 53}},
    {7, 8, 30, 0, 20, 5, "bullet/7/3.png", false, false, {18, 20}, {54, 56}, {48, 56}},
    {8, 25, 90, 2, 10, 120, "", true, false, {17, 6}, {58, 46}, {41, 51}},
    {9, 15, 60, 1, 20, 5, "bullet/9/3.png", false, false, {19, 21}, {50, 41}, {32, 46}},
    {10, 10, 40, 3, 20, 5, "bullet/10/3.png", true, true, {18, 20}, {60, 59}, {49, 59}},
    {11, 5, 25, 7, 20, 5, "bullet/11/3.png", true, false, {19, 21}, {72, 44}, {53, 51}},
    {12, 4, 25, -1, 300, 120, "", true, true, {19, 21}, {44, 20}, {32, 20}},
    {16, 20, 150, 8, 20, 5, "bullet/16/3.png", false, true, {17, 6}, {48, 53}, {48, 53}},
    {17, 16, 100, 8, 20, 5, "bullet/17/3.png", false, true, {17, 6}, {48, 56}, {48, 56}},
};

TEST_F(WeaponTest, GunSlotTakesTheGunsFigures) {
    for (const GunCase& c : kGuns) {
        for (int hero : {0, 1, 2}) {
            SCOPED_TRACE(std::to_string(c.gun) + " hero " + std::to_string(hero));
            // Differs from the 100 that SetUp gives every gun, so finding 37 in the slot proves
            // the count came from this gun's own entry.
            GameApp::s_BulletNum[c.gun] = 37;
            // Start replaces the level held by the fixture, so a pointer into the level of the
            // previous round must not be used after this.
            CGameControler* game = Start(2, c.gun, hero);
            EXPECT_EQ(game->m_iSlotWeapon[1], c.gun);
            EXPECT_EQ(game->m_iSlotInterval[1], c.interval);
            EXPECT_EQ(game->m_iSlotDamage[1], c.damage);
            EXPECT_EQ(game->m_iGunFlashKind, c.flash);
            EXPECT_EQ(game->m_iSlotBoxWidth[1], c.boxWidth);
            EXPECT_EQ(game->m_iSlotBoxHeight[1], c.boxHeight);
            EXPECT_EQ(game->m_strBulletPicture, c.picture);
            EXPECT_EQ(game->m_bGunPierces, c.pierces);
            EXPECT_EQ(game->m_bGunNoShells, c.noShells);
            EXPECT_EQ(game->m_bFlameOn, c.gun == 12);
            EXPECT_EQ(game->m_iSlotAmmo[1], 37);
            std::array<int, 2> poses = hero == 2 ? std::array<int, 2>{12, 6} : c.poses;
            EXPECT_EQ(game->m_iGunPoseAnim[0], poses[0]);
            EXPECT_EQ(game->m_iGunPoseAnim[1], poses[1]);
            std::array<int, 2> muzzle = hero == 0   ? c.muzzle0
                                        : hero == 1 ? c.muzzle1
                                                    : std::array<int, 2>{42, 60};
            EXPECT_EQ(game->m_iMuzzleX, muzzle[0]);
            EXPECT_EQ(game->m_iMuzzleY, muzzle[1]);
        }
    }
}

struct KnifeCase {
    int knife;
    int damage;
    const char* sound;
    std::array<int, 7> poses;
};

// Damage is for upgrade level 0. Knives 14 and 15 name no swing sound.
const KnifeCase kKnives[] = {
    {2, 50, "MS/Sound/EfCut.mp3", {8, 9, 10, 11, 12, 14, 16}},
    {6, 150, "MS4/5Cut.mp3", {22, 23, 24, 25, 26, 27, 28}},
    {13, 300, "MS4/8Cut.mp3", {29, 30, 31, 32, 33, 34, 35}},
    {14, 60, "", {8, 9, 10, 11, 12, 14, 16}},
    {15, 100, "", {8, 9, 10, 11, 12, 14, 16}},
};

TEST_F(WeaponTest, KnifeSlotTakesTheKnifesFigures) {
    for (const KnifeCase& c : kKnives) {
        for (int hero : {0, 2}) {
            SCOPED_TRACE(std::to_string(c.knife) + " hero " + std::to_string(hero));
            CGameControler* game = Start(c.knife, 3, hero);
            EXPECT_EQ(game->m_iSlotWeapon[0], c.knife);
            EXPECT_EQ(game->m_iSlotDamage[0], c.damage);
            EXPECT_EQ(game->m_iSlotInterval[0], 35);
            EXPECT_EQ(game->m_strKnifeSound, c.sound);
            for (int i = 0; i < 7; ++i) EXPECT_EQ(game->m_iKnifeAnim[i], c.poses[i]) << i;
            // The box depends on the hero type and not on the knife: hero type 2 reaches further
            // but lower, 300 by 30 against 135 by 60.
            EXPECT_EQ(game->m_iSlotBoxWidth[0], hero == 2 ? 300 : 135);
            EXPECT_EQ(game->m_iSlotBoxHeight[0], hero == 2 ? 30 : 60);
        }
    }
}

TEST_F(WeaponTest, UpgradesRaiseDamageOnly) {
    // Levels are indexed by weapon number, not by slot. Three levels add 10 each to knife 2,
    // giving 80, and two levels add 20 each to gun 9, giving 100.
    GameApp::s_WeaponLevel[2] = 3;
    GameApp::s_WeaponLevel[9] = 2;
    CGameControler* game = Start(2, 9);
    EXPECT_EQ(game->m_iSlotDamage[0], 50 + 3 * 10);
    EXPECT_EQ(game->m_iSlotDamage[1], 60 + 2 * 20);
    EXPECT_EQ(game->m_iSlotInterval[0], 35);
    EXPECT_EQ(game->m_iSlotInterval[1], 15);
}

TEST_F(WeaponTest, TheTutorialDoublesTheKnife) {
    // Level -2 reads this map. Start always builds kLevel, so the weapons are set and the level is
    // created by hand here.
    writeAsset("Tile/yindao.tmx", weapontest::FlatMap());
    GameApp::s_WeaponUse[0] = 6;
    GameApp::s_WeaponUse[1] = 3;
    m_game = eng::RefPtr<CGameControler>(CGameControler::NewGameControler(m_scene.get(), -2, 0));
    // Twice the 150 of knife 6, while gun 3 keeps its plain 30.
    EXPECT_EQ(m_game->m_iSlotDamage[0], 300);
    EXPECT_EQ(m_game->m_iSlotDamage[1], 30);
}

TEST_F(WeaponTest, CasingPictureByGun) {
    // The two pictures differ in width, so the width of the loaded texture tells which file the
    // gun chose.
    writePicture("shortgunshell.png", 9, 4);
    writePicture("shells.png", 5, 3);
    CGameControler* game = Start(2, 8);
    ASSERT_NE(game->m_pShellTexture, nullptr);
    EXPECT_EQ(game->m_pShellTexture->pixelsWide(), 9);
    game = Start(2, 3);
    ASSERT_NE(game->m_pShellTexture, nullptr);
    EXPECT_EQ(game->m_pShellTexture->pixelsWide(), 5);
}

TEST_F(WeaponTest, AGunWithoutAmmunitionGivesWayToTheKnifeAtTheStart) {
    GameApp::s_BulletNum[3] = 0;
    CGameControler* game = Start(2, 3);
    game->GameStart();
    EXPECT_EQ(game->m_iWeaponSlot, 0);
    // Start cleared the record of played sounds, so this one belongs to the change made by
    // GameStart.
    EXPECT_EQ(Played("MS/Sound/changeFighter.mp3"), 1);
    EXPECT_EQ(game->m_iBurstLeft, 1);

    GameApp::s_BulletNum[3] = 5;
    game = Start(2, 3);
    game->GameStart();
    EXPECT_EQ(game->m_iWeaponSlot, 1);
}

}  // namespace
