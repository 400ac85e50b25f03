// Levels started by the runner (--level, --hero) and driven with remote keys: the state files
// follow the hero and the camera.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <initializer_list>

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

    // The map object of a type within 100 px of x in a state's object list.
    Json::Value object(const std::string& state, int type, float x) {
        Json::Value c = controller(state);
        for (const Json::Value& o : c["objectList"])
            if (o["type"].asInt() == type && std::fabs(o["x"].asFloat() - x) < 100.f) return o;
        ADD_FAILURE() << state << ": no object of type " << type << " near x " << x;
        return Json::Value();
    }
    void expectShots(std::initializer_list<const char*> shots) {
        for (const char* shot : shots)
            EXPECT_GT(std::filesystem::file_size(std::string(folder / "out") + "/" + shot + ".png"),
                      10000u)
                << shot;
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

TEST_F(LevelRun, LevelThirtyFivesSinkingTrapHoldsTheHeroGreenAndRisesWhenHeLeaves) {
    run("level35_sinking_trap.txt", 35, 0);
    constexpr int kSinkingTrap = 13;
    Json::Value start = object("s196", kSinkingTrap, 1500.f);
    EXPECT_TRUE(start["drawn"].asBool());
    EXPECT_TRUE(start["solid"].asBool());
    // Landed on it: it sinks with the hero and, 40 px down, holds him for 1 health every 10
    // frames, and only the trap's loss counts while he stands there.
    Json::Value s300 = object("s300", kSinkingTrap, 1500.f),
                s400 = object("s400", kSinkingTrap, 1500.f);
    EXPECT_LT(object("s244", kSinkingTrap, 1500.f)["y"].asFloat(), start["y"].asFloat());
    EXPECT_FLOAT_EQ(s300["y"].asFloat(), start["y"].asFloat() - 40.f);
    EXPECT_FLOAT_EQ(s300["drawnY"].asFloat(), s300["y"].asFloat());
    for (const char* state : {"s300", "s400"}) {
        SCOPED_TRACE(state);
        EXPECT_TRUE(controller(state)["m_bHeldByTrap"].asBool());
        EXPECT_NEAR(controller(state)["m_fHeroX"].asFloat(), 1558.f, 100.f);
    }
    EXPECT_EQ(s400["heroHits"].asInt() - s300["heroHits"].asInt(), 10);
    EXPECT_EQ(s400["heroDamage"].asInt() - s300["heroDamage"].asInt(), 10);
    // Walked off, he is free and the trap rises back to its place.
    EXPECT_FALSE(controller("s440")["m_bHeldByTrap"].asBool());
    Json::Value freed = object("s480", kSinkingTrap, 1500.f);
    EXPECT_FLOAT_EQ(freed["y"].asFloat(), start["y"].asFloat());
    EXPECT_EQ(freed["heroHits"].asInt(), object("s440", kSinkingTrap, 1500.f)["heroHits"].asInt());
    expectShots({"held", "freed"});
}

TEST_F(LevelRun, LevelFortyNinesBrickWallStopsTheHeroUntilHisKnifeBreaksIt) {
    run("level49_breakable_wall.txt", 49, 0);
    constexpr int kBreakableWall = 9;
    constexpr float kWallX = 2900.f;
    EXPECT_FALSE(object("s400", kBreakableWall, kWallX)["created"].asBool());
    Json::Value near = object("s560", kBreakableWall, kWallX);
    EXPECT_TRUE(near["drawn"].asBool());
    EXPECT_TRUE(near["solid"].asBool());
    EXPECT_FLOAT_EQ(near["drawnX"].asFloat(), near["x"].asFloat());
    EXPECT_EQ(near["health"].asInt(), 200);
    // Against it the hero stands still while each swing takes 50; then it is gone.
    for (const char* state : {"s640", "s740"}) {
        SCOPED_TRACE(state);
        Json::Value wall = object(state, kBreakableWall, kWallX);
        EXPECT_TRUE(wall["solid"].asBool());
        EXPECT_LT(wall["health"].asInt(), 200);
        EXPECT_EQ(wall["health"].asInt() % 50, 0);
        EXPECT_LT(x(state), kWallX);
    }
    EXPECT_LT(object("s740", kBreakableWall, kWallX)["health"].asInt(),
              object("s640", kBreakableWall, kWallX)["health"].asInt());
    Json::Value broken = object("s800", kBreakableWall, kWallX);
    EXPECT_TRUE(broken["spent"].asBool());
    EXPECT_FALSE(broken["solid"].asBool());
    EXPECT_FALSE(broken["drawn"].asBool());
    EXPECT_GT(x("s930"), kWallX + 200.f);
    expectShots({"bar", "broken"});
}

TEST_F(LevelRun, LevelThreesBridgeIsDrawnAndCarriesTheHeroOverThePit) {
    run("level3_bridge.txt", 3, 0);
    constexpr int kSlider = 2;
    constexpr float kBridgeX = 2192.f, kFarSide = 2368.f;
    EXPECT_FALSE(object("s600", kSlider, kBridgeX)["created"].asBool());
    Json::Value shown = object("s700", kSlider, kBridgeX);
    EXPECT_TRUE(shown["drawn"].asBool());
    EXPECT_TRUE(shown["solid"].asBool());
    EXPECT_FLOAT_EQ(shown["drawnX"].asFloat(), shown["x"].asFloat());
    // Landed on it with no key held, the hero keeps his place on the bridge as it goes to its
    // far end and back, above the pit.
    Json::Value first = object("s764", kSlider, kBridgeX);
    float offset = x("s764") - first["x"].asFloat();
    for (const char* state : {"s772", "s780", "s796"}) {
        SCOPED_TRACE(state);
        Json::Value bridge = object(state, kSlider, kBridgeX);
        EXPECT_FLOAT_EQ(bridge["drawnX"].asFloat(), bridge["x"].asFloat());
        EXPECT_NEAR(x(state) - bridge["x"].asFloat(), offset, 0.01f);
        EXPECT_FLOAT_EQ(y(state), y("s764"));
        EXPECT_EQ(controller(state)["m_iJumpCount"].asInt(), 0);
        EXPECT_LT(x(state), kFarSide);
    }
    EXPECT_GT(object("s780", kSlider, kBridgeX)["x"].asFloat(), first["x"].asFloat());
    EXPECT_LT(object("s796", kSlider, kBridgeX)["x"].asFloat(),
              object("s780", kSlider, kBridgeX)["x"].asFloat());
    EXPECT_GT(x("s860"), kFarSide);
    EXPECT_GT(y("s860"), 100.f);
    expectShots({"bridge", "riding"});
}

TEST_F(LevelRun, LevelTwelvesFirstSectionHurtsByEachHazardWithinItsLimit) {
    run("level12_hazards.txt", 12, 0);
    constexpr int kCrate = 1, kDrip = 7, kGas = 8, kPlant = 12, kFish = 18;
    // Standing at the crate the hero breaks it; its item waits until he walks over it.
    EXPECT_TRUE(object("s430", kCrate, 500.f)["drawn"].asBool());
    EXPECT_EQ(controller("s430")["items"].asInt(), 0);
    for (const char* state : {"s440", "s500"}) {
        SCOPED_TRACE(state);
        EXPECT_TRUE(object(state, kCrate, 500.f)["spent"].asBool());
        EXPECT_FALSE(object(state, kCrate, 500.f)["drawn"].asBool());
        EXPECT_EQ(controller(state)["items"].asInt(), 1);
    }
    EXPECT_EQ(controller("s512")["items"].asInt(), 0);
    EXPECT_GT(x("s512"), 450.f);
    // The fish leaps out of the water below the jumping hero.
    Json::Value leaping = object("s596", kFish, 1050.f);
    EXPECT_TRUE(leaping["drawn"].asBool());
    EXPECT_GT(leaping["y"].asFloat(), 0.f);
    EXPECT_FLOAT_EQ(leaping["drawnY"].asFloat(), leaping["y"].asFloat());
    // Each hazard the hero passes hurts him once, by its own amount.
    EXPECT_EQ(object("s660", kPlant, 1400.f)["heroHits"].asInt(), 0);
    EXPECT_TRUE(object("s690", kPlant, 1400.f)["drawn"].asBool());
    EXPECT_EQ(object("s690", kPlant, 1400.f)["heroHits"].asInt(), 1);
    EXPECT_EQ(object("s900", kDrip, 1800.f)["heroHits"].asInt(), 0);
    EXPECT_EQ(object("s1000", kDrip, 1800.f)["heroHits"].asInt(), 1);
    EXPECT_EQ(object("s1100", kGas, 2500.f)["heroHits"].asInt(), 0);
    struct Hazard {
        int type;
        float x;
        int damage;  // each hit
        int hits;    // over the walk
    };
    const Hazard hazards[] = {{kFish, 1050.f, 20, 0},
                              {kPlant, 1400.f, 20, 1},
                              {kDrip, 1800.f, 10, 1},
                              {kFish, 2120.f, 20, 0},
                              {kGas, 2500.f, 10, 1}};
    for (const Hazard& h : hazards) {
        SCOPED_TRACE(std::to_string(h.type) + " at " + std::to_string(int(h.x)));
        Json::Value o = object("s1260", h.type, h.x);
        EXPECT_EQ(o["heroHits"].asInt(), h.hits);
        EXPECT_EQ(o["heroDamage"].asInt(), h.hits * h.damage);
    }
    EXPECT_GT(x("s1260"), 3100.f);
    EXPECT_FALSE(controller("s1260")["m_bHeroDead"].asBool());
    expectShots({"crate_breaking", "fish_leap", "plant_bite", "drip", "gas"});
}

}  // namespace
