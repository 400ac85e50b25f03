// The frame step (the frame loop and everything the scheduler runs, no drawing) at the busiest
// boss moment of Boss5Show.h: boss 5's full troop show with its aircraft shooting, and the crowd
// of 60 monsters, 200 shots and 100 items fought by the hero. The goal is 1 % of the 1/70 s
// budget (143 µs) here, a TV box's cores being several times slower.
#include <benchmark/benchmark.h>

#include "Boss5Show.h"

namespace {

void BM_TimerBusiestBoss(benchmark::State& state) {
    crowd::Boss5Show show(crowd::Boss5Show::Crowded::kYes);
    CGameControler* game = show.game();
    size_t monsters = 0, aircraft = 0, attacks = 0, shots = 0, items = 0, frames = 0;
    for (auto _ : state) {
        show.step();
        monsters += game->m_vecMonster.size();
        for (const MonsterInfomation* m : game->m_vecMonster) aircraft += m->type == kAircraft;
        attacks += game->m_vecAttack.size();
        shots += game->m_vecChopper.size();
        items += game->m_vecItem.size();
        ++frames;
    }
    const double perFrame = 1.0 / double(frames);
    state.counters["budget_ms"] = 1000.0 * eng::kFrameInterval;
    state.counters["monsters"] = double(monsters) * perFrame;
    state.counters["aircraft"] = double(aircraft) * perFrame;
    state.counters["attacks"] = double(attacks) * perFrame;
    state.counters["shots"] = double(shots) * perFrame;
    state.counters["items"] = double(items) * perFrame;
    state.counters["kills"] = game->m_iKillCount;
}
BENCHMARK(BM_TimerBusiestBoss)->Unit(benchmark::kMicrosecond);

}  // namespace
