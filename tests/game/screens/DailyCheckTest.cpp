// The title screen's daily check on a fixed clock in UTC: the consecutive-day count with its
// restart and its third-day gift (kept in storage at once), the same-day rule, damaged stored
// dates and counts, and a title whose wheel cannot be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TitleFixture.h"
#include "screens/ccbLoginEDLayer.h"
#include "support/TempFolder.h"

namespace titletest {
namespace {

// The stamp counts hours, so one day is a step of 24: kMarch1st - 24 is the midnight of 28
// February.
constexpr int kMarch1st = DayStamp(kMarch1st2025);

struct Visit {
    const char* day;
    int counted;  // s_PrizeDayNum after the check
};

// Today's stamp is whole hours since the epoch less the local hour: the day's midnight.
TEST_F(TitleTest, TodaysStampIsTheHourOfItsMidnight) {
    // The first minute, a morning hour and the last minute of one day. At 23:59 the whole hours
    // are 23 past midnight and the local hour is 23, so the difference is midnight's stamp again.
    for (const char* at : {"2025-03-01 00:00", "2025-03-01 09:00", "2025-03-01 23:59"}) {
        SCOPED_TRACE(at);
        ASSERT_TRUE(eng::Clock::instance().fixAt(at));
        EXPECT_EQ(LoginMenu::TodayStamp(), kMarch1st);
    }
}

// Each case plays four days in a row on one record: only the director is reset between visits, so
// the count in GameApp carries over from one title to the next.
TEST_F(TitleTest, ThreeDaysInARowGiveTheGiftAndAFourthCountsAsOne) {
    struct Case {
        const char* name;
        bool owned;
        int rounds, coins;  // weapon 7's rounds and the coins after the third day
    };
    // Without weapon 7 the gift is the weapon with 150 rounds, and the coins stay at 1000. With
    // it, the 20 rounds stay and 1000 coins become 1500.
    const Case cases[] = {{"weapon 7 not owned", false, 150, 1000},
                          {"weapon 7 owned", true, 20, 1500}};
    const Visit visits[] = {{"2025-03-01 09:00", 1},
                            {"2025-03-02 10:00", 2},
                            {"2025-03-03 08:30", 3},
                            {"2025-03-04 09:00", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameApp::s_DateMonth = GameApp::s_DateDay = GameApp::s_PrizeDayNum = 0;
        GameApp::s_WeaponOwn[kGiftWeapon] = c.owned;
        GameApp::s_BulletNum[kGiftWeapon] = c.owned ? 20 : 0;
        GameApp::s_Money = 1000;
        // Puts the starting values in storage, so that a gift given only in memory would show up
        // below: LoadAll would then bring back 1000 coins in place of 1500.
        GameApp::SaveAll();
        for (const Visit& v : visits) {
            SCOPED_TRACE(v.day);
            eng::Director::instance().reset();
            ASSERT_NE(Build(v.day), nullptr);
            EXPECT_EQ(GameApp::s_PrizeDayNum, v.counted);
            if (v.counted != 3) continue;
            // Kept at once: what storage holds is what the next start loads.
            GameApp::s_WeaponOwn[kGiftWeapon] = 0;
            GameApp::s_BulletNum[kGiftWeapon] = 0;
            GameApp::s_Money = 0;
            // The three fields were set to 0 just before, so the values checked next can only come
            // from storage. The count and date are loaded again too, and the fourth visit goes on
            // from them.
            GameApp::LoadAll();
            EXPECT_EQ(GameApp::s_WeaponOwn[kGiftWeapon], 1);
            EXPECT_EQ(GameApp::s_BulletNum[kGiftWeapon], c.rounds);
            EXPECT_EQ(GameApp::s_Money, c.coins);
        }
    }
}

TEST_F(TitleTest, StoredDaysAndCountsDecideTheCount) {
    struct Case {
        const char* name;
        int storedStamp, month, day, count;
        int counted;
    };
    // A stored stamp may lie 30 above today's and still continue the count; 31 restarts it. The
    // damaged counts -5 and 7 both end at 1, while the same day leaves 2 at 2.
    const Case cases[] = {
        {"yesterday", kMarch1st - 24, 2, 28, 1, 2},
        {"a stamp 30 above today", kMarch1st + 30, 2, 28, 1, 2},
        {"a stamp 31 above today restarts", kMarch1st + 31, 2, 28, 2, 1},
        {"a stamp far in the future restarts", 2147483647, 2, 28, 2, 1},
        {"a date that names no day", kMarch1st - 24, 13, 40, 1, 2},
        {"a count below 0", kMarch1st - 24, 2, 28, -5, 1},
        {"a count above 3", kMarch1st - 24, 2, 28, 7, 1},
        {"the same day", kMarch1st, 3, 1, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // s_DateYear holds the day's stamp in hours, not a year; the month and day are kept beside
        // it.
        GameApp::s_DateYear = c.storedStamp;
        GameApp::s_DateMonth = c.month;
        GameApp::s_DateDay = c.day;
        GameApp::s_PrizeDayNum = c.count;
        eng::Director::instance().reset();
        LoginMenu* title = Build();
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(GameApp::s_PrizeDayNum, c.counted);
        EXPECT_EQ(GameApp::s_DateMonth, 3);
        EXPECT_EQ(GameApp::s_DateDay, 1);
    }
}

TEST_F(TitleTest, TheSameDayOpensTheWheelOnlyForTheTutorialsPlayer) {
    for (int stage : {kSameDayStage, kAfterTutorial}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        GameApp::s_FirstLogin = stage;
        GameApp::s_DateYear = kMarch1st;
        GameApp::s_DateMonth = 3;
        GameApp::s_DateDay = 1;
        GameApp::s_PrizeDayNum = 2;
        GameApp::s_PrizeFree = 0;
        eng::Director::instance().reset();
        LoginMenu* title = Build();
        ASSERT_NE(title, nullptr);
        // The wheel exists at both stages, so the flags below tell a wheel that was opened from
        // one that was only built.
        ASSERT_NE(title->Wheel(), nullptr);
        const bool wheel = stage == kAfterTutorial;
        EXPECT_EQ(title->m_bPrizeUp, wheel);
        EXPECT_EQ(title->m_bEntering, wheel);
        EXPECT_EQ(GameApp::s_PrizeFree, wheel ? 1 : 0);
        EXPECT_EQ(GameApp::s_PrizeDayNum, 2);
    }
}

// Only the title's own files: the wheel and its panel are missing.
class TitleWithoutWheel : public TitleTest {
protected:
    void SetUp() override {
        TitleTest::SetUp();
        namespace fs = std::filesystem;
        // The recursive option lets one call copy a single file or a whole folder. The parent is
        // made first because the copy does not create missing parent folders.
        for (const char* item : {"11.ccbi", "layout/11", "21.ccbi", "layout/21"}) {
            const fs::path to = fs::path(m_assets.path()) / item;
            fs::create_directories(to.parent_path());
            fs::copy(fs::path(QB_ASSETS_DIR) / item, to, fs::copy_options::recursive);
        }
        eng::FileUtils::instance().setAssetRoot(m_assets.path());
    }
    testsupport::TempFolder m_assets;
};

TEST_F(TitleWithoutWheel, TheDayIsCountedAndKeptAndTheTitleStaysUsable) {
    GameApp::s_DateYear = kMarch1st - 24;
    GameApp::s_DateMonth = 2;
    GameApp::s_DateDay = 28;
    GameApp::s_PrizeDayNum = 1;
    testing::internal::CaptureStderr();
    LoginMenu* title = BuildAtRest();
    std::string log = testing::internal::GetCapturedStderr();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Wheel(), nullptr);
    EXPECT_NE(log.find("no login wheel"), std::string::npos);
    EXPECT_FALSE(title->m_bPrizeUp);
    EXPECT_FALSE(title->m_bEntering);
    EXPECT_EQ(title->KeyMode(), LoginMenu::kKeyTitle);
    GameApp::s_PrizeDayNum = 0;
    GameApp::s_DateDay = 0;
    GameApp::LoadAll();
    EXPECT_EQ(GameApp::s_PrizeDayNum, 2);
    EXPECT_EQ(GameApp::s_DateDay, 1);
    EXPECT_EQ(GameApp::s_DateYear, kMarch1st);
}

}  // namespace
}  // namespace titletest

namespace titletest {
namespace {

// A new day's title with its wheel up and holding the keys.
class TitleWithWheel : public TitleTest {
protected:
    // A stored 28 February makes 1 March a new day, which raises the wheel. The half second beyond
    // kKeysAfterAppear leaves room for the wheel to take the keys. A failed check here does not
    // stop the test, so callers still test the pointer.
    LoginMenu* Open() {
        GameApp::s_DateMonth = 2;
        GameApp::s_DateDay = 28;
        LoginMenu* title = Build();
        Frames(int(ccbLoginEDLayer::kKeysAfterAppear * kSecond) + kSecond / 2);
        EXPECT_TRUE(title && title->Wheel() && title->m_bWheelActive);
        return title;
    }
};

TEST_F(TitleWithWheel, EveryKeyAndTouchStartsTheWheel) {
    struct Case {
        const char* name;
        std::optional<BkeyCode> key;  // else a tap on the title
    };
    const Case cases[] = {{"OK", BKEY_OK},
                          {"BACK", BKEY_BACK},
                          {"LEFT", BKEY_LEFT},
                          {"digit 5", BKEY_5},
                          {"a tap", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Director::instance().reset();
        // Cleared so that the 1 checked after Open is the free spin this title gave, not one left
        // by the case before.
        GameApp::s_PrizeFree = 0;
        LoginMenu* title = Open();
        ASSERT_NE(title, nullptr);
        ASSERT_EQ(GameApp::s_PrizeFree, 1);
        ASSERT_FALSE(title->Wheel()->m_bSpinning);
        if (c.key) {
            Stroke(*c.key);
        } else {
            Tap(eng::Vec2(600.f, 300.f));
        }
        Frames(1);
        EXPECT_TRUE(title->Wheel()->m_bSpinning);
        EXPECT_EQ(GameApp::s_PrizeFree, 0);  // the day's free spin is used
        EXPECT_FALSE(title->m_bExitOpen);
    }
}

TEST_F(TitleWithWheel, ItsCloseItemTakesTheTouchBeforeTheTitle) {
    LoginMenu* title = Open();
    ASSERT_NE(title, nullptr);
    // This point lies on the wheel's close item. A tap elsewhere starts the spin, so a free spin
    // still at 1 and a tick still at 0 show that the title did not get this touch as well.
    Tap(eng::Vec2(50.f, 440.f));
    EXPECT_FALSE(title->m_bPrizeUp);
    EXPECT_EQ(GameApp::s_PrizeFree, 1);  // closed unspun
    EXPECT_EQ(title->Wheel()->m_iTick, 0);
    // The keys come back only after kKeysAfterClose; the two extra frames make up for the rounding
    // down to whole frames.
    Frames(int(ccbLoginEDLayer::kKeysAfterClose * kSecond) + 2);
    EXPECT_FALSE(title->m_bWheelActive);
    EXPECT_EQ(title->KeyMode(), LoginMenu::kKeyTitle);
    EXPECT_EQ(title->getItemNum(), 1);
}

TEST_F(TitleWithWheel, TheTitlesButtonsWaitForTheWheel) {
    LoginMenu* title = Open();
    ASSERT_NE(title, nullptr);
    // The handlers are called directly, with no touch or key in between, so each one must itself
    // refuse to act while the wheel is up.
    for (void (LoginMenu::*press)(eng::Ref*) :
         {&LoginMenu::OnExitGame, &LoginMenu::OnAchieve, &LoginMenu::OnBack, &LoginMenu::OnShop}) {
        (title->*press)(nullptr);
        EXPECT_FALSE(title->m_bExitOpen);
        EXPECT_FALSE(title->m_bAchieveShown);
        EXPECT_FALSE(MainMenu::m_bShop);
        EXPECT_TRUE(title->m_bPrizeUp);
    }
}

}  // namespace
}  // namespace titletest
