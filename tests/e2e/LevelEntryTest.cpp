// A level entered through the game's own level start: the loading scene, the start plane that
// carries the hero in and drops him, and play once the plane has flown out; driven with remote
// keys only.
#include <gtest/gtest.h>

#include <filesystem>

#include "E2eSupport.h"

namespace {

using e2e::TempFolder;

class LevelEntry : public ::testing::Test {
protected:
    void run(int level, const std::string& scriptPath) {
        e2e::Result r = e2e::run(
            {"--headless", "--level", std::to_string(level), "--script", scriptPath, "--out",
             folder / "out", "--save-dir", folder / "save", "--assets", QB_ASSETS_DIR},
            folder);
        ASSERT_EQ(r.status, 0) << r.err;
    }
    void runText(int level, const std::string& script) {
        e2e::writeFile(folder / "script.txt", script);
        run(level, folder / "script.txt");
    }
    Json::Value state(const std::string& name) {
        return e2e::readJson(std::string(folder / "out") + "/" + name + ".json");
    }
    bool shotWritten(const std::string& name) {
        std::string path = std::string(folder / "out") + "/" + name + ".png";
        return e2e::fileExists(path) && std::filesystem::file_size(path) > 10000u;
    }

    TempFolder folder;
};

TEST_F(LevelEntry, LevelZeroLoadsFliesInAndStartsWhenThePlaneHasGone) {
    run(0, std::string(QB_TEST_DATA_DIR) + "/e2e/scripts/level_entry.txt");
    EXPECT_EQ(state("loading")["scene"].asString(), "GameLoading");
    EXPECT_FALSE(state("loading").isMember("controller"));
    // The controller is built behind the loading layer, which still names the scene.
    EXPECT_EQ(state("built")["scene"].asString(), "GameLoading");
    EXPECT_EQ(state("built")["controller"]["m_iLevel"].asInt(), 0);

    Json::Value carried = state("carried");
    EXPECT_EQ(carried["scene"].asString(), "CGameControler");
    EXPECT_NEAR(carried["controller"]["m_fHeroY"].asFloat(), 524.f, 15.f);
    EXPECT_TRUE(carried["controller"]["m_bStopped"].asBool());
    EXPECT_LT(carried["controller"]["mapY"].asFloat(), 0.f);  // the view follows him up

    // Let go over x 80: he has come down, and neither RIGHT nor UP moved him.
    Json::Value dropped = state("dropped")["controller"];
    EXPECT_TRUE(dropped["m_bStopped"].asBool());
    EXPECT_FLOAT_EQ(dropped["m_fHeroX"].asFloat(), 80.f);
    EXPECT_LT(dropped["m_fHeroY"].asFloat(), 200.f);
    Json::Value before = state("before_flyout")["controller"];
    EXPECT_TRUE(before["m_bStopped"].asBool());
    EXPECT_FLOAT_EQ(before["m_fHeroX"].asFloat(), 80.f);
    EXPECT_FLOAT_EQ(before["m_fHeroY"].asFloat(), dropped["m_fHeroY"].asFloat());

    EXPECT_FALSE(state("flown")["controller"]["m_bStopped"].asBool());
    Json::Value landed = state("landed")["controller"];
    Json::Value walked = state("walked")["controller"];
    EXPECT_GT(walked["m_fHeroX"].asFloat(), landed["m_fHeroX"].asFloat() + 100.f);
    EXPECT_TRUE(shotWritten("plane"));
}

TEST_F(LevelEntry, TheBossLevelFliesTheOtherPlaneAndLevelThirtyStartsAtOnce) {
    runText(5, "at 100 shot boss_plane\nat 100 state carried\n");
    EXPECT_TRUE(state("carried")["controller"]["m_bStopped"].asBool());
    EXPECT_TRUE(shotWritten("boss_plane"));
    std::filesystem::remove_all(folder / "out");
    runText(30, "at 6 state started\n");
    EXPECT_EQ(state("started")["scene"].asString(), "CGameControler");
    EXPECT_FALSE(state("started")["controller"]["m_bStopped"].asBool());
}

TEST_F(LevelEntry, TheEscortLevelAnnouncesItsFirstWave) {
    runText(2, "at 520 state wave\nat 520 shot wave_banner\n");
    EXPECT_EQ(state("wave")["controller"]["m_iWave"].asInt(), 1);
    EXPECT_TRUE(shotWritten("wave_banner"));
}

}  // namespace
