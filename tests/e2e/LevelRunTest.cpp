// Levels started by the runner (--level, --hero) and driven with remote keys: the state files
// follow the hero and the camera.
#include <gtest/gtest.h>

#include <filesystem>

#include "E2eSupport.h"

namespace {

using e2e::TempFolder;

class LevelRun : public ::testing::Test {
protected:
    // Runs a kept script on a level; the states are read back by name. A strict run fails on
    // any file the level opens that the pack does not hold.
    void run(const std::string& script, int level, int hero, int seed = 20240501,
             bool strict = false) {
        std::vector<std::string> args = {"--headless",
                                         "--seed",
                                         std::to_string(seed),
                                         "--level",
                                         std::to_string(level),
                                         "--hero",
                                         std::to_string(hero),
                                         "--script",
                                         std::string(QB_TEST_DATA_DIR) + "/e2e/scripts/" + script,
                                         "--out",
                                         folder / "out",
                                         "--save-dir",
                                         folder / "save",
                                         "--assets",
                                         QB_ASSETS_DIR};
        if (strict) args.push_back("--strict-assets");
        e2e::Result r = e2e::run(args, folder);
        ASSERT_EQ(r.status, 0) << r.err;
    }
    Json::Value controller(const std::string& state) {
        Json::Value value = e2e::readJson(std::string(folder / "out") + "/" + state + ".json");
        EXPECT_EQ(value["scene"].asString(), "CGameControler") << state;
        return value["controller"];
    }
    float x(const std::string& state) { return controller(state)["m_fHeroX"].asFloat(); }
    float y(const std::string& state) { return controller(state)["m_fHeroY"].asFloat(); }
    float cameraLeft(const std::string& state) {
        Json::Value c = controller(state);
        return c["m_fHeroX"].asFloat() - c["m_fHeroScreenX"].asFloat();
    }

    TempFolder folder;
};

TEST_F(LevelRun, LevelZeroWalksJumpsAndLands) {
    run("level0_walk.txt", 0, 0);
    Json::Value loaded = controller("loaded");
    EXPECT_EQ(loaded["m_iLevel"].asInt(), 0);
    EXPECT_EQ(loaded["m_iLevelKind"].asInt(), 0);
    EXPECT_EQ(loaded["m_iSectionCount"].asInt(), 3);
    EXPECT_EQ(loaded["m_iSectionIndex"].asInt(), 0);
    EXPECT_TRUE(loaded["m_bStopped"].asBool());
    EXPECT_FALSE(controller("start")["m_bStopped"].asBool());

    float ground = y("start");
    EXPECT_LT(x("start"), x("walk1"));
    EXPECT_LT(x("walk1"), x("walk2"));
    // Past the screen's middle the map scrolls under the hero.
    EXPECT_LT(cameraLeft("walk1"), cameraLeft("walk2"));
    EXPECT_NEAR(controller("walk2")["m_fHeroScreenX"].asFloat(), 400.f, 6.5f);
    EXPECT_FLOAT_EQ(controller("walk2")["mapX"].asFloat(), -cameraLeft("walk2"));

    EXPECT_FLOAT_EQ(y("stand"), ground);
    EXPECT_GT(y("rise1"), ground + 50.f);
    EXPECT_EQ(controller("rise2")["m_iJumpCount"].asInt(), 2);
    EXPECT_GT(y("rise2"), y("rise1"));
    EXPECT_FLOAT_EQ(y("land"), ground);
    EXPECT_EQ(controller("land")["m_iJumpCount"].asInt(), 0);
    EXPECT_LT(x("back"), x("land"));
    EXPECT_EQ(controller("back")["m_fFacing"].asFloat(), -1.f);
}

TEST_F(LevelRun, LevelZeroFightsThroughItsFirstSection) {
    // Only walking and jumping: the automatic targeting shoots and cuts for the player.
    run("level0_fight.txt", 0, 0, 1);
    Json::Value start = controller("start");
    EXPECT_EQ(start["m_iKillCount"].asInt(), 0);
    EXPECT_EQ(start["m_iWeaponSlot"].asInt(), 1);  // the first-run gun with its rounds
    // At the section's right end the hero has walked out; then the next section begins.
    Json::Value end = controller("c10");
    EXPECT_GT(end["m_fHeroX"].asFloat(), 3100.f);
    EXPECT_EQ(controller("end")["m_iSectionIndex"].asInt(), 1);
    EXPECT_EQ(end["m_iKillCount"].asInt(), 6);  // every monster the section places
    EXPECT_TRUE(end["monsterList"].empty());
    EXPECT_GT(end["m_iLevelMoney"].asInt(), 0);   // coin bags picked up
    EXPECT_GT(end["m_iSkillEnergy"].asInt(), 0);  // and crystals
    EXPECT_LT(end["m_iSlotAmmo"].asInt(), start["m_iSlotAmmo"].asInt());
    EXPECT_LT(end["m_iHealth"].asInt(), 100);  // the monsters hit back
    // Kills come one after another as the hero meets them.
    int kills = 0;
    for (int i = 0; i < 12; ++i) {
        int now = controller("c" + std::to_string(i))["m_iKillCount"].asInt();
        EXPECT_GE(now, kills);
        kills = now;
    }
    for (const char* shot : {"fight", "burst", "crystal", "coinbag", "pickup"})
        EXPECT_GT(std::filesystem::file_size(std::string(folder / "out") + "/" + shot + ".png"),
                  10000u)
            << shot;
}

TEST_F(LevelRun, TheSameSeedFightsTheSameFight) {
    // Spawns, drops, spreads and bursting bodies all draw from the game's one generator.
    run("level0_fight.txt", 0, 0, 1);
    std::string out = folder / "out";
    std::string firstEnd = e2e::readFile(out + "/end.json");
    std::string firstShot = e2e::readFile(out + "/burst.png");
    std::filesystem::remove_all(out);
    run("level0_fight.txt", 0, 0, 1);
    EXPECT_EQ(e2e::readFile(out + "/end.json"), firstEnd);
    EXPECT_EQ(e2e::readFile(out + "/burst.png"), firstShot);
}

TEST_F(LevelRun, OkThrowsAGrenadeStandingAndInTheAir) {
    // A returning player carrying ten grenades.
    std::filesystem::create_directories(folder / "save");
    e2e::writeFile(folder / "save/UserDefault.xml",
                   "<?xml version=\"1.0\"?>\n<settings>\n<entry key=\"f\" value=\"4\"/>\n"
                   "<entry key=\"c\" value=\"10\"/>\n</settings>\n");
    run("level0_grenade.txt", 0, 0, 20240501, true);  // its pictures and sound in the pack
    auto grenade = [this](const std::string& state) { return controller(state)["grenade"]; };
    auto carried = [this](const std::string& state) {
        return e2e::readJson(std::string(folder / "out") + "/" + state +
                             ".json")["record"]["s_GrenadeNum"]
            .asInt();
    };
    EXPECT_EQ(carried("start"), 10);
    // Standing: spent at once, in the hand for 9 frames, then flying, then exploding.
    EXPECT_EQ(carried("windup"), 9);
    EXPECT_FALSE(grenade("windup")["present"].asBool());
    EXPECT_TRUE(grenade("thrown")["present"].asBool());
    Json::Value flying = grenade("flying");
    EXPECT_TRUE(flying["present"].asBool());
    EXPECT_FALSE(flying["exploding"].asBool());
    EXPECT_GT(flying["x"].asFloat(), grenade("thrown")["x"].asFloat());
    EXPECT_TRUE(grenade("exploding")["exploding"].asBool());
    // The presses while it flew and while it exploded spent nothing.
    EXPECT_EQ(carried("refused"), 9);
    EXPECT_EQ(controller("refused")["m_iGrenadeThrow"].asInt(), 0);
    EXPECT_FALSE(grenade("over")["present"].asBool());
    EXPECT_FALSE(grenade("over")["exploding"].asBool());
    // In the air it leaves the hand with the press.
    EXPECT_GT(controller("airthrown")["m_iJumpCount"].asInt(), 0);
    EXPECT_TRUE(grenade("airthrown")["present"].asBool());
    EXPECT_EQ(carried("airthrown"), 8);
    EXPECT_FALSE(grenade("airflying")["exploding"].asBool());
    EXPECT_TRUE(grenade("airexploding")["exploding"].asBool());
    EXPECT_FALSE(grenade("airover")["present"].asBool());
    for (const char* shot : {"flying", "exploding", "airflying", "airexploding"})
        EXPECT_GT(std::filesystem::file_size(std::string(folder / "out") + "/" + shot + ".png"),
                  10000u)
            << shot;
}

TEST_F(LevelRun, TutorialWalksJumpsAndLands) {
    run("tutorial_walk.txt", -2, 1);
    Json::Value loaded = controller("loaded");
    EXPECT_EQ(loaded["m_iLevel"].asInt(), -2);
    EXPECT_EQ(loaded["m_iLevelKind"].asInt(), 6);
    EXPECT_EQ(loaded["m_iSectionCount"].asInt(), 1);

    float ground = y("start");
    EXPECT_LT(x("start"), x("walk1"));
    EXPECT_LT(x("walk1"), x("walk2"));
    EXPECT_LT(cameraLeft("walk1"), cameraLeft("walk2"));
    EXPECT_FLOAT_EQ(y("stand"), ground);
    EXPECT_GT(y("rise1"), ground + 50.f);
    // It comes down on whatever lies under it then.
    Json::Value land = controller("land");
    EXPECT_EQ(land["m_iJumpCount"].asInt(), 0);
    EXPECT_EQ(land["m_fFallSpeed"].asFloat(), 0.f);
    EXPECT_LT(land["m_fHeroY"].asFloat(), y("rise1"));
}

TEST_F(LevelRun, LevelTwentyFoursBlastWallIsDrawnAndBrokenByItsOilCan) {
    run("level24_blast_wall.txt", 24, 0);
    auto object = [this](const std::string& state, int type) {
        Json::Value c = controller(state);
        for (const Json::Value& o : c["objectList"])
            if (o["type"].asInt() == type && o["x"].asFloat() > 1200.f && o["x"].asFloat() < 1300.f)
                return o;
        ADD_FAILURE() << state << ": no object of type " << type << " at x 1200-1300";
        return Json::Value();
    };
    constexpr int kBlastWall = 10, kOilCan = 14;
    // Near the hero both are on the map, the wall solid; before that neither is made.
    EXPECT_FALSE(object("s438", kBlastWall)["created"].asBool());
    for (const char* state : {"s468", "s528"}) {
        SCOPED_TRACE(state);
        Json::Value wall = object(state, kBlastWall), can = object(state, kOilCan);
        EXPECT_TRUE(wall["drawn"].asBool());
        EXPECT_TRUE(wall["solid"].asBool());
        EXPECT_FLOAT_EQ(wall["drawnX"].asFloat(), wall["x"].asFloat());
        EXPECT_TRUE(can["drawn"].asBool());
        EXPECT_LT(controller(state)["m_fHeroX"].asFloat(), 1280.f);
    }
    // The can's blast breaks the wall; the hero passes where it stood.
    Json::Value wall = object("s558", kBlastWall);
    EXPECT_TRUE(object("s558", kOilCan)["spent"].asBool());
    EXPECT_TRUE(wall["spent"].asBool());
    EXPECT_FALSE(wall["solid"].asBool());
    EXPECT_FALSE(wall["drawn"].asBool());
    EXPECT_GT(controller("s618")["m_fHeroX"].asFloat(), 1280.f + 200.f);
    for (const char* shot : {"p498", "p558"})
        EXPECT_GT(std::filesystem::file_size(std::string(folder / "out") + "/" + shot + ".png"),
                  10000u)
            << shot;
}

}  // namespace
