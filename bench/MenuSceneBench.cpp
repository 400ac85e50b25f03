// The menu scene: its build frame (MainMenu::AllAdd reading "1.ccbi" and "2.ccbi", the shop still
// absent) and one carousel tick of the chapter screen while a page scrolls, each against the
// 1/70 s a frame may take (--benchmark_repetitions for the median).
#include <benchmark/benchmark.h>

#include <string>

#include "app/GameApp.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "keynav/GameManager.h"
#include "screens/MainMenu.h"
#include "screens/MenuPages.h"
#include "screens/ccbLayer.h"
#include "support/RecordSnapshot.h"

namespace {

constexpr double kFrameBudgetMs = 1000.0 / 70.0;

// The record member is built before the constructor body writes to the level flags, so it holds
// their earlier state. The destructor body runs before the members go, so the director drops the
// scene while the old asset root is still there to be put back.
struct MenuAssets {
    MenuAssets() : previousRoot(eng::FileUtils::instance().assetRoot()) {
        eng::FileUtils::instance().setAssetRoot(QB_ASSETS_DIR);
        eng::setLogEnabled(false);
        GameManager::create(nullptr);
        // Opens the first level of each of three chapters, at indexes 0, kLevelsPerChapter and
        // twice that.
        for (int c = 0; c < 3; ++c) GameApp::s_LevelOpen[c * kLevelsPerChapter] = 1;
    }
    ~MenuAssets() {
        eng::Director::instance().reset();
        eng::setLogEnabled(true);
        eng::FileUtils::instance().setAssetRoot(previousRoot);
    }
    testsupport::RecordSnapshot record;
    std::string previousRoot;
};

void MenuSceneBuild(benchmark::State& state) {
    MenuAssets assets;
    for (auto _ : state) {
        state.PauseTiming();
        // Each round builds into a new empty scene. The picture caches are not emptied here, so
        // rounds after the first can find pictures already loaded.
        eng::Director::instance().reset();
        eng::Scene* scene = eng::Scene::create();
        eng::Director::instance().runWithScene(scene);
        state.ResumeTiming();
        MainMenu::AllAdd(scene);
    }
    state.counters["budget_ms"] = kFrameBudgetMs;
}
BENCHMARK(MenuSceneBuild)->Unit(benchmark::kMillisecond);

void CarouselTickWhileScrolling(benchmark::State& state) {
    MenuAssets assets;
    eng::Director::instance().reset();
    eng::Scene* scene = eng::Scene::create();
    eng::Director::instance().runWithScene(scene);
    MainMenu::AllAdd(scene);
    ccbLayer* layer = ccbLayer::s_pccbLayer;
    MainMenu::SetStatus(kMenuStatusChapterView);
    // The layer is put past its intro by hand instead of running frames through it.
    layer->m_iIntro = ccbLayer::kIntroTicks;
    layer->m_bBusy = false;
    for (auto _ : state) {
        state.PauseTiming();
        // The same scroll position is set again before every tick, so no round depends on how far
        // the last one moved the page.
        layer->m_iChapter = 1;
        layer->m_fOffset = 150.f;
        layer->m_iScroll = 2;
        state.ResumeTiming();
        layer->FixLocation(0.f);
    }
    state.counters["budget_ms"] = kFrameBudgetMs;
}
BENCHMARK(CarouselTickWhileScrolling)->Unit(benchmark::kMicrosecond);

}  // namespace
