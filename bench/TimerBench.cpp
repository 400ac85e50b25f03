// The level's frame loop on level 0 of the content pack with the hero walking right (and
// walked back to the start whenever it reaches the section's end). The frame budget at 70
// frames per second is 14.3 ms.
#include <benchmark/benchmark.h>

#include "LevelBench.h"

namespace {

void BM_TimerHeroWalking(benchmark::State& state) {
    LevelBench level(0);
    CGameControler* game = level.game();
    game->GameLoadingSecond();
    game->GameStart();
    game->m_fHeroY = 200.f;  // lands on the ground in the first frames
    const float endX = float(game->m_iScrollLimitX) - 100.f;

    for (auto _ : state) {
        game->m_iKeyState[CGameControler::kKeyRight] = 1;
        game->Timer(eng::kFrameInterval);
        if (game->m_fHeroX > endX || game->m_fHeroScreenX > 770.f) {
            game->m_fHeroX = 80.f;
            game->m_fHeroScreenX = 70.f;
        }
    }
    state.counters["budget_ms"] = 1000.0 * eng::kFrameInterval;
    state.counters["hero_x"] = game->m_fHeroX;
}
BENCHMARK(BM_TimerHeroWalking)->Unit(benchmark::kMicrosecond);

}  // namespace
