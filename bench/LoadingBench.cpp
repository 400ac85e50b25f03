// The level loading chain of the content pack, one frame at a time: the loading layer's five
// steps (Movie1, Loading1 building the level, Loading2 loading its overlays and music,
// LoadingOver starting the plane or play, Start removing the layer) and the first frame of the
// intro. Each benchmark times one frame, with the frames before it run untimed; the report shows
// each frame's median and longest (--benchmark_repetitions) against the 1/70 s a frame may take.
// The picture and sheet caches are emptied before every run, so each load reads its files.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "screens/MainMenu.h"
#include "support/RecordSnapshot.h"

namespace {

constexpr double kFrameBudgetMs = 1000.0 / 70.0;

void LoadingFrame(benchmark::State& state) {
    const int level = int(state.range(0));
    const int frame = int(state.range(1));
    testsupport::RecordSnapshot record;
    std::string previousRoot = eng::FileUtils::instance().assetRoot();
    eng::FileUtils::instance().setAssetRoot(QB_ASSETS_DIR);
    eng::setLogEnabled(false);
    GameApp::s_HeroType = 0;
    for (auto _ : state) {
        state.PauseTiming();
        eng::Director& director = eng::Director::instance();
        director.reset();
        eng::SpriteFrameCache::instance().removeSpriteFrames();
        eng::TextureCache::instance().removeAllTextures();
        director.runWithScene(MainMenu::StartGame(level, 0));
        for (int i = 1; i < frame; ++i) director.mainLoop(eng::kFrameInterval);
        state.ResumeTiming();
        director.mainLoop(eng::kFrameInterval);
    }
    eng::Director::instance().reset();
    eng::setLogEnabled(true);
    eng::FileUtils::instance().setAssetRoot(previousRoot);
    state.counters["budget_ms"] = kFrameBudgetMs;
}

void Frames(benchmark::internal::Benchmark* b) {
    for (int level : {0, 30})
        for (int frame = 1; frame <= 6; ++frame) b->Args({level, frame});
    b->ArgNames({"level", "frame"})->Unit(benchmark::kMillisecond)->Iterations(5);
    b->ComputeStatistics(
        "max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}

}  // namespace

BENCHMARK(LoadingFrame)->Apply(Frames);
