// Level 55 played by the remote alone on a returning player's record with a strong gun: boss 1
// is on its one-screen arena from the start, without a trigger or warning, its bar shown; the gun
// wears it down, the boss's charge and grab push the hero back without pushing him off the map,
// and a key walks him.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "E2eSupport.h"

namespace {

using e2e::TempFolder;

constexpr int kBoss1 = 5;
// Heavy gun (17) owned at its top level as the equipped gun, with 999 rounds.
const char* const kStrongGunRecord =
    "<?xml version=\"1.0\"?>\n<settings>\n<entry key=\"f\" value=\"4\"/>\n"
    "<entry key=\"k17\" value=\"1\"/>\n<entry key=\"j17\" value=\"3\"/>\n"
    "<entry key=\"i17\" value=\"999\"/>\n<entry key=\"l1\" value=\"17\"/>\n</settings>\n";

class BossRun : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder / "save");
        e2e::writeFile(folder / "save/UserDefault.xml", kStrongGunRecord);
        e2e::Result r = e2e::run(
            {"--headless", "--seed", "20240501", "--level", "55", "--hero", "0", "--script",
             std::string(QB_TEST_DATA_DIR) + "/e2e/scripts/level55_boss.txt", "--out",
             folder / "out", "--save-dir", folder / "save", "--assets", QB_ASSETS_DIR},
            folder);
        ASSERT_EQ(r.status, 0) << r.err;
    }
    Json::Value controller(const std::string& state) {
        Json::Value value = e2e::readJson(std::string(folder / "out") + "/" + state + ".json");
        EXPECT_EQ(value["scene"].asString(), "CGameControler") << state;
        return value["controller"];
    }
    static Json::Value boss(const Json::Value& c) {
        for (const Json::Value& m : c["monsterList"])
            if (m["type"].asInt() == kBoss1) return m;
        return Json::Value();
    }

    TempFolder folder;
};

TEST_F(BossRun, TheBossFightsOnTheArenaFromTheStartAndTheGunWearsItDown) {
    Json::Value start = controller("start");
    Json::Value first = boss(start);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first["bossTimer"].size(), 7u);
    EXPECT_TRUE(first["damageable"].asBool());
    EXPECT_FALSE(start["m_bInBossArena"].asBool());
    EXPECT_FALSE(start["bossWarningShown"].asBool());
    EXPECT_TRUE(start["bossBarShown"].asBool());
    EXPECT_TRUE(start["keyControl"].asBool());
    EXPECT_GT(start["m_iSlotAmmo"].asInt(), 900);

    Json::Value fought = controller("fought");
    Json::Value later = boss(fought);
    ASSERT_FALSE(later.isNull());
    EXPECT_LT(later["hp"].asInt(), first["hp"].asInt());
    EXPECT_LT(fought["m_iBossBarPercent"].asInt(), start["m_iBossBarPercent"].asInt());
    EXPECT_LT(fought["m_iHealth"].asInt(), start["m_iHealth"].asInt());  // the charge hit

    EXPECT_GT(controller("walked")["m_fHeroX"].asFloat(), fought["m_fHeroX"].asFloat() + 50.f);
}

TEST_F(BossRun, TheBosssPushesLeaveTheHeroOnTheMap) {
    for (int frame = 380; frame <= 1000; frame += 20) {
        SCOPED_TRACE(frame);
        Json::Value c = controller("t" + std::to_string(frame));
        EXPECT_GE(c["m_fHeroX"].asFloat(), 0.f);
        EXPECT_GT(c["m_fHeroY"].asFloat(), 0.f);
    }
}

}  // namespace
