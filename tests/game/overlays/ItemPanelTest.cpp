// The post-battle and supply panel of the pack's "25.ccbi" over a small level: the rules' tables
// (pack prices, the offer walk, the prize draw, the payout caps), the supply form's two triggers,
// its sales at their limits and its close with the level's counters, the post-battle form's draw
// with its announcement, its exits and its close, and every purchase on storage at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "../play/LevelFixture.h"
#include "app/GameApp.h"
#include "app/GameTables.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Ref.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/View.h"
#include "keynav/BKeyManage.h"
#include "overlays/GameLoading.h"
#include "overlays/ItemPanelTables.h"
#include "overlays/ccbGameoverBtnMenu.h"
#include "overlays/ccbGameoverMenu.h"
#include "overlays/ccbGetItemLayer.h"
#include "overlays/ccbGetPrizeLayer.h"
#include "play/CGameControler.h"
#include "screens/FirstLogin.h"
#include "screens/MenuLoading.h"
#include "screens/ccbChoseHero.h"
#include "support/RecordSnapshot.h"
#include "support/SettingsFolder.h"

namespace {

using C = CGameControler;
using P = ccbGetItemLayer;

// Turns game time into loop steps: a wait of 1.5 s is 105 frames.
constexpr int kSecond = 70;  // frames
constexpr int kPlainLevel = 1;
// The gun in hero 0's slot 1 throughout these tests. A magazine for it costs 30 and holds 7
// rounds.
constexpr int kFirstHeroGun = 3;

// The map is 100 by 15 tiles of 32, so 3200 by 480. Its single object spans the full width from y
// 440 to 480 and gives the level flat ground along the bottom.
const char* const kFlatMap =
    "<map orientation=\"orthogonal\" width=\"100\" height=\"15\" tilewidth=\"32\" "
    "tileheight=\"32\"><objectgroup name=\"pengzhuang\"><object x=\"0\" y=\"440\" "
    "width=\"3200\" height=\"40\"/></objectgroup></map>";

// The counts a prize may change.
struct Counts {
    // The gauge is hero 0's, which matches the hero type set in SetUp. A test with another hero
    // would need another index in Now.
    int money, medals, grenades, healPacks, refills, gauge;
    static Counts Now() {
        return {GameApp::s_Money,   GameApp::s_Medal, GameApp::s_GrenadeNum,
                GameApp::s_Healbox, GameApp::m_Sell2, GameApp::s_SkillEnergy[0]};
    }
    // Compares field by field, so a count added to the struct has to be added here and in Now as
    // well, or a change in it would pass unseen.
    bool operator==(const Counts& o) const {
        return money == o.money && medals == o.medals && grenades == o.grenades &&
               healPacks == o.healPacks && refills == o.refills && gauge == o.gauge;
    }
    bool operator!=(const Counts& o) const { return !(*this == o); }
};

// The screen rectangle a node covers.
eng::Rect ScreenBox(eng::Node* n) {
    // Both opposite corners are converted, and the minimum and the absolute difference put them in
    // order, because a mirrored node swaps them on screen. Corners at x 90 and 40 give a box
    // starting at 40 and 50 wide.
    const eng::Size size = n->getContentSize();
    const eng::Vec2 a = n->convertToWorldSpace(eng::Vec2(0, 0));
    const eng::Vec2 b = n->convertToWorldSpace(eng::Vec2(size.width, size.height));
    return eng::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x),
                     std::fabs(b.y - a.y));
}

// The panel's pictures and numbers still shown that reach into the screen, all but its bottom bar,
// which its own timer hides later.
std::vector<eng::Node*> PartsOnScreen(eng::Node* panel) {
    const eng::Rect screen(0, 0, eng::kDesignWidth, eng::kDesignHeight);
    std::vector<eng::Node*> shown;
    std::function<void(eng::Node*)> walk = [&](eng::Node* n) {
        // Returning here skips the node's children too, as nothing under a hidden node is drawn.
        if (!n->isVisible() || n->getTag() == P::kBottomBarTag) return;
        // Plain containers do not count as drawn, but the walk still goes on into their children.
        const bool drawn = dynamic_cast<eng::Sprite*>(n) || dynamic_cast<eng::LabelAtlas*>(n);
        if (drawn && ScreenBox(n).intersection(screen).size.width > 0) shown.push_back(n);
        for (eng::Node* child : n->getChildren()) walk(child);
    };
    // Starts at the children, so the panel's own visible flag plays no part in the result.
    for (eng::Node* child : panel->getChildren()) walk(child);
    return shown;
}

// The panel's menus, and the screen points of their items as they stand now.
struct Buttons {
    std::vector<eng::Menu*> menus;
    std::vector<eng::Vec2> centres;
};
Buttons ButtonsOf(eng::Node* panel) {
    Buttons buttons;
    // Unlike PartsOnScreen this walk enters hidden nodes as well, so the exits that a form does
    // not show are collected too.
    std::function<void(eng::Node*)> walk = [&](eng::Node* n) {
        if (auto* menu = dynamic_cast<eng::Menu*>(n)) buttons.menus.push_back(menu);
        if (auto* item = dynamic_cast<eng::MenuItem*>(n)) {
            const eng::Size size = item->getContentSize();
            // Points are worked out at the moment of the call and do not follow the items
            // afterwards. An item of 100 by 40 gives its local point (50, 20), turned into screen
            // coordinates.
            buttons.centres.push_back(
                item->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2)));
        }
        for (eng::Node* child : n->getChildren()) walk(child);
    };
    walk(panel);
    return buttons;
}

TEST(ItemPanelTables, PackPricesAndMagazinesOfTheGuns) {
    struct Case {
        int gun;
        int price;
        int magazine;
    };
    // Price and magazine are checked together because a sale uses both: gun 3 costs 30 and adds 7
    // rounds.
    for (const Case& c : {Case{3, 30, 7}, Case{4, 120, 30}, Case{5, 200, 40}, Case{7, 240, 30},
                          Case{8, 500, 50}, Case{9, 300, 15}, Case{10, 280, 35}, Case{11, 500, 100},
                          Case{12, 800, 100}, Case{16, 400, 45}, Case{17, 300, 35}}) {
        SCOPED_TRACE("gun " + std::to_string(c.gun));
        EXPECT_EQ(P::PackPrice(c.gun), c.price);
        EXPECT_EQ(kWeaponMagazine[c.gun], c.magazine);
    }
    // Nothing that is not a gun sells ammunition, whatever the column holds for it.
    for (int entry : {-1, 0, 1, 2, 6, 13, 14, 15, 18, 1000}) {
        SCOPED_TRACE("entry " + std::to_string(entry));
        EXPECT_EQ(P::PackPrice(entry), 0);
    }
}

TEST(ItemPanelTables, TheDrawOverEveryCountGivesRowsZeroAndOneThriceTheOthersTwiceNotTheLast) {
    // Tallies how often each row comes up. Asking the map for a row that was never drawn yields 0,
    // which is what the last check relies on.
    std::map<int, int> drawn;
    for (int n = 1; n <= itempanel::kDrawSpread; ++n) ++drawn[itempanel::DrawnRow(n)];
    for (int row = 0; row < itempanel::kPrizeRows; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        // Rows 0 and 1 come up three times each and rows 2 to 23 twice each, which makes 6 + 44 =
        // 50 draws. Rows past 23 must not come up at all.
        const int expected = row <= 1 ? 3 : row <= 23 ? 2 : 0;
        EXPECT_EQ(drawn[row], expected);
    }
}

TEST(ItemPanelTables, TheOfferWalk) {
    struct Case {
        const char* name;
        int hero;
        std::vector<int> owned;
        int offer;
    };
    // An offer of 0 means there is nothing to sell. Hero 0 is offered the first of 9 and 11 that
    // he lacks, hero 1 gets no offer whatever he owns, and hero 2 is offered 5 in both of his
    // cases.
    for (const Case& c :
         {Case{"hero 0 owning 11, not 9", 0, {11}, 9}, Case{"hero 0 owning 9, not 11", 0, {9}, 11},
          Case{"hero 0 owning both", 0, {9, 11}, 0},
          Case{"hero 0 owning neither: the lower of the run", 0, {}, 9},
          Case{"hero 1 owning nothing", 1, {}, 0},
          Case{"hero 1 owning everything", 1, {5, 8, 9, 10, 11, 12}, 0},
          Case{"the robot owning 12 and 10", 2, {12, 10}, 5},
          Case{"the robot owning nothing", 2, {}, 5}}) {
        SCOPED_TRACE(c.name);
        // Lives for one pass of the loop and puts the record back at its end, so the guns owned in
        // one case do not reach the next.
        testsupport::RecordSnapshot record;
        for (int& own : GameApp::s_WeaponOwn) own = 0;
        for (int entry : c.owned) GameApp::s_WeaponOwn[entry] = 1;
        EXPECT_EQ(P::ChooseOffer(c.hero), c.offer);
    }
}

class ItemPanelTest : public leveltest::LevelAssetsTest {
protected:
    // Sets a known record before any level exists: hero 0 with entry 2 in slot 0 and gun 3 in slot
    // 1, owning just those two. The tests state their results relative to these numbers, so a
    // change here shifts many of them.
    void SetUp() override {
        LevelAssetsTest::SetUp();
        ASSERT_TRUE(m_settings.ready());
        GameApp::s_HeroType = 0;
        GameApp::s_WeaponUse[0] = 2;
        GameApp::s_WeaponUse[1] = kFirstHeroGun;
        for (int& own : GameApp::s_WeaponOwn) own = 0;
        GameApp::s_WeaponOwn[2] = GameApp::s_WeaponOwn[kFirstHeroGun] = 1;
        // One magazine bought on top of these 20 rounds gives the 27 that several tests expect.
        GameApp::s_BulletNum[kFirstHeroGun] = 20;
        // Enough for the ordinary sales but not for the offer at 29440, so the tests that buy it
        // raise the coins first.
        GameApp::s_Money = 5000;
        GameApp::s_Medal = 0;
        GameApp::s_Healbox = 1;
        GameApp::s_GrenadeNum = 2;
        GameApp::s_ShopOnSell[0] = 0;
        // With everything claimed no reward waits, so the reward button stays away unless a test
        // opens an achievement again.
        for (int& claimed : GameApp::s_Achieve) claimed = 1;
        eng::AudioEngine::instance().useSilentBackend();
        eng::Director::instance().getOpenGLView().setFrameSize(eng::kDesignWidth,
                                                               eng::kDesignHeight);
        for (const char* item :
             {"25.ccbi", "layout/25", "23.ccbi", "layout/23", "8.ccbi", "9.ccbi", "layout/8",
              "layout/9", "20.ccbi", "layout/20", "tu17", "tu18", "tu3", "tu7", "KeyPrompt", "MS2"})
            copyFromPack(item);
        // Runs after files have been put into the folder, as RemoveFromAssets does after taking
        // one out, so that lookups do not rest on earlier findings.
        eng::FileUtils::instance().clearUnusable();
        // Has to come before m_keys.init, or the manager found here would be the test's own.
        m_previousManager = BKeyManage::getKeyManager();
        eng::TouchDispatcher::instance().reset();
        BKeyManage::removeAllBlocker();
        m_keys.init(nullptr);
    }
    // The level is released before its scene, and both before the shared input state is cleared
    // and the assets go. The key manager is a member and so outlives them.
    void TearDown() override {
        m_game = eng::RefPtr<CGameControler>();
        m_scene = eng::RefPtr<eng::Scene>();
        BKeyManage::removeAllBlocker();
        eng::TouchDispatcher::instance().reset();
        LevelAssetsTest::TearDown();
        if (m_previousManager) m_previousManager->init();
    }
    // Works for a single file and for a folder alike, and a missing item is no error. Call it
    // before Start, so that the level never gets to read the layout.
    void RemoveFromAssets(const std::string& item) {
        std::filesystem::remove_all(std::filesystem::path(m_folder) / item);
        eng::FileUtils::instance().clearUnusable();
    }
    // The level in play, on its play grid.
    CGameControler* Start(int level) {
        m_game = eng::RefPtr<CGameControler>();
        m_scene = eng::RefPtr<eng::Scene>();
        eng::Director::instance().reset();
        eng::TouchDispatcher::instance().reset();
        m_scene = eng::RefPtr<eng::Scene>(eng::Scene::create());
        eng::Director::instance().runWithScene(m_scene.get());
        // Writes the map before the level is created, since the level looks for it by name. Level
        // 1 reads "Tile/1_0.tmx", and a negative level, the tutorial, reads its own file.
        writeAsset(level < 0 ? "Tile/yindao.tmx" : "Tile/" + std::to_string(level) + "_0.tmx",
                   kFlatMap);
        m_game =
            eng::RefPtr<CGameControler>(CGameControler::NewGameControler(m_scene.get(), level, 0));
        m_game->GameLoadingSecond();
        m_game->GameStart();
        // These values are forced after GameStart, so each test begins from the same state: the
        // talk flag set, play not halted and play's key grid installed.
        m_game->m_bNpcTalkStarted = true;
        m_game->m_bStopped = false;
        m_game->initKey(C::kKeyPlay);
        Frames(1);
        return m_game.get();
    }
    // The supply form, opened by throwing without grenades, with its grid installed.
    ccbGetItemLayer& OpenSupply() {
        // Only the level's counter is emptied. The record keeps its own number, 2 from SetUp, and
        // purchases add to that one.
        m_game->m_iGrenadeNum = 0;
        m_game->onTouchFighter(1);
        EXPECT_NE(m_game->m_pItemLayer, nullptr);
        // Two seconds pass the 1.5 s after which the panel installs its own key grid, so keys sent
        // by the caller reach the panel.
        Frames(2 * kSecond);
        return *m_game->m_pItemLayer;
    }
    // The level lost or won, the post-battle form opened over the result screens.
    ccbGetItemLayer& OpenPostBattle(bool won) {
        // A win opens the form through ShowOverBtn and a loss through the game-over menu's Over.
        // They are called directly instead of waiting for the result screens, and no frame runs
        // here, so a caller that needs the panel's keys has to run them itself.
        if (won) {
            m_game->Win(0.f);
            m_game->ShowOverBtn(0.f);
        } else {
            m_game->Lose(0.f);
            m_game->m_pGameoverMenu->Over(nullptr);
        }
        EXPECT_NE(m_game->m_pItemLayer, nullptr);
        return *m_game->m_pItemLayer;
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) eng::Director::instance().mainLoop(eng::kFrameInterval);
    }
    // Press and release follow each other without a frame between them, so the effects of the tap
    // can be checked as soon as this returns.
    void Stroke(BkeyCode code) {
        m_keys.KeyToTouth(code, true);
        m_keys.KeyToTouth(code, false);
    }
    // An exit only queues its scene, and until a frame runs the current one stays. The tests read
    // the queued scene here, and null means that no exit was taken.
    static eng::Scene* NextScene() { return eng::Director::instance().getNextScene(); }
    template <typename Loading>
    static Loading* LoadingOf(eng::Scene* scene) {
        // The loading screen is found as the child with tag 3. The result is null when no scene is
        // queued or the child is of another type, so a wrong exit fails the test's check for null.
        return scene ? dynamic_cast<Loading*>(scene->getChildByTag(3)) : nullptr;
    }
    // The stored record read back, with the values in memory put back afterwards.
    template <typename Check>
    static void Stored(Check check) {
        // The snapshot must be taken before LoadAll, which overwrites the values in memory. When
        // it goes out of scope after the check it puts them back, so the check has to read the
        // GameApp fields directly.
        testsupport::RecordSnapshot memory;
        GameApp::LoadAll();
        check();
    }

    testsupport::SettingsFolder m_settings;
    BKeyManage m_keys;
    eng::RefPtr<eng::Scene> m_scene;
    eng::RefPtr<CGameControler> m_game;

private:
    BKeyManage* m_previousManager = nullptr;
};

TEST_F(ItemPanelTest, BothTriggersHaltPlayWithTheSupplyForm) {
    struct Trigger {
        const char* name;
        // Takes the level as an argument because each pass of the loop starts a new one.
        std::function<void(CGameControler&)> fire;
    };
    for (const Trigger& t : {Trigger{"the grenade button with none left",
                                     [](CGameControler& g) {
                                         g.m_iGrenadeNum = 0;
                                         g.onTouchFighter(1);
                                     }},
                             Trigger{"the gun's last cartridge", [](CGameControler& g) {
                                         g.m_iWeaponSlot = 1;
                                         // One round is left, so this single attack empties the
                                         // slot and must open the form.
                                         g.m_iSlotAmmo[1] = 1;
                                         g.CreateAttack();
                                     }}}) {
        SCOPED_TRACE(t.name);
        CGameControler* game = Start(kPlainLevel);
        t.fire(*game);
        ASSERT_NE(game->m_pItemLayer, nullptr);
        EXPECT_TRUE(game->m_bStopped);
        EXPECT_EQ(game->m_iSupplyPanel, 1);
        EXPECT_TRUE(game->m_pItemLayer->IsActive());
        EXPECT_TRUE(game->m_pItemLayer->InSupplyForm());
        EXPECT_EQ(game->getChildByTag(C::kItemPanelTag), game->m_pItemLayer);
        // Play's grid until the panel's own, 1.5 s later; the exits are hidden.
        EXPECT_EQ(game->m_iKeySetUp, C::kKeyPlay);
        const auto& children = game->m_pItemLayer->getChildren();
        // The exits are found by their position among the panel's children, so reordering the
        // layout's nodes would make this look at others.
        for (size_t i = P::kFirstExitPosition; i < P::kFirstExitPosition + P::kExits; ++i)
            EXPECT_FALSE(children[i]->isVisible()) << i;
        // 70 + 35 + 2 = 107 frames, just past the 105 frames of the delay.
        Frames(kSecond + kSecond / 2 + 2);
        EXPECT_EQ(game->m_iKeySetUp, C::kKeySupply);
    }
}

TEST_F(ItemPanelTest, TheTutorialNeverOpensTheSupplyForm) {
    CGameControler* game = Start(kTutorialLevel);
    game->m_iGrenadeNum = 0;
    game->onTouchFighter(1);
    // The direct call must be refused as well, so the tutorial is kept out below the grenade
    // button and not just at it.
    game->showBuJiLayer();
    EXPECT_EQ(game->m_pItemLayer, nullptr);
    EXPECT_FALSE(game->m_bStopped);
    EXPECT_EQ(game->m_iSupplyPanel, 0);
}

TEST_F(ItemPanelTest, WithoutItsLayoutPlayGoesOnAndTheResultScreensKeepTheirKeys) {
    RemoveFromAssets("25.ccbi");
    CGameControler* game = Start(kPlainLevel);
    // The trigger fires in full, yet without a panel it must not halt play, as nothing could
    // resume it.
    game->m_iGrenadeNum = 0;
    game->onTouchFighter(1);
    EXPECT_EQ(game->m_pItemLayer, nullptr);
    EXPECT_FALSE(game->m_bStopped);
    game->Win(0.f);
    game->ShowOverBtn(0.f);
    EXPECT_EQ(game->m_pItemLayer, nullptr);
    EXPECT_FALSE(game->m_bPostBattleOpen);
    // With no panel to take over the keys, the result row's grid stays installed, so the player
    // can still leave.
    EXPECT_EQ(game->m_iKeySetUp, C::kKeyResultRow);
}

TEST_F(ItemPanelTest, TheSupplyFormSellsUpToEachLimitToTheLevelsCounters) {
    struct Case {
        const char* name;
        std::function<void(CGameControler&)> set;
        std::function<void(ccbGetItemLayer&)> buy;
        std::function<int(CGameControler&)> count;
        int after;
        int cost;
    };
    // The three counters live in different places: heal packs are counted by the level itself,
    // while grenades and rounds are read from the record, where a sale puts them at once.
    const auto heal = [](CGameControler& g) { return g.m_iHealBoxes; };
    const auto grenades = [](CGameControler&) { return GameApp::s_GrenadeNum; };
    const auto rounds = [](CGameControler&) { return GameApp::s_BulletNum[kFirstHeroGun]; };
    // At a limit nothing is sold and nothing charged. Just below it the count is cut to the limit
    // at the full price: 998 rounds and a magazine of 7 would make 1005, so 999 remain and 30
    // coins go. Entry 2 in the gun slot has a pack price of 0, so it sells nothing.
    for (const Case& c : {
             Case{"heal packs 2 -> 3", [](CGameControler& g) { g.m_iHealBoxes = 2; },
                  [](ccbGetItemLayer& p) { p.OnBuy2(nullptr); }, heal, 3, 300},
             Case{"heal packs at 3", [](CGameControler& g) { g.m_iHealBoxes = 3; },
                  [](ccbGetItemLayer& p) { p.OnBuy2(nullptr); }, heal, 3, 0},
             Case{"heal packs without the coins",
                  [](CGameControler& g) {
                      g.m_iHealBoxes = 1;
                      // One coin short of the 300 that a heal pack costs.
                      GameApp::s_Money = 299;
                  },
                  [](ccbGetItemLayer& p) { p.OnBuy2(nullptr); }, heal, 1, 0},
             Case{"grenades 98 -> 99", [](CGameControler&) { GameApp::s_GrenadeNum = 98; },
                  [](ccbGetItemLayer& p) { p.OnBuy4(nullptr); }, grenades, 99, 260},
             Case{"grenades at 99", [](CGameControler&) { GameApp::s_GrenadeNum = 99; },
                  [](ccbGetItemLayer& p) { p.OnBuy4(nullptr); }, grenades, 99, 0},
             Case{"rounds 998 -> 999, clamped",
                  [](CGameControler&) { GameApp::s_BulletNum[kFirstHeroGun] = 998; },
                  [](ccbGetItemLayer& p) { p.OnBuy3(nullptr); }, rounds, 999, 30},
             Case{"rounds at 999",
                  [](CGameControler&) { GameApp::s_BulletNum[kFirstHeroGun] = 999; },
                  [](ccbGetItemLayer& p) { p.OnBuy3(nullptr); }, rounds, 999, 0},
             Case{"rounds 20 -> one magazine more",
                  [](CGameControler&) { GameApp::s_BulletNum[kFirstHeroGun] = 20; },
                  [](ccbGetItemLayer& p) { p.OnBuy3(nullptr); }, rounds, 27, 30},
             Case{"a damaged gun slot sells no rounds",
                  [](CGameControler&) { GameApp::s_WeaponUse[1] = 2; },
                  [](ccbGetItemLayer& p) { p.OnBuy3(nullptr); }, rounds, 20, 0},
         }) {
        SCOPED_TRACE(c.name);
        // The cases change coins, rounds and even the equipped gun, so each one runs on its own
        // copy of the record.
        testsupport::RecordSnapshot record;
        CGameControler* game = Start(kPlainLevel);
        // Applied after Start but before the form opens, so the panel already finds these values
        // when it appears.
        c.set(*game);
        ccbGetItemLayer& panel = OpenSupply();
        // Read after the case has been set up, because one case changes the coins itself.
        const int money = GameApp::s_Money;
        c.buy(panel);
        EXPECT_EQ(c.count(*game), c.after);
        EXPECT_EQ(GameApp::s_Money, money - c.cost);
        // A sale is on storage at once.
        if (c.cost > 0) Stored([&] { EXPECT_EQ(GameApp::s_Money, money - c.cost); });
    }
}

TEST_F(ItemPanelTest, ClosingTheSupplyFormResumesPlayWithTheCountersReloaded) {
    CGameControler* game = Start(kPlainLevel);
    ccbGetItemLayer& panel = OpenSupply();
    // Adds one grenade to the record's 2 and one magazine of 7 to the 20 rounds.
    panel.OnBuy4(nullptr);
    panel.OnBuy3(nullptr);
    Stroke(BKEY_BACK);  // taps Close
    EXPECT_FALSE(panel.IsActive());
    EXPECT_FALSE(game->m_bStopped);
    EXPECT_EQ(game->m_iSupplyPanel, 0);
    EXPECT_EQ(game->m_iKeySetUp, C::kKeyPlay);
    // The level's counter stood at 0 when the form opened, so this 3 can only have come from the
    // record as the form closed.
    EXPECT_EQ(game->m_iGrenadeNum, 3);
    EXPECT_EQ(game->m_iSlotAmmo[1], 27);
    // The key prompts go with the closing and do not wait for the slide to end.
    EXPECT_EQ(panel.getChildByTag(P::kPromptTags[0]), nullptr);
    Frames(2 * kSecond);
    // Checked again after two seconds, since a delayed install of the panel's grid would otherwise
    // take the keys away from play.
    EXPECT_EQ(game->m_iKeySetUp, C::kKeyPlay);
    EXPECT_FALSE(panel.getChildByTag(P::kBottomBarTag)->isVisible());
}

TEST_F(ItemPanelTest, AClosingInTheFirstSecondAndAHalfLeavesNoStaleGrid) {
    for (bool supply : {true, false}) {
        SCOPED_TRACE(supply ? "supply form" : "post-battle form after a loss");
        CGameControler* game = Start(kPlainLevel);
        ccbGetItemLayer* panel = nullptr;
        if (supply) {
            game->showBuJiLayer();
            panel = game->m_pItemLayer;
        } else {
            panel = &OpenPostBattle(false);
        }
        ASSERT_NE(panel, nullptr);
        // Ten frames are far short of the 105 after which the panel would install its grid, so
        // that step is still pending when the form closes.
        Frames(10);
        panel->DisAppear(nullptr);
        Frames(2 * kSecond);
        // The closed form must leave the grid of what lies beneath it: play's for the supply form,
        // the lost screen's for the other.
        EXPECT_EQ(game->m_iKeySetUp, supply ? C::kKeyPlay : C::kKeyLost);
    }
}

TEST_F(ItemPanelTest, AHealPackBoughtInPlayIsCountedByTheLevelEnd) {
    CGameControler* game = Start(kPlainLevel);
    game->m_iHealBoxes = 1;
    ccbGetItemLayer& panel = OpenSupply();
    panel.OnBuy2(nullptr);
    // The purchase raises the level's own counter, and the record follows when the level ends.
    // Lose writes the level's count over the record, so a pack added to the record alone would be
    // lost.
    EXPECT_EQ(game->m_iHealBoxes, 2);
    panel.DisAppear(nullptr);
    game->Lose(0.f);
    EXPECT_EQ(GameApp::s_Healbox, 2);
    Stored([] { EXPECT_EQ(GameApp::s_Healbox, 2); });
}

TEST_F(ItemPanelTest, TheOfferBoughtInPlayLeavesTheSlotGunsRoundsAlone) {
    // Has to cover the offer's price of 29440.
    GameApp::s_Money = 40000;
    CGameControler* game = Start(kPlainLevel);
    game->m_iSlotAmmo[1] = GameApp::s_BulletNum[kFirstHeroGun] = 12;
    ccbGetItemLayer& panel = OpenSupply();
    // Hero 0 owns neither 9 nor 11 here, so the walk stops at 9.
    ASSERT_EQ(panel.GetOffer(), 9);
    // A number unlike gun 3's rounds, so that a count written to the wrong gun shows up at the
    // end.
    GameApp::s_BulletNum[9] = 40;
    panel.OnBuy1(nullptr);
    EXPECT_EQ(GameApp::s_WeaponUse[1], 9);
    EXPECT_EQ(GameApp::s_WeaponOwn[9], 1);
    EXPECT_EQ(GameApp::s_Money, 40000 - 29440);
    // Later presses do nothing.
    panel.OnBuy1(nullptr);
    EXPECT_EQ(GameApp::s_Money, 40000 - 29440);
    panel.DisAppear(nullptr);
    // The record now names gun 9 for the slot, but the running level goes on with gun 3 and its 12
    // rounds.
    EXPECT_EQ(game->m_iSlotWeapon[1], kFirstHeroGun);
    EXPECT_EQ(game->m_iSlotAmmo[1], 12);
    game->m_iSlotAmmo[1] = 5;  // shots after the purchase
    game->Lose(0.f);
    // At the end the remaining rounds must be stored under the gun that the level's slot holds.
    // Storing them under the gun named in the record would give gun 9 these 5 rounds and leave gun
    // 3 at its old count.
    EXPECT_EQ(GameApp::s_BulletNum[kFirstHeroGun], 5);
    EXPECT_EQ(GameApp::s_BulletNum[9], 40);
}

TEST_F(ItemPanelTest, PayoutsStayWithinTheirCaps) {
    struct Case {
        const char* name;
        int row;
        std::function<void()> set;
        // The same check runs twice, first on the values in memory and then on those read back
        // from storage.
        std::function<void()> check;
    };
    // A prize above a cap is cut to it: 99990 medals end at 99999 and 95 grenades at 99. Row 7 has
    // no cap in reach and adds its 5000 coins to 100.
    for (const Case& c : {
             Case{"medals to 99999", 14, [] { GameApp::s_Medal = 99990; },
                  [] { EXPECT_EQ(GameApp::s_Medal, 99999); }},
             Case{"heal packs to 3", 21, [] { GameApp::s_Healbox = 2; },
                  [] { EXPECT_EQ(GameApp::s_Healbox, 3); }},
             Case{"grenades to 99", 18, [] { GameApp::s_GrenadeNum = 95; },
                  [] { EXPECT_EQ(GameApp::s_GrenadeNum, 99); }},
             Case{"a refill of 2 on a gauge at 50", 23,
                  [] {
                      // Row 23 brings two refills. One fills the gauge from 50 to 100 and the
                      // other goes into stock, from 4 to 5.
                      GameApp::s_SkillEnergy[0] = 50;
                      GameApp::m_Sell2 = 4;
                  },
                  [] {
                      EXPECT_EQ(GameApp::s_SkillEnergy[0], 100);
                      EXPECT_EQ(GameApp::m_Sell2, 5);
                  }},
             Case{"a refill on a full gauge", 22,
                  [] {
                      // A full gauge takes nothing, so the single refill of row 22 goes into
                      // stock, from 0 to 1.
                      GameApp::s_SkillEnergy[0] = 100;
                      GameApp::m_Sell2 = 0;
                  },
                  [] {
                      EXPECT_EQ(GameApp::s_SkillEnergy[0], 100);
                      EXPECT_EQ(GameApp::m_Sell2, 1);
                  }},
             Case{"coins", 7, [] { GameApp::s_Money = 100; },
                  [] { EXPECT_EQ(GameApp::s_Money, 5100); }},
         }) {
        SCOPED_TRACE(c.name);
        testsupport::RecordSnapshot record;
        Start(kPlainLevel);
        ccbGetItemLayer& panel = OpenPostBattle(true);
        // Set only once the form is open, because ending the level writes its own counters into
        // the record and could replace these values.
        c.set();
        panel.Pay(c.row);
        c.check();
        Stored(c.check);
    }
}

TEST_F(ItemPanelTest, InPlayAGaugeRefillGoesToTheLevelsGauge) {
    CGameControler* game = Start(kPlainLevel);
    // The level keeps its own gauge while it runs, so the record's value is set to the same number
    // to begin with.
    game->m_iSkillEnergy = 30;
    GameApp::s_SkillEnergy[0] = 30;
    ccbGetItemLayer& panel = OpenSupply();
    panel.Pay(23);
    // The refill has to reach the level's gauge. Had it gone only to the record, the Lose below
    // would overwrite it with the level's 30.
    EXPECT_EQ(game->m_iSkillEnergy, 100);
    panel.DisAppear(nullptr);
    game->Lose(0.f);
    EXPECT_EQ(GameApp::s_SkillEnergy[0], 100);
}

TEST_F(ItemPanelTest, TheDrawIsAnnouncedWhileEveryButtonWaitsThenPaidAndSaved) {
    // Hero 0 already has both guns of his walk, so no offer is left and OnBuy1 starts a draw
    // instead of a sale.
    GameApp::s_WeaponOwn[9] = GameApp::s_WeaponOwn[11] = 1;
    // Exactly two draws at 100 medals each: the one announced here and the one started at the end.
    GameApp::s_Medal = 200;
    Start(kPlainLevel);
    ccbGetItemLayer& panel = OpenPostBattle(true);
    Frames(2 * kSecond);
    ASSERT_EQ(panel.GetOffer(), 0);
    ASSERT_FALSE(panel.IsDrawReady());
    ccbGetPrizeLayer* prize = panel.GetPrizePanel();
    ASSERT_NE(prize, nullptr);
    ASSERT_TRUE(prize->IsFinished());
    panel.OnBuy1(nullptr);
    // The medals are taken with the press, while the prize itself is paid only after the
    // announcement.
    EXPECT_EQ(GameApp::s_Medal, 100);
    EXPECT_FALSE(prize->IsFinished());
    EXPECT_EQ(prize->GetPrize(), panel.GetDrawnPrize());
    // Taken after the draw's cost has gone off, so any later difference is the prize and nothing
    // else.
    const Counts before = Counts::Now();
    int frames = 0;
    // Every frame presses the purchase buttons and the exits. A second draw would cost medals, a
    // sale would change the counts, and an exit would queue a scene, which the checks after the
    // loop look for.
    while (!prize->IsFinished() && frames < 10 * kSecond) {
        panel.OnBuy1(nullptr);
        panel.OnBuy2(nullptr);
        panel.OnBuy4(nullptr);
        panel.DisAppear(nullptr);
        panel.OnReplay(nullptr);
        panel.OnRechoseHero(nullptr);
        EXPECT_EQ(Counts::Now(), before) << frames;
        Frames(1);
        ++frames;
    }
    // The timeline's "get" at about 1.5 s, then the panel's 1.5 s.
    EXPECT_GT(frames, int(2.5f * kSecond));
    EXPECT_LT(frames, int(3.5f * kSecond));
    EXPECT_TRUE(panel.IsActive());
    EXPECT_FALSE(panel.IsLeaving());
    EXPECT_EQ(NextScene(), nullptr);
    // The payout is looked for a moment after the prize panel reports its end, so the panel gets
    // two more frames to act on it.
    Frames(2);
    EXPECT_FALSE(panel.IsDrawing());
    const Counts paid = Counts::Now();
    EXPECT_NE(paid, before) << "row " << panel.GetDrawnPrize() << " paid nothing";
    Stored([&] { EXPECT_EQ(Counts::Now(), paid); });
    // Paid: the next draw may start.
    panel.OnBuy1(nullptr);
    // Measured from the medals after the payout, since the prize itself may have been medals.
    EXPECT_EQ(GameApp::s_Medal, paid.medals - itempanel::kDrawMedals);
}

TEST_F(ItemPanelTest, WithoutThePrizePanelTheDrawPaysAtOnce) {
    // Taken away before Start, so the post-battle form comes up without a prize panel.
    RemoveFromAssets("23.ccbi");
    GameApp::s_WeaponOwn[9] = GameApp::s_WeaponOwn[11] = 1;
    GameApp::s_Medal = 150;
    Start(kPlainLevel);
    ccbGetItemLayer& panel = OpenPostBattle(true);
    ASSERT_EQ(panel.GetPrizePanel(), nullptr);
    const Counts before = Counts::Now();
    panel.OnBuy1(nullptr);
    // Nothing is there to announce the prize, so the whole draw must be over within the call. A
    // draw still open would lock the buttons for good.
    EXPECT_FALSE(panel.IsDrawing());
    const Counts paid = Counts::Now();
    EXPECT_NE(paid, before);
    Stored([&] { EXPECT_EQ(Counts::Now(), paid); });
    panel.DisAppear(nullptr);
    // The close works right after the draw, which shows that no lock was left behind.
    EXPECT_FALSE(panel.IsActive());
}

TEST_F(ItemPanelTest, ClosingReturnsTheKeysToTheResultScreens) {
    for (bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        CGameControler* game = Start(kPlainLevel);
        ccbGetItemLayer& panel = OpenPostBattle(won);
        EXPECT_TRUE(game->m_bPostBattleOpen);
        // Under this form no key grid is active until the panel's own arrives, unlike the supply
        // form, which leaves play's grid in place for that time.
        EXPECT_EQ(game->m_iKeySetUp, 0);
        Frames(2 * kSecond);
        EXPECT_EQ(game->m_iKeySetUp, C::kKeyPostBattle);
        Stroke(BKEY_BACK);
        EXPECT_FALSE(panel.IsActive());
        EXPECT_FALSE(game->m_bPostBattleOpen);
        // The way back depends on the result: the row of buttons after a win, the lost screen's
        // grid after a loss.
        EXPECT_EQ(game->m_iKeySetUp, won ? C::kKeyResultRow : C::kKeyLost);
    }
}

// Back closes the post-battle form over the result screens: Close goes with the press, the rest
// has slid off the screen by the end of the closing, and no button of the panel takes a touch at
// any place where one stood.
TEST_F(ItemPanelTest, AfterClosingNothingOfThePostBattleFormIsDrawnOrTakesATouch) {
    // Half a second is 35 frames, and the loop below runs one more to be past the end of the
    // slide.
    constexpr float kClosing = 0.5f;
    // A screen point inside the Close button, used to find the pictures that make it up without
    // knowing their tags.
    const eng::Vec2 kClose(70, 39);
    for (bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        Start(kPlainLevel);
        ccbGetItemLayer& panel = OpenPostBattle(won);
        Frames(2 * kSecond);
        // Collected while the form stands still, because the items move with the slide and the
        // touches below need the places where they stood.
        const Buttons open = ButtonsOf(&panel);
        ASSERT_FALSE(open.menus.empty());
        // Holds every picture drawn over the Close point. None of them may be on screen from the
        // first frame after the press.
        std::vector<eng::Node*> close;
        for (eng::Node* part : PartsOnScreen(&panel)) {
            if (ScreenBox(part).containsPoint(kClose)) close.push_back(part);
        }
        // Guards the check below, which would pass with nothing to look for if the button had
        // moved away from the point.
        ASSERT_FALSE(close.empty());
        Stroke(BKEY_BACK);  // taps Close
        ASSERT_FALSE(panel.IsActive());
        for (int frame = 1; frame <= int(kClosing * kSecond) + 1; ++frame) {
            Frames(1);
            SCOPED_TRACE("frame " + std::to_string(frame));
            for (eng::Node* part : PartsOnScreen(&panel)) {
                EXPECT_EQ(std::count(close.begin(), close.end(), part), 0);
            }
        }
        EXPECT_TRUE(PartsOnScreen(&panel).empty());
        for (const eng::Vec2& at : open.centres) {
            SCOPED_TRACE("a touch at " + std::to_string(at.x) + ", " + std::to_string(at.y));
            eng::RefPtr<eng::Touch> finger(eng::Touch::create(9, at));
            for (eng::Menu* menu : open.menus) {
                // Each menu is asked directly and not through the dispatcher, so it must itself
                // refuse the touch.
                EXPECT_FALSE(menu->onTouchBegan(finger.get()));
            }
        }
    }
}

TEST_F(ItemPanelTest, EachExitReachesItsScene) {
    // Markers for scenes that are not levels. They are negative and differ from the table's -1 for
    // the menus, so no real level number can be taken for one.
    constexpr int kHeroSelection = -2;
    constexpr int kFirstLoginScene = -3;
    struct Case {
        const char* name;
        void (ccbGetItemLayer::*exit)(eng::Ref*);
        int level;  // a level scene, -1 for the menus, kHeroSelection or kFirstLoginScene
        bool shop;
        // Only the ways to hero selection and to the achievements set the leaving flag. The four
        // that go through a loading screen do not.
        bool leaving;
    };
    // From level 1 the next button must lead to level 2 and replay to level 1 again.
    for (const Case& c :
         {Case{"next", &P::OnContinue, kPlainLevel + 1, false, false},
          Case{"replay", &P::OnReplay, kPlainLevel, false, false},
          Case{"shop", &P::OnShop, -1, true, false}, Case{"menus", &P::OnReturn, -1, false, false},
          Case{"heroes", &P::OnRechoseHero, kHeroSelection, false, true},
          Case{"achievements", &P::OnGetAchieve, kFirstLoginScene, false, true}}) {
        SCOPED_TRACE(c.name);
        Start(kPlainLevel);
        ccbGetItemLayer& panel = OpenPostBattle(true);
        (panel.*c.exit)(nullptr);
        EXPECT_EQ(panel.IsLeaving(), c.leaving);
        // Each target is recognised in its own way: hero selection and the first-login scene by
        // their static instance pointer, levels and menus by the type of their loading screen.
        if (c.level == kHeroSelection) {
            ASSERT_NE(NextScene(), nullptr);
            EXPECT_NE(ccbChoseHero::s_pccbChoseHero, nullptr);
        } else if (c.level == kFirstLoginScene) {
            ASSERT_NE(NextScene(), nullptr);
            EXPECT_NE(FirstLogin::s_pFirstLogin, nullptr);
        } else if (c.level >= 0) {
            auto* loading = LoadingOf<GameLoading>(NextScene());
            ASSERT_NE(loading, nullptr);
            EXPECT_EQ(loading->GetLevel(), c.level);
        } else {
            auto* loading = LoadingOf<MenuLoading>(NextScene());
            ASSERT_NE(loading, nullptr);
            EXPECT_EQ(loading->IsShop(), c.shop);
        }
        // A choice is made: nothing acts any more.
        const int money = GameApp::s_Money;
        // The coins would cover this heal pack, so an unchanged sum means that the panel refused
        // the sale.
        panel.OnBuy2(nullptr);
        EXPECT_EQ(GameApp::s_Money, money);
    }
}

TEST_F(ItemPanelTest, TheRewardButtonAppearsWhenAnAchievementWaits) {
    for (bool waits : {false, true}) {
        SCOPED_TRACE(waits ? "one waits" : "all claimed");
        testsupport::RecordSnapshot record;
        // Undoes one of the claims made in SetUp and gives it a count high enough to be met. The
        // snapshot above takes this back after the pass.
        if (waits) GameApp::s_Achieve[0] = 0, GameApp::s_AchieveNum[0] = 1000000;
        CGameControler* game = Start(kPlainLevel);
        ccbGetItemLayer& panel = OpenPostBattle(true);
        EXPECT_EQ(panel.IsRewardShown(), waits);
        eng::Node* holder = panel.getChildByTag(P::kRewardHolderTag);
        ASSERT_NE(holder, nullptr);
        // The holder exists either way, and only its content shows whether a reward waits.
        EXPECT_EQ(holder->getChildren().size(), waits ? 2u : 0u);
        (void)game;
    }
}

TEST_F(ItemPanelTest, AnOfferBoughtBeforeChoosingAnotherHeroIsStillOwnedAfterARestart) {
    GameApp::s_Money = 40000;
    Start(kPlainLevel);
    ccbGetItemLayer& panel = OpenPostBattle(true);
    // Hero 0 owns neither 9 nor 11, so 9 is on offer here too, and the 40000 coins cover it.
    ASSERT_EQ(panel.GetOffer(), 9);
    panel.OnBuy1(nullptr);
    panel.OnRechoseHero(nullptr);
    EXPECT_TRUE(panel.IsLeaving());
    // Another hero is chosen: the next menu's equipment check arms him and saves.
    GameApp::s_HeroType = 1;
    // The new hero's gun replaces the bought one in the slot, so after this only the ownership
    // entry still tells of the purchase.
    GameApp::s_WeaponUse[1] = 16;
    GameApp::SaveStatus();
    Stored([] {
        // Read back from storage as a restart would do: gun 9 is still owned and 10560 coins are
        // left, so the later save for the other hero has undone neither.
        EXPECT_EQ(GameApp::s_WeaponOwn[9], 1);
        EXPECT_EQ(GameApp::s_Money, 40000 - 29440);
    });
}

}  // namespace
