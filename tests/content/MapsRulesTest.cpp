// What the levels must hold for the game's rules: kinds, bosses, gates and section tags, and the
// checks that stop a broken description.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "MapsTestSupport.h"
#include "content/maps/LevelCheck.h"
#include "content/maps/LevelRules.h"
#include "content/maps/MapBuilder.h"

namespace {

using namespace content::maps;
using maptest::intOf;
using maptest::objectAt;

// Pins the level lookups at sampled levels, so a shift in any numeric range they use shows up
// here. Kind and boss are separate answers: level 49 is Special and level 55 is Gallery, yet both
// have boss 5. Code that needs to know whether a level has a boss must ask bossKind, not
// levelKind.
TEST(MapsRules, LevelKindsSectionsAndBossesFollowTheGameTables) {
    struct Case {
        int level;
        LevelKind kind;
        int sections;
        // -1 stands for a level without a boss; other values are monster kinds, compared with a
        // spawn's kind in the boss test below.
        int boss;
        const char* background;
    };
    const Case cases[] = {
        {-2, LevelKind::Tutorial, 1, 5, "Tile/b1levmg.tmx"},
        {0, LevelKind::Normal, 3, -1, "Tile/a1levmg.tmx"},
        {2, LevelKind::Escort, 1, -1, "Tile/a1levmg.tmx"},
        {5, LevelKind::Boss, 4, 5, "Tile/a2levmg.tmx"},
        {7, LevelKind::Survival, 1, -1, "Tile/b2levmg.tmx"},
        {9, LevelKind::Distance, 1, -1, "Tile/b2levmg.tmx"},
        {11, LevelKind::Boss, 4, 8, "Tile/b2levmg.tmx"},
        {13, LevelKind::Survival, 1, -1, "Tile/c2levmg.tmx"},
        {15, LevelKind::Escort, 1, -1, "Tile/c2levmg.tmx"},
        {19, LevelKind::Escort, 1, -1, "Tile/d2levmg.tmx"},
        {21, LevelKind::Distance, 1, -1, "Tile/d2levmg.tmx"},
        {23, LevelKind::Boss, 4, 13, "Tile/d2levmg.tmx"},
        {24, LevelKind::Normal, 1, -1, "Tile/a1levmg.tmx"},
        {30, LevelKind::Boss, 1, 17, "Tile/a1levmg.tmx"},
        {35, LevelKind::Boss, 1, 17, "Tile/a2levmg.tmx"},
        {43, LevelKind::Normal, 1, -1, "Tile/b1levmg.tmx"},
        {44, LevelKind::Normal, 1, -1, "Tile/c1levmg.tmx"},
        {47, LevelKind::Boss, 1, 8, "Tile/a1levmg.tmx"},
        {49, LevelKind::Special, 1, 5, "Tile/a2levmg.tmx"},
        {54, LevelKind::Special, 1, 17, "Tile/c2levmg.tmx"},
        {55, LevelKind::Gallery, 1, 5, "Tile/a2levmg.tmx"},
        {58, LevelKind::Gallery, 1, 13, "Tile/d2levmg.tmx"},
        {60, LevelKind::Gallery, 1, 17, "Tile/a2levmg.tmx"},
    };
    for (const Case& c : cases) {
        // The EXPECT checks carry on after a failure, so the trace is what tells which row of the
        // table a message belongs to.
        SCOPED_TRACE(c.level);
        EXPECT_EQ(levelKind(c.level), c.kind);
        EXPECT_EQ(sectionCount(c.level), c.sections);
        EXPECT_EQ(bossKind(c.level), c.boss);
        EXPECT_EQ(backgroundMapPath(c.level), c.background);
    }
    // The level comes first in the name and the section second; sections count from 0.
    EXPECT_EQ(mainMapPath(4, 3), "Tile/4_3.tmx");
    EXPECT_EQ(decorationMapPath(-2, 0), "Tile/yindaojg.tmx");
    // Levels 48 and 49 are neighbours on purpose: the layer count jumps from 4 to 8 exactly there,
    // and by level 55 it is down to 3.
    EXPECT_EQ(mainLayerCount(48), 4);
    EXPECT_EQ(mainLayerCount(49), 8);
    EXPECT_EQ(mainLayerCount(55), 3);
}

// Gathers the types and kinds of all shipped levels first and checks the union, so a type may be
// missing from any one level. Raising kObjectTypes or kMonsterKinds makes this fail until some
// shipped level uses the new value.
TEST(MapsRules, EveryObjectTypeAndMonsterKindAppearsSomewhere) {
    std::set<int> types, kinds;
    for (const LevelLayout& level : maptest::shippedLevels()) {
        for (const SectionLayout& s : level.sections) {
            for (const PlacedObject& o : s.objects) types.insert(o.type);
            for (const PlacedSpawn& p : s.spawns) kinds.insert(p.kind);
            // Waves count as well as spawns, since a kind may be brought in by a wave alone.
            for (const PlacedWave& w : s.waves) kinds.insert(w.kind);
        }
    }
    for (int type = 0; type < kObjectTypes; ++type) EXPECT_EQ(types.count(type), 1u) << type;
    // Boss 5 (kind 14) brings its aircraft (kind 16) with it; they have no map entries.
    EXPECT_EQ(kinds.count(16), 0u);
    // Kind 16 is credited only when kind 14 was really found. If the boss vanished from the
    // levels, both kinds would be reported as missing.
    if (kinds.count(14)) kinds.insert(16);
    for (int kind = 0; kind < kMonsterKinds; ++kind) EXPECT_EQ(kinds.count(kind), 1u) << kind;
}

// The y at which the boss reward's crates come to rest: they fall 10 px a frame from the top
// and stop below the level's landing height, some levels shifting them afterwards.
float crateRestY(int level) {
    // The landing height is a limit to fall below, not the resting place. With 120, the fall from
    // 480 reaches 120, which is not yet below it, and takes one more step to 110. Level 54 rests
    // at 90, and level 30 falls from 3840 to 3450.
    float land = level > 55 ? 110.f : level == 54 ? 100.f : level == 30 ? 3460.f : 120.f;
    float y = level == 30 ? 3840.f : 480.f;
    while (!(y < land)) y -= 10.f;
    // The shifts come after the fall, so they do not change where the loop stops: level 11 rests
    // at 110 - 20 = 90, level 56 at 100 - 20 = 80.
    if (level == 11 || level == 56) y -= 20.f;
    // Level 23 ends at 110 + 50 = 160 and level 58 at 100 + 50 = 150.
    if (level == 23 || level == 58) y += 50.f;
    return y;
}

// Checks the boss twice: first in the laid-out level, for its section, kind and place, then in the
// built map file, so a pack that no longer matches the descriptions fails too.
TEST(MapsRules, BossesWaitInTheLastScreenOfTheLastSectionOverTheCrateFloor) {
    for (const LevelLayout& level : maptest::shippedLevels()) {
        SCOPED_TRACE(level.level);
        int expected = bossKind(level.level);
        // Each boss is kept with its section number. The pointers lead into the static list of
        // shippedLevels, which outlives the test.
        std::vector<std::pair<int, const PlacedSpawn*>> bosses;
        for (const SectionLayout& s : level.sections) {
            for (const PlacedSpawn& p : s.spawns) {
                if (isBossKind(p.kind)) bosses.push_back({s.section, &p});
            }
        }
        // Levels without a boss must have no boss spawn in any section, and they skip the rest,
        // which reads bosses[0].
        if (expected < 0) {
            EXPECT_TRUE(bosses.empty());
            continue;
        }
        // An ASSERT because the lines below index the first entry; a failure here ends the whole
        // test, not just this level.
        ASSERT_EQ(bosses.size(), 1u);
        const SectionLayout& last = level.sections.back();
        EXPECT_EQ(bosses[0].first, last.section);
        const PlacedSpawn& boss = *bosses[0].second;
        EXPECT_EQ(boss.kind, expected);
        // The game lets a boss appear once the screen's left edge passes (screens - 1.4) × 800,
        // and only on screen; the entry sits where the camera sees it only in the arena.
        EXPECT_GE(boss.x, (last.screens() - 1) * 800.f);
        // For three screens the check above gives x >= 1600, while this one asks for x > 1.6 × 800
        // + 800 = 2080, the last 320 px. In a single screen the left edge has already passed the
        // limit of -320, so the stricter check is left out.
        if (last.screens() > 1) {
            EXPECT_GT(boss.x, (last.screens() - 1.4f) * 800.f + 800.f);
        }
        // The 20 px of play allow for a floor that is not exactly at the crates' height: the tower
        // floor at 3456 passes against a rest height of 3450.
        EXPECT_NEAR(boss.y, crateRestY(level.level), 20.f);
        // The boss entry read back from the map gives the boss kind.
        auto map = maptest::readPackMap(mainMapPath(last.level, last.section));
        ASSERT_NE(map, nullptr);
        // Counts matches rather than stopping at the first, so a boss written twice into the map
        // fails as well as a missing one.
        int found = 0;
        for (const eng::Value& v : map->objectGroup("zuobiao2")->objects) {
            found += intOf(v.asValueMap(), "id") == spawnId(expected);
        }
        EXPECT_EQ(found, 1);
    }
}

// A gate's index, its kill quota and the z tag of the spawns must describe the same order of gates
// from left to right. This recomputes that order from the x positions in the built map and
// compares each of them with it.
TEST(MapsRules, GatesAndSectionTagsAgreeInEveryMap) {
    int gatesSeen = 0;
    for (const LevelLayout& level : maptest::shippedLevels()) {
        for (const SectionLayout& s : level.sections) {
            SCOPED_TRACE(mainMapPath(s.level, s.section));
            auto map = maptest::readPackMap(mainMapPath(s.level, s.section));
            ASSERT_NE(map, nullptr);
            std::vector<const eng::ValueMap*> gates;
            for (const eng::Value& v : map->objectGroup("zuobiao1")->objects) {
                if (intOf(v.asValueMap(), "id") == 0) gates.push_back(&v.asValueMap());
            }
            // The map may list gates in any order, so they are sorted by x before their position k
            // is compared with the stored index.
            std::sort(gates.begin(), gates.end(),
                      [](const eng::ValueMap* a, const eng::ValueMap* b) {
                          return eng::valueAt(*a, "x").asFloat() < eng::valueAt(*b, "x").asFloat();
                      });
            if (!gates.empty()) {
                EXPECT_TRUE(s.isLast());
            }
            gatesSeen += static_cast<int>(gates.size());
            for (size_t k = 0; k < gates.size(); ++k) {
                EXPECT_EQ(intOf(*gates[k], "index"), static_cast<int>(k));
                EXPECT_EQ(intOf(*gates[k], "add"), 1);
                // Spawns behind gate k carry the section tag k + 1, so that is the stretch whose
                // kills must fill the quota. A negative capacity means there is no limit to
                // compare with.
                int capacity = spawnCapacity(s, static_cast<int>(k) + 1);
                EXPECT_TRUE(capacity < 0 || capacity >= intOf(*gates[k], "num"));
            }
            const eng::TmxObjectGroup& spawns = *map->objectGroup("zuobiao2");
            for (size_t i = 0; i < s.spawns.size(); ++i) {
                // Spawn i of the layout is expected to be object i of the map's group; writing the
                // group in another order would compare the wrong pairs.
                const eng::ValueMap& spawn = objectAt(spawns, i);
                int passed = 0;
                for (const eng::ValueMap* g : gates) {
                    // A gate counts as passed when it is at or left of the spawn's left edge, x -
                    // dist / 2. With a gate at 1000 and dist 200, a spawn at 1100 gets z 1, but
                    // one at 1099 gets z 0.
                    passed +=
                        eng::valueAt(*g, "x").asFloat() <= s.spawns[i].x - s.spawns[i].dist / 2.f;
                }
                EXPECT_EQ(intOf(spawn, "z"), passed);
            }
        }
    }
    // Without this, the gate checks would pass unnoticed if no map held a gate at all.
    EXPECT_GT(gatesSeen, 0);
}

// A level laid out from text and checked; the problems found, joined.
std::string problemsOf(const std::string& text) {
    std::string all;
    // The text must be readable: layOut throws a DescriptionError otherwise, and only broken rules
    // come back from checkLevel. An empty result means that no problem was found.
    for (const std::string& p : checkLevel(maptest::layOut(text))) all += p + "\n";
    return all;
}

TEST(MapsRules, TheCheckerNamesWhatIsBroken) {
    struct Case {
        const char* text;
        const char* problem;
    };
    // The level number decides which rules apply: 36 has one section and no boss, 41 expects
    // boss1, 2 is an escort level, 7 a survival level and 30 the tower. Level 0 has three
    // sections, so its cases describe all three even when one is at fault, or the layout would
    // refuse them before the check.
    const Case cases[] = {
        {"level 36\nsection 0 screens 3\nterrain flat rest\nobjects gate 1000 quota=5\n"
         "spawns soldier 1200 num=1\n",
         "asks for 5 kills; the spawns behind it bring 2"},
        {"level 36\nsection 0 screens 3\nterrain flat rest\nboss boss1 2300 time=4\n",
         "this level has no boss"},
        {"level 41\nsection 0 screens 3\nterrain flat rest\nboss boss1 1000 time=4\n",
         "last 320 px"},
        {"level 41\nsection 0 screens 3\nterrain flat rest\nboss boss1 2300\n", "time=3"},
        {"level 41\nsection 0 screens 3\nterrain flat rest\nboss boss3 2300 time=4\n",
         "this level's boss is boss1"},
        {"level 41\nsection 0 screens 3\nterrain flat 1792, pit 96, flat rest\n"
         "boss boss1 2300 time=4\n",
         "flat arena"},
        // The tower's arena floor: most of the top screen, out to the right edge.
        {"level 30\nsection 0 screens 1\nterrain flat rest\nplatforms 0 3456 416\n"
         "boss boss6 720 3456 time=4\n",
         "the tower's arena floor reaches the right edge"},
        {"level 36\nsection 0 screens 3\nterrain flat rest\nobjects door 1200, key 1400\n",
         "three keys before it"},
        {"level 36\nsection 0 screens 3\nterrain flat rest\nobjects blastwall 1200\n",
         "oil can within 200 px"},
        {"level 36\nsection 0 screens 3\nterrain flat rest\nobjects oilcan 900, blastwall 1200\n",
         "oil can within 200 px"},
        {"level 2\nsection 0 screens 2\nterrain flat rest\nwaves 1 soldier 2 left, 3 dog 1 right\n",
         "escort wave 2 is missing"},
        {"level 2\nsection 0 screens 2\nterrain flat rest\n"
         "waves 1 cleaver 2 left, 2 dog 1 left, 3 dog 1 left\n",
         "cannot walk to the escort"},
        // The automatic fire never aims up at a bomber: no wave or gate may wait for its kill.
        {"level 2\nsection 0 screens 2\nterrain flat rest\n"
         "waves 1 dog 2 left, 2 bomber 1 left, 3 dog 1 left\n",
         "out of the automatic fire's reach"},
        {"level 36\nsection 0 screens 3\nterrain flat rest\nobjects gate 1000 quota=2\n"
         "spawns soldier 1200, bomber 1300\n",
         "asks for 2 kills; the spawns behind it bring 1"},
        // An ambusher's rock that lands on the hero takes the ambusher away unkilled.
        {"level 36\nsection 0 screens 3\nterrain flat rest\nobjects gate 1000 quota=2\n"
         "spawns soldier 1200, ambusher 1400\n",
         "asks for 2 kills; the spawns behind it bring 1"},
        {"level 7\nsection 0 screens 3\nterrain flat rest\nspawns dog 500 num=3\n",
         "never run out"},
        {"level 36\nsection 0 screens 3\nterrain flat rest\nspawns dog 500 num=-1\n",
         "repeat=MIN-MAX"},
        {"level 36\nsection 0 screens 3\nterrain flat 800, pit 256, flat rest\n"
         "objects mover 700 64 to=900 pic=3\n",
         "moves through ground"},
        {"level 36\nsection 0 screens 3\nterrain flat rest\nobjects fish 900\n",
         "fish live in water"},
        {"level 36\nsection 0 screens 3\nterrain flat rest\nplatforms 800 160 128\n",
         "no room to walk under it"},
        {"level 36\nsection 0 screens 3\nterrain flat rest\nspawns soldier 500 300\n",
         "stand on a floor"},
        {"level 0\nsection 0 screens 2\nterrain flat 320, pit 96, flat rest\n"
         "section 1 screens 2\nterrain flat rest\nsection 2 screens 2\nterrain flat rest\n",
         "no pits"},
        {"level 0\nsection 0 screens 2\nterrain flat 1280, rise 64, flat rest\n"
         "section 1 screens 2\nterrain flat rest\nsection 2 screens 2\nterrain flat rest\n",
         "must end on flat ground at 96"},
        {"level 0\nsection 0 screens 2\nterrain flat rest\nobjects gate 1000 quota=1\n"
         "spawns soldier 1200\nsection 1 screens 2\nterrain flat rest\n"
         "section 2 screens 2\nterrain flat rest\n",
         "last section"},
    };
    for (const Case& c : cases) {
        // Looks for a fragment, so a case may raise further problems without failing.
        EXPECT_NE(problemsOf(c.text).find(c.problem), std::string::npos) << c.text << "gave:\n"
                                                                         << problemsOf(c.text);
    }
    // The counterpart that must pass: a soldier with num=1 counts for two kills and just meets the
    // quota of 2, and the oil can is 100 px from the blast wall. In the failing case above they
    // are 300 px apart.
    EXPECT_EQ(problemsOf("level 36\nsection 0 screens 3\nterrain flat rest\n"
                         "objects gate 1000 quota=2, oilcan 1500, blastwall 1600\n"
                         "spawns soldier 1200 num=1\n"),
              "");
}

TEST(MapsRules, UnreadableDescriptionsNameTheirLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"section 0 screens 1\n", "line 1: the file must start with \"level N\""},
        {"level 36\nsection 0 screens 3\nterrain flat 800\n", "covers 800 px of a 2400 px section"},
        {"level 36\nsection 0 screens 3\nterrain flat 810, flat rest\n", "not a multiple of 32"},
        {"level 36\nsection 0 screens 3\nterrain flat rest\nbridges 1 2\n",
         "line 4: unknown keyword \"bridges\""},
        {"level 36\nsection 0 screens 3\nterrain flat rest\nobjects cart 500\n",
         "unknown object \"cart\""},
        {"level 36\nsection 0 screens 3\nterrain flat rest\nspawns ogre 500\n",
         "unknown monster \"ogre\""},
        {"level 36\nsection 0 screens 3\nterrain up 96 32, flat rest\n",
         "one in one or one in two"},
        {"level 36\nsection 0 screens 3\nterrain pit 64, flat rest\n", "begins and ends on ground"},
        {"level 36\nsection 0 screens 3\nterrain flat 800, pit 96, flat rest\nspawns soldier 820\n",
         "line 4: a spawn at 820 has no ground under it"},
        {"level 36\nsection 0 screens 3\nterrain flat rest\nsection 1 screens 3\nterrain flat "
         "rest\n",
         "has 1 section(s), the file describes 2"},
        {"level 61\nsection 0 screens 1\nterrain flat rest\n", "there is no level 61"},
        {"level 36\nsection 0 screens 3\nterrain flat rest\nobjects crate 500 item=3\n",
         "only tutorial crates name an item"},
        {"level 36\nsection 0 screens 3\nterrain flat rest\nobjects mover 500 64\n", "needs to=N"},
    };
    for (const Case& c : cases) {
        try {
            maptest::layOut(c.text);
            // Reached only when layOut returns normally, which is itself the failure. An exception
            // of another type is not caught here and fails the test too.
            ADD_FAILURE() << "no error for:\n" << c.text;
        } catch (const DescriptionError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos)
                << c.text << "gave: " << e.what();
        }
    }
}

TEST(MapsRules, SpawnDefaultsFollowTheGround) {
    // The ground is at 96 up to x 800, climbs 64 over the next 64 px and stays at 160 from x 864
    // on. The expected heights below follow from these numbers.
    LevelLayout level = maptest::layOut(
        "level 36\nsection 0 screens 3\nterrain flat 800, up 64 64, flat rest\n"
        "spawns soldier 400, soldier 832, bomber 400, ambusher 1000 dist=200\n"
        "objects drip 500 from=400, key 300, key 400, gate 1200 quota=1\n");
    const SectionLayout& s = level.sections[0];
    // Stops the test before the indexed reads below if a spawn is missing.
    ASSERT_EQ(s.spawns.size(), 4u);
    EXPECT_EQ(s.spawns[0].y, 96.f);
    EXPECT_EQ(s.spawns[1].y, 128.f);  // halfway up the slope
    // A bomber without a given height hangs 224 above the ground under it.
    EXPECT_EQ(s.spawns[2].y, 96.f + 224.f);
    // The ambusher's rock falls down and to the left onto the described spot.
    EXPECT_EQ(s.spawns[3].x, 1100.f);
    EXPECT_EQ(s.spawns[3].y, 160.f + 200.f);
    // The tag uses the left edge of the shifted spawn, 1100 - 100 = 1000, which is still before
    // the gate at 1200.
    EXPECT_EQ(s.spawns[3].z, 0);
    const PlacedObject& drip = s.objects[0];
    EXPECT_EQ(drip.box.y, 400.f);
    // The drop starts at from=400, and max holds the ground height under x 500, where it ends.
    EXPECT_EQ(eng::valueAt(drip.properties, "max").asInt(), 96);
    // Keys are numbered among themselves, from 0 in the order written; the drip listed before them
    // takes no number.
    EXPECT_EQ(eng::valueAt(s.objects[1].properties, "index").asInt(), 0);
    EXPECT_EQ(eng::valueAt(s.objects[2].properties, "index").asInt(), 1);
}

}  // namespace
