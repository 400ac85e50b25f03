// Drawing and stepping costs of the scene graph: a frame of 500 sprites (one in five rotated,
// drawn as turned copies), a frame step of 500 running action sequences, a frame of a tall tile
// map and a step and frame of busy particle effects, all offscreen.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/actions/ActionManager.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Ref.h"
#include "engine/formats/TmxMapInfo.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TileMap.h"

namespace {

constexpr int kSprites = 500;
constexpr int kRotatedEvery = 5;
constexpr int kSpriteSide = 32;
constexpr int kActions = 500;
// The map is 100 × 32 = 3200 wide and 120 × 32 = 3840 high, with 12,000 cells in each of its three
// layers.
constexpr int kMapColumns = 100, kMapRows = 120, kMapLayers = 3, kMapTile = 32;
constexpr int kEffects = 4, kParticlesPerEffect = 250;

// A null rectangle fills the whole surface, and alpha 255 makes it opaque. RGBA32 is SDL's name
// for red, green, blue, alpha in byte order on any machine.
eng::Texture* solidTexture(int w, int h, Uint8 r, Uint8 g, Uint8 b) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    return eng::Texture::createWithSurface(s, "bench");
}

// A scene on the director, left again when the benchmark ends.
class RunningScene {
public:
    // The scene is kept as a plain pointer with no reference of its own, so use get() only while
    // the scene is still the running one.
    RunningScene() : m_scene(eng::Scene::create()) {
        eng::Director::instance().runWithScene(m_scene);
    }
    // The director lets go of the scene before the pool is drained. Benchmarks that draw declare
    // their renderer before this object, so the scene is torn down while the renderer still
    // exists.
    ~RunningScene() {
        eng::Director::instance().reset();
        eng::AutoreleasePool::instance().drain();
    }
    eng::Scene* get() const { return m_scene; }

private:
    eng::Scene* m_scene;
};

void drawFrame(eng::Renderer& renderer, eng::Node* root) {
    renderer.beginFrame();
    root->visit(renderer, eng::DrawState());
    renderer.endFrame();
}

void BM_Render500Sprites(benchmark::State& state) {
    auto renderer = eng::Renderer::createOffscreen();
    RunningScene scene;
    eng::Texture* texture = solidTexture(kSpriteSide, kSpriteSide, 200, 80, 40);
    for (int i = 0; i < kSprites; ++i) {
        eng::Sprite* sprite = eng::Sprite::createWithTexture(texture);
        // Scatters the sprites without random numbers, so every run draws the same picture: sprite
        // 30 lands at 1110 % 800 = 310 and 1590 % 480 = 150.
        sprite->setPosition(float(i * 37 % 800), float(i * 53 % 480));
        // Turns 100 of the 500 sprites. The added 10 keeps the angle off zero, so each of them
        // really is rotated: sprite 0 gets 10 degrees, sprite 85 gets 95 and sprite 90 gets 10
        // again.
        if (i % kRotatedEvery == 0) sprite->setRotation(float(i % 90 + 10));
        scene.get()->addChild(sprite);
    }
    for (auto _ : state) drawFrame(*renderer, scene.get());
    state.counters["copies"] = renderer->copiesDrawn();
    state.counters["quads"] = renderer->geometriesDrawn();
}
BENCHMARK(BM_Render500Sprites)->Unit(benchmark::kMillisecond);

void BM_Step500Actions(benchmark::State& state) {
    RunningScene scene;
    for (int i = 0; i < kActions; ++i) {
        eng::Node* node = eng::Node::create();
        scene.get()->addChild(node);
        // One round lasts 1 + 0.5 + 1 = 2.5 s, and its two moves cancel out. Repeating forever
        // keeps all 500 sequences running however many iterations are timed.
        node->runAction(eng::RepeatForever::create(eng::Sequence::createWith(
            eng::MoveBy::create(1.f, eng::Vec2(40, 0)), eng::RotateBy::create(0.5f, 90),
            eng::MoveBy::create(1.f, eng::Vec2(-40, 0)))));
    }
    // Calls the action manager directly, leaving the director's other frame work out of the
    // timing.
    for (auto _ : state) eng::ActionManager::instance().update(eng::kFrameInterval);
    state.counters["actions"] = kActions;
}
BENCHMARK(BM_Step500Actions)->Unit(benchmark::kMicrosecond);

void BM_RenderTallTileMap(benchmark::State& state) {
    auto renderer = eng::Renderer::createOffscreen();
    RunningScene scene;
    eng::Texture* tiles = solidTexture(4 * kMapTile, kMapTile, 60, 160, 90);
    // Stored under the same path as the tileset's image, which has no file behind it, so this has
    // to come before the map is created.
    eng::TextureCache::instance().addTexture("bench/tiles.png", tiles);
    eng::TmxMapInfo info;
    info.mapSize = eng::Size(kMapColumns, kMapRows);
    info.tileSize = eng::Size(kMapTile, kMapTile);
    eng::TmxTileset tileset;
    tileset.tileSize = info.tileSize;
    tileset.imagePath = "bench/tiles.png";
    info.tilesets.push_back(tileset);
    for (int l = 0; l < kMapLayers; ++l) {
        eng::TmxLayer layer;
        layer.name = "layer" + std::to_string(l);
        layer.layerSize = info.mapSize;
        // Ids start at 1 because 0 marks an empty cell in a TMX map. The cells run 1, 2, 3, 4, 1
        // and so on across the four tiles of the texture, leaving no gaps.
        for (int i = 0; i < kMapColumns * kMapRows; ++i) layer.gids.push_back(uint32_t(1 + i % 4));
        layer.flags.assign(layer.gids.size(), 0);
        info.layers.push_back(layer);
    }
    eng::TileMap* map = eng::TileMap::createWithInfo(info);
    map->setPosition(-1200, -1800);  // somewhere in the middle of a 3200 × 3840 map
    scene.get()->addChild(map);
    for (auto _ : state) drawFrame(*renderer, scene.get());
    state.counters["tiles"] = renderer->copiesDrawn();
    // The cache is shared by the whole program, so the made-up entry is taken out again.
    eng::TextureCache::instance().removeTextureForKey("bench/tiles.png");
}
BENCHMARK(BM_RenderTallTileMap)->Unit(benchmark::kMillisecond);

void BM_StepAndDrawParticles(benchmark::State& state) {
    auto renderer = eng::Renderer::createOffscreen();
    RunningScene scene;
    // Gravity works against the launch: a particle sent straight up at 80 slows by 60 a second and
    // turns back after about 1.3 s, within its mean life of 2 s.
    eng::ValueMap values{{"maxParticles", kParticlesPerEffect},
                         {"particleLifespan", 2.0},
                         {"particleLifespanVariance", 0.5},
                         {"speed", 80.0},
                         {"speedVariance", 30.0},
                         {"angle", 90.0},
                         {"angleVariance", 60.0},
                         {"gravityy", -60.0},
                         {"startParticleSize", 12.0},
                         {"finishParticleSize", 4.0},
                         {"startColorRed", 1.0},
                         {"startColorGreen", 0.6},
                         {"startColorAlpha", 1.0},
                         {"finishColorRed", 1.0},
                         {"blendFuncDestination", 1}};
    eng::ParticleSettings settings = eng::ParticleSettings::fromValues(values, "bench");
    // One white dot serves all the effects, so the colours come from the settings alone.
    eng::Texture* dot = solidTexture(8, 8, 255, 255, 255);
    for (int i = 0; i < kEffects; ++i) {
        eng::ParticleSystem* effect = eng::ParticleSystem::createWithSettings(settings, dot);
        effect->setPosition(float(100 + i * 200), 100);
        scene.get()->addChild(effect);
    }
    // At 70 frames per second this is 2 s, one mean particle life, so timing starts with the
    // effects filled up instead of still growing.
    for (int i = 0; i < 140; ++i) eng::Director::instance().mainLoop(eng::kFrameInterval);
    for (auto _ : state) {
        eng::Director::instance().mainLoop(eng::kFrameInterval);
        drawFrame(*renderer, scene.get());
    }
    state.counters["particles"] = renderer->copiesDrawn();
}
BENCHMARK(BM_StepAndDrawParticles)->Unit(benchmark::kMillisecond);

}  // namespace
