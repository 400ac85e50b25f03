// The tutorial's start frame: the comic hands over by building the controller of level -2,
// loading its second part and starting play in one frame (NewGameControler, GameLoadingSecond,
// GameStart), then drawing that frame. Timed from cold caches (the first start of the game, every
// picture and sheet read from files) and warm ones, against the 50 ms a level load may take.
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
#include "play/CGameControler.h"
#include "support/RecordSnapshot.h"

namespace {

constexpr double kLevelLoadGoalMs = 50.0;
constexpr int kTutorialLevel = -2;

void TutorialStartFrame(benchmark::State& state) {
    const bool cold = state.range(0) != 0;
    testsupport::RecordSnapshot record;
    std::string previousRoot = eng::FileUtils::instance().assetRoot();
    eng::FileUtils::instance().setAssetRoot(QB_ASSETS_DIR);
    eng::setLogEnabled(false);
    GameApp::s_HeroType = 0;
    eng::Director& director = eng::Director::instance();
    for (auto _ : state) {
        state.PauseTiming();
        director.reset();
        if (cold) {
            EmptyPictureCaches();
        }
        eng::RefPtr<eng::Scene> scene(eng::Scene::create());
        director.runWithScene(scene.get());
        state.ResumeTiming();
        CGameControler* game = CGameControler::NewGameControler(scene.get(), kTutorialLevel, 0);
        game->GameLoadingSecond();
        game->GameStart();
        director.mainLoop(eng::kFrameInterval);
        benchmark::DoNotOptimize(game);
    }
    director.reset();
    eng::setLogEnabled(true);
    eng::FileUtils::instance().setAssetRoot(previousRoot);
    state.counters["goal_ms"] = kLevelLoadGoalMs;
}

}  // namespace

BENCHMARK(TutorialStartFrame)
    ->ArgName("cold")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(3)
    ->ComputeStatistics("max", [](const std::vector<double>& v) {
        return *std::max_element(v.begin(), v.end());
    });
