// The chapter screen on the pack's "1.ccbi", in a menu scene of its own: the arc of pages, the
// carousel's scrolling and springing back, taps on the centred page, the gallery's fights, the
// key set-ups, and the way back from the level panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "MenuStaticsSnapshot.h"
#include "app/GameApp.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/layout/LayoutReader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "keynav/BKeyManage.h"
#include "keynav/GameManager.h"
#include "overlays/GameLoading.h"
#include "screens/ChapterRecord.h"
#include "screens/MainMenu.h"
#include "screens/MenuPages.h"
#include "screens/MenuScreenLoaders.h"
#include "screens/ccbLayer.h"
#include "support/RecordSnapshot.h"
#include "support/SettingsFolder.h"

namespace {

// The level panel as far as the chapter screen sees it: its return runs the panel's way back at
// once (status 0, then the chapter view's Back and key set-up 100).
class PanelStandIn : public MenuLevelScreen {
public:
    // Autoreleased, so the caller has to take a reference; the fixture keeps one in m_panel and
    // the scene takes the panel as a child.
    static PanelStandIn* create() { return eng::makeAutoreleased<PanelStandIn>(); }
    void setAnimationManager(eng::TimelinePlayer*) override {}
    eng::TimelinePlayer* getAnimationManager() const override { return nullptr; }
    void Appear() override { ++appeared; }
    // Does only the first half of the way back. The rest waits in ReturnCallBack, which the test
    // calls by hand, so that the state between the two can be looked at.
    void Return() override {
        ++returned;
        chapter->BottomBack();
    }
    void ShopReturn() override {}
    void TakeKeys() override {}
    // The panel's one-shot 0.5 s after Return.
    void ReturnCallBack() {
        MainMenu::SetStatus(kMenuStatusChapterView);
        chapter->Back();
        chapter->initKey(ccbLayer::kKeysChapterView);
        chapter->setKeyShow(true);
        chapter->leveMenuBack();
    }

    // Not owned. Open sets it right after creating the panel; Return and ReturnCallBack use it
    // unchecked, so neither may run before that.
    ccbLayer* chapter = nullptr;
    // Both counts belong to one panel. Open makes a new panel, so they start at 0 again with each
    // Open, but add up over several taps within one.
    int appeared = 0;
    int returned = 0;
};

class ChapterScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_settings.ready());
        // Kept before the root is changed, because the file utilities are shared by the whole test
        // program and TearDown has to put the old root back.
        m_previousRoot = eng::FileUtils::instance().assetRoot();
        eng::FileUtils::instance().setAssetRoot(QB_ASSETS_DIR);
        // The director and the touch dispatcher are singletons: a scene or a touch target left by
        // an earlier test would otherwise take part in this one.
        eng::Director::instance().reset();
        eng::TouchDispatcher::instance().reset();
        eng::AudioEngine::instance().useSilentBackend(true);
        GameManager::create(nullptr);
        BKeyManage::removeAllBlocker();
        // Everything is closed first, so that only the levels opened below count. A chapter is
        // opened through the entry of its first level, at chapter * kLevelsPerChapter.
        for (int& open : GameApp::s_LevelOpen) open = GameApp::kLevelLocked;
        for (int& stars : GameApp::s_LevelStar) stars = 0;
        // Chapters 1-4 open, the special chapter too.
        for (int c = 0; c < 4; ++c) GameApp::s_LevelOpen[c * kLevelsPerChapter] = 1;
        GameApp::s_LevelOpen[kBoss6Level] = 1;
        GameApp::s_HeroType = 0;
        GameApp::s_FirstLogin = GameApp::kTutorialOverStage;
    }
    void TearDown() override {
        // The test's own references go before the director is reset. Otherwise the two layers
        // would live on until the fixture itself is destroyed, after the scene and the
        // dispatcher's state are gone.
        m_layer = eng::RefPtr<ccbLayer>();
        m_panel = eng::RefPtr<PanelStandIn>();
        eng::Director::instance().reset();
        eng::TouchDispatcher::instance().reset();
        eng::FileUtils::instance().setAssetRoot(m_previousRoot);
    }

    // The screen in a running scene, its intro over and the chapter view at rest on `chapter`.
    ccbLayer* Open(int chapter) {
        eng::LayoutReader reader(MenuScreenLoaders());
        auto* layer = dynamic_cast<ccbLayer*>(reader.readNodeGraphFromFile("1.ccbi"));
        // An ASSERT cannot be used in a function that returns a value, hence the EXPECT with an
        // early return. Each test then stops at its own check for null.
        EXPECT_NE(layer, nullptr);
        if (!layer) return nullptr;
        layer->setAnimationManager(reader.getTimelinePlayer());
        // Holds the layer beyond the reader's and the scene's use of it. A second Open in the same
        // test replaces this reference and the panel's.
        m_layer = eng::RefPtr<ccbLayer>(layer);
        m_panel = eng::RefPtr<PanelStandIn>(PanelStandIn::create());
        m_panel->chapter = layer;
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(layer);
        scene->addChild(m_panel.get());
        // The menu's static pointers are set to this scene and its two layers, since no real menu
        // is built here to fill them in.
        MainMenu::m_pScene = scene;
        MainMenu::m_pNodeMain = layer;
        MainMenu::m_pNodeLevel = m_panel.get();
        eng::Director::instance().runWithScene(scene);
        // The page is chosen before AllBackWithBottom, so that the chapter view comes in on that
        // page and not on the one the layout was read with.
        layer->m_iChapter = chapter;
        MainMenu::SetStatus(kMenuStatusChapterView);
        layer->AllBackWithBottom();
        Step(ccbLayer::kIntroTicks + 10);
        return layer;
    }
    // Runs whole frames of the main loop, so everything scheduled moves on. Tests that need the
    // carousel alone, one tick at a time, call FixLocation directly instead.
    static void Step(int frames) {
        for (int i = 0; i < frames; ++i) eng::Director::instance().mainLoop(eng::kFrameInterval);
    }
    static void Touch(eng::TouchDispatcher::Phase phase, eng::Vec2 at) {
        // The 3 is the touch's id. Its value is free, but it has to be the same in every phase for
        // them to count as one finger.
        eng::TouchDispatcher::instance().handleDesignTouch(phase, 3, at);
    }
    static void Tap(eng::Vec2 at) {
        Touch(eng::TouchDispatcher::Phase::Began, at);
        Touch(eng::TouchDispatcher::Phase::Ended, at);
    }
    // Looks into the scene waiting to be shown, not the running one, so no frame may be stepped
    // between the tap and this check. It is false both with no scene waiting and with a scene that
    // loads another level.
    static bool LevelStarts(int level) {
        auto* scene = eng::Director::instance().getNextScene();
        if (!scene) return false;
        for (eng::Node* child : scene->getChildren()) {
            if (auto* loading = dynamic_cast<GameLoading*>(child))
                return loading->GetLevel() == level;
        }
        return false;
    }

    testsupport::SettingsFolder m_settings;
    testsupport::RecordSnapshot m_record;
    std::string m_previousRoot;
    eng::RefPtr<ccbLayer> m_layer;
    eng::RefPtr<PanelStandIn> m_panel;
    testsupport::MenuStaticsSnapshot m_menuStatics;
};

// The expected look of a page at x. For a hidden page only `shown` is compared, so the other
// values are left at 0.
struct Placement {
    float x;
    bool shown;
    float y, scale;
    int colour;
};

// With d the distance from 400, the expected scale fits 1 - d / 1000 and the colour 255 * (1 - d /
// 500), not below 0. At 650, d is 250, giving 0.75 and 127.5, cut to 127. The height fits 168 + 72
// * sqrt(1 - (d / 500)^2), here 230.354, and stays at 168 from d = 500 on. A page at d = 700 is
// still shown, one at 701 is not.
TEST(ChapterPagePlacement, PagesRideAnArcShrinkingAndDarkeningAwayFromTheCentre) {
    const Placement cases[] = {
        {400, true, 240.f, 1.f, 255},
        {650, true, 230.354f, 0.75f, 127},
        {150, true, 230.354f, 0.75f, 127},
        {900, true, 168.f, 0.5f, 0},
        {1100, true, 168.f, 0.3f, 0},
        {1150, false, 0, 0, 0},
        {-301, false, 0, 0, 0},
    };
    for (const Placement& c : cases) {
        SCOPED_TRACE(c.x);
        eng::RefPtr<eng::Node> node(eng::Node::create());
        // Starts from the opposite of the expected visibility, so that the check passes only if
        // SetPosition really sets it.
        node->setVisible(!c.shown);
        ccbLayer::SetPosition(node.get(), c.x);
        EXPECT_EQ(node->isVisible(), c.shown);
        if (!c.shown) continue;
        EXPECT_FLOAT_EQ(node->getPositionX(), c.x);
        EXPECT_NEAR(node->getPositionY(), c.y, 0.01f);
        EXPECT_FLOAT_EQ(node->getScale(), c.scale);
        EXPECT_EQ(node->getColor().r, c.colour);
        EXPECT_EQ(node->getColor().b, c.colour);
    }
    // No main loop runs in this test to empty the pool, so the autoreleased nodes are let go here.
    eng::AutoreleasePool::instance().drain();
}

TEST_F(ChapterScreenTest, TheLeftButtonTurnsToTheNextPageAndEasesToTheSnap) {
    ccbLayer* layer = Open(2);
    ASSERT_NE(layer, nullptr);
    layer->onClickMenuLeft(nullptr);
    // The click only sets up the turn: the offset jumps to 150 and m_iScroll becomes non-zero,
    // while the chapter number changes with the first tick after it.
    EXPECT_FLOAT_EQ(layer->m_fOffset, 150.f);
    EXPECT_EQ(layer->m_iScroll, 2);
    layer->FixLocation(0.f);
    EXPECT_EQ(layer->m_iChapter, 3);
    // 542 is 150 + 400 - 8: the new page takes over 400 further right, and the same tick already
    // moves it by 8.
    EXPECT_FLOAT_EQ(layer->m_fOffset, 542.f);
    float last = layer->m_fOffset;
    // From 542, steps of 8 never meet 400 exactly, as 142 is no multiple of 8. The loop can end
    // only because the last step is set to kRestX itself.
    while (layer->m_fOffset != ccbLayer::kRestX) {
        layer->FixLocation(0.f);
        ASSERT_TRUE(layer->m_fOffset == ccbLayer::kRestX || layer->m_fOffset == last - 8.f)
            << layer->m_fOffset;
        last = layer->m_fOffset;
    }
    EXPECT_EQ(layer->m_iChapter, 3);
    EXPECT_EQ(layer->m_iScroll, 0);
    EXPECT_FLOAT_EQ(layer->PageFrame(3)->getPositionX(), 400.f);
}

// The chapters' backdrops lie under everything else; each is read only once its chapter is
// shown, so the menu scene's build does not decode all five.
std::vector<std::string> BackdropsRead(ccbLayer* layer, std::string* shown) {
    std::vector<std::string> read;
    for (eng::Node* child : layer->getChildren()) {
        auto* backdrop = dynamic_cast<eng::Sprite*>(child);
        // A backdrop is recognised as a direct child sprite with a negative z order. One without a
        // texture has not been read yet and is left out.
        if (!backdrop || backdrop->getLocalZOrder() >= 0 || !backdrop->getTexture()) continue;
        const std::string& file = backdrop->getTexture()->name();
        // Cuts the folder off. Without a slash, rfind gives npos, and npos + 1 wraps to 0, which
        // keeps the whole name.
        read.push_back(file.substr(file.rfind('/') + 1));
        if (backdrop->isVisible()) *shown = read.back();
    }
    // Sorted so that the expected lists do not depend on the order of the children.
    std::sort(read.begin(), read.end());
    return read;
}

TEST_F(ChapterScreenTest, AChaptersBackdropIsReadWhenItIsFirstShown) {
    ccbLayer* layer = Open(2);
    ASSERT_NE(layer, nullptr);
    std::string shown;
    // Pages count from 0 and the files from 1, so page 2 shows bj3.jpg. bj1.jpg has been read too
    // but is not the visible one.
    EXPECT_EQ(BackdropsRead(layer, &shown), (std::vector<std::string>{"bj1.jpg", "bj3.jpg"}));
    EXPECT_EQ(shown, "bj3.jpg");
    layer->onClickMenuLeft(nullptr);
    while (layer->m_iScroll != 0 || layer->m_fOffset != ccbLayer::kRestX) layer->FixLocation(0.f);
    ASSERT_EQ(layer->m_iChapter, 3);
    EXPECT_EQ(BackdropsRead(layer, &shown),
              (std::vector<std::string>{"bj1.jpg", "bj3.jpg", "bj4.jpg"}));
    EXPECT_EQ(shown, "bj4.jpg");
}

TEST_F(ChapterScreenTest, ADragSpringsBackToTheCentredPageAtEightATick) {
    ccbLayer* layer = Open(2);
    ASSERT_NE(layer, nullptr);
    Touch(eng::TouchDispatcher::Phase::Began, {400, 240});
    Touch(eng::TouchDispatcher::Phase::Moved, {520, 240});
    // The offset follows the finger one to one: 400 at rest plus the 120 moved.
    EXPECT_FLOAT_EQ(layer->m_fOffset, 520.f);
    Touch(eng::TouchDispatcher::Phase::Ended, {520, 240});
    EXPECT_EQ(MainMenu::GetStatus(), kMenuStatusChapterView) << "a drag is no tap";
    // From 520 the ticks give 512, 504 and so on down to 416. The next would be 408, but that tick
    // lands on 400 instead, which is checked after the loop.
    for (float expected = 512.f; expected >= 410.f; expected -= 8.f) {
        layer->FixLocation(0.f);
        ASSERT_FLOAT_EQ(layer->m_fOffset, expected);
    }
    layer->FixLocation(0.f);
    EXPECT_FLOAT_EQ(layer->m_fOffset, 400.f);
    EXPECT_EQ(layer->m_iChapter, 2);
}

// One row of the tap table. A page opens the panel, starts a level or, with opensPanel false and
// level -1, does nothing.
struct PageTap {
    int chapter;
    int hero;
    bool opensPanel;
    int level;  // started, or -1
};

TEST_F(ChapterScreenTest, ATapOnTheCentredPageOpensWhatThePageHolds) {
    const PageTap taps[] = {
        {0, 0, true, -1},  {3, 0, true, -1},  {4, 0, false, -1},
        {5, 0, false, -1}, {5, 1, false, 30}, {1, 2, true, -1},
    };
    for (const PageTap& t : taps) {
        SCOPED_TRACE("page " + std::to_string(t.chapter) + " hero " + std::to_string(t.hero));
        // Page 5 depends on the hero: with hero 0 the tap does nothing, with hero 1 it starts
        // level 30.
        GameApp::s_HeroType = t.hero;
        // Page 4 is open here, so that only its own rule keeps it shut.
        GameApp::s_LevelOpen[4 * kLevelsPerChapter] = 1;
        ccbLayer* layer = Open(t.chapter);
        ASSERT_NE(layer, nullptr);
        Tap({410, 240});
        EXPECT_EQ(m_panel->appeared, t.opensPanel ? 1 : 0);
        EXPECT_EQ(MainMenu::GetStatus(),
                  t.opensPanel ? kMenuStatusLevelMenu : kMenuStatusChapterView);
        EXPECT_EQ(layer->m_bBusy, t.opensPanel);
        EXPECT_EQ(LevelStarts(t.level), t.level >= 0);
        // Drops the scene a started level leaves waiting, which LevelStarts would otherwise find
        // in the next row.
        eng::Director::instance().reset();
    }
}

TEST_F(ChapterScreenTest, AClosedChapterOpensNothing) {
    ccbLayer* layer = Open(4);
    ASSERT_NE(layer, nullptr);
    // SetUp opened this chapter, so it is closed again here. Setting m_iChapter alone then makes
    // it the centred one without any scrolling.
    GameApp::s_LevelOpen[2 * kLevelsPerChapter] = 0;
    layer->m_iChapter = 2;
    Tap({410, 240});
    EXPECT_EQ(m_panel->appeared, 0);
    EXPECT_EQ(MainMenu::GetStatus(), kMenuStatusChapterView);
}

TEST_F(ChapterScreenTest, TheGalleryFightsOnlyABeatenBossThatHasAFight) {
    // By the boss's stored level state 0, 1 or 2: the level started, or -1.
    const int fights[ccbLayer::kBosses][3] = {
        {-1, -1, 55}, {-1, -1, 56}, {-1, -1, 57}, {-1, -1, 58}, {-1, -1, -1}, {-1, -1, 60},
    };
    for (int b = 0; b < ccbLayer::kBosses; ++b) {
        for (int state = 0; state < 3; ++state) {
            SCOPED_TRACE("boss " + std::to_string(b) + " state " + std::to_string(state));
            // Set before the screen is opened, so that both the gallery's button and the OK below
            // work from this state.
            GameApp::s_LevelOpen[BossLevel(b)] = state;
            ccbLayer* layer = Open(0);
            ASSERT_NE(layer, nullptr);
            layer->ChangeShowModeStart(nullptr);
            ASSERT_EQ(layer->m_iShowModeCCB, 1);
            // The gallery starts on boss 0 and each Right moves on by one, so b calls reach boss
            // b.
            for (int i = 0; i < b; ++i) layer->Right(nullptr);
            ASSERT_EQ(layer->m_iBoss, b);
            layer->BossEnter(nullptr);
            const int level = fights[b][state];
            EXPECT_EQ(LevelStarts(level), level >= 0);
            // LevelStarts(-1) would also be false if some other level were waiting, so the absence
            // of a next scene is checked by itself.
            if (level < 0) {
                EXPECT_EQ(eng::Director::instance().getNextScene(), nullptr);
            }
            // What the gallery shows agrees with what OK does.
            EXPECT_EQ(layer->BossFightButton()->isVisible(), level >= 0);
            // Puts the entry back before the next round, so that one boss's state does not carry
            // over to another's: 1 for kLastBoss, 0 for the others.
            GameApp::s_LevelOpen[BossLevel(b)] = b == kLastBoss ? 1 : 0;
            eng::Director::instance().reset();
        }
    }
}

TEST_F(ChapterScreenTest, EachKeySetUpBuildsItsGridAndBindings) {
    ccbLayer* layer = Open(1);
    ASSERT_NE(layer, nullptr);
    // What initKey should leave behind: the number of points in each row, the row and column the
    // focus starts on, the point Back taps and the height of the shop button. The gallery has no
    // rows; its keys are bound to fixed points instead.
    struct SetUp {
        int mode;
        std::vector<int> rows;
        int row, column;
        eng::Vec2 back;
        float shopY;
    };
    const SetUp setUps[] = {
        {ccbLayer::kKeysChapterView, {1, 1, 1}, 2, 0, {62, 45}, 400},
        {ccbLayer::kKeysLevelMenu, {3, 3, 3}, 1, 0, {62, 45}, 380},
        {ccbLayer::kKeysGallery, {}, 0, 0, {62, 45}, 380},
    };
    for (const SetUp& s : setUps) {
        SCOPED_TRACE(s.mode);
        layer->initKey(s.mode);
        ASSERT_EQ(layer->getItemNum(), int(s.rows.size()));
        for (size_t r = 0; r < s.rows.size(); ++r)
            EXPECT_EQ(layer->getRowPointNum(int(r)), s.rows[r]);
        EXPECT_EQ(layer->getKeyIndexY(), s.row);
        EXPECT_EQ(layer->getKeyIndexX(), s.column);
        ASSERT_NE(layer->getKeyControl(BKEY_BACK), nullptr);
        EXPECT_EQ(layer->getKeyControl(BKEY_BACK)->getKeyPoint(), s.back);
        EXPECT_FLOAT_EQ(layer->ShopButton()->getPositionY(), s.shopY);
    }
    // The chapter view's page scrolls by its links: Right to the next page's button, Left to
    // the previous one's.
    layer->initKey(ccbLayer::kKeysChapterView);
    // Row 1 is the page itself, although this set-up starts with the focus on row 2.
    BKeyPoint* page = layer->getBKeyPoint(1, 0);
    EXPECT_EQ(page->getKey(BKEY_RIGHT)->getKeyPoint(), eng::Vec2(200, 351));
    EXPECT_EQ(page->getKey(BKEY_LEFT)->getKeyPoint(), eng::Vec2(400, 351));
    EXPECT_FALSE(layer->getControl()) << "keys wait for the timeline's Start";
    // The gallery: directions to the arrows, OK to the centre.
    layer->initKey(ccbLayer::kKeysGallery);
    // The gallery moves only sideways, so Up shares the left arrow with Left, and Down the right
    // arrow with Right.
    EXPECT_EQ(layer->getKeyControl(BKEY_UP)->getKeyPoint(), eng::Vec2(154, 240));
    EXPECT_EQ(layer->getKeyControl(BKEY_LEFT)->getKeyPoint(), eng::Vec2(154, 240));
    EXPECT_EQ(layer->getKeyControl(BKEY_DOWN)->getKeyPoint(), eng::Vec2(650, 240));
    EXPECT_EQ(layer->getKeyControl(BKEY_RIGHT)->getKeyPoint(), eng::Vec2(650, 240));
    EXPECT_EQ(layer->getKeyControl(BKEY_OK)->getKeyPoint(), eng::Vec2(413, 240));
}

TEST_F(ChapterScreenTest, UpFromAnyColumnOfTheLevelGridLandsOnTheShopWhoseOkTapsIt) {
    ccbLayer* layer = Open(1);
    ASSERT_NE(layer, nullptr);
    for (int column = 0; column < 3; ++column) {
        SCOPED_TRACE(column);
        layer->initKey(ccbLayer::kKeysLevelMenu);
        layer->setKeyShow(true, 1, column);
        // The two calls together move the focus up by a single row, from 1 to 0.
        layer->KeyIndexY_minus(true);
        layer->KeyIndexY_minus(false);
        EXPECT_EQ(layer->getKeyIndexY(), 0);
        BKeyPoint* shop = layer->getBKeyPoint();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->getKeyPoint(), eng::Vec2(400, 380));
        ASSERT_NE(shop->getKey(BKEY_OK), nullptr);
        // The highlight's point and the tapped point differ: the focus sits at y 380, while OK
        // taps at y 400.
        EXPECT_EQ(shop->getKey(BKEY_OK)->getKeyPoint(), eng::Vec2(400, 400));
    }
}

TEST_F(ChapterScreenTest, TheSceneGoesSafelyWhileTheLevelGridsHighlightHangsOnIt) {
    ccbLayer* layer = Open(1);
    ASSERT_NE(layer, nullptr);
    layer->initKey(ccbLayer::kKeysLevelMenu);
    ASSERT_NE(layer->getChosenBox(), nullptr);
    eng::Node* scene = layer->getParent();
    // The highlight is a child of the scene, not of the layer whose keys it shows, so the two are
    // let go separately when the scene is torn down.
    EXPECT_EQ(layer->getChosenBox()->getParent(), scene);
    // With the test's references gone, nothing here keeps the layers alive past the reset below.
    m_layer = eng::RefPtr<ccbLayer>();
    m_panel = eng::RefPtr<PanelStandIn>();
    // The sanitizer build catches a highlight freed twice here.
    eng::Director::instance().reset();
}

TEST_F(ChapterScreenTest, BackFromTheLevelPanelLeavesTheChapterViewFreeToGoBackAgain) {
    ccbLayer* layer = Open(1);
    ASSERT_NE(layer, nullptr);
    // Goes round twice, because a flag left set by the first return would show only when the panel
    // is opened and left again. One panel serves both rounds, so its count equals the round's
    // number.
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        Tap({410, 240});
        ASSERT_EQ(MainMenu::GetStatus(), kMenuStatusLevelMenu);
        layer->OnReturn(nullptr);
        EXPECT_EQ(m_panel->returned, opening);
        EXPECT_TRUE(layer->m_bReturning);
        // A second Back during the return does nothing.
        layer->OnReturn(nullptr);
        EXPECT_EQ(m_panel->returned, opening);
        m_panel->ReturnCallBack();
        EXPECT_FALSE(layer->m_bReturning);
        EXPECT_EQ(layer->getKeyIndexY(), 1) << "the focus is back on the page";
        // Lets the chapter view's way in finish before the next round taps the page.
        Step(ccbLayer::kIntroTicks + 10);
    }
}

// The hidden-level hint sits where the level menu's first slot is: it stays hidden while the
// level menu is open, so that its button cannot take that slot's taps.
TEST_F(ChapterScreenTest, TheHiddenLevelHintStaysHiddenUnderTheLevelMenu) {
    ccbLayer* layer = Open(1);
    ASSERT_NE(layer, nullptr);
    Step(ccbLayer::kIntroTicks + 10);
    // Seen visible first, so that its absence later is known to come from the level menu.
    EXPECT_TRUE(layer->HiddenLevelPanel()->isVisible());
    Tap({410, 240});
    ASSERT_EQ(MainMenu::GetStatus(), kMenuStatusLevelMenu);
    // Some frames pass before the check, so that an update running on each tick would have had the
    // chance to show the hint again.
    Step(10);
    EXPECT_FALSE(layer->HiddenLevelPanel()->isVisible());
}

TEST_F(ChapterScreenTest, StarsOutsideTheirRangeCountClamped) {
    // Chapter 1 holds levels 6 to 11. The 7 counts as 3, the -4 as 0 and the 2 as it is, which
    // makes 5; the boss level's 3 is not added.
    GameApp::s_LevelStar[6] = 7;
    GameApp::s_LevelStar[7] = -4;
    GameApp::s_LevelStar[8] = 2;
    GameApp::s_LevelStar[11] = 3;  // the boss level counts no stars
    EXPECT_EQ(ChapterStarSum(1), 5);
    ccbLayer* layer = Open(1);
    ASSERT_NE(layer, nullptr);
    // The screen has to arrive at the same sum as ChapterStarSum, from the same stored values.
    EXPECT_EQ(layer->m_iStarSum, 5);
}

}  // namespace
