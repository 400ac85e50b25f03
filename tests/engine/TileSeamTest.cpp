// Neighbouring tiles meet exactly: a map of one solid tile that covers the whole target, drawn
// at fractional camera positions and zooms on targets of several sizes (the design size
// stretched to each), shows no pixel of the background through it. Cells are drawn upright and
// with every flip, so both the plain and the mirrored or turned copies are held to it.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "DrawTestSupport.h"
#include "engine/formats/TmxMapInfo.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/TileMap.h"

namespace {

constexpr int kTile = 32;
constexpr int kColumns = 40, kRows = 26;  // 1280 × 832: more than the screen at any case below
constexpr eng::Color4B kTileColor(90, 160, 60, 255);
constexpr eng::Color4B kBackground(255, 0, 255, 255);
constexpr const char* kTilesKey = "seam test tiles";
// The editor's flips, cycled through the cells.
constexpr uint8_t kFlips[] = {0, eng::kTmxFlipHorizontal, eng::kTmxFlipVertical,
                              eng::kTmxFlipDiagonal,
                              eng::kTmxFlipHorizontal | eng::kTmxFlipVertical};

struct Target {
    const char* name;
    int width, height;
};

const Target kTargets[] = {
    {"Design800x480", 800, 480},
    {"Wide1280x720", 1280, 720},
    {"Laptop1366x768", 1366, 768},
    {"Odd1023x601", 1023, 601},
};

struct Camera {
    const char* name;
    float x, y;  // the map's position: the camera's offset, negated
    float zoom;
};

const Camera kCameras[] = {
    {"Whole", -40, -80, 1},
    {"Halves", -40.5f, -80.5f, 1},
    {"Tenths", -277.3f, -13.7f, 1},
    {"Hundredths", -101.77f, -0.53f, 1},
    {"JustUnderHalf", -0.4999f, -12.4999f, 1},
    {"ThirdsZoomedIn", -33.33f, -66.67f, 1.37f},
    {"ZoomedOut", -12.2f, -7.9f, 0.83f},
};

struct SeamCase {
    std::string name;
    Target target;
    Camera camera;
};

void PrintTo(const SeamCase& c, std::ostream* out) {
    *out << c.name;
}

std::vector<SeamCase> seamCases() {
    std::vector<SeamCase> cases;
    for (const Target& target : kTargets) {
        for (const Camera& camera : kCameras) {
            cases.push_back({std::string(target.name) + camera.name, target, camera});
        }
    }
    return cases;
}

eng::TmxMapInfo solidMap() {
    eng::TmxMapInfo info;
    info.mapSize = eng::Size(kColumns, kRows);
    info.tileSize = eng::Size(kTile, kTile);
    eng::TmxTileset tileset;
    tileset.tileSize = info.tileSize;
    tileset.imagePath = kTilesKey;
    info.tilesets.push_back(tileset);
    eng::TmxLayer layer;
    layer.name = "ground";
    layer.layerSize = info.mapSize;
    for (int i = 0; i < kColumns * kRows; ++i) {
        layer.gids.push_back(1);
        layer.flags.push_back(kFlips[size_t(i * 7 / 3) % std::size(kFlips)]);
    }
    info.layers.push_back(layer);
    return info;
}

class TileSeamTest : public enginetest::EngineTest, public ::testing::WithParamInterface<SeamCase> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::TextureCache::instance().addTexture(
            kTilesKey, enginetest::solidTexture(kTile, kTile, kTileColor));
    }
    void TearDown() override {
        eng::TextureCache::instance().removeTextureForKey(kTilesKey);
        EngineTest::TearDown();
    }
};

TEST_P(TileSeamTest, NoBackgroundShowsBetweenTiles) {
    const SeamCase& c = GetParam();
    auto renderer = eng::Renderer::createOffscreen(c.target.width, c.target.height);
    ASSERT_NE(renderer, nullptr);
    eng::Scene* scene = eng::Scene::create();
    eng::Director::instance().runWithScene(scene);
    scene->addChild(eng::LayerColor::create(kBackground));
    eng::TileMap* map = eng::TileMap::createWithInfo(solidMap());
    ASSERT_NE(map, nullptr);
    map->setPosition(c.camera.x, c.camera.y);
    map->setScale(c.camera.zoom);
    scene->addChild(map);
    eng::Director::instance().drawScene(*renderer);
    std::vector<uint8_t> frame = renderer->readPixels();
    ASSERT_FALSE(frame.empty());
    const size_t showing = frame.size() / 4 - enginetest::pixelsNotOf(frame, kBackground);
    EXPECT_EQ(showing, 0u) << "background pixels between the tiles";
}

INSTANTIATE_TEST_SUITE_P(TileMap, TileSeamTest, ::testing::ValuesIn(seamCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
