/*
 * Checks that the TMX reader turns map files and map text into a TmxMapInfo with the right tiles,
 * tilesets, objects and properties, and that damaged input is reported and contained instead of
 * spoiling the rest of the map. Tests on sound maps read fixture files through readTmxFile; tests
 * on damaged ones build small XML texts with twoLayerMap() and its helpers and pass them to
 * readTmxText. Most reads run inside loggedBy(), which catches what the reader prints to stderr,
 * so a test can check the map and the message together. The map is assigned from inside the lambda
 * to a variable declared outside it, and so outlives the capture.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/formats/Base64.h"
#include "engine/formats/Compression.h"
#include "engine/formats/TmxReader.h"

namespace {

using eng::TmxLayer;
using eng::TmxMapInfo;
using eng::Value;
using eng::ValueMap;

// The trailing slash lets file names be appended directly. The same prefix appears in the image
// paths the tests expect, because those are resolved against the map's folder.
const std::string kMaps = std::string(QB_TEST_DATA_DIR) + "/engine/fixtures/tmx/";

// Runs body and returns what it wrote to stderr. Googletest allows one stderr capture at a time,
// so calls must not be nested.
std::string loggedBy(const std::function<void()>& body) {
    testing::internal::CaptureStderr();
    body();
    return testing::internal::GetCapturedStderr();
}

// The ground tiles row by row from the top, four to a row, with the flip bits already split off
// into kGroundFlags at the same index. Index 4 is column 0 of row 1: gid 3, flipped horizontally.
const std::vector<uint32_t> kGroundGids = {1, 2, 0, 9, 3, 4, 5, 6, 7, 8, 10, 0};
const std::vector<uint8_t> kGroundFlags = {
    0,
    0,
    0,
    0,
    eng::kTmxFlipHorizontal,
    eng::kTmxFlipVertical,
    eng::kTmxFlipDiagonal,
    eng::kTmxFlipHorizontal | eng::kTmxFlipVertical | eng::kTmxFlipDiagonal,
    0,
    0,
    0,
    0};
const std::vector<uint32_t> kFrontGids = {0, 0, 0, 0, 0, 11, 12, 0, 0, 0, 0, 0};

class TmxEncodings : public testing::TestWithParam<const char*> {};

// Each fixture stores the same two layers in another encoding, so one set of expected values
// serves them all. A change to one file's tiles has to be made in every layers_ file and in the
// constants above.
TEST_P(TmxEncodings, GiveTheSameTiles) {
    std::string path = kMaps + "layers_" + GetParam() + ".tmx";
    std::string log;
    std::unique_ptr<TmxMapInfo> map;
    log = loggedBy([&] { map = eng::readTmxFile(path); });
    ASSERT_TRUE(map) << log;
    // A sound file must load without any message, so a needless warning fails the test as well.
    EXPECT_EQ(log, "");
    EXPECT_EQ(map->mapSize, eng::Size(4, 3));
    EXPECT_EQ(map->tileSize, eng::Size(16, 16));
    ASSERT_EQ(map->layers.size(), 2u);
    const TmxLayer& ground = map->layers[0];
    EXPECT_EQ(ground.name, "ground");
    EXPECT_EQ(ground.layerSize, eng::Size(4, 3));
    EXPECT_EQ(ground.gids, kGroundGids);
    EXPECT_EQ(ground.flags, kGroundFlags);
    EXPECT_EQ(map->layers[1].gids, kFrontGids);
    // Row 0 is the top row of the file.
    EXPECT_EQ(ground.gidAt(3, 0), 9u);
    EXPECT_EQ(ground.gidAt(2, 2), 10u);
    EXPECT_EQ(ground.flagsAt(0, 1), eng::kTmxFlipHorizontal);
    // Cells outside the layer read as empty. Without a check on the column, (4, 0) would run on to
    // index 4, the first tile of the next row, and give 3.
    EXPECT_EQ(ground.gidAt(4, 0), 0u);
    EXPECT_EQ(ground.gidAt(0, -1), 0u);
}

INSTANTIATE_TEST_SUITE_P(TmxReader, TmxEncodings,
                         testing::Values("csv", "base64", "zlib", "gzip", "xml"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // The parameter is both the file suffix and the test's name.
                             // Googletest accepts only letters, digits and underscores in such a
                             // name, so a new suffix must keep to those.
                             return std::string(info.param);
                         });

TEST(TmxReader, ReadsMapLayerAndTilesetAttributes) {
    auto map = eng::readTmxFile(kMaps + "layers_csv.tmx");
    ASSERT_TRUE(map);
    EXPECT_EQ(eng::valueAt(map->properties, "music").asString(), "level1");
    // Property values are stored as text, and asInt() converts them when they are read.
    EXPECT_EQ(eng::valueAt(map->properties, "screens").type(), Value::Type::String);
    EXPECT_EQ(eng::valueAt(map->properties, "screens").asInt(), 2);
    EXPECT_EQ(map->pixelSize(), eng::Size(64, 48));

    const TmxLayer& ground = map->layers[0];
    EXPECT_TRUE(ground.visible);
    EXPECT_EQ(ground.opacity, 1.f);
    EXPECT_EQ(ground.offset, eng::Vec2(0, 0));
    const TmxLayer* front = map->layer("front");
    // The lookup by name gives a pointer into the map's own vector, not a copy, so it is good only
    // as long as the map lives and its layers are not moved.
    ASSERT_EQ(front, &map->layers[1]);
    EXPECT_FALSE(front->visible);
    EXPECT_FLOAT_EQ(front->opacity, 0.5f);
    EXPECT_EQ(front->offset, eng::Vec2(4, -8));  // the editor's offsety runs downward
    EXPECT_EQ(eng::valueAt(front->properties, "z").asInt(), 5);
    EXPECT_EQ(map->layer("nope"), nullptr);

    ASSERT_EQ(map->tilesets.size(), 2u);
    const eng::TmxTileset& groundSet = map->tilesets[0];
    EXPECT_EQ(groundSet.name, "ground");
    EXPECT_EQ(groundSet.firstGid, 1u);
    EXPECT_EQ(groundSet.imageSource, "../pics/ground.png");
    // The ".." of the image source is worked out against the map's folder: from fixtures/tmx/ it
    // leads to fixtures/pics/. The source itself is kept as written.
    EXPECT_EQ(groundSet.imagePath,
              std::string(QB_TEST_DATA_DIR) + "/engine/fixtures/pics/ground.png");
    EXPECT_EQ(groundSet.imageSize, eng::Size(64, 32));
    EXPECT_EQ(groundSet.columns(), 4);
    EXPECT_EQ(groundSet.tileCount(), 8);
    // tileRect takes a gid of the whole map, not an index into the set. Gid 6 is index 5 here, and
    // with 4 columns that is column 1, row 1, so (16, 16).
    EXPECT_EQ(groundSet.tileRect(6), eng::Rect(16, 16, 16, 16));
    const eng::TmxTileset& props = map->tilesets[1];
    EXPECT_EQ(props.spacing, 2);
    EXPECT_EQ(props.margin, 1);
    EXPECT_EQ(props.columns(), 2);
    EXPECT_EQ(props.tileCount(), 4);
    // Gid 12 in a set that starts at 9 is index 3: column 1, row 1 of two columns. Each coordinate
    // is the margin plus one tile and one gap, 1 + (16 + 2) = 19.
    EXPECT_EQ(props.tileRect(12), eng::Rect(19, 19, 16, 16));
    // The eight ground tiles take gids 1 to 8, so 8 and 9 are the two sides of the border between
    // the sets. Gid 0 marks an empty cell and belongs to no set.
    EXPECT_EQ(map->tilesetForGid(8), &groundSet);
    EXPECT_EQ(map->tilesetForGid(9), &props);
    EXPECT_EQ(map->tilesetForGid(0), nullptr);
}

// at() throws on an index out of range, so a missing object fails the test instead of reading past
// the vector. The result is a copy.
ValueMap objectAt(const eng::TmxObjectGroup& group, size_t index) {
    return group.objects.at(index).asValueMap();
}

TEST(TmxReader, ObjectGroupsFlipYAndKeepPropertiesAsText) {
    std::unique_ptr<TmxMapInfo> map;
    std::string log = loggedBy([&] { map = eng::readTmxFile(kMaps + "objects.tmx"); });
    ASSERT_TRUE(map) << log;
    // The map is 320 × 160 pixels.
    const eng::TmxObjectGroup* walls = map->objectGroup("pengzhuang");
    ASSERT_TRUE(walls);
    ASSERT_EQ(walls->objects.size(), 1u);
    ValueMap floor = objectAt(*walls, 0);
    EXPECT_EQ(eng::valueAt(floor, "x").asFloat(), 0.f);
    EXPECT_EQ(eng::valueAt(floor, "y").asFloat(), 0.f);  // 160 − 128 − 32: the bottom strip
    EXPECT_EQ(eng::valueAt(floor, "width").asFloat(), 320.f);
    EXPECT_EQ(eng::valueAt(floor, "height").asFloat(), 32.f);

    const eng::TmxObjectGroup* things = map->objectGroup("zuobiao1");
    ASSERT_TRUE(things);
    ASSERT_EQ(things->objects.size(), 3u) << "the object with x=\"abc\" is dropped";
    // The dropped object must be reported with its place in the file, so adding or removing lines
    // above it in the fixture changes the number expected here.
    EXPECT_NE(log.find("line 21"), std::string::npos) << log;
    ValueMap box = objectAt(*things, 0);
    EXPECT_EQ(eng::valueAt(box, "name").asString(), "box");
    EXPECT_FLOAT_EQ(eng::valueAt(box, "x").asFloat(), 40.5f);
    EXPECT_EQ(eng::valueAt(box, "y").asFloat(), 130.f);
    // Custom properties come as text whatever their declared type, and a "type" property
    // overrides the object's type attribute.
    for (const char* key : {"id", "type", "max", "hidden", "note"}) {
        // Checks the stored type before the conversions below, since asInt() and the like could
        // succeed on a number as well and would hide a property that was not kept as text.
        EXPECT_EQ(eng::valueAt(box, key).type(), Value::Type::String) << key;
    }
    EXPECT_EQ(eng::valueAt(box, "id").asInt(), 1);
    EXPECT_EQ(eng::valueAt(box, "type").asUnsignedInt(), 3u);
    EXPECT_FLOAT_EQ(eng::valueAt(box, "max").asFloat(), 2.5f);
    EXPECT_TRUE(eng::valueAt(box, "hidden").asBool());
    EXPECT_EQ(eng::valueAt(box, "note").asString(), "first line\nsecond line");
    ValueMap tile = objectAt(*things, 1);
    EXPECT_EQ(eng::valueAt(tile, "y").asFloat(), 64.f);  // a tile object's y is its bottom edge
    EXPECT_EQ(eng::valueAt(tile, "name").asString(), "");
    ValueMap door = objectAt(*things, 2);
    EXPECT_EQ(eng::valueAt(door, "type").asString(), "door");
    EXPECT_EQ(eng::valueAt(door, "y").asFloat(), 144.f);

    // The group's offset moves its objects.
    const eng::TmxObjectGroup* spawns = map->objectGroup("zuobiao2");
    ASSERT_TRUE(spawns);
    EXPECT_EQ(eng::valueAt(spawns->properties, "wave").asInt(), 1);
    ValueMap spawn = objectAt(*spawns, 0);
    EXPECT_EQ(eng::valueAt(spawn, "x").asFloat(), 110.f);
    EXPECT_EQ(eng::valueAt(spawn, "y").asFloat(), 100.f);
    EXPECT_EQ(eng::valueAt(spawn, "width").asFloat(), 0.f);
    EXPECT_EQ(eng::valueAt(spawn, "id").asUnsignedInt(), 27u);
    EXPECT_EQ(map->objectGroup("nope"), nullptr);
}

TEST(TmxReader, GroupLayersAreFlattenedAndImageLayersIgnored) {
    std::unique_ptr<TmxMapInfo> map;
    std::string log = loggedBy([&] { map = eng::readTmxFile(kMaps + "objects.tmx"); });
    ASSERT_TRUE(map);
    // An image layer is left out but not silently: the message has to name it.
    EXPECT_NE(log.find("image layer \"sky\""), std::string::npos) << log;
    ASSERT_EQ(map->layers.size(), 1u);
    const TmxLayer& inner = map->layers[0];
    EXPECT_EQ(inner.name, "inner");
    // The group around the layer is gone after reading, so whatever the group contributes must
    // already be part of the layer's own offset, opacity and visibility.
    EXPECT_EQ(inner.offset, eng::Vec2(2, -4));
    EXPECT_FLOAT_EQ(inner.opacity, 0.25f);
    EXPECT_TRUE(inner.visible);
    EXPECT_EQ(inner.gidAt(9, 4), 2u);
    const eng::TmxObjectGroup* deep = map->objectGroup("deep");
    ASSERT_TRUE(deep);
    ValueMap object = objectAt(*deep, 0);
    EXPECT_EQ(eng::valueAt(object, "x").asFloat(), 2.f);
    EXPECT_EQ(eng::valueAt(object, "y").asFloat(), 147.f);  // 160 − 0 − 10 − 3
}

TEST(TmxReader, ExternalTilesetsAreFoundBesideTheMap) {
    std::unique_ptr<TmxMapInfo> map;
    std::string log = loggedBy([&] { map = eng::readTmxFile(kMaps + "external.tmx"); });
    ASSERT_TRUE(map);
    ASSERT_EQ(map->tilesets.size(), 2u);
    const eng::TmxTileset& ground = map->tilesets[0];
    EXPECT_EQ(ground.name, "ground");
    EXPECT_EQ(ground.firstGid, 1u);
    EXPECT_EQ(ground.tileSize, eng::Size(16, 16));
    // A relative image path again starts from the folder the map is in, where the external tileset
    // lies too.
    EXPECT_EQ(ground.imagePath, kMaps + "pics/ground.png");
    EXPECT_EQ(ground.tileCount(), 8);
    // The missing one is kept without a picture, so gid 9 is not taken for a ground tile.
    const eng::TmxTileset& missing = map->tilesets[1];
    EXPECT_EQ(missing.firstGid, 9u);
    EXPECT_EQ(missing.imagePath, "");
    EXPECT_EQ(map->tilesetForGid(9), &missing);
    EXPECT_NE(log.find("missing.tsx"), std::string::npos) << log;
    EXPECT_NE(log.find("external.tmx"), std::string::npos) << log;
    // Gid 8 is the last ground tile and 9 the first of the missing set. Both stay in the layer as
    // written, although 9 has no picture.
    EXPECT_EQ(map->layers.at(0).gids, (std::vector<uint32_t>{8, 9}));
}

TEST(TmxReader, MissingFileGivesNoMap) {
    // The folder does not exist, and the process id makes the name distinct, so finding the path
    // in the log shows that the message is about this very file.
    std::string path = "/nonexistent/map-" + std::to_string(getpid()) + ".tmx";
    std::string log = loggedBy([&] { EXPECT_FALSE(eng::readTmxFile(path)); });
    EXPECT_NE(log.find(path), std::string::npos);
}

// A 2 × 2 map whose first layer has the given data element (and attributes); the second layer
// is sound, so a damaged first one must not disturb it.
std::string twoLayerMap(const std::string& groundLayer, const std::string& mapAttributes = "",
                        const std::string& tileset = "") {
    // An empty argument stands for the default, so a caller can't ask for no attributes or no
    // tileset this way. Attributes that are given replace the whole default set: to test a missing
    // width, a caller passes all the others.
    std::string attrs = mapAttributes.empty()
                            ? "orientation=\"orthogonal\" width=\"2\" height=\"2\" "
                              "tilewidth=\"16\" tileheight=\"16\""
                            : mapAttributes;
    // The default picture of 32 × 32 pixels holds four tiles of 16 × 16, gids 1 to 4, which are
    // the numbers the second layer uses.
    std::string set = tileset.empty()
                          ? "<tileset firstgid=\"1\" name=\"t\" tilewidth=\"16\" tileheight=\"16\">"
                            "<image source=\"t.png\" width=\"32\" height=\"32\"/></tileset>"
                          : tileset;
    return "<?xml version=\"1.0\"?>\n<map version=\"1.2\" " + attrs + ">\n" + set + "\n" +
           groundLayer +
           "\n<layer name=\"after\" width=\"2\" height=\"2\"><data encoding=\"csv\">1,2,3,4</data>"
           "</layer>\n</map>\n";
}

// Wraps a data element in a 2 × 2 layer, which therefore needs four tiles. The attributes are
// appended directly after the height, so they must begin with a space, as in " opacity=\"half\"".
std::string groundLayer(const std::string& data, const std::string& attributes = "") {
    return "<layer name=\"ground\" width=\"2\" height=\"2\"" + attributes + ">" + data + "</layer>";
}

// The compression is only the label written into the attribute; the bytes are encoded as they
// come. A caller compresses them first, or gives a label that doesn't match in order to test the
// mismatch. An empty label leaves the attribute out.
std::string base64Data(const std::string& bytes, const std::string& compression) {
    std::string attr = compression.empty() ? "" : " compression=\"" + compression + "\"";
    return "<data encoding=\"base64\"" + attr + ">" + eng::base64Encode(bytes) + "</data>";
}

// Makes count gids of four bytes, each byte 1, so each gid is 0x01010101 whichever byte comes
// first. The four flip bits at the top are clear in that number.
std::string gidBytes(size_t count) {
    return std::string(count * 4, '\1');
}

TEST(TmxReader, MalformedMapsAreLoggedAndNeverCrash) {
    // What a damaged map must come to, from worst to mildest: no map at all; a map whose first
    // layer has no tiles; a tileset kept without a picture; a tileset left out; or a map that
    // loads with its tiles intact and only a message.
    enum Outcome { kNoMap, kGroundEmpty, kTilesetWithoutPicture, kTilesetDropped, kLoads };
    struct Case {
        const char* name;
        std::string text;
        Outcome outcome;
        const char* logged;
    };
    // A 2 × 2 layer needs 16 bytes, which zlib4 unpacks to. zlib3 unpacks to 12, a sound stream of
    // the wrong length, and its case below expects the same message as a broken stream, not a
    // count of tiles.
    std::string zlib4 = eng::deflateZlib(gidBytes(4)).value();
    std::string zlib3 = eng::deflateZlib(gidBytes(3)).value();
    // Packs 2^20 gids, 4 MiB of equal bytes that compress to very little: a short text in the map
    // that would unpack to far more than the 16 bytes the layer has room for.
    std::string zlibHuge = eng::deflateZlib(gidBytes(1 << 20)).value();
    // Each case gives the map text, the outcome and a piece of the expected message. Several sit
    // just past a limit: 4294967296 is 2^32, one more than 32 bits hold, and five bytes are one
    // gid and a quarter. The map of 4000000 × 1 tiles is refused for its width of 64000000 pixels,
    // as its tile count is below the budget tested further down.
    const Case cases[] = {
        {"empty text", "", kNoMap, "not well-formed"},
        {"bad XML", "<map width=\"2\"><layer></map>", kNoMap, "not well-formed"},
        {"root not map", "<tileset/>", kNoMap, "root"},
        {"missing width", twoLayerMap("", "height=\"2\" tilewidth=\"16\" tileheight=\"16\""),
         kNoMap, "width"},
        {"zero tile height",
         twoLayerMap("", "width=\"2\" height=\"2\" tilewidth=\"16\" tileheight=\"0\""), kNoMap,
         "tileheight"},
        {"text width",
         twoLayerMap("", "width=\"two\" height=\"2\" tilewidth=\"16\" tileheight=\"16\""), kNoMap,
         "width"},
        {"huge map",
         twoLayerMap("",
                     "width=\"100000000\" height=\"100000000\" tilewidth=\"16\" tileheight=\"16\""),
         kNoMap, "too large"},
        {"huge tiles",
         twoLayerMap("", "width=\"2\" height=\"2\" tilewidth=\"1e30\" tileheight=\"16\""), kNoMap,
         "too large"},
        {"tiles wider than any picture",
         twoLayerMap("", "width=\"2\" height=\"2\" tilewidth=\"5000\" tileheight=\"16\""), kNoMap,
         "too large"},
        {"map wider in pixels than any game map",
         twoLayerMap("", "width=\"4000000\" height=\"1\" tilewidth=\"16\" tileheight=\"16\""),
         kNoMap, "too large"},
        {"infinite map",
         twoLayerMap("",
                     "width=\"2\" height=\"2\" tilewidth=\"16\" tileheight=\"16\" infinite=\"1\""),
         kNoMap, "infinite"},
        {"CSV too short", twoLayerMap(groundLayer("<data encoding=\"csv\">1,2,3</data>")),
         kGroundEmpty, "3 tiles instead of 4"},
        {"CSV too long", twoLayerMap(groundLayer("<data encoding=\"csv\">1,2,3,4,5</data>")),
         kGroundEmpty, "instead of 4"},
        {"CSV not a number", twoLayerMap(groundLayer("<data encoding=\"csv\">1,x,3,4</data>")),
         kGroundEmpty, "bad CSV value"},
        {"CSV empty field", twoLayerMap(groundLayer("<data encoding=\"csv\">1,,3,4</data>")),
         kGroundEmpty, "bad CSV value"},
        {"CSV negative", twoLayerMap(groundLayer("<data encoding=\"csv\">1,-2,3,4</data>")),
         kGroundEmpty, "bad CSV value"},
        {"CSV beyond 32 bits",
         twoLayerMap(groundLayer("<data encoding=\"csv\">1,4294967296,3,4</data>")), kGroundEmpty,
         "bad CSV value"},
        {"bad base64", twoLayerMap(groundLayer("<data encoding=\"base64\">AQAA@AEAAA</data>")),
         kGroundEmpty, "not valid base64"},
        {"base64 of the wrong length", twoLayerMap(groundLayer(base64Data(gidBytes(3), ""))),
         kGroundEmpty, "3 tiles instead of 4"},
        {"base64 of a partial gid", twoLayerMap(groundLayer(base64Data("\1\1\1\1\1", ""))),
         kGroundEmpty, "instead of 4"},
        {"zlib garbage", twoLayerMap(groundLayer(base64Data("not a zlib stream", "zlib"))),
         kGroundEmpty, "not a zlib stream"},
        {"zlib of the wrong length", twoLayerMap(groundLayer(base64Data(zlib3, "zlib"))),
         kGroundEmpty, "not a zlib stream"},
        {"zlib far too long", twoLayerMap(groundLayer(base64Data(zlibHuge, "zlib"))), kGroundEmpty,
         "not a zlib stream"},
        {"base64 after padding",
         twoLayerMap(groundLayer("<data encoding=\"base64\">AQAAAQ==AQAAAQAAAQAA</data>")),
         kGroundEmpty, "not valid base64"},
        {"zlib truncated",
         twoLayerMap(groundLayer(base64Data(zlib4.substr(0, zlib4.size() - 3), "zlib"))),
         kGroundEmpty, "not a zlib stream"},
        {"zlib data called gzip", twoLayerMap(groundLayer(base64Data(zlib4, "gzip"))), kGroundEmpty,
         "not a gzip stream"},
        {"unknown compression", twoLayerMap(groundLayer(base64Data(zlib4, "zstd"))), kGroundEmpty,
         "unknown compression \"zstd\""},
        {"unknown encoding", twoLayerMap(groundLayer("<data encoding=\"hex\">01010101</data>")),
         kGroundEmpty, "unknown encoding \"hex\""},
        {"no data", twoLayerMap(groundLayer("")), kGroundEmpty, "no <data>"},
        {"chunked data",
         twoLayerMap(groundLayer("<data encoding=\"csv\"><chunk x=\"0\" y=\"0\" width=\"2\" "
                                 "height=\"2\">1,2,3,4</chunk></data>")),
         kGroundEmpty, "chunked"},
        {"too many tile elements",
         twoLayerMap(groundLayer("<data><tile gid=\"1\"/><tile/><tile/><tile/><tile/></data>")),
         kGroundEmpty, "more than 4"},
        {"bad tile element gid",
         twoLayerMap(groundLayer("<data><tile gid=\"1\"/><tile gid=\"z\"/><tile/><tile/></data>")),
         kGroundEmpty, "bad tile gid"},
        {"negative layer width",
         twoLayerMap("<layer name=\"ground\" width=\"-1\" height=\"2\"><data encoding=\"csv\">1,2"
                     "</data></layer>"),
         kGroundEmpty, "bad size"},
        {"missing tileset image attribute",
         twoLayerMap(groundLayer("<data encoding=\"csv\">1,2,3,4</data>"), "",
                     "<tileset firstgid=\"1\" name=\"t\" tilewidth=\"16\" tileheight=\"16\">"
                     "<image width=\"32\" height=\"32\"/></tileset>"),
         kTilesetWithoutPicture, "no image source"},
        {"tileset without image",
         twoLayerMap(groundLayer("<data encoding=\"csv\">1,2,3,4</data>"), "",
                     "<tileset firstgid=\"1\" name=\"t\" tilewidth=\"16\" tileheight=\"16\"/>"),
         kTilesetWithoutPicture, "no image source"},
        {"tileset without firstgid",
         twoLayerMap(groundLayer("<data encoding=\"csv\">1,2,3,4</data>"), "",
                     "<tileset name=\"t\" tilewidth=\"16\" tileheight=\"16\">"
                     "<image source=\"t.png\"/></tileset>"),
         kTilesetDropped, "firstgid"},
        {"tileset of zero tile width",
         twoLayerMap(groundLayer("<data encoding=\"csv\">1,2,3,4</data>"), "",
                     "<tileset firstgid=\"1\" name=\"t\" tilewidth=\"0\" tileheight=\"16\">"
                     "<image source=\"t.png\"/></tileset>"),
         kLoads, "bad tile size"},
        {"tileset of huge tiles",
         twoLayerMap(groundLayer("<data encoding=\"csv\">1,2,3,4</data>"), "",
                     "<tileset firstgid=\"1\" name=\"t\" tilewidth=\"16\" tileheight=\"1e30\">"
                     "<image source=\"t.png\"/></tileset>"),
         kLoads, "bad tile size"},
        {"tileset of a negative margin",
         twoLayerMap(groundLayer("<data encoding=\"csv\">1,2,3,4</data>"), "",
                     "<tileset firstgid=\"1\" name=\"t\" margin=\"-2147483648\">"
                     "<image source=\"t.png\"/></tileset>"),
         kLoads, "bad margin -2147483648"},
        {"tileset of a vast spacing",
         twoLayerMap(groundLayer("<data encoding=\"csv\">1,2,3,4</data>"), "",
                     "<tileset firstgid=\"1\" name=\"t\" spacing=\"2147483647\">"
                     "<image source=\"t.png\"/></tileset>"),
         kLoads, "bad spacing 2147483647"},
        {"bad opacity",
         twoLayerMap(groundLayer("<data encoding=\"csv\">1,2,3,4</data>", " opacity=\"half\"")),
         kLoads, "bad opacity"},
        {"unsupported orientation",
         twoLayerMap(groundLayer("<data encoding=\"csv\">1,2,3,4</data>"),
                     "orientation=\"isometric\" width=\"2\" height=\"2\" tilewidth=\"16\" "
                     "tileheight=\"16\""),
         kLoads, "isometric"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<TmxMapInfo> map;
        // The second argument is the folder that image paths start from, the third the name used
        // in messages.
        std::string log = loggedBy([&] { map = eng::readTmxText(c.text, "Tile", "Tile/bad.tmx"); });
        EXPECT_NE(log.find("tile map Tile/bad.tmx"), std::string::npos) << c.name << ": " << log;
        // The case name goes into every failure text, since all cases share this loop and the
        // source position alone would not tell them apart.
        EXPECT_NE(log.find(c.logged), std::string::npos) << c.name << ": " << log;
        if (c.outcome == kNoMap) {
            EXPECT_FALSE(map) << c.name;
            // There is nothing more to check without a map, and the assertion that follows would
            // end the whole test.
            continue;
        }
        ASSERT_TRUE(map) << c.name;
        // The layer order survives: the sound layer is still the second one.
        ASSERT_EQ(map->layers.size(), 2u) << c.name;
        // The second layer is the control: its four tiles must come through whatever happened to
        // the first.
        EXPECT_EQ(map->layers[1].name, "after") << c.name;
        EXPECT_EQ(map->layers[1].gids, (std::vector<uint32_t>{1, 2, 3, 4})) << c.name;
        const TmxLayer& ground = map->layers[0];
        // The rule that code reading a layer relies on holds even for damaged ones: gids and flags
        // are equally long, and their length is width times height of the layer. A layer with a
        // bad size must therefore end up with a size that fits its tiles.
        EXPECT_EQ(ground.gids.size(), ground.flags.size()) << c.name;
        EXPECT_EQ(ground.gids.size(),
                  static_cast<size_t>(ground.layerSize.width * ground.layerSize.height))
            << c.name;
        if (c.outcome == kGroundEmpty) {
            // An emptied layer may hold zeros or, if its size is empty too, nothing at all; no gid
            // read before the error may remain.
            for (uint32_t gid : ground.gids) EXPECT_EQ(gid, 0u) << c.name;
            continue;
        }
        // In the remaining cases the fault lies in a tileset or an attribute, and the layer's gids
        // stay as written even when the tileset they refer to was dropped.
        EXPECT_EQ(ground.gids, (std::vector<uint32_t>{1, 2, 3, 4})) << c.name;
        if (c.outcome == kTilesetDropped) {
            EXPECT_TRUE(map->tilesets.empty()) << c.name;
        } else if (c.outcome == kTilesetWithoutPicture) {
            // The tileset stays in the list with an empty path, so its gids still have an owner
            // and are not taken for tiles of another set.
            ASSERT_EQ(map->tilesets.size(), 1u) << c.name;
            EXPECT_EQ(map->tilesets[0].imagePath, "") << c.name;
        }
    }
}

TEST(TmxReader, ATilesetOfABadTileSizeTakesTheMapsTileSize) {
    // Each text gives only one of the two dimensions, and a bad one: zero, negative or huge. The
    // missing dimension has to come from the map as well.
    for (const char* size : {"tilewidth=\"0\"", "tilewidth=\"-16\"", "tileheight=\"1e30\""}) {
        std::string tileset = std::string("<tileset firstgid=\"1\" name=\"t\" ") + size +
                              "><image source=\"t.png\" width=\"32\" height=\"32\"/></tileset>";
        std::unique_ptr<TmxMapInfo> map;
        // The layer without data and the bad size both cause messages. The captured text is not
        // used here; catching it keeps the test's output quiet.
        loggedBy([&] {
            map = eng::readTmxText(twoLayerMap(groundLayer(""), "", tileset), "", "t.tmx");
        });
        ASSERT_TRUE(map) << size;
        ASSERT_EQ(map->tilesets.size(), 1u) << size;
        EXPECT_EQ(map->tilesets[0].tileSize, eng::Size(16, 16)) << size;
        // The picture is 32 pixels wide, so tiles of 16 give two columns. The count divides by the
        // tile width, which is why a width of zero must not survive reading.
        EXPECT_EQ(map->tilesets[0].columns(), 2) << size;
    }
}

// Covers margins and gaps that can't fit a picture. The extreme values are the ends of the 32-bit
// integer range, where adding even a tile's 16 pixels to 2147483647 no longer fits.
TEST(TmxReader, ATilesetsGapsOutsideAPictureTakeTheirDefaults) {
    for (const char* gap :
         {"margin=\"-2147483648\"", "spacing=\"2147483647\"", "margin=\"5000\""}) {
        std::string tileset = std::string(
                                  "<tileset firstgid=\"1\" name=\"t\" tilewidth=\"16\" "
                                  "tileheight=\"16\" ") +
                              gap +
                              "><image source=\"t.png\" width=\"32\" height=\"32\"/></tileset>";
        std::unique_ptr<TmxMapInfo> map;
        loggedBy([&] {
            map = eng::readTmxText(twoLayerMap(groundLayer(""), "", tileset), "", "t.tmx");
        });
        ASSERT_TRUE(map) << gap;
        ASSERT_EQ(map->tilesets.size(), 1u) << gap;
        // Both values must be 0 in every case, the one that was bad and the one that was never
        // given.
        EXPECT_EQ(map->tilesets[0].margin, 0) << gap;
        EXPECT_EQ(map->tilesets[0].spacing, 0) << gap;
        // Gid 4 is index 3, column 1 and row 1 of the 2 × 2 tiles, so without margin or gap its
        // corner is (16, 16). A leftover bad value would show up here.
        EXPECT_EQ(map->tilesets[0].tileRect(4), eng::Rect(16, 16, 16, 16)) << gap;
    }
}

TEST(TmxReader, LayersPastTheMapsTileBudgetAreLeftEmpty) {
    // Five layers of 2^22 tiles, without data; the map holds at most 2^24 tiles in all.
    const std::string layer = "<layer name=\"wide\" width=\"4194304\" height=\"1\"/>";
    // Tiles of one pixel keep the map 4194304 pixels wide, which is accepted, so the number of
    // tiles is the only limit this test meets.
    std::string text = "<map width=\"4194304\" height=\"1\" tilewidth=\"1\" tileheight=\"1\">";
    for (int i = 0; i < 5; ++i) text += layer;
    text += "</map>";
    std::unique_ptr<TmxMapInfo> map;
    std::string log = loggedBy([&] { map = eng::readTmxText(text, "", "wide.tmx"); });
    ASSERT_TRUE(map);
    ASSERT_EQ(map->layers.size(), 5u);
    // Four layers of 2^22 tiles make exactly 2^24, which is still allowed. They have no data, yet
    // each gets its full number of gids.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(map->layers[i].gids.size(), size_t{1} << 22) << i;
    // The fifth layer would pass the limit. It keeps its place in the list, so the indices of the
    // layers stay as in the file, but its size drops to 0 × 0 to match its lack of tiles.
    EXPECT_EQ(map->layers[4].layerSize, eng::Size(0, 0));
    EXPECT_TRUE(map->layers[4].gids.empty());
    EXPECT_NE(log.find("takes the map past 16777216 tiles"), std::string::npos) << log;
}

TEST(TmxReader, ImagePathsAreResolvedAgainstTheMapFolder) {
    std::string text = twoLayerMap(groundLayer("<data encoding=\"csv\">1,2,3,4</data>"), "",
                                   "<tileset firstgid=\"1\" name=\"t\" tilewidth=\"16\" "
                                   "tileheight=\"16\"><image source=\"./../Tile/./a/../t.png\"/>"
                                   "</tileset>");
    auto map = eng::readTmxText(text, "Tile", "Tile/1_0.tmx");
    ASSERT_TRUE(map);
    // From the folder Tile, the first ".." leaves it, "Tile" enters it again, and "a/.." cancels
    // itself, which leaves Tile/t.png. One picture thus has one path, however the map spells it.
    EXPECT_EQ(map->tilesets.at(0).imagePath, "Tile/t.png");
    map = eng::readTmxText(text, "", "1_0.tmx");
    ASSERT_TRUE(map);
    // With no folder to leave, the first ".." has nothing to cancel and must stay at the front;
    // dropping it would point to another place.
    EXPECT_EQ(map->tilesets.at(0).imagePath, "../Tile/t.png");
}

TEST(TmxReader, FlipBitsSplitAndJoin) {
    // 0xA0000000 is 0x80000000 and 0x20000000 together, the horizontal and the diagonal flip; the
    // lower bits hold gid 77.
    uint32_t raw = 0xA0000000u | 77u;
    EXPECT_EQ(eng::tmxGidOf(raw), 77u);
    EXPECT_EQ(eng::tmxFlagsOf(raw), eng::kTmxFlipHorizontal | eng::kTmxFlipDiagonal);
    EXPECT_EQ(eng::tmxRawGid(77u, eng::kTmxFlipHorizontal | eng::kTmxFlipDiagonal), raw);
    // Joining cuts the gid to its lower 28 bits, so a gid that is too large can't set flips that
    // the flags argument did not ask for.
    EXPECT_EQ(eng::tmxRawGid(0xFFFFFFFFu, 0), 0x0FFFFFFFu);
    // The lowest of the four flag bits, 0x10000000, is split off too and does not count as part of
    // the gid.
    EXPECT_EQ(eng::tmxFlagsOf(0x10000001u), eng::kTmxRotatedHex120);
}

}  // namespace
