// The menu scene opening on the shop, one frame at a time: the loading's four steps (the screens
// built, the chapter screen moved, the loading picture gone, the shop opened) and the first
// frame of the shop's own. Frame 1 builds the shop from "5.ccbi" with its preview and saves the
// equipment check. Each benchmark times one frame, with the frames before it run untimed; the
// report shows each frame's median and longest against the 1/70 s a frame may take. The caches
// are emptied before every run, so each build reads its files.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ColdCaches.h"
#include "app/GameApp.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "keynav/GameManager.h"
#include "screens/MainMenu.h"
#include "support/RecordSnapshot.h"
#include "support/SettingsFolder.h"

namespace {

constexpr double kFrameBudgetMs = 1000.0 / 70.0;

void MenuShopFrame(benchmark::State& state) {
    const int frame = int(state.range(0));
    testsupport::RecordSnapshot record;
    testsupport::SettingsFolder save;
    std::string previousRoot = eng::FileUtils::instance().assetRoot();
    eng::FileUtils::instance().setAssetRoot(QB_ASSETS_DIR);
    eng::setLogEnabled(false);
    eng::AudioEngine::instance().useSilentBackend(true);
    GameManager::create(nullptr);
    GameApp::DataInit();
    GameApp::s_FirstLogin = 4;
    for (auto _ : state) {
        state.PauseTiming();
        eng::Director& director = eng::Director::instance();
        director.reset();
        EmptyPictureCaches();
        director.runWithScene(MainMenu::StartMenu(0, 0, true));
        for (int i = 0; i < frame; ++i) director.mainLoop(eng::kFrameInterval);
        state.ResumeTiming();
        director.mainLoop(eng::kFrameInterval);
    }
    eng::Director::instance().reset();
    GameManager::destroy();
    eng::setLogEnabled(true);
    eng::FileUtils::instance().setAssetRoot(previousRoot);
    state.counters["budget_ms"] = kFrameBudgetMs;
}

void Frames(benchmark::internal::Benchmark* b) {
    for (int frame = 0; frame <= 5; ++frame) b->Args({frame});
    b->ArgNames({"frame"})->Unit(benchmark::kMillisecond)->Iterations(5);
    b->ComputeStatistics(
        "max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}

}  // namespace

BENCHMARK(MenuShopFrame)->Apply(Frames);
