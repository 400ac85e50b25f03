// A returning player's level 0 with a full skill gauge, played by the remote alone for each hero:
// DOWN releases the skill, the cut-in stops the level and spends the gauge, and the skill's end
// kills the monster in reach.
#include <gtest/gtest.h>

#include <filesystem>

#include "E2eSupport.h"

namespace {

using e2e::TempFolder;

const char* const kFullGaugeRecord =
    "<?xml version=\"1.0\"?>\n<settings>\n<entry key=\"f\" value=\"4\"/>\n"
    "<entry key=\"o0\" value=\"100\"/>\n</settings>\n";

// The parameter is the hero number handed to --hero. SetUp plays the whole run in the instance's
// own folder, so the test body only reads the state files that run left behind.
class SkillRun : public ::testing::TestWithParam<int> {
protected:
    // The record has to be in the save folder before the run starts, since the run loads its gauge
    // from there. A failed ASSERT here keeps the test body from running on missing states.
    void SetUp() override {
        std::filesystem::create_directories(folder / "save");
        e2e::writeFile(folder / "save/UserDefault.xml", kFullGaugeRecord);
        e2e::Result r = e2e::run(
            {"--headless", "--seed", "9", "--level", "0", "--hero", std::to_string(GetParam()),
             "--script", std::string(QB_TEST_DATA_DIR) + "/e2e/scripts/level0_skill.txt", "--out",
             folder / "out", "--save-dir", folder / "save", "--assets", QB_ASSETS_DIR},
            folder);
        ASSERT_EQ(r.status, 0) << r.err;
    }
    Json::Value controller(const std::string& state) {
        Json::Value value = e2e::readJson(std::string(folder / "out") + "/" + state + ".json");
        EXPECT_EQ(value["scene"].asString(), "CGameControler") << state;
        return value["controller"];
    }
    // Counts by the active flag, not by the list's size, because entries that are no longer active
    // may still be listed.
    static int liveMonsters(const Json::Value& c) {
        int live = 0;
        for (const Json::Value& m : c["monsterList"]) live += m["active"].asBool() ? 1 : 0;
        return live;
    }

    TempFolder folder;
};

TEST_P(SkillRun, DownReleasesTheFullGaugeAndTheSkillKillsTheMonsterInReach) {
    Json::Value ready = controller("ready");
    EXPECT_EQ(ready["m_iSkillEnergy"].asInt(), 100);
    EXPECT_TRUE(ready["skillReady"].asBool());
    // Fatal, because with no live monster at the start the zero count at the end would prove
    // nothing.
    ASSERT_GE(liveMonsters(ready), 1);

    for (const char* state : {"released", "cutin"}) {
        SCOPED_TRACE(state);
        Json::Value c = controller(state);
        EXPECT_TRUE(c["m_bStopped"].asBool());
        EXPECT_EQ(c["m_iSkillEnergy"].asInt(), 0);
        EXPECT_TRUE(c["m_bSkillReleased"].asBool());
        EXPECT_FALSE(c["skillReady"].asBool());
    }
    Json::Value running = controller("running");
    EXPECT_TRUE(running["m_bSkillRunning"].asBool());
    EXPECT_FALSE(running["m_bStopped"].asBool());
    // The world stands still: the monster has not moved since the release.
    EXPECT_EQ(running["monsterList"], controller("released")["monsterList"]);

    Json::Value end = controller("end");
    EXPECT_FALSE(end["m_bSkillReleased"].asBool());
    EXPECT_FALSE(end["m_bSkillRunning"].asBool());
    EXPECT_EQ(end["m_iSkillEnergy"].asInt(), 0);
    // Compared with the count before the release, so kills made earlier in the run don't matter.
    EXPECT_GT(end["m_iKillCount"].asInt(), ready["m_iKillCount"].asInt());
    EXPECT_EQ(liveMonsters(end), 0);
}

// The name function makes a failure read as Hero0, Hero1 or Hero2.
INSTANTIATE_TEST_SUITE_P(HeroTypes, SkillRun, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Hero" + std::to_string(info.param);
                         });

}  // namespace
