// The tutorial on the whole content pack, drawn at 800 x 480: the first talk before any control
// shows, a talk with its hint overlay, the trial-weapon title over the supply box, and the hero
// part just picked up.
#include <gtest/gtest.h>

#include "PackShotFixture.h"
#include "app/LevelRanges.h"
#include "play/CGameControler.h"

namespace {

constexpr int kTutorialLevel = -2;
constexpr int kPartWhat = 21;  // a drop of item kind 20, the third hero's first part

class GuideShotTest : public leveltest::PackShotTest {
protected:
    GuideShotTest() : PackShotTest("guide") {}
    void SetUp() override {
        PackShotTest::SetUp();
        StartLevel(kTutorialLevel, 1);
    }
};

TEST_F(GuideShotTest, TheFirstTalkWithNoControlsYet) {
    FramesAlive(100);  // the HUD has slid in; page 1 talks
    ASSERT_EQ(m_game->m_iGuideButtons, 0);
    Shoot("first_talk");
}

TEST_F(GuideShotTest, ATalkWithItsHintOverlay) {
    FramesAlive(440);  // pages 1-3, then page 3's walk hint
    ASSERT_EQ(m_game->m_iGuidePage, 3);
    ASSERT_TRUE(m_game->m_bGuidePaused);
    ASSERT_NE(m_game->GuideNode(CGameControler::kGuideHintTag), nullptr);
    ASSERT_NE(m_game->GuideNode(CGameControler::kGuideDialogTag), nullptr);
    Shoot("walk_hint");
}

TEST_F(GuideShotTest, TheTrialWeaponTitle) {
    FramesAlive(20);
    m_game->SupplyBoxOpened();
    FramesAlive(5);
    ASSERT_TRUE(m_game->ChoiceOpen());
    Shoot("trial_title");
}

TEST_F(GuideShotTest, TheHeroPartPickedUp) {
    FramesAlive(20);
    float x = m_game->m_fHeroX, y = m_game->m_fHeroY;
    m_game->CreateItem(x, y, kPartWhat, 0);
    FramesAlive(10);  // picked up; hero selection follows 0.7 s later
    for (const ItemObject* item : m_game->m_vecItem) EXPECT_NE(item->kind, kPartWhat - 1);
    Shoot("part_picked");
}

}  // namespace
