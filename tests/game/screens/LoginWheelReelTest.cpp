// The daily login wheel opened, spun and closed over a stand-in title screen: the reel's turns,
// decision and stop, the grant and the announcement, the free re-spin, the keys it takes and
// gives back, the tutorial player's way on to the menus, its buttons, and what it does without
// its files or without the coins for a spin.
#include <gtest/gtest.h>

#include <set>

#include "WheelFixture.h"
#include "app/CSizeLayer.h"
#include "app/GameApp.h"

namespace {

using wheeltest::kFramesPerSecond;
using wheeltest::WheelTest;

// Every slot a coin prize of its own tier: the stop is seen as the coins arriving.
const std::vector<int> kCoinDay = {0, 1, 0, 2, 3, 4, 6, 28, 25, 0};
// Every slot the free re-spin.
const std::vector<int> kSpinAgainDay(10, 32);

bool Distinct(const ccbLoginEDLayer* wheel) {
    return wheel->PlaceSlot(0) != wheel->PlaceSlot(1) &&
           wheel->PlaceSlot(0) != wheel->PlaceSlot(2) && wheel->PlaceSlot(1) != wheel->PlaceSlot(2);
}

// One spin frame by frame from its first tick: when the reel turned, when it decided, when the
// prize came and when the panel showed.
struct SpinTrace {
    std::vector<int> turns;  // ticks (frames of the reel) that turned it
    int decidedAt = -1;
    int prizeAt = -1, tickAtPrize = -1;
    int announcedAt = -1, tickAtAnnounce = -1;
    bool distinct = true;
    bool ticksOnePerFrame = true;
    bool chosenUnderFrame = false;
};

class WheelReelTest : public WheelTest {
protected:
    // The panel's light shows from its Appear until it has finished.
    static bool Announcing(const ccbLoginEDLayer* wheel) {
        const eng::Node* light = wheel->PrizePanel()->getChildByTag(ccbGetPrizeLayer::kLightTag);
        return light && light->isVisible();
    }
    SpinTrace Trace(ccbLoginEDLayer* wheel) {
        SpinTrace t;
        const int first = StepUntil([wheel] { return wheel->m_iTick == 1; }, 3 * kFramesPerSecond);
        EXPECT_GT(first, 0) << "the reel never starts";
        int money = GameApp::s_Money;
        std::array<int, ccbLoginEDLayer::kPlaces> sprites = wheel->m_iPlaceSprite;
        for (int tick = 1; tick <= 300 && t.announcedAt < 0; ++tick) {
            if (tick > 1) Step(1);
            if (tick <= ccbLoginEDLayer::kPrizeTick && wheel->m_iTick != tick) {
                t.ticksOnePerFrame = false;
            }
            if (wheel->m_iPlaceSprite != sprites) t.turns.push_back(tick);
            sprites = wheel->m_iPlaceSprite;
            if (wheel->m_bDecided && t.decidedAt < 0) t.decidedAt = tick;
            t.distinct = t.distinct && Distinct(wheel);
            if (GameApp::s_Money != money && t.prizeAt < 0) {
                t.prizeAt = tick;
                t.tickAtPrize = wheel->m_iTick - 1;  // the stop counts on after granting
                t.chosenUnderFrame = wheel->PlaceSlot(1) == wheel->m_iChosen;
            }
            if (Announcing(wheel)) {
                t.announcedAt = tick;
                t.tickAtAnnounce = wheel->m_iTick;
            }
        }
        return t;
    }
};

TEST_F(WheelReelTest, TurnsEverySevenTicksDecidesAfterTick112AndStopsUnderTheFrame) {
    // With seeds 8, 40 and 10 the turn meant to bring the choice under the frame collides once,
    // twice and four times, and the choice is made again.
    for (long seed : {2L, 3L, 5L, 8L, 40L, 10L}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        srand48(seed);
        GameApp::s_PrizeFree = 1;
        SaveSlots(kCoinDay);
        ccbLoginEDLayer* wheel = OpenWheel();
        ASSERT_NE(wheel, nullptr);
        wheel->OnStart(nullptr);
        SpinTrace t = Trace(wheel);
        EXPECT_TRUE(t.ticksOnePerFrame);
        EXPECT_TRUE(t.distinct) << "a slot shown at two places";
        ASSERT_GE(t.turns.size(), 18u);
        for (size_t i = 0; i < t.turns.size(); ++i) EXPECT_EQ(t.turns[i], 7 * int(i + 1));
        EXPECT_EQ(t.decidedAt, 119);
        // The chosen slot comes in at place 0 and one more turn brings it under the frame;
        // a collision on that turn makes the choice again and adds a turn.
        EXPECT_EQ(t.prizeAt, t.turns.back() + 1);
        EXPECT_EQ(t.tickAtPrize, ccbLoginEDLayer::kPrizeTick);
        EXPECT_TRUE(t.chosenUnderFrame);
        EXPECT_EQ(t.tickAtAnnounce, ccbLoginEDLayer::kAnnounceTick);
        // The glow's 50 ticks: from 120, counted on the granting tick, to 170.
        EXPECT_EQ(t.announcedAt, t.prizeAt + 49);
        EXPECT_EQ(wheel->PrizePanel()->GetPrize(), wheel->Slot(wheel->m_iChosen).index);
        wheel->removeFromParent();
    }
}

TEST_F(WheelReelTest, ADamagedSavedDayStillStops) {
    struct Case {
        const char* name;
        std::vector<int> day;
    };
    const Case cases[] = {
        // Every slot a tier-3 row of chance 0: no pass of the choice has a taker.
        {"no slot kept", std::vector<int>(10, 6)},
        // Only slot 1 is ever kept, and it is often in view when the choice is made.
        {"one slot kept", {6, 0, 6, 6, 6, 6, 6, 6, 6, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (long seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed));
            srand48(seed);
            GameApp::s_PrizeFree = 1;
            SaveSlots(c.day);
            ccbLoginEDLayer* wheel = OpenWheel();
            ASSERT_NE(wheel, nullptr);
            wheel->OnStart(nullptr);
            SpinTrace t = Trace(wheel);
            EXPECT_GT(t.announcedAt, 0);
            EXPECT_TRUE(t.distinct);
            EXPECT_EQ(wheel->PlaceSlot(1), wheel->m_iChosen);
            wheel->removeFromParent();
        }
    }
}

TEST_F(WheelReelTest, ThePrizeIsSavedAndTheKeysComeBackThreeSecondsAfterThePanel) {
    SaveSlots(kCoinDay);
    ccbLoginEDLayer* wheel = OpenWheel();
    ASSERT_NE(wheel, nullptr);
    EXPECT_TRUE(m_title->m_bWheelActive);
    EXPECT_EQ(m_title->calls, std::vector<std::string>{"initKey(1)"});
    wheel->OnStart(nullptr);
    EXPECT_EQ(GameApp::s_PrizeFree, 0);
    SpinTrace t = Trace(wheel);
    ASSERT_GT(t.announcedAt, 0);
    EXPECT_EQ(StoredInt("a"), GameApp::s_Money);
    EXPECT_EQ(StoredInt("t"), 0);
    m_title->calls.clear();
    Step(3 * kFramesPerSecond - 2);
    EXPECT_TRUE(m_title->calls.empty());
    Step(4);
    EXPECT_EQ(m_title->calls, (std::vector<std::string>{"initKey(0)", "backCallBack(true)"}));
    EXPECT_FALSE(m_title->m_bWheelActive);
    // The panel finishes 1.5 s after its timeline: the wheel then closes and frees the title.
    const int closed = StepUntil([wheel] { return !wheel->isVisible(); }, 4 * kFramesPerSecond);
    EXPECT_GT(closed, 0);
    EXPECT_FALSE(m_title->m_bEntering);
    EXPECT_FALSE(m_title->m_bPrizeUp);
    EXPECT_EQ(wheel->getChildByTag(ccbLoginEDLayer::kShadeTag), nullptr);
    EXPECT_FALSE(wheel->isScheduled("Timer"));
}

TEST_F(WheelReelTest, TheReSpinIsFreeAndKeepsTheKeys) {
    SaveSlots(kSpinAgainDay);
    GameApp::s_Money = 1000;
    ccbLoginEDLayer* wheel = OpenWheel();
    ASSERT_NE(wheel, nullptr);
    wheel->OnStart(nullptr);
    m_title->calls.clear();
    for (int spin = 0; spin < 2; ++spin) {
        SCOPED_TRACE("spin " + std::to_string(spin));
        SpinTrace t = Trace(wheel);
        ASSERT_GT(t.announcedAt, 0);
        EXPECT_EQ(wheel->Slot(wheel->m_iChosen).kind, loginwheel::kPrizeSpinAgain);
        // After the panel the reel starts again by itself.
        const int again = StepUntil([wheel] { return wheel->m_iTick == 0; }, 5 * kFramesPerSecond);
        EXPECT_GT(again, 0);
    }
    EXPECT_EQ(GameApp::s_Money, 1000);
    EXPECT_TRUE(m_title->calls.empty()) << m_title->calls.front();
    EXPECT_TRUE(m_title->m_bWheelActive);
    EXPECT_TRUE(wheel->isVisible());
}

TEST_F(WheelReelTest, ATutorialPlayerCannotCloseItAndGoesOnToTheShop) {
    GameApp::s_FirstLogin = 2;
    SaveSlots(kCoinDay);
    ccbLoginEDLayer* wheel = OpenWheel();
    ASSERT_NE(wheel, nullptr);
    wheel->OnBack(nullptr);
    EXPECT_FALSE(wheel->m_bSpinning);
    EXPECT_TRUE(m_title->m_bPrizeUp);
    wheel->OnStart(nullptr);
    ASSERT_GT(Trace(wheel).announcedAt, 0);
    const int left = StepUntil([] { return GameApp::s_FirstLogin != 2; }, 5 * kFramesPerSecond);
    ASSERT_GT(left, 0);
    EXPECT_EQ(GameApp::s_FirstLogin, 3);
    EXPECT_EQ(StoredInt("f"), 3);
    Step(1);
    eng::Node* scene = eng::Director::instance().getRunningScene();
    ASSERT_NE(scene, nullptr);
    const MenuLoading* loading = nullptr;
    for (eng::Node* child : scene->getChildren()) {
        if (auto* l = dynamic_cast<MenuLoading*>(child)) loading = l;
    }
    ASSERT_NE(loading, nullptr) << "the menu scene is not running";
    EXPECT_EQ(loading->GetPage(), 0);
    EXPECT_EQ(loading->GetDifficult(), 0);
    EXPECT_TRUE(loading->IsShop());
}

TEST_F(WheelReelTest, APaidSpinNeedsItsCoins) {
    struct Case {
        const char* name;
        int free, money;
        bool spins;
        int moneyAfter;
    };
    const Case cases[] = {
        {"free with no coins", 1, 0, true, 0},
        {"paid with 300 coins", 0, 300, false, 300},
        {"paid with 500 coins", 0, 500, true, 0},
        {"paid with 800 coins", 0, 800, true, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ccbLoginEDLayer* wheel = OpenWheel();
        ASSERT_NE(wheel, nullptr);
        GameApp::s_PrizeFree = c.free;
        GameApp::s_Money = c.money;
        m_title->calls.clear();
        wheel->OnStart(nullptr);
        EXPECT_EQ(wheel->m_bSpinning, c.spins);
        EXPECT_EQ(GameApp::s_Money, c.moneyAfter);
        EXPECT_EQ(GameApp::s_PrizeFree, 0);
        EXPECT_EQ(wheel->Grid()->getChildByTag(ccbLoginEDLayer::kHintTag) == nullptr, c.spins);
        EXPECT_EQ(m_title->calls.size(), c.spins ? 1u : 0u);
        wheel->removeFromParent();
    }
}

TEST_F(WheelReelTest, ClosingUnspunFreesTheTitleAndGivesTheKeysBackAfterASecond) {
    ccbLoginEDLayer* wheel = OpenWheel();
    ASSERT_NE(wheel, nullptr);
    m_title->calls.clear();
    wheel->OnBack(nullptr);
    EXPECT_TRUE(wheel->m_bSpinning);
    EXPECT_FALSE(m_title->m_bEntering);
    EXPECT_FALSE(m_title->m_bPrizeUp);
    EXPECT_EQ(wheel->getChildByTag(ccbLoginEDLayer::kShadeTag), nullptr);
    EXPECT_EQ(m_title->calls, std::vector<std::string>{"clearAllKey"});
    wheel->OnStart(nullptr);
    EXPECT_EQ(GameApp::s_PrizeFree, 1) << "no spin while closing";
    Step(kFramesPerSecond * 11 / 10 + 2);
    EXPECT_EQ(m_title->calls,
              (std::vector<std::string>{"clearAllKey", "initKey(0)", "backCallBack(true)"}));
    EXPECT_FALSE(m_title->m_bWheelActive);
    // The board has left the screen.
    EXPECT_GT(wheel->Grid()->convertToWorldSpace(eng::Vec2()).y, 480.f);
}

TEST_F(WheelReelTest, TheFilesButtonsSpinAndClose) {
    ccbLoginEDLayer* wheel = OpenWheel();
    ASSERT_NE(wheel, nullptr);
    Tap(eng::Vec2(50, 440));
    EXPECT_FALSE(m_title->m_bPrizeUp) << "the cross closes it";
    wheel->removeFromParent();
    m_title->m_bPrizeUp = true;
    wheel = OpenWheel();
    ASSERT_NE(wheel, nullptr);
    Tap(eng::Vec2(275, 100));
    EXPECT_TRUE(wheel->m_bSpinning) << "SPIN starts it";
    EXPECT_TRUE(m_title->m_bPrizeUp);
}

TEST_F(WheelReelTest, WithoutItsFileNoWheelOpens) {
    RemoveFromFolder("22.ccbi");
    EXPECT_EQ(Wheel(), nullptr);
    EXPECT_EQ(ccbLoginEDLayer::s_pccbLoginEDLayer, nullptr);
}

TEST_F(WheelReelTest, WithoutThePrizePanelThePrizeIsPaidAndTheTitleFreed) {
    RemoveFromFolder("23.ccbi");
    SaveSlots(kCoinDay);
    GameApp::s_Money = 0;
    ccbLoginEDLayer* wheel = OpenWheel();
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->PrizePanel(), nullptr);
    wheel->OnStart(nullptr);
    const int closed = StepUntil([wheel] { return !wheel->isVisible(); }, 6 * kFramesPerSecond);
    ASSERT_GT(closed, 0);
    EXPECT_GT(GameApp::s_Money, 0);
    EXPECT_FALSE(m_title->m_bPrizeUp);
    Step(3 * kFramesPerSecond + 2);
    EXPECT_FALSE(m_title->m_bWheelActive);
    EXPECT_EQ(m_title->calls.back(), "backCallBack(true)");
}

TEST_F(WheelReelTest, OpeningShowsTheDaysCostAndThirdDayGift) {
    struct Case {
        const char* name;
        int free, dayNum, weaponOwned;
        const char* cost;
        int marks;
        std::vector<std::string> pictures;
    };
    const Case cases[] = {
        {"day 2, gun not owned",
         1,
         2,
         0,
         "tu16/mianfei.png",
         1,
         {"tu16/qiang1.png", "tu16/qiang2.png", "tu16/santian.png"}},
        {"day 1, gun owned, paid",
         0,
         1,
         1,
         "tu16/500.png",
         2,
         {"tu16/qian.png", "tu16/jiangli500.png"}},
        {"a counter below 0", 1, -5, 0, "tu16/mianfei.png", 3, {"tu16/santian.png"}},
        {"a counter above 3", 1, 9, 0, "tu16/mianfei.png", 0, {"tu16/santian.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameApp::s_PrizeDayNum = c.dayNum;
        GameApp::s_WeaponOwn[7] = c.weaponOwned;
        ccbLoginEDLayer* wheel = Wheel();
        ASSERT_NE(wheel, nullptr);
        wheel->initPrize();
        GameApp::s_PrizeFree = c.free;
        wheel->Appear();
        EXPECT_TRUE(Shows(wheel->Grid()->getChildByTag(ccbLoginEDLayer::kCostTag), c.cost));
        int marks = 0;
        std::set<std::string> shown;
        for (eng::Node* child : wheel->ThirdDayPanel()->getChildren()) {
            marks += Shows(child, "tu16/an.png");
            for (const std::string& p : c.pictures) {
                if (Shows(child, p)) shown.insert(p);
            }
            if (Shows(child, "tu16/qiang2.png")) {
                EXPECT_GT(child->getNumberOfRunningActions(), 0) << "the gun's light pulses";
            }
        }
        EXPECT_EQ(marks, c.marks);
        EXPECT_EQ(shown, std::set<std::string>(c.pictures.begin(), c.pictures.end()));
        // The file's "come back tomorrow" ribbon stays hidden; the board's parts show.
        for (eng::Node* child : wheel->getChildren()) {
            if (Shows(child, "layout/22/tomorrow.png")) {
                EXPECT_FALSE(child->isVisible());
            }
        }
        EXPECT_TRUE(wheel->Reel()->getParent()->isVisible());
        EXPECT_TRUE(wheel->Grid()->isVisible());
        // The reel shows three different slots, one of 0-2, 3-5 and 6-8.
        for (int p = 0; p < ccbLoginEDLayer::kPlaces; ++p) {
            EXPECT_EQ(wheel->PlaceSlot(p) / 3, p);
        }
        wheel->removeFromParent();
    }
}

}  // namespace
