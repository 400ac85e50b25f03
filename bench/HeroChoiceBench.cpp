// Hero selection's build on the content pack: the frame that reads "20.ccbi", builds the buttons,
// names and key prompts and enters the scene (ccbChoseHero::CreateScene and the scene's first
// frame), and the frame of "start" that begins the scan and installs the focus row. The caches
// are emptied before every run, so each build reads its pictures; the report shows each frame's
// median and longest (--benchmark_repetitions) against the 1/70 s a frame may take.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ColdCaches.h"
#include "app/GameApp.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "keynav/BKeyManage.h"
#include "screens/ccbChoseHero.h"
#include "support/RecordSnapshot.h"

namespace {

constexpr double kFrameBudgetMs = 1000.0 / 70.0;
// "start" comes at the end of the cards' 0.8 s rise.
constexpr int kStartFrame = 56;

void HeroChoiceFrame(benchmark::State& state) {
    const int frame = int(state.range(0));
    testsupport::RecordSnapshot record;
    std::string previousRoot = eng::FileUtils::instance().assetRoot();
    eng::FileUtils::instance().setAssetRoot(QB_ASSETS_DIR);
    eng::AudioEngine::instance().useSilentBackend(true);
    eng::setLogEnabled(false);
    BKeyManage keys;
    keys.init(nullptr);
    GameApp::s_FirstLogin = GameApp::kTutorialOverStage;
    GameApp::s_Hero2 = 1;
    GameApp::s_Hero3 = 2;
    for (auto _ : state) {
        state.PauseTiming();
        eng::Director& director = eng::Director::instance();
        director.reset();
        eng::AutoreleasePool::instance().drain();
        EmptyPictureCaches();
        if (frame > 0) {
            director.runWithScene(ccbChoseHero::CreateScene());
            for (int i = 1; i < frame; ++i) director.mainLoop(eng::kFrameInterval);
        }
        state.ResumeTiming();
        if (frame == 0) director.runWithScene(ccbChoseHero::CreateScene());
        director.mainLoop(eng::kFrameInterval);
    }
    eng::Director::instance().reset();
    eng::AutoreleasePool::instance().drain();
    eng::setLogEnabled(true);
    eng::FileUtils::instance().setAssetRoot(previousRoot);
    state.counters["budget_ms"] = kFrameBudgetMs;
}

void Frames(benchmark::internal::Benchmark* b) {
    // 0: the build with its first frame; then the frame of "start".
    for (int frame : {0, kStartFrame}) b->Args({frame});
    b->ArgNames({"frame"})->Unit(benchmark::kMillisecond)->Iterations(5);
    b->ComputeStatistics(
        "max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}

}  // namespace

BENCHMARK(HeroChoiceFrame)->Apply(Frames);
