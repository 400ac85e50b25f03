// The HUD layers in a running level: the controller reads them while loading, the slot toggle
// picks the button set by the level kind, each hero's cut-in hands play back and holds the
// remote's keys while it plays, and a level plays on without either layout. Screenshots of the
// HUD on the content pack go to test-shots/hud/ in the working folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "../play/MonsterFixture.h"
#include "../play/PackShotFixture.h"
#include "engine/base/FileUtils.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/View.h"
#include "keynav/BKeyManage.h"
#include "overlays/ccbControlMenu.h"
#include "overlays/ccbSkillLayer.h"

namespace {

using namespace monstertest;
namespace fs = std::filesystem;

// Steps the director by whole frame intervals instead of waiting on a clock, so the number of
// frames depends on the argument alone: 0.05 s at 70 frames a second runs four frames, and zero
// runs none.
void Seconds(float seconds) {
    for (float t = 0.f; t < seconds; t += eng::kFrameInterval)
        eng::Director::instance().mainLoop(eng::kFrameInterval);
}

class HudControlerTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        // Read before m_manager.init, so it holds the manager that was current ahead of the test's
        // own. It may be null.
        m_previousManager = BKeyManage::getKeyManager();
        eng::Director::instance().getOpenGLView().setFrameSize(eng::kDesignWidth,
                                                               eng::kDesignHeight);
        // The dispatcher and the key blockers are shared by the whole process, so anything an
        // earlier test registered has to go before this one's manager starts.
        eng::TouchDispatcher::instance().reset();
        BKeyManage::removeAllBlocker();
        m_manager.init(nullptr);
    }
    // The base takes the level down first and the shared input state is cleared after it, so
    // whatever that teardown leaves among the blockers and touches is wiped too.
    void TearDown() override {
        MonsterTest::TearDown();
        BKeyManage::removeAllBlocker();
        eng::TouchDispatcher::instance().reset();
        // m_manager dies with the fixture, so the earlier manager is initialised again for
        // whatever runs next.
        if (m_previousManager) m_previousManager->init();
    }
    // Has to run before Play, because the layouts are read while the level loads. A test that
    // leaves it out gets null layers.
    void CopyLayouts() {
        for (const char* file : {"6.ccbi", "19.ccbi"}) CopyFromPack(file);
        for (const char* folder : {"layout/6", "layout/19"}) {
            // The recursive copy needs its target's parent to exist, and create_directories makes
            // the parent along with the folder itself.
            fs::create_directories(fs::path(m_folder) / folder);
            fs::copy(fs::path(QB_ASSETS_DIR) / folder, fs::path(m_folder) / folder,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
    }
    // A level loaded and playing, with the hero standing on the fixture's ground.
    CGameControler* Play(int level) {
        MapPlan plan;
        CGameControler* game = Start(plan, 400.f, 400.f, level);
        // Loading comes before the start, and the hero is placed after both, so neither step can
        // move him off the spot the tests count on.
        game->GameLoadingSecond();
        game->GameStart();
        game->m_fHeroX = 400.f;
        game->m_fHeroY = kFeetY;
        return game;
    }

    BKeyManage m_manager;

private:
    BKeyManage* m_previousManager = nullptr;
};

TEST_F(HudControlerTest, TheSlotToggleShowsTheButtonSetOfTheLevelKind) {
    CopyLayouts();
    struct Case {
        int level;
        const char* knife;
        const char* gun;
    };
    // Levels 7 and 9 use the timeline pair 5 and 6, while the others here use 3 and 4. In each
    // pair the first belongs to slot 0 and the second to the gun slot.
    const Case cases[] = {{0, "Default Timeline3", "Default Timeline4"},
                          {kEscortLevel, "Default Timeline3", "Default Timeline4"},
                          {7, "Default Timeline5", "Default Timeline6"},
                          {9, "Default Timeline5", "Default Timeline6"},
                          {kPlainLevel, "Default Timeline3", "Default Timeline4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        CGameControler* game = Play(c.level);
        ASSERT_NE(game->m_pControlMenu, nullptr);
        EXPECT_EQ(game->getChildByTag(CGameControler::kControlMenuTag), game->m_pControlMenu);
        const eng::TimelinePlayer* player = game->m_pControlMenu->GetAnimationManager();
        // The level begins with the gun in hand, so the first toggle must lead to the knife and
        // the second back to the gun.
        ASSERT_TRUE((game->m_iWeaponSlot != 0));
        game->onTouchChangeFigher2();
        EXPECT_FALSE((game->m_iWeaponSlot != 0));
        EXPECT_EQ(player->runningTimeline(), c.knife);
        game->onTouchChangeFigher2();
        EXPECT_TRUE((game->m_iWeaponSlot != 0));
        EXPECT_EQ(player->runningTimeline(), c.gun);
        // Takes this case's level out of its parent before the next case starts another one.
        m_game->removeFromParent(true);
    }
}

TEST_F(HudControlerTest, PlayStartsTheHudAndItsPortraits) {
    CopyLayouts();
    CGameControler* game = Play(0);
    ASSERT_NE(game->m_pControlMenu, nullptr);
    // Nothing has been toggled yet, so the opening timeline is still the running one.
    EXPECT_EQ(game->m_pControlMenu->GetAnimationManager()->runningTimeline(), "Default Timeline");
    for (int band = 0; band < CGameControler::kPortraitBands; ++band) {
        SCOPED_TRACE("band " + std::to_string(band));
        eng::Node* portrait = game->getChildByTag(CGameControler::kPortraitTag + band);
        ASSERT_NE(portrait, nullptr);
        // The portraits of all health bands exist from the start at the same place, and only the
        // one for band 0 is shown.
        EXPECT_EQ(portrait->isVisible(), band == 0);
        EXPECT_EQ(portrait->getPosition(), eng::Vec2(71.f, 415.f));
    }
    eng::Node* ring = game->getChildByTag(CGameControler::kPortraitRingTag);
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->isVisible());
    // The ring's light runs forever.
    Seconds(10.f);
    // A finite action would have run out within those ten seconds.
    EXPECT_GT(ring->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(game->m_pControlMenu->IsStarted());
}

TEST_F(HudControlerTest, EachHerosCutInPlaysOnceAndHandsPlayBack) {
    CopyLayouts();
    CGameControler* game = Play(0);
    ccbSkillLayer* layer = game->m_pSkillLayer;
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(game->getChildByTag(CGameControler::kSkillLayerTag), layer);
    EXPECT_FALSE(layer->isVisible());
    struct Case {
        const char* name;
        // The three cut-ins differ only in the method that starts them and the timeline it runs,
        // so a member pointer lets one loop check them all.
        void (ccbSkillLayer::*appear)();
        const char* timeline;
    };
    const Case cases[] = {{"hero 0", &ccbSkillLayer::Appear, "Default Timeline"},
                          {"hero 1", &ccbSkillLayer::Appear2, "Untitled Timeline"},
                          {"hero 2", &ccbSkillLayer::Appear3, "Untitled Timeline2"}};
    // Twice each: the dimming comes and goes with every cut-in.
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", round " + std::to_string(round));
            // Play is halted by hand here, and the layer is what must clear the flag when its
            // timeline ends.
            game->m_bStopped = true;
            (layer->*c.appear)();
            layer->setVisible(true);
            EXPECT_EQ(layer->GetAnimationManager()->runningTimeline(), c.timeline);
            eng::Node* dim = layer->getChildByTag(ccbSkillLayer::kDimTag);
            ASSERT_NE(dim, nullptr);
            EXPECT_EQ(dim->getZOrder(), ccbSkillLayer::kDimZ);
            // Counts every child with the tag, since getChildByTag stops at the first match and
            // would not notice a dimming left over from an earlier cut-in.
            int dims = 0;
            for (eng::Node* child : layer->getChildren())
                dims += child->getTag() == ccbSkillLayer::kDimTag;
            EXPECT_EQ(dims, 1);
            int frames = 0;
            // The limit of 700 frames, ten seconds at 70 a second, turns a cut-in that never ends
            // into a failed check below instead of a hang.
            while (game->m_bStopped && frames < 700) {
                eng::Director::instance().mainLoop(eng::kFrameInterval);
                ++frames;
            }
            EXPECT_FALSE(game->m_bStopped);
            // More than ten frames shows that the timeline was really played and play was not
            // handed back at once, as happens when the timeline is missing.
            EXPECT_GT(frames, 10);
            EXPECT_FALSE(layer->IsPlaying());
            EXPECT_FALSE(layer->isVisible());
            EXPECT_EQ(layer->getChildByTag(ccbSkillLayer::kDimTag), nullptr);
        }
    }
}

TEST_F(HudControlerTest, KeysDuringTheCutInDoNothing) {
    CopyLayouts();
    CGameControler* game = Play(0);
    ccbSkillLayer* layer = game->m_pSkillLayer;
    ASSERT_NE(layer, nullptr);
    game->m_bStopped = true;
    layer->Appear();
    layer->setVisible(true);
    for (BkeyCode code : {BKEY_UP, BKEY_RIGHT, BKEY_OK, BKEY_BACK}) {
        SCOPED_TRACE(code);
        m_manager.KeyToTouth(code, true);
        // No frame runs between the press and this check, so the key state is read straight after
        // the manager has handled the key.
        for (int key : game->m_iKeyState) EXPECT_EQ(key, 0);
        // Each key is released before the next press, so the manager holds one key at a time.
        m_manager.KeyToTouth(code, false);
    }
    // None of the keys, Back included, may cut the animation short.
    EXPECT_TRUE(game->m_bStopped);
    Seconds(3.f);
    ASSERT_FALSE(game->m_bStopped);
    // Play is back: the remote presses the buttons again.
    m_manager.KeyToTouth(BKEY_RIGHT, true);
    EXPECT_NE(game->m_iKeyState[CGameControler::kKeyRight], 0);
    m_manager.KeyToTouth(BKEY_RIGHT, false);
}

TEST_F(HudControlerTest, AKeyHeldIntoTheCutInDoesNotSwallowTheFirstKeyAfterIt) {
    CopyLayouts();
    CGameControler* game = Play(0);
    ccbSkillLayer* layer = game->m_pSkillLayer;
    ASSERT_NE(layer, nullptr);
    // The skill needs a full gauge, otherwise the key below would start no cut-in.
    game->m_iSkillEnergy = GameApp::kFullSkillGauge;
    m_manager.KeyToTouth(BKEY_DOWN, true);  // the skill, held until the cut-in has begun
    for (int frame = 0; frame < 700 && !layer->IsPlaying(); ++frame)
        eng::Director::instance().mainLoop(eng::kFrameInterval);
    ASSERT_TRUE(layer->IsPlaying());
    m_manager.KeyToTouth(BKEY_DOWN, false);
    // The release arrives while the cut-in holds the keys back, yet the manager must still forget
    // the key. One still held would swallow the next press.
    EXPECT_FALSE(m_manager.isKeyHeld());
    // Past the cut-in and the skill it shows.
    for (int frame = 0; frame < 1400 && (game->m_bStopped || game->m_bSkillRunning); ++frame)
        eng::Director::instance().mainLoop(eng::kFrameInterval);
    ASSERT_FALSE(game->m_bStopped || game->m_bSkillRunning);
    m_manager.KeyToTouth(BKEY_RIGHT, true);
    EXPECT_NE(game->m_iKeyState[CGameControler::kKeyRight], 0);
    m_manager.KeyToTouth(BKEY_RIGHT, false);
}

TEST_F(HudControlerTest, ACutInMissingFromTheLayoutStillHandsPlayBack) {
    CopyFromPack("6.ccbi");
    // The layout is valid but lists no timelines, so the layer gets created and Appear2 then finds
    // nothing to run.
    writeAsset("19.ccbi", R"({"version": 1, "root": {"class": "ccbSkillLayer"}, "timelines": []})");
    CGameControler* game = Play(0);
    ccbSkillLayer* layer = game->m_pSkillLayer;
    ASSERT_NE(layer, nullptr);
    game->m_bStopped = true;
    ::testing::internal::CaptureStderr();
    layer->Appear2();
    layer->setVisible(true);
    // A few frames are enough, since with nothing to play the layer must hand back almost at once.
    Seconds(0.05f);
    std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(game->m_bStopped);
    EXPECT_FALSE(layer->isVisible());
    EXPECT_NE(log.find("Untitled Timeline"), std::string::npos) << log;
}

TEST_F(HudControlerTest, ALevelPlaysOnWithoutTheHudLayouts) {
    ::testing::internal::CaptureStderr();
    // CopyLayouts is left out on purpose, and the capture spans the loading because that is when
    // the absent files are reported.
    CGameControler* game = Play(0);
    std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(game->m_pControlMenu, nullptr);
    EXPECT_EQ(game->m_pSkillLayer, nullptr);
    EXPECT_NE(log.find("6.ccbi"), std::string::npos) << log;
    EXPECT_NE(log.find("19.ccbi"), std::string::npos) << log;
    // The toggle must still change the slot when there is no menu to animate.
    game->onTouchChangeFigher2();
    Step(100);
    EXPECT_FALSE((game->m_iWeaponSlot != 0));
    EXPECT_FALSE(game->m_bStopped);
}

// The level on the whole content pack, drawn at 800 x 480.
class HudShotTest : public leveltest::PackShotTest {
protected:
    HudShotTest() : PackShotTest("hud") {}
    CGameControler* Play(int level, int hero) {
        StartLevel(level, hero);
        // Set after the level has started, so that the start cannot override it.
        m_game->m_fHeroY = 110.f;
        return m_game.get();
    }
    // Health checks at one a frame, as the frame loop makes them.
    void Health(int health, int frames) {
        for (int i = 0; i < frames; ++i) {
            m_game->m_iHealth = health;  // the health check passes it on, once a frame
            eng::Director::instance().mainLoop(eng::kFrameInterval);
        }
    }
};

TEST_F(HudShotTest, TheHudWithGunKnifeAndLowHealth) {
    CGameControler* game = Play(0, 0);
    ASSERT_NE(game->m_pControlMenu, nullptr);
    Seconds(2.f);
    // One check at full health settles the display before the picture is taken.
    Health(100, 1);
    Shoot("hud_gun");
    game->onTouchChangeFigher2();
    Health(70, 40);
    Shoot("hud_knife");
    // The warning marker, then the normal one, eight checks later.
    Health(20, 1);
    // The first check at 20 shows the warning marker and eight more bring the normal one, so
    // exactly nine checks at low health separate the start from the last picture.
    ASSERT_TRUE(game->m_pControlMenu->GetWarningMarker()->isVisible());
    Shoot("hud_low_warning");
    Health(20, 8);
    ASSERT_TRUE(game->m_pControlMenu->GetNormalMarker()->isVisible());
    Shoot("hud_low_normal");
}

TEST_F(HudShotTest, EachHerosCutInMidPlay) {
    for (int hero = 0; hero < 3; ++hero) {
        SCOPED_TRACE("hero " + std::to_string(hero));
        ccbSkillLayer* layer = Play(0, hero)->m_pSkillLayer;
        ASSERT_NE(layer, nullptr);
        Seconds(2.f);
        m_game->m_bStopped = true;
        if (hero == 0) layer->Appear();
        if (hero == 1) layer->Appear2();
        if (hero == 2) layer->Appear3();
        layer->setVisible(true);
        // 0.8 s lies inside the cut-in, and the three seconds after the picture are enough for it
        // to end.
        Seconds(0.8f);
        EXPECT_TRUE(layer->IsPlaying());
        Shoot("cutin_hero" + std::to_string(hero));
        Seconds(3.f);
        EXPECT_FALSE(m_game->m_bStopped);
        m_game->removeFromParent(true);
    }
}

}  // namespace
