// One frame of a crowded fight on level 0 of the content pack (the frame loop, the actions and
// the armature animations; no drawing): the argument's number of live monsters (60 or 120), with
// the shots and items of CrowdedFight.h. The frame budget at 70 frames per second is 14.3 ms.
#include <benchmark/benchmark.h>

#include "CrowdedFight.h"

namespace {

void BM_TimerCrowdedFight(benchmark::State& state) {
    crowd::CrowdedFight fight(state.range(0));
    CGameControler* game = fight.game();
    size_t monsters = 0, attacks = 0, items = 0, frames = 0;
    for (auto _ : state) {
        fight.step();
        monsters += game->m_vecMonster.size();
        attacks += game->m_vecAttack.size();
        items += game->m_vecItem.size();
        ++frames;
    }
    state.counters["budget_ms"] = 1000.0 * eng::kFrameInterval;
    state.counters["monsters"] = double(monsters) / double(frames);
    state.counters["attacks"] = double(attacks) / double(frames);
    state.counters["items"] = double(items) / double(frames);
    state.counters["kills"] = game->m_iKillCount;
}
BENCHMARK(BM_TimerCrowdedFight)->Arg(60)->Arg(120)->Unit(benchmark::kMicrosecond);

}  // namespace
