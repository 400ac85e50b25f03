// The level's outcome on levels of the content pack: the walk-out and the section switch, the
// win of each level kind, the boss arena, the stars and tasks, the limit boards, and the guards
// that keep a dead hero's level from being won.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DamageFixture.h"
#include "app/LevelRanges.h"
#include "app/common.h"
#include "engine/scene/Node.h"
#include "engine/storage/Settings.h"
#include "overlays/ccbGameoverMenu.h"
#include "screens/ccbChoseHero.h"
#include "support/SettingsFolder.h"

namespace {

constexpr int kSwitchFrames = 160;  // in for 1.1 s, out for 1 s

class WinTest : public damagetest::DamageTest {
protected:
    CGameControler* Play(int level) {
        CGameControler* game = Start(level);
        game->GameLoadingSecond();
        game->GameStart();
        game->m_fHeroX = damagetest::kHeroX;
        game->m_fHeroY = damagetest::kHeroY;
        game->m_fHeroScreenX = damagetest::kHeroX;
        game->m_iSectionQuota = 0;
        return game;
    }
    float Width() const { return float(m_game->m_iMapScreens) * eng::kDesignWidth; }
    // The hero at map x, the camera following as far as the map lets it.
    void PlaceHero(float x) {
        m_game->m_fHeroX = x;
        m_game->m_fHeroScreenX = std::max(400.f, x - (Width() - 800.f));
    }
    bool ResultShown() const { return m_game->getChildByTag(CGameControler::kResultShadeTag); }

    testsupport::SettingsFolder m_settings;
};

TEST_F(WinTest, APlainLevelWalksOutSwitchesAndIsWonAtItsLastSectionsEnd) {
    CGameControler* game = Play(0);
    ASSERT_EQ(game->m_iSectionCount, 3);
    for (int section = 0; section < 3; ++section) {
        SCOPED_TRACE(section);
        EXPECT_EQ(game->m_iSectionIndex, section);
        PlaceHero(Width() - 101.f);
        game->WinCheck();
        EXPECT_FALSE(game->m_bWalkOut);
        PlaceHero(Width() - 99.f);
        game->WinCheck();
        EXPECT_TRUE(game->m_bWalkOut);
        // The walk-out frames carry the hero out by themselves.
        for (int i = 0; i < 40 && !game->m_bStopped && !game->m_bWon; ++i)
            game->Timer(eng::kFrameInterval);
        if (section < 2) {
            EXPECT_TRUE(game->m_bStopped);
            Frames(kSwitchFrames);
            EXPECT_FALSE(game->m_bWalkOut);
            EXPECT_FALSE(game->m_bStopped);
            game->m_iSectionQuota = 0;
            game->m_iHealth = 100;
        }
    }
    EXPECT_TRUE(game->m_bWon);
    EXPECT_EQ(game->m_iWinCountdown, 100);
    for (int i = 0; i < 99; ++i) game->Timer(eng::kFrameInterval);
    EXPECT_FALSE(ResultShown());
    game->Timer(eng::kFrameInterval);
    EXPECT_TRUE(ResultShown());
    EXPECT_TRUE(game->m_bStopped);
    EXPECT_TRUE(game->m_pGameoverMenu->IsWon());
}

TEST_F(WinTest, NothingEndsWhileTheSectionsQuotaStands) {
    CGameControler* game = Play(0);
    game->m_iSectionQuota = 2;
    PlaceHero(Width() - 50.f);
    game->WinCheck();
    EXPECT_FALSE(game->m_bWalkOut);
    game->m_iSectionQuota = 0;
    game->WinCheck();
    EXPECT_TRUE(game->m_bWalkOut);
}

TEST_F(WinTest, SurvivalIsWonAtTheFirstGroundedFrameWithTheBoardAtZero) {
    CGameControler* game = Play(7);
    EXPECT_TRUE(game->m_bLimitIntro);
    EXPECT_FALSE(game->m_bNpcTalkStarted);
    // The count-up: two a frame up to the 105 s of chapter 1.
    int frames = 0;
    while (!game->LimitInit()) ++frames;
    EXPECT_EQ(frames, 52);
    EXPECT_EQ(game->m_iLimitLeft, 105);
    EXPECT_TRUE(game->m_bNpcTalkStarted);
    EXPECT_FALSE(game->m_bLimitIntro);
    game->m_iTimeBlocks = 1;
    game->m_iTimeFrames = 45 * 60;
    game->LimitUpdata();
    EXPECT_EQ(game->m_iLimitLeft, 0);
    game->m_iTimeBlocks = 2;
    game->LimitUpdata();
    EXPECT_EQ(game->m_iLimitLeft, 0);  // never below 0
    game->WinCheck();
    EXPECT_TRUE(game->m_bWon);
    EXPECT_EQ(game->m_iWinCountdown, 10);
}

TEST_F(WinTest, TheDistanceBoardCountsWhatIsLeftOfTheSection) {
    CGameControler* game = Play(9);
    ASSERT_TRUE(game->m_bLimitIntro);
    int expected = int((Width() - game->m_fHeroX - 100.f) / 20.f);
    while (!game->LimitInit()) {
    }
    EXPECT_EQ(game->m_iLimitLeft, expected);
    PlaceHero(Width() - 300.f);
    game->LimitUpdata();
    EXPECT_EQ(game->m_iLimitLeft, 10);
}

TEST_F(WinTest, EscortIsWonAfterItsThirdWave) {
    CGameControler* game = Play(2);
    game->m_iWave = 3;
    game->WinCheck();
    EXPECT_FALSE(game->m_bWon);
    game->m_iWave = 4;
    game->WinCheck();
    EXPECT_TRUE(game->m_bWon);
    EXPECT_EQ(game->m_iWinCountdown, 100);
}

TEST_F(WinTest, TheSecondSetEndsOnlyThroughItsBoss) {
    CGameControler* game = Play(55);
    PlaceHero(Width() + 10.f);
    game->WinCheck();
    EXPECT_FALSE(game->m_bWon);
    EXPECT_FALSE(game->m_bWalkOut);
    EXPECT_FALSE(game->m_bInBossArena);
}

TEST_F(WinTest, TheBossTriggerStopsAtTheArena) {
    for (int level : {5, 49}) {
        SCOPED_TRACE(level);
        CGameControler* game = Play(level);
        if (level == 5) {
            // A boss level's last section holds the arena.
            game->m_iSectionIndex = game->m_iSectionCount - 1;
        }
        game->m_fHeroY = 100.f;
        PlaceHero(Width() - 800.f);
        game->WinCheck();
        EXPECT_FALSE(game->m_bInBossArena);
        PlaceHero(Width() - 500.f);
        game->WinCheck();
        EXPECT_TRUE(game->m_bInBossArena);
        EXPECT_TRUE(game->m_bCameraToArena);
        EXPECT_EQ(game->GetFront()->GetObjectNum(), 0);
        EXPECT_EQ(game->getControl(), level != 5);
        // The camera pans to the last screen and the level waits there.
        for (int i = 0; i < 200; ++i) game->Timer(eng::kFrameInterval);
        EXPECT_FLOAT_EQ(game->m_fHeroX - game->m_fHeroScreenX, Width() - 800.f);
        EXPECT_FALSE(game->m_bWon);
    }
}

TEST_F(WinTest, ADeadHeroIsNeverWon) {
    // A death during the win countdown: the loss is the level's only end.
    CGameControler* game = Play(0);
    game->m_bWon = true;
    game->m_iWinCountdown = 1;
    game->m_bHeroDead = true;
    game->Timer(eng::kFrameInterval);
    EXPECT_FALSE(ResultShown());
    EXPECT_EQ(game->m_iWinCountdown, 1);
    // And landing dead after a survival level's time ran out wins nothing either.
    game = Play(7);
    game->m_bHeroDead = true;
    game->m_iLimitLeft = 0;
    game->WinCheck();
    EXPECT_FALSE(game->m_bWon);
}

TEST_F(WinTest, StarsFromTheTasksAndNeverFewerThanStored) {
    // Level 0: quick (60 s), kills (its star comes with the kills), finish.
    const struct {
        const char* what;
        int level;
        bool killed;
        int stored;
        int seconds;
        int stars;
        int recorded;
    } cases[] = {
        {"quick, kills and finish", 0, true, 0, 50, 3, 3},
        {"quick and finish", 0, false, 0, 60, 2, 2},
        {"too slow", 0, false, 0, 61, 1, 1},
        {"fewer than stored", 0, false, 3, 61, 1, 3},
        {"a chapter's sixth level", 5, false, 1, 10, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameApp::s_LevelStar[c.level] = c.stored;
        CGameControler* game = Play(c.level);
        game->m_iTaskValue[3] = 1;
        if (c.killed) Kill(AddMonster(0), 3);
        game->m_iTimeFrames = c.seconds * 60;
        game->Win(0.f);
        EXPECT_EQ(game->m_iStars, c.stars);
        EXPECT_EQ(GameApp::s_LevelStar[c.level], c.recorded);
        EXPECT_TRUE(game->m_bStopped);
    }
}

TEST_F(WinTest, AKillTaskAddsItsStarOnce) {
    CGameControler* game = Play(0);
    game->m_iTaskValue[3] = 2;
    for (int i = 0; i < 4; ++i) {
        NextFrame();
        Kill(AddMonster(0), 3);
    }
    EXPECT_EQ(game->m_iStars, 1);
    EXPECT_TRUE(game->m_bTaskDone[3]);
}

TEST_F(WinTest, TheSwitchTakesTheBloodAndHealPicturesWithTheOldMap) {
    CGameControler* game = Play(0);
    game->BeAttack(10);
    game->BeAttack(10);
    game->m_iHealBoxes = 2;
    game->m_iHealth = 0;
    game->DeadCheck();
    ASSERT_EQ(game->BloodCount(), 2);
    ASSERT_TRUE(game->SwitchMapStart());
    Frames(kSwitchFrames);
    EXPECT_EQ(game->m_iSectionIndex, 1);
    EXPECT_EQ(game->BloodCount(), 0);
    // The old pictures' end callbacks would have come now: nothing of them is left to touch.
    Frames(200);
    game->BeAttack(10);
    EXPECT_EQ(game->BloodCount(), 1);
}

// Hero selection follows the tutorial, showing its guide.
TEST_F(WinTest, TheTutorialsWinLeadsToHeroSelectionsGuide) {
    CGameControler* game = Play(kTutorialLevel);
    GameApp::s_FirstLogin = 0;
    game->Win(0.f);
    eng::Scene* next = eng::Director::instance().getNextScene();
    ASSERT_NE(next, nullptr);
    ASSERT_NE(ccbChoseHero::s_pccbChoseHero, nullptr);
    EXPECT_EQ(ccbChoseHero::s_pccbChoseHero->getParent()->getParent(), next);
    EXPECT_TRUE(ccbChoseHero::s_pccbChoseHero->m_bGuide);
}

TEST_F(WinTest, TheTutorialsWinStoresTheStageAfterTheRewards) {
    CGameControler* game = Play(kTutorialLevel);
    GameApp::s_FirstLogin = 0;
    // The stage is stored after the rewards it guards.
    std::vector<std::string> saved;
    common::SetSaveObserver(
        [&saved](const std::string& key, const std::string&) { saved.push_back(key); });
    game->Win(0.f);
    common::SetSaveObserver(nullptr);
    EXPECT_EQ(GameApp::s_FirstLogin, 2);
    EXPECT_EQ(eng::Settings::instance().getString("f"), "2");
    auto at = [&saved](const char* key) {
        return std::find(saved.begin(), saved.end(), key) - saved.begin();
    };
    ASSERT_LT(at("c"), std::ptrdiff_t(saved.size()));  // the grenades, with the status
    EXPECT_LT(at("c"), at("f"));
}

}  // namespace
