// Hero selection on the pack's "20.ccbi": the row of three heroes and its buttons by the locks,
// the machine hero's picture and scan, the unlocks and what they give and save, a choice and the
// menus after its timeline, and the tutorial's guide, on a small record set up per test.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MenuSceneFixture.h"
#include "app/GameApp.h"
#include "app/common.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/Texture.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transition.h"
#include "engine/scene/View.h"
#include "engine/storage/Settings.h"
#include "keynav/BKeyManage.h"
#include "keynav/BKeyPoint.h"
#include "screens/FirstLogin.h"
#include "screens/ccbChoseHero.h"
#include "support/SettingsFolder.h"

namespace menutest {
namespace {

using G = GameApp;
using Button = ccbChoseHero::HeroButton;

// "start" comes at the end of the cards' 0.8 s rise.
constexpr int kStartFrames = 56;
// The machine hero's picture is placed after the first scan's six frames, which start with
// "start".
constexpr int kFirstScanFrames = 41;
// The unlocked machine hero's button and picture follow its unlock by 0.1 s.
constexpr int kBuiltHeroFrames = 7;
// The chosen card's timeline lasts 1 s.
constexpr int kChosenFrames = 70;
// Each guide page shows for 3 s.
constexpr int kGuidePageFrames = 210;
// ScanSounds matches this against the engine's list of played effects by whole string, so it must
// be the very name the screen plays.
const char* const kScanSound = "MS4/bodyscan.mp3";

// Lets tests name a picture by the end of its path, whatever folder stands in front. The size test
// must come first: with a longer `end` the unsigned subtraction would wrap and compare would
// throw. An empty `end` matches any text.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Gives "" for a null node, a node that is no sprite and a sprite without a texture. No expected
// picture name is empty, so such a node fails the check and does not crash the test.
std::string PictureOf(eng::Node* node) {
    auto* sprite = dynamic_cast<eng::Sprite*>(node);
    return sprite && sprite->getTexture() ? sprite->getTexture()->name() : "";
}

int Count(const std::vector<std::string>& list, const std::string& item) {
    return int(std::count(list.begin(), list.end(), item));
}

// Runs the real screen frame by frame on a record held in GameApp's static fields. A test changes
// the record first and then calls Open, since the screen picks its buttons from the locks as it is
// built; strokes go through m_keys, and presses are also made by calling the handlers directly.
class HeroChoiceTest : public MenuSceneTest {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // without its settings folder.
        ASSERT_TRUE(m_settings.ready());
        // Set again for each test because the last one points the root at a folder without the
        // layout.
        eng::FileUtils::instance().setAssetRoot(QB_ASSETS_DIR);
        // With the frame as large as the design, the points the tests expect, such as (107, 235),
        // need no scaling.
        eng::Director::instance().getOpenGLView().setFrameSize(eng::kDesignWidth,
                                                               eng::kDesignHeight);
        // The engine is shared by all tests, and ScanSounds counts from the start of its list;
        // sounds of an earlier test would be counted too.
        eng::AudioEngine::instance().clearPlayedEffects();
        // Read before m_keys is set up as the manager, so that TearDown can hand the role back.
        // m_keys is a member and goes away with the fixture.
        m_previousManager = BKeyManage::getKeyManager();
        BKeyManage::removeAllBlocker();
        m_keys.init(nullptr);
        // A returning player: both later heroes locked, no part of the machine hero found.
        G::s_FirstLogin = G::kTutorialOverStage;
        G::s_HeroType = 0;
        // 0 means the second hero is open and any other value means locked. s_Hero3 works the same
        // way, but counts the machine hero's missing parts, so it reaches 0 when he is built.
        G::s_Hero2 = 1;
        G::s_Hero3 = G::kHero3Parts;
        std::fill(std::begin(G::s_Hero3Array), std::end(G::s_Hero3Array), 0);
        std::fill(std::begin(G::s_WeaponOwn), std::end(G::s_WeaponOwn), 0);
        std::fill(std::begin(G::s_BulletNum), std::end(G::s_BulletNum), 0);
        std::fill(std::begin(G::s_LevelOpen), std::end(G::s_LevelOpen), 0);
        // Starting amounts for the machine hero's equipment: 250 coins become 1250, 95 grenades
        // become 105 and 1 heal pack becomes 3. The 95 is chosen so that ten more go past 99.
        G::s_Money = 250;
        G::s_GrenadeNum = 95;
        G::s_Healbox = 1;
    }
    void TearDown() override {
        // The scene goes first and the pool is drained next, so that the screen and its nodes are
        // released while m_keys still exists. The blockers and the base class's own state follow.
        eng::Director::instance().reset();
        eng::AutoreleasePool::instance().drain();
        BKeyManage::removeAllBlocker();
        MenuSceneTest::TearDown();
        // There is no earlier manager if this is the first code to set one up, hence the null
        // check.
        if (m_previousManager) m_previousManager->init();
    }

    // Hero selection running, stepped to its "start" unless told otherwise.
    ccbChoseHero& Open(int frames = kStartFrames) {
        eng::Scene* scene = ccbChoseHero::CreateScene();
        // Not fatal, because a fatal check cannot be used in a function that returns a value.
        EXPECT_NE(scene, nullptr);
        eng::Director::instance().runWithScene(scene);
        Step(frames);
        // The screen belongs to the running scene, so the reference is good only until the
        // director is reset. Tests that loop over cases call Open again for each one.
        return *ccbChoseHero::s_pccbChoseHero;
    }
    // Steps until `frame` frames have run since the test began.
    static void StepTo(int frame) { Step(frame - g_frame); }
    // Press and release followed by one frame. That frame counts in tests that measure time: two
    // strokes use up 2 of the 7 frames before a built hero's button changes.
    void Stroke(BkeyCode code) {
        m_keys.KeyToTouth(code, true);
        m_keys.KeyToTouth(code, false);
        Step(1);
    }
    static eng::Node* Holder(const ccbChoseHero& screen, int tag) {
        return screen.getChildByTag(tag);
    }
    // The normal picture of the holder's button.
    static std::string ButtonPicture(const ccbChoseHero& screen, int holderTag) {
        // Walks from the holder to its menu, then to the menu's first item and that item's normal
        // image. A missing link gives "", which matches none of the expected names.
        eng::Node* holder = Holder(screen, holderTag);
        eng::Node* menu = holder ? holder->getChildByTag(ccbChoseHero::kButtonTag) : nullptr;
        if (!menu || menu->getChildren().empty()) return "";
        auto* item = dynamic_cast<eng::MenuItemSprite*>(menu->getChildren().front());
        return item ? PictureOf(item->getNormalImage()) : "";
    }
    // Returns a list and not the first match, so that a second picture placed by mistake can be
    // seen. The tests expect one picture at most, however many scans have run.
    static std::vector<eng::Node*> Pictures(const ccbChoseHero& screen) {
        std::vector<eng::Node*> pictures;
        for (eng::Node* child : Holder(screen, ccbChoseHero::kThirdHolderTag)->getChildren())
            if (child->getTag() == ccbChoseHero::kPictureTag) pictures.push_back(child);
        return pictures;
    }
    int ScanSounds() const {
        return Count(eng::AudioEngine::instance().playedEffects(), kScanSound);
    }

    testsupport::SettingsFolder m_settings;
    BKeyManage m_keys;
    BKeyManage* m_previousManager = nullptr;
};

TEST_F(HeroChoiceTest, TheRowOfThreeHeroesTakesKeysOnceTheCardsHaveRisen) {
    // One frame short of "start": at 70 frames a second the 0.8 s rise takes 56 frames, so frame
    // 55 must still have no rows of keys and the next step brings them.
    ccbChoseHero& screen = Open(kStartFrames - 1);
    EXPECT_EQ(screen.getItemNum(), 0);
    Step(1);
    struct Expected {
        const char* name;
        eng::Vec2 centre;
        eng::Size size;
        eng::Vec2 ok;  // where OK taps
    };
    // The outer heroes are tapped at their own centres. The machine hero's box is centred at (410,
    // 232), but OK must land on (400, 400), where his button is.
    const Expected row[] = {
        {"first hero", {107, 235}, {199, 359}, {107, 235}},
        {"machine hero", {410, 232}, {333, 360}, {400, 400}},
        {"second hero", {695, 235}, {199, 359}, {695, 235}},
    };
    ASSERT_EQ(screen.getItemNum(), 1);
    ASSERT_EQ(screen.getRowPointNum(0), 3);
    for (int column = 0; column < 3; ++column) {
        SCOPED_TRACE(row[column].name);
        BKeyPoint* point = screen.getBKeyPoint(0, column);
        EXPECT_EQ(point->getKeyPoint(), row[column].centre);
        EXPECT_EQ(point->getKeySize(), row[column].size);
        BKeyPoint* ok = point->getKey(BKEY_OK);
        // A point without a separate target for OK is tapped at its own centre, so the fallback
        // gives the place the tap really goes to in both cases.
        EXPECT_EQ(ok ? ok->getKeyPoint() : point->getKeyPoint(), row[column].ok);
    }
    EXPECT_EQ(screen.getKeyIndexY(), 0);
    EXPECT_EQ(screen.getKeyIndexX(), 0);
    EXPECT_TRUE(screen.getShowChosenBox());
    EXPECT_EQ(screen.getKeyControl(BKEY_BACK), nullptr);
}

TEST_F(HeroChoiceTest, EachHolderOffersSelectOrUnlockByItsHerosLock) {
    struct Case {
        const char* name;
        int hero2, hero3;
        Button second, third;
        const char* secondPicture;
        const char* thirdPicture;
    };
    // The values 7 and 2 check that any number other than 0 counts as locked, not just the
    // starting 1 and 6. Each hero's lock must change his own button only.
    const Case cases[] = {
        {"both locked", 1, 6, Button::Unlock, Button::Unlock, "tu14/liji.png",
         "tu14/lijikaiqi.png"},
        {"second open", 0, 2, Button::Select, Button::Unlock, "tu14/xuanze.png",
         "tu14/lijikaiqi.png"},
        {"machine built", 7, 0, Button::Unlock, Button::Select, "tu14/liji.png", "tu14/xuan.png"},
        {"both open", 0, 0, Button::Select, Button::Select, "tu14/xuanze.png", "tu14/xuan.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        G::s_Hero2 = c.hero2;
        G::s_Hero3 = c.hero3;
        // The buttons are made with the screen, so one frame is enough and the cards' rise need
        // not be waited for.
        ccbChoseHero& screen = Open(1);
        EXPECT_EQ(screen.ButtonOf(kFirstHero), Button::Select);
        EXPECT_EQ(screen.ButtonOf(kSecondHero), c.second);
        EXPECT_EQ(screen.ButtonOf(kBotHero), c.third);
        EXPECT_TRUE(
            EndsWith(ButtonPicture(screen, ccbChoseHero::kFirstHolderTag), "tu14/xuanze.png"));
        EXPECT_TRUE(
            EndsWith(ButtonPicture(screen, ccbChoseHero::kSecondHolderTag), c.secondPicture));
        EXPECT_TRUE(EndsWith(ButtonPicture(screen, ccbChoseHero::kThirdHolderTag), c.thirdPicture));
        eng::Director::instance().reset();
    }
}

TEST_F(HeroChoiceTest, TheMachineHeroShowsItsFoundPartsOnlyWhileLocked) {
    struct Case {
        const char* name;
        int missing;
        std::vector<int> found;  // parts 1-6
        const char* picture;
        std::vector<std::string> overlays;
    };
    // Parts 1 to 6 sit in slots 0 to 5 of s_Hero3Array. The locked hero gets the wuse picture with
    // one overlay per found part; the built one gets youse and no overlay, even with all six parts
    // marked as found.
    const Case cases[] = {
        {"two missing",
         2,
         {1, 2, 3, 4},
         "tu14/jixie/wuse.png",
         {"tu14/jixie/ren1.png", "tu14/jixie/ren2.png", "tu14/jixie/ren3.png",
          "tu14/jixie/ren4.png"}},
        {"parts 2 and 6",
         4,
         {2, 6},
         "tu14/jixie/wuse.png",
         {"tu14/jixie/ren2.png", "tu14/jixie/ren6.png"}},
        {"built, all parts", 0, {1, 2, 3, 4, 5, 6}, "tu14/jixie/youse.png", {}},
        {"built, no parts", 0, {}, "tu14/jixie/youse.png", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        G::s_Hero3 = c.missing;
        std::fill(std::begin(G::s_Hero3Array), std::end(G::s_Hero3Array), 0);
        for (int part : c.found) G::s_Hero3Array[part - 1] = 1;
        // 56 + 41 - 1 = 96 frames, the last one before the first scan ends. The picture must come
        // with frame 97 and not earlier.
        ccbChoseHero& screen = Open(kStartFrames + kFirstScanFrames - 1);
        EXPECT_FALSE(screen.m_bBodyShown);
        EXPECT_TRUE(Pictures(screen).empty());
        Step(1);
        EXPECT_TRUE(screen.m_bBodyShown);
        std::vector<eng::Node*> pictures = Pictures(screen);
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_TRUE(EndsWith(PictureOf(pictures[0]), c.picture)) << PictureOf(pictures[0]);
        std::vector<std::string> overlays;
        for (eng::Node* overlay : pictures[0]->getChildren()) {
            // Cuts off the folder in front so that the whole list can be compared at once. A name
            // without "tu14/" makes substr throw, which also fails the test.
            overlays.push_back(PictureOf(overlay).substr(PictureOf(overlay).find("tu14/")));
            EXPECT_EQ(overlay->getPosition(), eng::Vec2(0, 0));
        }
        // Comparing whole lists checks the order of the parts and also that no overlay is there
        // too many.
        EXPECT_EQ(overlays, c.overlays);
        // Later scans leave the one picture.
        Step(300);
        // One scan with its pause lasts 41 + 210 = 251 frames, so the 300 stepped here are enough
        // for another scan to have finished placing nothing new.
        EXPECT_EQ(Pictures(screen).size(), 1u);
        eng::Director::instance().reset();
    }
}

TEST_F(HeroChoiceTest, UnlockingTheSecondHeroOpensItsLevelAndSavesWhatItGives) {
    ccbChoseHero& screen = Open();
    std::vector<std::string> saved;
    // The observer holds a reference to the local list, so it must be taken off again before that
    // list goes out of scope.
    common::SetSaveObserver(
        [&saved](const std::string& key, const std::string&) { saved.push_back(key); });
    screen.OnBuy2(nullptr);
    common::SetSaveObserver(nullptr);
    EXPECT_EQ(G::s_Hero2, 0);
    // All four weapons are given, but only 16 and 17 come with 999 rounds; weapon 13's count stays
    // at the 0 from SetUp.
    for (int weapon : {13, 14, 16, 17}) EXPECT_EQ(G::s_WeaponOwn[weapon], 1) << weapon;
    EXPECT_EQ(G::s_BulletNum[16], 999);
    EXPECT_EQ(G::s_BulletNum[17], 999);
    EXPECT_EQ(G::s_BulletNum[13], 0);
    EXPECT_EQ(G::s_LevelOpen[30], G::kLevelOpen);
    // In these keys "k" and a number is a weapon's ownership, "i" its rounds and "g" a level; "ba"
    // is the second hero's lock. Each must have been written at least once, or the unlock would be
    // partly lost at the next start.
    for (const char* key : {"ba", "k13", "k14", "k16", "k17", "i16", "i17", "g30"})
        EXPECT_EQ(Count(saved, key) > 0, true) << key;
    EXPECT_EQ(eng::Settings::instance().getString("g30"), "1");
    EXPECT_EQ(eng::Settings::instance().getString("ba"), "0");
    EXPECT_EQ(screen.ButtonOf(kSecondHero), Button::Select);
    EXPECT_TRUE(EndsWith(ButtonPicture(screen, ccbChoseHero::kSecondHolderTag), "tu14/xuanze.png"));
    EXPECT_FALSE(screen.m_bChosen);
    // A completed level 30 stays completed.
    G::s_Hero2 = 1;
    // The hero is locked again so that the second press really unlocks him. Writing kLevelOpen
    // without looking at the old value would take the completed mark away here.
    G::s_LevelOpen[30] = G::kLevelCompleted;
    screen.OnBuy2(nullptr);
    EXPECT_EQ(G::s_LevelOpen[30], G::kLevelCompleted);
}

TEST_F(HeroChoiceTest, BuildingTheMachineHeroGivesItsEquipment) {
    struct Case {
        const char* name;
        int spareGunOwned, spareGunRounds;
        int rounds;  // afterwards
    };
    // A weapon 8 that is new comes with 999 rounds. One already owned keeps its rounds, so 40 stay
    // 40.
    const Case cases[] = {
        {"weapon 8 not owned", 0, 0, 999},
        {"weapon 8 owned", 1, 40, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before has built the hero and raised the amounts, so the lock and all starting
        // amounts are put back. Two parts are still missing, which does not stop OnBuy3 from
        // building him.
        G::s_Hero3 = 2;
        G::s_Money = 250;
        G::s_GrenadeNum = 95;
        G::s_Healbox = 1;
        G::s_WeaponOwn[8] = c.spareGunOwned;
        G::s_BulletNum[8] = c.spareGunRounds;
        G::s_Hero3Array[0] = 1;
        ccbChoseHero& screen = Open();
        std::vector<std::string> saved;
        common::SetSaveObserver(
            [&saved](const std::string& key, const std::string&) { saved.push_back(key); });
        screen.OnBuy3(nullptr);
        common::SetSaveObserver(nullptr);
        EXPECT_EQ(G::s_Hero3, 0);
        EXPECT_EQ(G::s_WeaponOwn[15], 1);
        EXPECT_EQ(G::s_WeaponOwn[8], 1);
        EXPECT_EQ(G::s_BulletNum[8], c.rounds);
        EXPECT_EQ(G::s_Healbox, 3);
        EXPECT_EQ(G::s_GrenadeNum, 105);  // past the 99 other rewards stop at
        EXPECT_EQ(G::s_Money, 1250);
        // Building sets the missing count to 0 and leaves the marks of the found parts alone.
        EXPECT_EQ(G::s_Hero3Array[0], 1);
        for (const char* key : {"a", "c", "e", "bb", "k15", "k8", "i8"})
            EXPECT_GT(Count(saved, key), 0) << key;
        EXPECT_EQ(eng::Settings::instance().getString("i8"), std::to_string(c.rounds));
        // The button and picture change 0.1 s later; the focus is back on the first hero at once.
        EXPECT_EQ(screen.getKeyIndexX(), 0);
        Step(kBuiltHeroFrames - 1);
        EXPECT_EQ(screen.ButtonOf(kBotHero), Button::Unlock);
        Step(1);
        EXPECT_EQ(screen.ButtonOf(kBotHero), Button::Select);
        EXPECT_TRUE(
            EndsWith(ButtonPicture(screen, ccbChoseHero::kThirdHolderTag), "tu14/xuan.png"));
        std::vector<eng::Node*> pictures = Pictures(screen);
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_TRUE(EndsWith(PictureOf(pictures[0]), "tu14/jixie/youse.png"));
        // The scan, which had not placed its picture yet, adds no second one.
        Step(kFirstScanFrames);
        EXPECT_EQ(Pictures(screen).size(), 1u);
        // Changing the button sets up the keys again; the row must still hold three points, not
        // the old ones with new ones added.
        EXPECT_EQ(screen.getRowPointNum(0), 3);
        eng::Director::instance().reset();
    }
}

// The old build button stays live for 0.1 s: tapped again, or reached by RIGHT and OK, it gave
// the coins, grenades and heal packs once more. An unlocked hero is not unlocked again.
TEST_F(HeroChoiceTest, AnUnlockedHeroIsNotUnlockedAgain) {
    ccbChoseHero& screen = Open();
    // The focus starts on the first hero, so RIGHT reaches the machine hero and OK taps his build
    // button.
    Stroke(BKEY_RIGHT);
    Stroke(BKEY_OK);
    ASSERT_EQ(G::s_Hero3, 0);
    ASSERT_EQ(G::s_Money, 1250);
    ASSERT_EQ(screen.ButtonOf(kBotHero), Button::Unlock);  // still the old button
    // Building has put the focus back on the first hero, so RIGHT is needed again. The two strokes
    // take two frames, which keeps them within the 7 frames in which the old button is live.
    Stroke(BKEY_RIGHT);
    Stroke(BKEY_OK);
    screen.OnBuy3(nullptr);
    EXPECT_EQ(G::s_Money, 1250);
    EXPECT_EQ(G::s_GrenadeNum, 105);
    EXPECT_EQ(eng::Settings::instance().getString("a"), "1250");
    EXPECT_FALSE(screen.m_bChosen);

    // The first press unlocks the second hero and gives 999 rounds. The count is then set to 12 as
    // a marker: a second unlock would bring it back to 999.
    screen.OnBuy2(nullptr);
    G::s_BulletNum[17] = 12;
    screen.OnBuy2(nullptr);
    EXPECT_EQ(G::s_BulletNum[17], 12);
}

TEST_F(HeroChoiceTest, AChoiceIgnoresEveryLaterButtonAndKey) {
    G::s_Hero2 = 0;
    G::s_Hero3 = 0;
    ccbChoseHero& screen = Open();
    Stroke(BKEY_OK);
    ASSERT_TRUE(screen.m_bChosen);
    EXPECT_EQ(G::s_HeroType, 0);
    EXPECT_EQ(eng::Settings::instance().getString("_g"), "0");
    EXPECT_EQ(screen.getAnimationManager()->runningTimeline(), "Default Timeline1");
    EXPECT_EQ(screen.getItemNum(), 0);
    EXPECT_FALSE(screen.getShowChosenBox());
    // Locks both heroes again after the choice. With the locks at 0, OnBuy2 and OnBuy3 would
    // refuse anyway, and the test could not tell whether the choice is what stops them.
    G::s_Hero2 = 1;
    G::s_Hero3 = 3;
    for (auto press : {&ccbChoseHero::OnHero2, &ccbChoseHero::OnHero3, &ccbChoseHero::OnBuy2,
                       &ccbChoseHero::OnBuy3, &ccbChoseHero::OnHero1})
        (screen.*press)(nullptr);
    // Five strokes take five frames, well inside the chosen card's 70, so its timeline must still
    // be the running one afterwards.
    for (BkeyCode key : {BKEY_RIGHT, BKEY_OK, BKEY_LEFT, BKEY_OK, BKEY_BACK}) Stroke(key);
    EXPECT_EQ(G::s_HeroType, 0);
    EXPECT_EQ(G::s_Hero2, 1);
    EXPECT_EQ(G::s_Hero3, 3);
    EXPECT_EQ(G::s_Money, 250);
    EXPECT_EQ(screen.getAnimationManager()->runningTimeline(), "Default Timeline1");
    EXPECT_EQ(screen.getItemNum(), 0);
}

// A choice within the 0.1 s before the built machine hero shows: its set-up must not bring the
// keys back while the chosen card's timeline plays.
TEST_F(HeroChoiceTest, AChoiceRightAfterBuildingKeepsTheKeysCleared) {
    ccbChoseHero& screen = Open();
    screen.OnBuy3(nullptr);
    screen.OnHero1(nullptr);
    ASSERT_TRUE(screen.m_bChosen);
    // One frame past the delayed set-up. The button check that follows proves the set-up has run,
    // so the empty key rows are not just a matter of looking too early.
    Step(kBuiltHeroFrames + 1);
    EXPECT_EQ(screen.ButtonOf(kBotHero), Button::Select);
    EXPECT_EQ(screen.getItemNum(), 0);
    EXPECT_FALSE(screen.getShowChosenBox());
}

TEST_F(HeroChoiceTest, TheScanSoundStopsAfterAChoiceWhileTheScanGoesOn) {
    ccbChoseHero& screen = Open();
    const int scanFrames = kFirstScanFrames + 3 * 70;  // one scan and its pause
    EXPECT_EQ(ScanSounds(), 1);
    Step(scanFrames);
    EXPECT_EQ(ScanSounds(), 2);
    screen.OnHero1(nullptr);
    eng::Node* scan = nullptr;
    // The scan has no tag to look it up by, so it is found as the child that is neither the
    // picture nor the button.
    for (eng::Node* child : Holder(screen, ccbChoseHero::kThirdHolderTag)->getChildren())
        if (child->getTag() != ccbChoseHero::kPictureTag &&
            child->getTag() != ccbChoseHero::kButtonTag)
            scan = child;
    ASSERT_NE(scan, nullptr);
    Step(kChosenFrames - 1);
    EXPECT_EQ(ScanSounds(), 2);
    // The one action still running on the node shows that the choice did not stop the scan itself.
    EXPECT_EQ(scan->getNumberOfRunningActions(), 1);
}

TEST_F(HeroChoiceTest, TheMenusFollowTheChosenHerosTimeline) {
    struct Case {
        int hero;
        void (ccbChoseHero::*press)(eng::Ref*);
        const char* timeline;
    };
    const Case cases[] = {
        {0, &ccbChoseHero::OnHero1, "Default Timeline1"},
        {1, &ccbChoseHero::OnHero2, "Default Timeline2"},
        {2, &ccbChoseHero::OnHero3, "Default Timeline3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeline);
        // Both heroes are opened for each case, since OnHero2 and OnHero3 are to make a choice
        // here and not meet a lock.
        G::s_Hero2 = 0;
        G::s_Hero3 = 0;
        ccbChoseHero& screen = Open();
        eng::Scene* own = eng::Director::instance().getRunningScene();
        (screen.*c.press)(nullptr);
        EXPECT_EQ(G::s_HeroType, c.hero);
        EXPECT_EQ(screen.getAnimationManager()->runningTimeline(), c.timeline);
        // 69 of the chosen card's 70 frames: the screen must still be running with no scene queued
        // behind it. The next frame makes the change.
        Step(kChosenFrames - 1);
        EXPECT_EQ(eng::Director::instance().getRunningScene(), own);
        EXPECT_EQ(eng::Director::instance().getNextScene(), nullptr);
        Step(1);
        eng::Scene* next = eng::Director::instance().getNextScene();
        // The new scene may still be queued or already be running after that frame, so either
        // place is accepted.
        if (!next) next = eng::Director::instance().getRunningScene();
        ASSERT_NE(next, own);
        auto* loading = dynamic_cast<MenuLoading*>(next->getChildByTag(MenuLoading::kLoadingTag));
        ASSERT_NE(loading, nullptr);
        EXPECT_EQ(loading->GetPage(), -1);
        EXPECT_EQ(loading->GetDifficult(), -1);
        EXPECT_FALSE(loading->IsShop());
        eng::Director::instance().reset();
    }
}

TEST_F(HeroChoiceTest, BackDoesNothing) {
    ccbChoseHero& screen = Open();
    eng::Scene* own = eng::Director::instance().getRunningScene();
    // Moves the focus to column 1 first, so that a BACK that reset the focus would be noticed as
    // well as one that left the screen.
    Stroke(BKEY_RIGHT);
    Stroke(BKEY_BACK);
    screen.keyBackClicked();
    Step(5);
    EXPECT_EQ(eng::Director::instance().getRunningScene(), own);
    EXPECT_EQ(eng::Director::instance().getNextScene(), nullptr);
    EXPECT_EQ(screen.getKeyIndexX(), 1);
    EXPECT_FALSE(screen.m_bChosen);
}

TEST_F(HeroChoiceTest, TheTutorialsGuideTakesBackItsPartKeepsTheButtonsDeadAndEndsAfterSixSeconds) {
    G::s_FirstLogin = G::kTutorialWonStage;
    G::s_Hero3 = 5;
    G::s_Hero3Array[0] = 1;
    // Stores five missing parts and part 1 as found. The guide later changes only the fields in
    // memory, to 6 and 0, which is why storage must still give "5" and "1" further down.
    G::SaveBody();
    ::testing::internal::CaptureStderr();
    ccbChoseHero& screen = Open(1);
    EXPECT_TRUE(screen.m_bGuide);
    // Looks the page up anew on each call, because the node behind the tag may change between
    // pages.
    auto page = [&screen] { return PictureOf(screen.getChildByTag(ccbChoseHero::kGuideTextTag)); };
    EXPECT_TRUE(EndsWith(page(), "guide/14.png"));
    EXPECT_NE(screen.getChildByTag(ccbChoseHero::kGuideFrameTag), nullptr);
    EXPECT_NE(screen.getChildByTag(ccbChoseHero::kGuideHandTag), nullptr);
    Step(kStartFrames + kFirstScanFrames);
    // The part is gone from the screen and from memory, not from the saved record.
    std::vector<eng::Node*> pictures = Pictures(screen);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_TRUE(EndsWith(PictureOf(pictures[0]), "tu14/jixie/wuse.png"));
    EXPECT_TRUE(pictures[0]->getChildren().empty());
    EXPECT_EQ(G::s_Hero3Array[0], 0);
    EXPECT_EQ(G::s_Hero3, 6);
    EXPECT_EQ(eng::Settings::instance().getString("bb"), "5");
    EXPECT_EQ(eng::Settings::instance().getString("bc0"), "1");
    // No focus to move, no button that acts, no scan sound.
    EXPECT_EQ(screen.getItemNum(), 0);
    Stroke(BKEY_RIGHT);
    Stroke(BKEY_OK);
    for (auto press : {&ccbChoseHero::OnHero1, &ccbChoseHero::OnHero2, &ccbChoseHero::OnHero3,
                       &ccbChoseHero::OnBuy2, &ccbChoseHero::OnBuy3})
        (screen.*press)(nullptr);
    EXPECT_FALSE(screen.m_bChosen);
    EXPECT_EQ(G::s_Hero2, 1);
    EXPECT_EQ(G::s_Hero3, 6);
    EXPECT_EQ(G::s_Money, 250);
    // The picture checked above is placed by the scan, so the scan has run, only without its
    // sound.
    EXPECT_EQ(ScanSounds(), 0);
    // The second page at 3 s, the guide's end at 6 s, counted from the scene's first frame.
    StepTo(kGuidePageFrames - 1);
    EXPECT_TRUE(EndsWith(page(), "guide/14.png"));
    StepTo(kGuidePageFrames);
    EXPECT_TRUE(EndsWith(page(), "guide/15.png"));
    StepTo(2 * kGuidePageFrames - 1);
    // Ends the capture one frame before the guide does, at frame 419, and the next one starts at
    // once. The log of the final frame is thus kept apart and can be printed if the fade is
    // missing.
    EXPECT_EQ(::testing::internal::GetCapturedStderr().find("Guide3"), std::string::npos);
    ::testing::internal::CaptureStderr();
    StepTo(2 * kGuidePageFrames);
    const std::string log = ::testing::internal::GetCapturedStderr();
    // The pages go and the first-login scene fades in over 1 s.
    EXPECT_EQ(screen.getChildByTag(ccbChoseHero::kGuideTextTag), nullptr);
    auto* fade =
        dynamic_cast<eng::TransitionScene*>(eng::Director::instance().getRunningScene());
    ASSERT_NE(fade, nullptr) << log;
    EXPECT_EQ(fade->kind(), eng::TransitionScene::Kind::FadeBlack);
    // While the fade runs, the director's running scene is the transition, so the first-login
    // layer has to be looked for in the scene it brings in.
    EXPECT_NE(dynamic_cast<FirstLogin*>(fade->inScene()->getChildren().front()), nullptr);
}

TEST_F(HeroChoiceTest, WithoutItsLayoutThereIsNoScene) {
    eng::FileUtils::instance().setAssetRoot(QB_TEST_DATA_DIR);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(ccbChoseHero::CreateScene(), nullptr);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("ccbChoseHero: no hero selection"), std::string::npos) << log;
    // The static pointer must not be left on a screen that failed to load or on one from an
    // earlier test, as Open and other users read it directly.
    EXPECT_EQ(ccbChoseHero::s_pccbChoseHero, nullptr);
}

}  // namespace
}  // namespace menutest
