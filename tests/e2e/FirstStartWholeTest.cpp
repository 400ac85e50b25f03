// A new player's whole first start in one run by the remote's keys alone, from an empty save
// folder to level 0: the comic, the tutorial with the first-run hero, hero selection in guide
// mode, the first-login scene and its wheel, the shop tutorial, the chapter view and the level
// menu, with the scene, the guide's stage and the stored stage at every step, and the tutorial's
// rewards kept from its end to level 0 and on storage.
#include <gtest/gtest.h>

#include <string>

#include "E2eSupport.h"

namespace {

using e2e::TempFolder;

constexpr int kNoGuide = -1;  // no level is running
constexpr int kRewardGun = 3;
constexpr int kGrenadeReward = 10;
constexpr int kRewardRounds = 140;

struct Step {
    const char* state;
    const char* scene;
    int guideStage;
    int stored;  // the record's stage
};

// In play order; the guide's stage is the level's, only while one runs.
const Step kSteps[] = {
    {"logo", "logo", kNoGuide, 0},
    {"white", "WhiteScreen", kNoGuide, 0},
    {"comic", "ComicLayer", kNoGuide, 0},
    {"comic_running", "ComicLayer", kNoGuide, 0},
    {"loaded", "CGameControler", 0, 0},
    {"walkhint", "CGameControler", 1, 0},
    {"jumphint", "CGameControler", 2, 0},
    {"attackhint", "CGameControler", 4, 0},
    {"cleared", "CGameControler", 6, 0},
    {"grenadehint", "CGameControler", 8, 0},
    {"skill", "CGameControler", 11, 0},
    {"bosstalk", "CGameControler", 12, 0},
    {"refilled", "CGameControler", 12, 0},
    {"supplytalk", "CGameControler", 13, 0},
    {"trial", "CGameControler", 13, 0},
    {"fallen", "CGameControler", 14, 0},
    {"dropped", "CGameControler", 20, 0},
    {"picked", "CGameControler", 20, 0},
    {"heroes", "ccbChoseHero", kNoGuide, 2},
    {"show_piece", "ccbChoseHero", kNoGuide, 2},
    {"splash", "FirstLogin", kNoGuide, 2},
    {"title", "FirstLogin", kNoGuide, 2},
    {"prize", "FirstLogin", kNoGuide, 2},
    {"shop_opened", "MainMenu", kNoGuide, 3},
    {"shop_upgraded", "MainMenu", kNoGuide, 3},
    {"shop_list", "MainMenu", kNoGuide, 4},
    {"level_menu", "MainMenu", kNoGuide, 4},
    {"level_start", "CGameControler", 0, 5},
    {"level0", "CGameControler", 0, 5},
};

class FirstStartWhole : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_folder = new TempFolder();
        const std::string script =
            std::string(QB_TEST_DATA_DIR) + "/e2e/scripts/first_start_whole.txt";
        e2e::Result r = e2e::run({"--headless", "--seed", "20240501", "--clock", "2025-03-01 09:00",
                                  "--script", script, "--out", *s_folder / "out", "--save-dir",
                                  *s_folder / "save", "--assets", QB_ASSETS_DIR},
                                 *s_folder);
        if (r.status != 0) s_failure = r.err.empty() ? "the run failed" : r.err;
    }
    static void TearDownTestSuite() {
        delete s_folder;
        s_folder = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(s_failure.empty()) << s_failure; }

    static Json::Value state(const std::string& name) {
        return e2e::readJson(*s_folder / ("out/" + name + ".json"));
    }
    static Json::Value record(const std::string& name) { return state(name)["record"]; }

    static TempFolder* s_folder;
    static std::string s_failure;
};
TempFolder* FirstStartWhole::s_folder = nullptr;
std::string FirstStartWhole::s_failure;

TEST_F(FirstStartWhole, EveryStepShowsItsSceneGuideStageAndStoredStage) {
    for (const Step& s : kSteps) {
        SCOPED_TRACE(s.state);
        const Json::Value seen = state(s.state);
        EXPECT_EQ(seen["scene"].asString(), s.scene);
        EXPECT_EQ(seen["record"]["s_FirstLogin"].asInt(), s.stored);
        if (s.guideStage == kNoGuide) continue;
        EXPECT_EQ(seen["controller"]["m_iGuideStage"].asInt(), s.guideStage);
        EXPECT_FALSE(seen["controller"]["m_bHeroDead"].asBool());
    }
}

TEST_F(FirstStartWhole, TheTutorialIsPlayedWithTheFirstRunRecord) {
    const Json::Value loaded = state("loaded");
    EXPECT_EQ(loaded["controller"]["m_iLevel"].asInt(), -2);
    EXPECT_EQ(loaded["record"]["s_HeroType"].asInt(), 0);
    EXPECT_EQ(loaded["record"]["s_Money"].asInt(), 3000);
    EXPECT_EQ(loaded["record"]["s_Hero3Array"][0].asInt(), 0);
    EXPECT_TRUE(state("heroes")["heroes"]["m_bGuide"].asBool());
}

TEST_F(FirstStartWhole, TheTutorialsRewardsAreStoredAndKeptToLevelZero) {
    const Json::Value before = record("picked");
    const int grenades = before["s_GrenadeNum"].asInt() + kGrenadeReward;
    const int parts = record("loaded")["s_Hero3"].asInt() - 1;
    // The show-piece takes the part back in memory only, so the splash is left out.
    for (const char* name : {"heroes", "title", "shop_opened", "shop_list", "level0"}) {
        SCOPED_TRACE(name);
        const Json::Value r = record(name);
        EXPECT_EQ(r["s_GrenadeNum"].asInt(), grenades);
        EXPECT_EQ(r["s_BulletNum"][kRewardGun].asInt(), kRewardRounds);
        EXPECT_EQ(r["s_Hero3Array"][0].asInt(), 1);
        EXPECT_EQ(r["s_Hero3"].asInt(), parts);
    }
    const std::string saved = testsupport::readFile(*s_folder / "save/UserDefault.xml");
    const std::string grenadeEntry = "key=\"c\" value=\"" + std::to_string(grenades) + "\"";
    for (const std::string& entry :
         {std::string("key=\"f\" value=\"5\""), std::string("key=\"i3\" value=\"140\""),
          std::string("key=\"bc0\" value=\"1\""), grenadeEntry}) {
        EXPECT_NE(saved.find(entry), std::string::npos) << entry;
    }
}

TEST_F(FirstStartWhole, TheFirstStepsShowTheirScreens) {
    EXPECT_TRUE(state("title")["wheel"]["visible"].asBool());
    EXPECT_TRUE(state("spinning")["wheel"]["m_bSpinning"].asBool());
    EXPECT_TRUE(state("shop_opened")["menu"]["m_bIsShop"].asBool());
    EXPECT_EQ(state("level_menu")["menu"]["m_iStatus"].asInt(), 2);
    EXPECT_EQ(state("level0")["controller"]["m_iLevel"].asInt(), 0);
    for (const char* shot : {"comic_fade", "trial_title", "show_piece", "title", "level_menu"}) {
        SCOPED_TRACE(shot);
        EXPECT_TRUE(e2e::Picture(*s_folder / ("out/" + std::string(shot) + ".png")).valid());
    }
}

}  // namespace
