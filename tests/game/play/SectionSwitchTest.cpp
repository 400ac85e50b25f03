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

}  // namespace
