// The level menu of the menu scene, read from the pack's "2.ccbi" over a stand-in chapter screen:
// what it draws for a record, where the key focus goes, what a tap on a slot starts, and how it
// goes away again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "MenuSceneFixture.h"
#include "app/common.h"
#include "engine/input/TouchDispatcher.h"
#include "overlays/GameLoading.h"
#include "screens/MenuPages.h"
#include "screens/ccbLevelMenu.h"
#include "support/SettingsFolder.h"

namespace menutest {
namespace {

namespace fs = std::filesystem;

// Frames from the menu's Appear (on the loading's fourth frame) until its keys come (0.7 s).
constexpr int kLoadingFrames = 4;
// At 70 frames a second 0.7 s is 49 frames, just as 0.5 s gives the 35 below and 0.4 s the 28
// stepped after a return. A change of frame rate or timeline length has to reach all of these
// together.
constexpr int kToRest = 49;
// Frames of the 0.5 s return, and of "Default Timeline".
constexpr int kReturnFrames = 35;
constexpr int kInFrames = 35;

// Slot centres once the menu is at rest, y counted upwards, so slots 0 to 2 are the upper row. A
// focus of row r and column c belongs to slot (r - 1) * 3 + c: row 2, column 1 is slot 4 at (404,
// 147).
const eng::Vec2 kSlotRest[] = {{143, 283}, {404, 283}, {664, 283},
                               {143, 147}, {404, 147}, {664, 147}};

// The chapter screen below the menu, recording also the menu status its Back() sees: the chapter
// view counts a Back as its own again only once the status says it is in front.
class ChapterBelow : public StandInChapter {
public:
    static ChapterBelow* create() { return eng::makeAutoreleased<ChapterBelow>(); }
    // The status is read at the moment of the call, so the recorded text shows whether it had
    // changed before Back() or only after it.
    void Back() override { Record("main.Back status " + std::to_string(MainMenu::GetStatus())); }
};

class LevelMenuTest : public MenuSceneTest {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        ASSERT_TRUE(m_settings.ready());
        MenuScreenLoaders().registerLoader(
            "ccbLayer", std::make_shared<eng::LayerLoader>([] { return ChapterBelow::create(); }));
        Write("1.ccbi", StandInLayout("ccbLayer", "Default Timeline"));
        Write("MS/Music/mainmenu/LevelChose.mp3", "music");
        for (const char* item : {"2.ccbi", "layout/2", "tu2", "tu14"}) CopyFromPack(item);
        // The record outlives a single test. Without clearing it, levels opened by an earlier test
        // would raise the open count and move the focus in a later one.
        std::fill(std::begin(GameApp::s_LevelOpen), std::end(GameApp::s_LevelOpen), 0);
        std::fill(std::begin(GameApp::s_LevelStar), std::end(GameApp::s_LevelStar), 0);
        std::fill(std::begin(GameApp::s_LevelPerfect), std::end(GameApp::s_LevelPerfect), 0);
        std::fill(std::begin(GameApp::s_LevelUnfire), std::end(GameApp::s_LevelUnfire), 0);
        // With the guide over, a tap on any open slot may start a level. At kFirstLevelStage only
        // slot 0 would be accepted, and most taps here would do nothing.
        GameApp::s_FirstLogin = GameApp::kTutorialOverStage;
    }
    // Takes a single file or a whole folder. The parent folders are made first because an item
    // such as "layout/2" needs "layout" to exist before the copy.
    void CopyFromPack(const std::string& item) {
        const fs::path to = fs::path(eng::FileUtils::instance().assetRoot()) / item;
        fs::create_directories(to.parent_path());
        fs::copy(fs::path(QB_ASSETS_DIR) / item, to,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    // The chapter's first `open` levels open.
    static void OpenLevels(int chapter, int open) {
        // Six levels to a chapter: chapter 1 with three open sets entries 6, 7 and 8. Nothing is
        // cleared here, so a test that lowers the count between passes has to zero the array
        // first.
        for (int i = 0; i < open; ++i) GameApp::s_LevelOpen[chapter * 6 + i] = 1;
    }
    // The menu scene opened on the chapter's level menu, which has just appeared.
    ccbLevelMenu& Open(int chapter, int difficulty = 0) {
        // A menu scene of its own each time, with nothing left of an earlier one.
        eng::Director::instance().reset();
        // Touch handling is reset along with the director, so that a tap in the new scene is not
        // also offered to a layer of the previous one.
        eng::TouchDispatcher::instance().reset();
        g_calls.clear();
        Run(chapter, difficulty, false);
        Step(kLoadingFrames);
        EXPECT_NE(ccbLevelMenu::s_pccbLevelMenu, nullptr);
        return *ccbLevelMenu::s_pccbLevelMenu;
    }
    // Adds the 49 frames after which the menu takes touches and keys. Tests that tap a slot start
    // here; those about the time before rest use Open().
    ccbLevelMenu& OpenAtRest(int chapter, int difficulty = 0) {
        ccbLevelMenu& menu = Open(chapter, difficulty);
        Step(kToRest);
        return menu;
    }
    static bool Called(const std::string& what) {
        // Entries are compared without their first word. In an entry with no space, find() gives
        // npos, and adding 1 wraps to 0, so the whole text is compared.
        for (const std::string& call : g_calls)
            if (call.substr(call.find(' ') + 1) == what) return true;
        return false;
    }
    // Press and release carry the same touch id and no frame passes between them. Separate points
    // allow a touch to end somewhere other than where it began.
    static void Tap(eng::Vec2 at, eng::Vec2 releaseAt) {
        eng::TouchDispatcher::instance().handleDesignTouch(eng::TouchDispatcher::Phase::Began, 1,
                                                           at);
        eng::TouchDispatcher::instance().handleDesignTouch(eng::TouchDispatcher::Phase::Ended, 1,
                                                           releaseAt);
    }
    static void Tap(eng::Vec2 at) { Tap(at, at); }
    // Touches off the centre, slot 0 at (173, 263) for example, so the slot must answer over an
    // area and not just at its middle.
    static void TapSlot(int slot) { Tap(kSlotRest[slot] + eng::Vec2(30, -20)); }
    // Looks in the scene waiting to run, since the tests check right after the tap without
    // stepping a frame. The result is null when no scene is waiting or it holds no loading layer
    // under that tag.
    static GameLoading* LevelLoading() {
        eng::Scene* next = eng::Director::instance().getNextScene();
        return next ? dynamic_cast<GameLoading*>(next->getChildByTag(GameLoading::kLoadingLayerTag))
                    : nullptr;
    }
    static int StarsShown(const eng::Node& slot) {
        // Star j carries the tag kFirstStarTag + j. The count holds only while the background,
        // number and marks keep tags below kFirstStarTag.
        int n = 0;
        for (const eng::Node* child : const_cast<eng::Node&>(slot).getChildren())
            if (child->getTag() >= ccbLevelMenu::kFirstStarTag) ++n;
        return n;
    }

    testsupport::SettingsFolder m_settings;
};

// For 1 to 6 open levels the row is (n - 1) / 3 + 1 and the column (n - 1) % 3, so 5 gives row 2,
// column 1. Counts outside that range, here -1, 0 and 7, fall back to the first slot.
TEST(LevelMenuFocus, TheFocusGoesToTheLastOpenLevel) {
    const struct {
        int openCount, row, column;
    } cases[] = {{0, 1, 0}, {1, 1, 0}, {2, 1, 1},  {3, 1, 2}, {4, 2, 0},
                 {5, 2, 1}, {6, 2, 2}, {-1, 1, 0}, {7, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("open count " + std::to_string(c.openCount));
        const LevelGridFocus focus = LastOpenLevelFocus(c.openCount);
        EXPECT_EQ(focus.row, c.row);
        EXPECT_EQ(focus.column, c.column);
    }
}

TEST(LevelMenuStars, StarsRideDownTheSlotsRightSide) {
    // Offsets within the slot: each star sits 22 lower than the one before, and the middle one
    // stands 20 further right.
    const eng::Vec2 expected[] = {{48, 23}, {68, 1}, {48, -21}};
    for (int j = 0; j < 3; ++j) {
        SCOPED_TRACE("star " + std::to_string(j));
        EXPECT_EQ(LevelStarPosition(j).x, expected[j].x);
        EXPECT_EQ(LevelStarPosition(j).y, expected[j].y);
    }
}

TEST_F(LevelMenuTest, AfterItComesToRestTheKeysFocusTheLastOpenLevel) {
    for (int open = 0; open <= 6; ++open) {
        SCOPED_TRACE("open levels " + std::to_string(open));
        std::fill(std::begin(GameApp::s_LevelOpen), std::end(GameApp::s_LevelOpen), 0);
        OpenLevels(1, open);
        // Any non-zero state is open.
        if (open > 1) GameApp::s_LevelOpen[6 + 1] = 2;
        g_calls.clear();
        ccbLevelMenu& menu = Open(1);
        EXPECT_EQ(menu.GetChapter(), 1);
        EXPECT_EQ(menu.GetOpenCount(), open);
        EXPECT_FALSE(Called("main.initKey(200)")) << "keys before the menu is at rest";
        // Stopping one frame short and then stepping one more pins the handover of the keys to
        // exactly the 49th frame.
        Step(kToRest - 1);
        EXPECT_FALSE(Called("main.initKey(200)"));
        Step(1);
        const LevelGridFocus focus = LastOpenLevelFocus(open);
        EXPECT_TRUE(Called("main.initKey(200)"));
        EXPECT_TRUE(Called("main.setKeyShow(1, " + std::to_string(focus.row) + ", " +
                           std::to_string(focus.column) + ")"));
        EXPECT_TRUE(menu.isTouchEnabled());
    }
}

TEST_F(LevelMenuTest, SlotsRiseToWhereTheKeyGridTapsAndLeaveBelowTheScreen) {
    OpenLevels(0, 1);
    ccbLevelMenu& menu = Open(0);
    // The build's "Default Timeline copy" left them off screen; the menu's own comes in.
    Step(kInFrames);
    for (int slot = 0; slot < 6; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        ASSERT_NE(menu.GetSlot(slot), nullptr);
        EXPECT_EQ(menu.GetSlot(slot)->getParent(), &menu);
        EXPECT_NEAR(menu.GetSlot(slot)->getPositionX(), kSlotRest[slot].x, 0.01);
        EXPECT_NEAR(menu.GetSlot(slot)->getPositionY(), kSlotRest[slot].y, 0.01);
    }
    // Nothing of the menu's board covers the chapter screen's shop button above it.
    const eng::Rect shop(400 - 45, 380 - 21.5f, 90, 43);
    // The button's box runs from 355 to 445 across and from 358.5 to 401.5 up. An intersection of
    // zero width means the child leaves it clear.
    for (eng::Node* child : menu.getChildren()) {
        const eng::Rect box = child->getBoundingBox();
        EXPECT_TRUE(box.intersection(shop).size.width == 0.f)
            << "a child at " << child->getPositionX() << ", " << child->getPositionY();
    }
    Step(kToRest - kInFrames);
    menu.Return();
    Step(28);  // the 0.4 s of "Default Timeline copy"
    for (int slot = 0; slot < 6; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        // The slot's position has to be lower than -53.5, so its upper part is off the screen too
        // and not just its centre.
        EXPECT_LT(menu.GetSlot(slot)->getPositionY() + 53.5f, 0.f);
    }
}

TEST_F(LevelMenuTest, BackgroundsMarksAndClampedStarsFollowTheRecord) {
    // Stars are held to 0 to 3, so -4 shows none and 99 shows three. Slot 3 has a full record but
    // is locked, which must hide its stars and marks. Open values of 2 and 7 count the same as 1.
    const struct {
        int slot, open, stars, perfect, unfire;
        const char* background;
        int starsShown;
        bool perfectShown, unfireShown;
    } cases[] = {
        {0, 2, 3, 1, 1, "tu2/xiaoguankai.png", 3, true, true},
        {1, 1, -4, 0, 1, "tu2/xiaoguankai.png", 0, false, true},
        {2, 7, 99, 1, 0, "tu2/xiaoguankai.png", 3, true, false},
        {3, 0, 3, 1, 1, "tu2/xiaoguan.png", 0, false, false},
        {4, 1, 2, 0, 0, "tu2/xiaoguankai.png", 2, false, false},
        // The boss slot never shows stars or marks.
        {5, 2, 3, 1, 1, "tu2/di2.png", 0, false, false},
    };
    constexpr int kChapter = 2;
    for (const auto& c : cases) {
        const int level = kChapter * 6 + c.slot;
        GameApp::s_LevelOpen[level] = c.open;
        GameApp::s_LevelStar[level] = c.stars;
        GameApp::s_LevelPerfect[level] = c.perfect;
        GameApp::s_LevelUnfire[level] = c.unfire;
    }
    ccbLevelMenu& menu = Open(kChapter);
    // Slots 0, 1, 2, 4 and 5 are open. The count covers all open slots and does not stop at the
    // locked slot 3.
    EXPECT_EQ(menu.GetOpenCount(), 5);
    std::vector<int> childCounts;
    for (const auto& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot));
        const eng::Node& slot = *menu.GetSlot(c.slot);
        EXPECT_STREQ(menu.GetSlotBackground(c.slot), c.background);
        ASSERT_NE(slot.getChildByTag(ccbLevelMenu::kBackgroundTag), nullptr);
        ASSERT_NE(slot.getChildByTag(ccbLevelMenu::kNumberTag), nullptr);
        EXPECT_EQ(StarsShown(slot), c.starsShown);
        for (int j = 0; j < c.starsShown; ++j) {
            const eng::Node* star = slot.getChildByTag(ccbLevelMenu::kFirstStarTag + j);
            ASSERT_NE(star, nullptr);
            EXPECT_EQ(star->getPositionX(), LevelStarPosition(j).x);
            EXPECT_EQ(star->getPositionY(), LevelStarPosition(j).y);
        }
        EXPECT_EQ(slot.getChildByTag(ccbLevelMenu::kPerfectTag) != nullptr, c.perfectShown);
        EXPECT_EQ(slot.getChildByTag(ccbLevelMenu::kNoFireTag) != nullptr, c.unfireShown);
        // The cases run in slot order, so childCounts can be indexed by slot further down.
        childCounts.push_back(slot.getChildrenCount());
    }

    // Shown again (as the shop does when it closes), each slot holds one set.
    menu.Appear();
    for (const auto& c : cases) {
        SCOPED_TRACE("again, slot " + std::to_string(c.slot));
        EXPECT_EQ(menu.GetSlot(c.slot)->getChildrenCount(), childCounts[c.slot]);
        EXPECT_EQ(StarsShown(*menu.GetSlot(c.slot)), c.starsShown);
    }
    // Appear() has to count afresh; adding to the earlier total would give 10.
    EXPECT_EQ(menu.GetOpenCount(), 5);

    // Fewer stars and no marks after the record changed: the old ones go.
    GameApp::s_LevelStar[kChapter * 6] = 1;
    GameApp::s_LevelPerfect[kChapter * 6] = 0;
    menu.Appear();
    const eng::Node& first = *menu.GetSlot(0);
    EXPECT_EQ(StarsShown(first), 1);
    EXPECT_EQ(first.getChildByTag(ccbLevelMenu::kPerfectTag), nullptr);
}

TEST_F(LevelMenuTest, ATapOnAnOpenSlotStartsItsLevelWithTheMenusDifficulty) {
    OpenLevels(1, 3);
    ccbLevelMenu& menu = OpenAtRest(1, 1);
    TapSlot(2);
    GameLoading* loading = LevelLoading();
    ASSERT_NE(loading, nullptr);
    // Chapter 1, slot 2 is level 1 * 6 + 2 = 8.
    EXPECT_EQ(loading->GetLevel(), 8);
    EXPECT_EQ(loading->GetDifficult(), 1);
    EXPECT_EQ(MainMenu::GetStatus(), kMenuStatusChapterView);
    EXPECT_EQ(ccbLevelMenu::s_pccbLevelMenu, nullptr);
    EXPECT_TRUE(Called("main.RemoveFocusMarker"));
    EXPECT_EQ(menu.GetPressedSlot(), -1);
}

TEST_F(LevelMenuTest, TapsThatPickNoOpenLevelDoNothing) {
    // An offset of 261 moves the release from slot 0 at x 143 to slot 1 at x 404. Slot 1 is open
    // as well, so the refusal comes from the change of slot and not from a lock.
    const struct {
        const char* what;
        int slot;
        eng::Vec2 releaseOffset;
        bool shop, sharePanel, beforeRest;
    } cases[] = {
        {"a locked slot", 3, {}, false, false, false},
        {"a touch that ends on another slot", 0, {261, 0}, false, false, false},
        {"a touch that ends beside its slot", 0, {0, 90}, false, false, false},
        {"with the shop open", 0, {}, true, false, false},
        {"with the share panel open", 0, {}, false, true, false},
        {"before the menu came to rest", 0, {}, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::fill(std::begin(GameApp::s_LevelOpen), std::end(GameApp::s_LevelOpen), 0);
        OpenLevels(0, 2);
        ccbLevelMenu& menu = c.beforeRest ? Open(0) : OpenAtRest(0);
        MainMenu::m_bShop = c.shop;
        static_cast<ChapterBelow*>(MainMenu::GetMenuMain())->sharePanelOpen = c.sharePanel;
        const eng::Vec2 at = kSlotRest[c.slot];
        Tap(at, at + c.releaseOffset);
        EXPECT_EQ(LevelLoading(), nullptr);
        EXPECT_EQ(MainMenu::GetStatus(), kMenuStatusLevelMenu);
        EXPECT_EQ(menu.GetPressedSlot(), -1);
        EXPECT_EQ(ccbLevelMenu::s_pccbLevelMenu, &menu);
        // The flag is static. Left set, it would still hold while the next case, or the next test,
        // opens its menu.
        MainMenu::m_bShop = false;
    }
}

TEST_F(LevelMenuTest, AfterTheTutorialOnlyTheFirstSlotIsTakenAndItEndsTheGuide) {
    OpenLevels(0, 3);
    GameApp::s_FirstLogin = GameApp::kFirstLevelStage;
    OpenAtRest(0);
    // Slot 1 is open in the record, so it is the tutorial stage that refuses this tap.
    TapSlot(1);
    EXPECT_EQ(LevelLoading(), nullptr);
    EXPECT_EQ(GameApp::s_FirstLogin, GameApp::kFirstLevelStage);

    TapSlot(0);
    ASSERT_NE(LevelLoading(), nullptr);
    EXPECT_EQ(LevelLoading()->GetLevel(), 0);
    EXPECT_EQ(GameApp::s_FirstLogin, GameApp::kTutorialOverStage);
    int stored = 0;
    // Read back from the store, because the new stage must be saved and not just changed in
    // memory.
    common::LoadData("f", stored);
    EXPECT_EQ(stored, GameApp::kTutorialOverStage);
}

TEST_F(LevelMenuTest, ReturnGivesTheChapterViewBackOnceTheStatusSaysItIsInFront) {
    OpenLevels(0, 2);
    ccbLevelMenu& menu = OpenAtRest(0);
    g_calls.clear();
    menu.Return();
    EXPECT_FALSE(menu.isTouchEnabled());
    // The count drops as soon as Return() is called, while the slots are still moving out.
    EXPECT_EQ(menu.GetOpenCount(), 0);
    EXPECT_TRUE(Called("main.BottomBack"));
    Step(kReturnFrames - 1);
    EXPECT_EQ(MainMenu::GetStatus(), kMenuStatusLevelMenu);
    EXPECT_FALSE(Called("main.Back status 0"));
    Step(1);
    EXPECT_EQ(MainMenu::GetStatus(), kMenuStatusChapterView);
    std::vector<std::string> after;
    for (const std::string& call : g_calls) after.push_back(call.substr(call.find(' ') + 1));
    // The whole sequence is compared, so order matters as well as presence: Back() has to see the
    // new status before the chapter view gets its keys and return control back.
    const std::vector<std::string> expected = {"main.BottomBack",        "main.Back status 0",
                                               "main.initKey(100)",      "main.setKeyShow(1)",
                                               "main.ShowReturnControl", "main.leveMenuBack"};
    EXPECT_EQ(after, expected);
    // A tap after the return starts nothing.
    TapSlot(0);
    EXPECT_EQ(LevelLoading(), nullptr);
}

TEST_F(LevelMenuTest, AMenuClosedBeforeItCameToRestNeverTakesTheKeys) {
    OpenLevels(0, 2);
    ccbLevelMenu& menu = Open(0);
    Step(10);
    menu.Return();
    // These 84 frames run past both the end of the return and the frame on which the keys would
    // have been taken, 39 frames after Return().
    Step(kToRest + kReturnFrames);
    EXPECT_FALSE(Called("main.initKey(200)"));
    EXPECT_TRUE(Called("main.initKey(100)"));
    EXPECT_FALSE(menu.isTouchEnabled());
}

TEST_F(LevelMenuTest, TheShopTakesTheMenuAway) {
    OpenLevels(0, 2);
    ccbLevelMenu& menu = OpenAtRest(0);
    menu.ShopReturn();
    Step(28);
    EXPECT_LT(menu.GetSlot(0)->getPositionY() + 53.5f, 0.f);
}

TEST_F(LevelMenuTest, AChapterPastTheRecordShowsTheComingSoonNoticeOnce) {
    ccbLevelMenu& menu = OpenAtRest(0);
    // Chapters count from 0, so kChapterCount is the first one without a record. Appear() picks up
    // the chapter from the main menu again, which lets an already open menu move there.
    MainMenu::GetMenuMain()->m_iChapter = kChapterCount;
    menu.Appear();
    EXPECT_EQ(menu.GetOpenCount(), 0);
    Step(kToRest);
    TapSlot(0);
    Step(10);
    // The second tap comes while the first notice is still up and must not stack another on it. By
    // the later check 85 frames, about 1.2 s, have passed since the first tap, and the notice has
    // removed itself.
    TapSlot(1);
    int notices = 0;
    for (eng::Node* child : menu.getChildren())
        if (child->getTag() == ccbLevelMenu::kNoticeTag) ++notices;
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(LevelLoading(), nullptr);
    Step(75);
    EXPECT_EQ(menu.getChildByTag(ccbLevelMenu::kNoticeTag), nullptr);
}

TEST_F(LevelMenuTest, ALayoutWithoutASlotStillShowsTheOthers) {
    // Replaces the pack's file copied in SetUp(). A slot's tag is its index plus 1, so tags 1 and
    // 2 supply slots 0 and 1 and leave the others absent.
    Write("2.ccbi", R"({"version": 1, "root": {"class": "ccbLevelMenu", "children": [
        {"class": "Node", "tag": 1, "properties": {"position": [143, 283]}},
        {"class": "Node", "tag": 2, "properties": {"position": [404, 283]}}]},
        "timelines": [{"name": "Default Timeline", "duration": 0.5},
                      {"name": "Default Timeline copy", "duration": 0.4}]})");
    OpenLevels(0, 2);
    ::testing::internal::CaptureStderr();
    ccbLevelMenu& menu = OpenAtRest(0);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("no slot 2"), std::string::npos) << log;
    EXPECT_EQ(menu.GetSlot(2), nullptr);
    // The open count comes from the record and is not upset by the absent slots.
    EXPECT_EQ(menu.GetOpenCount(), 2);
    TapSlot(1);
    ASSERT_NE(LevelLoading(), nullptr);
    EXPECT_EQ(LevelLoading()->GetLevel(), 1);
}

}  // namespace
}  // namespace menutest
