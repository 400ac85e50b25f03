// Pictures of the chapter screen in the menu scene the game builds, on the whole content pack,
// drawn at 800 x 480 and written under test-shots/ in the working folder, to be looked at: under
// chapters/ an open and a closed chapter, a page mid-scroll, the idle flourish, the level panel
// over the pages, and the gallery on every boss, beaten or not; under levelmenu/ the level panel
// of a chapter with locks, stars and marks, and of a chapter all open up to its boss slot.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "MenuStaticsSnapshot.h"
#include "app/GameApp.h"
#include "app/LevelRanges.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "keynav/BKeyManage.h"
#include "screens/MainMenu.h"
#include "screens/MenuLoading.h"
#include "screens/MenuPages.h"
#include "screens/ccbLayer.h"
#include "support/PackStage.h"
#include "support/RecordSnapshot.h"
#include "support/SettingsFolder.h"

namespace {

// The idle flourish's tag on the chapter screen.
constexpr int kIdleEffectTag = 268;

class ChapterShotTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_settings.ready());
        eng::Director::instance().getOpenGLView().setFrameSize(eng::kDesignWidth,
                                                               eng::kDesignHeight);
        // The launch registers the bosses' armatures the gallery shows, and the key manager.
        GameApp app;
        ASSERT_TRUE(app.applicationDidFinishLaunching());
        BKeyManage::removeAllBlocker();
        // Chapter 1 won with some stars and its boss beaten, chapter 2 begun; the rest closed.
        for (int& open : GameApp::s_LevelOpen) open = GameApp::kLevelLocked;
        for (int& stars : GameApp::s_LevelStar) stars = 0;
        for (int level = 0; level < kLevelsPerChapter; ++level) {
            GameApp::s_LevelOpen[level] = GameApp::kLevelCompleted;
            GameApp::s_LevelStar[level] = level % 4;
        }
        GameApp::s_LevelOpen[kLevelsPerChapter] = GameApp::kLevelCompleted;
        GameApp::s_LevelOpen[kLevelsPerChapter + 1] = GameApp::kLevelOpen;
        GameApp::s_HeroType = 0;
        GameApp::s_FirstLogin = GameApp::kTutorialOverStage;
    }
    void TearDown() override { BKeyManage::removeAllBlocker(); }

    // The chapter view as the game opens it, come to rest after its intro.
    ccbLayer* Open() {
        eng::Director::instance().runWithScene(MainMenu::StartMenu(kMenuChapterView, 0, false));
        Step(ccbLayer::kIntroTicks + 100);
        ccbLayer* layer = ccbLayer::s_pccbLayer;
        EXPECT_NE(layer, nullptr);
        EXPECT_EQ(MainMenu::GetStatus(), kMenuStatusChapterView);
        return layer;
    }
    // Scrolls one page towards the next chapter and lets the carousel come to rest.
    static void NextPage(ccbLayer* layer) {
        layer->onClickMenuLeft(nullptr);
        Step(80);
    }
    static void Step(int frames) {
        for (int i = 0; i < frames; ++i) eng::Director::instance().mainLoop(eng::kFrameInterval);
    }
    // Opens the level panel of the centred chapter with a tap on its page.
    static void TapPage() {
        eng::TouchDispatcher::instance().handleDesignTouch(eng::TouchDispatcher::Phase::Began, 3,
                                                           eng::Vec2(400, 240));
        eng::TouchDispatcher::instance().handleDesignTouch(eng::TouchDispatcher::Phase::Ended, 3,
                                                           eng::Vec2(400, 240));
        Step(80);
        EXPECT_EQ(MainMenu::GetStatus(), kMenuStatusLevelMenu);
    }
    void Shoot(const std::string& name, const char* folder = "chapters") {
        auto renderer = eng::Renderer::createOffscreen();
        ASSERT_TRUE(renderer);
        eng::Director::instance().drawScene(*renderer);
        const std::filesystem::path shots = m_shots / folder;
        std::filesystem::create_directories(shots);
        EXPECT_TRUE(renderer->savePNG((shots / (name + ".png")).string()));
    }

private:
    testsupport::SettingsFolder m_settings;
    testsupport::RecordSnapshot m_record;
    std::filesystem::path m_shots = std::filesystem::current_path() / "test-shots";
    testsupport::MenuStaticsSnapshot m_menuStatics;
    testsupport::PackStage m_stage{QB_ASSETS_DIR};  // last: goes first
};

TEST_F(ChapterShotTest, AnOpenChapterAtRestThenItsIdleFlourish) {
    ccbLayer* layer = Open();
    ASSERT_NE(layer, nullptr);
    Shoot("open_chapter");
    // The flourish comes after a random wait; a long idle brings it on the next tick.
    layer->m_iIdle = 100000;
    Step(8);
    EXPECT_NE(layer->getChildByTag(kIdleEffectTag), nullptr);
    Shoot("idle_flourish");
}

TEST_F(ChapterShotTest, APageMidScrollAndAClosedChapter) {
    ccbLayer* layer = Open();
    ASSERT_NE(layer, nullptr);
    layer->onClickMenuLeft(nullptr);
    Step(12);
    EXPECT_EQ(layer->m_iChapter, 1);
    EXPECT_GT(std::abs(layer->m_fOffset - ccbLayer::kRestX), 20.f) << "still moving";
    Shoot("mid_scroll");
    Step(80);
    NextPage(layer);
    EXPECT_EQ(layer->m_iChapter, 2);
    EXPECT_EQ(layer->m_fOffset, ccbLayer::kRestX);
    Shoot("closed_chapter");
}

TEST_F(ChapterShotTest, TheLevelPanelOverThePages) {
    ccbLayer* layer = Open();
    ASSERT_NE(layer, nullptr);
    NextPage(layer);
    TapPage();
    Shoot("panel_over_pages");
}

TEST_F(ChapterShotTest, TheLevelPanelWithLocksStarsAndMarks) {
    // Chapter 2: its first level won with two stars, the second open, the rest locked.
    GameApp::s_LevelStar[kLevelsPerChapter] = 2;
    ccbLayer* layer = Open();
    ASSERT_NE(layer, nullptr);
    NextPage(layer);
    TapPage();
    Shoot("locks_stars_marks", "levelmenu");
}

TEST_F(ChapterShotTest, TheLevelPanelAllOpenUpToItsBossSlot) {
    ASSERT_NE(Open(), nullptr);
    TapPage();
    Shoot("all_open_boss_slot", "levelmenu");
}

TEST_F(ChapterShotTest, TheGalleryOnEveryBossBeatenOrNot) {
    ccbLayer* layer = Open();
    ASSERT_NE(layer, nullptr);
    layer->ChangeShowModeStart(nullptr);
    Step(60);
    EXPECT_EQ(layer->m_iShowModeCCB, 1);
    EXPECT_EQ(layer->m_iBoss, 0);
    Shoot("gallery_beaten");
    layer->Right(nullptr);
    Step(30);
    EXPECT_EQ(layer->m_iBoss, 1);
    Shoot("gallery_unbeaten");
    for (int boss = 2; boss < ccbLayer::kBosses; ++boss) {
        SCOPED_TRACE(boss);
        layer->Right(nullptr);
        Step(30);
        EXPECT_EQ(layer->m_iBoss, boss);
        Shoot("gallery_boss" + std::to_string(boss + 1));
    }
}

}  // namespace
