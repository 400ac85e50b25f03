#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "MenuSceneFixture.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "screens/MenuPages.h"

namespace menutest {
namespace {

// Each search resumes one character after the last hit, so overlapping hits count: "aa" is found
// twice in "aaa".
int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Which of the loading's children (colour 2, loading layer 3, picture 4) the scene holds.
std::string LoadingTags(eng::Scene* scene) {
    std::string tags;
    // The tags are tried in a fixed order, so the result can be compared as a string whatever
    // order the scene keeps its children in: "34" means that the colour has gone and the other two
    // remain.
    for (int tag : {MenuLoading::kColourTag, MenuLoading::kLoadingTag, MenuLoading::kLayoutTag})
        if (scene->getChildByTag(tag)) tags += std::to_string(tag);
    return tags;
}

// The three arguments of StartMenu, with the place in the game that passes them as the name in a
// failure's trace.
struct Opening {
    const char* caller;
    int page, difficulty;
    bool shop;
};

// Every way into the menus, and pages past the chapters from a special level's result. Without
// its screens each leaves the chapter view's status: there is no level menu to put in front.
const Opening kOpenings[] = {
    {"title screen, shop button", 0, -1, true},
    {"daily wheel, first prize / comic, stage 3", 0, 0, true},
    {"comic, stage 4 / hero selection", -1, -1, false},
    {"leaving level 13", 2, 1, false},
    {"result screen of level 20, shop button", 3, 1, true},
    {"result screen of level 45, shop button", 7, 0, true},
    {"result screen of level 57, shop button", 9, 0, true},
};

using MenuLoadingTest = MenuSceneTest;

TEST_F(MenuLoadingTest, EveryOpeningLoadsOverFourFramesWithoutItsScreens) {
    for (const Opening& o : kOpenings) {
        SCOPED_TRACE(o.caller);
        g_frame = 0;
        ::testing::internal::CaptureStderr();
        eng::Scene* scene = Run(o.page, o.difficulty, o.shop);
        // The loading's children go one frame at a time: the colour on 3, the rest on 4.
        const char* tagsAfter[] = {"234", "234", "234", "34", ""};
        // Checks first and steps afterwards, so frame 0 is the state straight after Run. The guard
        // on the step keeps the last round from running on to frame 5.
        for (int frame = 0; frame <= 4; ++frame) {
            SCOPED_TRACE("frame " + std::to_string(frame));
            EXPECT_EQ(LoadingTags(scene), tagsAfter[frame]);
            // The status stays at -1 while the loading runs and is set on frame 4, the same frame
            // that takes the last of the loading's children away.
            EXPECT_EQ(MainMenu::GetStatus(), frame < 4 ? -1 : kMenuStatusChapterView);
            EXPECT_EQ(MenuLoading::m_bIsShop, o.shop);
            if (frame < 4) Step(1);
        }
        EXPECT_EQ(MainMenu::GetDifficult(), o.difficulty);
        EXPECT_EQ(MainMenu::m_pScene, scene);
        // The loading picture is never shown; only the dark layer is, and it is gone now.
        Step(200);
        // Read after 200 further frames, so the counts of exactly one also catch a message that is
        // repeated from frame to frame.
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(Count(log, "MainMenu: no chapter screen"), 1) << log;
        EXPECT_EQ(Count(log, "MainMenu: no level menu"), 1) << log;
        EXPECT_EQ(Count(log, "MainMenu: no shop"), 1) << log;
        EXPECT_EQ(Count(log, "MenuLoading: no loading picture"), 1) << log;
        EXPECT_EQ(MainMenu::GetStatus(), kMenuStatusChapterView);
        // Ends this scene before the next opening builds its own.
        eng::Director::instance().reset();
    }
}

TEST_F(MenuLoadingTest, TheLoadingPictureIsHiddenAndTheDarkLayerCoversTheScreen) {
    eng::Scene* scene = Run(2, 0, false);
    eng::Node* picture = scene->getChildByTag(MenuLoading::kLayoutTag);
    eng::Node* dark = scene->getChildByTag(MenuLoading::kColourTag);
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(dark, nullptr);
    EXPECT_FALSE(picture->isVisible());
    EXPECT_TRUE(dark->isVisible());
    // The three loading children stack as 19, 20 and 21, with the dark layer lowest. All of them
    // lie above the menu screens, which have z-order 0.
    EXPECT_EQ(picture->getZOrder(), 21);
    EXPECT_EQ(scene->getChildByTag(MenuLoading::kLoadingTag)->getZOrder(), 20);
    EXPECT_EQ(dark->getZOrder(), 19);
    EXPECT_EQ(dark->getContentSize().width, eng::kDesignWidth);
    EXPECT_EQ(dark->getContentSize().height, eng::kDesignHeight);
}

TEST_F(MenuLoadingTest, APageOutsideTheMenusOpensTheChapterView) {
    // -2 and 11 are the nearest values on either side of the pages used elsewhere in these tests,
    // -1 to 10. The shop is asked for as well, and the chapter view must still be the one that
    // opens.
    for (int page : {-2, 11, 1000}) {
        SCOPED_TRACE(page);
        ::testing::internal::CaptureStderr();
        eng::Scene* scene = Run(page, 0, true);
        Step(4);
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(Count(log, "the chapter view opens"), 1) << log;
        EXPECT_EQ(MainMenu::GetStatus(), 0);
        EXPECT_EQ(LoadingTags(scene), "");
        eng::Director::instance().reset();
    }
}

struct Steps {
    const char* name;
    int page, difficulty;
    bool shop;
    // The exact list expected in g_calls. The prefix f2 or f4 is the frame, so a call that comes a
    // frame early or late fails just as a missing one does.
    std::vector<std::string> calls;
    int status;
    int chapter;  // the chapter screen's m_iChapter afterwards
};

// Frame 2 puts the chapter in view and moves the chapter screen away; frame 4 opens what was asked
// for. Page -1 picks no chapter, so its SetSpriteDisable call is absent. The status afterwards
// tells what lies behind the shop: 0 for pages 0 and 9, but 2 for page 3, where a level menu is
// underneath.
const Steps kSteps[] = {
    {"chapter view",
     -1,
     -1,
     false,
     {"f2 main.AllMoveWithBottom", "f4 main.AllBackWithBottom"},
     0,
     0},
    {"level menu of chapter 2",
     2,
     1,
     false,
     {"f2 main.SetSpriteDisable(0) chapter 2", "f2 main.AllMoveWithBottom", "f4 main.BottomMove",
      "f4 main.Back", "f4 level.Appear"},
     2,
     2},
    {"shop from the title screen",
     0,
     -1,
     true,
     {"f2 main.SetSpriteDisable(0) chapter 0", "f2 main.AllMoveWithBottom", "f4 shop.Appear",
      "f4 shop.initKey(0)"},
     0,
     0},
    {"shop over chapter 3's level menu",
     3,
     1,
     true,
     {"f2 main.SetSpriteDisable(0) chapter 3", "f2 main.AllMoveWithBottom", "f4 shop.Appear",
      "f4 shop.initKey(0)"},
     2,
     3},
    // Pages past the chapters never put a chapter out of 0-5 in view, not even for a frame.
    {"shop after a special level",
     9,
     0,
     true,
     {"f2 main.SetSpriteDisable(0) chapter 0", "f2 main.AllMoveWithBottom", "f4 shop.Appear",
      "f4 shop.initKey(0)"},
     0,
     0},
    {"leaving a special level",
     10,
     0,
     false,
     {"f2 main.SetSpriteDisable(0) chapter 0", "f2 main.AllMoveWithBottom", "f4 main.BottomMove",
      "f4 main.Back", "f4 level.Appear"},
     2,
     0},
};

TEST_F(MenuLoadingTest, TheStepsCallTheScreensInOrder) {
    // Has to come before the first Run, because the screens are built from these loaders and
    // layouts. One call serves all the rows, as the loaders stay registered until TearDown.
    UseStandIns();
    for (const Steps& s : kSteps) {
        SCOPED_TRACE(s.name);
        g_frame = 0;
        // Cleared before Run and not after it, so that a call made while the scene is being set up
        // would show as f0.
        g_calls.clear();
        Run(s.page, s.difficulty, s.shop);
        Step(4);
        EXPECT_EQ(g_calls, s.calls);
        EXPECT_EQ(MainMenu::GetStatus(), s.status);
        EXPECT_EQ(MainMenu::GetDifficult(), s.difficulty);
        ASSERT_NE(MainMenu::GetMenuMain(), nullptr);
        EXPECT_EQ(MainMenu::GetMenuMain()->m_iChapter, s.chapter);
        const eng::AudioEngine& audio = eng::AudioEngine::instance();
        // True for pages 2 and 10 of the table, the rows that end in the level menu. The shop rows
        // expect no music, even the one with a level menu behind it and the one that follows a
        // level menu's row.
        const bool levelMenu = s.page >= 0 && !s.shop;
        EXPECT_EQ(audio.backgroundMusicPath(), levelMenu ? "MS/Music/mainmenu/LevelChose.mp3" : "");
        EXPECT_EQ(audio.backgroundMusicLoops(), levelMenu);
        eng::Director::instance().reset();
    }
}

// A menu scene whose "2.ccbi" cannot be read: the pages that would open a level menu leave the
// chapter view in front and bring it back, with one line saying why.
TEST_F(MenuLoadingTest, WithoutALevelMenuThePageOpensTheChapterView) {
    UseStandIns();
    // Must follow UseStandIns, which writes this file. The asset root is the test's own folder at
    // this point.
    std::filesystem::remove(std::filesystem::path(eng::FileUtils::instance().assetRoot()) /
                            "2.ccbi");
    // Compared with the rows of kSteps, page 2 ends in AllBackWithBottom where BottomMove, Back
    // and level.Appear stood. The shop's calls are the same as before, and only the status
    // differs.
    const struct {
        const char* name;
        int page, difficulty;
        bool shop;
        std::vector<std::string> calls;
        int chapter;
    } cases[] = {
        {"level menu of chapter 2",
         2,
         1,
         false,
         {"f2 main.SetSpriteDisable(0) chapter 2", "f2 main.AllMoveWithBottom",
          "f4 main.AllBackWithBottom"},
         2},
        {"shop over chapter 3's level menu",
         3,
         1,
         true,
         {"f2 main.SetSpriteDisable(0) chapter 3", "f2 main.AllMoveWithBottom", "f4 shop.Appear",
          "f4 shop.initKey(0)"},
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_frame = 0;
        g_calls.clear();
        ::testing::internal::CaptureStderr();
        Run(c.page, c.difficulty, c.shop);
        Step(4);
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(MainMenu::GetMenuLevel(), nullptr);
        EXPECT_EQ(g_calls, c.calls);
        // With a level menu both of these pages end in status 2.
        EXPECT_EQ(MainMenu::GetStatus(), kMenuStatusChapterView);
        ASSERT_NE(MainMenu::GetMenuMain(), nullptr);
        EXPECT_EQ(MainMenu::GetMenuMain()->m_iChapter, c.chapter);
        EXPECT_EQ(Count(log, "MenuLoading: no level menu for page " + std::to_string(c.page)), 1)
            << log;
        EXPECT_EQ(eng::AudioEngine::instance().backgroundMusicPath(), "");
        eng::Director::instance().reset();
    }
}

TEST_F(MenuLoadingTest, TheScreensComeInAboveTheMenuLayerWithTheirTimelines) {
    UseStandIns();
    eng::Scene* scene = Run(-1, 0, false);
    Step(1);
    MenuShopScreen* shop = MainMenu::GetMenuShop();
    ASSERT_NE(shop, nullptr);
    std::vector<eng::Node*> menuNodes;
    // The loading's children are still in the scene on frame 1. Taking z-order 0 leaves them out
    // and keeps the menu layer and its three screens.
    for (eng::Node* child : scene->getChildren())
        if (child->getZOrder() == 0) menuNodes.push_back(child);
    ASSERT_EQ(menuNodes.size(), 4u);
    EXPECT_NE(dynamic_cast<MainMenu*>(menuNodes[0]), nullptr);
    // Nodes of equal z-order keep the order they were added in, so this order also says which
    // screen covers which, with the shop on top.
    EXPECT_EQ(menuNodes[1], MainMenu::GetMenuMain());
    EXPECT_EQ(menuNodes[2], MainMenu::GetMenuLevel());
    EXPECT_EQ(menuNodes[3], shop);
    EXPECT_EQ(MainMenu::GetMenuMain()->getAnimationManager()->runningTimeline(),
              "Default Timeline");
    EXPECT_EQ(MainMenu::GetMenuLevel()->getAnimationManager()->runningTimeline(),
              "Default Timeline copy");
    EXPECT_EQ(shop->getAnimationManager()->runningTimeline(), "fanhui");
    // The shop is put away hidden and shows again 1.5 s (105 frames) after it came in.
    EXPECT_FALSE(shop->isVisible());
    // The shop came in on frame 1. These steps end on frame 105, which is 104 frames later, and
    // the next step completes the 105.
    Step(104);
    EXPECT_FALSE(shop->isVisible());
    Step(1);
    EXPECT_TRUE(shop->isVisible());
}

// Copies what a node's destruction saw: the loading layer's end, by a child it takes along.
class Witness : public eng::Node {
public:
    // The function must not be empty, because the destructor calls it without testing it.
    static Witness* create(std::function<void()> onGone) {
        auto* w = eng::makeAutoreleased<Witness>();
        w->m_onGone = std::move(onGone);
        return w;
    }
    ~Witness() override { m_onGone(); }

private:
    std::function<void()> m_onGone;
};

TEST_F(MenuLoadingTest, StartIsDoneWhenRemovingItsOwnLayerFreesIt) {
    UseStandIns();
    // Declared outside the loop because the witness writes to them by reference when it is
    // destroyed. -1 means that it has not gone yet.
    int goneOnFrame = -1;
    std::vector<std::string> callsWhenGone;
    for (bool shop : {false, true}) {
        SCOPED_TRACE(shop ? "shop" : "level menu");
        g_frame = 0;
        g_calls.clear();
        goneOnFrame = -1;
        eng::Scene* scene = Run(4, 1, shop);
        // The loading layer holds the witness as a child, so the witness goes when the layer does.
        // Its function notes the frame and copies the calls made up to that moment.
        scene->getChildByTag(MenuLoading::kLoadingTag)->addChild(Witness::create([&] {
            goneOnFrame = g_frame;
            callsWhenGone = g_calls;
        }));
        Step(4);
        // Freed within Start, after everything Start does; under the address sanitizer any
        // read of the layer after that fails the test.
        EXPECT_EQ(goneOnFrame, 4);
        // A call made to a screen after the layer was freed would make g_calls longer than the
        // copy.
        EXPECT_EQ(callsWhenGone, g_calls);
        EXPECT_EQ(MainMenu::GetStatus(), 2);
        EXPECT_EQ(MainMenu::GetDifficult(), 1);
        eng::Director::instance().reset();
    }
}

TEST_F(MenuLoadingTest, TheBackKeyTakesTheShopBackToItsListThenOut) {
    UseStandIns();
    Run(0, 0, true);
    Step(4);
    ASSERT_TRUE(MainMenu::m_bShop);
    auto* shop = dynamic_cast<StandInShop*>(MainMenu::GetMenuShop());
    ASSERT_NE(shop, nullptr);
    struct Press {
        int view;
        const char* call;
    } presses[] = {{1, "f4 shop.OnShopBack(null)"}, {0, "f4 shop.OnReturn(null)"}};
    for (const Press& p : presses) {
        SCOPED_TRACE(p.view);
        shop->view = p.view;
        g_calls.clear();
        EXPECT_TRUE(eng::KeypadDispatcher::instance().dispatchBack());
        // Exactly one call for each press. Both carry f4 because no frame is stepped in between.
        EXPECT_EQ(g_calls, std::vector<std::string>{p.call});
    }
}

TEST_F(MenuLoadingTest, TheBackKeyOutsideTheShopOnlyLogs) {
    UseStandIns();
    Run(-1, -1, false);
    Step(4);
    ASSERT_FALSE(MainMenu::m_bShop);
    MainMenu::GetMenuMain()->m_iShowModeCCB = 1;
    g_calls.clear();
    ::testing::internal::CaptureStderr();
    // The key counts as handled even though nothing on the screens reacts to it.
    EXPECT_TRUE(eng::KeypadDispatcher::instance().dispatchBack());
    const std::string log = ::testing::internal::GetCapturedStderr();
    // The whole output is compared, so any further line logged by the key press fails the test.
    EXPECT_EQ(log, "[quillborn] MainMenu::keyBackClicked: 1\n[quillborn] I AM BACK\n");
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(MainMenu::GetStatus(), 0);
}

TEST_F(MenuLoadingTest, TheScreenPointersGoWithTheirScene) {
    UseStandIns();
    Run(2, 0, false);
    Step(4);
    // Makes sure that there was a pointer to clear, as the null checks below would otherwise prove
    // nothing.
    ASSERT_NE(MainMenu::GetMenuShop(), nullptr);
    // Ends the scene and its screens with it. Pointers left standing would refer to destroyed
    // nodes.
    eng::Director::instance().reset();
    EXPECT_EQ(MainMenu::m_pScene, nullptr);
    EXPECT_EQ(MainMenu::GetMenuMain(), nullptr);
    EXPECT_EQ(MainMenu::GetMenuLevel(), nullptr);
    EXPECT_EQ(MainMenu::GetMenuShop(), nullptr);
}

}  // namespace
}  // namespace menutest
