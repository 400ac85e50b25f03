// Every section can be played through with the hero's jump, and the jump model itself refuses
// what the hero cannot do.
#include <gtest/gtest.h>

#include "MapsTestSupport.h"
#include "content/maps/HeroReach.h"

namespace {

using namespace content::maps;

class MapsReachability : public testing::TestWithParam<int> {};

TEST_P(MapsReachability, EverySectionCanBePlayedToItsEnd) {
    for (const LevelLayout& level : maptest::shippedLevels()) {
        if (level.level != GetParam()) continue;
        for (const SectionLayout& s : level.sections) {
            ReachResult r = checkReach(s, plannedHero());
            EXPECT_TRUE(r.reached)
                << s.source << " section " << s.section << ": " << r.goal
                << " not reached; furthest place (" << r.furthestX << ", " << r.furthestY << ")";
        }
        return;
    }
    ADD_FAILURE() << "level " << GetParam() << " is not among the shipped levels";
}

std::vector<int> allLevels() {
    std::vector<int> levels = {kTutorialLevel};
    for (int level = 0; level <= kLastLevel; ++level) levels.push_back(level);
    return levels;
}

INSTANTIATE_TEST_SUITE_P(AllLevels, MapsReachability, testing::ValuesIn(allLevels()),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param < 0 ? std::string("Tutorial")
                                                   : "Level" + std::to_string(info.param);
                         });

TEST(MapsJump, FiguresFollowTheGameNumbers) {
    JumpFigures game = jumpFigures(gameHero());
    // 32 px a frame, 1.75 less each frame: 18 frames up, 576 - 1.75 × 171 px.
    EXPECT_EQ(game.apexFrames, 18);
    EXPECT_NEAR(game.apex, 276.75f, 0.01f);
    EXPECT_NEAR(game.doubleApex, 552.25f, 0.01f);
    EXPECT_NEAR(game.reach, 37 * 6.3f, 0.01f);
    JumpFigures planned = jumpFigures(plannedHero());
    EXPECT_LT(planned.apex, game.apex);
    EXPECT_LT(planned.reach, game.reach);
    EXPECT_LT(planned.doubleReach, game.doubleReach);
}

const std::string kExtraLevel = "level 36\nsection 0 screens 3\n";
// A descent level: 1920 px high, room for walls no jump clears.
const std::string kTallLevel = "level 49\nsection 0 screens 3 ground 96\n";

// A one-section level whose terrain and objects are given.
bool reachable(const std::string& body, const HeroModel& hero = plannedHero(),
               const std::string& header = kExtraLevel) {
    LevelLayout level = maptest::layOut(header + body);
    return checkReach(level.sections[0], hero).reached;
}

bool reachableTall(const std::string& body) {
    return reachable(body, plannedHero(), kTallLevel);
}

TEST(MapsJump, PitsWiderThanTheJumpCannotBeCrossed) {
    EXPECT_TRUE(reachable("terrain flat 800, pit 160, flat rest\n"));
    EXPECT_TRUE(reachable("terrain flat 800, pit 288, flat rest\n"));  // a double jump
    EXPECT_FALSE(reachable("terrain flat 800, pit 352, flat rest\n"));
    // The real hero gets further than the one the maps are checked against.
    EXPECT_TRUE(reachable("terrain flat 800, pit 384, flat rest\n", gameHero()));
    EXPECT_FALSE(reachable("terrain flat 800, pit 448, flat rest\n", gameHero()));
}

TEST(MapsJump, StepsAndWallsNeedTheRightJump) {
    EXPECT_TRUE(reachable("terrain flat 800, rise 160, flat rest\n"));
    EXPECT_TRUE(reachable("terrain flat 800, rise 320, flat rest\n"));  // a double jump
    // The descents end low, so each climb comes down again before the arena.
    EXPECT_TRUE(reachableTall("terrain flat 800, rise 448, flat 320, drop 448, flat rest\n"));
    EXPECT_FALSE(reachableTall("terrain flat 800, rise 512, flat 320, drop 512, flat rest\n"));
    EXPECT_TRUE(reachable("terrain flat 800, up 128 64, up 64 64, down 192 96, flat rest\n"));
    // A wide wall is climbed when a double jump clears its top, and not otherwise.
    EXPECT_TRUE(reachableTall("terrain flat rest\nwalls 992 320 448\n"));
    EXPECT_FALSE(reachableTall("terrain flat rest\nwalls 992 320 512\n"));
}

TEST(MapsJump, ARisingHeroPassesThroughThinWalls) {
    // Nothing collides while the hero rises, so a wall narrower than the way a jump covers on
    // its way up is passed whatever its height; so is a door, keys or not.
    EXPECT_TRUE(reachableTall("terrain flat rest\nwalls 992 64 960\n"));
    EXPECT_TRUE(reachable("terrain flat rest\nobjects door 1200\n"));
}

TEST(MapsJump, BlastWallsNeedAnOilCanWithinReach) {
    const std::string ground = "terrain flat rest\n";
    EXPECT_TRUE(reachable(ground + "objects oilcan 1100, blastwall 1200\n"));
    EXPECT_FALSE(reachable(ground + "objects blastwall 1200\n"));
    EXPECT_FALSE(reachable(ground + "objects blastwall 1200, oilcan 1800\n"));
}

TEST(MapsJump, ACeilingStopsTheJumpUnderIt) {
    // The tower's climb: the boss wakes once the hero stands in the top screen. An arena floor
    // across the whole map is a ceiling to every jump from below; an opening over the top
    // platform lets the hero jump up beside the floor and come down on it.
    const std::string tower =
        "level 30\nsection 0 screens 1\nterrain flat rest\n"
        "platforms 448 288 224, 96 448 224, 448 608 224, 128 768 192, 480 928 224\n"
        "platforms 160 1088 192, 512 1248 192, 192 1408 224, 480 1568 224, 96 1728 224\n"
        "platforms 448 1888 224, 160 2048 192, 512 2208 192, 224 2368 192, 544 2528 192\n"
        "platforms 224 2688 224, 512 2848 224, 160 3008 224\n";
    struct Case {
        const char* name;
        const char* top;
        bool reached;
    };
    const Case cases[] = {
        {"floor across the map", "platforms 480 3168 224, 128 3328 224, 0 3456 800\n", false},
        {"opening over the top platform", "platforms 0 3168 160, 224 3456 576\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelLayout level = maptest::layOut(tower + c.top);
        ReachResult r = checkReach(level.sections[0], gameHero());
        EXPECT_EQ(r.reached, c.reached)
            << "furthest place (" << r.furthestX << ", " << r.furthestY << ")";
    }
}

TEST(MapsJump, ObjectsThatMoveOrSinkCarryNoRoute) {
    // The pit is too wide to jump; the plank over it does not count.
    EXPECT_FALSE(
        reachable("terrain flat 800, pit 480, flat rest\n"
                  "objects mover 832 64 to=1100 pic=1\n"));
    // Water is no floor either.
    EXPECT_FALSE(reachable("terrain flat 800, water 480, flat rest\n"));
}

}  // namespace
