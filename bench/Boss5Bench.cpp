// The frame loop's step during boss 5's fullest troop show on its one-screen level: the boss,
// its troops and heavy soldier, the five aircraft and their shots, the hero kept alive and not
// fighting back so that the crowd stays whole.
#include <benchmark/benchmark.h>

#include "Boss5Show.h"

namespace {

void BM_TimerBoss5TroopShow(benchmark::State& state) {
    crowd::Boss5Show show;
    CGameControler* game = show.game();
    size_t monsters = 0, aircraft = 0, shots = 0, frames = 0;
    int damageBefore = game->m_iDamageTaken;
    for (auto _ : state) {
        show.step();
        monsters += game->m_vecMonster.size();
        for (const MonsterInfomation* m : game->m_vecMonster) aircraft += m->type == kAircraft;
        shots += game->m_vecChopper.size();
        ++frames;
    }
    state.counters["budget_ms"] = 1000.0 * eng::kFrameInterval;
    state.counters["monsters"] = double(monsters) / double(frames);
    state.counters["aircraft"] = double(aircraft) / double(frames);
    state.counters["shots"] = double(shots) / double(frames);
    state.counters["damage"] = double(game->m_iDamageTaken - damageBefore) / double(frames);
}
BENCHMARK(BM_TimerBoss5TroopShow)->Unit(benchmark::kMicrosecond);

}  // namespace
