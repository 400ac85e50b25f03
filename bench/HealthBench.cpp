// The hero's health and the level's end on level 0 of the content pack: the crowded fight's
// frame with a hit on the hero in every frame (blood, sound and the red portrait), and the
// level-end commit of the tallies into the record with the flushes it costs.
#include <benchmark/benchmark.h>

#include "CrowdedFight.h"
#include "engine/storage/Settings.h"
#include "support/SettingsFolder.h"

namespace {

void BM_TimerCrowdedFightHeroHit(benchmark::State& state) {
    testsupport::SettingsFolder folder;  // a revival or the end would save
    crowd::CrowdedFight fight(state.range(0));
    CGameControler* game = fight.game();
    size_t blood = 0, frames = 0;
    for (auto _ : state) {
        game->BeAttack(1);  // the fight keeps the hero's health up
        fight.step();
        blood += size_t(game->BloodCount());
        ++frames;
    }
    state.counters["budget_ms"] = 1000.0 * eng::kFrameInterval;
    state.counters["blood"] = double(blood) / double(frames);
    state.counters["choice_open"] = game->ChoiceOpen();
}
BENCHMARK(BM_TimerCrowdedFightHeroHit)->Arg(60)->Arg(120)->Unit(benchmark::kMicrosecond);

// The loss at once after the level start: the result panel stores the tallies as one step.
void BM_LevelEndCommit(benchmark::State& state) {
    testsupport::SettingsFolder folder;
    if (!folder.ready()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    crowd::CrowdedFight fight(60);
    CGameControler* game = fight.game();
    GameApp::SaveAll();
    size_t before = eng::Settings::instance().flushCount();
    for (auto _ : state) game->Lose(0.f);
    state.counters["flushes"] =
        double(eng::Settings::instance().flushCount() - before) / double(state.iterations());
    state.counters["budget_ms"] = 1000.0 * eng::kFrameInterval;
}
BENCHMARK(BM_LevelEndCommit)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
