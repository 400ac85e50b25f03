// The title screen of the pack's "11.ccbi": the slide of its four buttons, its key set-ups, the
// achievements list with its rows, claims and scrolling, the exit question, and the keys and
// touches that come at the wrong time.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TitleFixture.h"
#include "app/AchieveAdd.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "keynav/BKeyPoint.h"
#include "screens/ccbChoseHero.h"
#include "screens/ccbHelpLayer.h"

namespace titletest {
namespace {

using Kind = LoginMenu::RowKind;

// The four sliding buttons, left to right.
std::vector<eng::Node*> Buttons(LoginMenu& title) {
    std::vector<eng::Node*> buttons = title.ButtonMenu()->getChildren();
    // The menu's children are sorted by x because their order in the layout need not be the order
    // on screen. The slide test relies on index 0 being the leftmost button.
    std::sort(buttons.begin(), buttons.end(),
              [](eng::Node* a, eng::Node* b) { return a->getPositionX() < b->getPositionX(); });
    return buttons;
}

// Finds a row by its achievement number, since the sort by kind makes a row's index say nothing
// about which achievement it holds. The pointer goes into the title's own list, so use it only
// while that list stays as it is.
const LoginMenu::Row* RowOf(LoginMenu& title, int achieve) {
    for (const LoginMenu::Row& row : title.Rows()) {
        if (row.achieve == achieve) return &row;
    }
    return nullptr;
}

eng::ProgressTimer* BarOf(const LoginMenu::Row& row) {
    for (eng::Node* child : row.sprite->getChildren()) {
        if (auto* bar = dynamic_cast<eng::ProgressTimer*>(child)) return bar;
    }
    return nullptr;
}

// Whether the row's button shows the picture (pictures come from one texture cache).
bool ButtonShows(const LoginMenu::Row& row, const std::string& picture) {
    // The achievement's number is also the tag of the row's button. The button may be a plain
    // sprite, or a menu holding an item under the same tag, in which case the picture is the
    // item's normal image.
    eng::Node* button = row.sprite->getChildByTag(row.achieve);
    if (auto* menu = dynamic_cast<eng::Menu*>(button)) {
        auto* item = dynamic_cast<eng::MenuItemSprite*>(menu->getChildByTag(row.achieve));
        button = item ? item->getNormalImage() : nullptr;
    }
    auto* sprite = dynamic_cast<eng::Sprite*>(button);
    eng::Sprite* expected = eng::Sprite::create(picture);
    // Textures are compared by pointer, which works only because loading the same picture again
    // yields the cached texture. A missing button or picture has become null by now and gives
    // false.
    return sprite && expected && sprite->getTexture() == expected->getTexture();
}

TEST_F(TitleTest, TheSlideEndsWithinFortyFiveFramesOnTheFocusBoxes) {
    LoginMenu* title = Build();
    ASSERT_NE(title, nullptr);
    // Starts at 1 because Build has already run one frame.
    int frames = 1;
    // The frame limit keeps a slide that never finishes from hanging the test. The position checks
    // below then tell whether the buttons arrived.
    while (title->m_iPlaced <= 4 && frames < kSlideFrames) {
        EXPECT_EQ(title->getItemNum(), 0) << "no grid during the slide, frame " << frames;
        Frames(1);
        ++frames;
    }
    EXPECT_LE(frames, kSlideFrames);
    const float rightEdges[] = {350.2f, 495.3f, 640.5f, 785.6f};
    std::vector<eng::Node*> buttons = Buttons(*title);
    ASSERT_EQ(buttons.size(), 4u);
    for (size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE("button " + std::to_string(i));
        EXPECT_NEAR(buttons[i]->getPositionX(), rightEdges[i], 0.1f);
        EXPECT_FLOAT_EQ(buttons[i]->getPositionY(), 10.f);
    }
    EXPECT_EQ(title->KeyMode(), LoginMenu::kKeyTitle);
    EXPECT_TRUE(title->getControl());
    ASSERT_NE(title->getChosenBox(), nullptr);
    EXPECT_TRUE(title->getChosenBox()->isVisible());
}

// An empty link is a check too: the point must have no link for that key, not merely an unknown
// one.
struct ExpectedPoint {
    eng::Vec2 at;
    eng::Size size;
    std::optional<eng::Vec2> ok, up, down;
};
// An empty back means the set-up must leave Back without a target, and empty rows mean that it has
// no focus grid at all.
struct ExpectedSetUp {
    const char* name;
    int mode;
    std::optional<eng::Vec2> back;
    std::vector<std::vector<ExpectedPoint>> rows;
};

// The list's four points share their x, their size and the x of their OK target, so only the
// heights vary. Just the first point gets an Up link and just the last a Down link, which is how
// the focus scrolls the list at its edges.
ExpectedPoint ListPoint(float y, float okY, std::optional<eng::Vec2> up = std::nullopt,
                        std::optional<eng::Vec2> down = std::nullopt) {
    return {{460.f, y}, {528.f, 80.f}, eng::Vec2(682.f, okY), up, down};
}

TEST_F(TitleTest, KeySetUpsMatchTheirTable) {
    // The set-ups are applied one after another to the same title, so each must fully replace the
    // one before. The login wheel comes last and without points, which shows that the list's four
    // rows and its Back target are cleared.
    const ExpectedSetUp setUps[] = {
        {"title buttons",
         LoginMenu::kKeyTitle,
         eng::Vec2(765.f, 333.f),
         {{{{261.f, 60.f}, {157.f, 82.f}, {}, {}, {}},
           {{422.f, 57.f}, {139.f, 58.f}, {}, {}, {}},
           {{568.f, 57.f}, {139.f, 58.f}, {}, {}, {}},
           {{712.f, 57.f}, {139.f, 58.f}, {}, {}, {}}}}},
        {"exit question",
         LoginMenu::kKeyExit,
         std::nullopt,
         {{{{310.f, 156.f}, {122.f, 56.f}, {}, {}, {}},
           {{488.f, 156.f}, {122.f, 56.f}, {}, {}, {}}}}},
        {"achievements list",
         LoginMenu::kKeyList,
         eng::Vec2(73.f, 43.f),
         {{ListPoint(406.f, 410.f, eng::Vec2(200.f, 351.f))},
          {ListPoint(302.f, 305.f)},
          {ListPoint(199.f, 198.f)},
          {ListPoint(96.f, 96.f, std::nullopt, eng::Vec2(400.f, 351.f))}}},
        {"login wheel", LoginMenu::kKeyWheel, std::nullopt, {}},
    };
    LoginMenu* title = BuildAtRest();
    ASSERT_NE(title, nullptr);
    auto expectLink = [](BKeyPoint* point, BkeyCode key, const std::optional<eng::Vec2>& at) {
        BKeyPoint* link = point->getKey(key);
        // A failed ASSERT leaves only this lambda, not the test. It also guards the dereference
        // below, as a link that is expected but absent stops here.
        ASSERT_EQ(link != nullptr, at.has_value()) << "key " << key;
        if (at) {
            EXPECT_EQ(link->getKeyPoint(), *at) << "key " << key;
        }
    };
    for (const ExpectedSetUp& s : setUps) {
        SCOPED_TRACE(s.name);
        title->initKey(s.mode);
        BKeyPoint* back = title->getKeyControl(BKEY_BACK);
        ASSERT_EQ(back != nullptr, s.back.has_value());
        if (s.back) {
            EXPECT_EQ(back->getKeyPoint(), *s.back);
        }
        // The row and point counts are asserted, not just expected, because the loops below index
        // the grid by the table's sizes.
        ASSERT_EQ(title->getItemNum(), int(s.rows.size()));
        for (size_t r = 0; r < s.rows.size(); ++r) {
            ASSERT_EQ(title->getRowPointNum(int(r)), int(s.rows[r].size()));
            for (size_t c = 0; c < s.rows[r].size(); ++c) {
                SCOPED_TRACE("point " + std::to_string(r) + "," + std::to_string(c));
                const ExpectedPoint& e = s.rows[r][c];
                BKeyPoint* point = title->getBKeyPoint(int(r), int(c));
                EXPECT_EQ(point->getKeyPoint(), e.at);
                EXPECT_EQ(point->getKeySize().width, e.size.width);
                EXPECT_EQ(point->getKeySize().height, e.size.height);
                expectLink(point, BKEY_OK, e.ok);
                expectLink(point, BKEY_UP, e.up);
                expectLink(point, BKEY_DOWN, e.down);
            }
        }
        // Applying a set-up puts the focus back on its first point. Without a grid there is no
        // focus to look at.
        if (!s.rows.empty()) {
            EXPECT_EQ(title->getKeyIndexY(), 0);
            EXPECT_EQ(title->getKeyIndexX(), 0);
        }
        // The title's own set-up waits for the slide's end to show its highlight and take keys.
        bool shown = s.mode == LoginMenu::kKeyExit || s.mode == LoginMenu::kKeyList;
        EXPECT_EQ(title->getShowChosenBox(), shown);
    }
}

TEST_F(TitleTest, RowsShowProgressAndSortClaimableThenUnfinishedThenClaimed) {
    GameApp::s_Money = 0;
    GameApp::s_AchieveNum[0] = 7;    // 7 of 10
    GameApp::s_AchieveNum[1] = 100;  // finished
    GameApp::s_AchieveNum[2] = 1000;
    GameApp::s_Achieve[2] = 1;  // claimed
    GameApp::s_AchieveNum[3] = 10000;
    GameApp::s_Achieve[3] = 2;       // any mark but 0 is claimed
    GameApp::s_AchieveNum[4] = -40;  // damaged: drawn from 0
    LoginMenu* title = BuildAtRest();
    ASSERT_NE(title, nullptr);
    OpenList(*title);

    const LoginMenu::Row* seven = RowOf(*title, 0);
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->kind, Kind::Unfinished);
    ASSERT_NE(BarOf(*seven), nullptr);
    // The bar stands at 67 for 7 of 10, not at 70, so the drawn percentage is not the plain ratio.
    // The ends are exact: a finished row shows 100 and a negative count 0.
    EXPECT_FLOAT_EQ(BarOf(*seven)->getPercentage(), 67.f);
    EXPECT_TRUE(ButtonShows(*seven, "tu7/weidacheng.png"));
    EXPECT_FLOAT_EQ(BarOf(*RowOf(*title, 1))->getPercentage(), 100.f);
    EXPECT_TRUE(ButtonShows(*RowOf(*title, 1), "tu7/weilingqu.png"));
    EXPECT_TRUE(ButtonShows(*RowOf(*title, 2), "tu7/yilingqu.png"));
    EXPECT_EQ(RowOf(*title, 3)->kind, Kind::Claimed);
    EXPECT_FLOAT_EQ(BarOf(*RowOf(*title, 4))->getPercentage(), 0.f);

    const std::vector<LoginMenu::Row>& rows = title->Rows();
    ASSERT_EQ(rows.size(), size_t(AchieveAdd::kCount));
    // Achievement 1 is finished and unclaimed, so it leads. The two claimed ones, 2 and 3, close
    // the list in the order of their numbers.
    EXPECT_EQ(rows.front().achieve, 1);
    EXPECT_EQ(rows[rows.size() - 2].achieve, 2);
    EXPECT_EQ(rows.back().achieve, 3);
    // The rows are compared by the numeric value of their kind, so the order of the enum's values
    // is the order on screen. Reordering the enum would reorder the list.
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return int(a.kind) < int(b.kind);
    }));
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_TRUE(rows[i].sprite->isVisible());
        // Rows are 103 apart going down from 156: row 1 is at 53, row 2 at -50 and row 3 at -153.
        EXPECT_FLOAT_EQ(rows[i].sprite->getPositionY(), 156.f - 103.f * float(i));
    }
}

TEST_F(TitleTest, ClaimingTwicePaysOnceAndTheClaimIsStored) {
    GameApp::s_Money = 0;
    GameApp::s_AchieveNum[1] = 100;
    GameApp::s_Medal = 7;
    LoginMenu* title = BuildAtRest();
    ASSERT_NE(title, nullptr);
    OpenList(*title);
    // The only claimable row must be first, because OK is pressed below without moving the focus
    // from the first point.
    ASSERT_EQ(title->Rows().front().achieve, 1);
    const int medal = AchieveAdd::GetMedal(1);
    // OK on the first row taps its button, twice.
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE("press " + std::to_string(press));
        Stroke(BKEY_OK);
        Frames(2);
        EXPECT_EQ(GameApp::s_Achieve[1], 1);
        EXPECT_EQ(GameApp::s_Medal, 7 + medal);
        // The claimed row keeps its place at the front, as the list is not sorted again after a
        // claim. The second OK therefore lands on the same row and has to be turned down because
        // it is claimed.
        EXPECT_EQ(title->Rows().front().kind, Kind::Claimed);
    }
    // Memory is wiped before loading, so the values checked below can only come from the store.
    // The test itself saves nothing, which makes the claim responsible for it.
    GameApp::s_Achieve[1] = 0;
    GameApp::s_Medal = 0;
    GameApp::LoadAll();
    EXPECT_EQ(GameApp::s_Achieve[1], 1);
    EXPECT_EQ(GameApp::s_Medal, 7 + medal);
}

TEST_F(TitleTest, ScrollingStopsAtTheEndsAndIgnoresPressesDuringAStep) {
    GameApp::s_Money = 0;
    LoginMenu* title = BuildAtRest();
    ASSERT_NE(title, nullptr);
    OpenList(*title);
    // Up at the top must not even begin a step: a moving flag left set here would make the Down
    // presses below be ignored.
    title->onClickAchieveUp(nullptr);
    EXPECT_EQ(title->m_iFirstRow, 0);
    EXPECT_FALSE(title->m_bListMoving);

    title->onClickAchieveDown(nullptr);
    title->onClickAchieveDown(nullptr);  // during the step
    EXPECT_EQ(title->m_iFirstRow, 1);
    // Half a second is 35 frames, enough for a step to finish and clear the moving flag.
    Frames(kSecond / 2);
    EXPECT_FALSE(title->m_bListMoving);
    // Row i is drawn at the list position minus 103 times i. After one step the position is 259,
    // so row 1 takes the top place at 156.
    EXPECT_EQ(title->m_iListPos, 156 + 103);
    EXPECT_FLOAT_EQ(title->Rows()[1].sprite->getPositionY(), 156.f);

    // Only the index is set here and the pictures stay where they are. That is enough to test the
    // stop at the end without taking every step.
    title->m_iFirstRow = LoginMenu::kLastFirstRow;
    title->onClickAchieveDown(nullptr);
    EXPECT_EQ(title->m_iFirstRow, LoginMenu::kLastFirstRow);
    EXPECT_FALSE(title->m_bListMoving);
}

TEST_F(TitleTest, DraggingClampsTheListToItsEnds) {
    GameApp::s_Money = 0;
    LoginMenu* title = BuildAtRest();
    ASSERT_NE(title, nullptr);
    OpenList(*title);
    auto& touches = eng::TouchDispatcher::instance();
    using Phase = eng::TouchDispatcher::Phase;
    struct Drag {
        const char* name;
        float from, to;
        int listPos;
    };
    // The position carries over from one drag to the next, and the list moves two units for each
    // unit of the finger. From 156 the first drag is held at the top; 50 up gives 156 + 100 = 256;
    // the long drag is held at 5821, which is 156 + 55 * 103; 10 down gives 5821 - 20 = 5801.
    const Drag drags[] = {
        {"down past the top", 200.f, 100.f, 156},
        {"up by 50", 100.f, 150.f, 256},
        {"far up past the end", 0.f, 4000.f, 5821},
        {"down by 10", 300.f, 290.f, 5801},
    };
    for (const Drag& d : drags) {
        SCOPED_TRACE(d.name);
        touches.handleDesignTouch(Phase::Began, 3, eng::Vec2(600.f, d.from));
        touches.handleDesignTouch(Phase::Moved, 3, eng::Vec2(600.f, d.to));
        touches.handleDesignTouch(Phase::Ended, 3, eng::Vec2(600.f, d.to));
        EXPECT_EQ(title->m_iListPos, d.listPos);
        // Row 2 lies two row heights, 206, below the list position: at 256 it is drawn at 50. This
        // shows that the pictures follow the number.
        EXPECT_FLOAT_EQ(title->Rows()[2].sprite->getPositionY(), float(d.listPos - 206));
    }
}

// Reopened after a scroll, the list starts at its top and Down reaches its last row again.
TEST_F(TitleTest, AReopenedListStartsAtItsTop) {
    GameApp::s_Money = 0;
    LoginMenu* title = BuildAtRest();
    ASSERT_NE(title, nullptr);
    OpenList(*title);
    for (int i = 0; i < 3; ++i) {
        // Each step is given time to end, since a press during a step is ignored and the count
        // would fall short.
        title->onClickAchieveDown(nullptr);
        Frames(kSecond / 2);
    }
    ASSERT_EQ(title->m_iFirstRow, 3);
    // With the list's keys on, Back goes to the list's return item and not to the exit question.
    Stroke(BKEY_BACK);
    Frames(kSecond);
    EXPECT_FALSE(title->m_bAchieveShown);
    EXPECT_EQ(title->KeyMode(), LoginMenu::kKeyTitle);
    OpenList(*title);
    EXPECT_EQ(title->m_iFirstRow, 0);
    EXPECT_EQ(title->m_iListPos, LoginMenu::kListTop);
    title->onClickAchieveUp(nullptr);
    EXPECT_EQ(title->m_iListPos, LoginMenu::kListTop);
    for (int i = 0; i < LoginMenu::kLastFirstRow; ++i) {
        title->onClickAchieveDown(nullptr);
        Frames(kSecond / 2);
    }
    EXPECT_EQ(title->m_iFirstRow, LoginMenu::kLastFirstRow);
    EXPECT_EQ(title->m_iListPos, LoginMenu::kListMax);
    // At the far end the last row sits in the fourth place, 156 - 309 = -153, so the four focus
    // points of the list all still have a row under them.
    EXPECT_FLOAT_EQ(title->Rows().back().sprite->getPositionY(), 156.f - 103.f * 3);
}

TEST_F(TitleTest, BackBeforeTheRowsAreInClosesTheListForGood) {
    LoginMenu* title = BuildAtRest();
    ASSERT_NE(title, nullptr);
    title->OnAchieve(nullptr);
    // Stops short of the list's delay, so the rows are not in and the title's keys are still set.
    Frames(kSecond / 2);
    // The return item, by touch: the remote's Back is still the exit item's, which refuses.
    Stroke(BKEY_BACK);
    Frames(2);
    EXPECT_FALSE(title->m_bExitOpen);
    title->OnBack(nullptr);
    // Waits well past the moment when the rows would have come in. An opening still pending after
    // the return would show the list again and fail the checks below.
    Frames(kSecond * 2);
    EXPECT_FALSE(title->m_bAchieveShown);
    EXPECT_EQ(title->KeyMode(), LoginMenu::kKeyTitle);
    EXPECT_FALSE(title->Rows().front().sprite->isVisible());
}

TEST_F(TitleTest, TheExitQuestionClosesOnNoAndIgnoresBack) {
    LoginMenu* title = BuildAtRest();
    ASSERT_NE(title, nullptr);
    Stroke(BKEY_BACK);  // the exit item
    Frames(2);
    ASSERT_TRUE(title->m_bExitOpen);
    EXPECT_EQ(title->KeyMode(), LoginMenu::kKeyExit);
    EXPECT_NE(title->getChildByTag(LoginMenu::kExitPanelTag), nullptr);
    // The exit set-up gives Back no target, so the question can be left only through its own two
    // buttons.
    Stroke(BKEY_BACK);
    Frames(2);
    EXPECT_TRUE(title->m_bExitOpen);
    // Called directly, as a touch on the button would do it: the open question must refuse the
    // list by its own check, not just by having taken the keys.
    title->OnAchieve(nullptr);
    EXPECT_FALSE(title->m_bAchieveShown);
    // The focus starts on the left button, Yes, so one step right is needed before OK answers No.
    Stroke(BKEY_RIGHT);
    Stroke(BKEY_OK);
    Frames(2);
    EXPECT_FALSE(title->m_bExitOpen);
    EXPECT_EQ(title->getChildByTag(LoginMenu::kExitPanelTag), nullptr);
    EXPECT_EQ(title->getChildByTag(LoginMenu::kExitShadeTag), nullptr);
    EXPECT_EQ(title->KeyMode(), LoginMenu::kKeyTitle);
    EXPECT_TRUE(title->getControl());
    EXPECT_FALSE(eng::Director::instance().isEnding());
}

TEST_F(TitleTest, ExitYesSavesTheWholeRecordAndEndsTheGame) {
    LoginMenu* title = BuildAtRest();
    ASSERT_NE(title, nullptr);
    title->OnExitGame(nullptr);
    // The values are changed after the question has opened, so they are found again only if Yes
    // saves the record as it stands at that moment.
    GameApp::s_Money = 4321;
    GameApp::s_KillMonster = 77;
    Stroke(BKEY_OK);
    Frames(1);
    EXPECT_TRUE(eng::Director::instance().isEnding());
    // Cleared in memory first, so that the load below has to bring the values back from the store.
    GameApp::s_Money = 0;
    GameApp::s_KillMonster = 0;
    GameApp::LoadAll();
    EXPECT_EQ(GameApp::s_Money, 4321);
    EXPECT_EQ(GameApp::s_KillMonster, 77);
}

TEST_F(TitleTest, KeysDuringTheSlideDoNothing) {
    // Build and not BuildAtRest: only one frame has run, so the buttons are still sliding and
    // there is no grid for a key to act on.
    LoginMenu* title = Build();
    ASSERT_NE(title, nullptr);
    for (BkeyCode key : {BKEY_OK, BKEY_BACK, BKEY_RIGHT}) {
        SCOPED_TRACE(key);
        Stroke(key);
        Frames(1);
        // All three flags are checked after each key, so a key that triggers another key's action
        // is caught as well.
        EXPECT_FALSE(title->m_bExitOpen);
        EXPECT_FALSE(title->m_bEntering);
        EXPECT_FALSE(title->m_bAchieveShown);
    }
}

TEST_F(TitleTest, ShopLeavesForTheMenuSceneOpeningOnTheShop) {
    LoginMenu* title = BuildAtRest();
    ASSERT_NE(title, nullptr);
    Stroke(BKEY_RIGHT);
    Stroke(BKEY_OK);
    // The press sets both flags at once, while the scene changes in the next frame. Checks through
    // the title pointer must come before that frame, as the title goes with its scene.
    EXPECT_TRUE(MainMenu::m_bShop);
    EXPECT_TRUE(title->m_bEntering);
    Frames(1);
    EXPECT_EQ(LoginMenu::s_pLogin, nullptr);
    EXPECT_EQ(MainMenu::m_iStatus, -1);  // the menu scene is loading
}

TEST_F(TitleTest, StartLeavesForHeroSelection) {
    LoginMenu* title = BuildAtRest();
    ASSERT_NE(title, nullptr);
    // No step to the side is needed: the focus rests on the leftmost button, which is the start
    // button.
    Stroke(BKEY_OK);
    EXPECT_TRUE(title->m_bEntering);
    Frames(1);
    EXPECT_EQ(LoginMenu::s_pLogin, nullptr);
    EXPECT_NE(ccbChoseHero::s_pccbChoseHero, nullptr);
}

TEST_F(TitleTest, ThePointingHandShowsUntilTheHelpHintIsSeenAndStored) {
    for (int mark : {0, 1}) {
        SCOPED_TRACE("help mark " + std::to_string(mark));
        GameApp::s_HelpMark = mark;
        // Drops the title of the pass before, so that the next one is built afresh and reads the
        // mark set above.
        eng::Director::instance().reset();
        LoginMenu* title = Build();
        ASSERT_NE(title, nullptr);
        ASSERT_NE(title->Help(), nullptr);
        EXPECT_FALSE(title->Help()->isVisible());
        ASSERT_NE(title->HelpHand(), nullptr);
        EXPECT_EQ(title->HelpHand()->getParent(), title->Help());
        // The hand's own flag is what counts here. It can be true while nothing is seen, because
        // the hand's parent, the help, is hidden.
        EXPECT_EQ(title->HelpHand()->isVisible(), mark == 0);
        // Building the title stores the mark as seen, even in the pass where the hand is shown.
        // Setting it to 0 in memory proves that the 1 comes from the store.
        GameApp::s_HelpMark = 0;
        GameApp::LoadAll();
        EXPECT_EQ(GameApp::s_HelpMark, 1);
    }
}

TEST_F(TitleTest, AMissingLayoutLeavesNoTitle) {
    testsupport::TempFolder empty;
    // The folder holds no layouts at all. The fixture's TearDown puts the former asset root back.
    eng::FileUtils::instance().setAssetRoot(empty.path());
    testing::internal::CaptureStderr();
    EXPECT_EQ(Build(), nullptr);
    // The failure must be reported by the layout's name, so that a broken pack can be told from
    // the log and not just from an absent title.
    EXPECT_NE(testing::internal::GetCapturedStderr().find("11.ccbi"), std::string::npos);
}

}  // namespace
}  // namespace titletest
