// Pictures of the pause menu and the prize announcement on the whole content pack, drawn at
// 800 x 480 through the frame loop, to be looked at: the menu with the sound on and off, the
// tutorial's pause with its hint, and a prize announced over a level. They go to test-shots/pause/
// in the working folder.
#include <gtest/gtest.h>

#include "../play/PackShotFixture.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Layer.h"
#include "overlays/ccbGetPrizeLayer.h"
#include "overlays/ccbPauseMenu.h"
#include "support/SettingsFolder.h"

namespace {

constexpr int kSecond = 70;

class PauseShotTest : public leveltest::PackShotTest {
protected:
    PauseShotTest() : PackShotTest("pause") {}

    testsupport::SettingsFolder m_settings;
};

TEST_F(PauseShotTest, TheMenuShowsTheSoundSettingOnItsSwitch) {
    GameApp::s_VoiceOpen = 1;
    CGameControler* game = StartLevel(0, 0);
    FramesAlive(kSecond);
    game->m_bNpcTalkStarted = true;
    game->PauseGame(0);
    FramesAlive(kSecond + 5);
    Shoot("pause-sound-on");
    auto& touches = eng::TouchDispatcher::instance();
    touches.handleDesignTouch(eng::TouchDispatcher::Phase::Began, 1, eng::Vec2(408, 159));
    touches.handleDesignTouch(eng::TouchDispatcher::Phase::Ended, 1, eng::Vec2(408, 159));
    ASSERT_EQ(GameApp::s_VoiceOpen, 0);
    FramesAlive(1);
    Shoot("pause-sound-off");
    GameApp::s_VoiceOpen = 1;
}

TEST_F(PauseShotTest, TheTutorialPauseShowsItsHintOverTheMenu) {
    CGameControler* game = StartLevel(kTutorialLevel, 0);
    FramesAlive(kSecond);
    game->m_bNpcTalkStarted = true;
    // As at the pause step in play: the guide's talk was tapped away before.
    game->GuideResume(nullptr);
    game->m_iGuideNext = CGameControler::kGuidePauseStep + 1;
    game->PauseGame(0);
    ASSERT_TRUE(game->m_bStopped);
    FramesAlive(kSecond + 5);
    ASSERT_NE(game->m_pPauseMenu->getChildByTag(ccbPauseMenu::kHintTag), nullptr);
    EXPECT_EQ(game->m_iKeySetUp, CGameControler::kKeyPause);
    Shoot("pause-tutorial-hint");
}

TEST_F(PauseShotTest, APrizeIsAnnouncedWithItsLightTurningBehindIt) {
    CGameControler* game = StartLevel(0, 0);
    FramesAlive(kSecond);
    game->addChild(eng::LayerColor::create(eng::Color4B(20, 20, 20, 230)), 30);
    ccbGetPrizeLayer* panel = ccbGetPrizeLayer::ReadFromFile();
    ASSERT_NE(panel, nullptr);
    game->addChild(panel, 31);
    panel->initPrize(4);
    panel->Appear();
    FramesAlive(kSecond / 2);
    Shoot("prize-announcing");
    FramesAlive(3 * kSecond);
    EXPECT_TRUE(panel->IsFinished());
}

}  // namespace
