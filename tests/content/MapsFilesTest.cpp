// The map files of the built pack, read back the way the game reads them.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "MapsTestSupport.h"
#include "content/maps/LevelRules.h"
#include "content/maps/MapBuilder.h"

namespace {

namespace fs = std::filesystem;
using namespace content::maps;
using maptest::has;
using maptest::intOf;
using maptest::objectAt;

// Tolerance in pixels for coordinates that were written to the map as text and parsed back into
// floats.
constexpr float kNear = 0.01f;
// The object groups of a main map in file order. The test below compares them by index, so a
// reordered map fails even when all four names are present.
const std::vector<std::string> kGroups = {"pengzhuang", "zuobiao3", "zuobiao1", "zuobiao2"};

// Compares the files in the built pack with the layouts they come from, section by section. The
// layout supplies the expected width and the level rules supply the height and layer count, so a
// pack built from older descriptions fails here.
TEST(MapsFiles, EveryLevelSectionHasItsMainAndDecorationMap) {
    for (const LevelLayout& level : maptest::shippedLevels()) {
        for (const SectionLayout& s : level.sections) {
            SCOPED_TRACE(mainMapPath(s.level, s.section));
            auto main = maptest::readPackMap(mainMapPath(s.level, s.section));
            ASSERT_NE(main, nullptr);
            EXPECT_EQ(main->tileSize, eng::Size(32, 32));
            EXPECT_EQ(static_cast<int>(main->layers.size()), mainLayerCount(s.level));
            // This has to be an ASSERT, because the loop below indexes the groups up to the size
            // of kGroups.
            ASSERT_EQ(main->objectGroups.size(), kGroups.size());
            for (size_t g = 0; g < kGroups.size(); ++g) {
                EXPECT_EQ(main->objectGroups[g].name, kGroups[g]);
            }
            eng::Size px = main->pixelSize();
            // A section is a whole number of 800 px screens, which is 25 tiles of 32 px each.
            EXPECT_EQ(static_cast<int>(px.width) % 800, 0);
            EXPECT_EQ(px.width, static_cast<float>(s.width));
            EXPECT_EQ(px.height, static_cast<float>(mapHeight(s.level)));
            ASSERT_EQ(main->tilesets.size(), 1u);
            EXPECT_TRUE(fs::exists(maptest::packPath(main->tilesets[0].imagePath)))
                << main->tilesets[0].imagePath;

            auto jg = maptest::readPackMap(decorationMapPath(s.level, s.section));
            ASSERT_NE(jg, nullptr);
            // The decoration map has to cover the same area as the main map, though it carries
            // tile layers and no object groups.
            EXPECT_EQ(jg->pixelSize(), px);
            EXPECT_FALSE(jg->layers.empty());
            EXPECT_TRUE(jg->objectGroups.empty());
        }
    }
}

TEST(MapsFiles, TheLevelCountsMatchTheGameTables) {
    // 66 sections for levels 0-23, one map for each of 24-60, and the tutorial.
    int sections = 0;
    for (const LevelLayout& level : maptest::shippedLevels()) {
        sections += static_cast<int>(level.sections.size());
    }
    EXPECT_EQ(maptest::shippedLevels().size(), 62u);
    EXPECT_EQ(sections, 66 + 37 + 1);
    std::set<std::string> tmx;
    for (const auto& entry : fs::directory_iterator(maptest::packPath("Tile"))) {
        if (entry.path().extension() == ".tmx") tmx.insert(entry.path().filename().string());
    }
    // Each section gives a main and a decoration map, and the backgrounds add eight: 2 × 104 + 8 =
    // 216 files. Names are collected in a set, and a stray .tmx file in the folder breaks the
    // count.
    EXPECT_EQ(tmx.size(), 2u * sections + 8u);
    for (const char* bg : {"a1", "a2", "b1", "b2", "c1", "c2", "d1", "d2"}) {
        EXPECT_EQ(tmx.count(std::string(bg) + "levmg.tmx"), 1u) << bg;
    }
    EXPECT_EQ(tmx.count("yindao.tmx"), 1u);
    EXPECT_EQ(tmx.count("yindaojg.tmx"), 1u);
}

TEST(MapsFiles, BackgroundMapsRepeatEveryTwoScreens) {
    constexpr int kPeriod = 50;  // 1600 px of 32-px tiles
    for (const BackgroundMap& bg : backgroundMaps()) {
        SCOPED_TRACE(bg.path);
        auto map = maptest::readPackMap(bg.path);
        ASSERT_NE(map, nullptr);
        // 2400 px is 75 tiles, so at least 25 columns have a partner one period further on and the
        // comparison below has something to compare.
        EXPECT_GE(map->pixelSize().width, 2400.f);
        EXPECT_EQ(map->pixelSize().height, 480.f);
        EXPECT_TRUE(map->objectGroups.empty());
        for (const eng::TmxLayer& layer : map->layers) {
            int width = static_cast<int>(layer.layerSize.width);
            int rows = static_cast<int>(layer.layerSize.height);
            int filled = 0;
            for (int r = 0; r < rows; ++r) {
                // Stops where c + kPeriod would leave the layer. In a layer 75 tiles wide, columns
                // 0 to 24 are compared with columns 50 to 74.
                for (int c = 0; c + kPeriod < width; ++c) {
                    ASSERT_EQ(layer.gidAt(c, r), layer.gidAt(c + kPeriod, r)) << layer.name;
                    ASSERT_EQ(layer.flagsAt(c, r), layer.flagsAt(c + kPeriod, r)) << layer.name;
                    // Counts the non-empty tiles among those compared. Without it a blank layer
                    // would pass, since empty cells repeat at any period.
                    filled += layer.gidAt(c, r) != 0;
                }
            }
            EXPECT_GT(filled, 0) << layer.name;
        }
    }
    // Every background map the level table names is one of the eight.
    std::set<std::string> written;
    for (const BackgroundMap& bg : backgroundMaps()) written.insert(bg.path);
    for (int level = kTutorialLevel; level <= kLastLevel; ++level) {
        // The range from the tutorial to the last level also holds numbers that are no level, and
        // these are skipped.
        if (isLevelNumber(level)) {
            EXPECT_EQ(written.count(backgroundMapPath(level)), 1u) << level;
        }
    }
}

// Keys the game reads for each object type besides "id", "x" and "y".
const std::map<int, std::vector<std::string>> kObjectKeys = {{0, {"type", "index", "add", "num"}},
                                                             {1, {"type"}},
                                                             {2, {"type", "max"}},
                                                             {3, {"type", "max"}},
                                                             {6, {"type", "to"}},
                                                             {7, {"type", "max"}},
                                                             {9, {"type"}},
                                                             {10, {"type"}},
                                                             {11, {"type", "max"}},
                                                             {15, {"index"}},
                                                             {19, {"width", "height"}}};

// Objects are matched by index, so the map has to list them in the order of the layout. Type,
// place and the keys of kObjectKeys are compared with what was laid out.
TEST(MapsFiles, ObjectsReadBackWithTheirPlaceAndEveryKeyTheGameReads) {
    for (const LevelLayout& level : maptest::shippedLevels()) {
        for (const SectionLayout& s : level.sections) {
            SCOPED_TRACE(mainMapPath(s.level, s.section));
            auto map = maptest::readPackMap(mainMapPath(s.level, s.section));
            ASSERT_NE(map, nullptr);
            const eng::TmxObjectGroup& objects = *map->objectGroup("zuobiao1");
            // The sizes must agree before the loop uses one index for both lists.
            ASSERT_EQ(objects.objects.size(), s.objects.size());
            for (size_t i = 0; i < s.objects.size(); ++i) {
                const PlacedObject& laid = s.objects[i];
                const eng::ValueMap& read = objectAt(objects, i);
                EXPECT_EQ(intOf(read, "id"), laid.type);
                EXPECT_NEAR(eng::valueAt(read, "x").asFloat(), laid.box.x, kNear);
                EXPECT_NEAR(eng::valueAt(read, "y").asFloat(), laid.box.y, kNear);
                auto keys = kObjectKeys.find(laid.type);
                // Types missing from kObjectKeys need nothing beyond "id", "x" and "y", which have
                // been checked by now.
                if (keys == kObjectKeys.end()) continue;
                for (const std::string& key : keys->second) {
                    EXPECT_TRUE(has(read, key)) << objectName(laid.type) << " lacks " << key;
                    // Width and height are not looked up in the properties. Their expected values
                    // are in the object's box and are compared below for type 19.
                    if (key != "width" && key != "height") {
                        EXPECT_EQ(intOf(read, key), eng::valueAt(laid.properties, key).asInt());
                    }
                }
                if (laid.type == 19) {
                    EXPECT_EQ(eng::valueAt(read, "width").asFloat(), laid.box.w);
                    EXPECT_EQ(eng::valueAt(read, "height").asFloat(), laid.box.h);
                }
            }
        }
    }
}

// The game's kind formula, in its unsigned arithmetic.
int kindOfSpawnId(unsigned id) {
    // The subtraction may wrap below zero and the last term brings it back. For id 118 it is 18 -
    // 26, which wraps, plus 1 × 25, giving 17. Id 43 also gives 17, as 43 - 26 + 0, so the formula
    // cannot be turned back into a single id.
    return static_cast<int>(id % 100 - 26 + id / 100 * 25);
}
int kindOfWaveId(unsigned id) {
    // The hundreds are dropped and kinds count from 1 in the id, so both 12 and 112 give kind 11.
    return static_cast<int>(id % 100 - 1);
}

// Runs the ids in the maps through the formulas above instead of comparing them with spawnId and
// waveId, so an error in those two functions cannot hide itself.
TEST(MapsFiles, SpawnIdsGiveBackTheDescribedKinds) {
    EXPECT_EQ(kindOfSpawnId(static_cast<unsigned>(spawnId(0))), 0);
    EXPECT_EQ(kindOfSpawnId(static_cast<unsigned>(spawnId(17))), 17);
    EXPECT_EQ(kindOfWaveId(static_cast<unsigned>(waveId(11))), 11);
    for (const LevelLayout& level : maptest::shippedLevels()) {
        for (const SectionLayout& s : level.sections) {
            SCOPED_TRACE(mainMapPath(s.level, s.section));
            auto map = maptest::readPackMap(mainMapPath(s.level, s.section));
            ASSERT_NE(map, nullptr);
            const eng::TmxObjectGroup& spawns = *map->objectGroup("zuobiao2");
            // One group holds both lists: first all spawns, then all waves. The wave loop below
            // therefore starts its index at s.spawns.size().
            ASSERT_EQ(spawns.objects.size(), s.spawns.size() + s.waves.size());
            for (size_t i = 0; i < s.spawns.size(); ++i) {
                const PlacedSpawn& laid = s.spawns[i];
                const eng::ValueMap& read = objectAt(spawns, i);
                EXPECT_EQ(kindOfSpawnId(eng::valueAt(read, "id").asUnsignedInt()), laid.kind);
                EXPECT_NEAR(eng::valueAt(read, "x").asFloat(), laid.x, kNear);
                EXPECT_NEAR(eng::valueAt(read, "y").asFloat(), laid.y, kNear);
                EXPECT_EQ(intOf(read, "time"), laid.time);
                EXPECT_EQ(intOf(read, "num"), laid.num);
                EXPECT_EQ(intOf(read, "z"), laid.z);
                // Kind 4 must carry "dist" and the other kinds must not.
                EXPECT_EQ(has(read, "dist"), laid.kind == 4);
                for (const char* key : {"range", "timemax", "timmin"}) {
                    // The three repeat settings go together: present when num is not 0, absent
                    // when it is 0. A negative num counts as repeating here too.
                    EXPECT_EQ(has(read, key), laid.num != 0) << key;
                }
            }
            for (size_t i = 0; i < s.waves.size(); ++i) {
                const PlacedWave& laid = s.waves[i];
                const eng::ValueMap& read = objectAt(spawns, s.spawns.size() + i);
                EXPECT_EQ(kindOfWaveId(eng::valueAt(read, "id").asUnsignedInt()), laid.kind);
                EXPECT_EQ(intOf(read, "wave"), laid.wave);
                // The key "num" has two meanings in this group: for a wave it is the number of
                // monsters, for a spawn the layout's num.
                EXPECT_EQ(intOf(read, "num"), laid.count);
                EXPECT_EQ(intOf(read, "toward") != 0, laid.fromRight);
                EXPECT_NEAR(eng::valueAt(read, "y").asFloat(), laid.y, kNear);
            }
        }
    }
}

// Ground rectangles must come with the highest top edge first, and equal tops are allowed. Slopes
// are only matched with the layout by index.
TEST(MapsFiles, GroundAndSlopesReadBackHighestFirst) {
    for (const LevelLayout& level : maptest::shippedLevels()) {
        for (const SectionLayout& s : level.sections) {
            SCOPED_TRACE(mainMapPath(s.level, s.section));
            auto map = maptest::readPackMap(mainMapPath(s.level, s.section));
            ASSERT_NE(map, nullptr);
            const eng::TmxObjectGroup& rects = *map->objectGroup("pengzhuang");
            ASSERT_EQ(rects.objects.size(), s.rects.size());
            // Higher than any map, so the first rectangle passes the order check.
            float previousTop = 1e9f;
            for (size_t i = 0; i < s.rects.size(); ++i) {
                const eng::ValueMap& r = objectAt(rects, i);
                // The y of a rectangle is its lower edge and grows upwards, so the top is y plus
                // height.
                float top = eng::valueAt(r, "y").asFloat() + eng::valueAt(r, "height").asFloat();
                EXPECT_NEAR(eng::valueAt(r, "y").asFloat(), s.rects[i].box.y, kNear);
                EXPECT_NEAR(eng::valueAt(r, "x").asFloat(), s.rects[i].box.x, kNear);
                EXPECT_LE(top, previousTop);
                previousTop = top;
            }
            const eng::TmxObjectGroup& slopes = *map->objectGroup("zuobiao3");
            ASSERT_EQ(slopes.objects.size(), s.slopes.size());
            for (size_t i = 0; i < s.slopes.size(); ++i) {
                const eng::ValueMap& r = objectAt(slopes, i);
                // The direction of a slope is stored as a number: "poid" 0 rises to the right, and
                // any other value does not.
                EXPECT_EQ(intOf(r, "poid") == 0, s.slopes[i].risesRight);
                EXPECT_NEAR(eng::valueAt(r, "y").asFloat(), s.slopes[i].box.y, kNear);
                EXPECT_NEAR(eng::valueAt(r, "height").asFloat(), s.slopes[i].box.h, kNear);
            }
        }
    }
}

// A fresh folder for one generation run, deleted with its contents when the object goes out of
// scope.
class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "qbmaps-XXXXXX").string();
        m_path = mkdtemp(pattern.data());
    }
    ~TempDir() { fs::remove_all(m_path); }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

// Keys are paths relative to root, so the results of two different folders can be compared
// directly.
std::map<std::string, std::string> writtenFiles(const std::string& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            files[fs::relative(entry.path(), root).string()] = maptest::readFile(entry.path());
        }
    }
    return files;
}

TEST(MapsFiles, GenerationIsTheSameEveryRunAndMatchesThePack) {
    TempDir a, b;
    content::ContentWriter first(a.path()), second(b.path());
    writeLevelMaps(first, maptest::shippedLevels());
    writeLevelMaps(second, maptest::shippedLevels());
    auto one = writtenFiles(a.path());
    auto two = writtenFiles(b.path());
    // Files on disk and files recorded by the writer must agree in number.
    EXPECT_EQ(one.size(), first.fileCount());
    ASSERT_EQ(one.size(), two.size());
    for (const auto& [path, bytes] : one) {
        // Comparing inside EXPECT_TRUE prints just the path on a mismatch, where EXPECT_EQ would
        // print both maps. A path missing from the second run makes at() throw, which also fails
        // the test.
        EXPECT_TRUE(two.at(path) == bytes) << path;
        // The same bytes must also be in the built pack, so the test fails when descriptions or
        // map code changed and the pack was not built again.
        EXPECT_TRUE(maptest::readFile(maptest::packPath(path)) == bytes) << path << " is stale";
    }
}

}  // namespace
