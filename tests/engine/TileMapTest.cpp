/*
 * Checks how a tile map loads from a TMX file and how its layers look once drawn, by comparing
 * pixels of a rendered frame with known colours. The fixture writes a small tileset picture and a
 * matching map into a temporary directory; a test then places that map in the scene, calls draw()
 * and samples cells through cell() and quadrants(). Tests that change the order or position of
 * things draw again before they sample again. The tall map is built in memory instead, to count
 * how many tiles a layer draws as it moves across the screen.
 */
#include <SDL_image.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "DrawTestSupport.h"
#include "engine/formats/TmxReader.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TileMap.h"

namespace {

using eng::TileMap;
using eng::TileMapLayer;
using eng::Vec2;
using enginetest::kBlack;
using enginetest::kBlue;
using enginetest::kGreen;
using enginetest::kRed;
using enginetest::kWhite;

constexpr eng::Color4B kYellow(255, 255, 0, 255);
constexpr eng::Color4B kCyan(0, 255, 255, 255);
constexpr int kTile = 16;
// The map stands away from the screen's corner, so a drawing that ignored the map's position would
// miss the samples, and a pixel just outside its left edge can be checked too.
constexpr float kMapX = 100, kMapY = 100;

// The tileset picture, 48 × 16: gid 1 has quadrants red, green (top) and blue, white (bottom);
// gid 2 is yellow, gid 3 cyan.
void writeTileset(const std::string& path) {
    // RGBA32 is the SDL format whose bytes lie in the order red, green, blue, alpha on every
    // platform. Row 0 of a surface is the top row of the picture.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, 3 * kTile, kTile, 32, SDL_PIXELFORMAT_RGBA32);
    auto fill = [s](int x, int y, int w, int h, eng::Color4B c) {
        SDL_Rect r{x, y, w, h};
        SDL_FillRect(s, &r, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    };
    // Four different colours in one tile make each flip visible: every flip puts them in another
    // arrangement, so four samples tell them apart.
    const int half = kTile / 2;
    fill(0, 0, half, half, kRed);
    fill(half, 0, half, half, kGreen);
    fill(0, half, half, half, kBlue);
    fill(half, half, half, half, kWhite);
    fill(kTile, 0, kTile, kTile, kYellow);
    fill(2 * kTile, 0, kTile, kTile, kCyan);
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
}

// The top bits of a number in the ground data hold the flips: 2147483649 is 0x80000001, gid 1
// mirrored left to right; 1073741825 is 0x40000001, upside down; 536870913 is 0x20000001, on its
// diagonal. Numbers run row by row from the top, four to a row, so these three land in cells (3,
// 0), (0, 1) and (1, 1). The front layer's 3 is at (1, 0), over the ground's 2, and the hidden
// layer's at (0, 2).
const char* const kMapText = R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.10" orientation="orthogonal" renderorder="right-down" width="4" height="3"
     tilewidth="16" tileheight="16">
 <properties><property name="music" value="2"/></properties>
 <tileset firstgid="1" name="tiles" tilewidth="16" tileheight="16" tilecount="3" columns="3">
  <image source="tiles.png" width="48" height="16"/>
 </tileset>
 <layer id="1" name="ground" width="4" height="3">
  <data encoding="csv">1,2,0,2147483649,1073741825,536870913,0,0,0,0,2,0</data>
 </layer>
 <layer id="2" name="front" width="4" height="3">
  <properties><property name="depth" value="far"/></properties>
  <data encoding="csv">0,3,0,0,0,0,0,0,0,0,0,0</data>
 </layer>
 <layer id="3" name="hidden" width="4" height="3" visible="0">
  <data encoding="csv">0,0,0,0,0,0,0,0,3,0,0,0</data>
 </layer>
 <objectgroup id="4" name="pengzhuang">
  <object id="1" name="floor" type="ground" x="0" y="32" width="64" height="16">
   <properties><property name="index" value="3"/></properties>
  </object>
  <object id="2" x="16" y="0" width="8" height="8"/>
 </objectgroup>
 <objectgroup id="5" name="zuobiao1"/>
</map>
)";

class TileMapTest : public enginetest::DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        // mkdtemp writes the chosen name over the six X's in place, so it needs a writable buffer,
        // and pattern holds the real path afterwards.
        std::string pattern = std::filesystem::temp_directory_path().string() + "/qb-map-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        writeTileset(dir + "/tiles.png");
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before a test reads it.
        std::ofstream(dir + "/level.tmx") << kMapText;
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        DrawTest::TearDown();
    }
    // Loads the level and adds it to the scene at (kMapX, kMapY). If the map can't be created it
    // returns null and leaves the scene alone, so callers assert on the result first.
    TileMap* placedMap() {
        TileMap* map = TileMap::create(dir + "/level.tmx");
        if (!map) return nullptr;
        map->setPosition(kMapX, kMapY);
        scene->addChild(map);
        return map;
    }
    // The pixel at (x, y) inside the cell at column c, row r (row 0 at the top of the map).
    eng::Color4B cell(int c, int r, float x = kTile / 2.f, float y = kTile / 2.f) {
        // Screen y grows upward while rows count downward, hence 2 - r for a map of three rows:
        // row 0 starts at 100 + 32 = 132 and its centre is at y 140. The offsets x and y count
        // from the cell's bottom-left corner.
        return at(kMapX + float(c * kTile) + x, kMapY + float((2 - r) * kTile) + y);
    }
    // The four quadrants of a cell: top-left, top-right, bottom-left, bottom-right.
    std::vector<eng::Color4B> quadrants(int c, int r) {
        // In a 16-pixel cell, 4 and 12 are the middles of the two halves, well away from the
        // quadrant borders; y 12 is the upper half.
        return {cell(c, r, 4, 12), cell(c, r, 12, 12), cell(c, r, 4, 4), cell(c, r, 12, 4)};
    }
    std::string dir;
};

TEST_F(TileMapTest, MapSizesLayersInFileOrderAndProperties) {
    TileMap* map = placedMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getMapSize(), eng::Size(4, 3));
    EXPECT_EQ(map->getTileSize(), eng::Size(16, 16));
    EXPECT_EQ(map->getContentSize(), eng::Size(64, 48));
    EXPECT_EQ(map->getProperty("music").asInt(), 2);
    const auto& children = map->getChildren();
    ASSERT_EQ(children.size(), 3u);
    const char* names[] = {"ground", "front", "hidden"};
    for (int i = 0; i < 3; ++i) {
        auto* layer = dynamic_cast<TileMapLayer*>(children[size_t(i)]);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getLayerName(), names[i]);
        // A layer's z order is its place in the file, so later layers draw over earlier ones.
        EXPECT_EQ(layer->getZOrder(), i);
        EXPECT_EQ(map->getLayer(names[i]), layer);
        EXPECT_EQ(map->getLayers()[size_t(i)], layer);
        EXPECT_EQ(layer->getContentSize(), eng::Size(64, 48));
    }
    EXPECT_EQ(map->getLayer("nothing"), nullptr);
    EXPECT_EQ(map->getLayer("front")->getProperty("depth").asString(), "far");
    EXPECT_FALSE(map->getLayer("hidden")->isVisible());
    // Coordinates are column, then row from the top: (1, 0) is the second number of the ground
    // data and (3, 0) the fourth, the one with its highest bit set.
    EXPECT_EQ(map->getLayer("ground")->getTileGIDAt(Vec2(1, 0)), 2u);
    EXPECT_EQ(map->getLayer("ground")->getTileFlagsAt(Vec2(3, 0)), eng::kTmxFlipHorizontal);
}

TEST_F(TileMapTest, ObjectGroupsByNameGiveTheirObjectsInMapPixelsWithYUp) {
    TileMap* map = placedMap();
    ASSERT_NE(map, nullptr);
    eng::TileMapObjectGroup* group = map->getObjectGroup("pengzhuang");
    ASSERT_NE(group, nullptr);
    const eng::ValueVector& objects = group->getObjects();
    ASSERT_EQ(objects.size(), 2u);
    const eng::ValueMap& floor = objects[0].asValueMap();
    EXPECT_EQ(eng::valueAt(floor, "x").asFloat(), 0);
    EXPECT_EQ(eng::valueAt(floor, "y").asFloat(), 0);  // 48 − 32 − 16
    EXPECT_EQ(eng::valueAt(floor, "width").asFloat(), 64);
    EXPECT_EQ(eng::valueAt(floor, "height").asFloat(), 16);
    EXPECT_EQ(eng::valueAt(floor, "index").asInt(), 3);
    EXPECT_EQ(eng::valueAt(group->getObject("floor"), "type").asString(), "ground");
    EXPECT_TRUE(group->getObject("none").empty());
    // The second object has y 0 and height 8 in the file, so with y up its lower edge is at 48 − 0
    // − 8 = 40.
    EXPECT_EQ(eng::valueAt(objects[1].asValueMap(), "y").asFloat(), 40);
    ASSERT_NE(map->getObjectGroup("zuobiao1"), nullptr);
    EXPECT_TRUE(map->getObjectGroup("zuobiao1")->getObjects().empty());
    EXPECT_EQ(map->getObjectGroup("zuobiao9"), nullptr);
    // A group outlives its map for whoever keeps it.
    group->retain();
    map->removeFromParent();
    // References may still wait in the autorelease pool; draining it drops them now, so the check
    // below relies on the reference retained above.
    eng::AutoreleasePool::instance().drain();
    EXPECT_EQ(group->getObjects().size(), 2u);
    group->release();
}

TEST_F(TileMapTest, TilesShowTheirPicturesWithTheEditorsFlips) {
    ASSERT_NE(placedMap(), nullptr);
    draw();
    using Q = std::vector<eng::Color4B>;
    EXPECT_EQ(quadrants(0, 0), (Q{kRed, kGreen, kBlue, kWhite}));
    EXPECT_EQ(quadrants(3, 0), (Q{kGreen, kRed, kWhite, kBlue}));  // mirrored left to right
    EXPECT_EQ(quadrants(0, 1), (Q{kBlue, kWhite, kRed, kGreen}));  // upside down
    // A diagonal flip swaps the top-right and bottom-left quadrants, here green and blue, and
    // leaves red and white in place.
    EXPECT_EQ(quadrants(1, 1), (Q{kRed, kBlue, kGreen, kWhite}));  // on its diagonal
    EXPECT_EQ(cell(2, 2), kYellow);
    EXPECT_EQ(cell(2, 0), kBlack);  // no tile
    EXPECT_EQ(cell(0, 2), kBlack);  // the hidden layer's tile
    EXPECT_EQ(cell(1, 0), kCyan);   // the front layer over the ground
    EXPECT_EQ(at(kMapX - 2, kMapY + 40), kBlack);
}

TEST_F(TileMapTest, LayersReorderedByZDrawInTheirNewOrder) {
    TileMap* map = placedMap();
    ASSERT_NE(map, nullptr);
    // getLayers() keeps the file order whatever the z values, so index 0 is still the ground at
    // the second reorder below. At z 5 its yellow tile passes the front layer's cyan one at z 1.
    map->reorderChild(map->getLayers()[0], 5);
    draw();
    EXPECT_EQ(cell(1, 0), kYellow);
    auto* hero = eng::Sprite::createWithTexture(enginetest::solidTexture(8, 8, kRed));
    hero->setPosition(24, 40);  // over cell (1, 0)
    map->addChild(hero, 4);
    draw();
    EXPECT_EQ(cell(1, 0), kYellow);  // the ground at z 5 is in front of the hero at z 4
    // Back at z 0 the ground lies under the front layer at 1, and the hero at 4 covers both.
    map->reorderChild(map->getLayers()[0], 0);
    draw();
    EXPECT_EQ(cell(1, 0), kRed);
}

TEST_F(TileMapTest, AnUnreadableMapGivesNothingAndAMissingPictureDrawsNoTiles) {
    eng::setLogEnabled(false);
    EXPECT_EQ(TileMap::create(dir + "/none.tmx"), nullptr);
    std::filesystem::remove(dir + "/tiles.png");
    TileMap* map = TileMap::create(dir + "/level.tmx");
    // Logging comes back before the assertion, because a failed ASSERT leaves the test at once and
    // would keep the log off for the tests after it.
    eng::setLogEnabled(true);
    ASSERT_NE(map, nullptr);
    scene->addChild(map);
    draw();
    // Neither plain copies nor geometry may be drawn, yet the gids stay readable: the missing
    // picture costs the drawing, not the map data.
    EXPECT_EQ(renderer->copiesDrawn() + renderer->geometriesDrawn(), 0);
    EXPECT_EQ(map->getLayer("ground")->getTileGIDAt(Vec2(0, 0)), 1u);
}

// A tall map: 10 × 240 tiles (3840 px), every row of gid 2 or 3 by its parity.
eng::TmxMapInfo tallMap(const std::string& tileset) {
    // The tileset's firstGid keeps its default here; the colours expected below need that to be 1,
    // so that gid 2 is the yellow tile and gid 3 the cyan one.
    eng::TmxMapInfo info;
    info.mapSize = eng::Size(10, 240);
    info.tileSize = eng::Size(kTile, kTile);
    eng::TmxTileset set;
    set.tileSize = info.tileSize;
    set.imagePath = tileset;
    set.imageSize = eng::Size(3 * kTile, kTile);
    info.tilesets.push_back(set);
    eng::TmxLayer layer;
    layer.name = "tall";
    layer.layerSize = info.mapSize;
    for (int row = 0; row < 240; ++row) {
        for (int column = 0; column < 10; ++column) layer.gids.push_back(row % 2 ? 3 : 2);
    }
    layer.flags.assign(layer.gids.size(), 0);
    info.layers.push_back(layer);
    return info;
}

TEST_F(TileMapTest, TallMapsDrawOnlyTheTilesOnScreen) {
    TileMap* map = TileMap::createWithInfo(tallMap(dir + "/tiles.png"));
    scene->addChild(map);
    EXPECT_EQ(map->getContentSize(), eng::Size(160, 3840));
    TileMapLayer* layer = map->getLayer("tall");
    draw();
    EXPECT_LE(layer->getTilesDrawn(), 310);  // 30 rows of 16 px, and one more at the edge
    EXPECT_GE(layer->getTilesDrawn(), 300);
    EXPECT_EQ(at(8, 8), kCyan);  // the bottom row is row 239 from the top, an odd row
    map->setPosition(0, -2000);  // the screen shows map y 2000..2480
    draw();
    // The bound leaves room for 32 rows of 10 tiles, two more than the 480 pixels of the screen
    // need.
    EXPECT_LE(layer->getTilesDrawn(), 320);
    // Screen y 8 is map y 2008: 125 rows up, row 114 from the top, an even row.
    EXPECT_EQ(at(8, 8), kYellow);
    // Map y 2024 lies one row further up, row 113 from the top, an odd row.
    EXPECT_EQ(at(8, 24), kCyan);
    // The map's top edge is then at 3840 − 10000 = −6160.
    map->setPosition(0, -10000);  // entirely below the screen
    draw();
    EXPECT_EQ(layer->getTilesDrawn(), 0);
}

}  // namespace
