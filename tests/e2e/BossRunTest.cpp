// Level 55 played by the remote alone on a returning player's record with a strong gun: boss 1
// is on its one-screen arena from the start, without a trigger or warning, its bar shown; the gun
// wears it down, the boss's charge and grab push the hero back without pushing him off the map,
// and a jump and a key walk him. With grenades, the skill and keys that dodge the boss, it is
// killed: the reward phase, the win, the result with the boss stamp and the way on from it.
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

// The same with what a returning player's record may hold for a boss: grenades, the three heal
// boxes and a full skill gauge.
const char* const kBossFightRecord =
    "<?xml version=\"1.0\"?>\n<settings>\n<entry key=\"f\" value=\"4\"/>\n"
    "<entry key=\"k17\" value=\"1\"/>\n<entry key=\"j17\" value=\"3\"/>\n"
    "<entry key=\"i17\" value=\"999\"/>\n<entry key=\"l1\" value=\"17\"/>\n"
    "<entry key=\"c\" value=\"9\"/>\n<entry key=\"e\" value=\"3\"/>\n"
    "<entry key=\"o0\" value=\"100\"/>\n</settings>\n";

class BossRun : public ::testing::Test {
protected:
    void SetUp() override { run("level55_boss.txt", kStrongGunRecord); }
    void run(const std::string& script, const char* record) {
        std::filesystem::create_directories(folder / "save");
        e2e::writeFile(folder / "save/UserDefault.xml", record);
        e2e::Result r =
            e2e::run({"--headless", "--seed", "20240501", "--level", "55", "--hero", "0",
                      "--script", std::string(QB_TEST_DATA_DIR) + "/e2e/scripts/" + script, "--out",
                      folder / "out", "--save-dir", folder / "save", "--assets", QB_ASSETS_DIR},
                     folder);
        ASSERT_EQ(r.status, 0) << r.err;
    }
    Json::Value state(const std::string& name) {
        return e2e::readJson(std::string(folder / "out") + "/" + name + ".json");
    }
    Json::Value controller(const std::string& name) {
        Json::Value value = state(name);
        EXPECT_EQ(value["scene"].asString(), "CGameControler") << name;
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

class BossKillRun : public BossRun {
protected:
    void SetUp() override { run("level55_boss_kill.txt", kBossFightRecord); }
};

TEST_F(BossKillRun, TheKeysKeepTheHeroAliveUntilTheBossIsDead) {
    // The full gauge from the record, spent on the boss by DOWN.
    Json::Value gauge = controller("gauge");
    EXPECT_EQ(gauge["m_iGrenadeNum"].asInt(), 9);
    EXPECT_EQ(gauge["m_iSkillEnergy"].asInt(), 100);
    Json::Value start = controller("start");
    EXPECT_LT(start["m_iSkillEnergy"].asInt(), 100);
    EXPECT_LT(boss(start)["hp"].asInt(), boss(gauge)["hp"].asInt());
    int bossHp = boss(start)["hp"].asInt();
    for (int frame = 380; frame < 1200; frame += 20) {
        SCOPED_TRACE(frame);
        Json::Value c = controller("t" + std::to_string(frame));
        EXPECT_FALSE(c["m_bHeroDead"].asBool());
        EXPECT_GT(c["m_iHealth"].asInt(), 0);
        Json::Value b = boss(c);
        ASSERT_FALSE(b.isNull());
        EXPECT_LE(b["hp"].asInt(), bossHp);  // never healed
        bossHp = b["hp"].asInt();
    }
    EXPECT_LT(bossHp, boss(start)["hp"].asInt() / 10);
}

TEST_F(BossKillRun, TheBosssDeathStartsTheRewardPhaseAndItsEndWinsTheLevel) {
    // The boss is gone, the knife is in hand and crates fall; the level is not won yet.
    Json::Value reward = controller("reward");
    EXPECT_TRUE(boss(reward).isNull());
    EXPECT_TRUE(reward["m_bBossBoxPhase"].asBool());
    EXPECT_FALSE(reward["m_bWon"].asBool());
    EXPECT_EQ(reward["m_iWeaponSlot"].asInt(), 0);
    EXPECT_FALSE(reward["fallingCrates"].empty());

    // They land as crates; a grenade breaks some and the walk over their loot picks it up.
    Json::Value landed = controller("landed");
    EXPECT_TRUE(landed["fallingCrates"].empty());
    EXPECT_GT(landed["m_iBoxObjects"].asInt(), 0);
    Json::Value broken = controller("broken");
    EXPECT_GT(broken["items"].asInt(), 0);
    Json::Value looted = controller("looted");
    EXPECT_LT(looted["items"].asInt(), broken["items"].asInt());
    EXPECT_GT(looted["m_iLevelMoney"].asInt(), broken["m_iLevelMoney"].asInt());

    Json::Value won = controller("won");
    EXPECT_TRUE(won["m_bWon"].asBool());
    EXPECT_TRUE(won["m_bBossBoxDone"].asBool());
    EXPECT_TRUE(won["result"]["won"].asBool());
}

TEST_F(BossKillRun, TheResultShowsTheStampAndNextLeadsOnToTheChapterView) {
    // A boss level's rating is its stamp, not stars; the row takes the keys with "Next" first.
    Json::Value result = controller("result");
    EXPECT_TRUE(result["result"]["won"].asBool());
    EXPECT_TRUE(result["result"]["rowShown"].asBool());
    EXPECT_EQ(result["m_iStarsShown"].asInt(), 0);
    EXPECT_EQ(result["m_iKeySetUp"].asInt(), 104);
    EXPECT_EQ(result["keyFocus"][1].asInt(), 0);
    EXPECT_TRUE(std::filesystem::exists(folder / "out/stamp.png"));

    // The boss levels lie past the chapters: "Next" opens the chapter view.
    Json::Value next = state("next");
    EXPECT_EQ(next["scene"].asString(), "MainMenu");
    EXPECT_EQ(next["menu"]["m_iStatus"].asInt(), 0);
}

}  // namespace
