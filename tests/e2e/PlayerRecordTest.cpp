// --player-record: a level started directly gets the record a player who came that far would
// hold — the levels before it won, their coins and medals spent through the shop's rules on the
// hero's best gun, its upgrades and grenades — in the record and on storage before play begins.
#include <gtest/gtest.h>

#include <string>

#include "E2eSupport.h"

namespace {

using e2e::TempFolder;

struct Case {
    const char* name;
    int level, hero;
    int gun, gunLevel;  // in the gun slot
    int coins, medals, grenades;
    const char* levelsOpen;  // s_LevelOpen of levels 0-35
};

// 250 coins and 10 medals a level won, on the first run's 3000 coins.
const Case kCases[] = {
    // 0 levels won: gun 4 (700) and its first upgrade (1050), 4 grenades (260 each).
    {"level 0, hero 0", 0, 0, 4, 1, 210, 0, 4, "100000000000000000000000000000000000"},
    // 12 won: gun 5 (2500), its upgrade (3750) out of reach; the medal guns too.
    {"level 12, hero 2", 12, 2, 5, 0, 120, 120, 13, "222222222222100000000000000000000000"},
    // 47 won (0-35, 49-59): 470 medals buy gun 11 (400); the coins 56 grenades.
    {"level 60, hero 0", 60, 0, 11, 0, 190, 70, 56, "222222222222222222222222222222222222"},
    // Every gun of hero 1 costs medals: gun 17 (150) and its upgrade (225).
    {"level 60, hero 1", 60, 1, 17, 1, 190, 95, 56, "222222222222222222222222222222222222"},
};

std::string Joined(const Json::Value& list) {
    std::string all;
    for (const Json::Value& v : list) all += std::to_string(v.asInt());
    return all;
}

TEST(PlayerRecord, TheLevelsBeforeAreWonAndTheirEarningsSpentInTheShop) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        e2e::writeFile(folder / "script.txt", "at 6 state started\n");
        e2e::Result r =
            e2e::run({"--headless", "--player-record", "--level", std::to_string(c.level), "--hero",
                      std::to_string(c.hero), "--script", folder / "script.txt", "--out",
                      folder / "out", "--save-dir", folder / "save", "--assets", QB_ASSETS_DIR},
                     folder);
        ASSERT_EQ(r.status, 0) << r.err;
        Json::Value record = e2e::readJson(folder / "out/started.json")["record"];
        EXPECT_EQ(Joined(record["s_LevelOpen"]), c.levelsOpen);
        EXPECT_EQ(record["s_WeaponUse"][1].asInt(), c.gun);
        EXPECT_EQ(record["s_WeaponOwn"][c.gun].asInt(), 1);
        EXPECT_EQ(record["s_WeaponLevel"][c.gun].asInt(), c.gunLevel);
        EXPECT_EQ(record["s_Money"].asInt(), c.coins);
        EXPECT_EQ(record["s_Medal"].asInt(), c.medals);
        EXPECT_EQ(record["s_GrenadeNum"].asInt(), c.grenades);
        // On storage too: a restart finds the same player.
        const std::string stored = e2e::readFile(folder / "save/UserDefault.xml");
        EXPECT_NE(stored.find("key=\"b\" value=\"" + std::to_string(c.medals) + "\""),
                  std::string::npos);
        EXPECT_NE(stored.find("key=\"c\" value=\"" + std::to_string(c.grenades) + "\""),
                  std::string::npos);
    }
}

// The tutorial is where a player starts: the first run's record stays.
TEST(PlayerRecord, TheTutorialKeepsTheFirstRun) {
    TempFolder folder;
    e2e::writeFile(folder / "script.txt", "at 6 state started\n");
    e2e::Result r = e2e::run({"--headless", "--player-record", "--level", "-2", "--hero", "1",
                              "--script", folder / "script.txt", "--out", folder / "out",
                              "--save-dir", folder / "save", "--assets", QB_ASSETS_DIR},
                             folder);
    ASSERT_EQ(r.status, 0) << r.err;
    Json::Value record = e2e::readJson(folder / "out/started.json")["record"];
    EXPECT_EQ(record["s_FirstLogin"].asInt(), 0);
    EXPECT_EQ(record["s_Money"].asInt(), 3000);
    EXPECT_EQ(record["s_LevelOpen"][0].asInt(), 1);
    EXPECT_EQ(record["s_LevelOpen"][1].asInt(), 0);
}

}  // namespace
