/*
 * Writes maps to TMX text with eng::writeTmx and checks the result in two ways: by reading it back
 * through eng::readTmxText, and by comparing one small map with its exact expected text.
 * sampleMap() supplies a map with two tilesets, flipped tiles and mixed property types, and
 * loggedBy() catches what the code under test prints to stderr. The round trip runs once per layer
 * encoding, because the tile data takes a different path in each. The exact-text test matters as
 * well, since a mistake shared by reader and writer would cancel out in a round trip.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/formats/Base64.h"
#include "engine/formats/TmxReader.h"
#include "engine/formats/TmxWriter.h"

namespace {

using eng::TmxLayer;
using eng::TmxLayerEncoding;
using eng::TmxMapInfo;
using eng::Value;
using eng::ValueMap;
using eng::ValueVector;

// Runs body and returns what it wrote to stderr. GoogleTest allows one stderr capture at a time,
// so calls must not be nested.
std::string loggedBy(const std::function<void()>& body) {
    testing::internal::CaptureStderr();
    body();
    return testing::internal::GetCapturedStderr();
}

// A map as the content generator would build it: 5 × 3 tiles of 32 px (160 × 96 px).
TmxMapInfo sampleMap() {
    TmxMapInfo map;
    map.mapSize = eng::Size(5, 3);
    map.tileSize = eng::Size(32, 32);
    map.properties = {{"music", Value("level3")}, {"screens", Value(2)}};

    // The image holds 128 / 32 = 4 columns and 64 / 32 = 2 rows, so this tileset covers gids 1 to
    // 8 and the next one has to start at 9.
    eng::TmxTileset ground;
    ground.name = "ground";
    ground.firstGid = 1;
    ground.tileSize = eng::Size(32, 32);
    ground.imageSource = "beijing1.png";
    ground.imageSize = eng::Size(128, 64);
    eng::TmxTileset props = ground;
    props.name = "props";
    props.firstGid = 9;
    // Margin and spacing count towards the image size: 1 + 32 + 2 + 32 + 1 = 68 on each axis. That
    // gives 2 × 2 tiles, gids 9 to 12, so the largest gid used in the layers below still exists.
    props.spacing = 2;
    props.margin = 1;
    props.imageSource = "../shared/props.png";
    props.imageSize = eng::Size(68, 68);
    map.tilesets = {ground, props};

    TmxLayer back;
    back.name = "back";
    back.layerSize = map.mapSize;
    // There are 15 entries for 5 × 3 tiles. They draw on both tilesets, and the zeros are empty
    // cells. If the map size changes, this list must change with it.
    back.gids = {1, 2, 3, 4, 5, 0, 0, 9, 10, 11, 8, 7, 6, 12, 1};
    // Flip flags are kept apart from the gids, one entry per tile, so both vectors need the same
    // length. Index 1 flips gid 2 and index 8 combines two flips on gid 10, which checks that
    // flags are merged and split without damaging the gid.
    back.flags.assign(back.gids.size(), 0);
    back.flags[1] = eng::kTmxFlipHorizontal;
    back.flags[8] = eng::kTmxFlipVertical | eng::kTmxFlipDiagonal;
    back.properties = {{"depth", Value(0.5f)}};
    // The second layer shares the tiles but has non-default visibility, opacity and offset, so a
    // writer that dropped those attributes would be noticed. The negative y offset checks that the
    // sign survives.
    TmxLayer front = back;
    front.name = "front";
    front.visible = false;
    front.opacity = 0.75f;
    front.offset = eng::Vec2(4, -6);
    front.properties = {{"solid", Value(true)}};
    map.layers = {back, front};

    eng::TmxObjectGroup walls;
    walls.name = "pengzhuang";
    walls.objects.push_back(Value(ValueMap{
        {"x", Value(0.f)}, {"y", Value(0.f)}, {"width", Value(160.f)}, {"height", Value(32.f)}}));
    eng::TmxObjectGroup things;
    things.name = "zuobiao1";
    things.properties = {{"kind", Value("objects")}};
    // The properties mix float, int, bool and text, so each type must survive the file. The note
    // holds a newline, an ampersand and angle brackets, which need escaping in XML; a raw newline
    // inside an attribute would be read back as a space.
    things.objects.push_back(Value(ValueMap{{"x", Value(40.5f)},
                                            {"y", Value(50.f)},
                                            {"width", Value(30.f)},
                                            {"height", Value(10.f)},
                                            {"name", Value("crate")},
                                            {"type", Value(3)},
                                            {"id", Value(1)},
                                            {"max", Value(2.25f)},
                                            {"hidden", Value(false)},
                                            {"note", Value("two\nlines & <more>")}}));
    // This object has no width or height and stores its id as text, so the writer must cope with
    // missing sizes and the reader must still give a number for the id.
    things.objects.push_back(Value(
        ValueMap{{"x", Value(8)}, {"y", Value(90)}, {"type", Value("door")}, {"id", Value("17")}}));
    map.objectGroups = {walls, things};
    return map;
}

void expectSameTiles(const TmxMapInfo& read, const TmxMapInfo& original) {
    // A fatal assertion leaves only this helper, not the calling test. It is needed here because
    // the loop indexes both vectors by the same i.
    ASSERT_EQ(read.layers.size(), original.layers.size());
    for (size_t i = 0; i < read.layers.size(); ++i) {
        const TmxLayer& a = read.layers[i];
        const TmxLayer& b = original.layers[i];
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.layerSize, b.layerSize);
        EXPECT_EQ(a.gids, b.gids) << a.name;
        EXPECT_EQ(a.flags, b.flags) << a.name;
        EXPECT_EQ(a.visible, b.visible) << a.name;
        // Exact comparison works because 0.75 and the default opacity should come back unchanged;
        // a value such as 0.1 would also depend on how many digits are written.
        EXPECT_EQ(a.opacity, b.opacity) << a.name;
        EXPECT_EQ(a.offset, b.offset) << a.name;
    }
}

class TmxWriterEncodings : public testing::TestWithParam<TmxLayerEncoding> {};

TEST_P(TmxWriterEncodings, WhatIsWrittenReadsBackTheSame) {
    TmxMapInfo original = sampleMap();
    std::string text = eng::writeTmx(original, GetParam());
    std::unique_ptr<TmxMapInfo> read;
    // "Tile" is the directory that image paths are resolved against, and the last argument names
    // the source. The capture lets the test demand that a freshly written map is read without a
    // single message.
    std::string log = loggedBy([&] { read = eng::readTmxText(text, "Tile", "written.tmx"); });
    // Stops here on a failed read, since the checks below dereference the pointer. The log and the
    // whole text are printed to show why it failed.
    ASSERT_TRUE(read) << log << text;
    EXPECT_EQ(log, "");
    EXPECT_EQ(read->mapSize, original.mapSize);
    EXPECT_EQ(read->tileSize, original.tileSize);
    EXPECT_EQ(eng::valueAt(read->properties, "music").asString(), "level3");
    EXPECT_EQ(eng::valueAt(read->properties, "screens").asInt(), 2);
    expectSameTiles(*read, original);
    EXPECT_FLOAT_EQ(eng::valueAt(read->layers[0].properties, "depth").asFloat(), 0.5f);
    EXPECT_TRUE(eng::valueAt(read->layers[1].properties, "solid").asBool());

    ASSERT_EQ(read->tilesets.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const eng::TmxTileset& a = read->tilesets[i];
        const eng::TmxTileset& b = original.tilesets[i];
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.firstGid, b.firstGid);
        EXPECT_EQ(a.tileSize, b.tileSize);
        EXPECT_EQ(a.spacing, b.spacing);
        EXPECT_EQ(a.margin, b.margin);
        EXPECT_EQ(a.imageSource, b.imageSource);
        EXPECT_EQ(a.imageSize, b.imageSize);
    }
    // imageSource keeps the path as written, while imagePath is the resolved one: "Tile" joined
    // with "../shared/props.png" collapses to "shared/props.png".
    EXPECT_EQ(read->tilesets[1].imagePath, "shared/props.png");

    const eng::TmxObjectGroup* walls = read->objectGroup("pengzhuang");
    ASSERT_TRUE(walls);
    ASSERT_EQ(walls->objects.size(), 1u);
    // Both y values must agree although the file counts from the top. The wall has y 0 and height
    // 32 on a 96 px map, so it is stored as 96 - 0 - 32 = 64 and turned back on reading.
    const ValueMap& wall = walls->objects[0].asValueMap();
    EXPECT_EQ(eng::valueAt(wall, "y").asFloat(), 0.f);
    EXPECT_EQ(eng::valueAt(wall, "width").asFloat(), 160.f);

    const eng::TmxObjectGroup* things = read->objectGroup("zuobiao1");
    ASSERT_TRUE(things);
    EXPECT_EQ(eng::valueAt(things->properties, "kind").asString(), "objects");
    ASSERT_EQ(things->objects.size(), 2u);
    const ValueMap& crate = things->objects[0].asValueMap();
    EXPECT_FLOAT_EQ(eng::valueAt(crate, "x").asFloat(), 40.5f);
    EXPECT_EQ(eng::valueAt(crate, "y").asFloat(), 50.f);
    EXPECT_EQ(eng::valueAt(crate, "width").asFloat(), 30.f);
    EXPECT_EQ(eng::valueAt(crate, "height").asFloat(), 10.f);
    EXPECT_EQ(eng::valueAt(crate, "name").asString(), "crate");
    EXPECT_EQ(eng::valueAt(crate, "type").asUnsignedInt(), 3u);
    EXPECT_EQ(eng::valueAt(crate, "id").asInt(), 1);
    EXPECT_FLOAT_EQ(eng::valueAt(crate, "max").asFloat(), 2.25f);
    EXPECT_FALSE(eng::valueAt(crate, "hidden").asBool());
    EXPECT_EQ(eng::valueAt(crate, "note").asString(), "two\nlines & <more>");
    // With no height, only the map height enters the flip: y 90 is stored as 96 - 90 = 6 and has
    // to return as 90.
    const ValueMap& door = things->objects[1].asValueMap();
    EXPECT_EQ(eng::valueAt(door, "type").asString(), "door");
    EXPECT_EQ(eng::valueAt(door, "x").asFloat(), 8.f);
    EXPECT_EQ(eng::valueAt(door, "y").asFloat(), 90.f);
    EXPECT_EQ(eng::valueAt(door, "id").asInt(), 17);
}

INSTANTIATE_TEST_SUITE_P(TmxWriter, TmxWriterEncodings,
                         testing::Values(TmxLayerEncoding::Csv, TmxLayerEncoding::Base64Zlib),
                         [](const testing::TestParamInfo<TmxLayerEncoding>& info) {
                             // GoogleTest requires unique names made of letters, digits or
                             // underscores, so a further encoding would need its own name here.
                             return info.param == TmxLayerEncoding::Csv ? "Csv" : "Base64Zlib";
                         });

TEST(TmxWriter, Base64RoundTripsEveryPaddingLength) {
    std::string bytes;
    // Lengths 0 to 7 pass through each remainder modulo 3, which decides whether two, one or no
    // padding signs are needed. Length 0 must decode to an empty result, not to a failure. The
    // bytes start at 0xF0, so they are negative where char is signed and would expose a faulty
    // shift or table index.
    for (int length = 0; length < 8; ++length) {
        std::string encoded = eng::base64Encode(bytes);
        EXPECT_EQ(encoded.size() % 4, 0u) << length;
        EXPECT_EQ(eng::base64Decode(encoded), bytes) << length;
        bytes += static_cast<char>(0xF0 + length);
    }
    EXPECT_EQ(eng::base64Encode("Ma"), "TWE=");
    // Three malformed forms must be refused: a length that is no multiple of 4, padding before the
    // last data character, and a single data character, whose 6 bits cannot fill a byte.
    EXPECT_FALSE(eng::base64Decode("TWE"));
    EXPECT_FALSE(eng::base64Decode("TW=E"));
    EXPECT_FALSE(eng::base64Decode("T==="));
}

// Builds the map anew for each comparison, so equal content must give equal text whatever the
// object's address or history.
TEST(TmxWriter, IsByteForByteStable) {
    TmxMapInfo map = sampleMap();
    EXPECT_EQ(eng::writeTmx(map, TmxLayerEncoding::Base64Zlib),
              eng::writeTmx(sampleMap(), TmxLayerEncoding::Base64Zlib));
    EXPECT_EQ(eng::writeTmx(map), eng::writeTmx(sampleMap()));
}

TEST(TmxWriter, WritesWhatTheEditorExpects) {
    TmxMapInfo map;
    map.mapSize = eng::Size(2, 1);
    map.tileSize = eng::Size(16, 16);
    eng::TmxTileset tileset;
    tileset.name = "t";
    tileset.tileSize = eng::Size(16, 16);
    tileset.imageSource = "t.png";
    tileset.imageSize = eng::Size(32, 16);
    map.tilesets = {tileset};
    TmxLayer layer;
    layer.name = "ground";
    layer.layerSize = eng::Size(2, 1);
    layer.gids = {1, 2};
    // The horizontal flip is the top bit of the 32-bit gid, so tile 2 is written as 2147483648 + 2
    // = 2147483650. The value exceeds a signed int and must be handled as unsigned.
    layer.flags = {0, eng::kTmxFlipHorizontal};
    map.layers = {layer};
    eng::TmxObjectGroup group;
    group.name = "zuobiao2";
    // The y in the text is 16 - 6 - 2 = 8: map height minus y minus object height. No width is
    // given, so no width attribute appears, and the missing id is filled in as 1. The extra keys
    // become typed properties in name order, "dist" before "num", although they are listed the
    // other way round here.
    group.objects.push_back(Value(ValueMap{{"x", Value(4)},
                                           {"y", Value(6)},
                                           {"height", Value(2)},
                                           {"num", Value(3)},
                                           {"dist", Value(1.5f)}}));
    map.objectGroups = {group};
    // Layers and object groups share one id sequence, so the layer gets 1, the group 2 and
    // nextlayerid is 3. Attributes left at their defaults, such as visible and opacity, are not
    // written. Calling writeTmx without an encoding gives CSV.
    EXPECT_EQ(eng::writeTmx(map),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<map version=\"1.2\" orientation=\"orthogonal\" renderorder=\"right-down\" "
              "width=\"2\" height=\"1\" tilewidth=\"16\" tileheight=\"16\" infinite=\"0\" "
              "nextlayerid=\"3\" nextobjectid=\"2\">\n"
              "    <tileset firstgid=\"1\" name=\"t\" tilewidth=\"16\" tileheight=\"16\" "
              "tilecount=\"2\" columns=\"2\">\n"
              "        <image source=\"t.png\" width=\"32\" height=\"16\"/>\n"
              "    </tileset>\n"
              "    <layer id=\"1\" name=\"ground\" width=\"2\" height=\"1\">\n"
              "        <data encoding=\"csv\">\n1,2147483650\n</data>\n"
              "    </layer>\n"
              "    <objectgroup id=\"2\" name=\"zuobiao2\">\n"
              "        <object id=\"1\" x=\"4\" y=\"8\" height=\"2\">\n"
              "            <properties>\n"
              "                <property name=\"dist\" type=\"float\" value=\"1.5\"/>\n"
              "                <property name=\"num\" type=\"int\" value=\"3\"/>\n"
              "            </properties>\n"
              "        </object>\n"
              "    </objectgroup>\n"
              "</map>\n");
}

// A list has no form in the written text, so it is skipped with a message naming the key. The
// remaining properties must still be written and the file must stay readable.
TEST(TmxWriter, LeavesOutPropertiesItCannotWrite) {
    TmxMapInfo map = sampleMap();
    map.properties["list"] = Value(ValueVector{Value(1)});
    std::string text;
    std::string log = loggedBy([&] { text = eng::writeTmx(map); });
    EXPECT_NE(log.find("\"list\""), std::string::npos) << log;
    auto read = eng::readTmxText(text, "", "written.tmx");
    ASSERT_TRUE(read);
    EXPECT_TRUE(eng::valueAt(read->properties, "list").isNull());
    EXPECT_EQ(eng::valueAt(read->properties, "music").asString(), "level3");
}

}  // namespace
