// A map switch on a level of the content pack: the hero built again on the new section carries
// its weapons, and the old section's fight is cleared away.
#include <gtest/gtest.h>

#include "DamageFixture.h"
#include "engine/armature/Bone.h"

namespace {

class SectionSwitchTest : public damagetest::DamageTest {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng::Director::instance().mainLoop(eng::kFrameInterval);
    }
};

constexpr int kThreeSectionLevel = 0;
constexpr int kSwitchFrames = 90;  // the shade slides in for 1 s, then 0.1 s

TEST_F(SectionSwitchTest, TheNewHeroCarriesBothWeapons) {
    // Weapons whose displays are not the armature's first ones.
    GameApp::s_WeaponUse[0] = 6;
    GameApp::s_WeaponUse[1] = 7;
    GameApp::s_BulletNum[7] = 100;
    CGameControler* game = Start(kThreeSectionLevel);
    game->GameLoadingSecond();
    game->GameStart();
    ASSERT_EQ(game->m_iWeaponSlot, 1);
    AddMonster(0);
    ASSERT_TRUE(game->SwitchMapStart());
    Frames(kSwitchFrames);
    ASSERT_EQ(game->m_iSectionIndex, 1);
    EXPECT_TRUE(game->m_vecMonster.empty());

    eng::Armature* hero = game->GetHero()->GetArmature();
    ASSERT_NE(hero->getBone("shou1"), nullptr);
    EXPECT_EQ(hero->getBone("shou1")->getDisplayIndex(), GameApp::WeaponIndex(7));
    EXPECT_EQ(hero->getBone("dao")->getDisplayIndex(), GameApp::WeaponIndex(6) - 20);
}

// A grenade thrown just before the walk-out is still out when the section changes: it goes with
// the old map, and the next throw is taken.
TEST_F(SectionSwitchTest, AGrenadeStillOutEndsWithTheOldSection) {
    for (bool exploding : {false, true}) {
        SCOPED_TRACE(exploding ? "exploding" : "flying");
        CGameControler* game = Start(kThreeSectionLevel);
        game->GameLoadingSecond();
        game->GameStart();
        GameApp::s_GrenadeNum = 3;
        game->m_iGrenadeNum = 3;
        game->m_fHeroY = 300.f;
        game->m_fFallSpeed = 2.f;
        game->m_iJumpCount = 1;
        game->onTouchFighter(0);
        ASSERT_NE(game->m_pGrenade, nullptr);
        if (exploding) game->GrenadeBomb();
        ASSERT_TRUE(game->SwitchMapStart());
        Frames(kSwitchFrames);
        ASSERT_EQ(game->m_iSectionIndex, 1);
        EXPECT_EQ(game->m_pGrenade, nullptr);
        EXPECT_FALSE(game->m_bGrenadeExploding);
        EXPECT_EQ(GameApp::s_GrenadeNum, 2);  // spent with the throw, not given back
        Frames(kSwitchFrames);                // the switch ends and play goes on
        game->m_fFallSpeed = 2.f;
        game->m_iJumpCount = 1;
        game->onTouchFighter(0);
        EXPECT_EQ(GameApp::s_GrenadeNum, 1);
        EXPECT_NE(game->m_pGrenade, nullptr);
    }
}

}  // namespace
