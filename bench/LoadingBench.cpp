// The level loading chain of the content pack, one frame at a time: the loading layer's five
// steps (Movie1, Loading1 building the level, Loading2 loading its overlays and music,
// LoadingOver starting the plane or play, Start removing the layer) and the first frame of the
// intro. Each benchmark times one frame, with the frames before it run untimed; the report shows
// each frame's median and longest (--benchmark_repetitions) against the 1/70 s a frame may take.
// The picture, sheet and armature caches are emptied before every run, so each load reads its
// files.
// LevelLoad times the two frames that load a level (Loading1 and Loading2) together, on the
// largest levels: the longest (16 and 22, seventeen screens), the tallest maps (the descents, 50
// the largest file) and the tower (30); its goal is 50 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ColdCaches.h"
#include "app/GameApp.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "screens/MainMenu.h"
#include "support/RecordSnapshot.h"

namespace {

constexpr double kFrameBudgetMs = 1000.0 / 70.0;

// Runs the first frames of a level's loading chain, from an empty cache, with the frames from
// `first` to `last` (1 the first) timed.
void TimeLoadingFrames(benchmark::State& state, int level, int first, int last) {
    testsupport::RecordSnapshot record;
    std::string previousRoot = eng::FileUtils::instance().assetRoot();
    eng::FileUtils::instance().setAssetRoot(QB_ASSETS_DIR);
    eng::setLogEnabled(false);
    GameApp::s_HeroType = 0;
    for (auto _ : state) {
        state.PauseTiming();
        eng::Director& director = eng::Director::instance();
        director.reset();
        EmptyPictureCaches();
        director.runWithScene(MainMenu::StartGame(level, 0));
        for (int i = 1; i < first; ++i) director.mainLoop(eng::kFrameInterval);
        state.ResumeTiming();
        for (int i = first; i <= last; ++i) director.mainLoop(eng::kFrameInterval);
    }
    eng::Director::instance().reset();
    eng::setLogEnabled(true);
    eng::FileUtils::instance().setAssetRoot(previousRoot);
    state.counters["budget_ms"] = kFrameBudgetMs;
}

void LoadingFrame(benchmark::State& state) {
    const int frame = int(state.range(1));
    TimeLoadingFrames(state, int(state.range(0)), frame, frame);
}

constexpr int kLoading1Frame = 2;
constexpr int kLoading2Frame = 3;

void LevelLoad(benchmark::State& state) {
    TimeLoadingFrames(state, int(state.range(0)), kLoading1Frame, kLoading2Frame);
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
BENCHMARK(LevelLoad)
    ->ArgName("level")
    ->Arg(16)
    ->Arg(22)
    ->Arg(30)
    ->Arg(50)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->ComputeStatistics("max", [](const std::vector<double>& v) {
        return *std::max_element(v.begin(), v.end());
    });
