// The level's result screens on the pack's "8.ccbi" and "9.ccbi": what a win opens and marks,
// the task marks and star slots, the count-up tick by tick, the tallies stored and saved, and
// where each button of the row and of the loss form leads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "../play/LevelFixture.h"
#include "app/GameApp.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/View.h"
#include "engine/storage/Settings.h"
#include "keynav/BKeyManage.h"
#include "overlays/GameLoading.h"
#include "overlays/ccbGameoverBtnMenu.h"
#include "overlays/ccbGameoverMenu.h"
#include "play/CGameControler.h"
#include "screens/FirstLogin.h"
#include "screens/MenuLoading.h"
#include "screens/ccbChoseHero.h"
#include "support/SettingsFolder.h"

namespace {

// A floor over the full width of 50 x 32 = 1600 units, from 440 to 480 below the top. The result
// screens need a level that loads, not one to be played.
const char* const kFlatMap =
    "<map orientation=\"orthogonal\" width=\"50\" height=\"15\" tilewidth=\"32\" "
    "tileheight=\"32\"><objectgroup name=\"pengzhuang\"><object x=\"0\" y=\"440\" "
    "width=\"1600\" height=\"40\"/></objectgroup></map>";

// Calls the panel and the button row of a loaded level directly, with no fight before them: a test
// sets the level's counters, calls Win or Lose, then steps the count-up by ticks or by frames.
// Buttons are judged by the scene they leave waiting in the director.
class ResultScreensTest : public leveltest::LevelAssetsTest {
protected:
    void SetUp() override {
        LevelAssetsTest::SetUp();
        ASSERT_TRUE(m_settings.ready());
        GameApp::s_HeroType = 0;
        // The weapons carried in the two slots. The tallies test relies on the second one: the
        // ammunition of slot 1 is stored under weapon 3.
        GameApp::s_WeaponUse[0] = 2;
        GameApp::s_WeaponUse[1] = 3;
        eng::AudioEngine::instance().useSilentBackend();
        eng::AudioEngine::instance().clearPlayedEffects();
        eng::Director::instance().getOpenGLView().setFrameSize(eng::kDesignWidth,
                                                               eng::kDesignHeight);
        // The layout of hero selection is left out on purpose: one test first needs it to be
        // absent and copies it later.
        for (const char* item :
             {"8.ccbi", "9.ccbi", "layout/8", "layout/9", "tu5", "Tile/QuestionInfo"})
            copyFromPack(item);
        // The shots check what this test could not read, not what earlier tests could not.
        eng::FileUtils::instance().clearUnusable();
        // Taken before m_keys.init, as TearDown puts this manager back.
        m_previousManager = BKeyManage::getKeyManager();
        eng::TouchDispatcher::instance().reset();
        BKeyManage::removeAllBlocker();
        m_keys.init(nullptr);
    }
    // The level goes before its scene, and the blockers and touch handlers after both, so that
    // nothing registered by them stays for the next test.
    void TearDown() override {
        m_game = eng::RefPtr<CGameControler>();
        m_scene = eng::RefPtr<eng::Scene>();
        BKeyManage::removeAllBlocker();
        eng::TouchDispatcher::instance().reset();
        LevelAssetsTest::TearDown();
        if (m_previousManager) m_previousManager->init();
    }
    // The level, in a scene of its own, with its result screens made as at level load.
    CGameControler* Start(int level) {
        // Tests call this once per case, so the old level and scene are released and both
        // singletons are reset first. A scene still waiting from the last case would otherwise be
        // taken for the result of the next one.
        m_game = eng::RefPtr<CGameControler>();
        m_scene = eng::RefPtr<eng::Scene>();
        eng::Director::instance().reset();
        eng::TouchDispatcher::instance().reset();
        m_scene = eng::RefPtr<eng::Scene>(eng::Scene::create());
        eng::Director::instance().runWithScene(m_scene.get());
        // Written before the level is made, which reads it. The name has no tutorial form here, so
        // level must not be negative.
        writeAsset("Tile/" + std::to_string(level) + "_0.tmx", kFlatMap);
        m_game =
            eng::RefPtr<CGameControler>(CGameControler::NewGameControler(m_scene.get(), level, 0));
        // Both result screens are made in this step. GameStart is not called, so no key set-up of
        // play is installed unless a test asks for it.
        m_game->GameLoadingSecond();
        return m_game.get();
    }
    // Panel and Row read the pointers of the current level at every call, so they stay right after
    // a new Start, while a reference kept across one would not.
    ccbGameoverMenu& Panel() { return *m_game->m_pGameoverMenu; }
    ccbGameoverBtnMenu& Row() { return *m_game->m_pGameoverBtnMenu; }
    // Calls the timer itself, without the delay before the count-up and without running any frame.
    // Actions such as the fading of the bonus sign therefore stand still meanwhile.
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) Panel().Timer(ccbGameoverMenu::kTickInterval);
    }
    // The scene a button handed to GameApp::ChangeScene.
    eng::Scene* NextScene() { return eng::Director::instance().getNextScene(); }
    template <typename Loading>
    Loading* LoadingOf(eng::Scene* scene) {
        // Null for no scene, for a scene without a child of tag 3 and for the other kind of
        // loading, so one ASSERT_NE at the caller covers all three.
        return scene ? dynamic_cast<Loading*>(scene->getChildByTag(3)) : nullptr;
    }

    // Pressed and released within one call; what follows must come from the key handler, not from
    // a later frame.
    void Stroke(BkeyCode code) {
        m_keys.KeyToTouth(code, true);
        m_keys.KeyToTouth(code, false);
    }

    // First in order and so last to be destroyed, after the objects that store their results
    // through it.
    testsupport::SettingsFolder m_settings;
    BKeyManage m_keys;
    eng::RefPtr<eng::Scene> m_scene;
    eng::RefPtr<CGameControler> m_game;

private:
    BKeyManage* m_previousManager = nullptr;
};

// Every menu item under a node.
void CollectItems(eng::Node* node, std::vector<eng::MenuItem*>& items) {
    // Goes down through every level of the tree, since buttons may sit inside menus and holders.
    // Hidden items are collected too, and the caller sorts them out.
    for (eng::Node* child : node->getChildren()) {
        if (auto* item = dynamic_cast<eng::MenuItem*>(child)) items.push_back(item);
        CollectItems(child, items);
    }
}

// The sprites under a node, by texture-independent position.
std::vector<eng::Vec2> ChildPositions(eng::Node* node) {
    // Keeps the order of the children, so comparing two lists checks the order of the slots as
    // well as their places.
    std::vector<eng::Vec2> at;
    for (eng::Node* child : node->getChildren()) at.push_back(child->getPosition());
    return at;
}

// Both screens exist from the load on, so a win or a loss can show them at once. Their being there
// must not make the row count as shown.
TEST_F(ResultScreensTest, BothScreensAreMadeAtLevelLoadAndWaitHidden) {
    CGameControler* game = Start(0);
    ASSERT_NE(game->m_pGameoverMenu, nullptr);
    ASSERT_NE(game->m_pGameoverBtnMenu, nullptr);
    EXPECT_EQ(game->getChildByTag(CGameControler::kGameoverMenuTag), game->m_pGameoverMenu);
    EXPECT_EQ(game->getChildByTag(CGameControler::kGameoverBtnMenuTag), game->m_pGameoverBtnMenu);
    // The static pointer has to follow the newest level; after several starts it must not point at
    // the row of an earlier one.
    EXPECT_EQ(ccbGameoverBtnMenu::s_pccbGameoverBtnMenu, game->m_pGameoverBtnMenu);
    EXPECT_NE(Panel().GetStarBoard(), nullptr);
    EXPECT_FALSE(Row().IsShown());
    EXPECT_FALSE(game->m_bPostBattleOpen);
}

TEST_F(ResultScreensTest, AWinOpensTheNextLevelUpTo29AndMarksChapterLevelsOnly) {
    struct Case {
        const char* name;
        int level;
        int before;      // s_LevelOpen[level]
        int nextBefore;  // s_LevelOpen[level + 1], when the record has it
        int after;
        int nextAfter;
    };
    // The state runs from 0, closed, over 1, open, to 2, completed, and a win may raise it but
    // never lower it. That is why the fourth case matters: winning level 4 again must leave level
    // 5 at 2, not set it back to 1.
    const Case cases[] = {
        {"28 opens 29", 28, 1, 0, 2, 1},
        {"29 opens nothing", 29, 1, 0, 2, 0},
        {"a completed level stays 2, an open next level stays open", 3, 2, 1, 2, 1},
        {"a completed level does not relock a completed next one", 4, 2, 2, 2, 2},
        {"35, the last chapter level", 35, 1, -1, 2, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken before the statics are written, once per case, so that one case does not build on
        // the record another has changed.
        testsupport::RecordSnapshot record;
        GameApp::s_LevelOpen[c.level] = c.before;
        // Skipped for -1, where the record has no entry after the level; writing there would run
        // past it.
        if (c.nextBefore >= 0) GameApp::s_LevelOpen[c.level + 1] = c.nextBefore;
        // Comes after the record is prepared, as the level is loaded over the state a player would
        // have.
        Start(c.level);
        Panel().Win(0);
        EXPECT_TRUE(Panel().IsWon());
        EXPECT_EQ(GameApp::s_LevelOpen[c.level], c.after);
        if (c.nextAfter >= 0) {
            EXPECT_EQ(GameApp::s_LevelOpen[c.level + 1], c.nextAfter);
        }
    }
}

TEST_F(ResultScreensTest, WinningASpecialLevelWritesNoLevelStateAtAll) {
    // Whole copies, not single entries: level 49 lies outside the chapters, and a write with that
    // number as index could land anywhere in the three arrays.
    const std::vector<int> open(std::begin(GameApp::s_LevelOpen), std::end(GameApp::s_LevelOpen));
    const std::vector<int> stars(std::begin(GameApp::s_LevelStar), std::end(GameApp::s_LevelStar));
    const std::vector<int> perfect(std::begin(GameApp::s_LevelPerfect),
                                   std::end(GameApp::s_LevelPerfect));
    Start(49);
    Panel().Win(0);
    EXPECT_EQ(open,
              std::vector<int>(std::begin(GameApp::s_LevelOpen), std::end(GameApp::s_LevelOpen)));
    EXPECT_EQ(stars,
              std::vector<int>(std::begin(GameApp::s_LevelStar), std::end(GameApp::s_LevelStar)));
    EXPECT_EQ(perfect, std::vector<int>(std::begin(GameApp::s_LevelPerfect),
                                        std::end(GameApp::s_LevelPerfect)));
}

TEST_F(ResultScreensTest, TaskMarksAndStarSlotsByLevel) {
    struct Case {
        int level;
        size_t marks;  // task marks, one per slot
        bool texts;    // the task pictures beside them
        std::vector<eng::Vec2> slots;
    };
    const float x = 480.f;  // the pack's star board stands at x 480
    // Pack positions carried over to the star board's own space: 554 - 480 + 308 = 382, and
    // likewise 453 and 524. The single stamp of the other levels also comes to 453, the middle.
    const std::vector<eng::Vec2> stars = {
        {554 - x + 308, 91}, {625 - x + 308, 129}, {696 - x + 308, 98}};
    const std::vector<eng::Vec2> stamp = {{623 - x + 310, 100}};
    // Four levels for four outcomes: level 0 has marks, task pictures and three stars, level 30
    // has marks without pictures and one stamp, levels 5 and 49 have the stamp alone.
    const Case cases[] = {
        {0, 3, true, stars}, {5, 0, false, stamp}, {30, 3, false, stamp}, {49, 0, false, stamp}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        testsupport::RecordSnapshot record;
        Start(c.level);
        // The expected places are worked out from x, so a board standing elsewhere should fail
        // here and not as four puzzling mismatches.
        ASSERT_FLOAT_EQ(Panel().GetStarBoard()->getPositionX(), x);
        Panel().Win(0);
        EXPECT_EQ(ChildPositions(Panel().GetStarBoard()), c.slots);
        for (int i = 0; i < 3; ++i) {
            eng::Node* slot = Panel().getChildByTag(ccbGameoverMenu::kFirstTaskSlotTag + i);
            ASSERT_NE(slot, nullptr);
            // A slot holds its mark and, where there are pictures, the picture too: 2, 1 or 0
            // children. The three slot nodes exist in every case, even when they are empty.
            const size_t expected = c.marks == 0 ? 0 : (c.texts ? 2 : 1);
            EXPECT_EQ(slot->getChildren().size(), expected) << "slot " << i;
        }
    }
}

TEST_F(ResultScreensTest, TaskMarksShowWhichTasksWereDone) {
    CGameControler* game = Start(0);  // tasks 1, 3 and 4
    // The done flags are indexed by task number, the ids below by slot. Task 3 is in slot 1 and
    // done, task 1 in slot 0 and not; task 4 is done but no slot shows it, so it must not light
    // any mark.
    game->m_bTaskDone[3] = true;
    game->m_bTaskDone[4] = true;
    game->m_iTaskId[0] = 1;
    game->m_iTaskId[1] = 3;
    game->m_iTaskId[2] = 60;  // no such task: shown as not done, no entry read
    Panel().Win(0);
    // The mark is the first child of its slot, before the task picture; at() throws on an empty
    // slot instead of reading past its end.
    auto markOf = [this](int slot) {
        eng::Node* holder = Panel().getChildByTag(ccbGameoverMenu::kFirstTaskSlotTag + slot);
        auto* mark = dynamic_cast<eng::Sprite*>(holder->getChildren().at(0));
        return mark ? mark->getTexture() : nullptr;
    };
    // Sprites made from the same file share one cached texture, so comparing the pointers tells
    // which picture a mark uses.
    EXPECT_EQ(markOf(1), eng::Sprite::create("tu5/kuai.png")->getTexture());
    EXPECT_EQ(markOf(0), eng::Sprite::create("tu5/kuai2.png")->getTexture());
    EXPECT_EQ(markOf(2), eng::Sprite::create("tu5/kuai2.png")->getTexture());
}

// The count-up, tick by tick: kills from the first tick, combo from the 31st, coins from the 61st
// (by 2 up to 99, by 10 above, passing the target for one tick), the bonus sign, then the total.
TEST_F(ResultScreensTest, CountUpStepsByTick) {
    struct Row {
        int tick;  // after this many ticks
        int kills, combo, coins;
    };
    struct Case {
        const char* name;
        int kills, combo, coins;
        std::vector<Row> rows;
    };
    // In the first case the coins go 2, 4, 6 at ticks 61 to 63 and are set back to 5 at tick 64.
    // In the second, 16 steps of 10 reach 160 at tick 76, and tick 77 sets 155. The overshoot is
    // part of the expected display, so both ticks are listed.
    const Case cases[] = {
        {"small sums",
         3,
         2,
         5,
         {{1, 1, 0, 0},
          {3, 3, 0, 0},
          {31, 3, 1, 0},
          {33, 3, 2, 0},
          {61, 3, 2, 2},
          {63, 3, 2, 6},
          {64, 3, 2, 5}}},
        {"coins over 99 step by 10 and overshoot once",
         0,
         0,
         155,
         {{61, 0, 0, 10}, {76, 0, 0, 160}, {77, 0, 0, 155}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::RecordSnapshot record;
        CGameControler* game = Start(0);
        game->m_iKillCount = c.kills;
        game->m_iBestCombo = c.combo;
        // The count-up and the stored sum read different counters, so the two are kept equal here
        // to leave no doubt about the target.
        game->m_iShownMoney = c.coins;
        game->m_iLevelMoney = c.coins;
        Panel().Win(0);
        int done = 0;
        for (const Row& r : c.rows) {
            SCOPED_TRACE("tick " + std::to_string(r.tick));
            // The rows give totals, so the ticks already done are taken off; the ticks of a case
            // must therefore be listed in rising order.
            Ticks(r.tick - done);
            done = r.tick;
            EXPECT_EQ(Panel().GetTicks(), r.tick);
            EXPECT_EQ(Panel().GetKillsShown(), r.kills);
            EXPECT_EQ(Panel().GetComboShown(), r.combo);
            EXPECT_EQ(Panel().GetCoinsShown(), r.coins);
        }
    }
}

TEST_F(ResultScreensTest, TheBonusIsAddedAfterItsSignFadesAndThenTheStarsTakeOver) {
    CGameControler* game = Start(0);
    // Combo times 10 is the bonus: 120 on top of the 30 coins, so the total counts up to 150.
    game->m_iBestCombo = 12;  // a bonus of 120, counted up by 5
    game->m_iShownMoney = 30;
    game->m_iLevelMoney = 30;
    Panel().Win(0);
    // Ticks 61 to 75 make 15 steps of 2 and show exactly 30, yet the stage is not over. The step
    // that adds and the tick that notices the end are separate, which the next tick proves.
    Ticks(61 + 14);  // the coins in 15 ticks of 2, found reached on the next
    EXPECT_FALSE(Panel().IsCoinsDone());
    Ticks(1);
    EXPECT_EQ(Panel().GetCoinsShown(), 30);
    EXPECT_TRUE(Panel().IsCoinsDone());
    ASSERT_TRUE(Panel().IsBonusShown());
    eng::Node* sign = Panel().getChildByTag(ccbGameoverMenu::kBonusSignTag);
    // The sign's presence is what holds the count back until its fade is over.
    ASSERT_NE(sign, nullptr);
    EXPECT_FLOAT_EQ(sign->getPositionX(), 619.f + 19.f);
    Ticks(10);  // the sign stays 1.5 s: nothing is added meanwhile
    EXPECT_EQ(Panel().GetCoinsShown(), 30);
    // Stands in for the end of the sign's fade, which Ticks cannot bring about as it runs no
    // frames.
    Panel().AddOver();
    EXPECT_EQ(Panel().getChildByTag(ccbGameoverMenu::kBonusSignTag), nullptr);
    Ticks(1);
    EXPECT_EQ(Panel().GetCoinsShown(), 35);
    // One step of 5 was made above; 23 more give 30 + 24 x 5 = 150. As with the coins, one further
    // tick is needed to call the total done.
    Ticks(23);
    EXPECT_EQ(Panel().GetCoinsShown(), 150);
    EXPECT_FALSE(Panel().IsTotalDone());
    Ticks(1);
    EXPECT_TRUE(Panel().AllCounted());
    EXPECT_FALSE(game->isScheduled("showOverBtn"));
    Ticks(1);  // the tick that finds everything counted hands over, once
    EXPECT_TRUE(game->isScheduled("showOverBtn"));
    // Removed by hand so that a second handover would be seen: the ticks that follow must not
    // schedule it again.
    game->unschedule("showOverBtn");
    Ticks(3);
    EXPECT_FALSE(game->isScheduled("showOverBtn"));
}

// With nothing to count, each stage still has to finish by itself. A stage that waited for a first
// step would leave the player without buttons.
TEST_F(ResultScreensTest, WithNothingToCountTheSignShowsZeroAndTheCountUpStillEnds) {
    CGameControler* game = Start(0);
    Panel().Win(0);
    // Through the engine: the count-up starts 3.5 s after the win, the sign's fade ends it.
    for (int frame = 0; frame < 70 * 8 && !game->isScheduled("showOverBtn"); ++frame)
        eng::Director::instance().mainLoop(eng::kFrameInterval);
    // The loop above ends at the handover or after 560 frames, 8 s; these checks tell which of the
    // two it was.
    EXPECT_TRUE(Panel().IsBonusDone());
    EXPECT_TRUE(Panel().AllCounted());
    EXPECT_TRUE(game->isScheduled("showOverBtn"));
    EXPECT_EQ(Panel().GetCoinsShown(), 0);
}

TEST_F(ResultScreensTest, TheRowComesAfterTheStarsAndTakesTheResultRowKeys) {
    CGameControler* game = Start(0);
    // The delay grows with the stars: 2 x 0.7 + 0.6 = 2.0 s, which is 140 frames. The checks at
    // 139 and 142 stand on both sides of it.
    game->m_iStars = 2;
    Panel().Win(0);
    game->ShowStar();
    // 2 x 0.7 + 0.6 s
    for (int frame = 0; frame < 139; ++frame)
        eng::Director::instance().mainLoop(eng::kFrameInterval);
    EXPECT_FALSE(Row().IsShown());
    for (int frame = 0; frame < 3; ++frame) eng::Director::instance().mainLoop(eng::kFrameInterval);
    EXPECT_TRUE(Row().IsShown());
    // The row appears alone here; no post-battle panel is opened along with it, so its buttons may
    // answer.
    EXPECT_FALSE(game->m_bPostBattleOpen);
    // The first focus point shows that the keys were handed over to the row, which is what makes
    // it usable by remote.
    ASSERT_NE(game->getBKeyPoint(0, 0), nullptr);
    EXPECT_EQ(game->getBKeyPoint(0, 0)->getKeyPoint(), eng::Vec2(128, 141));
}

// A loss keeps what was earned as well. The two outcomes differ in the coin counter they add and
// in whether the level counts as completed.
TEST_F(ResultScreensTest, TalliesAreStoredAndSavedOnAWinAndOnALoss) {
    struct Case {
        const char* name;
        bool won;
        int money;  // added: combo x 10 plus the level's coins (won) or the HUD's (lost)
    };
    // Sums of 940 and 790 on top of the 1000 set below. The level's coins and the HUD's are given
    // different values so that reading the wrong one shows up.
    for (const Case& c : {Case{"won", true, 70 * 10 + 240}, Case{"lost", false, 70 * 10 + 90}}) {
        SCOPED_TRACE(c.name);
        testsupport::RecordSnapshot record;
        GameApp::s_Money = 1000;
        GameApp::s_KillMonster = 500;
        GameApp::s_LevelOpen[1] = 1;
        CGameControler* game = Start(1);
        game->m_iBestCombo = 70;
        // The win adds this counter and the loss the next one.
        game->m_iLevelMoney = 240;
        game->m_iShownMoney = 90;
        game->m_iKillCount = 33;
        game->m_iGrenadeNum = 7;
        game->m_iHealBoxes = 2;
        game->m_iSlotAmmo[0] = 4;
        // Stored by weapon, not by slot: slot 1 carries weapon 3 from SetUp, so 321 has to arrive
        // in s_BulletNum[3].
        game->m_iSlotAmmo[1] = 321;
        // Stored by hero: SetUp chose hero 0, so it goes to the first entry.
        game->m_iSkillEnergy = 55;
        if (c.won) {
            Panel().Win(0);
        } else {
            Panel().Lose(0);
        }
        EXPECT_EQ(GameApp::s_Money, 1000 + c.money);
        // The kills are added to the record, 500 + 33, while grenades and heal boxes below replace
        // the old numbers.
        EXPECT_EQ(GameApp::s_KillMonster, 533);
        EXPECT_EQ(GameApp::s_GrenadeNum, 7);
        EXPECT_EQ(GameApp::s_Healbox, 2);
        EXPECT_EQ(GameApp::s_BulletNum[3], 321);
        EXPECT_EQ(GameApp::s_SkillEnergy[0], 55);
        EXPECT_EQ(GameApp::s_SkillEnergy[1], 4);
        // On storage, as a restart reads it.
        eng::Settings::instance().reset();
        // After the reset the values have to come from storage, so a save that was forgotten would
        // show here although the statics are right.
        EXPECT_EQ(eng::Settings::instance().getString("a"), std::to_string(1000 + c.money));
        EXPECT_EQ(eng::Settings::instance().getString("z"), "533");
        // The state of level 1: raised to 2 by the win, left at the 1 set above by the loss.
        EXPECT_EQ(eng::Settings::instance().getString("g1"), c.won ? "2" : "1");
    }
}

TEST_F(ResultScreensTest, WithoutLayoutsTheTalliesAreStillStored) {
    // Removed before Start, because the screens read their layouts at level load.
    std::filesystem::remove(m_folder + "/8.ccbi");
    std::filesystem::remove(m_folder + "/9.ccbi");
    GameApp::s_Money = 10;
    CGameControler* game = Start(0);
    // The objects are made even without their layouts, so the code that stores the result has
    // something to run on; the display is missing, the earnings are not.
    ASSERT_NE(game->m_pGameoverMenu, nullptr);
    game->m_iLevelMoney = 5;
    Panel().Win(0);
    // 10 + 5, with no combo and so no bonus.
    EXPECT_EQ(GameApp::s_Money, 15);
    EXPECT_EQ(GameApp::s_LevelOpen[0], 2);
    ASSERT_NE(game->m_pGameoverBtnMenu, nullptr);
    // The row has no picture and no buttons here, yet its handlers must still lead out of the
    // level.
    Row().OnReplay(nullptr);
    EXPECT_TRUE(Row().IsChosen());
}

TEST_F(ResultScreensTest, ContinueOn23DoesNothingOn34StartsLevel35On35OpensTheMenus) {
    struct Case {
        int level;
        bool chosen;
        int nextLevel;  // -1: the menus
    };
    // Continue does not simply add one: 23 has no way on and stays, 34 goes on to 35, and 35, the
    // last, leaves for the menus.
    for (const Case& c : {Case{23, false, -1}, Case{34, true, 35}, Case{35, true, -1}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        testsupport::RecordSnapshot record;
        Start(c.level);
        m_game->m_iDifficult = 1;
        // The row is told the outcome before a button is pressed, as after a real win.
        Row().Win();
        Row().OnContinue(nullptr);
        EXPECT_EQ(Row().IsChosen(), c.chosen);
        // A press that leads nowhere must not mark the row as chosen, or the other buttons would
        // be blocked and the player stuck.
        if (!c.chosen) {
            EXPECT_EQ(NextScene(), nullptr);
            continue;
        }
        if (c.nextLevel >= 0) {
            auto* loading = LoadingOf<GameLoading>(NextScene());
            ASSERT_NE(loading, nullptr);
            EXPECT_EQ(loading->GetLevel(), c.nextLevel);
            // The difficulty set above must travel along; the next level would otherwise start at
            // another one.
            EXPECT_EQ(loading->GetDifficult(), 1);
        } else {
            auto* loading = LoadingOf<MenuLoading>(NextScene());
            ASSERT_NE(loading, nullptr);
            // -1 for both means that no chapter and no difficulty is preselected in the menus.
            EXPECT_EQ(loading->GetPage(), -1);
            EXPECT_EQ(loading->GetDifficult(), -1);
            EXPECT_FALSE(loading->IsShop());
        }
    }
}

// Where each button leads from level 14 (chapter 2), difficulty 1, and from level 31.
TEST_F(ResultScreensTest, EachButtonChangesToItsScene) {
    // One row per button. gameLevel decides which half of the fields counts: from 0 on the level
    // scene is checked, at -1 the page, the difficulty and the shop flag.
    struct Case {
        const char* name;
        int level;
        void (ccbGameoverBtnMenu::*press)(eng::Ref*);
        int gameLevel;  // a level scene, or -1 for the menus with:
        int page;
        int difficulty;
        bool shop;
    };
    using B = ccbGameoverBtnMenu;
    // The page follows from the level: 14 gives 2 and 50 gives 8, while 31 gives no page and no
    // difficulty at all.
    const Case cases[] = {
        {"continue", 14, &B::OnContinue, 15, 0, 0, false},
        {"replay", 14, &B::OnReplay, 14, 0, 0, false},
        {"shop", 14, &B::OnShop, -1, 2, 1, true},
        {"return", 14, &B::OnReturn, -1, 2, 1, false},
        {"return from 31", 31, &B::OnReturn, -1, -1, -1, false},
        {"shop from 50", 50, &B::OnShop, -1, 8, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::RecordSnapshot record;
        Start(c.level);
        // Set after Start, which makes each level with difficulty 0, so the 1 expected below can
        // come from here alone.
        m_game->m_iDifficult = 1;
        Row().Win();
        (Row().*c.press)(nullptr);
        EXPECT_TRUE(Row().IsChosen());
        if (c.gameLevel >= 0) {
            auto* loading = LoadingOf<GameLoading>(NextScene());
            ASSERT_NE(loading, nullptr);
            EXPECT_EQ(loading->GetLevel(), c.gameLevel);
            EXPECT_EQ(loading->GetDifficult(), 1);
            continue;
        }
        auto* loading = LoadingOf<MenuLoading>(NextScene());
        ASSERT_NE(loading, nullptr);
        EXPECT_EQ(loading->GetPage(), c.page);
        EXPECT_EQ(loading->GetDifficult(), c.difficulty);
        EXPECT_EQ(loading->IsShop(), c.shop);
        // The flag is kept in a static as well, which outlives the loading scene. The "return"
        // case right after "shop" shows that it is set back to false and not left over.
        EXPECT_EQ(MenuLoading::m_bIsShop, c.shop);
    }
}

// The achievements button leads to the title screen's list through the first-login scene.
TEST_F(ResultScreensTest, TheAchievementsButtonOpensTheFirstLoginScene) {
    Start(14);
    Row().Win();
    Row().OnGetAchieve(nullptr);
    EXPECT_TRUE(Row().IsChosen());
    eng::Scene* next = NextScene();
    ASSERT_NE(next, nullptr);
    // The first child is the scene's layer; this button goes to it without the loading layer of
    // tag 3 that the others use.
    EXPECT_NE(dynamic_cast<FirstLogin*>(next->getChildren().front()), nullptr);
}

// The hero button opens hero selection; without its layout the row stays for another choice.
TEST_F(ResultScreensTest, TheHeroButtonOpensHeroSelection) {
    Start(14);
    Row().Win();
    ::testing::internal::CaptureStderr();
    // Called before the layout is copied, so the handler fails to build the selection. It has to
    // say so in the log and leave the row open.
    Row().OnRechoseHero(nullptr);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("no hero selection"), std::string::npos) << log;
    EXPECT_FALSE(Row().IsChosen());
    EXPECT_EQ(NextScene(), nullptr);

    // Now the layout and what it draws are there, and the same row, not a new one, must accept the
    // press.
    for (const char* item : {"20.ccbi", "layout/20", "tu14", "Animation/HeroName", "KeyPrompt"})
        copyFromPack(item);
    Row().OnRechoseHero(nullptr);
    EXPECT_TRUE(Row().IsChosen());
    eng::Scene* next = NextScene();
    ASSERT_NE(next, nullptr);
    ASSERT_NE(ccbChoseHero::s_pccbChoseHero, nullptr);
    // The selection hangs two steps below the scene, with a holder in between.
    EXPECT_EQ(ccbChoseHero::s_pccbChoseHero->getParent()->getParent(), next);
}

TEST_F(ResultScreensTest, AChoiceBlocksEveryLaterPress) {
    Start(3);
    Row().Win();
    Row().OnReplay(nullptr);
    ASSERT_TRUE(Row().IsChosen());
    // Kept for comparison: every later press has to leave exactly this scene waiting.
    eng::Scene* first = NextScene();
    ASSERT_NE(first, nullptr);
    using B = ccbGameoverBtnMenu;
    // Each button is pressed with a sender, as by touch, and without one, as when forwarded, since
    // the two kinds of press are treated differently elsewhere.
    for (auto press : {&B::OnContinue, &B::OnShop, &B::OnReplay, &B::OnReturn, &B::OnRechoseHero,
                       &B::OnGetAchieve}) {
        (Row().*press)(&Row());
        (Row().*press)(nullptr);
        EXPECT_EQ(NextScene(), first);
    }
    // The loss form's buttons belong to the panel but must respect a choice made on the row.
    Panel().OnShop(nullptr);
    EXPECT_EQ(NextScene(), first);
}

TEST_F(ResultScreensTest, PressesWaitWhileThePostBattlePanelIsOpen) {
    Start(3);
    // Set by hand, without building the panel; the handlers look at this flag alone.
    m_game->m_bPostBattleOpen = true;
    Row().Win();
    // A sender marks a press on the row or the form itself, which lies under the open panel and
    // must wait.
    Row().OnContinue(&Row());
    Panel().OnReplay(&Panel());
    EXPECT_FALSE(Row().IsChosen());
    EXPECT_EQ(NextScene(), nullptr);
    // The panel's own buttons forward without a sender and pass.
    Row().OnContinue(nullptr);
    EXPECT_TRUE(Row().IsChosen());
}

TEST_F(ResultScreensTest, OkDuringTheCountUpAndBackOnTheRowDoNothing) {
    CGameControler* game = Start(3);
    // The level was not started here, so the play grid has to be installed before OK can be tried
    // against it.
    game->initKey(CGameControler::kKeyPlay);  // the keys of play stay while the panel counts
    Panel().Win(0);
    Ticks(5);
    Stroke(BKEY_OK);
    EXPECT_EQ(NextScene(), nullptr);
    EXPECT_FALSE(Row().IsChosen());
    // OK must not speed up or skip the count either: the tick number stays where it was.
    EXPECT_EQ(Panel().GetTicks(), 5);
    // Called directly to bring up the row without waiting for the count and the stars; it also
    // installs the row's keys, which the Back below goes to.
    game->ShowOverBtn(0.f);
    ASSERT_TRUE(Row().IsShown());
    Stroke(BKEY_BACK);
    EXPECT_FALSE(Row().IsChosen());
    EXPECT_EQ(NextScene(), nullptr);
}

TEST_F(ResultScreensTest, TheLossFormsOverGivesItsButtonsToTheRemote) {
    CGameControler* game = Start(3);
    Panel().Lose(0);
    EXPECT_FALSE(Panel().IsWon());
    for (int frame = 0; frame < 100 && !game->getBKeyPoint(0, 0); ++frame)
        eng::Director::instance().mainLoop(eng::kFrameInterval);
    // The loop above waits up to 100 frames for the form's keys, which are not there at the moment
    // of the loss.
    ASSERT_NE(game->getBKeyPoint(0, 0), nullptr);
    EXPECT_FALSE(Row().IsShown());
    // RIGHT and OK on the replay button: the level again.
    Stroke(BKEY_RIGHT);
    // The focus starts on the first button, and one step right is replay, as the case table of the
    // next test has it.
    Stroke(BKEY_OK);
    auto* loading = LoadingOf<GameLoading>(NextScene());
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->GetLevel(), 3);
}

// The pack's loss form against key set-up 105: each focus point lies on one of the form's
// buttons, at its centre and with its size, and OK there does what that button does.
TEST_F(ResultScreensTest, TheLossFormsButtonsSitWhereState105Taps) {
    struct Case {
        const char* button;
        int rights;  // RIGHT presses from the first point
        bool level;  // a level scene (the replay), else the menus
        bool shop;
    };
    const Case cases[] = {
        {"shop", 0, false, true}, {"replay", 1, true, false}, {"menu", 2, false, false}};
    // A new level for each button, because the first choice blocks the others.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        testsupport::RecordSnapshot record;
        CGameControler* game = Start(8);
        game->m_iDifficult = 1;
        Panel().Lose(0);
        for (int frame = 0; frame < 100 && !game->getBKeyPoint(0, 0); ++frame)
            eng::Director::instance().mainLoop(eng::kFrameInterval);
        std::vector<eng::MenuItem*> items;
        CollectItems(&Panel(), items);
        // The points lie in one row from left to right, so the number of RIGHT presses is also the
        // index of the point.
        BKeyPoint* point = game->getBKeyPoint(0, c.rights);
        ASSERT_NE(point, nullptr);
        int under = 0;
        for (eng::MenuItem* item : items) {
            // The whole panel was searched, including buttons the loss form does not show; those
            // must not count as lying under a point.
            if (!item->isVisible()) continue;
            // The centre is taken in the item's own space and then moved to the world, which
            // accounts for every parent's offset. The focus points are world positions, so the two
            // can be compared.
            const eng::Size size = item->getContentSize();
            const eng::Vec2 centre =
                item->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
            // One unit of tolerance absorbs the rounding of the layout; neighbouring buttons are
            // much further apart.
            if (centre.distance(point->getKeyPoint()) > 1.f) continue;
            ++under;
            EXPECT_EQ(size, point->getKeySize());
        }
        // None would mean that the remote taps empty space, two that one press could reach the
        // wrong button.
        EXPECT_EQ(under, 1) << "buttons centred on the point";
        for (int i = 0; i < c.rights; ++i) Stroke(BKEY_RIGHT);
        Stroke(BKEY_OK);
        if (c.level) {
            auto* loading = LoadingOf<GameLoading>(NextScene());
            ASSERT_NE(loading, nullptr);
            EXPECT_EQ(loading->GetLevel(), 8);
            continue;
        }
        auto* loading = LoadingOf<MenuLoading>(NextScene());
        ASSERT_NE(loading, nullptr);
        // Level 8 leads back to page 1, whichever of the two menu buttons was used.
        EXPECT_EQ(loading->GetPage(), 1);
        EXPECT_EQ(loading->GetDifficult(), 1);
        EXPECT_EQ(loading->IsShop(), c.shop);
    }
}

// The won panel with its row and the lost panel as a player sees them, over the level's dimming;
// QB_RESULT_SHOT_DIR keeps the pictures.
TEST_F(ResultScreensTest, WonAndLostPanelsDraw) {
    // Null when the variable is not set; the panels are drawn and checked all the same, just not
    // saved.
    const char* shotDir = std::getenv("QB_RESULT_SHOT_DIR");
    if (shotDir) std::filesystem::create_directories(shotDir);
    // Drawing is what makes the engine load the pictures, so a missing file shows up only with a
    // renderer, even if nobody looks at the result.
    auto renderer = eng::Renderer::createOffscreen();
    ASSERT_NE(renderer, nullptr);
    auto frames = [](int n) {
        for (int i = 0; i < n; ++i) eng::Director::instance().mainLoop(eng::kFrameInterval);
    };
    auto shoot = [&](const std::string& name) {
        eng::Director::instance().drawScene(*renderer);
        // The list was emptied in SetUp, so what stands in it comes from this test. Just the
        // folders of the result screens are checked, since a level on a bare map may lack other
        // files.
        for (const auto& [file, why] : eng::FileUtils::instance().unusableFiles()) {
            EXPECT_EQ(file.find("tu5/"), std::string::npos) << file;
            EXPECT_EQ(file.find("layout/"), std::string::npos) << file;
        }
        if (shotDir) renderer->savePNG(std::string(shotDir) + "/" + name + ".png");
    };
    // Both outcomes start from the same counters, so the two pictures can be compared side by
    // side.
    for (bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        testsupport::RecordSnapshot record;
        CGameControler* game = Start(0);
        game->m_iKillCount = 27;
        game->m_iBestCombo = 6;
        game->m_iLevelMoney = 240;
        game->m_iShownMoney = 240;
        game->m_iStars = 2;
        game->m_iTaskId[0] = 1;
        game->m_bTaskDone[1] = true;
        // The dimming that the level puts under its result screens, added by hand here because Win
        // and Lose are called directly.
        game->addChild(eng::LayerColor::create(eng::Color4B(20, 20, 20, 230)), 16, 10);
        if (!won) {
            Panel().Lose(0);
            // Two seconds, enough for the form to come in before it is drawn.
            frames(140);
            shoot("result-lost");
            continue;
        }
        Panel().Win(0);
        // Plays the real sequence, from the delay over the count-up and the stars to the row, and
        // gives up after 12 s. Ticks would not do here, since the stars and the row depend on
        // frames.
        for (int frame = 0; frame < 70 * 12 && !Row().IsShown(); ++frame) frames(1);
        ASSERT_TRUE(Row().IsShown());
        // 240 coins and a bonus of 6 x 10; the full sum shows that the row came after the count-up
        // and did not cut it short.
        EXPECT_EQ(Panel().GetCoinsShown(), 240 + 60);
        // One more second lets the row finish its entrance before the picture is taken.
        frames(70);
        shoot("result-won");
    }
}

}  // namespace
