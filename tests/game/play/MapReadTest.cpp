/*
 * Checks what CFrontground and CBackground make of a level's map file: its width in screens, the
 * objects, the monster spawns, the collision shapes and the order of the tile layers. Most tests
 * load small maps from the temporary asset folder, where a test can write a map or copy one under
 * another level's name to see what depends on the level number alone. One test turns to the
 * content pack and compares the collision shapes with the map data they come from. Nothing is
 * played here: a layer is created, or given another map, and its lists are read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "LevelFixture.h"
#include "app/LevelTables.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Ref.h"
#include "engine/scene/TileMap.h"
#include "play/CBackground.h"
#include "play/CFrontground.h"
#include "play/MonsterTables.h"

namespace {

using leveltest::LevelAssetsTest;

// Adds pictures of known size to the asset folder, since the size of some objects is taken from
// their picture.
class MapReadTest : public LevelAssetsTest {
protected:
    void SetUp() override {
        // Comes first, because writePicture needs the folder made there.
        LevelAssetsTest::SetUp();
        // The sizes feed the expected values further down: 84 - 24 gives the box's height of 60,
        // and the 40 of b1.png gives the mover's 16.
        writePicture("Tile/xiangzi.png", 60, 84);
        writePicture("Tile/b1.png", 100, 40);
        writePicture("Tile/a6.png", 90, 50);
    }
    // Level 1 reads Tile/1_0.tmx; the map objects in file order.
    eng::RefPtr<CFrontground> front(int level = 1) {
        // The returned pointer keeps the layer alive. Used as a temporary it lasts to the end of
        // the statement, so hold it in a variable before keeping a reference to one of its lists.
        return eng::RefPtr<CFrontground>(CFrontground::Create(level));
    }
};

// A screen is 800 px wide. The map of 30 tiles is the case that shows the truncation: 960 / 800 is
// 1.2 and counts as 1.
TEST_F(MapReadTest, MapWidthInScreensIsTruncated) {
    // 100 tiles of 32 px = 3200 px = 4 screens; 50 tiles = 1600 px = 2 screens.
    EXPECT_EQ(front(1)->GetMapNums(), 4);
    EXPECT_EQ(front(50)->GetMapNums(), 2);
    writeAsset("Tile/7_0.tmx",
               "<map orientation=\"orthogonal\" width=\"30\" height=\"15\" tilewidth=\"32\" "
               "tileheight=\"32\"></map>");
    EXPECT_EQ(front(7)->GetMapNums(), 1);  // 960 px
}

// What one object of the level 1 fixture should hold once read; index is its place in the file. In
// most rows count is -1, the value an object keeps when nothing sets it.
struct ObjectCase {
    int index;
    int type;
    float width, height;
    int kind, value, count, dir;
    bool solid;
    const char* picture;
};

TEST_F(MapReadTest, ObjectsAreReadByType) {
    const ObjectCase cases[] = {
        // box picture, 84 px high minus 24
        {0, 1, 60, 60, 0, 0, -1, 1, false, "Tile/xiangzi.png"},
        // mover with "type" 3: picture 4, kind 2
        {1, 2, 100, 16, 2, 0, -1, 1, true, "Tile/b1.png"},
        // "to" 0 keeps direction 1, any other "to" turns it to -1
        {2, 6, 60, 60, -1, 0, -1, 1, true, "Tile/xiangzi.png"},
        {3, 6, 60, 60, -1, 0, -1, -1, true, "Tile/xiangzi.png"},
        {4, 0, 170, 800, 2, 5, 7, 3, false, ""},
        {5, 19, 200, 20, 0, 0, -1, 1, false, ""},
        {6, 13, 117, 63, 0, 0, -1, 1, true, ""},
        // a picture index outside the table: no picture
        {7, 1, 0, 0, 0, 0, -1, 1, false, ""},
        {8, 11, 344, 170, 1, 3, -1, 1, true, ""},
        // an unknown type keeps only the common initial values
        {9, 25, 0, 0, 0, 0, -1, 1, false, ""},
        {10, 3, 100, 16, 2, 0, -1, 1, true, "Tile/b1.png"},
    };
    auto layer = front();
    // Must hold before the loop, which indexes the list up to 10.
    ASSERT_EQ(layer->GetObjectNum(), 11);
    const MapObject* objects = layer->GetMapObjects();
    for (const ObjectCase& c : cases) {
        SCOPED_TRACE(c.index);
        const MapObject& o = objects[c.index];
        EXPECT_EQ(o.type, c.type);
        EXPECT_FLOAT_EQ(o.width, c.width);
        EXPECT_FLOAT_EQ(o.height, c.height);
        EXPECT_EQ(o.iKind, c.kind);
        EXPECT_EQ(o.iValue, c.value);
        EXPECT_EQ(o.iCount, c.count);
        EXPECT_EQ(o.iDir, c.dir);
        EXPECT_EQ(o.bSolid != 0, c.solid);
        EXPECT_EQ(o.strPicture, c.picture);
        EXPECT_EQ(o.bAlive, 1);
        // Reading a map makes no sprites; an object gets its own later, when the hero comes near.
        EXPECT_EQ(o.pSprite, nullptr);
    }
    // Movers: horizontal from x to "max", vertical from y, back-and-forth to "to".
    EXPECT_FLOAT_EQ(objects[1].fStart, 200.f);
    EXPECT_FLOAT_EQ(objects[1].fEnd, 900.f);
    EXPECT_FLOAT_EQ(objects[1].fSpeed, 2.f);
    EXPECT_FLOAT_EQ(objects[10].fStart, 100.f);  // y, with y up on a 480-px map
    EXPECT_FLOAT_EQ(objects[3].fEnd, 500.f);
    EXPECT_FLOAT_EQ(objects[0].x, 100.f);
    EXPECT_FLOAT_EQ(objects[0].y, 100.f);
}

// The same map under the tutorial's file name: its first box has a count of -1 on level 1 and 4
// here, so the item comes from the level and not from the file.
TEST_F(MapReadTest, TutorialBoxesCarryTheirItem) {
    copyAsset("Tile/1_0.tmx", "Tile/yindao.tmx");
    EXPECT_EQ(front(kTutorialLevel)->GetMapObjects()[0].iCount, 4);
}

// The object keeps its picture's name even though the file cannot be measured, and its width stays
// at the 0 it started with.
TEST_F(MapReadTest, MissingPictureKeepsTheTypeSize) {
    writeAsset("Tile/8_0.tmx",
               "<map orientation=\"orthogonal\" width=\"25\" height=\"15\" tilewidth=\"32\" "
               "tileheight=\"32\"><objectgroup name=\"zuobiao1\"><object x=\"5\" y=\"400\">"
               "<properties><property name=\"id\" value=\"4\"/></properties></object>"
               "</objectgroup></map>");
    auto layer = front(8);
    ASSERT_EQ(layer->GetObjectNum(), 1);
    EXPECT_EQ(layer->GetMapObjects()[0].strPicture, "Tile/a3.png");
    EXPECT_FLOAT_EQ(layer->GetMapObjects()[0].width, 0.f);
}

TEST_F(MapReadTest, SpawnsTakeKindDelayAndRepeatFields) {
    auto layer = front();
    const std::vector<MonsterObject>& spawns = layer->GetMonsterObjects();
    // ids 127 (kind 26) and 10 (below 26) give no monster kind and are left out.
    ASSERT_EQ(spawns.size(), 3u);
    EXPECT_EQ(spawns[0].type, 1);  // id 27
    EXPECT_EQ(spawns[0].delay, 150);
    EXPECT_EQ(spawns[0].count, 0);
    EXPECT_EQ(spawns[0].range, 0);  // "num" 0 reads no repeat fields
    EXPECT_EQ(spawns[0].respawnMax, 0);
    EXPECT_EQ(spawns[0].section, 1);
    EXPECT_FLOAT_EQ(spawns[0].x, 1200.f);
    EXPECT_FLOAT_EQ(spawns[0].y, 100.f);

    EXPECT_EQ(spawns[1].type, 4);  // id 30, the rock ambusher
    EXPECT_FLOAT_EQ(spawns[1].dropHeight, 120.f);
    EXPECT_EQ(spawns[1].count, 2);
    EXPECT_EQ(spawns[1].range, 50);
    EXPECT_EQ(spawns[1].respawnMax, 4);
    EXPECT_EQ(spawns[1].respawnMin, 2);

    EXPECT_EQ(spawns[2].type, 0);  // id 101: 1 - 26 + 25
    EXPECT_EQ(spawns[2].count, -1);
    EXPECT_EQ(spawns[2].range, 10);
    EXPECT_FLOAT_EQ(spawns[2].dropHeight, 0.f);  // only kind 4 reads "dist"
}

// Ids below 100 give id - 26, so 43 gives 17. Ids above 100 drop the 100 and add 25: 127 gives 27
// - 26 + 25 = 26.
TEST(SpawnKindTest, Formula) {
    EXPECT_EQ(SpawnKind(26), 0);
    EXPECT_EQ(SpawnKind(27), 1);
    EXPECT_EQ(SpawnKind(43), 17);
    EXPECT_EQ(SpawnKind(127), 26);
    EXPECT_EQ(SpawnKind(101), 0);
    EXPECT_FALSE(IsMonsterKind(SpawnKind(127)));
    EXPECT_FALSE(IsMonsterKind(SpawnKind(10)));
    EXPECT_TRUE(IsMonsterKind(SpawnKind(43)));
    // 44 - 26 is 18, one past the last monster kind, 17.
    EXPECT_FALSE(IsMonsterKind(SpawnKind(44)));
}

// Level 2 is given level 1's map, which holds three usable spawns. The empty list therefore comes
// from the level number, while the 11 objects are still read.
TEST_F(MapReadTest, EscortLevelsReadNoSpawns) {
    copyAsset("Tile/1_0.tmx", "Tile/2_0.tmx");
    auto layer = front(2);
    EXPECT_TRUE(layer->GetMonsterObjects().empty());
    EXPECT_EQ(layer->GetObjectNum(), 11);
}

TEST_F(MapReadTest, CollisionGroupsAreKept) {
    auto layer = front();
    ASSERT_EQ(layer->GetCrashRectArray().size(), 2u);
    ASSERT_EQ(layer->GetCrashTriaArray().size(), 1u);
    const eng::ValueMap& rect = layer->GetCrashRectArray()[1].asValueMap();
    EXPECT_FLOAT_EQ(eng::valueAt(rect, "x").asFloat(), 1000.f);
    EXPECT_FLOAT_EQ(eng::valueAt(rect, "y").asFloat(), 40.f);
    EXPECT_FLOAT_EQ(eng::valueAt(rect, "height").asFloat(), 100.f);
    // A poid of 0 marks a slope that rises to the right.
    EXPECT_EQ(eng::valueAt(layer->GetCrashTriaArray()[0].asValueMap(), "poid").asInt(), 0);
}

// The plain shapes every frame's collision uses are the map's own rectangles and slopes, one for
// one in the map's order, over every section of levels of each kind in the content pack.
TEST_F(MapReadTest, CollisionShapesAreTheMapsRectanglesAndSlopes) {
    eng::FileUtils::instance().setAssetRoot(QB_ASSETS_DIR);  // the fixture puts its root back
    auto num = [](const eng::Value& v, const char* key) {
        return eng::valueAt(v.asValueMap(), key).asFloat();
    };
    size_t rects = 0, slopes = 0;
    for (int level : {0, 2, 9, 17, 30, 49, 55}) {
        auto layer = front(level);
        // A level whose section count is 0 still has one map to check, hence the lower bound of 1.
        for (int section = 0; section < std::max(1, LevelSectionCount(level)); ++section) {
            SCOPED_TRACE("level " + std::to_string(level) + " section " + std::to_string(section));
            layer->ChangeMap(LevelMapPath(level, section).c_str());
            const eng::ValueVector& rectMaps = layer->GetCrashRectArray();
            // The sizes must agree first, since both lists are walked with one index.
            ASSERT_EQ(layer->GetCrashRects().size(), rectMaps.size());
            for (size_t i = 0; i < rectMaps.size(); ++i) {
                const CrashRect& r = layer->GetCrashRects()[i];
                // Compared exactly, as the shapes should hold the map's numbers unchanged.
                EXPECT_EQ(r.x, num(rectMaps[i], "x"));
                EXPECT_EQ(r.y, num(rectMaps[i], "y"));
                EXPECT_EQ(r.width, num(rectMaps[i], "width"));
                EXPECT_EQ(r.height, num(rectMaps[i], "height"));
            }
            const eng::ValueVector& slopeMaps = layer->GetCrashTriaArray();
            ASSERT_EQ(layer->GetCrashSlopes().size(), slopeMaps.size());
            for (size_t i = 0; i < slopeMaps.size(); ++i) {
                const CrashSlope& s = layer->GetCrashSlopes()[i];
                float x = num(slopeMaps[i], "x"), w = num(slopeMaps[i], "width");
                float h = num(slopeMaps[i], "height");
                bool risesRight = eng::valueAt(slopeMaps[i].asValueMap(), "poid").asInt() == 0;
                EXPECT_EQ(s.y, num(slopeMaps[i], "y"));
                // Both ends, a third and the middle. At the middle both directions give the same
                // height, so the other points tell a rising slope from a falling one.
                for (float at : {x, x + w / 3, x + w / 2, x + w}) {
                    // The distance from the low end. With a width of 96 and a height of 48, at a
                    // third of the way a slope rising right is 32 * 48 / 96 = 16 high, and one
                    // falling right 64 * 48 / 96 = 32.
                    float d = risesRight ? at - x : x + w - at;
                    // A slope without width has no rise, which also avoids dividing by 0. Equality
                    // is exact, so the multiplication comes before the division here as a fixed
                    // order.
                    EXPECT_EQ(SlopeRise(s, at), w <= 0.f ? 0.f : d * h / w) << "at " << at;
                }
            }
            rects += rectMaps.size();
            slopes += slopeMaps.size();
        }
    }
    // Without these totals the test would pass on maps with no shapes, as the loops would compare
    // nothing.
    EXPECT_GT(rects, 0u);
    EXPECT_GT(slopes, 0u);
}

// The drawing order of each tile layer, in the order the map lists them.
std::vector<int> layerOrders(CFrontground* layer) {
    std::vector<int> orders;
    for (eng::TileMapLayer* l : layer->GetTileMap()->getLayers()) orders.push_back(l->getZOrder());
    return orders;
}

TEST_F(MapReadTest, TileLayersAreArrangedAroundTheHero) {
    EXPECT_EQ(layerOrders(front(1).get()), (std::vector<int>{0, 1, 2, 5}));
    EXPECT_EQ(layerOrders(front(50).get()), (std::vector<int>{0, 0, 1, 1, 2, 2, 5, 5}));
    copyAsset("Tile/50_0.tmx", "Tile/55_0.tmx");
    // The eight layers that fall into four pairs on level 50 each get an order of their own on
    // level 55, from the same file.
    EXPECT_EQ(layerOrders(front(55).get()), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

// Starts from level 1, which fills each of the lists, so the empty ones afterwards show that the
// old entries were dropped and not merely added to.
TEST_F(MapReadTest, ChangeMapRebuildsEveryList) {
    auto layer = front();
    // Taken before the change, because the old tile map is replaced.
    eng::Node* parent = layer->GetTileMap()->getParent();
    layer->ChangeMap("Tile/50_0.tmx");
    EXPECT_EQ(layer->GetTileMap()->getParent(), parent);
    EXPECT_EQ(layer->GetMapNums(), 2);
    EXPECT_EQ(layer->GetObjectNum(), 0);
    EXPECT_TRUE(layer->GetMonsterObjects().empty());
    EXPECT_TRUE(layer->GetCrashRectArray().empty());
    EXPECT_TRUE(layer->GetCrashTriaArray().empty());
    // One child means that the old map has left the parent and does not stay beneath the new one.
    EXPECT_EQ(parent->getChildrenCount(), 1);
}

// The layer still has a tile map, only an empty one, so code using it need not expect null here.
// The background below behaves differently.
TEST_F(MapReadTest, MissingMapGivesAnEmptySection) {
    auto layer = front(33);
    ASSERT_NE(layer->GetTileMap(), nullptr);
    EXPECT_EQ(layer->GetMapNums(), 0);
    EXPECT_EQ(layer->GetObjectNum(), 0);
}

// Level 1 reads a2levmg.tmx and level 0 a1levmg.tmx, so here the number in the name is one above
// the level.
TEST_F(MapReadTest, BackgroundMapByLevel) {
    copyAsset("Tile/50_0.tmx", "Tile/a2levmg.tmx");
    eng::RefPtr<CBackground> back(CBackground::Create(1));
    ASSERT_NE(back->GetTileMap(), nullptr);
    EXPECT_EQ(back->GetTileMap()->getParent(), back.get());
    eng::RefPtr<CBackground> missing(CBackground::Create(0));  // a1levmg.tmx is not there
    // A missing background leaves no tile map at all, so its users must check for null.
    EXPECT_EQ(missing->GetTileMap(), nullptr);
}

}  // namespace
