// The supply form as play runs out: showBuJiLayer reads "25.ccbi" and, inside it, "23.ccbi"
// while the level is halted, all within the frame it opens in; and one purchase on it with its
// save. Both are set against the frame budget of 1/70 s (about 14.3 ms).
#include <benchmark/benchmark.h>

#include "LevelBench.h"
#include "app/GameApp.h"
#include "engine/storage/Settings.h"
#include "overlays/ccbGetItemLayer.h"
#include "support/RecordSnapshot.h"
#include "support/SettingsFolder.h"

namespace {

constexpr int kPlainLevel = 1;
constexpr double kFrameBudgetMs = 1000.0 / 70.0;

void BM_ShowBuJiLayer(benchmark::State& state) {
    LevelBench level(kPlainLevel);
    CGameControler* game = level.game();
    game->GameLoadingSecond();
    game->GameStart();
    for (auto _ : state) {
        game->showBuJiLayer();
        state.PauseTiming();
        if (!game->m_pItemLayer || game->m_iSupplyPanel == 0)
            state.SkipWithError("the supply form did not open");
        // Closed again, so that the next round opens a fresh one.
        game->m_iSupplyPanel = 0;
        game->m_bStopped = false;
        state.ResumeTiming();
    }
    state.counters["budget_ms"] = kFrameBudgetMs;
}
BENCHMARK(BM_ShowBuJiLayer)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SupplyHealPackWithSave(benchmark::State& state) {
    testsupport::SettingsFolder folder;
    if (!folder.ready()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    LevelBench level(kPlainLevel);
    CGameControler* game = level.game();
    game->GameLoadingSecond();
    game->GameStart();
    GameApp::SaveAll();
    game->showBuJiLayer();
    ccbGetItemLayer* panel = game->m_pItemLayer;
    if (!panel) {
        state.SkipWithError("the supply form did not open");
        return;
    }
    const size_t flushesBefore = eng::Settings::instance().flushCount();
    for (auto _ : state) {
        state.PauseTiming();
        game->m_iHealBoxes = 0;
        GameApp::s_Money = 1000;
        state.ResumeTiming();
        panel->OnBuy2(nullptr);
    }
    state.counters["flushes"] =
        double(eng::Settings::instance().flushCount() - flushesBefore) / double(state.iterations());
    state.counters["budget_ms"] = kFrameBudgetMs;
}
BENCHMARK(BM_SupplyHealPackWithSave)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
